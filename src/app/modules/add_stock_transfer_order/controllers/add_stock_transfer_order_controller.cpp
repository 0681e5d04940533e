#include "app/modules/add_stock_transfer_order/controllers/add_stock_transfer_order_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/refusal.h"
#include "app/core/toast_center.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/stock_batch.h"
#include "app/helpers/tax_helper.h"
#include "app/helpers/voucher_series_dropdown.h"
#include "app/modules/stock_transfer_order/services/sto_services.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/form_helper.h"
#include "app/utils/formatting.h"

#include <QDebug>
#include <QPointer>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

using stock_transfer_order::VariationLine;

constexpr QStringView qtyCaption = u"Qty";

int businessDecimals()
{
    const SessionState *session = SessionState::instance();
    return session ? int(session->businessSettings().generalSettings.decimalPoints) : 2;
}

// The quantity a line moves: a blank (or one not above 0) is taken as one unit, as the cell's
// hint shows it.
double movedQuantity(const EntryFigure &quantity)
{
    return quantity.value > 0 ? quantity.value : 1;
}

// A cell emptied for the next product: no text, counting 0.
EntryFigure blankFigure()
{
    return EntryFigure::shown(QString());
}

bool needsBatchChoice(const ProductModel &product)
{
    return product.isVariable || product.isExpiryDateEnabled.value_or(false);
}

} // namespace

AddStockTransferOrderController::AddStockTransferOrderController(QObject *parent)
    : QObject(parent)
    , decimalPoints(businessDecimals())
{
    offerVoucherSeries(this, voucherSeries, voucherType.toString(), true);
    onInit(PageStack::arguments(routes::addStockTransferOrder));
}

AddStockTransferOrderController::~AddStockTransferOrderController()
{
    // The list the entry was opened from shows what the server holds now.
    if (closeCallback)
        closeCallback();
}

QStringList AddStockTransferOrderController::getPermissions(bool edit)
{
    return {edit ? u"Edit Stock Transfer Order"_s : u"Add Stock Transfer Order"_s};
}

QString AddStockTransferOrderController::title() const
{
    return isEditMode() ? u"Edit Stock Transfer Order #"_s + order.voucherNo.value_or(QString())
                        : u"Add Stock Transfer Order"_s;
}

void AddStockTransferOrderController::onInit(
    const std::optional<route_args::AddStockTransferOrder> &arguments)
{
    if (const SessionState *session = SessionState::instance())
        sourceLocation.load(session->selectedLocation());
    dateController.load(QDate::currentDate());
    resetStaticProductLine();
    if (!arguments)
        return;
    if (arguments->isEditMode && arguments->order) {
        isEditMode = true;
        try {
            order = StockTransferOrder::fromJson(*arguments->order);
        } catch (const codec::ReadError &e) {
            qWarning() << "stock transfer order to edit does not read:" << e.key();
        }
        if (order.date && order.date->isValid())
            dateController.load(order.date->dateTime().date());
        gstType = order.gstType.value_or(QString());
        narrationController.load(order.narration.value_or(QString()));
        for (const stock_transfer_order::ItemLine &line : order.itemLines)
            addProductHandlerForEdit(line);
        if (order.voucherSeries)
            voucherSeries.load(*order.voucherSeries);
        // The order moves goods between its own branches, not from where the user works now.
        if (order.sourceBranch && order.sourceBranch->locationId)
            sourceLocation.load(*order.sourceBranch->locationId);
        if (order.destinationBranch && order.destinationBranch->locationId)
            destinationLocation.load(*order.destinationBranch->locationId);
    } else {
        const std::optional<VoucherSeriesModel> series =
            getVoucherSeriesHelper(voucherType.toString());
        voucherSeries.load(series ? series->id.value_or(QString()) : QString());
    }
    if (arguments->callback)
        closeCallback = arguments->callback;
}

QString AddStockTransferOrderController::format(double value) const
{
    return cleanDoubleValueDecimals(value, decimalPoints);
}

EntryFigure AddStockTransferOrderController::written(const QString &text)
{
    // The figure is what its text says, so a figure the program wrote saves as it shows.
    return {entry_screen::numberOrZero(text), text};
}

QString AddStockTransferOrderController::sourceId() const
{
    return sourceLocation() ? sourceLocation()->id.value_or(QString()) : QString();
}

double AddStockTransferOrderController::taxOnExc(const std::optional<ProductModel> &product,
                                                 double amount) const
{
    return TaxHelpers::getProductTaxAmountFromExcTax(product ? product->taxScheme : std::nullopt,
                                                     gstType, amount);
}

double AddStockTransferOrderController::taxInInc(const std::optional<ProductModel> &product,
                                                 double amount) const
{
    return TaxHelpers::getProductTaxAmountFromIncTax(product ? product->taxScheme : std::nullopt,
                                                     gstType, amount);
}

double AddStockTransferOrderController::qtyTotal() const
{
    double total = 0;
    for (const StoLine &line : itemLines.get())
        total += movedQuantity(line.quantity);
    return total;
}

const StoLine *AddStockTransferOrderController::lineOf(bool isStatic, qsizetype index) const
{
    if (isStatic)
        return &staticProductLine();
    return index >= 0 && index < itemLines.size() ? &itemLines.at(index) : nullptr;
}

template<typename F>
void AddStockTransferOrderController::change(bool isStatic, qsizetype index, F &&edit)
{
    if (isStatic)
        staticProductLine.update(edit);
    else if (index >= 0 && index < itemLines.size())
        itemLines.update([&](QList<StoLine> &lines) { edit(lines[index]); });
}

// ---- Lines

bool AddStockTransferOrderController::selectProductHandler(const ProductModel &product)
{
    if (const QString refusal = entry_screen::stockProductRefusal(
            product, u"Combo products cannot be added in stock transfer order"_s);
        !refusal.isEmpty()) {
        refuse(refusal);
        return false;
    }
    const QList<ProductVariationModel> variations =
        product.variationLines.value_or(QList<ProductVariationModel>());
    if (variations.isEmpty()) {
        refuse(u"This product is not available for sale/purchase"_s);
        return false;
    }
    const QString here = sourceId();
    std::optional<ProductVariationModel> chosen;
    for (const ProductVariationModel &v : variations)
        if (v.location.value_or(QString()) == here)
            chosen = v;
    // Nothing of it at the source yet: priced as its latest variation, with no stock.
    if (!chosen)
        chosen = stock_batch::blank(variations);
    addProductHandler(product, *chosen);
    return true;
}

void AddStockTransferOrderController::addProductHandler(const ProductModel &product,
                                                        const ProductVariationModel &variation)
{
    const double cost = variation.purchasePriceExc.value_or(0);
    const double tax = taxOnExc(product, cost);
    staticProductLine.update([&](StoLine &line) {
        line.product = product;
        line.variation = variation;
        line.variationLines.clear();
        line.productName = product.name.value_or(QString());
        line.sku = product.sku.value_or(QString());
        line.quantity = blankFigure();
        line.unitMrp = written(format(variation.mrpInc.value_or(0)));
        line.unitPrice = written(format(variation.salePriceInc.value_or(0)));
        line.unitCostBeforeTax = written(format(cost));
        line.unitCostIncTax = written(formatting::amount(cost + tax, decimalPoints));
        line.itemTax = written(format(tax));
        line.lineTotal = written(format(cost + tax));
    });
}

QCoro::Task<bool> AddStockTransferOrderController::searchProductWithSku(QString sku)
{
    return entry_screen::chooseBySku(this, std::move(sku), isLoading,
                                     [this](ProductModel product) -> QCoro::Task<bool> {
                                         co_return selectProductHandler(product);
                                     });
}

QList<VariationLine>
AddStockTransferOrderController::selectVariationHandler(const QList<VariationLine> &current)
{
    Q_UNUSED(current);
    return {};
}

VariationLine
AddStockTransferOrderController::batchLine(const ProductModel &product,
                                           const std::optional<ProductVariationModel> &from,
                                           double quantity) const
{
    ProductVariationModel batch;
    // A batch-managed product gets its batch where the goods arrive; the server numbers it.
    const bool newBatch = product.stockManagementMethod == u"Batch"_s || isStrictBatchingEnabled();
    if (!newBatch && from)
        batch.id = from->id;
    batch.inStock = quantity;
    batch.purchasePriceExc = from ? from->purchasePriceExc.value_or(0) : 0;
    batch.mrpInc = from ? from->mrpInc.value_or(0) : 0;
    batch.salePriceInc = from ? from->salePriceInc.value_or(0) : 0;
    batch.product = product.id;
    VariationLine line;
    line.id = batch;
    line.quantity = quantity;
    return line;
}

bool AddStockTransferOrderController::confirmAddProductHandler(bool isStatic, qsizetype index)
{
    BusyGuard busy(isLoading);
    const StoLine *found = lineOf(isStatic, index);
    if (!found)
        return false;
    const StoLine line = *found;
    if (!line.product) {
        refuse(isStatic ? u"Please select a product and batch"_s
                        : u"Please Select Item Properly"_s);
        return false;
    }
    const qsizetype number = isStatic ? itemLines.size() : index;
    if (!line.quantity.isNumber()) {
        refuse(entry_screen::lineRefusal(qtyCaption, number));
        return false;
    }
    const ProductModel &product = *line.product;
    const double quantity = movedQuantity(line.quantity);
    QList<VariationLine> batches = line.variationLines;
    if (needsBatchChoice(product)) {
        batches = selectVariationHandler(isStatic ? QList<VariationLine>() : batches);
        if (batches.isEmpty()) {
            refuse(u"Please Add Variations To Continue"_s);
            return false;
        }
    } else if (isStatic) {
        // The row's own figures, as the user sees them.
        ProductVariationModel shown = line.variation.value_or(ProductVariationModel());
        shown.purchasePriceExc = line.unitCostBeforeTax.value;
        shown.mrpInc = line.unitMrp.value;
        shown.salePriceInc = line.unitPrice.value;
        VariationLine made = batchLine(product, shown, quantity);
        made.id->purchaseQty = quantity;
        batches = {made};
    } else if (batches.isEmpty()) {
        std::optional<ProductVariationModel> here;
        for (const ProductVariationModel &v :
             product.variationLines.value_or(QList<ProductVariationModel>()))
            if (!here && v.location.value_or(QString()) == sourceId())
                here = v;
        batches = {batchLine(product, here, quantity)};
    } else if (batches.size() == 1) {
        // The one batch moves what the line says.
        batches.first().quantity = quantity;
        if (batches.first().id)
            batches.first().id->inStock = quantity;
    }
    if (isStatic) {
        StoLine added = line;
        added.variationLines = batches;
        added.editMode = false;
        if (added.quantity.text.trimmed().isEmpty() || added.quantity.value <= 0)
            added.quantity = written(format(quantity));
        itemLines.append(std::move(added));
        resetStaticProductLine();
    } else {
        change(false, index, [&](StoLine &l) { l.variationLines = batches; });
    }
    return true;
}

void AddStockTransferOrderController::subTotalAmountHandler(bool isStatic, qsizetype index)
{
    const StoLine *line = lineOf(isStatic, index);
    if (!line)
        return;
    const double q = movedQuantity(line->quantity);
    const double c = line->unitCostBeforeTax.value;
    const double t = taxOnExc(line->product, c);
    const EntryFigure total = written(format((c + t) * q));
    const EntryFigure tax = written(format(t * q));
    const EntryFigure inc = written(format(c + t));
    change(isStatic, index, [&](StoLine &l) {
        l.lineTotal = total;
        l.itemTax = tax;
        l.unitCostIncTax = inc;
    });
}

void AddStockTransferOrderController::convertIncExcAmountHandler(bool isStatic, qsizetype index)
{
    const StoLine *line = lineOf(isStatic, index);
    if (!line)
        return;
    const double b = line->unitCostIncTax.value;
    const EntryFigure exc = written(format(b - taxInInc(line->product, b)));
    change(isStatic, index, [&](StoLine &l) { l.unitCostBeforeTax = exc; });
}

void AddStockTransferOrderController::resetStaticProductLine()
{
    staticProductLine.update([](StoLine &line) {
        line = StoLine{};
        for (EntryFigure StoLine::*figure :
             {&StoLine::quantity, &StoLine::unitCostBeforeTax, &StoLine::unitCostIncTax,
              &StoLine::lineTotal, &StoLine::unitMrp, &StoLine::unitPrice,
              &StoLine::unitPriceIncTax, &StoLine::itemTax})
            line.*figure = blankFigure();
    });
}

void AddStockTransferOrderController::addProductHandlerForEdit(
    const stock_transfer_order::ItemLine &stored)
{
    const double q = stored.qty.value_or(0);
    const double x = stored.unitPriceExcTax.value_or(0);
    const double u = stored.itemTax.value_or(0); // per unit
    StoLine line;
    line.product = stored.product;
    line.variationLines = stored.variationLines;
    line.productName = stored.product ? stored.product->name.value_or(QString()) : QString();
    line.sku = stored.product ? stored.product->sku.value_or(QString()) : QString();
    line.quantity = written(format(q));
    line.unitMrp = written(format(stored.unitMrp.value_or(0)));
    line.unitPrice = written(format(stored.unitPrice.value_or(0)));
    line.unitCostBeforeTax = written(format(x));
    line.unitCostIncTax = written(format(x + u));
    line.itemTax = written(format(u * q));
    line.lineTotal = written(format((x + u) * q));
    itemLines.append(std::move(line));
}

void AddStockTransferOrderController::removeProduct(qsizetype index)
{
    if (index < 0 || index >= itemLines.size())
        return;
    {
        BusyGuard busy(isLoading);
        itemLines.removeAt(index);
    }
    snackbarV2(AlertType::success, u"Item Removed"_s);
}

void AddStockTransferOrderController::editProduct(const ProductModel &product, qsizetype index)
{
    change(false, index, [&](StoLine &line) {
        if (!line.product || line.product->id != product.id) {
            line.product = product;
            line.productName = product.name.value_or(QString());
            line.variationLines.clear();
        }
        line.editMode = false;
    });
}

void AddStockTransferOrderController::setEditMode(qsizetype index, bool on)
{
    change(false, index, [on](StoLine &line) { line.editMode = on; });
}

void AddStockTransferOrderController::setLineText(qsizetype index, EntryFigure StoLine::*member,
                                                  const QString &text)
{
    change(index < 0, index, [&](StoLine &line) { line.*member = (line.*member).typed(text); });
}

// ---- Saving

AddStockTransferOrderController::Built AddStockTransferOrderController::buildOrder() const
{
    const auto chosen = [](const std::optional<LocationModel> &l) {
        return l && !l->id.value_or(QString()).isEmpty();
    };
    if (!chosen(sourceLocation()) || !chosen(destinationLocation()))
        return {{}, u"Please select a source & destination location first"_s};
    if (QString opening = entry_save::openingRefusal(itemLines.isEmpty(), isLoading());
        !opening.isEmpty())
        return {{}, std::move(opening)};
    if (dateController.isEntryInvalid() || !dateController().isValid())
        return {{}, u"Enter a valid date in Date"_s};

    StockTransferOrder record = order;
    if (!isEditMode())
        record = StockTransferOrder{};
    if (const SessionState *session = SessionState::instance())
        record.business = session->business().id;
    const auto branch = [](const LocationModel &location,
                           const std::optional<stock_transfer_order::Branch> &stored) {
        stock_transfer_order::Branch b;
        b.locationId = location;
        // The branch's ledger account stays with the branch it was stored for.
        if (stored && stored->locationId && stored->locationId->id == location.id)
            b.ledgerAccId = stored->ledgerAccId;
        return b;
    };
    record.sourceBranch = branch(*sourceLocation(), order.sourceBranch);
    record.destinationBranch = branch(*destinationLocation(), order.destinationBranch);
    const QTime now = QTime::currentTime();
    record.date =
        DateTimeValue::local(QDateTime(dateController(), QTime(now.hour(), now.minute())));
    record.narration = narrationController();
    record.voucherSeries =
        voucherSeries().isEmpty() ? order.voucherSeries : std::optional(voucherSeries());
    record.gstType = gstType;

    std::vector<double> taxables;
    std::vector<double> taxes;
    std::vector<double> totals;
    record.itemLines.clear();
    for (qsizetype i = 0; i < itemLines.size(); ++i) {
        const StoLine &line = itemLines.at(i);
        if (!line.product)
            return {{}, u"Please Select Item Properly"_s};
        // The figures as the line shows them: a quantity of none or less is none to move.
        const std::pair<QStringView, EntryFigure StoLine::*> figures[] = {
            {qtyCaption, &StoLine::quantity},
            {u"Unit Cost (Before Tax)", &StoLine::unitCostBeforeTax},
            {u"MRP", &StoLine::unitMrp},
            {u"Unit Selling Price", &StoLine::unitPrice}};
        for (const auto &[caption, member] : figures)
            if (!(line.*member).isNumber())
                return {{}, entry_screen::lineRefusal(caption, i)};
        const double q = movedQuantity(line.quantity);
        const double c = line.unitCostBeforeTax.value;
        const double t = taxOnExc(line.product, c);
        stock_transfer_order::ItemLine sent;
        sent.product = line.product;
        sent.qty = q;
        sent.unitMrp = line.unitMrp.value;
        sent.unitPrice = line.unitPrice.value;
        sent.unitPriceExcTax = c;
        sent.unitPriceIncTax = c + t;
        sent.itemTax = t;
        sent.variationLines = line.variationLines;
        // A line of one batch moves that batch by the line's quantity, however it was typed
        // since the line was placed.
        if (!needsBatchChoice(*line.product) && sent.variationLines.size() == 1) {
            VariationLine &batch = sent.variationLines.first();
            batch.quantity = q;
            if (batch.id) {
                batch.id->inStock = q;
                batch.id->purchaseQty = q;
            }
        }
        record.itemLines.append(std::move(sent));
        taxables.push_back(c * q);
        taxes.push_back(t * q);
        totals.push_back((c + t) * q);
    }
    record.taxableValue = decimal_sum::sum(taxables);
    record.taxValue = decimal_sum::sum(taxes);
    record.subTotal = decimal_sum::sum(totals);
    record.finalTotal = record.subTotal;
    record.discount = record.discount.value_or(0);
    record.freightCharges = record.freightCharges.value_or(0);
    record.roundOffAmount = record.roundOffAmount.value_or(0);
    return {record, {}};
}

QCoro::Task<bool> AddStockTransferOrderController::saveButtonHandler()
{
    const bool editing = isEditMode();
    entry_save::Save<StockTransferOrder> how;
    how.build = entry_save::builtBy<StockTransferOrder>([this] { return buildOrder(); });
    how.sending.edit = editing;
    how.sending.send = entry_save::keptIfTaken<StockTransferOrder>(
        [editing, id = order.id.value_or(QString())](const StockTransferOrder &record) {
            QByteArray body = codec::encodeBytes(codec::write(record));
            return editing ? STOServices::patchVoucher(std::move(body), id)
                           : STOServices::postVoucher(std::move(body));
        });
    // Told apart from another order by its two branches, total and lines.
    how.sending.mark = [](const StockTransferOrder &o) {
        const auto idOf = [](const std::optional<stock_transfer_order::Branch> &b) {
            return b && b->locationId ? b->locationId->id.value_or(QString()) : QString();
        };
        entry_save::Mark mark;
        mark.party = idOf(o.sourceBranch) + u'>' + idOf(o.destinationBranch);
        mark.total = o.finalTotal.value_or(0);
        mark.lines = o.itemLines.size();
        if (o.createdAt && o.createdAt->isValid())
            mark.createdAt = o.createdAt->dateTime();
        return mark;
    };
    how.sending.latest = &STOServices::latestVouchers;
    how.sending.nameOf = [](const StockTransferOrder &o) {
        return o.voucherNo.value_or(QString());
    };
    how.sending.words = {u"order"_s, u"stock transfer order"_s, u"stock transfer orders list"_s};
    how.sending.askOpen = askOpenSaved;
    how.sending.askAgain = askCheckAgain;
    how.message = (editing ? updated : saved).toString();
    const auto sent = co_await entry_save::save(this, isLoading, m_unanswered, std::move(how));
    co_return sent.has_value();
}
