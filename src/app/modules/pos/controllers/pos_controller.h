#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/account_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/price_group_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/user_model.h"
#include "app/helpers/bill_to.h"
#include "app/helpers/entry_save.h"
#include "app/helpers/entry_screen.h"
#include "app/modules/pos/controllers/pos_line.h"
#include "app/routes/arguments/pos.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <QCoroTask>

#include <functional>
#include <optional>

// "/pos": the classic keyboard point of sale. One holder of the whole sale while it is rung up:
// the header, the entry row and the lines, the payments, the bill discount and freight. It holds
// no widget; the screen and its dialogs show its values, call its handlers and move the keyboard
// focus where getNextFocusNodeHandler says. What it needs of the UI (a dialog, a chooser) it asks
// for with signals or with the hooks its module sets.
class PosController : public QObject
{
    Q_OBJECT
public:
    // The places the keyboard focus goes to. The views own the widgets; a place of a line row
    // comes with the line's index (FocusTarget).
    enum class Focus {
        // Header and top bar.
        date,
        voucherSeries,
        customer,
        gstType,
        itemPriceTaxType,
        priceGroup,
        // The entry row.
        entrySku,
        entryProduct,
        entryQuantity,
        entryMrp,
        entryPrice,
        entryDiscount,
        // A line row.
        lineSku,
        lineProduct,
        lineQuantity,
        lineMrp,
        linePrice,
        lineDiscount,
        // The quick-sale dialog.
        project,
        salePerson,
        salePersonNext,
        eWayBill,
        dialogDate,
        invoiceNo,
        freight,
        paymentGstType,
        discount,
        purchaseOrderNo,
        purchaseOrderDate,
        deliveryNoteNo,
        deliveryNoteDate,
        saleNote,
        // The payments-entry dialog.
        paymentAccount,
        paymentAmount,
        // The "Bill To" dialog.
        phone,
        customerName,
        customerTreatment,
        address1,
        address2,
        city,
        pincode,
        country,
        state,
        customerSave,
    };
    Q_ENUM(Focus)
    struct FocusTarget
    {
        Focus place;
        qsizetype line = -1; // the line of a line-row place
        bool operator==(const FocusTarget &) const = default;
    };
    // What Enter in an amount cell asks of the view: nothing, the next place at once, or the
    // next place after the pause that follows an added or confirmed line.
    enum class FocusMove { none, now, afterPause };

    explicit PosController(QObject *parent = nullptr);
    ~PosController() override;

    // A new sale record: due, unpaid, dated now, treated "B2C".
    static SaleModel freshSale();

    // ---- Permissions
    static QStringList getPermissions(bool isEdit);
    bool isDateAlterationAllowed() const;
    bool isDiscountAlterationAllowed() const;
    bool isItemSalePriceAlterationAllowed() const;
    bool isDueSaleAllowed() const;
    bool isPriceGroupAllowed() const;

    // ---- State
    Rx<bool> isPurchaseCostVisible{false};
    Rx<bool> isEditMode{false};
    Rx<bool> isLoading{false};
    int decimalPlaces = 2;
    Rx<QString> gstType;
    Rx<QString> itemPriceTaxType{QStringLiteral("Inclusive")};
    // Refreshed, never changed: the totals, the table and the dialogs' boxes read again.
    Rx<QString> refreshTrigger;
    Rx<QString> voucherSeriesId;
    Rx<PriceGroupModel> selectedPriceGroup;
    Rx<QString> discountType{QStringLiteral("fixed")}; // "fixed" or "percentage"
    QString draftId;
    QDateTime openedAt = QDateTime::currentDateTime();
    Rx<LocationModel> selectedLocation;
    Rx<AccountModel> selectedCustomer{noCustomer()};
    Rx<AccountModel> defaultCustomer;
    Rx<QString> defaultCashAccountId;
    Rx<QString> defaultBankAccountId;
    Rx<double> saleReturnCredit{0};
    Rx<UserModel> salePerson;
    Rx<ProjectModel> selectedProject{activeProject()};
    SaleModel saleModel = freshSale();

    TextField salePersonController{QStringLiteral("Sale Person")};
    TextField saleNoteController{QStringLiteral("Sale Note")};
    TextField freightController{QStringLiteral("Freight"), QStringLiteral("0")};
    TextField purchaseOrderNoController{QStringLiteral("P.O No.")};
    TextField purchaseOrderDateController{QStringLiteral("P.O Date")};
    TextField deliveryNoteDateController{QStringLiteral("Delivery Note Date")};
    TextField deliveryNoteNoController{QStringLiteral("Delivery Note")};
    TextField priceGroupSearchController{QStringLiteral("Price Group")};
    TextField eWayBillController{QStringLiteral("E-Way Bill No.")};
    TextField paymentAccountController{QStringLiteral("Payment Account")};
    TextField discountController{QStringLiteral("Discount")};
    TextField dateTimeController{QStringLiteral("Date")};
    TextField invoiceNoController{QStringLiteral("Invoice No.")};
    // The customer's name, phone and address (the e-mail field is not shown here); the state and
    // its code are also the place of supply.
    entry_screen::ContactFields contact{QStringLiteral("Customer"), QStringLiteral("Phone No")};
    TextField projectController{QStringLiteral("Project")};

    // The entry row and the sale's lines, in screen order.
    Rx<PosLine> entryLine{emptyEntry()};
    RxList<PosLine> saleLines;
    RxList<TransactionModel> salePayments;
    Rx<TransactionModel> currentPaymentLine{freshPaymentLine()};

    // ---- Start-up (pos_controller.cpp)
    void onInit(const std::optional<route_args::Pos> &arguments);
    QCoro::Task<> getDefaultCustomerData();

    // ---- Lines (pos_lines.cpp)
    void selectProductHandler(const ProductModel &product);
    // The batch chooser over the product's batches on offer at `selectedLocation`. Without a
    // callback the batch goes into the entry row; with one, to the callback with `index`.
    using BatchChosen =
        std::function<void(const ProductModel &, qsizetype index, const ProductVariationModel &)>;
    QCoro::Task<> selectVariationHandler(ProductModel product, BatchChosen callback = {},
                                         qsizetype index = -1);
    void addProductHandler(const ProductModel &product, const ProductVariationModel &batch);
    // The tax and total of the entry row (`isEntry`) or of line `index`, from its texts; false,
    // with the reason shown, when there is nothing to work out or a text is no number.
    bool subTotalAmountHandler(bool isEntry, qsizetype index = -1);
    // Adds the entry row as a line and clears it; false (with the reason shown) when it holds no
    // product and batch or one of its amounts is no number.
    bool confirmAddProductHandler();
    void resetStaticProductLine();
    void addProductHandlerForEdit(const sale_model::ItemLine &stored);
    // True when a product was found for the code and chosen.
    QCoro::Task<bool> searchProductWithSku(QString sku);
    void removeProduct(qsizetype index);
    void editProduct(const ProductModel &product, qsizetype index);
    void editProductConfirmHandler(const ProductModel &product, qsizetype index,
                                   const ProductVariationModel &batch);
    // Turns line `index`'s product cell into the product search.
    void startProductEdit(qsizetype index);
    void handleHideProduct(qsizetype index);
    void handleItemPriceTaxTypeChange(const QString &type);
    void enablePurchaseCost() { isPurchaseCostVisible.set(!isPurchaseCostVisible()); }
    // Enter in an amount cell ("quantity", "unitMrp", "unitPrice", "discount") of the entry row
    // or of line `index`: recomputes and adds as the permissions say, and tells the view where
    // the focus goes.
    FocusMove handleInputSummitHandler(bool isEntry, qsizetype index, QStringView key);
    // What a cell writes as it is typed.
    void setEntryText(QString PosLine::*member, const QString &text);
    void setLineText(qsizetype index, QString PosLine::*member, const QString &text);

    // ---- Totals (pos_lines.cpp)
    double subTotal() const;
    double totalTax() const;
    double totalDiscount() const;
    double totalFreightCharges() const;
    double grandTotal() const;
    double totalPaid() const;
    QString amountText(double value) const;

    // ---- Keyboard (pos_focus.cpp)
    // The place after field `key` of the entry row, the header and the dialogs (`isEntry`), or
    // of line `index`'s row; none for a key the chain does not know.
    std::optional<FocusTarget> getNextFocusNodeHandler(bool isEntry, qsizetype index,
                                                       QStringView key) const;

    // ---- Customer (pos_customer.cpp)
    void handleCustomerSelecion(const AccountModel &account);
    QCoro::Task<> handlePhoneNumberSearch();
    void showCustomerDialog() { Q_EMIT customerDialogRequested(); }
    void showCustomerDialogue() { Q_EMIT quickSaleDialogRequested(); }
    // The "Tax Treatment" of "Bill To".
    void setCustomerTreatment(const QString &treatment);
    QString customerTreatment() const;

    // ---- Saving (pos_saving.cpp)
    QCoro::Task<> saveStep1Handler();
    QCoro::Task<> saveStep2Handler();
    void showPaymentDialogue() { Q_EMIT paymentsDialogRequested(); }
    // The payments entry: an account chosen, the amount typed, the line added or removed.
    void choosePaymentAccount(const AccountModel &account);
    void setPaymentAmountText(const QString &text);
    bool addPaymentLine();
    void removePaymentLine(qsizetype index);
    QCoro::Task<> quickSaveHandler(QString kind);
    // True once the server stored the sale.
    QCoro::Task<bool> saveSaleHandler();
    // The date pickers of the quick-sale dialog: the chosen date and time, or none.
    QCoro::Task<std::optional<QString>> selectDateAndTime();
    // The sale's date chosen anew ("Sales Backward Entry" only), a document's date (the P.O. and
    // the delivery note, free to all); true when a date was chosen and written.
    QCoro::Task<bool> changeSaleDate();
    QCoro::Task<bool> pickDocumentDate(TextField &field);
    void cashDrawerOpenHandler();

    // ---- The record (pos_sale_record.cpp)
    // The sale as it would be sent, or the reason it cannot be: a line whose quantity or MRP is
    // no number, a date that cannot be read.
    struct Built
    {
        std::optional<SaleModel> sale;
        QString refusal;
    };
    Built buildSale() const;

    // What the controller asks of the UI that is not a dialog of its own; tests answer
    // themselves. Unset, the batch chooser and the date picker choose nothing and the question
    // is answered No.
    entry_screen::BatchPicker batchPicker;
    std::function<QCoro::Task<std::optional<QString>>()> dateTimePicker;
    std::function<QCoro::Task<bool>(QString question)> confirm;
    // What a save starts without waiting; the module sets them, tests record them.
    struct AfterSave
    {
        std::function<void(const SaleModel &sale)> showPrintDialogue;
        std::function<void(const SaleModel &sale)> sendWhatsApp;
        std::function<void()> openCashDrawer;
    };
    AfterSave afterSave;
    // After a save the server never answered: whether to open the stored sale found instead of
    // saving the bill again, and whether to check again when the look-up failed. Unset, the
    // shared question asks.
    std::function<QCoro::Task<bool>(SaleModel found, QString question, QString subtitle)>
        askOpenSaved;
    entry_save::Ask askCheckAgain;

    static AccountModel noCustomer();

Q_SIGNALS:
    void customerDialogRequested();
    void quickSaleDialogRequested();
    void paymentsDialogRequested();
    // One back step: the dialog a save or a choice was started from closes.
    void closeDialogRequested();
    // The sale was stored: the POS screen leaves.
    void closeScreenRequested();
    // A new sale without an open day register: the screen leaves and the register is opened.
    void dayRegisterMissing();
    void focusRequested(PosController::FocusTarget target);

private:
    static PosLine emptyEntry();
    static TransactionModel freshPaymentLine();
    static ProjectModel activeProject();
    void fillFromSale(const SaleModel &sale);
    double batchPrice(const ProductModel &product, const ProductVariationModel &batch) const;
    struct EntryPrices
    {
        double subTotal = 0;
        double unitPrice = 0;
        double tax = 0;
    };
    EntryPrices entryPrices(const ProductModel &product, const ProductVariationModel &batch) const;
    // The product may be sold, by its batches and stock; the refusal shown otherwise.
    bool saleable(const ProductModel &product);
    std::optional<ProductVariationModel> batchHere(const ProductModel &product);
    double sumOf(QString PosLine::*member) const;
    bool hasCustomer() const;
    void applyDefaultCustomer();
    QCoro::Task<std::optional<AccountModel>> createCustomer();
    std::optional<entry_save::Unanswered> m_unanswered;
};

Q_DECLARE_METATYPE(PosController::FocusTarget)
