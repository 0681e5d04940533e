#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/account_model.h"
#include "app/data/models/category_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/purchase_model.h"
#include "app/helpers/entry_screen.h"
#include "app/modules/add_purchase_return/controllers/purchase_return_batches.h"
#include "app/modules/purchases/shared/purchase_line.h"
#include "app/routes/route_arguments.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

#include <QCoroTask>

#include <functional>
#include <optional>

// "/add-purchase-return": goods sent back to a supplier, most often from the purchase they came
// in on, whose lines arrive to be lowered or removed. The twin of the purchase entry with the
// same line record and texts, but a return's own rules: figures in fixed form and read strictly
// (a blank cell is no figure), products with two stored batches or more returned from batches
// picked among them, no payments (a return is saved as paid) and no round-off. Holds no widget.
class AddPurchaseReturnController : public QObject
{
    Q_OBJECT
public:
    explicit AddPurchaseReturnController(QObject *parent = nullptr);
    // The opener's callback runs here, whether or not a return was saved.
    ~AddPurchaseReturnController() override;

    // "Edit Purchase Return" for an edit, else "Add Purchase Return".
    static QStringList getPermissions(bool edit);

    // Start-up from the route's arguments (none: a new return of no purchase).
    void onInit(const std::optional<route_args::AddPurchaseReturn> &arguments);

    // ---- Document
    Rx<bool> isLoading{false};
    Rx<bool> isEdit{false};
    int decimalPoints = 2;
    std::function<void()> onCloseCallback = [] {};
    // The return being edited, or the purchase being returned, or a fresh record.
    PurchaseModel purchaseData;
    QDateTime openedAt = QDateTime::currentDateTime();
    DateField purchaseDateController{QStringLiteral("Date"), rule::required};
    TextField refNoController{QStringLiteral("Ref. No")};
    PickerField<AccountModel> supplier{
        QStringLiteral("Supplier"),
        [](const AccountModel &a) { return a.name.value_or(QString()); }, rule::required};
    Rx<QString> gstType;
    ChoiceField gstChoice{QStringLiteral("Tax"), rule::hint(QStringLiteral("Tax Type"))};
    ChoiceField vatChoice{QStringLiteral("VAT"), rule::hint(QStringLiteral("Tax Type"))};
    Rx<LocationModel> location;
    Rx<QString> voucherSeriesId;
    // Refreshed, never changed: the totals are shown again on it.
    Rx<QString> totalsTrigger;
    TextField discountController{QStringLiteral("Discount Amount"), rule::hint(QStringLiteral("0")),
                                 rule::unsignedDecimal(), QStringLiteral("0")};
    TextField freightChargesController{QStringLiteral("Freight Charges"),
                                       rule::hint(QStringLiteral("0")), rule::unsignedDecimal(),
                                       QStringLiteral("0")};

    // ---- Lines: the return, and the entry row it grows from.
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

    // The batch-wise entry over `batches`: the stored batches the user returns of `product`,
    // or nothing when the user left without saving. Unset, nothing is entered.
    using BatchEntry = std::function<QCoro::Task<std::optional<QList<ProductVariationModel>>>(
        ProductModel product)>;
    BatchEntry batchEntry;
    PurchaseReturnBatches batches;

    // ---- Lines
    // Puts the product into the entry row with its first stored batch at the return's location.
    void selectProductHandler(const ProductModel &product);
    void addProductHandler(const ProductModel &product, const ProductVariationModel &variation);
    // The batches the line returns: `given` when the user left the batch-wise entry.
    QCoro::Task<QList<ProductVariationModel>>
    selectVariationHandler(ProductModel product, QList<ProductVariationModel> given,
                           bool isNewLine);
    QCoro::Task<bool> searchProductWithSku(QString sku);
    QCoro::Task<> scanBarcodeSku(QString scanned);
    // The entry row into the return (`isStaticLine`), or placed line `index` settled. False,
    // with the reason shown, when nothing was added.
    QCoro::Task<bool> confirmAddProductHandler(bool isStaticLine, qsizetype index = -1);
    void subTotalAmountHandler(bool isStaticLine, qsizetype index = -1);
    void convertIncExcAmountHandler(bool isStaticLine, qsizetype index = -1);
    void increment(qsizetype index);
    void decrement(qsizetype index);
    void removeProduct(qsizetype index);
    void editProduct(const ProductModel &product, qsizetype index);
    void resetStaticProductLine();
    // A stored line (of the return edited, or of the purchase returned); false, with "Error
    // Code: 139", when its batches and its variation lines differ in number.
    bool
    addProductHandlerForEdit(const ProductModel &product,
                             const QList<ProductVariationModel> &variations,
                             const QList<purchase_model::VariationLinePurchase> &variationLines,
                             double mrp, double price, double cost, double qty, double tax);
    // A cell's text as typed: nothing is worked out until Enter (the layouts call the handlers).
    void setLineText(bool isStaticLine, qsizetype index, QString PurchaseLine::*member,
                     const QString &text);
    const PurchaseLine *lineAt(bool isStaticLine, qsizetype index) const;
    // Stored lines that could not be loaded: a return saved without them would lose them.
    int failedLines() const { return m_failedLines; }

    // ---- Product search
    QCoro::Task<> searchProductsHandler(QString query = {}, QString categoryId = {});
    QList<ProductModel> productsV2() const;
    QList<CategoryModel> categories() const;
    bool hasPages() const { return m_productSearch.hasPages(); }
    void nextPageHandler();
    void prevPageHandler();
    // The panel left: the next opening starts from the unfiltered list.
    void leaveSearch();

    // ---- Totals, read from the texts each time
    double qtyTotal() const;
    double totalTax() const;
    double totalDiscount() const;
    double totalFreightCharges() const;
    // The line totals, less the discount, plus the freight: a return has no round-off.
    double grandTotal() const;

    // ---- Saving
    // Save and Alt+Enter: a supplier first, then the save at once.
    void saveButtonHandler();
    struct Built
    {
        std::optional<PurchaseModel> record;
        QString refusal;
    };
    // The return as it would be sent, or the first refusal's text.
    Built buildReturn() const;
    // Sends the return; once the server took it, the screen closes and says so. The inventory
    // is asked to reload whatever the reply.
    QCoro::Task<bool> saveSaleHandler();

    static QString currencySymbol();
    QString title() const;
    QString amountText(double value) const;

private:
    void updateLine(bool isStaticLine, qsizetype index,
                    const std::function<void(PurchaseLine &)> &change);
    double textSum(QString PurchaseLine::*member) const;
    double tax(const std::optional<ProductModel> &product, double cost, bool inclusive) const;
    // Fewer than two stored batches and not variable: the line's figures make its one batch.
    static bool directEntry(const ProductModel &product);
    // The first stored batch of the product at the return's location.
    std::optional<ProductVariationModel> batchHere(const ProductModel &product) const;
    void loadStored(const PurchaseModel &stored);

    QTime m_timeOfDay;
    int m_failedLines = 0;
    entry_screen::ProductSearchPages m_productSearch{*this,    products,         pageIndex,
                                                     pageSize, pageNoController, isLoading};
};
