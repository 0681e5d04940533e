#pragma once

#include <QPointer>
#include <QWidget>

class CustomDialogue;
class CustomInputFormField;
class CustomText;
class PosController;
class SearchPickerBase;
class QVBoxLayout;

// "Payments Entry": the sale's payment lines with an entry row to add more (an account, an
// amount, a tick), the amount to pay and the amount paid, and the save. The lines live in the
// controller, so a dialog closed with Shift+Esc keeps them for the next opening.
class SalePaymentLinesView : public QWidget
{
    Q_OBJECT
public:
    explicit SalePaymentLinesView(PosController &controller, QWidget *parent = nullptr);

    SearchPickerBase *accountPicker() const { return m_account; }
    CustomInputFormField *amountField() const { return m_amount; }
    // The rows of the table as shown: position, account and amount of each payment line.
    QList<QStringList> rowTexts() const;
    QString usableText() const;
    QString usedText() const;
    void removeLine(qsizetype index);
    void done();

private:
    void showLines();
    void rebuildAccounts();
    void addLine(bool pauseFirst);

    QPointer<PosController> m_controller;
    SearchPickerBase *m_account = nullptr;
    CustomInputFormField *m_amount = nullptr;
    QVBoxLayout *m_rows = nullptr;
    QList<QStringList> m_rowTexts;
    CustomText *m_usable = nullptr;
    CustomText *m_used = nullptr;
    bool m_clearing = false;
};

// Opens "Payments Entry" over the window, as large as it; 100 ms later the account picker takes
// the keys.
CustomDialogue *showSalePaymentLinesView(PosController &controller, QWidget *context = nullptr);
