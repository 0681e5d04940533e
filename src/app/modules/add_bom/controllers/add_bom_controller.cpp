#include "app/modules/add_bom/controllers/add_bom_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/manufacturing_services.h"
#include "app/data/json/codec.h"
#include "app/routes/arguments/manufacturing.h"
#include "app/routes/page_stack.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"

#include <QPointer>
#include <QRegularExpression>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString requiredMessage = u"Please Fill All Required Fileds Marked With *"_s;
const QString noRawMaterial = u"A minimum of 1 raw material should be added to continue"_s;
const QString noOutProduct = u"Please Select Out Product"_s;
const QString comboRefused = u"Combo Item Are Not Allowed For This"_s;
const QString notANumber = u"Enter a valid number"_s;

QString listName(AddBomController::Kind kind)
{
    return kind == AddBomController::Kind::rawMaterials ? u"Raw Materials"_s : u"By-Products"_s;
}

// Digits with at most one point, as the quantity cells let them be typed: a lone point is no
// number.
std::optional<double> typedNumber(const QString &text)
{
    static const QRegularExpression shape(u"^(\\d+\\.?\\d*|\\.\\d+)$"_s);
    const QString trimmed = text.trimmed();
    if (!shape.match(trimmed).hasMatch())
        return std::nullopt;
    return trimmed.toDouble();
}

// What the bill keeps of its output product: enough to find it and to know how its stock is
// kept, nothing of its prices or pictures.
ProductModel reduced(const ProductModel &product)
{
    ProductModel copy;
    copy.id = product.id;
    copy.isStockManaged = product.isStockManaged;
    copy.isEnabled = product.isEnabled;
    copy.isVariable = product.isVariable;
    copy.isPriceFixed = product.isPriceFixed;
    copy.stockManagementMethod = product.stockManagementMethod;
    return copy;
}

BomLine lineOf(const BomProductLine &stored)
{
    BomLine line;
    line.product = stored.item;
    line.productName = stored.item ? stored.item->name.value_or(QString()) : QString();
    line.quantity = stored.quantity;
    line.rate = stored.rate;
    return line;
}

BomProductLine storedOf(const BomLine &line)
{
    return {.item = line.product, .quantity = line.quantity, .rate = line.rate};
}

QList<BomProductLine> storedOf(const QList<BomLine> &lines)
{
    QList<BomProductLine> stored;
    stored.reserve(lines.size());
    for (const BomLine &line : lines)
        stored.append(storedOf(line));
    return stored;
}

} // namespace

AddBomController::AddBomController(QObject *parent)
    : QObject(parent)
{
    connect(&outProductController, &FieldBase::valueChanged, this, [this] {
        // A loaded bill keeps its output product as it came until another is chosen.
        if (m_loading)
            return;
        if (const std::optional<ProductModel> &chosen = outProductController.value())
            chooseOutProduct(*chosen);
    });
}

AddBomController::~AddBomController()
{
    if (callback)
        callback();
}

void AddBomController::onInit(const std::optional<route_args::AddBom> &arguments)
{
    if (!arguments)
        return;
    isEdit = arguments->isEdit;
    callback = arguments->onClose;
    if (!arguments->isEdit || !arguments->bom)
        return;
    bom = *arguments->bom;
    m_loading = true;
    nameController.load(bom.name.value_or(QString()));
    narrationController.load(bom.narration.value_or(QString()));
    outQtyController.load(bom.outQty);
    expensesPerUnitController.load(bom.expensesPerUnit);
    outProductController.load(bom.outProduct);
    m_loading = false;
    QList<BomLine> raw;
    for (const BomProductLine &l : bom.rawMaterials)
        raw.append(lineOf(l));
    QList<BomLine> by;
    for (const BomProductLine &l : bom.byproducts)
        by.append(lineOf(l));
    rawMaterials.assign(std::move(raw));
    byproducts.assign(std::move(by));
}

QString AddBomController::title() const
{
    return isEdit() ? u"Edit Bill Of Material"_s : u"Add Bill Of Material"_s;
}

RxList<BomLine> &AddBomController::linesOf(Kind kind)
{
    return kind == Kind::rawMaterials ? rawMaterials : byproducts;
}

Rx<BomLine> &AddBomController::entryOf(Kind kind)
{
    return kind == Kind::rawMaterials ? rawMaterialStaticProduct : byProductStaticProduct;
}

void AddBomController::chooseOutProduct(const ProductModel &product)
{
    bom.outUnit = product.unit;
    bom.outProduct = reduced(product);
}

bool AddBomController::selectProductHandler(Kind kind, const ProductModel &product)
{
    if (product.isCombo.value_or(false)) {
        snackbarV2(AlertType::info, comboRefused);
        // The picker shows what it was given: the row's own product goes back into it.
        entryOf(kind).refresh();
        return false;
    }
    entryOf(kind).update([&](BomLine &row) {
        row.product = product;
        row.productName = product.name.value_or(QString());
        row.typedQuantity = u"1"_s;
    });
    return true;
}

void AddBomController::setEntryQuantity(Kind kind, const QString &typed)
{
    entryOf(kind).update([&](BomLine &row) { row.typedQuantity = typed; });
}

bool AddBomController::confirmAddProductHandler(Kind kind)
{
    const BomLine row = entryOf(kind)();
    if (!row.product) {
        snackbarV2(AlertType::info,
                   listName(kind) + u": select a product before adding the line"_s);
        return false;
    }
    std::optional<double> quantity = 1.0;
    if (!row.typedQuantity.trimmed().isEmpty()) {
        quantity = typedNumber(row.typedQuantity);
        if (!quantity) {
            snackbarV2(AlertType::info, listName(kind) + u": enter a valid number in Qty"_s);
            return false;
        }
    }
    BomLine line = row;
    line.typedQuantity.clear();
    line.quantity = quantity;
    line.rate.reset();
    linesOf(kind).append(std::move(line));
    resetStaticProductHandler(kind);
    return true;
}

void AddBomController::resetStaticProductHandler(Kind kind)
{
    entryOf(kind).set(BomLine{});
}

void AddBomController::removeProductHandler(Kind kind, qsizetype index)
{
    RxList<BomLine> &lines = linesOf(kind);
    if (index >= 0 && index < lines.size())
        lines.removeAt(index);
}

QString AddBomController::totalText(Kind kind) const
{
    const RxList<BomLine> &lines = kind == Kind::rawMaterials ? rawMaterials : byproducts;
    std::vector<double> terms;
    terms.reserve(size_t(lines.size()));
    for (const BomLine &line : lines.get())
        terms.push_back(line.quantity.value_or(0));
    return formatting::plainNumber(decimal_sum::sum(terms));
}

std::optional<QByteArray> AddBomController::buildBody(QString *refusal)
{
    if (nameController().isEmpty() ||
        (!outQtyController().has_value() && !outQtyController.isEntryInvalid())) {
        *refusal = requiredMessage;
        return std::nullopt;
    }
    if (rawMaterials.isEmpty()) {
        *refusal = noRawMaterial;
        return std::nullopt;
    }
    if (!bom.outProduct || bom.outProduct->id.value_or(QString()).isEmpty()) {
        *refusal = noOutProduct;
        return std::nullopt;
    }
    // A quantity of none makes every cost of a voucher made from the bill infinite.
    bool fieldsRead = true;
    if (outQtyController.isEntryInvalid()) {
        outQtyController.setError(notANumber);
        fieldsRead = false;
    } else if (outQtyController().value_or(0) <= 0) {
        outQtyController.setError(u"Enter a quantity above 0"_s);
        fieldsRead = false;
    }
    if (expensesPerUnitController.isEntryInvalid()) {
        expensesPerUnitController.setError(notANumber);
        fieldsRead = false;
    }
    if (!fieldsRead) {
        refusal->clear();
        return std::nullopt;
    }
    BillOfMaterialModel record = bom;
    record.name = nameController();
    record.narration = narrationController();
    record.outQty = outQtyController();
    record.expensesPerUnit = expensesPerUnitController().value_or(0);
    record.rawMaterials = storedOf(rawMaterials.get());
    record.byproducts = storedOf(byproducts.get());
    return codec::encodeBytes(codec::write(record));
}

QCoro::Task<bool> AddBomController::saveHandler()
{
    if (isLoading())
        co_return false;
    QString refusal;
    std::optional<QByteArray> body = buildBody(&refusal);
    if (!body) {
        if (!refusal.isEmpty())
            snackbarV2(AlertType::info, refusal);
        co_return false;
    }
    const bool editing = isEdit();
    QPointer self(this);
    BusyGuard busy(isLoading);
    api::Result<bool> saved = false;
    if (editing)
        saved = co_await ManufacturingServices::updateBom(*body, bom.id.value_or(QString()));
    else
        saved = co_await ManufacturingServices::createBom(*body);
    if (!saved)
        api::failureToast(saved.error());
    if (!self || !saved || !*saved)
        co_return false;
    busy.keep();
    PageStack::back();
    snackbarV2(AlertType::success, editing ? u"Update Success"_s : u"Success"_s);
    co_return true;
}
