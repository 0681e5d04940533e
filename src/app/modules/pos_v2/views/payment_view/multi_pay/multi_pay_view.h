#pragma once

#include <QPointer>
#include <QWidget>

class CustomInputFormField;
class IconButtonV2;
class PaymentAccountsSections;
class PaymentLines;
class PosV2Controller;
class QLineEdit;
class TotalSection;

// The small screens' multi-pay tab: the received amount with its "*" key (the balance in the
// business's decimals), the payment accounts, the lines, the totals and the save arrow.
class MultiPayView : public QWidget
{
    Q_OBJECT
public:
    explicit MultiPayView(PosV2Controller &controller, QWidget *parent = nullptr);

    QLineEdit *amountInput() const;
    IconButtonV2 *fullAmountKey() const { return m_full; }
    PaymentAccountsSections *accountsSection() const { return m_accounts; }
    PaymentLines *linesSection() const { return m_lines; }
    TotalSection *totalSection() const { return m_totals; }
    IconButtonV2 *saveButton() const { return m_save; }

    // What "*" does.
    void fillBalance();

private:
    QPointer<PosV2Controller> m_controller;
    CustomInputFormField *m_field = nullptr;
    IconButtonV2 *m_full = nullptr;
    PaymentAccountsSections *m_accounts = nullptr;
    PaymentLines *m_lines = nullptr;
    TotalSection *m_totals = nullptr;
    IconButtonV2 *m_save = nullptr;
};
