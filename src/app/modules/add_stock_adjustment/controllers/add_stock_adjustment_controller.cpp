#include "app/modules/add_stock_adjustment/controllers/add_stock_adjustment_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/event_hub.h"
#include "app/core/refusal.h"
#include "app/core/toast_center.h"
#include "app/data/api/services/inventory_services.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/voucher_series_dropdown.h"
#include "app/modules/add_stock_adjustment/stock_adjustment_events.h"
#include "app/session/session_state.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"

#include <QPointer>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView voucherType = u"Physical Stock Voucher";
constexpr QStringView physicalCaption = u"Physical Stock";

// A figure the program sets, its text the number's shortest form ("18.0").
EntryFigure written(double value)
{
    return EntryFigure(value, formatting::plainNumber(value));
}

// A cleared figure: no text, counted as 0.
EntryFigure cleared()
{
    return EntryFigure::shown(QString());
}

// The difference of a row whose figures are numbers; none while one is half typed.
std::optional<EntryFigure> difference(const CountLine &line)
{
    if (!line.physicalQuantity.isNumber() || !line.bookQuantity.isNumber())
        return std::nullopt;
    return written(line.physicalQuantity.value - line.bookQuantity.value);
}

bool sameVariation(const CountLine &line, const ProductModel &product,
                   const ProductVariationModel &variation)
{
    return line.product && line.product->id == product.id && line.variation &&
           line.variation->id == variation.id;
}

} // namespace

AddStockAdjustmentController::AddStockAdjustmentController(QObject *parent)
    : QObject(parent)
{
    QList<std::pair<QString, QString>> locations;
    if (const SessionState *session = SessionState::instance()) {
        for (const LocationModel &l : session->locations.get())
            locations.append({l.id.value_or(QString()), l.name.value_or(QString())});
        // The location the session works at is always a choice, listed or not.
        const LocationModel &here = session->selectedLocation();
        if (here.id && std::none_of(locations.cbegin(), locations.cend(),
                                    [&](const auto &choice) { return choice.first == here.id; }))
            locations.prepend({*here.id, here.name.value_or(QString())});
        locationId.load(here.id.value_or(QString()));
    }
    locationId.setChoices(locations);
    offerVoucherSeries(this, voucherSeries, voucherType.toString(), true);
}

LocationModel AddStockAdjustmentController::location() const
{
    if (const SessionState *session = SessionState::instance()) {
        if (const std::optional<LocationModel> at = session->locationOf(locationId()))
            return *at;
        if (session->selectedLocation().id == locationId())
            return session->selectedLocation();
    }
    LocationModel none;
    none.id = locationId();
    return none;
}

QString AddStockAdjustmentController::title() const
{
    return isEditMode() ? u"Edit Physical Stock Vouchers"_s : u"Add Physical Stock Vouchers"_s;
}

void AddStockAdjustmentController::onInit(
    const std::optional<route_args::AddStockAdjustment> &arguments)
{
    dateController.load(QDate::currentDate());
    resetStaticProductLine();
    if (arguments && arguments->isEditMode) {
        isEditMode = true;
        startTask(getData(arguments->id));
        return;
    }
    const std::optional<VoucherSeriesModel> series = getVoucherSeriesHelper(voucherType.toString());
    voucherSeries.load(series ? series->id.value_or(QString()) : QString());
}

QCoro::Task<> AddStockAdjustmentController::getData(QString id)
{
    return entry_screen::loadDocument<PhysicalStockVoucher>(
        this, isLoading,
        [id] { return entry_save::told(InventoryServices::getStockAdjustmentVoucherById(id)); },
        [this, id](const PhysicalStockVoucher &voucher) {
            voucherId = voucher.id.value_or(id);
            editModeHandler(voucher);
        },
        // The screen stays empty and cannot be saved as an edit.
        [this] { m_partlyLoaded = true; });
}

bool AddStockAdjustmentController::editModeHandler(const PhysicalStockVoucher &voucher)
{
    BusyGuard busy(isLoading);
    if (voucher.location)
        locationId.load(*voucher.location);
    narrationController.load(voucher.narration.value_or(QString()));
    voucherNo = voucher.voucherNo.value_or(QString());
    if (voucher.date && voucher.date->isValid())
        dateController.load(voucher.date->toLocal().dateTime().date());
    if (voucher.voucherSeries)
        voucherSeries.load(*voucher.voucherSeries);
    QList<CountLine> lines;
    for (const physical_stock_voucher::AdjustmentLine &stored : voucher.adjustmentLines) {
        if (!stored.product ||
            stored.product->variationLines.value_or(QList<ProductVariationModel>{}).isEmpty()) {
            refuse(u"This product is not available for sale"_s);
            m_partlyLoaded = true;
            break;
        }
        CountLine line;
        line.product = stored.product;
        line.variation = stored.variation;
        line.productName = stored.product->name.value_or(QString());
        line.physicalQuantity = written(stored.physicalQuantity.value_or(0));
        line.bookQuantity = written(stored.bookQuantity.value_or(0));
        line.diffQuantity = written(stored.diffQuantity.value_or(0));
        line.unitPurchaseCostExc = written(stored.unitPurchaseCostExc.value_or(0));
        lines.append(std::move(line));
    }
    adjustmentLines.assign(std::move(lines));
    return !m_partlyLoaded;
}

// ---- Lines

QCoro::Task<std::optional<ProductVariationModel>>
AddStockAdjustmentController::variationAtLocation(ProductModel product)
{
    const LocationModel here = location();
    QList<ProductVariationModel> candidates;
    for (const ProductVariationModel &v :
         product.variationLines.value_or(QList<ProductVariationModel>{}))
        if (v.location && v.location == here.id)
            candidates.append(v);
    if (candidates.isEmpty()) {
        refuse(u"This product is not available at "_s + here.name.value_or(QString()));
        co_return std::nullopt;
    }
    if (candidates.size() == 1)
        co_return candidates.first();
    std::optional<ProductVariationModel> chosen;
    if (batchPicker) {
        QPointer self(this);
        chosen = co_await batchPicker(product, candidates);
        if (!self)
            co_return std::nullopt;
    }
    if (!chosen)
        refuse(u"please select a variation to continue"_s);
    co_return chosen;
}

QCoro::Task<bool> AddStockAdjustmentController::selectProductHandler(ProductModel product)
{
    if (product.variationLines.value_or(QList<ProductVariationModel>{}).isEmpty()) {
        refuse(u"This product is not having any variations"_s);
        co_return false;
    }
    // The row holds the product before its variation is settled, so that a variation refused
    // here is what the row is said to lack. The last product's variation goes with it: kept, a
    // line of this product would count another's stock.
    staticProductLine.update([&](CountLine &line) {
        line.product = product;
        line.variation.reset();
        line.productName = product.name.value_or(QString());
    });
    QPointer self(this);
    const std::optional<ProductVariationModel> variation = co_await variationAtLocation(product);
    if (!self || !variation)
        co_return false;
    for (qsizetype i = 0; i < adjustmentLines.size(); ++i) {
        if (!sameVariation(adjustmentLines.at(i), product, *variation))
            continue;
        snackbarV2(AlertType::info, u"This product is already added, Quantity Incremented"_s);
        adjustmentLines.update([&](QList<CountLine> &lines) {
            CountLine &line = lines[i];
            line.physicalQuantity = written(line.physicalQuantity.value + 1);
            line.diffQuantity = difference(line).value_or(line.diffQuantity);
        });
        setEntryText(&CountLine::productName, QString());
        co_return false;
    }
    staticProductLine.update([&](CountLine &line) {
        line.product = product;
        line.variation = *variation;
        line.productName = product.name.value_or(QString());
        line.sku = product.sku.value_or(QString());
        line.bookQuantity = written(variation->inStock.value_or(0));
        line.physicalQuantity = EntryFigure::shown(u"1"_s);
        line.unitPurchaseCostExc = written(variation->purchasePriceExc.value_or(0) +
                                           variation->purchasePriceTax.value_or(0));
        line.diffQuantity = difference(line).value_or(cleared());
    });
    co_return true;
}

QCoro::Task<bool> AddStockAdjustmentController::searchProductWithSku(QString sku)
{
    return entry_screen::chooseBySku(this, std::move(sku), isLoading, [this](ProductModel product) {
        return selectProductHandler(std::move(product));
    });
}

void AddStockAdjustmentController::changeQuantityHandler(bool isStatic, qsizetype index)
{
    if (isStatic) {
        if (const std::optional<EntryFigure> diff = difference(staticProductLine()))
            staticProductLine.update([&](CountLine &line) { line.diffQuantity = *diff; });
        return;
    }
    if (index < 0 || index >= adjustmentLines.size())
        return;
    if (const std::optional<EntryFigure> diff = difference(adjustmentLines.at(index)))
        adjustmentLines.update([&](QList<CountLine> &lines) { lines[index].diffQuantity = *diff; });
}

bool AddStockAdjustmentController::confirmAddProductHandler()
{
    const CountLine &entry = staticProductLine();
    if (!entry.product) {
        refuse(u"Please select a product"_s);
        return false;
    }
    if (!entry.variation) {
        refuse(u"Please select variation"_s);
        return false;
    }
    CountLine line = entry;
    line.sku.clear();
    adjustmentLines.append(std::move(line));
    resetStaticProductLine();
    return true;
}

void AddStockAdjustmentController::resetStaticProductLine()
{
    staticProductLine.update([](CountLine &line) {
        line = CountLine{};
        line.physicalQuantity = cleared();
        line.bookQuantity = cleared();
        line.diffQuantity = cleared();
        line.unitPurchaseCostExc = cleared();
    });
}

QCoro::Task<bool> AddStockAdjustmentController::changeProductHandler(qsizetype index,
                                                                     ProductModel product)
{
    if (index < 0 || index >= adjustmentLines.size())
        co_return false;
    const std::optional<ProductModel> &held = adjustmentLines.at(index).product;
    if (held && held->id == product.id)
        co_return false;
    if (product.variationLines.value_or(QList<ProductVariationModel>{}).isEmpty()) {
        refuse(u"This product is not having any variations"_s);
        co_return false;
    }
    QPointer self(this);
    const std::optional<ProductVariationModel> variation = co_await variationAtLocation(product);
    if (!self || !variation || index >= adjustmentLines.size())
        co_return false;
    adjustmentLines.update([&](QList<CountLine> &lines) {
        CountLine &line = lines[index];
        line.product = product;
        line.variation = *variation;
        line.productName = product.name.value_or(QString());
        line.physicalQuantity = EntryFigure::shown(u"1"_s);
        line.bookQuantity = written(variation->inStock.value_or(0));
        line.diffQuantity = difference(line).value_or(cleared());
        line.unitPurchaseCostExc = written(variation->purchasePriceExc.value_or(0));
    });
    co_return true;
}

void AddStockAdjustmentController::removeProductHandler(qsizetype index)
{
    if (index >= 0 && index < adjustmentLines.size())
        adjustmentLines.removeAt(index);
}

// ---- Saving

AddStockAdjustmentController::Built AddStockAdjustmentController::buildVoucher() const
{
    if (QString opening = entry_save::openingRefusal(adjustmentLines.isEmpty(), isLoading());
        !opening.isEmpty())
        return {{}, std::move(opening)};
    if (m_partlyLoaded)
        return {{}, u"This voucher did not load whole: saving it would drop its other lines"_s};
    if (dateController.isEntryInvalid() || !dateController().isValid())
        return {{}, u"Enter a valid date in Date"_s};
    if (locationId().isEmpty())
        return {{}, u"Select the location in Location"_s};
    PhysicalStockVoucher record;
    record.voucherNo = voucherNo;
    record.location = locationId();
    const QTime now = QTime::currentTime();
    record.date =
        DateTimeValue::local(QDateTime(dateController(), QTime(now.hour(), now.minute())));
    record.narration = narrationController();
    record.voucherSeries = voucherSeries();
    std::vector<double> values;
    for (qsizetype i = 0; i < adjustmentLines.size(); ++i) {
        const CountLine &line = adjustmentLines.at(i);
        if (!line.variation)
            return {{}, u"Please add variation for "_s + line.productName};
        if (!line.physicalQuantity.isNumber())
            return {{}, entry_screen::lineRefusal(physicalCaption, i)};
        const double physical = line.physicalQuantity.value;
        const double book = line.bookQuantity.value;
        const double cost = line.unitPurchaseCostExc.value;
        physical_stock_voucher::AdjustmentLine stored;
        stored.product = line.product;
        stored.variation = line.variation;
        stored.physicalQuantity = physical;
        stored.bookQuantity = book;
        // The difference as the figures stand, whatever the row last showed.
        stored.diffQuantity = physical - book;
        stored.unitPurchaseCostExc = cost;
        values.push_back((physical - book) * cost);
        record.adjustmentLines.append(std::move(stored));
    }
    record.finalTotal = decimal_sum::sum(values);
    return {record, {}};
}

QCoro::Task<bool> AddStockAdjustmentController::saveButtonHandler()
{
    const bool editing = isEditMode();
    entry_save::Save<PhysicalStockVoucher> how;
    how.build = entry_save::builtBy<PhysicalStockVoucher>([this] { return buildVoucher(); });
    how.sending.edit = editing;
    how.sending.send = entry_save::keptIfTaken<PhysicalStockVoucher>(
        [editing, id = voucherId](const PhysicalStockVoucher &voucher) {
            const QByteArray body = codec::encodeBytes(codec::write(voucher));
            return editing ? InventoryServices::patchStockAdjustmentVoucher(body, id)
                           : InventoryServices::postStockAdjustmentVoucher(body);
        });
    // Told apart from another count by its location, the value of its differences and lines.
    how.sending.mark = [](const PhysicalStockVoucher &v) {
        entry_save::Mark mark;
        mark.party = v.location.value_or(QString());
        mark.total = v.finalTotal.value_or(0);
        mark.lines = v.adjustmentLines.size();
        return mark;
    };
    how.sending.latest = [location = locationId()] {
        return InventoryServices::latestStockAdjustmentVouchers(location);
    };
    how.sending.nameOf = [](const PhysicalStockVoucher &v) {
        return v.voucherNo.value_or(QString());
    };
    how.sending.words = {u"voucher"_s, u"physical stock voucher"_s,
                         u"physical stock vouchers list"_s};
    how.sending.askOpen = askOpenSaved;
    how.sending.askAgain = askCheckAgain;
    how.announce = [editing](const auto &) {
        EventHub::publish(PhysicalStockVoucherSavedEvent{editing});
    };
    how.message = editing ? u"Physical Stock Voucher Updated Successfully"_s
                          : u"Physical Stock Voucher Saved Successfully"_s;
    const auto sent = co_await entry_save::save(this, isLoading, m_unanswered, std::move(how));
    co_return sent.has_value();
}
