#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class CustomInputFormField;
class IconButtonV2;
class PosV2Controller;
class QLineEdit;

// "Amount Received" with its keypad: digits, "*" for the balance still due and backspace. On a
// small screen only the keypad edits the amount; on larger ones a keyboard may type into it too.
class AmountInputSection : public QWidget
{
    Q_OBJECT
public:
    AmountInputSection(PosV2Controller &controller, bool isMobile, QWidget *parent = nullptr);

    QLineEdit *amountInput() const;
    // The keypad's keys: the digits 0 to 9, "*" and backspace.
    IconButtonV2 *digitKey(int digit) const { return m_digits.value(digit); }
    IconButtonV2 *fullAmountKey() const { return m_full; }
    IconButtonV2 *backSpaceKey() const { return m_back; }

    // What the keys do.
    void buildNumber(int digit);
    void buildFullAmount();
    void buildBackSpace();
    // The long press of backspace: "0", without recomputing the balance.
    void clearAmount();

private:
    QPointer<PosV2Controller> m_controller;
    bool m_isMobile;
    CustomInputFormField *m_field = nullptr;
    QList<IconButtonV2 *> m_digits;
    IconButtonV2 *m_full = nullptr;
    IconButtonV2 *m_back = nullptr;
};

// The received amount's field of the payment panel: digits with at most one point, the label
// inside while empty, the currency symbol at its end, the amount bold in green. Every change
// recomputes the balance.
CustomInputFormField *makeAmountReceivedField(PosV2Controller &controller, bool readOnly,
                                              int verticalPadding, QWidget *parent = nullptr);

// The "*" key: what is left to pay becomes the received amount, with `decimals` decimals, and the
// balance is recomputed; with the payments already over the total, "Payments are full" and "0".
void fillReceivedWithBalance(PosV2Controller &controller, int decimals);
