#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/brand_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/tax_scheme_model.h"
#include "app/data/models/unit_model.h"
#include "app/routes/arguments/inventory.h"

#include <QObject>

#include <QCoroTask>

#include <functional>
#include <optional>

// "/add-product": one product added or edited. The form edits a copy of the caller's record, so
// a cancelled edit leaves the caller's list as it was; the caller's function runs once when the
// form goes, saved or not. Holds no widgets.
class AddProductController : public QObject
{
    Q_OBJECT
public:
    // Reads the route's arguments from the page stack and starts the loads.
    explicit AddProductController(QObject *parent = nullptr);
    AddProductController(const std::optional<route_args::AddProduct> &arguments, bool load,
                         QObject *parent);
    ~AddProductController() override;

    Rx<bool> isLoading{false};
    Rx<bool> isSaving{false};
    Rx<bool> isEdit{false};
    Rx<ProductModel> product;
    RxList<BrandModel> brands;
    RxList<TaxSchemeModel> taxSchemes;

    TextField nameInput{QStringLiteral("Name"), rule::required, rule::hint(QStringLiteral("Name"))};
    TextField skuInput{QStringLiteral("SKU"), rule::required, rule::hint(QStringLiteral("SKU"))};
    TextField arabicNameInput{QStringLiteral("Arabic Name")};
    MultiLineField descriptionInput{QStringLiteral("Description")};
    // Prices as typed: digits and one point; a cleared price stops the save.
    TextField purchasePriceInput{QStringLiteral("Purchase Price (Exc)"), rule::required,
                                 rule::hint(QStringLiteral("Purchase Price (Exc)")),
                                 rule::filter(QStringLiteral("^\\d*\\.?\\d*")),
                                 QStringLiteral("0")};
    TextField mrpInput{QStringLiteral("MRP (Inc)"), rule::required,
                       rule::hint(QStringLiteral("MRP (Inc)")),
                       rule::filter(QStringLiteral("^\\d*\\.?\\d*")), QStringLiteral("0")};
    TextField salePriceInput{QStringLiteral("Sale Price"), rule::required,
                             rule::hint(QStringLiteral("Sale Price")),
                             rule::filter(QStringLiteral("^\\d*\\.?\\d*")), QStringLiteral("0")};
    // Any text; one that is no number stops the save naming the field.
    TextField openingStockInput{QStringLiteral("Opening Stock"),
                                rule::hint(QStringLiteral("Product Opening Stock")),
                                QStringLiteral("0")};
    TextField taxIdInput{QStringLiteral("HSN Code"), rule::hint(QStringLiteral("Enter HSN Code"))};
    TextField tagInput{QStringLiteral("Tags")};
    TextField badgeInput{QStringLiteral("Badges")};
    Rx<QString> pickedImagePath;

    ChoiceField productType{QStringLiteral("Product Type"), rule::required,
                            rule::choices({{QStringLiteral("Product"), QStringLiteral("Product")},
                                           {QStringLiteral("Service"), QStringLiteral("Service")}}),
                            QStringLiteral("Product")};
    // Marked, not checked by the form: the save names a missing unit or category itself.
    PickerField<UnitModel> unit{QStringLiteral("Unit"),
                                [](const UnitModel &u) { return u.name.value_or(QString()); },
                                rule::marked, rule::hint(QStringLiteral("Select Unit"))};
    PickerField<CategoryModel> category{
        QStringLiteral("Category"),
        [](const CategoryModel &c) { return c.name.value_or(QString()); }, rule::marked,
        rule::hint(QStringLiteral("Select Category"))};
    ChoiceField salePriceTaxType{
        QStringLiteral("S.Price Tax Type"), rule::marked, rule::hint(QStringLiteral("Sale Price")),
        rule::choices({{QStringLiteral("Inclusive"), QStringLiteral("Inclusive")},
                       {QStringLiteral("Exclusive"), QStringLiteral("Exclusive")}})};
    ChoiceField taxScheme{QStringLiteral("Tax Percentage"),
                          rule::hint(QStringLiteral("Tax Scheme"))};
    // The same scheme under its VAT name, beside "Tax Percentage" where GST and VAT both apply.
    ChoiceField vatScheme{QStringLiteral("VAT Percentage"),
                          rule::hint(QStringLiteral("Tax Scheme"))};
    ChoiceField brand{QStringLiteral("Brand"), rule::hint(QStringLiteral("Select Brand"))};
    CheckField manageStock{QStringLiteral("Manage Stock"), true};
    ChoiceField managementMode{QStringLiteral("Mangement Mode"),
                               rule::hint(QStringLiteral("Select Mode")),
                               rule::choices({{QStringLiteral("Normal"), QStringLiteral("Normal")},
                                              {QStringLiteral("Batch"), QStringLiteral("Batch")}}),
                               QStringLiteral("Normal")};
    CheckField digitalMenu{QStringLiteral("Digital Menu")};
    CheckField active{QStringLiteral("Active"), true};
    CheckField featured{QStringLiteral("Featured")};
    CheckField expenseOnly{QStringLiteral("Expense Only")};
    CheckField posHidden{QStringLiteral("POS Hidden")};
    CheckField enableCombo{QStringLiteral("Enable Combo")};
    CheckField enableVariations{QStringLiteral("Enable Variations")};
    CheckField enableExpiry{QStringLiteral("Enable Expiry Date")};
    CheckField expiryMandatory{QStringLiteral("Is Expiry Date Mandatory?")};

    // The combo entry line.
    std::optional<ProductModel> comboProduct;
    TextField comboQuantity{QStringLiteral("Qty"), rule::hint(QStringLiteral("1")),
                            rule::filter(QStringLiteral("^\\d*\\.?\\d*")), QStringLiteral("1")};
    RxList<product_model::ComboLine> comboLineList;

    // Asks the user for a picture and for the upload's confirmation; the view gives both.
    std::function<QCoro::Task<std::optional<QString>>()> pickImage;
    std::function<QCoro::Task<bool>(QString question)> confirm;

    // "Edit Product", or "Add New Product".
    QString title() const;

    QCoro::Task<> getInitials();
    QCoro::Task<> getBarndsHandler();
    QCoro::Task<> getTaxScemes();

    // Switches and pickers write the copy at once.
    // The large layout's type choice also sets stock management (on for "Product", off for
    // "Service"); the small layout's sets the type only.
    bool typeSetsStock = true;
    void setType(const QString &type);
    void setSwitch(bool ProductModel::*key, bool on);
    void setOptionalSwitch(std::optional<bool> ProductModel::*key, bool on);
    void setUnit(const UnitModel &unit);
    void setCategory(const CategoryModel &category);
    void setBrand(const QString &id);
    void onSelectTaxScheme(const QString &id);
    void setManagementMode(const QString &mode);
    // "Coming Soon": the switch changes nothing.
    void comboSwitchHandler();

    // Combo lines.
    void selectProductHandler(const ProductModel &picked, double quantity);
    void addProductHandler();
    void resetStaticProductLine();
    void removeProduct(qsizetype position);

    // Variation masters of a product with variations.
    void addVariationItem(const VariationModel &master);
    void removeVariationLine(qsizetype position);

    // Pictures, badges and tags.
    QCoro::Task<> pickProductImages();
    QCoro::Task<> imageUploadHandler();
    void productImageRemoveHandler(const QString &address);
    void addTagHandler();
    void removeTagsHandler(qsizetype position);
    void addBadgesHandler();
    void removeBadgesHandler(qsizetype position);

    // Opening stock lines, one per location or more.
    void addOpeningStockLine();
    void setLineLocation(qsizetype position, const QString &locationId);
    void removeOpeningStockLine(qsizetype position);
    void setLineValue(qsizetype position, std::optional<double> ProductVariationModel::*key,
                      const QString &typed);
    // Drops the new lines that are incomplete or hold no stock and writes the total.
    void openingStockDataSaveHandler();
    // "Item: 1 - Kozhikode Main", "N/A" without a matching location.
    QString lineTitle(qsizetype position) const;

    // The name's letters sent for translation into Arabic; the answer fills the Arabic name.
    static QString translationText(const QString &name);
    QCoro::Task<> translate();
    QCoro::Task<> scanBarcodeSku();

    // Checks in order, completes the copy and sends it; true when the server took it.
    QCoro::Task<bool> save();
    QCoro::Task<> saveHandler();

Q_SIGNALS:
    // The opening stock lines were added, removed, placed or filtered (not typed into).
    void openingLinesChanged();

private:
    void fill(const ProductModel &record);
    void followFields();
    void change(const std::function<void(ProductModel &)> &edit);

    std::function<void()> m_callBack;
};

// "/edit-product" holds nothing: editing is "/add-product" opened with the product.
class EditProductController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};
