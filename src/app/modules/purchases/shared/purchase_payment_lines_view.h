#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class PurchasePayments;
class CustomDialogue;
class CustomText;
class EntryTableBase;

// What the payments sheet is called and how it names the total and the paid amount.
struct PaymentSheetTexts
{
    QString title = QStringLiteral("Payments Entry");
    QString usable = QStringLiteral("Amount Usable: ");
    QString used = QStringLiteral("Amount Used: ");
};

// The sheet over the whole window in which a purchase's (or an expense purchase's) payments are
// entered before it is saved. The payment lines with an entry row for one more (an account, cash,
// bank or the supplier's own advance, and an amount), what the purchase comes to and what is paid
// of it, Cancel (the lines stay for the next time) and Save. Keyed like the screen under it: Enter
// walks the entry row and adds its line, Alt+Enter saves.
class PurchasePaymentLinesView : public ScreenBase
{
    Q_OBJECT
public:
    enum class Column { sn, account, amount, action };
    static constexpr int refocusMs = 100;

    using Texts = PaymentSheetTexts;

    explicit PurchasePaymentLinesView(PurchasePayments &controller, Texts texts = {},
                                      QWidget *parent = nullptr);

    // Opens the sheet over `context`'s window, the focus in the account picker a moment later.
    static CustomDialogue *open(PurchasePayments &controller, QWidget *context, Texts texts = {});

    EntryTableBase *lines() const { return m_lines; }
    QString usableText() const;
    QString usedText() const;
    QWidget *cancelButton() const { return m_cancel; }
    QWidget *saveButton() const { return m_save; }

    // Closes the sheet, then saves.
    void save();

private:
    void addLine(bool atOnce);
    void focusAccount(int delayMs);
    void showFigures();

    QPointer<PurchasePayments> m_controller;
    Texts m_texts;
    EntryTableBase *m_lines = nullptr;
    CustomText *m_usable = nullptr;
    CustomText *m_used = nullptr;
    QWidget *m_cancel = nullptr;
    QWidget *m_save = nullptr;
};
