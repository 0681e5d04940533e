#pragma once

#include "app/data/models/business_model.h"
#include "app/data/models/financial_year_model.h"

#include "app/widgets/custom_toggle_button.h"

#include <QCheckBox>
#include <QPointer>
#include <QWidget>

#include <functional>

class QDialog;
class QVBoxLayout;
class SubscriptionController;

// A business logo in a circle, loaded from its address once per run; an error mark when the
// business has none or it cannot be loaded.
class BusinessLogo : public QWidget
{
    Q_OBJECT
public:
    explicit BusinessLogo(const std::optional<QString> &url, int diameter = 70,
                          QWidget *parent = nullptr);

    bool showsError() const { return m_image.isNull(); }
    QSize sizeHint() const override { return {m_diameter, m_diameter}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void load(const QString &url);

    QImage m_image;
    int m_diameter;
};

// The entries of the business dialog, built once from the controller's list: logo, name,
// "Branches: ", "Tax No: ", "Phone No: " and a radio button on the session's business.
class BusinessSwitchList : public QWidget
{
    Q_OBJECT
public:
    BusinessSwitchList(SubscriptionController &controller, std::function<void()> closeDialog,
                       QWidget *parent = nullptr);

    // The three grey lines of an entry.
    static QStringList detailLines(const BusinessModel &business);
};

// The financial-year dialog's content: the carry-forward switch, then one entry per year with
// its status and alteration badges. In the dialog of larger windows the entries are rebuilt when
// the list or the session's year changes and an empty list says "No Financial Year Found"; in
// the small-screen sheet (`fixedEntries`) they are built once and an empty list shows nothing.
// The switch follows its flag in both.
class FinancialYearSwitchList : public QWidget
{
    Q_OBJECT
public:
    FinancialYearSwitchList(SubscriptionController &controller, std::function<void()> closeDialog,
                            bool fixedEntries = false, QWidget *parent = nullptr);

    CustomToggleButtonV2 *carryForwardSwitch() const { return m_carryForward; }
    // Red "Closed", green "Open", the primary colour for "New", grey otherwise.
    static QColor statusColor(const std::optional<QString> &status);

private:
    void rebuildEntries();

    QPointer<SubscriptionController> m_controller;
    std::function<void()> m_close;
    bool m_fixedEntries;
    CustomToggleButtonV2 *m_carryForward;
    QWidget *m_entries;
};

// The dialogs: a bottom sheet on small windows, a dialog 500 wide otherwise. Both carry the
// object name "businessSwitchDialog" or "financialYearSwitchDialog" and close with the
// controller.
QDialog *showBusinessSwitchDialog(SubscriptionController &controller);
QDialog *showFinancialYearSwitchDialog(SubscriptionController &controller);
