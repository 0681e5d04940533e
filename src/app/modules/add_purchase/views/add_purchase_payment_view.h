#pragma once

#include "app/widgets/screen_base.h"

#include <QList>
#include <QPointer>

class AddPurchaseController;
class CustomInputFormField;
class CustomText;
class CustomToggleButtons;
class IconButtonV2;
class PaymentAccountsSections;
class QAbstractButton;
class QStackedWidget;

// The small layout's payment page: "Quick Pay" (the document's fields and a cash, bank or plain
// save), "Multi Pay" (payment lines of a typed amount from any account or the supplier's
// advance) and "Extra" (the note). The tab last used is the controller's, so the page opens on
// it again; every Save of the page is the controller's quick save.
class AddPurchasePaymentView : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr QStringView pageName = u"AddPurchasePaymentView";

    explicit AddPurchasePaymentView(AddPurchaseController &controller, QWidget *parent = nullptr);

    // Makes the page known to the page stack, over the purchase controller of the visit.
    static void provide();
    static bool open();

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

    QPointer<AddPurchaseController> m_controller;
    CustomToggleButtons *m_tabs = nullptr;
    QStackedWidget *m_stack = nullptr;
    CustomInputFormField *m_amount = nullptr;
    PaymentAccountsSections *m_accounts = nullptr;
    QList<CustomText *> m_totals;
};
