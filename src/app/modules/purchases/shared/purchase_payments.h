#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/account_model.h"
#include "app/data/models/transaction_model.h"
#include "app/helpers/payment_lines_source.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>

class PurchaseEntryCore;

// The payments of a purchase being entered (a purchase, an expense purchase): the lines paid,
// the Multi Pay amount, the payments sheet's line being entered, the one-touch cash and bank
// payments and what is left to pay. A part the entry's controller holds beside its document and
// lines, not a base it derives from: it reads the document's supplier, grand total and decimals,
// and saves through the save its controller gives it. The payment pages and the payments sheet
// stand on it alone.
class PurchasePayments
    : public QObject
    , public PaymentLinesSource
{
    Q_OBJECT
public:
    struct Rules
    {
        // The entry's one save: sends the document and says whether the server took it.
        std::function<QCoro::Task<bool>()> save;
        // What is counted as paid beside the lines (the purchase: what its returns gave back).
        std::function<double()> alsoPaid = {};
        // A one-touch payment the server did not take stays on the document (and so stops a
        // second one) unless the entry takes it back.
        bool keepsQuickPaymentOnFailure = false;
    };

    PurchasePayments(PurchaseEntryCore &document, Rules rules);

    PurchaseEntryCore &document() const { return m_document; }

    Rx<QString> defaultCashAccountId;
    Rx<QString> defaultBankAccountId;
    TextField multiPayAmountController{QStringLiteral("Amount"), rule::unsignedDecimal(),
                                       QStringLiteral("0")};
    RxList<TransactionModel> paymentLines;
    // The payments sheet's line being entered, and the text of its amount.
    Rx<TransactionModel> newPaymentLine;
    Rx<QString> paymentLineAmountText;
    Rx<int> paymentTabIndex{0};

    // The POS's cash and bank accounts as the one-touch payments' accounts.
    void takeDefaultAccounts();

    // ---- Totals
    double totalPaid() const;
    double balanceAmount() const;
    QList<AccountModel> paymentAccounts() const;
    // The refusal of the document's charges that are no number, then of a payment above
    // `total`; nothing when the payments may be sent.
    QString refusal(double total) const;

    // ---- Lines
    // A Multi Pay line of the amount typed there, from the account or ("Advance Balance") from
    // the supplier's advance.
    void addPaymentLineV2(const QString &accountId, const QString &name);
    // The payments sheet's line.
    bool addPaymentLine();
    void removePaymentLine(qsizetype index);
    const RxList<TransactionModel> &paymentLineList() const override { return paymentLines; }
    void takePayment(const QString &accountId, const QString &name, bool) override
    {
        addPaymentLineV2(accountId, name);
    }
    void removePayment(qsizetype index) override { removePaymentLine(index); }
    int paymentDecimals() const override;
    // The sheet's account chosen: a new line from it to the supplier, of no amount yet.
    void choosePaymentAccount(const AccountModel &account);
    // The sheet's amount as typed: "" and "0" are refused with "Enter amount first".
    void setPaymentLineAmount(const QString &text);
    void balanceAmountHandler();
    // The Multi Pay "*": what is left to pay becomes the amount; with more paid than the total,
    // "Payments are full" and "0".
    void fillMultiPayWithBalance();

    // ---- Saving
    // The document's save, as the payment pages ask it.
    QCoro::Task<bool> saveSaleHandler();
    // Pays everything in cash or by bank (or neither) and saves.
    QCoro::Task<bool> quickSaveButtonHandler(bool cash, bool bank);

Q_SIGNALS:
    // A quick save passed its own checks: the small layout's payment page closes before the
    // document is checked and sent, so that a saved document then leaves the entry screen too.
    void paymentPageDone();

private:
    PurchaseEntryCore &m_document;
    Rules m_rules;
};
