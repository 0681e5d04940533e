#pragma once

#include "app/core/busy_count.h"
#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/account_model.h"
#include "app/data/models/category_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/order_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/user_model.h"
#include "app/helpers/contact_fields.h"
#include "app/helpers/entry_save.h"
#include "app/helpers/payment_lines_source.h"
#include "app/helpers/tax_helper.h"
#include "app/routes/arguments/pos.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <QCoroTask>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QWidget;

// "/pos-v2": the one holder of the bill being rung up. Holds no widgets; the layouts read its
// observables and call its handlers, and what it needs of the UI it asks for with signals.
// Its members stand in pos_v2_controller.cpp, pos_checkout.cpp (the checkout),
// pos_cash_drawer.cpp (the drawer) and pos_v2_permissions.cpp (the rights the till asks).
class PosV2Controller
    : public QObject
    , public PaymentLinesSource
{
    Q_OBJECT
public:
    // The keyboard focus places of the screen; the views own the widgets and move the focus
    // when asked with focusRequested.
    enum class Focus {
        customerPhone,
        customerName,
        customerType,
        customerAddress,
        customerAddress2,
        customerCity,
        customerPincode,
        customerCountry,
        customerState,
        customerStateCode,
        customerField,
        emailField,
        customerSearch,
        paymentCustomer,
        productDropDown,
        sku,
        tableSearch,
        staff,
        project,
    };
    Q_ENUM(Focus)

    // A bare controller: nothing is loaded until onInit (the route's controller runs it).
    explicit PosV2Controller(QObject *parent = nullptr);
    ~PosV2Controller() override;

    // The sale a new bill starts from: due, unpaid, dated now, treated "B2C".
    static SaleModel freshSale();

    // The per-line inputs of the cart, one entry per line under each key.
    static const QStringList &dependencyKeys();

    // ---- Mode and busy flags
    Rx<bool> isEditMode{false};
    Rx<bool> isOrderMode{false};
    Rx<bool> isEditOrder{false};
    std::optional<QString> draftId;
    // Held by each load under way (a search, a look-up, a customer made, a save) while any runs,
    // so the first to end does not open the save guard under the others.
    BusyCount isLoading;
    Rx<bool> isCategoryLoading{false};

    // ---- The bill
    SaleModel currentSale = freshSale();
    OrderModel currentOrder = emptyOrder();
    RxList<sale_model::ItemLine> cartLines;
    RxList<TransactionModel> paymentLines;
    Rx<AccountModel> selectedCustomer;
    Rx<AccountModel> defaultCustomer;
    Rx<UserModel> selectedStaff;
    Rx<ProjectModel> selectedProject{activeProject()};
    Rx<QString> orderType{QStringLiteral("Dine In")};
    Rx<QString> gstType;
    Rx<QString> taxTreatmentMode{QStringLiteral("Inclusive")};
    Rx<QString> voucherSeriesId;
    Rx<QString> cashAccountId;
    Rx<QString> bankAccountId;
    Rx<int> billDiscountType{1};
    Rx<double> saleReturnTotal{0};
    Rx<bool> showOrderOptions{false};
    Rx<bool> showPurchaseCost{false};
    Rx<bool> isVariationListOpen{false};
    Rx<int> selectedCategoryIndex{0};
    Rx<int> paymentTabIndex{0};
    Rx<qint64> posLayout{1};

    // Refreshed, never changed: the views rebuild on them.
    Rx<double> cartRefresh{0};
    Rx<QString> viewRefresh;
    Rx<QString> productRefresh;
    RxList<ProductModel> productList;

    // ---- Copied at construction
    int decimalPoints = 2;
    bool setMrpAsMainPrice = false;
    TaxHelpers::Regime taxRegime;

    // ---- Text inputs
    entry_screen::ContactFields contact{QStringLiteral("Customer"), QStringLiteral("Phone No")};
    TextField saleDateController{QStringLiteral("Date")};
    TextField invoiceNoController{QStringLiteral("Invoice No")};
    TextField amountReceivedController{QStringLiteral("Amount Received")};
    TextField billDiscountController{QStringLiteral("Discount")};
    TextField staffNameController{QStringLiteral("Sale Person")};
    TextField staffNoteController{QStringLiteral("Sale Note")};
    TextField eWayBillNoController{QStringLiteral("E-Way Bill No")};
    TextField projectNameController{QStringLiteral("Project")};
    TextField tableNamesController{QStringLiteral("Tables")};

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
    // A code read by the camera; says "Item has been added", and gives true, only when the cart
    // took it (a product that asks for its variation has not been taken yet).
    QCoro::Task<bool> scannedCodeHandler(QString code);
    // Opens the camera over `context`'s page and looks the code it reads up.
    QCoro::Task<> scanBarcodeSku(QWidget *context);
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
    const RxList<TransactionModel> &paymentLineList() const override { return paymentLines; }
    void takePayment(const QString &accountId, const QString &name, bool print) override;
    void removePayment(qsizetype index) override { removePaymentLineHandler(index); }
    bool printsWhenPaid() const override { return true; }
    void balanceAmountHandler();
    // The bill's total as a sale sends it: its lines' unrounded amounts less the bill discount
    // (grandTotal when a line cannot be read; the save then says which).
    double billTotal() const;
    double receivedAmount() const;
    double totalPaid() const;
    double balanceAmount() const;
    double changeReturn() const;

    // ---- Customer
    // Checkout step 1: presets the shipping place, then the "Bill To" dialog or step 2.
    QCoro::Task<> saveStep1Handler();
    // The "Bill To" dialog; in direct mode its Save runs `callBack` instead of step 2.
    void showCustomerDialog(bool isDirect = false, std::function<void()> callBack = {})
    {
        Q_EMIT customerDialogRequested(isDirect, callBack);
    }
    // After the customer dialog of layout 3's bill page, saved in direct mode, unless it chose an
    // account: a new customer from the typed name and phone, else the default customer. From the
    // "Add customer details" box it covers the page while the account is made; from the edit
    // icon (`fromEdit`) it does not, and it says when the default customer was applied.
    QCoro::Task<> quickCustomerHandler(bool fromEdit);
    // Checkout step 2: makes sure of the customer, then asks for the payment panel.
    QCoro::Task<> saveStep2Handler();
    // Makes the account the bill's customer and decides "B2B" or "B2C".
    void handleCustomerSelecion(const AccountModel &account);
    // Looks the typed phone up among the location's customers and suppliers.
    QCoro::Task<> handlePhoneNumberSearch();
    // The "Type" of the "Bill To" dialog.
    void setCustomerTreatment(const QString &treatment);
    QString customerTreatment() const;
    // Asks "Proceed With This New Customer?"; true for Yes. Unset, the shared alert box asks.
    std::function<QCoro::Task<bool>()> confirmNewCustomer;
    // Asks whether to open the stored sale found for a bill whose save the server never
    // answered, instead of saving it again; true for open. Unset, the shared alert box asks.
    std::function<QCoro::Task<bool>(const SaleModel &found)> confirmOpenSavedSale;
    // Asks whether to check again after the look-up for such a sale failed; false stops the
    // save. Unset, the shared alert box asks.
    entry_save::Ask askCheckAgain;

    // ---- What the user may change in the price, discount and extra-details forms (asked each
    // time a form is built)
    bool isItemSalePriceAlterationAllowed() const;
    bool isDiscountAlterationAllowed() const;
    bool isDateAlterationAllowed() const;
    // The right a changed sale date needs ("Sales Backward Entry").
    static constexpr QStringView dateAlterationRight = u"Sales Backward Entry";

    // ---- Visit
    // The start-up of a visit with the route's arguments (none: a new bill): loads the default
    // customer and the first category's products, reads the user's POS defaults, fills the bill
    // and checks the day register.
    void onInit(const std::optional<route_args::PosV2> &arguments);
    // The screen's first frame is up: the product search takes the keyboard.
    void onReady();
    // Fills the bill from the route's arguments (onInit's steps after the defaults).
    void fillFromArguments(const std::optional<route_args::PosV2> &arguments);
    // The inventory's categories that the POS shows.
    QList<CategoryModel> categories() const;
    // Loads the products of the category at `index` into `productList`.
    QCoro::Task<> categoryApiHandler(int index);
    // Loads `defaultCustomer` from the user's POS setting.
    QCoro::Task<> getDefaultCustomerData();
    void enablePurchaseCost() { showPurchaseCost.set(!showPurchaseCost()); }
    // Sends the cash drawer its pulse; "CashDrawer Open" only once the printer took it, the
    // printer's failure otherwise.
    QCoro::Task<> cashDrawerOpenHandler();
    // The one permission the screen demands for the visit.
    static QStringList getPermissions(bool isEdit, bool isOrder, bool isEditOrder);
    void resetHandler();

    // ---- Checkout: sales, drafts, orders and the order's tables (pos_checkout.cpp)
    // What `saveSaleHandler` runs once the controller is made: checks the bill, sends it as a new
    // sale or the new version of the sale being edited, and clears it; true once the server
    // stored it.
    QCoro::Task<bool> saveSale(bool isPrintRequired = true);
    // Keeps the bill on the server as a new draft, then closes the screen.
    QCoro::Task<> draftHandler();
    // Saves the cart as an order (updated while editing one); `printKot` prints the KOT of the
    // order the server returned, `saveBill` saves the same cart as a sale at once.
    QCoro::Task<> saveOrderHandler(bool printKot, bool saveBill);
    // Layout 1's "Save Order": asks for the save-order dialog.
    void saveOrderButtonHandler() { Q_EMIT saveOrderDialogRequested(); }

    // The order's tables (the `table` list of `currentOrder`).
    void tableSelectHandler(const TableModel &table);
    bool isTableSelected(const TableModel &table) const;
    // Layout 1's table drop-down: toggles the table and rewrites `tableNamesController`.
    void selectTableHandler(const TableModel &table);
    // One entry per table group of the picker, true while that group is open.
    RxList<bool> tableExpansionControllers;
    void generateExpantionKeys(int count);
    void collapseOtherTiles(int index);

    // What a save starts without waiting: the print and sharing features set these when they
    // register; unset, nothing is started. Tests record them.
    struct AfterSave
    {
        std::function<void(const SaleModel &sale)> printInvoice;
        std::function<void(const OrderModel &order)> printKot;
        // The print dialog of a saved draft, offering the draft templates.
        std::function<void(const SaleModel &draft)> showPrintDialogue;
        // The local WhatsApp notice of a new sale.
        std::function<void(const SaleModel &sale)> sendWhatsApp;
    };
    AfterSave afterSave = defaultAfterSave();
    static AfterSave defaultAfterSave();

Q_SIGNALS:
    // The variation picker, over the variations that may be sold here.
    void selectVariationRequested(const ProductModel &product,
                                  const QList<ProductVariationModel> &variations);
    // The selection of the received amount goes to the end of its text.
    void receivedCursorToEnd();
    void focusRequested(PosV2Controller::Focus focus);
    // A new bill without an open day register: the screen leaves and the register is opened.
    void dayRegisterMissing();
    // Checkout: the "Bill To" dialog; in direct mode its Save runs `callBack` instead of step 2.
    void customerDialogRequested(bool isDirect, const std::function<void()> &callBack);
    // Checkout: the payment panel.
    void paymentPanelRequested();
    // A save has started: the dialog or sheet it was asked from (the payment panel, the
    // save-order dialog) closes. Nothing closes when none is open, so a save asked from the
    // screen itself never leaves it.
    void closePanelRequested();
    // A save that ends the visit (an edited sale, a draft): the POS screen closes.
    void closeScreenRequested();
    // Layout 1's save-order dialog.
    void saveOrderDialogRequested();

private:
    QString amountText(double value) const { return fixedText(value); }
    QString fixedText(double value) const;
    double taxContained(const std::optional<ProductModel> &product, double price) const;
    double taxOnTop(const std::optional<ProductModel> &product, double price) const;
    void refreshCart();
    void fillSale(const route_args::PosV2 &arguments);
    void fillOrder(const route_args::PosV2 &arguments);
    void applyTaxFirst();
    void applyDefaultCustomer();
    QCoro::Task<std::optional<AccountModel>> createCustomer();
    static OrderModel emptyOrder();
    // The checkout's request bodies, built from the screen's state (pos_checkout.cpp); none,
    // with the reason in `error`, when a line's entry is not a number or the date cannot be
    // read.
    // `billedOrder`, when given, is the sale's order in place of the bill's own.
    std::optional<SaleModel> buildSale(bool isDraft, const OrderModel *billedOrder,
                                       QString *error) const;
    std::optional<OrderModel> buildOrder(QString *error) const;
    // saveSale billing `order` in place of the bill's own order (an order saved a moment ago).
    QCoro::Task<bool> saveSaleWith(bool isPrintRequired, std::optional<OrderModel> order);
    static ProjectModel activeProject();
    LocationModel currentLocation() const;

    // An order saved for billing whose sale has not gone through yet, with the body it was last
    // sent with.
    struct UnbilledOrder
    {
        OrderModel order;
        OrderModel sent;
    };
    std::optional<UnbilledOrder> m_unbilledOrder;
    // A sale sent whose answer never came: the next save of the same bill looks for it first.
    std::optional<entry_save::Unanswered> m_unanswered;
    quint64 m_searchRequest = 0;
    quint64 m_categoryRequest = 0;
    std::map<QString, std::vector<std::unique_ptr<TextField>>, std::less<>> m_dependencies;
};
