#pragma once

#include "app/core/form_field.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoroTask>

#include <optional>

class CustomDropDownList;
class CustomerDropDownSearch;
class CustomInputFormField;
class FormView;
class IconButtonV2;
class PosV2Controller;
class ProjectDropDownSearch;
class QLineEdit;
class UserDropDownSearch;

// A date and then a time over `parent`'s window, as "dd-MM-yyyy HH:mm"; nothing when either is
// cancelled.
QCoro::Task<std::optional<QString>> selectDateAndTime(QPointer<QWidget> parent);

// The "Extra" tab of the payment panel: project, customer, sale person, date, tax treatment,
// e-way bill number, bill discount and sale note, each written straight into the controller, and
// the save arrow. The small form has no e-way bill and no Cancel, and offers every user as staff.
class ExtraPaymentView : public QWidget
{
    Q_OBJECT
public:
    ExtraPaymentView(PosV2Controller &controller, bool isSmall, QWidget *parent = nullptr);

    ProjectDropDownSearch *projectPicker() const { return m_project; }
    CustomerDropDownSearch *customerPicker() const { return m_customer; }
    // Null while it is not offered.
    UserDropDownSearch *staffPicker() const { return m_staff; }
    CustomInputFormField *dateInput() const { return m_date; }
    // Null without GST, or without VAT.
    QWidget *gstInput() const;
    QWidget *vatInput() const;
    ChoiceField &gstChoice() { return m_gst; }
    ChoiceField &vatChoice() { return m_vat; }
    // Null on a small screen.
    QLineEdit *eWayBillInput() const;
    QLineEdit *discountInput() const;
    ChoiceField &discountType() { return m_discountType; }
    CustomInputFormField *noteInput() const { return m_note; }
    IconButtonV2 *saveButton() const { return m_save; }
    // Null on a small screen.
    IconButtonV2 *cancelButton() const { return m_cancel; }

    // A tap on "Date": refused without "Sales Backward Entry", otherwise the chosen moment.
    QCoro::Task<> changeDate();

private:
    QPointer<PosV2Controller> m_controller;
    bool m_isSmall;
    ChoiceField m_gst{QStringLiteral("GST")};
    ChoiceField m_vat{QStringLiteral("VAT")};
    ChoiceField m_discountType{QStringLiteral("Discount Type")};
    bool m_gstShown = false;
    bool m_vatShown = false;
    ProjectDropDownSearch *m_project = nullptr;
    CustomerDropDownSearch *m_customer = nullptr;
    UserDropDownSearch *m_staff = nullptr;
    CustomInputFormField *m_date = nullptr;
    CustomInputFormField *m_note = nullptr;
    FormView *m_taxForm = nullptr;
    FormView *m_discountForm = nullptr;
    FormView *m_textForm = nullptr;
    IconButtonV2 *m_save = nullptr;
    IconButtonV2 *m_cancel = nullptr;
};
