#include "app/modules/add_stock_journal/controllers/add_stock_journal_controller.h"

#include "app/core/event_hub.h"
#include "app/core/refusal.h"
#include "app/data/api/services/inventory_services.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/voucher_series_dropdown.h"
#include "app/modules/add_stock_journal/controllers/journal_batch.h"
#include "app/modules/add_stock_journal/stock_journal_events.h"
#include "app/session/session_state.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"

#include <QPointer>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView voucherType = u"Stock Journal Voucher";
constexpr QStringView quantityCaption = u"Quantity";
constexpr QStringView priceCaption = u"Unit Price";

int sessionDecimals()
{
    const SessionState *session = SessionState::instance();
    return session ? int(session->businessSettings().generalSettings.decimalPoints) : 2;
}

} // namespace

AddStockJournalController::AddStockJournalController(QObject *parent)
    : QObject(parent)
    , decimalPoints(sessionDecimals())
{
    QList<std::pair<QString, QString>> locations;
    if (const SessionState *session = SessionState::instance())
        for (const LocationModel &l : session->locations.get())
            locations.append({l.id.value_or(QString()), l.name.value_or(QString())});
    consumedLocation.setChoices(locations);
    generatedLocation.setChoices(locations);
    resetStaticLineHandler();
}

QStringList AddStockJournalController::getPermissions(bool isEdit)
{
    return {isEdit ? u"Edit Stock Journals"_s : u"Add Stock Journals"_s};
}

QString AddStockJournalController::title() const
{
    return isEditMode() ? u"Edit Stock Journal"_s : u"Add Stock Journal"_s;
}

QString AddStockJournalController::locationName(const QString &id) const
{
    const SessionState *session = SessionState::instance();
    const std::optional<LocationModel> at = session ? session->locationOf(id) : std::nullopt;
    return at ? at->name.value_or(QString()) : QString();
}

EntryFigure AddStockJournalController::written(double value) const
{
    return EntryFigure::shown(formatting::amount(value, decimalPoints));
}

void AddStockJournalController::onInit(const std::optional<route_args::AddStockJournal> &arguments)
{
    dateController.load(QDate::currentDate());
    if (!arguments)
        return;
    isEditMode = arguments->isEditMode;
    if (arguments->isEditMode) {
        startTask(getData(arguments->id));
        return;
    }
    if (const std::optional<VoucherSeriesModel> series =
            getVoucherSeriesHelper(voucherType.toString()))
        voucherSeriesId = series->id.value_or(QString());
}

// ---- Loading

QCoro::Task<> AddStockJournalController::getData(QString id)
{
    return entry_screen::loadDocument<StockJournalVoucherModel>(
        this, isLoading,
        [id] { return entry_save::told(InventoryServices::getStockJournalVoucherById(id)); },
        [this, id](const StockJournalVoucherModel &voucher) {
            voucherId = voucher.id.value_or(id);
            editModeHandler(voucher);
        },
        // Without the journal there is nothing to update.
        [this] { m_unloaded = true; });
}

void AddStockJournalController::editModeHandler(const StockJournalVoucherModel &voucher)
{
    consumedLocation.load(voucher.consumedLocation.value_or(QString()));
    generatedLocation.load(voucher.generatedLocation.value_or(QString()));
    if (voucher.date && voucher.date->isValid())
        dateController.load(voucher.date->toLocal().dateTime().date());
    voucherNo = voucher.voucherNo.value_or(QString());
    narrationController.load(voucher.narration.value_or(QString()));
    if (voucher.voucherSeries)
        voucherSeriesId = *voucher.voucherSeries;
    for (const stock_journal_voucher_model::ItemLine &stored : voucher.itemLines) {
        staticLine.update([&](JournalLine &line) {
            line.product = stored.product;
            line.variation = stored.variation;
            line.productName =
                stored.product ? stored.product->name.value_or(QString()) : QString();
            line.quantity =
                stored.quantity ? written(*stored.quantity) : EntryFigure::shown(QString());
            line.price = written(stored.unitPrice.value_or(0));
            line.actionType = stored.actionType.value_or(QString());
        });
        subTotalHandler(true);
        addNewLinetHandler();
    }
}

// ---- Lines

QCoro::Task<std::optional<AddStockJournalController::Batch>>
AddStockJournalController::batchFor(QString type, ProductModel product)
{
    const journal_batch::Choice choice = journal_batch::choose(
        type, product, {consumedLocation(), locationName(consumedLocation()), generatedLocation()});
    if (!choice.refusal.isEmpty()) {
        refuse(choice.refusal);
        co_return std::nullopt;
    }
    std::optional<ProductVariationModel> batch = choice.taken;
    if (!batch) {
        if (batchPicker) {
            QPointer self(this);
            batch = co_await batchPicker(product, choice.candidates);
            if (!self)
                co_return std::nullopt;
        }
        // Leaving the question picks nothing, for either type.
        if (!batch) {
            refuse(u"please select a variation"_s);
            co_return std::nullopt;
        }
        if (choice.copyAsNew)
            batch = journal_batch::newBatchAt(*batch, generatedLocation());
    }
    co_return Batch{*batch, journal_batch::priceOf(*batch, choice.withTax)};
}

QCoro::Task<bool> AddStockJournalController::selectProductHandler(ProductModel product)
{
    if (consumedLocation().isEmpty() || generatedLocation().isEmpty()) {
        refuse(u"Please select Consumed and Generated Location"_s);
        co_return false;
    }
    staticLine.update([&](JournalLine &line) {
        line.product = product;
        line.variation.reset();
        line.productName = product.name.value_or(QString());
    });
    QPointer self(this);
    const std::optional<Batch> batch = co_await batchFor(staticLine().actionType, product);
    // A product chosen meanwhile has its own batch.
    if (!self || !batch || !staticLine().product || staticLine().product->id != product.id)
        co_return false;
    staticLine.update([&](JournalLine &line) {
        line.variation = batch->variation;
        line.price = written(batch->price);
    });
    subTotalHandler(true);
    co_return true;
}

QCoro::Task<bool> AddStockJournalController::changeTypeHandler(bool isStatic, qsizetype index,
                                                               QString type)
{
    if (isStatic) {
        staticLine.update([&](JournalLine &line) { line.actionType = type; });
        if (!staticLine().product)
            co_return true;
        co_return co_await selectProductHandler(*staticLine().product);
    }
    if (index < 0 || index >= lines.size())
        co_return false;
    lines.update([&](QList<JournalLine> &all) { all[index].actionType = type; });
    if (!lines.at(index).product)
        co_return true;
    // The batch of the other type is at the other location: the line's is sought again.
    co_return co_await changeProductHandler(index, *lines.at(index).product);
}

void AddStockJournalController::subTotalHandler(bool isStatic, qsizetype index)
{
    const auto recompute = [this](JournalLine &line) {
        // A half-typed figure keeps the last sub total until it is a number.
        if (line.quantity.isNumber() && line.price.isNumber())
            line.subTotal = written(line.quantity.value * line.price.value);
    };
    if (isStatic) {
        staticLine.update(recompute);
        return;
    }
    if (index >= 0 && index < lines.size())
        lines.update([&](QList<JournalLine> &all) { recompute(all[index]); });
}

bool AddStockJournalController::addNewLinetHandler()
{
    const JournalLine &entry = staticLine();
    if (!entry.product) {
        refuse(u"Please select product"_s);
        return false;
    }
    if (!entry.variation) {
        refuse(u"Please select a batch item"_s);
        return false;
    }
    if (!entry.quantity.isNumber() || !entry.price.isNumber()) {
        refuse(
            entry_screen::notANumber(entry.quantity.isNumber() ? priceCaption : quantityCaption));
        return false;
    }
    const double q = entry.quantity.value;
    const double p = entry.price.value;
    JournalLine line = entry;
    line.quantity = written(q);
    line.price = written(p);
    line.subTotal = written(q * p);
    lines.append(std::move(line));
    resetStaticLineHandler();
    return true;
}

void AddStockJournalController::resetStaticLineHandler()
{
    staticLine.update([](JournalLine &line) {
        const QString type = line.actionType;
        line = JournalLine{};
        line.actionType = type;
    });
}

QCoro::Task<bool> AddStockJournalController::changeProductHandler(qsizetype index,
                                                                  ProductModel product)
{
    if (index < 0 || index >= lines.size())
        co_return false;
    lines.update([&](QList<JournalLine> &all) {
        JournalLine &line = all[index];
        line.product = product;
        line.variation.reset();
        line.productName = product.name.value_or(QString());
    });
    QPointer self(this);
    const std::optional<Batch> batch = co_await batchFor(lines.at(index).actionType, product);
    if (!self || !batch || index >= lines.size() || !lines.at(index).product ||
        lines.at(index).product->id != product.id)
        co_return false;
    lines.update([&](QList<JournalLine> &all) {
        JournalLine &line = all[index];
        line.variation = batch->variation;
        line.price = written(batch->variation.purchasePriceExc.value_or(0));
    });
    subTotalHandler(false, index);
    co_return true;
}

void AddStockJournalController::removeLineHandler(qsizetype index)
{
    if (index >= 0 && index < lines.size())
        lines.removeAt(index);
}

double AddStockJournalController::total(QStringView type, EntryFigure JournalLine::*member) const
{
    std::vector<double> terms;
    for (const JournalLine &line : lines.get())
        if (line.actionType == type)
            terms.push_back((line.*member).isNumber() ? (line.*member).value : 0);
    return decimal_sum::sum(terms);
}

double AddStockJournalController::totalConsumedValue() const
{
    return total(journal_batch::consumed, &JournalLine::subTotal);
}

double AddStockJournalController::totalGeneratedValue() const
{
    return total(journal_batch::generated, &JournalLine::subTotal);
}

double AddStockJournalController::totalConsumedQuantity() const
{
    return total(journal_batch::consumed, &JournalLine::quantity);
}

double AddStockJournalController::totalGeneratedQuantity() const
{
    return total(journal_batch::generated, &JournalLine::quantity);
}

// ---- Saving

AddStockJournalController::Built AddStockJournalController::buildVoucher() const
{
    if (consumedLocation().isEmpty() || generatedLocation().isEmpty())
        return {{}, u"Please select Consumed and Generated Location"_s};
    if (lines.isEmpty())
        return {{}, u"Please add atleast one item"_s};
    if (isEditMode() && (m_unloaded || voucherId.isEmpty()))
        return {{}, u"This journal did not load, so there is nothing to update"_s};
    // A day beyond its month (31-02) is refused, not rolled into the next one.
    if (dateController.isEntryInvalid() || !dateController().isValid())
        return {{}, u"Enter a valid date in Date"_s};
    StockJournalVoucherModel record;
    if (isEditMode())
        record.id = voucherId;
    record.voucherNo = voucherNo;
    record.consumedLocation = consumedLocation();
    record.generatedLocation = generatedLocation();
    const QTime now = QTime::currentTime();
    record.date =
        DateTimeValue::local(QDateTime(dateController(), QTime(now.hour(), now.minute())));
    record.voucherSeries = voucherSeriesId;
    record.narration = narrationController();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const JournalLine &line = lines.at(i);
        if (!line.product || !line.variation)
            return {{}, u"Please add product and variation for line "_s + QString::number(i)};
        if (!line.quantity.isNumber())
            return {{}, entry_screen::lineRefusal(quantityCaption, i)};
        const double q = line.quantity.value;
        if (q <= 0)
            return {{},
                    u"Enter a quantity above 0 in Quantity of line "_s + QString::number(i + 1)};
        if (!line.price.isNumber())
            return {{}, entry_screen::lineRefusal(priceCaption, i)};
        const double p = line.price.value;
        stock_journal_voucher_model::ItemLine stored;
        stored.actionType = line.actionType;
        stored.product = line.product;
        stored.variation = line.variation;
        stored.quantity = q;
        stored.unitPrice = p;
        stored.subTotal = line.subTotal.isNumber() ? line.subTotal.value : 0;
        record.itemLines.append(std::move(stored));
    }
    record.totalConsumedQuantity = totalConsumedQuantity();
    record.totalGeneratedQuantity = totalGeneratedQuantity();
    record.totalConsumedValue = totalConsumedValue();
    record.totalGeneratedValue = totalGeneratedValue();
    return {record, {}};
}

QCoro::Task<bool> AddStockJournalController::saveButtonHandler()
{
    const bool editing = isEditMode();
    entry_save::Save<StockJournalVoucherModel> how;
    how.build = entry_save::builtBy<StockJournalVoucherModel>([this] { return buildVoucher(); });
    how.sending.edit = editing;
    how.sending.send = entry_save::keptIfTaken<StockJournalVoucherModel>(
        [editing, id = voucherId](const StockJournalVoucherModel &voucher) {
            const QByteArray body = codec::encodeBytes(codec::write(voucher));
            return editing ? InventoryServices::patchStockJournalVoucher(body, id)
                           : InventoryServices::postStockJournalVoucher(body);
        });
    // Told apart from another journal by its two locations, the value it moves and its lines.
    how.sending.mark = [](const StockJournalVoucherModel &v) {
        entry_save::Mark mark;
        mark.party =
            v.consumedLocation.value_or(QString()) + u'>' + v.generatedLocation.value_or(QString());
        mark.total = v.totalConsumedValue.value_or(0) + v.totalGeneratedValue.value_or(0);
        mark.lines = v.itemLines.size();
        return mark;
    };
    how.sending.latest = [location = consumedLocation()] {
        return InventoryServices::latestStockJournalVouchers(location);
    };
    how.sending.nameOf = [](const StockJournalVoucherModel &v) {
        return v.voucherNo.value_or(QString());
    };
    how.sending.words = {u"voucher"_s, u"stock journal voucher"_s, u"stock journals list"_s};
    how.sending.askOpen = askOpenSaved;
    how.sending.askAgain = askCheckAgain;
    how.announce = [editing](const auto &) { EventHub::publish(StockJournalSavedEvent{editing}); };
    how.message = editing ? u"Stock Journal Voucher Updated Successfully"_s
                          : u"Stock Journal Voucher Saved Successfully"_s;
    const auto sent = co_await entry_save::save(this, isLoading, m_unanswered, std::move(how));
    co_return sent.has_value();
}
