#pragma once

#include "app/widgets/screen_base.h"

#include <QList>
#include <QPointer>
#include <QStringView>

#include <functional>

class PurchasePayments;
class CustomInputFormField;
class CustomText;
class CustomToggleButtons;
class IconButtonV2;
class PaymentAccountsSections;
class QAbstractButton;
class QStackedWidget;

// The small layout's payment page of a purchase or an expense purchase: "Quick Pay" (the document's
// fields and a cash, bank or plain save), "Multi Pay" (payment lines of a typed amount from any
// account or the supplier's advance) and "Extra" (the note). The tab last used is the controller's,
// so the page opens on it again; every Save of the page is the controller's quick save.
class AddPurchasePaymentView : public ScreenBase
{
    Q_OBJECT
public:
    // The purchase's page, and the expense purchase's.
    static constexpr QStringView pageName = u"AddPurchasePaymentView";
    static constexpr QStringView expensePageName = u"ExpPurchasePaymentView";

    AddPurchasePaymentView(PurchasePayments &controller, QStringView name,
                           QWidget *parent = nullptr);

    // Makes the page `name` known to the page stack, over the entry `controller` finds for the
    // visit.
    static void provide(QStringView name, std::function<PurchasePayments *()> controller);
    static bool open(QStringView name);

    CustomToggleButtons *tabs() const { return m_tabs; }
    QStackedWidget *body() const { return m_stack; }
    CustomInputFormField *amountField() const { return m_amount; }
    // "Advance Balance" first, then one per payment account.
    const QList<IconButtonV2 *> &accountOptions() const;
    // The summary's "Total:" of each tab that shows one.
    const QList<CustomText *> &totals() const { return m_totals; }

private:
    QWidget *quickPayTab();
    QWidget *multiPayTab();
    QWidget *extraTab();
    QWidget *summary();
    QWidget *saveRow(bool withDefaults);
    void showTab();
    void quickSave(bool cash, bool bank);

    QPointer<PurchasePayments> m_controller;
    QStringView m_name;
    CustomToggleButtons *m_tabs = nullptr;
    QStackedWidget *m_stack = nullptr;
    CustomInputFormField *m_amount = nullptr;
    PaymentAccountsSections *m_accounts = nullptr;
    QList<CustomText *> m_totals;
};
