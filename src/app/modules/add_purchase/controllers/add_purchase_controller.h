#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/account_model.h"
#include "app/data/models/category_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/price_group_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/transaction_model.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/import_excel/import_excel_helper.h"
#include "app/helpers/payment_lines_source.h"
#include "app/modules/add_purchase/controllers/purchase_batches.h"
#include "app/modules/purchases/shared/purchase_entry_core.h"
#include "app/routes/route_arguments.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

#include <QCoroTask>

#include <functional>
#include <optional>

// "/add-purchase": one supplier's bill while it is entered, or a stored purchase while it is
// edited. Holds no widget: the layouts and sheets show its values and call its handlers, so they
// always show the same purchase. The totals are never kept: each is worked out from the lines'
// texts and the figure fields whenever it is read.
class AddPurchaseController
    : public PurchaseEntryCore
    , public PaymentLinesSource
{
    Q_OBJECT
public:
    explicit AddPurchaseController(QObject *parent = nullptr);

    // The right the screen asks: "Edit Purchase" for an edit, else "Add Purchase".
    static QStringList getPermissions(bool edit);
    // "Purchase Backward Entry": the voucher number may be typed.
    static bool isDateAlterationAllowed();

    // Start-up from the route's arguments (none: a new purchase).
    void onInit(const std::optional<route_args::AddPurchase> &arguments);

    // ---- Document
    QList<PriceGroupModel> priceGroups;
    Rx<QString> defaultCashAccountId;
    Rx<QString> defaultBankAccountId;
    DateField refDateController{QStringLiteral("Ref. Date")};
    TextField voucherNoController{QStringLiteral("Voucher No"),
                                  rule::hint(QStringLiteral("Voucher No. (Auto)"))};
    TextField purchaseNoteController{QStringLiteral("Purchase Note")};

    // ---- Figures and payments
    // A minus sign only directly before a digit or a point.
    TextField roundOffController{QStringLiteral("Round Off"), rule::hint(QStringLiteral("0")),
                                 rule::pieces(QStringLiteral("-?[0-9.]")), QStringLiteral("0")};
    TextField multiPayAmountController{QStringLiteral("Amount"), rule::unsignedDecimal(),
                                       QStringLiteral("0")};
    RxList<TransactionModel> paymentLines;
    // The payments sheet's line being entered, and the text of its amount.
    Rx<TransactionModel> newPaymentLine;
    Rx<QString> paymentLineAmountText;
    Rx<double> purchaseReturnTotal{0};
    Rx<int> paymentTabIndex{0};

    // The batch-wise entry: the batches of `product` the user enters, starting from `batches`,
    // for the entry row (`isStaticLine`) or a placed line; empty when the user entered none or
    // left. Unset, nothing is entered.
    using BatchEntry = std::function<QCoro::Task<QList<ProductVariationModel>>(
        ProductModel product, QList<ProductVariationModel> batches, bool isStaticLine,
        QList<product_variation_model::PriceGroupLines> priceGroupLines)>;
    BatchEntry batchEntry;
    // What the batch-wise entry shows and edits while it is open.
    PurchaseBatches batches;

    // ---- Lines
    // Puts the product into the entry row; false (with the reason shown) for a product that
    // cannot be bought: a combo, one whose stock is not managed, an expense-only one.
    bool selectProductHandler(const ProductModel &product) override;
    // Asks the batch-wise entry for the batches of the product.
    QCoro::Task<QList<ProductVariationModel>>
    selectVariationHandler(ProductModel product, QList<ProductVariationModel> batches,
                           bool isStaticLine,
                           QList<product_variation_model::PriceGroupLines> priceGroupLines);
    // The entry row into the purchase (`isStaticLine`), or placed line `index` settled: its
    // batches taken from its figures, or entered in the batch-wise entry. False, with the reason
    // shown, when nothing changed.
    QCoro::Task<bool> confirmAddProductHandler(bool isStaticLine, qsizetype index = -1) override;
    void addProductHandlerForEdit(const ProductModel &product,
                                  const QList<ProductVariationModel> &variations, double mrp,
                                  double price, double cost, double qty, double tax);
    // A row's text as its cell writes it, and the row's figures worked out after it.
    void setLineText(bool isStaticLine, qsizetype index, QString PurchaseLine::*member,
                     const QString &text) override;

    // ---- Import
    // The spreadsheet reader of "Import"; its file picker is the system's unless one is set.
    ExcelToJson excelReader;
    // The purchase's lines from the first sheet's rows: "SKU", "Qty", "MRP", "Sale Price Inc",
    // "Unit Cost Exc", "Unit Cost Inc" and a price per price group ("P1" to "P3"). A row of
    // an unknown code is left out with the reason shown; a figure that is no number stops the
    // import there, the rows before it kept.
    QCoro::Task<> importExcelHandler();
    // The one product of the code, or nothing with the reason shown.
    QCoro::Task<std::optional<ProductModel>> getProductBySku(QString sku);

    // ---- Totals, read from the texts each time
    double roundOffAmount() const;
    // The line totals, less the discount, plus the freight and the round-off.
    double grandTotal() const override;
    // The same without the round-off.
    double getGrandTotal() const;
    double totalPaid() const;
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
    // Save: the larger layouts ask for the supplier first and then open their payments sheet;
    // the small layout's payment page holds the supplier picker, so it asks for none. True when
    // the payments may be entered.
    bool saveButtonHandler(bool smallLayout = false);
    // Pays everything in cash or by bank (or neither) and saves.
    QCoro::Task<bool> quickSaveButtonHandler(bool cash, bool bank);
    // The purchase as it would be sent, or the first refusal's text.
    struct Built
    {
        std::optional<PurchaseModel> record;
        QString refusal;
    };
    Built buildPurchase() const;
    // Sends the purchase and, once the server took it, closes the screen and says so. False when
    // it was refused here or by the server; nothing of the screen is lost then.
    QCoro::Task<bool> saveSaleHandler();

    // "Add Purchase", or "Edit Purchase #" and the number.
    QString title() const override;

Q_SIGNALS:
    // The larger layouts open the payments sheet on it.
    void paymentsRequested();
    // A quick save passed its own checks: the small layout's payment page closes before the
    // purchase is checked and sent, so that a saved purchase then leaves the entry screen too.
    void paymentPageDone();

protected:
    // A purchase's figures read leniently (a blank cell is 0) and written without trailing
    // zeros; a quantity of 0 or less counts as one unit.
    std::optional<double> readFigure(const QString &text) const override;
    QString figureText(double value) const override;
    double countedQuantity(double typed) const override { return typed <= 0 ? 1 : typed; }
    QString blankFigure() const override { return {}; }
    QString entryQuantity() const override { return {}; }

private:
    bool directEntry(const ProductModel &product) const;
    bool newBatch(const ProductModel &product) const;
    QList<product_variation_model::PriceGroupLines> priceGroupLinesOf(const ProductModel &p) const;

    bool m_saving = false;
};
