#include "app/modules/stock_transfer/controllers/add_stock_transfer_controller.h"

#include "app/core/event_hub.h"
#include "app/core/refusal.h"
#include "app/data/api/services/master_services.h"
#include "app/helpers/entry_screen.h"
#include "app/modules/stock_transfer/stock_transfer_events.h"
#include "app/session/session_state.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"

#include <QPointer>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

double taxRate(const std::optional<ProductModel> &product)
{
    if (!product || !product->taxScheme)
        return 0;
    return product->taxScheme->value.value_or(0);
}

// The captions the refusals name a line's fields by, as the grid heads them.
constexpr QStringView qtyCaption = u"Qty";
constexpr QStringView mrpCaption = u"MRP";
constexpr QStringView costCaption = u"Unit Cost";

} // namespace

AddStockTransferController::AddStockTransferController(
    const std::optional<stock_transfer::EntryArguments> &args, QObject *parent)
    : QObject(parent)
{
    dateController.load(transferDate.date());
    if (args && args->isEditMode)
        loadForEdit(args->transfer);
}

QStringList AddStockTransferController::getPermissions(bool edit)
{
    return {edit ? u"Edit Stock Transfer"_s : u"Add Stock Transfer"_s};
}

void AddStockTransferController::loadForEdit(const StockTransferModel &stored)
{
    isEditMode = true;
    transfer = stored;
    // The day as the server wrote it, in its own zone: the list shows the same day.
    if (stored.date && stored.date->isValid())
        dateController.load(stored.date->dateTime().date());
    voucherNoController.load(stored.voucherNo.value_or(QString()));
    staffNoteController.load(stored.staffNote.value_or(QString()));
    if (stored.location)
        fromLocation.load(*stored.location);
    if (stored.toLocation)
        toLocation.load(*stored.toLocation);
    // The locations of a stored transfer are what the server moved stock between.
    fromLocation.setReadOnly(true);
    toLocation.setReadOnly(true);
    QList<TransferLine> lines;
    for (const stock_transfer_model::ItemLine &item : stored.itemLines) {
        TransferLine line;
        line.product = item.product;
        line.variation = item.variationId;
        line.toVariationId = item.toVariationId;
        line.productName = item.product ? item.product->name.value_or(QString()) : QString();
        line.sku = item.product ? item.product->sku.value_or(QString()) : QString();
        line.quantity = EntryFigure::shown(formatting::plainNumber(item.quantity.value_or(0)));
        line.unitMrp = EntryFigure::shown(formatting::amount(item.unitMrp.value_or(0), 2));
        line.unitPrice = EntryFigure::shown(formatting::amount(item.unitPrice.value_or(0), 2));
        line.unitCostBeforeTax =
            EntryFigure::shown(formatting::amount(item.unitPriceExcTax.value_or(0), 2));
        lines.append(std::move(line));
    }
    productLines.assign(std::move(lines));
    // The tax follows the rate of the product stored in each line, not the stored item tax.
    for (qsizetype i = 0; i < productLines.size(); ++i)
        subTotalAmountHandler(false, i);
    resetStaticProductLine();
}

QString AddStockTransferController::title() const
{
    return isEditMode() ? u"Edit Stock Transfer"_s : u"Add Stock Transfer"_s;
}

QString AddStockTransferController::currencySymbol()
{
    const SessionState *session = SessionState::instance();
    return session ? session->currency().symbol.value_or(u"₹"_s) : u"₹"_s;
}

std::optional<QString> AddStockTransferController::fromLocationId() const
{
    if (fromLocation() && fromLocation()->id)
        return fromLocation()->id;
    const SessionState *session = SessionState::instance();
    return session ? session->selectedLocation().id : std::nullopt;
}

// ---- Lines

QCoro::Task<bool> AddStockTransferController::selectProductHandler(ProductModel product)
{
    const QList<ProductVariationModel> batches =
        product.variationLines.value_or(QList<ProductVariationModel>{});
    if (batches.isEmpty()) {
        refuse(u"This product is not available for sale"_s);
        co_return false;
    }
    if (!product.isVariable && batches.size() == 1) {
        addProductHandler(product, batches.first());
        co_return true;
    }
    co_return co_await selectVariationHandler(std::move(product));
}

QCoro::Task<bool> AddStockTransferController::selectVariationHandler(ProductModel product)
{
    if (!batchPicker)
        co_return false;
    // Stock leaves from the From location: its batches are the ones that can move.
    const std::optional<QString> from = fromLocationId();
    QList<ProductVariationModel> candidates;
    for (const ProductVariationModel &batch :
         product.variationLines.value_or(QList<ProductVariationModel>{})) {
        const bool here = !batch.location || batch.location->isEmpty() || batch.location == from;
        if (batch.inStock.value_or(0) > 0 && here)
            candidates.append(batch);
    }
    QPointer self(this);
    const std::optional<ProductVariationModel> chosen =
        co_await batchPicker(product, std::move(candidates));
    if (!self || !chosen)
        co_return false;
    addProductHandler(product, *chosen);
    co_return true;
}

void AddStockTransferController::addProductHandler(const ProductModel &product,
                                                   const ProductVariationModel &batch)
{
    const double cost = batch.purchasePriceExc.value_or(0);
    const double tax = cost * taxRate(product) / 100;
    staticProductLine.update([&](TransferLine &line) {
        line.product = product;
        line.variation = batch;
        line.toVariationId.reset();
        line.productName = product.name.value_or(QString());
        line.sku = product.sku.value_or(QString());
        line.quantity = EntryFigure::shown(u"1"_s);
        line.unitMrp = EntryFigure::shown(formatting::amount(batch.mrpInc.value_or(0), 2));
        line.unitPrice = EntryFigure::shown(formatting::amount(batch.salePriceInc.value_or(0), 2));
        line.unitCostBeforeTax = EntryFigure::shown(formatting::amount(cost, 2));
        line.itemTax = EntryFigure::shown(formatting::amount(tax, 2));
        line.lineTotal = EntryFigure::shown(formatting::amount(cost + tax, 2));
    });
}

bool AddStockTransferController::subTotalAmountHandler(bool isStatic, qsizetype index)
{
    if (!isStatic && (index < 0 || index >= productLines.size()))
        return false;
    const TransferLine &line = isStatic ? staticProductLine() : productLines.at(index);
    if (!line.quantity.isNumber() || !line.unitCostBeforeTax.isNumber())
        return false;
    const double quantity = line.quantity.value;
    const double cost = line.unitCostBeforeTax.value;
    const double unitTax = taxRate(line.product) * cost / 100;
    const EntryFigure total =
        EntryFigure::shown(formatting::amount((cost + unitTax) * quantity, 2));
    const EntryFigure tax = EntryFigure::shown(formatting::amount(unitTax * quantity, 2));
    const auto write = [&](TransferLine &l) {
        l.lineTotal = total;
        l.itemTax = tax;
    };
    if (isStatic)
        staticProductLine.update(write);
    else
        productLines.update([&](QList<TransferLine> &lines) { write(lines[index]); });
    return true;
}

bool AddStockTransferController::confirmAddProductHandler(const QString &toVariationId)
{
    TransferLine line = staticProductLine();
    if (!line.product || !line.variation) {
        refuse(u"Please select a product and batch"_s);
        return false;
    }
    line.toVariationId =
        toVariationId.isEmpty() ? std::nullopt : std::optional<QString>(toVariationId);
    productLines.append(std::move(line));
    resetStaticProductLine();
    return true;
}

void AddStockTransferController::resetStaticProductLine()
{
    staticProductLine.update([](TransferLine &line) {
        line = TransferLine{};
        line.quantity = EntryFigure::shown(u"0"_s);
    });
}

void AddStockTransferController::removeProduct(qsizetype index)
{
    if (index >= 0 && index < productLines.size())
        productLines.removeAt(index);
}

void AddStockTransferController::editProduct(qsizetype index, const ProductModel &product)
{
    if (index < 0 || index >= productLines.size())
        return;
    productLines.update([&](QList<TransferLine> &lines) {
        lines[index].product = product;
        lines[index].productName = product.name.value_or(QString());
    });
}

QCoro::Task<bool> AddStockTransferController::searchProductWithSku(QString sku)
{
    return entry_screen::chooseBySku(this, std::move(sku), isLoading, [this](ProductModel product) {
        return selectProductHandler(std::move(product));
    });
}

// ---- Totals

double AddStockTransferController::totalTax() const
{
    std::vector<double> terms;
    for (const TransferLine &line : productLines.get())
        terms.push_back(line.itemTax.value);
    return decimal_sum::sum(terms);
}

double AddStockTransferController::grandTotal() const
{
    std::vector<double> terms;
    for (const TransferLine &line : productLines.get())
        terms.push_back(line.lineTotal.value);
    return decimal_sum::sum(terms);
}

// ---- Saving

AddStockTransferController::Built AddStockTransferController::buildTransfer()
{
    if (dateController.isEntryInvalid() || !dateController().isValid())
        return {{}, u"Enter a valid date in Date"_s};
    const std::optional<LocationModel> from = fromLocation();
    const std::optional<LocationModel> to = toLocation();
    if (!from)
        return {{}, u"Select the location in From"_s};
    if (!to)
        return {{}, u"Select the location in To"_s};
    if (from->id == to->id)
        return {{}, u"From and To must be different locations"_s};
    for (qsizetype i = 0; i < productLines.size(); ++i) {
        const TransferLine &line = productLines.at(i);
        if (!line.quantity.isNumber())
            return {{}, entry_screen::lineRefusal(qtyCaption, i)};
        if (line.quantity.text.trimmed().isEmpty() || line.quantity.value <= 0)
            return {{},
                    u"Enter a quantity above 0 in "_s + qtyCaption + u" of line "_s +
                        QString::number(i + 1)};
        if (!line.unitCostBeforeTax.isNumber())
            return {{}, entry_screen::lineRefusal(costCaption, i)};
        if (!line.unitMrp.isNumber())
            return {{}, entry_screen::lineRefusal(mrpCaption, i)};
    }
    // A figure typed and left without Enter counts as typed: every line is valued again.
    for (qsizetype i = 0; i < productLines.size(); ++i)
        subTotalAmountHandler(false, i);

    QList<stock_transfer_model::ItemLine> items;
    for (const TransferLine &line : productLines.get()) {
        const double quantity = line.quantity.value;
        const double cost = line.unitCostBeforeTax.value;
        const double unitTax = line.itemTax.value / quantity;
        stock_transfer_model::ItemLine item;
        item.product = line.product;
        item.toVariationId = line.toVariationId;
        item.variationId = line.variation;
        item.quantity = quantity;
        item.unitMrp = line.unitMrp.value;
        item.unitPrice = line.unitPrice.value;
        item.unitPriceIncTax = cost + unitTax;
        item.unitPriceExcTax = cost;
        item.itemTax = unitTax;
        items.append(std::move(item));
    }
    const SessionState *session = SessionState::instance();
    StockTransferModel record;
    if (session) {
        record.business = session->business().id;
        if (session->business().financialYear)
            record.financialYear = session->business().financialYear->id;
    }
    record.location = from;
    record.toLocation = to;
    record.date = DateTimeValue::local(QDateTime(dateController(), QTime(0, 0)));
    const double total = grandTotal();
    const double tax = totalTax();
    record.taxableValue = total - tax;
    record.taxValue = tax;
    record.finalTotal = total;
    record.staffNote = staffNoteController();
    record.itemLines = std::move(items);
    if (isEditMode())
        record.id = transfer.id;
    return {record, {}};
}

QCoro::Task<bool> AddStockTransferController::saveHandler()
{
    const bool editing = isEditMode();
    entry_save::Save<StockTransferModel> how;
    how.build = entry_save::builtBy<StockTransferModel>([this] { return buildTransfer(); });
    how.sending.edit = editing;
    how.sending.send =
        entry_save::keptIfTaken<StockTransferModel>([editing](const StockTransferModel &t) {
            const QByteArray body = QByteArray::fromStdString(stockTransferModelToJson(t));
            return editing ? MasterServices::updateStockTransfer(body)
                           : MasterServices::newStockTransfer(body);
        });
    // Told apart from another transfer by its two ends, total and lines.
    how.sending.mark = [](const StockTransferModel &t) {
        entry_save::Mark mark;
        const auto idOf = [](const std::optional<LocationModel> &l) {
            return l ? l->id.value_or(QString()) : QString();
        };
        mark.party = idOf(t.location) + u'>' + idOf(t.toLocation);
        mark.total = t.finalTotal.value_or(0);
        mark.lines = t.itemLines.size();
        return mark;
    };
    how.sending.latest = &MasterServices::latestStockTransfers;
    how.sending.nameOf = [](const StockTransferModel &t) {
        return t.voucherNo.value_or(QString());
    };
    how.sending.words = {u"transfer"_s, u"stock transfer"_s, u"stock transfers list"_s};
    how.sending.askOpen = askOpenSaved;
    how.sending.askAgain = askCheckAgain;
    how.announce = [editing](const auto &) { EventHub::publish(StockTransferSavedEvent{editing}); };
    how.message =
        editing ? u"Stock Transfer Updated successfully"_s : u"Stock Transfer Added successfully"_s;
    const auto sent = co_await entry_save::save(this, isLoading, m_unanswered, std::move(how));
    co_return sent.has_value();
}
