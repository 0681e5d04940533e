#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/api_result.h"
#include "app/data/models/account_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/transaction_model.h"
#include "app/helpers/payment_lines_source.h"
#include "app/modules/purchases/shared/purchase_entry_core.h"
#include "app/modules/purchases/shared/purchase_line.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>

// What the entries of a purchase and of an expense purchase add alike to what every purchase
// entry holds: the note, the payment lines and the one-touch payments, the stored lines loaded
// for an edit, and the send of the built record. Each entry adds its own rules (which products it
// takes, how a line is confirmed, the record it builds and the paths it is sent to). The figures
// are read as numbers and written with the business's decimals unless the entry says otherwise.
class PurchaseEntry
    : public PurchaseEntryCore
    , public PaymentLinesSource
{
    Q_OBJECT
public:
    explicit PurchaseEntry(QObject *parent = nullptr);

    // ---- Document
    Rx<QString> defaultCashAccountId;
    Rx<QString> defaultBankAccountId;
    TextField purchaseNoteController{QStringLiteral("Purchase Note")};

    // ---- Payments
    TextField multiPayAmountController{QStringLiteral("Amount"), rule::unsignedDecimal(),
                                       QStringLiteral("0")};
    RxList<TransactionModel> paymentLines;
    // The payments sheet's line being entered, and the text of its amount.
    Rx<TransactionModel> newPaymentLine;
    Rx<QString> paymentLineAmountText;
    Rx<int> paymentTabIndex{0};

    // ---- Lines
    void addProductHandlerForEdit(const ProductModel &product,
                                  const QList<ProductVariationModel> &variations, double mrp,
                                  double price, double cost, double qty, double tax);
    // The lines of a stored document, as they were saved (their tax is not worked out again).
    void loadStoredLines(const PurchaseModel &stored);
    // A row's figure as its cell writes it; the row's figures follow.
    using PurchaseEntryCore::setLineText;
    void setLineText(bool isStaticLine, qsizetype index, PurchaseFigure member,
                     const QString &text) override;

    // ---- Totals
    // The line totals, less the discount, plus the freight, without what the entry adds to them.
    double getGrandTotal() const { return PurchaseEntryCore::grandTotal(); }
    virtual double totalPaid() const;
    double balanceAmount() const { return grandTotal() - totalPaid(); }
    QList<AccountModel> paymentAccounts() const;

    // ---- Payments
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
    int paymentDecimals() const override { return decimalPoints; }
    // The sheet's account chosen: a new line from it to the supplier, of no amount yet.
    void choosePaymentAccount(const AccountModel &account);
    // The sheet's amount as typed: "" and "0" are refused with "Enter amount first".
    void setPaymentLineAmount(const QString &text);
    void balanceAmountHandler();
    // The Multi Pay "*": what is left to pay becomes the amount; with more paid than the total,
    // "Payments are full" and "0".
    void fillMultiPayWithBalance();

    // ---- Saving
    // Pays everything in cash or by bank (or neither) and saves.
    QCoro::Task<bool> quickSaveButtonHandler(bool cash, bool bank);
    // The document as it would be sent, or the first refusal's text.
    virtual Built buildPurchase() const = 0;
    // Sends the document and, once the server took it, closes the screen and says so. False
    // when it was refused here or by the server; nothing of the screen is lost then. A second
    // save while one runs is ignored.
    QCoro::Task<bool> saveSaleHandler();

Q_SIGNALS:
    // A quick save passed its own checks: the small layout's payment page closes before the
    // document is checked and sent, so that a saved document then leaves the entry screen too.
    void paymentPageDone();

protected:
    // A blank cell reads as 0; a quantity of 0 or less counts as one unit, so that a line of no
    // quantity yet shows the figures of one unit and its tax per unit stays a number.
    std::optional<double> readFigure(const EntryFigure &figure) const override;
    QString figureText(double value) const override;
    double countedQuantity(double typed) const override { return typed <= 0 ? 1 : typed; }
    QString blankFigure() const override { return {}; }
    QString entryQuantity() const override { return {}; }

    // The opening of a purchase: the selected location, today, and the POS's cash and bank
    // accounts as the payments' defaults.
    void openPurchase();
    // An edit of `stored`: the document, its supplier and its payments, as the server keeps them.
    void loadStoredPurchase(const PurchaseModel &stored);
    // The refusal of a line's quantity, costs and prices that are no numbers or no goods.
    QString lineFigureRefusal(const PurchaseLine &line, qsizetype index, bool withPrices) const;
    // The refusal of a figure field that is no number, then of a payment above `total`.
    QString figureRefusal(double total) const;
    // A one-touch payment the server did not take stays on the document (and so stops a second
    // one) unless the entry takes it back.
    virtual bool keepsQuickPaymentOnFailure() const { return false; }
    virtual QCoro::Task<api::Result<bool>> sendPurchase(PurchaseModel record,
                                                        bool editing) const = 0;
    // Where a purchase whose save went unanswered is looked for.
    virtual LookedFor lookedFor() const = 0;
};
