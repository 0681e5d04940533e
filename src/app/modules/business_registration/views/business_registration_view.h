#pragma once

#include <QPointer>
#include <QWidget>

class AccountButton;
class BusinessRegistrationController;
class FormChildWithTitle;

// "/business-registration": the two steps of registering a business, laid out by window width.
class BusinessRegistrationView : public QWidget
{
    Q_OBJECT
public:
    explicit BusinessRegistrationView(QWidget *parent = nullptr);
};

// Phone number, full name and e-mail.
class AddPersonalDataView : public QWidget
{
    Q_OBJECT
public:
    AddPersonalDataView(BusinessRegistrationController &controller, bool smallScreen,
                        QWidget *parent = nullptr);
};

// Business name, currency, tax number, country, state with its code, address, land mark and
// pin code.
class AddBusinessDataView : public QWidget
{
    Q_OBJECT
public:
    AddBusinessDataView(BusinessRegistrationController &controller, bool smallScreen,
                        QWidget *parent = nullptr);

    FormChildWithTitle *taxField() const { return m_taxField; }

private:
    QPointer<BusinessRegistrationController> m_controller;
    FormChildWithTitle *m_taxField;
};

// Large and medium windows: the introduction with the stepper beside a card with the form.
class BusinessRegistarationLargeView : public QWidget
{
    Q_OBJECT
public:
    // On medium windows (`medium`) the logo and the help link are stacked, with a divider
    // between them; on large ones they share a row.
    explicit BusinessRegistarationLargeView(BusinessRegistrationController &controller,
                                            QWidget *parent = nullptr, bool medium = false);

    AccountButton *accountButton() const { return m_account; }

private:
    AccountButton *m_account;
};

// Small windows: a header band, the account button in its top corner, and a sheet rising over
// the band's lower edge with the step labels, progress, form and step buttons.
class BusinessRegistarationSmallView : public QWidget
{
    Q_OBJECT
public:
    explicit BusinessRegistarationSmallView(BusinessRegistrationController &controller,
                                            QWidget *parent = nullptr);

    AccountButton *accountButton() const { return m_account; }
    QWidget *sheet() const { return m_sheet; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_header;
    QWidget *m_sheet;
    AccountButton *m_account;
};
