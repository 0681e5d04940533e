#include "app/modules/add_production_voucher/controllers/add_production_voucher_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/manufacturing_services.h"
#include "app/data/json/codec.h"
#include "app/routes/arguments/manufacturing.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/utils/constants.h"
#include "app/utils/formatting.h"

#include <QDateTime>
#include <QPointer>
#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;
namespace pc = production_costing;
using production_voucher_model::EdLine;

namespace {

const QString emptyLists = u"Genrated and Consumed Lists Are Empty"_s;
const QString notANumber = u"Enter a valid number"_s;
const QString notADay = u"Enter a valid date (dd-MM-yyyy)"_s;

// Digits with at most one point, as the inputs let them be typed; an empty text is 0 and a lone
// point, or anything else, no number.
std::optional<double> typedNumber(const QString &text)
{
    static const QRegularExpression shape(u"^(\\d+\\.?\\d*|\\.\\d+)$"_s);
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0.0;
    if (!shape.match(trimmed).hasMatch())
        return std::nullopt;
    return trimmed.toDouble();
}

// The field's whole day at local midnight; none while its text is no day ("31-02-2025").
std::optional<DateTimeValue> dayOf(const DateField &field)
{
    if (field.isEntryInvalid() || !field().isValid())
        return std::nullopt;
    return DateTimeValue::local(field().startOfDay());
}

QDate dayIn(const std::optional<DateTimeValue> &value)
{
    return value && value->isValid() ? value->toLocal().dateTime().date() : QDate();
}

bool hasId(const std::optional<LocationModel> &location)
{
    return location && !location->id.value_or(QString()).isEmpty();
}

QString usedField(qsizetype index)
{
    return u"Used Qty "_s + QString::number(index + 1);
}

QString wastageField(qsizetype index)
{
    return u"Wastage Qty "_s + QString::number(index + 1);
}

} // namespace

AddProductionVoucherController::AddProductionVoucherController(QObject *parent)
    : QObject(parent)
    , decimalPoints(formatting::amountDecimals())
{
    startDateController.load(QDate::currentDate());
    endDateController.load(QDate::currentDate());
    // The pickers' choices are the voucher's; an emptied picker leaves it without one, which
    // Generate and Save refuse.
    connect(&sourceLocationController, &FieldBase::valueChanged, this, [this] {
        voucher.update(
            [&](ProductionVoucherModel &v) { v.sourceLocation = sourceLocationController(); });
    });
    connect(&targetLocationController, &FieldBase::valueChanged, this, [this] {
        voucher.update(
            [&](ProductionVoucherModel &v) { v.targetLocation = targetLocationController(); });
    });
    connect(&bomNameController, &FieldBase::valueChanged, this, [this] {
        voucher.update([&](ProductionVoucherModel &v) { v.bom = bomNameController(); });
    });
    // The output's rate is the cost per unit: it follows the quantity and the expenses typed.
    connect(&quantityController, &FieldBase::valueChanged, this, [this] { refreshOutputRate(); });
    connect(&addExpensesController, &FieldBase::valueChanged, this,
            [this] { refreshOutputRate(); });
}

QList<std::pair<QString, QString>> AddProductionVoucherController::statusChoices()
{
    QList<std::pair<QString, QString>> choices;
    for (const QString &s : productionVoucherStatusList())
        choices.append({s, s});
    return choices;
}

QString AddProductionVoucherController::locationName(const LocationModel &location)
{
    return location.name.value_or(QString());
}

QString AddProductionVoucherController::bomName(const BillOfMaterialModel &bom)
{
    return bom.name.value_or(QString());
}

FieldBase *AddProductionVoucherController::headerField(const QString &key)
{
    if (key == u"Start Date*"_s)
        return &startDateController;
    if (key == u"End Date*"_s)
        return &endDateController;
    if (key == u"Quantity*"_s)
        return &quantityController;
    if (key == u"Add. Expenses"_s)
        return &addExpensesController;
    return nullptr;
}

AddProductionVoucherController::~AddProductionVoucherController()
{
    if (callback)
        callback();
}

void AddProductionVoucherController::onInit(
    const std::optional<route_args::AddProductionVoucher> &arguments)
{
    if (arguments) {
        isEdit = arguments->isEdit;
        callback = arguments->onClose;
    }
    if (!arguments || !arguments->isEdit || !arguments->voucher) {
        setDefaultLocation();
        return;
    }
    const ProductionVoucherModel &v = *arguments->voucher;
    voucher.set(v);
    startDateController.load(dayIn(v.startDate));
    endDateController.load(dayIn(v.endDate));
    quantityController.load(
        v.totalQuantityProduced ? formatting::plainNumber(*v.totalQuantityProduced) : QString());
    addExpensesController.load(v.addExpenses ? formatting::plainNumber(*v.addExpenses) : QString());
    narrationController.load(v.narration.value_or(QString()));
    status.load(v.status.value_or(u"Completed"_s));
    sourceLocationController.load(v.sourceLocation);
    targetLocationController.load(v.targetLocation);
    bomNameController.load(v.bom);
    usedTexts.clear();
    wastageTexts.clear();
    for (const EdLine &line : v.consumedLines) {
        const double wastage = line.wastage.value_or(0);
        usedTexts.append(formatting::plainNumber(line.quantity.value_or(0) - wastage));
        wastageTexts.append(formatting::plainNumber(wastage));
    }
    producedTexts.clear();
    rateTexts.clear();
    // The voucher's lines as the loads above left them: its output's rate follows its costs.
    for (const EdLine &line : voucher().generatedLines) {
        producedTexts.append(formatting::plainNumber(line.quantity.value_or(0)));
        rateTexts.append(formatting::amount(line.rate.value_or(0), 2));
    }
}

QString AddProductionVoucherController::title() const
{
    return isEdit() ? u"Edit Production Voucher"_s : u"Add Production Voucher"_s;
}

void AddProductionVoucherController::setDefaultLocation()
{
    SessionState *session = SessionState::instance();
    if (!session)
        return;
    const LocationModel here = session->selectedLocation();
    sourceLocationController.setValue(here);
    targetLocationController.setValue(here);
}

void AddProductionVoucherController::setSourceLocation(const LocationModel &location)
{
    sourceLocationController.setValue(location);
}

void AddProductionVoucherController::setTargetLocation(const LocationModel &location)
{
    targetLocationController.setValue(location);
}

void AddProductionVoucherController::setBom(const BillOfMaterialModel &bom)
{
    bomNameController.setValue(bom);
}

std::optional<double> AddProductionVoucherController::outQuantity() const
{
    return typedNumber(quantityController());
}

std::optional<double> AddProductionVoucherController::addExpenses() const
{
    return typedNumber(addExpensesController());
}

pc::Costs AddProductionVoucherController::costs() const
{
    return pc::costs(voucher().consumedLines, voucher().expensesPerUnit.value_or(0),
                     outQuantity().value_or(0), addExpenses().value_or(0));
}

QString AddProductionVoucherController::totalCostText() const
{
    return formatting::amount(costs().total, decimalPoints);
}

QString AddProductionVoucherController::costPerUnitText() const
{
    const pc::Costs c = costs();
    if (c.perUnit)
        return formatting::amount(*c.perUnit, decimalPoints);
    return c.total == 0 ? u"NaN"_s : u"Infinity"_s;
}

void AddProductionVoucherController::setFieldError(const QString &field, const QString &text)
{
    fieldErrors.update([&](QHash<QString, QString> &errors) {
        if (text.isEmpty())
            errors.remove(field);
        else
            errors.insert(field, text);
    });
    if (FieldBase *shown = headerField(field))
        shown->setError(text);
}

void AddProductionVoucherController::refreshOutputRate()
{
    QList<EdLine> lines = voucher().generatedLines;
    pc::withOutputRate(lines, costs());
    // The rate's text first: whoever shows the voucher reads it as the voucher changes.
    if (!rateTexts.isEmpty() && !lines.isEmpty())
        rateTexts.first() = formatting::amount(lines.first().rate.value_or(0), 2);
    voucher.update([&](ProductionVoucherModel &v) { v.generatedLines = std::move(lines); });
}

bool AddProductionVoucherController::generateButtonHandler()
{
    const ProductionVoucherModel &v = voucher();
    if (!v.bom || v.bom->id.value_or(QString()).isEmpty() || !hasId(v.sourceLocation) ||
        !hasId(v.targetLocation)) {
        snackbarV2(AlertType::warning, pc::refusalText(pc::Refusal::requiredFields));
        return false;
    }
    const std::optional<double> quantity = outQuantity();
    setFieldError(u"Quantity*"_s, quantity ? QString() : notANumber);
    if (!quantity)
        return false;
    const std::optional<double> scale = pc::factor(*quantity, v.bom->outQty);
    if (!scale) {
        snackbarV2(AlertType::error, pc::refusalText(pc::Refusal::billMakesNothing));
        return false;
    }
    if (*scale <= 0) {
        snackbarV2(AlertType::error, pc::refusalText(pc::Refusal::noUnit));
        return false;
    }
    std::optional<pc::Generated> made = pc::generate(*v.bom, *scale, *quantity, decimalPoints);
    if (!made)
        return false;
    for (int n : made->skipped)
        snackbarV2(AlertType::error, u"Skiped, Item Not Found (%1)"_s.arg(n));
    usedTexts = made->usedTexts;
    wastageTexts = made->wastageTexts;
    producedTexts = made->producedTexts;
    rateTexts.clear();
    for (const EdLine &line : made->produced)
        rateTexts.append(formatting::amount(line.rate.value_or(0), 2));
    voucher.update([&](ProductionVoucherModel &record) {
        record.consumedLines = std::move(made->consumed);
        record.generatedLines = std::move(made->produced);
        record.expensesPerUnit = made->expensesPerUnit;
    });
    refreshOutputRate();
    return true;
}

void AddProductionVoucherController::handleConsumedProductQtyChange(qsizetype index,
                                                                    const QString &used,
                                                                    const QString &wastage)
{
    if (index < 0 || index >= voucher().consumedLines.size() || index >= usedTexts.size())
        return;
    usedTexts[index] = used;
    wastageTexts[index] = wastage;
    const std::optional<double> u = typedNumber(used);
    const std::optional<double> w = typedNumber(wastage);
    setFieldError(usedField(index), u ? QString() : notANumber);
    setFieldError(wastageField(index), w ? QString() : notANumber);
    if (!u || !w)
        return;
    const int places = decimalPoints;
    voucher.update([&](ProductionVoucherModel &v) {
        EdLine &line = v.consumedLines[index];
        line.quantity = *u + *w;
        line.wastage = *w;
        line.variationsPending = pc::batchesMismatch(line, places);
    });
    refreshOutputRate();
}

void AddProductionVoucherController::handleOutProductQtyChange(qsizetype index, const QString &text)
{
    if (index < 0 || index >= voucher().generatedLines.size() || index >= producedTexts.size())
        return;
    producedTexts[index] = text;
    const std::optional<double> quantity = typedNumber(text);
    if (!quantity || text.trimmed().isEmpty())
        return;
    voucher.update(
        [&](ProductionVoucherModel &v) { v.generatedLines[index].quantity = *quantity; });
    // The output's quantity is the voucher's: its expenses and cost per unit follow it.
    if (index == 0)
        quantityController.setValue(text);
    refreshOutputRate();
}

void AddProductionVoucherController::handleOutProductPriceChange(qsizetype index,
                                                                 const QString &text)
{
    if (index < 0 || index >= voucher().generatedLines.size() || index >= rateTexts.size())
        return;
    rateTexts[index] = text;
    const std::optional<double> rate = typedNumber(text);
    if (!rate || text.trimmed().isEmpty())
        return;
    voucher.update([&](ProductionVoucherModel &v) { v.generatedLines[index].rate = *rate; });
}

std::optional<AddProductionVoucherController::BatchRequest>
AddProductionVoucherController::batchRequest(qsizetype index) const
{
    const QList<EdLine> &lines = voucher().consumedLines;
    if (index < 0 || index >= lines.size() || !lines.at(index).item ||
        lines.at(index).item->id.value_or(QString()).isEmpty()) {
        snackbarV2(AlertType::error, u"Raw Material Data Not Found For The %1 Line"_s.arg(index));
        return std::nullopt;
    }
    const std::optional<LocationModel> &source = voucher().sourceLocation;
    return BatchRequest{.batches = lines.at(index).variations,
                        .product = *lines.at(index).item,
                        .locationId = source ? source->id.value_or(QString()) : QString()};
}

bool AddProductionVoucherController::applyBatchResult(
    qsizetype index, const QList<production_voucher_model::Variation> &chosen)
{
    if (index < 0 || index >= voucher().consumedLines.size() || index >= usedTexts.size())
        return false;
    const double expected = typedNumber(usedTexts.at(index)).value_or(0) +
                            typedNumber(wastageTexts.at(index)).value_or(0);
    const pc::BatchResult result = pc::applyBatches(chosen, expected, decimalPoints);
    if (!result.accepted) {
        snackbarV2(AlertType::error, result.message);
        voucher.update(
            [&](ProductionVoucherModel &v) { v.consumedLines[index].variationsPending = true; });
        return false;
    }
    if (!result.kept.isEmpty()) {
        voucher.update([&](ProductionVoucherModel &v) {
            EdLine &line = v.consumedLines[index];
            line.variations = result.kept;
            line.variationsPending = false;
            line.rate = result.rate;
        });
    }
    handleConsumedProductQtyChange(index, usedTexts.at(index), wastageTexts.at(index));
    return true;
}

std::optional<QByteArray> AddProductionVoucherController::buildBody(QString *refusal)
{
    const ProductionVoucherModel &v = voucher();
    if (v.consumedLines.isEmpty() || v.generatedLines.isEmpty()) {
        *refusal = emptyLists;
        return std::nullopt;
    }
    // The list reads both locations, both days and finite figures: a voucher without them
    // could be saved but never listed again.
    if (!hasId(v.sourceLocation) || !hasId(v.targetLocation) || !v.bom) {
        *refusal = pc::refusalText(pc::Refusal::requiredFields);
        return std::nullopt;
    }
    bool fieldsRead = true;
    const std::optional<DateTimeValue> start = dayOf(startDateController);
    const std::optional<DateTimeValue> end = dayOf(endDateController);
    setFieldError(u"Start Date*"_s, start ? QString() : notADay);
    setFieldError(u"End Date*"_s, end ? QString() : notADay);
    fieldsRead = start && end;
    const std::optional<double> quantity = outQuantity();
    const std::optional<double> added = addExpenses();
    QString quantityError;
    if (!quantity)
        quantityError = notANumber;
    else if (*quantity <= 0)
        quantityError = u"Enter a quantity above 0"_s;
    setFieldError(u"Quantity*"_s, quantityError);
    setFieldError(u"Add. Expenses"_s, added ? QString() : notANumber);
    fieldsRead = fieldsRead && quantityError.isEmpty() && added;
    for (qsizetype i = 0; i < usedTexts.size(); ++i) {
        const bool used = typedNumber(usedTexts.at(i)).has_value();
        const bool wasted = i < wastageTexts.size() && typedNumber(wastageTexts.at(i));
        setFieldError(usedField(i), used ? QString() : notANumber);
        setFieldError(wastageField(i), wasted ? QString() : notANumber);
        fieldsRead = fieldsRead && used && wasted;
    }
    if (!fieldsRead) {
        refusal->clear();
        return std::nullopt;
    }
    const pc::Costs c = costs();
    if (!c.perUnit || !std::isfinite(c.total)) {
        *refusal = u"The costs have no value: check the quantities"_s;
        return std::nullopt;
    }
    ProductionVoucherModel record = v;
    record.totalCost = c.total;
    record.addExpenses = *added;
    record.startDate = start;
    record.endDate = end;
    record.isCompleted = status() == u"Completed"_s;
    record.status = status();
    record.narration = narrationController();
    record.costPerUnit = *c.perUnit;
    record.totalQuantityProduced = *quantity;
    return codec::encodeBytes(codec::write(record));
}

QCoro::Task<bool> AddProductionVoucherController::saveHandler()
{
    if (isLoading())
        co_return false;
    QString refusal;
    std::optional<QByteArray> body = buildBody(&refusal);
    if (!body) {
        if (!refusal.isEmpty())
            snackbarV2(AlertType::warning, refusal);
        co_return false;
    }
    const bool editing = isEdit();
    const QString id = voucher().id.value_or(QString());
    QPointer self(this);
    BusyGuard busy(isLoading);
    api::Result<bool> saved = false;
    if (editing)
        saved = co_await ManufacturingServices::updateVoucher(*body, id);
    else
        saved = co_await ManufacturingServices::createVoucher(*body);
    if (!saved)
        api::failureToast(saved.error());
    if (!self || !saved || !*saved)
        co_return false;
    busy.keep();
    PageStack::back();
    snackbarV2(AlertType::success, editing ? u"Update Success"_s : u"Success"_s);
    co_return true;
}
