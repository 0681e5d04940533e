#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/api_result.h"
#include "app/data/models/account_model.h"
#include "app/data/models/category_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/transaction_model.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/payment_lines_source.h"
#include "app/modules/purchases/shared/purchase_line.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTime>

#include <QCoroTask>

#include <functional>
#include <optional>

// What the entry of a purchase and of an expense purchase hold and do alike: the document's
// header and figures, its lines and the entry row they grow from, the totals read from the
// lines' texts, the payment lines and the one-touch payments, the product search of the small
// layout, and the send of the built record. Each entry adds its own rules (which products it
// takes, how a line is confirmed, the record it builds and the paths it is sent to). Holds no
// widget: the layouts show its values and call its handlers.
class PurchaseEntry
    : public QObject
    , public PaymentLinesSource
{
    Q_OBJECT
public:
    explicit PurchaseEntry(QObject *parent = nullptr);
    // The opener's callback runs here, whether or not anything was saved.
    ~PurchaseEntry() override;

    // ---- Document
    Rx<bool> isLoading{false};
    Rx<bool> isEdit{false};
    int decimalPoints = 2;
    Rx<QString> defaultCashAccountId;
    Rx<QString> defaultBankAccountId;
    std::function<void()> onCloseCallback = [] {};
    PurchaseModel purchaseData;
    QDateTime openedAt = QDateTime::currentDateTime();
    DateField purchaseDateController{QStringLiteral("Date"), rule::required};
    TextField refNoController{QStringLiteral("Ref. No")};
    PickerField<AccountModel> supplier{
        QStringLiteral("Supplier"),
        [](const AccountModel &a) { return a.name.value_or(QString()); }, rule::required};
    Rx<QString> gstType; // "" (no tax), "LGST", "IGST", "Domestic", "Intra GCC", "Outside GCC"
    // The tax type fields of each regime; both edit `gstType`.
    ChoiceField gstChoice{QStringLiteral("Tax"), rule::hint(QStringLiteral("Tax Type"))};
    ChoiceField vatChoice{QStringLiteral("VAT"), rule::hint(QStringLiteral("Tax Type"))};
    Rx<LocationModel> location;
    TextField purchaseNoteController{QStringLiteral("Purchase Note")};
    // Refreshed, never changed: the totals are shown again on it.
    Rx<QString> totalsTrigger;

    // ---- Figures and payments
    TextField discountController{QStringLiteral("Discount Amount"), rule::hint(QStringLiteral("0")),
                                 rule::unsignedDecimal(), QStringLiteral("0")};
    TextField freightChargesController{QStringLiteral("Freight Charges"),
                                       rule::hint(QStringLiteral("0")), rule::unsignedDecimal(),
                                       QStringLiteral("0")};
    TextField multiPayAmountController{QStringLiteral("Amount"), rule::unsignedDecimal(),
                                       QStringLiteral("0")};
    RxList<TransactionModel> paymentLines;
    // The payments sheet's line being entered, and the text of its amount.
    Rx<TransactionModel> newPaymentLine;
    Rx<QString> paymentLineAmountText;
    Rx<int> paymentTabIndex{0};

    // ---- Lines: the document's, and the entry row they grow from.
    RxList<PurchaseLine> itemLines;
    Rx<PurchaseLine> staticProductLine;

    // ---- Product search (the small layout's panel)
    RxList<ProductModel> products;
    Rx<int> pageIndex{0};
    Rx<int> pageSize{25};
    TextField searchController{QStringLiteral("Search")};
    TextField pageNoController{QStringLiteral("Page")};
    Rx<QString> selectedCategoryId{QStringLiteral("all")};
    Rx<CategoryModel> selectedCategory;
    Rx<bool> isProductTileExpanded{false};

    // ---- Lines
    // Puts the product into the entry row; false (with the reason shown) for a product this
    // entry does not buy.
    virtual bool selectProductHandler(const ProductModel &product) = 0;
    // The entry row into the document (`isStaticLine`), or placed line `index` settled. False,
    // with the reason shown, when nothing changed.
    virtual QCoro::Task<bool> confirmAddProductHandler(bool isStaticLine, qsizetype index = -1) = 0;
    // True when a product of the code was found (and offered to the entry row).
    QCoro::Task<bool> searchProductWithSku(QString sku);
    // A code the camera read: "" and "-1" (a cancelled scan) look nothing up.
    QCoro::Task<> scanBarcodeSku(QString scanned);
    // The row's line total, tax and cost with tax from its quantity and cost before tax.
    void subTotalAmountHandler(bool isStaticLine, qsizetype index = -1);
    // The row's cost before tax from its cost with tax.
    void convertIncExcAmountHandler(bool isStaticLine, qsizetype index = -1);
    void increment(qsizetype index);
    // One less; a line of one or less goes.
    void decrement(qsizetype index);
    void removeProduct(qsizetype index);
    void resetStaticProductLine();
    void addProductHandlerForEdit(const ProductModel &product,
                                  const QList<ProductVariationModel> &variations, double mrp,
                                  double price, double cost, double qty, double tax);
    // The lines of a stored document, as they were saved (their tax is not worked out again).
    void loadStoredLines(const PurchaseModel &stored);
    // A row's text as its cell writes it; the row's figures follow.
    void setLineText(bool isStaticLine, qsizetype index, QString PurchaseLine::*member,
                     const QString &text);
    const PurchaseLine *lineAt(bool isStaticLine, qsizetype index) const;

    // ---- Product search
    QCoro::Task<> searchProductsHandler(QString query = {}, QString categoryId = {});
    QList<ProductModel> productsV2() const;
    // The inventory's categories, for the search panel's filter.
    QList<CategoryModel> categories() const;
    bool hasPages() const { return m_productSearch.hasPages(); }
    void nextPageHandler();
    void prevPageHandler();

    // ---- Totals, read from the texts each time
    double qtyTotal() const;
    double totalTax() const;
    double totalDiscount() const;
    double totalFreightCharges() const;
    // The line totals, less the discount, plus the freight (and what the entry adds to them).
    virtual double grandTotal() const { return getGrandTotal(); }
    // The line totals, less the discount, plus the freight.
    double getGrandTotal() const;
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
    struct Built
    {
        std::optional<PurchaseModel> record;
        QString refusal;
    };
    virtual Built buildPurchase() const = 0;
    // Sends the document and, once the server took it, closes the screen and says so. False
    // when it was refused here or by the server; nothing of the screen is lost then. A second
    // save while one runs is ignored.
    QCoro::Task<bool> saveSaleHandler();

    bool hasSupplier() const;
    // The selected location's currency symbol.
    static QString currencySymbol();
    QString amountText(double value) const;

Q_SIGNALS:
    // The larger layouts open the payments sheet on it.
    void paymentsRequested();
    // A quick save passed its own checks: the small layout's payment page closes before the
    // document is checked and sent, so that a saved document then leaves the entry screen too.
    void paymentPageDone();

protected:
    void updateLine(bool isStaticLine, qsizetype index,
                    const std::function<void(PurchaseLine &)> &change);
    double textSum(QString PurchaseLine::*member) const;
    double tax(const std::optional<ProductModel> &product, double cost, bool inclusive) const;
    // The refusals every document meets before its lines are read: no lines, a save under way,
    // no supplier, a date that does not exist; empty when none applies.
    QString documentRefusal() const;
    // The refusal of a line's quantity, costs and prices that are no numbers or no goods.
    QString lineFigureRefusal(const PurchaseLine &line, qsizetype index, bool withPrices) const;
    // The refusal of a figure field that is no number, then of a payment above `total`.
    QString figureRefusal(double total) const;
    // A figure as the entry writes it into a line's text.
    virtual QString figureText(double value) const;
    // What the entry row's figures read once it was emptied.
    virtual QString blankFigure() const { return {}; }
    // The entry's own refusal of one more unit on a line; empty when it may.
    virtual QString incrementRefusal(const PurchaseLine &) const { return {}; }
    // A one-touch payment the server did not take stays on the document (and so stops a second
    // one) unless the entry takes it back.
    virtual bool keepsQuickPaymentOnFailure() const { return false; }
    virtual QCoro::Task<api::Result<bool>> sendPurchase(PurchaseModel record,
                                                        bool editing) const = 0;

    // The time of day the document is dated at: the stored one of an edit, else the opening's.
    QTime m_timeOfDay;

private:
    entry_screen::ProductSearchPages m_productSearch{*this,    products,         pageIndex,
                                                     pageSize, pageNoController, isLoading};
};
