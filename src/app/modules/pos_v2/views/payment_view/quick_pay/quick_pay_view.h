#pragma once

#include <QPointer>
#include <QWidget>

class AmountInputSection;
class CustomerDropDownSearch;
class IconButtonV2;
class PaymentAccountsSections;
class PaymentLines;
class PosV2Controller;
class TotalSection;
class UserDropDownSearch;

// The quick-pay tab: the customer, the sale person, the received amount with its keypad, the
// payment accounts and lines, the totals and the buttons that pay, draft or save. The large form
// stands in three columns; the small one in one scrolling column.
class QuickPayView : public QWidget
{
    Q_OBJECT
public:
    QuickPayView(PosV2Controller &controller, bool isSmall, QWidget *parent = nullptr);

    bool isSmall() const { return m_isSmall; }
    CustomerDropDownSearch *customerPicker() const { return m_customer; }
    IconButtonV2 *addCustomerButton() const { return m_addCustomer; }
    // Null while the sale-person setting is off.
    UserDropDownSearch *salePersonPicker() const { return m_staff; }
    AmountInputSection *amountSection() const { return m_amount; }
    PaymentAccountsSections *accountsSection() const { return m_accounts; }
    PaymentLines *linesSection() const { return m_lines; }
    TotalSection *totalSection() const { return m_totals; }
    IconButtonV2 *cashSaleButton() const { return m_cash; }
    IconButtonV2 *bankSaleButton() const { return m_bank; }
    IconButtonV2 *draftButton() const { return m_draft; }
    IconButtonV2 *saveButton() const { return m_save; }
    // Null on a small screen.
    IconButtonV2 *cancelButton() const { return m_cancel; }

private:
    void buildLarge(PosV2Controller &controller);
    void buildSmall(PosV2Controller &controller);

    QPointer<PosV2Controller> m_controller;
    bool m_isSmall;
    CustomerDropDownSearch *m_customer = nullptr;
    IconButtonV2 *m_addCustomer = nullptr;
    UserDropDownSearch *m_staff = nullptr;
    AmountInputSection *m_amount = nullptr;
    PaymentAccountsSections *m_accounts = nullptr;
    PaymentLines *m_lines = nullptr;
    TotalSection *m_totals = nullptr;
    IconButtonV2 *m_cash = nullptr;
    IconButtonV2 *m_bank = nullptr;
    IconButtonV2 *m_draft = nullptr;
    IconButtonV2 *m_save = nullptr;
    IconButtonV2 *m_cancel = nullptr;
};
