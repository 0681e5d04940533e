#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/account_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/user_model.h"
#include "app/helpers/tax_helper.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantList>

#include <QCoroTask>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// "/pos-v2": the one holder of the bill being rung up. Holds no widgets; the layouts read its
// observables and call its handlers, and what it needs of the UI it asks for with signals.
class PosV2Controller : public QObject
{
    Q_OBJECT
public:
    static constexpr QStringView kindName = u"PosV2Controller";

    explicit PosV2Controller(QObject *parent = nullptr);
    ~PosV2Controller() override;

    // The per-line inputs of the cart, one entry per line under each key.
    static const QStringList &dependencyKeys();

    // ---- Mode and busy flags
    Rx<bool> isEditMode{false};
    Rx<bool> isOrderMode{false};
    Rx<bool> isEditOrder{false};
    std::optional<QString> draftId;
    Rx<bool> isLoading{false};
    Rx<bool> isCategoryLoading{false};

    // ---- The bill
    SaleModel currentSale;
    RxList<sale_model::ItemLine> cartLines;
    RxList<TransactionModel> paymentLines;
    Rx<AccountModel> selectedCustomer;
    Rx<AccountModel> defaultCustomer;
    Rx<UserModel> selectedStaff;
    Rx<QString> gstType;
    Rx<QString> taxTreatmentMode{QStringLiteral("Inclusive")};
    Rx<QString> voucherSeriesId;
    Rx<QString> cashAccountId;
    Rx<QString> bankAccountId;
    Rx<int> billDiscountType{1};
    Rx<double> saleReturnTotal{0};
    Rx<bool> showOrderOptions{false};

    // Refreshed, never changed: the views rebuild on them.
    Rx<double> cartRefresh{0};
    Rx<QString> viewRefresh;
    Rx<QString> productRefresh;
    RxList<ProductModel> productList;

    // ---- Copied at construction
    int decimalPoints = 2;
    bool setMrpAsMainPrice = false;
    TaxHelpers::Regime taxRegime;
    // The signed-in user's id, written into the payment lines it takes.
    QString userId;

    // ---- Text inputs
    TextField customerNameController{QStringLiteral("Customer")};
    TextField saleDateController{QStringLiteral("Date")};
    TextField invoiceNoController{QStringLiteral("Invoice No")};
    TextField amountReceivedController{QStringLiteral("Amount Received")};
    TextField billDiscountController{QStringLiteral("Discount")};
    TextField staffNameController{QStringLiteral("Sale Person")};
    TextField staffNoteController{QStringLiteral("Sale Note")};

    // ---- Cart lines (productDependencies)
    QString dependency(QStringView key, qsizetype line) const;
    void setDependency(QStringView key, qsizetype line, const QString &text);
    TextField *dependencyField(QStringView key, qsizetype line) const;
    qsizetype dependencyLength(QStringView key) const;

    void addProductHandler(const ProductModel &product, const ProductVariationModel &variation);
    void addProductHandlerForEdit(const sale_model::ItemLine &saved);
    void productDependencyAddHandler(const ProductModel &product, const QString &discountType,
                                     const QString &note, double itemTax, double discountAmount,
                                     double mrp, double quantity, double subTotal,
                                     double unitPrice);
    void productDependencyRemoveHandler(qsizetype line);
    // True when the line's texts were numbers and its subtotal and tax were written.
    bool subTotalAmountHandler(qsizetype line);
    void increment(qsizetype line);
    void decrement(qsizetype line);
    void removeProduct(qsizetype line);
    static double calculateDiscountValueFromInput(const QString &type, double unitPrice,
                                                  double amount);
    void setProductLineDiscountHandler(qsizetype line);
    bool isLowerThanPurchasePrice(qsizetype line) const;

    double subTotal() const;
    double totalTax() const;
    double qtyTotal() const;
    double totalDiscount() const;
    double grandTotal() const;

    // ---- Product lookup
    TextField searchController{QStringLiteral("Search")};
    TextField productDropDownController{QStringLiteral("Product")};
    TextField skuController{QStringLiteral("SKU")};

    // Fills `productList` with the products matching the text; a reply that a later search
    // has replaced is dropped.
    QCoro::Task<> searchProductsHandler(QString query = {});
    // True when a product was found for the code (it is then chosen and the field emptied).
    QCoro::Task<bool> searchProductWithSku(QString sku);
    // A code read by the camera; says "Item has been added" only when the cart took it.
    QCoro::Task<> scannedCodeHandler(QString code);
    // Checks stock and place and adds the product, or asks for its variation.
    void selectProductHandler(const ProductModel &product, bool clearSearch = false);
    // Asks the view for the variation picker over the product's variations on offer here;
    // the view adds the chosen one with addProductHandler.
    void selectVariationHandler(const ProductModel &product);

    // ---- Payments
    // Saves the bill (with or without printing its invoice) and reports whether it was saved.
    // The checkout sets it; unset, nothing is saved.
    std::function<QCoro::Task<bool>(bool isPrintRequired)> saveSaleHandler;

    QCoro::Task<> addPaymentLineHandler(QString accountId, QString mode,
                                        bool isPrintRequired = true);
    void removePaymentLineHandler(qsizetype line);
    void balanceAmountHandler();
    double receivedAmount() const;
    double totalPaid() const;
    double balanceAmount() const;
    double changeReturn() const;

    // ---- Visit
    // The route's arguments: ["/pos-v2", isEditMode, sale, isOrderMode, isEditOrder, order].
    void fillFromArguments(const QVariantList &arguments);
    // The one permission the screen demands for the visit.
    static QStringList getPermissions(bool isEdit, bool isOrder, bool isEditOrder);
    void resetHandler();

Q_SIGNALS:
    // The variation picker, over the variations that may be sold here.
    void selectVariationRequested(const ProductModel &product,
                                  const QList<ProductVariationModel> &variations);
    // The selection of the received amount goes to the end of its text.
    void receivedCursorToEnd();

private:
    QString amountText(double value) const { return fixedText(value); }
    QString fixedText(double value) const;
    double taxContained(const std::optional<ProductModel> &product, double price) const;
    double taxOnTop(const std::optional<ProductModel> &product, double price) const;
    void refreshCart();
    void fillSale(const QVariantList &arguments);
    LocationModel currentLocation() const;

    int m_searchesRunning = 0;
    quint64 m_searchRequest = 0;
    std::map<QString, std::vector<std::unique_ptr<TextField>>, std::less<>> m_dependencies;
};
