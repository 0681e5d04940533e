#include "app/modules/add_product/controllers/add_product_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/product_services.h"
#include "app/data/api/services/tax_services.h"
#include "app/helpers/pos_helpers.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/utils/form_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/picture_check.h"
#include "platform/translator.h"

#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString india = u"India"_s;

bool hasId(const auto &record)
{
    return record && record->id && !record->id->isEmpty();
}

// A figure of a save's field: a text that is no number stops the save naming the field.
std::optional<double> figureOf(const TextField &field)
{
    const NumberRead<double> read = getDoubleFromInputController(field());
    if (read.ok())
        return read.value();
    snackbarV2(AlertType::error, field.label() + u" is not a number"_s);
    return std::nullopt;
}

ProductModel newProduct()
{
    ProductModel product;
    if (const SessionState *session = SessionState::instance()) {
        product.business = session->business().id;
        product.location = session->selectedLocation().id;
        QList<product_model::Location> locations;
        for (const LocationModel &location :
             session->business().locations.value_or(QList<LocationModel>{})) {
            product_model::Location line;
            line.location = location.id;
            locations.append(line);
        }
        product.locations = locations;
    }
    product.type = u"Product"_s;
    product.isStockManaged = true;
    product.stockManagementMethod = u"Normal"_s;
    product.inStock = 0;
    product.isEnabled = true;
    product.isVariable = false;
    product.isPriceFixed = true;
    product.isCombo = false;
    product.isDigitalMenu = false;
    product.variations = QList<VariationModel>{};
    product.variationLines = QList<ProductVariationModel>{};
    product.category = CategoryModel{};
    product.brand = BrandModel{};
    product.unit = UnitModel{};
    return product;
}

} // namespace

AddProductController::AddProductController(QObject *parent)
    : AddProductController(PageStack::arguments(routes::addProduct), true, parent)
{}

AddProductController::AddProductController(const std::optional<route_args::AddProduct> &arguments,
                                           bool load, QObject *parent)
    : QObject(parent)
{
    product = newProduct();
    if (arguments) {
        if (arguments->onClose)
            m_callBack = arguments->onClose;
        if (arguments->product) {
            isEdit = true;
            fill(*arguments->product);
        }
    }
    followFields();
    if (load)
        startTask(getInitials());
    const ProductModel &record = product();
    if (record.isCombo.value_or(false)) {
        for (const product_model::ComboLine &line : record.comboLines) {
            if (!line.product)
                continue;
            selectProductHandler(*line.product, line.quantity.value_or(0));
            addProductHandler();
        }
    }
}

AddProductController::~AddProductController()
{
    if (m_callBack)
        std::exchange(m_callBack, nullptr)();
}

void AddProductController::fill(const ProductModel &record)
{
    // A copy: what the form changes reaches the caller's list only through a save.
    product = record;
    openingStockInput.load(formatting::plainNumber(record.openingStock.value_or(0)));
    nameInput.load(record.name.value_or(QString()));
    arabicNameInput.load(record.name2.value_or(QString()));
    skuInput.load(record.sku.value_or(QString()));
    descriptionInput.load(record.description.value_or(QString()));
    const QList<ProductVariationModel> lines =
        record.variationLines.value_or(QList<ProductVariationModel>{});
    if (!lines.isEmpty()) {
        const ProductVariationModel &first = lines.first();
        mrpInput.load(formatting::plainNumber(first.mrpInc.value_or(0)));
        purchasePriceInput.load(formatting::plainNumber(first.purchasePriceExc.value_or(0)));
        salePriceInput.load(formatting::plainNumber(first.salePriceInc.value_or(0)));
    }
    taxIdInput.load(record.taxId.value_or(QString()));
}

void AddProductController::followFields()
{
    const ProductModel &p = product();
    productType.load(p.type.value_or(u"Product"_s));
    unit.load(p.unit && p.unit->id ? p.unit : std::nullopt);
    category.load(p.category && p.category->id ? p.category : std::nullopt);
    salePriceTaxType.load(p.salePriceTaxType.value_or(QString()));
    taxScheme.load(p.taxScheme ? p.taxScheme->id.value_or(QString()) : QString());
    vatScheme.load(taxScheme());
    brand.load(p.brand ? p.brand->id.value_or(QString()) : QString());
    manageStock.load(p.isStockManaged);
    managementMode.load(p.stockManagementMethod.value_or(QString()));
    digitalMenu.load(p.isDigitalMenu.value_or(false));
    active.load(p.isEnabled);
    featured.load(p.isFeatured.value_or(false));
    expenseOnly.load(p.isForExpenseOnly.value_or(false));
    posHidden.load(p.isPosHidden.value_or(false));
    enableCombo.load(p.isCombo.value_or(false));
    enableVariations.load(p.isVariable);
    enableExpiry.load(p.isExpiryDateEnabled.value_or(false));
    expiryMandatory.load(p.isExpiryDateMandatory.value_or(false));

    connect(&productType, &FieldBase::valueChanged, this, [this] {
        setType(productType());
        manageStock.load(product().isStockManaged);
    });
    // A cleared picker leaves the product without one, which the save refuses.
    connect(&unit, &FieldBase::valueChanged, this,
            [this] { setUnit(unit().value_or(UnitModel{})); });
    connect(&category, &FieldBase::valueChanged, this,
            [this] { setCategory(category().value_or(CategoryModel{})); });
    connect(&salePriceTaxType, &FieldBase::valueChanged, this, [this] {
        change([this](ProductModel &r) { r.salePriceTaxType = salePriceTaxType(); });
    });
    connect(&taxScheme, &FieldBase::valueChanged, this, [this] { onSelectTaxScheme(taxScheme()); });
    connect(&vatScheme, &FieldBase::valueChanged, this, [this] { onSelectTaxScheme(vatScheme()); });
    connect(&brand, &FieldBase::valueChanged, this, [this] { setBrand(brand()); });
    connect(&managementMode, &FieldBase::valueChanged, this,
            [this] { setManagementMode(managementMode()); });
    const auto plain = [this](CheckField &field, bool ProductModel::*key) {
        connect(&field, &FieldBase::valueChanged, this,
                [this, &field, key] { setSwitch(key, field()); });
    };
    const auto optional = [this](CheckField &field, std::optional<bool> ProductModel::*key) {
        connect(&field, &FieldBase::valueChanged, this,
                [this, &field, key] { setOptionalSwitch(key, field()); });
    };
    plain(manageStock, &ProductModel::isStockManaged);
    plain(active, &ProductModel::isEnabled);
    plain(enableVariations, &ProductModel::isVariable);
    optional(digitalMenu, &ProductModel::isDigitalMenu);
    optional(featured, &ProductModel::isFeatured);
    optional(expenseOnly, &ProductModel::isForExpenseOnly);
    optional(posHidden, &ProductModel::isPosHidden);
    optional(enableExpiry, &ProductModel::isExpiryDateEnabled);
    optional(expiryMandatory, &ProductModel::isExpiryDateMandatory);
    // The switch shows the product's combo flag and changes nothing.
    connect(&enableCombo, &FieldBase::valueChanged, this, [this] {
        if (enableCombo() == product().isCombo.value_or(false))
            return;
        comboSwitchHandler();
        QTimer::singleShot(0, this,
                           [this] { enableCombo.load(product().isCombo.value_or(false)); });
    });
    const auto fillBrands = [this] {
        ChoiceField::Choices choices;
        for (const BrandModel &b : brands())
            choices.append({b.id.value_or(QString()), b.name.value_or(QString())});
        brand.setChoices(choices);
    };
    connect(&brands, &RxBase::changed, this, fillBrands);
    connect(&taxSchemes, &RxBase::changed, this, [this] {
        ChoiceField::Choices choices;
        for (const TaxSchemeModel &scheme : taxSchemes())
            choices.append({scheme.id.value_or(QString()), scheme.name.value_or(QString())});
        taxScheme.setChoices(choices);
        vatScheme.setChoices(choices);
    });
}

void AddProductController::change(const std::function<void(ProductModel &)> &edit)
{
    ProductModel record = product();
    edit(record);
    product = std::move(record);
}

QString AddProductController::title() const
{
    return isEdit() ? u"Edit Product"_s : u"Add New Product"_s;
}

QCoro::Task<> AddProductController::getInitials()
{
    QPointer self(this);
    {
        BusyGuard busy(isLoading);
        if (!isEdit()) {
            const SessionState *session = SessionState::instance();
            const QString location =
                session ? session->selectedLocation().id.value_or(QString()) : QString();
            api::Result<qint64> sku = co_await ProductServices::getSku(location);
            if (!sku)
                api::failureToast(sku.error(),
                                  api::FailureToast::followedBy(product_failures::sku));
            if (!self)
                co_return;
            // Typing that came first wins over the proposal.
            if (sku && skuInput().isEmpty())
                skuInput = QString::number(*sku);
        }
    }
    startTask(getBarndsHandler());
    startTask(getTaxScemes());
}

QCoro::Task<> AddProductController::getBarndsHandler()
{
    QPointer self(this);
    api::Result<QList<BrandModel>> loaded = co_await ProductServices::getBrands();
    if (!loaded)
        api::failureToast(loaded.error());
    if (self && loaded)
        brands.assign(std::move(*loaded));
}

QCoro::Task<> AddProductController::getTaxScemes()
{
    QPointer self(this);
    const SessionState *session = SessionState::instance();
    const QString country = session ? session->business().country.value_or(QString()) : QString();
    api::Result<QList<TaxSchemeModel>> loaded = co_await TaxServices::getTaxSchemes(country);
    if (!loaded)
        api::failureToast(loaded.error(), api::FailureToast::followedBy(tax_failures::schemes));
    if (self && loaded)
        taxSchemes.assign(std::move(*loaded));
}

void AddProductController::setType(const QString &type)
{
    change([this, &type](ProductModel &p) {
        p.type = type;
        if (typeSetsStock)
            p.isStockManaged = type == u"Product";
    });
    const bool service = type == u"Service";
    taxIdInput.setLabel(service ? u"SAC Code"_s : u"HSN Code"_s);
    taxIdInput.setHint(service ? u"Enter SAC Code"_s : u"Enter HSN Code"_s);
}

void AddProductController::setSwitch(bool ProductModel::*key, bool on)
{
    change([key, on](ProductModel &p) { p.*key = on; });
}

void AddProductController::setOptionalSwitch(std::optional<bool> ProductModel::*key, bool on)
{
    change([key, on](ProductModel &p) { p.*key = on; });
}

void AddProductController::setUnit(const UnitModel &unit)
{
    change([&unit](ProductModel &p) { p.unit = unit; });
}

void AddProductController::setCategory(const CategoryModel &category)
{
    change([&category](ProductModel &p) { p.category = category; });
}

void AddProductController::setBrand(const QString &id)
{
    change([&id](ProductModel &p) {
        BrandModel brand;
        brand.id = id;
        p.brand = brand;
    });
}

void AddProductController::onSelectTaxScheme(const QString &id)
{
    for (const TaxSchemeModel &scheme : taxSchemes()) {
        if (scheme.id == id) {
            change([&scheme](ProductModel &p) { p.taxScheme = scheme; });
            // Either view of the scheme shows the choice made in the other.
            for (ChoiceField *view : {&taxScheme, &vatScheme}) {
                if ((*view)() != id)
                    view->load(id);
            }
            return;
        }
    }
}

void AddProductController::setManagementMode(const QString &mode)
{
    change([&mode](ProductModel &p) { p.stockManagementMethod = mode; });
}

void AddProductController::comboSwitchHandler()
{
    snackbarV2(AlertType::info, u"Coming Soon"_s);
}

void AddProductController::selectProductHandler(const ProductModel &picked, double quantity)
{
    const QList<ProductVariationModel> lines =
        picked.variationLines.value_or(QList<ProductVariationModel>{});
    if (lines.isEmpty()) {
        snackbarV2(AlertType::error, u"This product is not available"_s);
        return;
    }
    if (picked.isVariable) {
        snackbarV2(AlertType::warning, u"Please Select a variation for "_s +
                                           picked.name.value_or(QString()) + u' ' +
                                           QString::number(lines.size()));
        return;
    }
    comboProduct = picked;
    comboQuantity = formatting::plainNumber(quantity);
}

void AddProductController::addProductHandler()
{
    if (!comboProduct) {
        snackbarV2(AlertType::error, u"Please select a product"_s);
        return;
    }
    const NumberRead<double> quantity = getDoubleFromInputController(comboQuantity());
    if (!quantity.ok() || comboQuantity().trimmed().isEmpty() || quantity.value() <= 0) {
        snackbarV2(AlertType::error, u"Qty must be a number above 0"_s);
        return;
    }
    const ProductModel &picked = *comboProduct;
    const ProductVariationModel first = picked.variationLines->first();
    product_model::ComboLine line;
    line.product = picked;
    line.variation_id = first;
    line.quantity = quantity.value();
    line.unitMrp = first.mrpInc;
    line.unit_price = first.salePriceInc;
    line.purchasePriceExc = first.purchasePriceExc;
    const double rate = picked.taxScheme ? picked.taxScheme->value.value_or(0) : 0;
    line.item_tax = first.purchasePriceExc.value_or(0) * rate / 100;
    line.productName = picked.name;
    comboLineList.append(line);
    resetStaticProductLine();
}

void AddProductController::resetStaticProductLine()
{
    comboProduct.reset();
    comboQuantity = u"0"_s;
}

void AddProductController::removeProduct(qsizetype position)
{
    if (position >= 0 && position < comboLineList.size())
        comboLineList.removeAt(position);
}

void AddProductController::addVariationItem(const VariationModel &master)
{
    if (!master.id || master.id->isEmpty())
        return;
    change([&master](ProductModel &p) {
        QList<VariationModel> list = p.variations.value_or(QList<VariationModel>{});
        list.append(master);
        p.variations = list;
    });
}

void AddProductController::removeVariationLine(qsizetype position)
{
    change([position](ProductModel &p) {
        if (p.variations && position >= 0 && position < p.variations->size())
            p.variations->removeAt(position);
    });
}

QCoro::Task<> AddProductController::pickProductImages()
{
    if (!pickImage)
        co_return;
    QPointer self(this);
    const std::optional<QString> path = co_await pickImage();
    if (!self || !path)
        co_return;
    // A picture that cannot be shown never reaches the server.
    if (!co_await picture_check::taken(this, *path))
        co_return;
    pickedImagePath = *path;
    bool yes = false;
    if (confirm)
        yes = co_await confirm(u"Are you sure want this\n   image uploaded ?"_s);
    if (self && yes)
        startTask(imageUploadHandler());
}

QCoro::Task<> AddProductController::imageUploadHandler()
{
    const QString path = pickedImagePath();
    if (path.isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select Image First"_s);
        co_return;
    }
    QPointer self(this);
    api::Result<std::optional<MediaModel>> stored =
        co_await ProductServices::productImageUpload(uR"({"folder":"products"})"_s, path);
    if (!stored)
        api::failureToast(stored.error(), product_failures::pictureTold());
    if (!self || !stored)
        co_return;
    // A reply without the stored picture's address is a failed upload, not an empty picture.
    if (!*stored || !(*stored)->path || (*stored)->path->isEmpty()) {
        snackbarV2(AlertType::error, u"Update Failed"_s);
        co_return;
    }
    const QString address = *(*stored)->path;
    change([&address](ProductModel &p) { p.images.append(address); });
}

void AddProductController::productImageRemoveHandler(const QString &address)
{
    change([&address](ProductModel &p) { p.images.removeOne(address); });
}

void AddProductController::addTagHandler()
{
    const QString tag = tagInput().trimmed();
    change([&tag](ProductModel &p) { p.tags.append(tag); });
    tagInput = QString();
}

void AddProductController::removeTagsHandler(qsizetype position)
{
    change([position](ProductModel &p) {
        if (position >= 0 && position < p.tags.size())
            p.tags.removeAt(position);
    });
}

void AddProductController::addBadgesHandler()
{
    const QString badge = badgeInput().trimmed();
    change([&badge](ProductModel &p) { p.badges.append(badge); });
    badgeInput = QString();
}

void AddProductController::removeBadgesHandler(qsizetype position)
{
    change([position](ProductModel &p) {
        if (position >= 0 && position < p.badges.size())
            p.badges.removeAt(position);
    });
}

void AddProductController::addOpeningStockLine()
{
    if (!product().variationLines)
        return;
    ProductVariationModel line;
    line.inStock = 0;
    line.openingStock = 0;
    line.purchasePriceExc = getDoubleFromInputController(purchasePriceInput()).valueOr(0);
    line.mrpInc = getDoubleFromInputController(mrpInput()).valueOr(0);
    line.salePriceInc = getDoubleFromInputController(salePriceInput()).valueOr(0);
    change([&line](ProductModel &p) { p.variationLines->append(line); });
    Q_EMIT openingLinesChanged();
}

void AddProductController::setLineLocation(qsizetype position, const QString &locationId)
{
    change([position, &locationId](ProductModel &p) {
        if (p.variationLines && position >= 0 && position < p.variationLines->size())
            (*p.variationLines)[position].location = locationId;
    });
    Q_EMIT openingLinesChanged();
}

void AddProductController::removeOpeningStockLine(qsizetype position)
{
    change([position](ProductModel &p) {
        if (p.variationLines && position >= 0 && position < p.variationLines->size())
            p.variationLines->removeAt(position);
    });
    Q_EMIT openingLinesChanged();
}

void AddProductController::setLineValue(qsizetype position,
                                        std::optional<double> ProductVariationModel::*key,
                                        const QString &typed)
{
    const NumberRead<double> read = getDoubleFromInputController(typed);
    // A cleared field or a text that is no number keeps the value the line had.
    if (!read.ok() || typed.trimmed().isEmpty())
        return;
    // Typing changes the line without rebuilding the cards, so the field keeps its focus.
    const ProductModel &record = product();
    if (!record.variationLines || position < 0 || position >= record.variationLines->size())
        return;
    product.update([position, key, &read](ProductModel &p) {
        (*p.variationLines)[position].*key = read.value();
    });
}

void AddProductController::openingStockDataSaveHandler()
{
    QList<ProductVariationModel> kept;
    double total = 0;
    for (const ProductVariationModel &line :
         product().variationLines.value_or(QList<ProductVariationModel>{})) {
        const bool stored = line.id && !line.id->isEmpty();
        const bool complete = line.purchasePriceExc && line.salePriceInc && line.mrpInc &&
                              line.openingStock && *line.openingStock > 0;
        // Lines the server holds stay whatever their stock: only new lines are filtered.
        if (!stored && !complete)
            continue;
        kept.append(line);
        total += line.openingStock.value_or(0);
    }
    change([&kept](ProductModel &p) { p.variationLines = kept; });
    openingStockInput = formatting::plainNumber(total);
    Q_EMIT openingLinesChanged();
}

QString AddProductController::lineTitle(qsizetype position) const
{
    const QList<ProductVariationModel> lines =
        product().variationLines.value_or(QList<ProductVariationModel>{});
    QString name = u"N/A"_s;
    if (position >= 0 && position < lines.size() && lines.at(position).location) {
        if (const SessionState *session = SessionState::instance()) {
            for (const LocationModel &location :
                 session->business().locations.value_or(QList<LocationModel>{})) {
                if (location.id == lines.at(position).location)
                    name = location.name.value_or(name);
            }
        }
    }
    return u"Item: "_s + QString::number(position + 1) + u" - "_s + name;
}

QString AddProductController::translationText(const QString &name)
{
    QString letters;
    letters.reserve(name.size());
    for (const QChar c : name)
        letters.append((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ? c : u' ');
    // One left-to-right pass: each pair of blanks becomes one.
    QString text;
    text.reserve(letters.size());
    for (qsizetype i = 0; i < letters.size(); ++i) {
        text.append(letters.at(i));
        if (letters.at(i) == u' ' && i + 1 < letters.size() && letters.at(i + 1) == u' ')
            ++i;
    }
    return text;
}

QCoro::Task<> AddProductController::translate()
{
    Translator &translator = Translator::current();
    if (!translator.isAvailable()) {
        snackbarV2(AlertType::warning, u"No translation service is configured"_s);
        co_return;
    }
    QPointer self(this);
    BusyGuard busy(isLoading);
    const std::optional<QString> arabic =
        co_await translator.translate(translationText(nameInput()), u"en"_s, u"ar"_s);
    if (self && arabic)
        arabicNameInput = *arabic;
}

QCoro::Task<> AddProductController::scanBarcodeSku()
{
    QPointer self(this);
    const QString code = co_await scanBarcodeHelper(nullptr);
    if (!self || code.isEmpty() || code == u"-1")
        co_return;
    skuInput = code;
    snackbarV2(AlertType::success, u"Success"_s, 1);
}

QCoro::Task<bool> AddProductController::save()
{
    // A second Save while the first waits for its reply would post a duplicate.
    if (isSaving())
        co_return false;
    if (nameInput().isEmpty() || skuInput().isEmpty()) {
        snackbarV2(AlertType::error, u"Name and SKU are required"_s);
        co_return false;
    }
    if (purchasePriceInput().isEmpty() || mrpInput().isEmpty() || salePriceInput().isEmpty()) {
        snackbarV2(AlertType::error, u"Purchase Price,Sale Price and MRP are required"_s);
        co_return false;
    }
    const bool valid = nameInput.validate() & skuInput.validate();
    if (!valid || !hasId(product().unit)) {
        snackbarV2(AlertType::error, u"Please fill in all the required fields"_s);
        co_return false;
    }
    if (!hasId(product().category)) {
        snackbarV2(AlertType::error, u"Category is required"_s);
        co_return false;
    }
    const SessionState *session = SessionState::instance();
    QString country = session ? session->business().country.value_or(QString()) : QString();
    if (country.isEmpty())
        country = india;
    const bool hasCode = !taxIdInput().isEmpty();
    const bool hasScheme = hasId(product().taxScheme);
    if (hasCode != hasScheme && country == india) {
        snackbarV2(AlertType::error, u"Enter Both HSN/SAC Code and Tax Scheme To Enable Tax or "
                                     u"Leave Both Empty To Disable Tax"_s);
        co_return false;
    }
    const std::optional<double> purchase = figureOf(purchasePriceInput);
    const std::optional<double> mrp = purchase ? figureOf(mrpInput) : std::nullopt;
    const std::optional<double> sale = mrp ? figureOf(salePriceInput) : std::nullopt;
    if (!sale)
        co_return false;
    ProductModel record = product();
    record.name = nameInput();
    record.sku = skuInput();
    record.name2 = arabicNameInput();
    record.description = descriptionInput();
    record.taxId = taxIdInput();
    record.comboLines = comboLineList();
    if (!openingStockInput().isEmpty() && !record.isVariable && record.isStockManaged) {
        const std::optional<double> opening = figureOf(openingStockInput);
        if (!opening)
            co_return false;
        record.openingStock = opening;
    }
    if (!record.isStockManaged) {
        record.stockManagementMethod = u"Normal"_s;
        record.openingStock.reset();
    }
    const bool edit = isEdit();
    if (!edit && record.variationLines.value_or(QList<ProductVariationModel>{}).isEmpty()) {
        ProductVariationModel line;
        line.openingStock = record.openingStock;
        line.purchasePriceExc = purchase;
        line.mrpInc = mrp;
        line.salePriceInc = sale;
        record.variationLines = QList<ProductVariationModel>{line};
    }
    // The record is this attempt's alone: kept on the form, the line made of this attempt's
    // prices would stand in for what is typed before the next one.
    QPointer self(this);
    BusyGuard busy(isSaving);
    const QByteArray body = QByteArray::fromStdString(productModelToJson(record));
    api::Result<bool> sent = false;
    if (edit)
        sent = co_await ProductServices::patchProduct(body, record.id.value_or(QString()));
    else
        sent = co_await ProductServices::postNewProduct(body);
    if (!sent)
        api::failureToast(sent.error());
    if (!self || !sent || !*sent)
        co_return false;
    busy.release();
    PageStack::back();
    snackbarV2(AlertType::success,
               edit ? u"Product Updated successfully"_s : u"Product saved successfully"_s);
    co_return true;
}

QCoro::Task<> AddProductController::saveHandler()
{
    co_await save();
}
