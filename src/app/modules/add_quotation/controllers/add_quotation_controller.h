#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/account_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/quotation_model.h"
#include "app/data/models/tax_scheme_model.h"
#include "app/helpers/document_line.h"
#include "app/helpers/entry_save.h"
#include "app/helpers/entry_screen.h"
#include "app/modules/add_quotation/controllers/quote_figures.h"
#include "app/routes/arguments/sales.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

// "/add-quotation": a customer's quotation while it is written, line by line, or a stored one
// while it is edited. Holds no widget: the layout shows its values and calls its handlers. A
// line's tax and total and the footer's total are never kept: they are worked out from the lines'
// figures whenever they are read, so they always show what the save sends.
// Its members stand in add_quotation_controller.cpp and quotation_saving.cpp (the save).
class AddQuotationController : public QObject
{
    Q_OBJECT
public:
    explicit AddQuotationController(QObject *parent = nullptr);

    // "Sales Backward Entry": the date may be changed.
    static bool isDateAlterationAllowed();
    // Start-up from the route's arguments: none, a new quotation; a quotation without the edit
    // flag, a new one prefilled with its lines and customer (a job sheet's estimate).
    void onInit(const std::optional<route_args::AddQuotation> &arguments);
    QCoro::Task<> getTaxScemes();

    // ---- Header
    Rx<bool> isEdit{false};
    Rx<bool> isLoading{false};
    int decimalPoints = 2;
    Rx<QString> gstType; // "", "LGST", "IGST"; "Domestic", "Intra GCC", "Outside GCC"
    Rx<QString> itemPriceTaxType{QStringLiteral("Inclusive")};
    Rx<QString> voucherSeries;
    RxList<TaxSchemeModel> taxSchemes;
    Rx<LocationModel> selectedLocation;
    // The edit or prefill, else a blank quotation: what the save carries over of it.
    QuotationModel quotation;
    TextField dateController{QStringLiteral("Date"), rule::required,
                             rule::pieces(QStringLiteral("[0-9-: ]"))};
    TextField voucherNoController{QStringLiteral("Voucher No")};
    PickerField<AccountModel> customer{
        QStringLiteral("Customer"),
        [](const AccountModel &a) { return a.name.value_or(QString()); }, rule::required};
    TextField discountController{QStringLiteral("Discount"), rule::unsignedDecimal(),
                                 QStringLiteral("0")};
    TextField staffNoteController{QStringLiteral("Staff Note")};
    TextField eWayBillNoController{QStringLiteral("E-Way Bill No")};
    // The tax type fields of each regime and the price type: each edits its value above.
    ChoiceField gstChoice{QStringLiteral("Tax"), rule::hint(QStringLiteral("Tax Type"))};
    ChoiceField vatChoice{QStringLiteral("VAT"), rule::hint(QStringLiteral("Vat Type"))};
    ChoiceField priceTypeChoice{QStringLiteral("Sale Price")};

    // ---- The entry line
    TextField skuController{QStringLiteral("SKU"), rule::hint(QStringLiteral("SKU"))};
    PickerField<ProductModel> productSearch{QStringLiteral("Product"), [](const ProductModel &p) {
                                                return p.name.value_or(QString());
                                            }};
    TextField productNameController{QStringLiteral("Product Name"), rule::required};
    ChoiceField taxSchemeChoice{QStringLiteral("Tax Percentage"),
                                rule::hint(QStringLiteral("Tax Scheme"))};
    TextField sellLineNote{QStringLiteral("Line Note / Description")};
    TextField quantity{QStringLiteral("Quantity"), rule::required, rule::hint(QStringLiteral("1")),
                       rule::unsignedDecimal(), QStringLiteral("1")};
    TextField unitMrp{QStringLiteral("MRP"), rule::hint(QStringLiteral("MRP")),
                      rule::filter(QStringLiteral("^[0-9]*")), QStringLiteral("0")};
    TextField unitPrice{QStringLiteral("Price"), rule::hint(QStringLiteral("price")),
                        rule::unsignedDecimal(), QStringLiteral("0")};
    TextField lineDiscountAmount{QStringLiteral("Discount"), rule::hint(QStringLiteral("discount")),
                                 rule::unsignedDecimal(), QStringLiteral("0")};
    TextField itemTax{QStringLiteral("Tax"), rule::hint(QStringLiteral("Item Tax")), rule::readOnly,
                      QStringLiteral("0")};
    TextField subTotal{QStringLiteral("Total"), rule::hint(QStringLiteral("Subtotal")),
                       rule::readOnly, QStringLiteral("0")};
    // What the entry line sells: the chosen product and variation (none for a typed name), and
    // the tax scheme chosen for it.
    std::optional<ProductModel> product;
    std::optional<ProductVariationModel> variation;
    std::optional<TaxSchemeModel> taxScheme;

    // ---- Lines: what each sells (a product, or only a typed name), its tax scheme and its
    // figures.
    RxList<DocumentLine> itemLines;
    // A line's tax and total as its row shows them, at the business's decimals, under the
    // treatment and price type now set.
    struct Shown
    {
        QString tax;
        QString total;
    };
    Shown shownOf(const DocumentLine &line) const;

    // Asks the user for one of a product's variations: the screen's dialog unless a test puts
    // its own.
    entry_screen::BatchPicker variationPicker;

    // True when a product of the code was found (and put into the entry line).
    QCoro::Task<bool> searchProductWithSku(QString sku);
    // The product into the entry line, with the variation picked among several (or none, when
    // the picker closed without one: the line then quotes the product by its name); false only
    // when the screen went meanwhile.
    QCoro::Task<bool> selectProductHandler(ProductModel product);
    void addProductHandler(const ProductModel &product,
                           const std::optional<ProductVariationModel> &variation);
    // The entry line's tax and total from its price, discount and quantity; false (with "Some
    // Error Occured") when one of them is no number.
    bool subTotalAmountHandler(bool recompute = true);
    // The entry line into the table; false, with the reason shown, when nothing was added.
    bool confirmAddProductHandler();
    void removeProduct(qsizetype index);
    void resetStaticProductLine();
    void onSelectTaxScheme(const QString &id);
    void handleItemPriceTaxTypeChange(const QString &type);
    void handleCustomerSelecion(const AccountModel &account);

    // ---- Totals and saving
    double totalDiscount() const;
    // The lines' totals less the quotation's discount.
    double grandTotal() const;
    // "Total Value: 341 From 2 Items".
    QString footerText() const;
    // The quotation as it would be sent, or the first refusal's text (empty when the refusal
    // was shown already).
    struct Built
    {
        std::optional<QuotationModel> record;
        QString refusal;
    };
    Built buildQuotation(const QDateTime &now = QDateTime::currentDateTime()) const;
    // Sends the quotation; once the server took it the screen closes, the list shows it and its
    // print choices open. False when it was refused here or by the server: nothing of the screen
    // is lost then.
    QCoro::Task<bool> saveSaleHandler();
    // The save's answers after one that went unanswered, asked of the user unless a test
    // answers them.
    std::function<QCoro::Task<bool>(QuotationModel, QString, QString)> askOpenSaved;
    entry_save::Ask askCheckAgain;
    QString title() const;

private:
    void recomputeEntryLine();
    void showLinesAgain();
    quote_figures::Figures figuresOf(const DocumentLine &line) const;
    // The entry line's figures from its typed price, discount and quantity; none while one of
    // them is no number.
    std::optional<quote_figures::Figures> entryFigures() const;
    QString clean(double value) const;
    void addProductHandlerForEdit(const quotation_model::ItemLine &line);
    std::optional<entry_save::Unanswered> m_unanswered;
};
