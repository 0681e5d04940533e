#include "app/modules/purchases/shared/purchase_entry_core.h"

#include "app/core/busy_guard.h"
#include "app/core/provided.h"
#include "app/core/refusal.h"
#include "app/core/toast_center.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/stock_batch.h"
#include "app/modules/purchases/shared/purchase_document.h"
#include "app/modules/purchases/shared/purchase_messages.h"
#include "app/session/session_state.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/form_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"

#include <QPointer>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The entry row's choice of a product asks nothing: its answer, as the look-up awaits it.
QCoro::Task<bool> chosen(bool taken)
{
    co_return taken;
}

} // namespace

PurchaseEntryCore::PurchaseEntryCore(purchase_line::Rules lineRules, QObject *parent)
    : QObject(parent)
    , rules(std::move(lineRules))
    , m_timeOfDay(QTime(openedAt.time().hour(), openedAt.time().minute()))
{
    if (const SessionState *session = SessionState::instance())
        decimalPoints = int(session->businessSettings().generalSettings.decimalPoints);
    entry_screen::bindTaxTypes(this, gstChoice, vatChoice, gstType, u"Non Tax"_s);
    // The figures are part of every total: the bars follow each keystroke of them.
    for (TextField *figure : {&discountController, &freightChargesController})
        connect(figure, &FieldBase::valueChanged, this, [this] { totalsTrigger.refresh(); });
}

PurchaseEntryCore::~PurchaseEntryCore()
{
    if (onCloseCallback)
        onCloseCallback();
}

std::optional<double> PurchaseEntryCore::readFigure(const EntryFigure &figure) const
{
    return rules.strict ? purchase_line::strictNumber(figure) : purchase_line::number(figure);
}

QString PurchaseEntryCore::figureText(double value) const
{
    const int places = rules.decimals < 0 ? decimalPoints : rules.decimals;
    return rules.asAmount ? formatting::amount(value, places)
                          : cleanDoubleValueDecimals(value, places);
}

void PurchaseEntryCore::addProductHandlerForEdit(const ProductModel &product,
                                                 const QList<ProductVariationModel> &variations,
                                                 double mrp, double price, double cost, double qty,
                                                 double tax)
{
    PurchaseLine line = storedLine(product, variations, mrp, price, cost, qty, tax);
    if (line.quantity.text.isEmpty())
        line.quantity = figureOf(u"1"_s);
    itemLines.append(std::move(line));
    resetStaticProductLine();
}

void PurchaseEntryCore::loadStoredLines(const PurchaseModel &stored)
{
    for (const purchase_model::ItemLine &line :
         stored.itemLines.value_or(QList<purchase_model::ItemLine>{})) {
        if (!line.product)
            continue;
        const QList<ProductVariationModel> batches =
            line.variations.value_or(QList<ProductVariationModel>{});
        // A document is sent with its quantity in its batches alone, and may come back so.
        std::vector<double> bought;
        for (const ProductVariationModel &batch : batches)
            bought.push_back(batch.purchaseQty.value_or(0));
        const double quantity = line.qty ? *line.qty : decimal_sum::sum(bought);
        addProductHandlerForEdit(*line.product, batches, line.unitMrp.value_or(0),
                                 line.unitPrice.value_or(0), line.unitPriceExcTax.value_or(0),
                                 quantity, line.itemTax.value_or(0));
    }
}

void PurchaseEntryCore::loadStoredDocument(const PurchaseModel &stored, bool keepsTime)
{
    purchaseData = stored;
    if (stored.supplier)
        supplier.load(*stored.supplier);
    discountController.load(figureText(stored.discount.value_or(0)));
    freightChargesController.load(figureText(stored.freightCharges.value_or(0)));
    if (isEdit() && stored.purchaseDate) {
        const QDateTime date = stored.purchaseDate->toLocal().dateTime();
        purchaseDateController.load(date.date());
        if (keepsTime)
            m_timeOfDay = date.time();
    }
    refNoController.load(stored.refNo.value_or(QString()));
    gstType = stored.gstType.value_or(QString());
}

void PurchaseEntryCore::loadStoredPurchase(const PurchaseModel &stored, bool keepsTime)
{
    isEdit = true;
    loadStoredDocument(stored, keepsTime);
}

QString PurchaseEntryCore::lineFigureRefusal(const PurchaseLine &line, qsizetype index,
                                             bool withPrices) const
{
    std::vector<std::pair<QStringView, PurchaseFigure>> figures{
        {purchase_messages::qtyCaption, &PurchaseLine::quantity},
        {purchase_messages::costCaption, &PurchaseLine::unitCostBeforeTax}};
    if (withPrices) {
        figures.push_back({purchase_messages::mrpCaption, &PurchaseLine::unitMrp});
        figures.push_back({purchase_messages::priceCaption, &PurchaseLine::unitPrice});
    }
    for (const auto &[caption, member] : figures) {
        if (!purchase_line::number(line.*member))
            return entry_screen::lineRefusal(caption, index);
    }
    // The server would book no goods, or negative goods, as given.
    if (purchase_line::counted(line.quantity) <= 0)
        return u"Enter a quantity above 0 in line "_s + QString::number(index + 1);
    return {};
}

// ---- Rows

const PurchaseLine *PurchaseEntryCore::confirmableRow(bool isStaticLine, qsizetype index) const
{
    const PurchaseLine *row = lineAt(isStaticLine, index);
    if (row && row->product)
        return row;
    refuse(isStaticLine ? u"Please select a product and batch"_s
                        : u"Please Select Item Properly"_s);
    return nullptr;
}

const PurchaseLine *PurchaseEntryCore::lineAt(bool isStaticLine, qsizetype index) const
{
    if (isStaticLine)
        return &staticProductLine.get();
    return index >= 0 && index < itemLines.size() ? &itemLines.at(index) : nullptr;
}

void PurchaseEntryCore::updateLine(bool isStaticLine, qsizetype index,
                                   const std::function<void(PurchaseLine &)> &change)
{
    if (isStaticLine)
        staticProductLine.update(change);
    else if (index >= 0 && index < itemLines.size())
        itemLines.update([&](QList<PurchaseLine> &lines) { change(lines[index]); });
}

double PurchaseEntryCore::tax(const std::optional<ProductModel> &product, double cost,
                              bool inclusive) const
{
    return purchase_document::unitTax(product, gstType(), cost, inclusive);
}

double PurchaseEntryCore::lineUnitTax(const ProductModel &product, double cost) const
{
    const QString type = gstType();
    return entry_screen::isTaxed(type) ? purchase_document::unitTax(product, type, cost) : 0;
}

std::optional<ProductVariationModel> PurchaseEntryCore::firstHere(const ProductModel &product) const
{
    const QString here = location().id.value_or(QString());
    for (const ProductVariationModel &line :
         product.variationLines.value_or(QList<ProductVariationModel>{})) {
        if (line.location.value_or(QString()) == here)
            return line;
    }
    return std::nullopt;
}

ProductVariationModel PurchaseEntryCore::firstHereOrBlank(const ProductModel &product) const
{
    if (std::optional<ProductVariationModel> here = firstHere(product))
        return *here;
    return stock_batch::blank(product.variationLines.value_or(QList<ProductVariationModel>{}));
}

bool PurchaseEntryCore::figuresRead(
    const PurchaseLine &row,
    std::initializer_list<std::pair<QStringView, PurchaseFigure>> figures) const
{
    for (const auto &[caption, member] : figures) {
        if (!readFigure(row.*member)) {
            refuse(entry_screen::notANumber(caption));
            return false;
        }
    }
    return true;
}

void PurchaseEntryCore::addProductHandler(const ProductModel &product,
                                          const ProductVariationModel &variation)
{
    const double cost = variation.purchasePriceExc.value_or(0);
    const double unitTax = tax(product, cost, false);
    staticProductLine.update([&](PurchaseLine &line) {
        line.productName = product.name.value_or(QString());
        line.sku = product.sku.value_or(QString());
        line.product = product;
        line.variation = variation;
        line.quantity = figureOf(rules.entryQuantity);
        line.unitMrp = writtenFigure(variation.mrpInc.value_or(0));
        line.unitPrice = writtenFigure(variation.salePriceInc.value_or(0));
        line.unitCostBeforeTax = writtenFigure(cost);
        // Shown as an amount whatever the entry's figures look like: it is what is paid a unit.
        line.unitCostIncTax = figureOf(formatting::amount(cost + unitTax, decimalPoints));
        line.itemTax = writtenFigure(unitTax);
        line.lineTotal = writtenFigure(cost + unitTax);
    });
}

QCoro::Task<bool> PurchaseEntryCore::searchProductWithSku(QString sku)
{
    return entry_screen::chooseBySku(this, std::move(sku), isLoading, [this](ProductModel product) {
        return chosen(selectProductHandler(product));
    });
}

QCoro::Task<> PurchaseEntryCore::scanBarcodeSku(QString scanned)
{
    if (!entry_screen::scannedCode(scanned))
        co_return;
    QPointer self(this);
    const bool found = co_await searchProductWithSku(scanned);
    if (self && found)
        snackbarV2(AlertType::success, u"Item has been added"_s);
}

void PurchaseEntryCore::subTotalAmountHandler(bool isStaticLine, qsizetype index)
{
    const PurchaseLine *row = lineAt(isStaticLine, index);
    if (!row)
        return;
    const std::optional<double> typed = readFigure(row->quantity);
    const std::optional<double> cost = readFigure(row->unitCostBeforeTax);
    // A figure that is no number yet leaves the row's worked-out figures as they were.
    if (!typed || !cost)
        return;
    const double quantity = countedQuantity(*typed);
    const double unitTax = tax(row->product, *cost, false);
    updateLine(isStaticLine, index, [&](PurchaseLine &line) {
        line.lineTotal = writtenFigure((*cost + unitTax) * quantity);
        line.itemTax = writtenFigure(unitTax * quantity);
        line.unitCostIncTax = writtenFigure(*cost + unitTax);
    });
    totalsTrigger.refresh();
}

void PurchaseEntryCore::convertIncExcAmountHandler(bool isStaticLine, qsizetype index)
{
    const PurchaseLine *row = lineAt(isStaticLine, index);
    if (!row)
        return;
    // Here a cleared cell counts as 0: the cost with tax is worked back from whatever it holds.
    if (row->unitCostIncTax.unread)
        return;
    const double inclusive = row->unitCostIncTax.value;
    const double inside = tax(row->product, inclusive, true);
    updateLine(isStaticLine, index, [&](PurchaseLine &line) {
        line.unitCostBeforeTax = writtenFigure(inclusive - inside);
    });
    totalsTrigger.refresh();
}

void PurchaseEntryCore::setLineText(bool isStaticLine, qsizetype index,
                                    QString PurchaseLine::*member, const QString &text)
{
    const PurchaseLine *row = lineAt(isStaticLine, index);
    if (!row || row->*member == text)
        return;
    updateLine(isStaticLine, index, [&](PurchaseLine &line) { line.*member = text; });
}

void PurchaseEntryCore::setLineText(bool isStaticLine, qsizetype index, PurchaseFigure member,
                                    const QString &text)
{
    const PurchaseLine *row = lineAt(isStaticLine, index);
    if (!row || (row->*member).text == text)
        return;
    updateLine(isStaticLine, index,
               [&](PurchaseLine &line) { line.*member = typedFigure(line.*member, text); });
    if (!rules.worksOutOnTyping)
        return;
    if (member == &PurchaseLine::unitCostIncTax)
        convertIncExcAmountHandler(isStaticLine, index);
    else if (member == &PurchaseLine::quantity || member == &PurchaseLine::unitCostBeforeTax ||
             member == &PurchaseLine::unitMrp || member == &PurchaseLine::unitPrice)
        subTotalAmountHandler(isStaticLine, index);
}

EntryFigure PurchaseEntryCore::writtenFigure(double value) const
{
    return figureOf(figureText(value));
}

EntryFigure PurchaseEntryCore::figureOf(const QString &text)
{
    return typedFigure(EntryFigure(), text);
}

EntryFigure PurchaseEntryCore::typedFigure(const EntryFigure &was, const QString &text)
{
    // Read as the entry's figures are read (digits, one point, and a minus, which the refusals
    // then name as no quantity); a text that is no number keeps the last number, unread.
    EntryFigure next = was;
    next.text = text;
    const std::optional<double> read = entry_screen::number(text);
    next.unread = !read;
    if (read)
        next.value = *read;
    return next;
}

void PurchaseEntryCore::increment(qsizetype index)
{
    const PurchaseLine *row = lineAt(false, index);
    if (!row)
        return;
    if (const QString refusal = incrementRefusal(*row); !refusal.isEmpty()) {
        refuse(refusal);
        return;
    }
    const std::optional<double> typed = readFigure(row->quantity);
    if (!typed)
        return;
    const double quantity = countedQuantity(*typed);
    updateLine(false, index, [&](PurchaseLine &line) {
        line.quantity = figureOf(formatting::plainNumber(quantity + 1));
    });
    subTotalAmountHandler(false, index);
}

void PurchaseEntryCore::decrement(qsizetype index)
{
    const PurchaseLine *row = lineAt(false, index);
    if (!row)
        return;
    const std::optional<double> quantity = readFigure(row->quantity);
    if (!quantity)
        return;
    if (*quantity <= 1) {
        removeProduct(index);
        return;
    }
    updateLine(false, index, [&](PurchaseLine &line) {
        line.quantity = figureOf(formatting::plainNumber(*quantity - 1));
    });
    subTotalAmountHandler(false, index);
}

void PurchaseEntryCore::removeProduct(qsizetype index)
{
    if (index < 0 || index >= itemLines.size())
        return;
    itemLines.removeAt(index);
    totalsTrigger.refresh();
    snackbarV2(AlertType::success, u"Item Removed"_s);
}

void PurchaseEntryCore::editProduct(const ProductModel &product, qsizetype index)
{
    const PurchaseLine *row = lineAt(false, index);
    if (!row || (row->product && row->product->id == product.id))
        return;
    // The line now holds the new product: its batches are settled again on confirming, and it
    // shows the new product's name; its figures stay as typed.
    const bool keepCode = keepsCodeOnProductChange();
    updateLine(false, index, [&](PurchaseLine &line) {
        line.product = product;
        line.variations.clear();
        line.productName = product.name.value_or(QString());
        if (!keepCode)
            line.sku = product.sku.value_or(QString());
    });
    totalsTrigger.refresh();
}

void PurchaseEntryCore::resetStaticProductLine()
{
    const EntryFigure blank = figureOf(rules.blank);
    staticProductLine.update([&](PurchaseLine &line) {
        line.product.reset();
        line.variation.reset();
        line.variations.clear();
        line.sku.clear();
        line.productName.clear();
        for (PurchaseFigure member :
             {&PurchaseLine::quantity, &PurchaseLine::unitCostBeforeTax,
              &PurchaseLine::unitCostIncTax, &PurchaseLine::lineTotal, &PurchaseLine::unitMrp,
              &PurchaseLine::unitPrice, &PurchaseLine::unitPriceIncTax, &PurchaseLine::itemTax})
            line.*member = blank;
    });
}

QString PurchaseEntryCore::addSentLine(purchase_document::Lines &lines, const ProductModel &product,
                                       const PurchaseLine &line, const QString &locationId,
                                       const purchase_document::LineFigures &figures,
                                       double unitTax, bool batchWise,
                                       const std::function<void(ProductVariationModel &)> &finish,
                                       const QString &noneSent) const
{
    const QString sku = product.sku.value_or(QString());
    QList<ProductVariationModel> sent;
    if (batchWise) {
        std::optional<QList<ProductVariationModel>> batches = purchase_document::sentBatches(
            line.variations, locationId, figures.cost, unitTax, figures.qty);
        if (!batches)
            return purchase_document::quantityMismatch(sku);
        sent = std::move(*batches);
    } else {
        ProductVariationModel batch =
            purchase_document::lineBatch(product, line.variations, locationId, figures);
        batch.purchaseQty = figures.qty;
        batch.purchasePriceTax = unitTax;
        if (finish)
            finish(batch);
        sent.append(std::move(batch));
    }
    if (sent.isEmpty() && !noneSent.isEmpty())
        return noneSent;
    if (!purchase_document::allOf(product, sent))
        return purchase_document::productMismatch(sku);
    lines.add(product, std::move(sent), figures, unitTax);
    return {};
}

QCoro::Task<bool> PurchaseEntryCore::confirmRow(PurchaseLine row, bool isStaticLine,
                                                qsizetype index, Confirming how)
{
    const ProductModel product = *row.product;
    QPointer self(this);
    BusyGuard busy(isLoading);
    if (isStaticLine) {
        if (how.direct) {
            const std::optional<ProductVariationModel> batch = how.typed(row);
            if (!batch)
                co_return false;
            row.variations = {*batch};
        } else {
            QList<ProductVariationModel> entered =
                co_await enteredBatches(product, {}, true, how.load);
            if (!self)
                co_return false;
            if (entered.isEmpty()) {
                refuse(how.noBatches);
                co_return false;
            }
            // What was typed meanwhile in the entry row stays with the line.
            row = staticProductLine();
            row.variations = std::move(entered);
        }
        if (how.blankIsOne && row.quantity.text.trimmed().isEmpty())
            row.quantity = figureOf(u"1"_s);
        placeEntry(std::move(row));
        co_return true;
    }

    QList<ProductVariationModel> batches = row.variations;
    if (how.direct) {
        if (batches.isEmpty()) {
            // The product's own stock here, as the line's one batch.
            const ProductVariationModel from = firstHere(product).value_or(ProductVariationModel{});
            ProductVariationModel batch;
            if (!how.newBatch)
                batch.id = from.id;
            batch.inStock = from.inStock.value_or(0);
            batch.purchasePriceExc = from.purchasePriceExc.value_or(0);
            batch.mrpInc = from.mrpInc.value_or(0);
            batch.salePriceInc = from.salePriceInc.value_or(0);
            batch.product = product.id;
            batches = {batch};
        }
    } else {
        QList<ProductVariationModel> entered =
            co_await enteredBatches(product, batches, false, how.load);
        if (!self)
            co_return false;
        if (entered.isEmpty()) {
            refuse(how.noBatches);
            co_return false;
        }
        batches = std::move(entered);
    }
    co_return settleLine(index, product, std::move(batches));
}

QCoro::Task<QList<ProductVariationModel>>
PurchaseEntryCore::enteredBatches(ProductModel product, QList<ProductVariationModel> given,
                                  bool isStaticLine, Confirming::Load load)
{
    if (!batchEntry)
        co_return given;
    for (const QString &refusal : load(given, isStaticLine))
        refuse(refusal);
    QPointer self(this);
    const std::optional<QList<ProductVariationModel>> saved =
        co_await batchEntry(std::move(product));
    if (!self)
        co_return {};
    // Left without saving: the line keeps the batches it had.
    co_return saved ? *saved : given;
}

void PurchaseEntryCore::placeEntry(PurchaseLine entry)
{
    entry.variation.reset();
    itemLines.append(std::move(entry));
    resetStaticProductLine();
    totalsTrigger.refresh();
}

bool PurchaseEntryCore::settleLine(qsizetype index, const ProductModel &product,
                                   QList<ProductVariationModel> batches)
{
    if (index < 0 || index >= itemLines.size() || itemLines.at(index).product != product)
        return false;
    updateLine(false, index, [&](PurchaseLine &line) { line.variations = std::move(batches); });
    totalsTrigger.refresh();
    return true;
}

std::optional<ProductVariationModel> PurchaseEntryCore::typedBatch(const PurchaseLine &entry) const
{
    const std::pair<QStringView, PurchaseFigure> figures[] = {
        {purchase_line::qtyCaption, &PurchaseLine::quantity},
        {purchase_line::costCaption, &PurchaseLine::unitCostBeforeTax},
        {purchase_line::mrpCaption, &PurchaseLine::unitMrp},
        {purchase_line::priceCaption, &PurchaseLine::unitPrice}};
    double read[4] = {};
    for (int f = 0; f < 4; ++f) {
        const std::optional<double> value = purchase_line::strictNumber(entry.*figures[f].second);
        if (!value) {
            refuse(entry_screen::notANumber(figures[f].first));
            return std::nullopt;
        }
        read[f] = *value;
    }
    ProductVariationModel batch;
    if (entry.variation)
        batch.id = entry.variation->id;
    batch.inStock = read[0];
    batch.purchasePriceExc = read[1];
    batch.mrpInc = read[2];
    batch.salePriceInc = read[3];
    if (entry.product)
        batch.product = entry.product->id;
    return batch;
}

PurchaseLine PurchaseEntryCore::storedLine(const ProductModel &product,
                                           const QList<ProductVariationModel> &variations,
                                           double mrp, double price, double cost, double qty,
                                           double tax) const
{
    PurchaseLine line;
    line.product = product;
    line.variations = variations;
    line.productName = product.name.value_or(QString());
    line.sku = product.sku.value_or(QString());
    line.quantity = writtenFigure(qty);
    line.unitMrp = writtenFigure(mrp);
    line.unitPrice = writtenFigure(price);
    line.unitCostBeforeTax = writtenFigure(cost);
    line.unitCostIncTax = writtenFigure(cost + tax);
    line.itemTax = writtenFigure(tax * qty);
    line.lineTotal = writtenFigure((cost + tax) * qty);
    return line;
}

// ---- Saving

QString PurchaseEntryCore::documentRefusal() const
{
    if (QString opening = entry_save::openingRefusal(itemLines.isEmpty(), isLoading());
        !opening.isEmpty())
        return opening;
    if (!hasSupplier())
        return purchase_messages::selectSupplier.toString();
    // A day typed in part, or one that does not exist (the 31st of February), is named and
    // nothing goes out.
    if (purchaseDateController.isEntryInvalid() || !purchaseDateController().isValid())
        return u"Enter a valid date in Date"_s;
    return {};
}

PurchaseEntryCore::ReturnedLine
PurchaseEntryCore::readReturnedLine(const PurchaseLine &line, qsizetype index,
                                    std::initializer_list<LineFigure> more)
{
    ReturnedLine read;
    purchase_document::LineFigures &f = read.figures;
    const std::pair<LineFigure, double *> figures[] = {
        {{purchase_line::qtyCaption, &PurchaseLine::quantity}, &f.qty},
        {{purchase_line::costCaption, &PurchaseLine::unitCostBeforeTax}, &f.cost},
        {{purchase_line::mrpCaption, &PurchaseLine::unitMrp}, &f.mrp},
        {{purchase_line::priceCaption, &PurchaseLine::unitPrice}, &f.price}};
    const auto readOne = [&](const LineFigure &figure) -> std::optional<double> {
        const std::optional<double> value = purchase_line::strictNumber(line.*figure.second);
        if (!value)
            read.refusal = entry_screen::lineRefusal(figure.first, index);
        return value;
    };
    for (const auto &[figure, into] : figures) {
        const std::optional<double> value = readOne(figure);
        if (!value)
            return read;
        *into = *value;
    }
    for (const LineFigure &figure : more) {
        const std::optional<double> value = readOne(figure);
        if (!value)
            return read;
        read.more.push_back(*value);
    }
    if (f.qty <= 0)
        read.refusal = u"Enter a quantity above 0 in line "_s + QString::number(index + 1);
    return read;
}

QString PurchaseEntryCore::chargesRefusal() const
{
    const std::pair<QStringView, const TextField *> charges[] = {
        {u"Discount Amount", &discountController}, {u"Freight Charges", &freightChargesController}};
    for (const auto &[caption, field] : charges) {
        if (!entry_screen::number((*field)()))
            return entry_screen::notANumber(caption);
    }
    return {};
}

void PurchaseEntryCore::openAtSelectedLocation()
{
    if (const SessionState *session = SessionState::instance())
        location = session->selectedLocation();
    purchaseDateController.load(openedAt.date());
}

void PurchaseEntryCore::takeFirstTaxType()
{
    if (const QString first = entry_screen::firstTaxType(); !first.isEmpty())
        gstType = first;
}

PurchaseModel PurchaseEntryCore::documentRecord(const QString &locationId,
                                                QList<purchase_model::ItemLine> lines,
                                                sale_model::TaxData taxData, double taxable,
                                                double tax, double finalTotal) const
{
    PurchaseModel record;
    if (isEdit())
        record.id = purchaseData.id;
    if (const SessionState *session = SessionState::instance()) {
        record.business = session->business().id;
        record.financialYear = session->financialYear().id;
    }
    record.location = locationId;
    record.purchaseDate = DateTimeValue::local(QDateTime(purchaseDateController(), m_timeOfDay));
    record.supplier = supplier();
    record.status = u"final"_s;
    record.refNo = refNoController();
    record.taxableValue = taxable;
    record.freightCharges = totalFreightCharges();
    record.taxValue = tax;
    record.gstType = gstType();
    record.discount = totalDiscount();
    record.finalTotal = finalTotal;
    record.dueAmount = 0;
    record.itemLines = std::move(lines);
    record.taxData = std::move(taxData);
    record.voucherSeries = voucherSeriesId();
    return record;
}

PurchaseModel PurchaseEntryCore::returnRecord(const QString &locationId,
                                              QList<purchase_model::ItemLine> lines,
                                              sale_model::TaxData taxData, double taxable,
                                              double tax, double finalTotal) const
{
    PurchaseModel record =
        documentRecord(locationId, std::move(lines), std::move(taxData), taxable, tax, finalTotal);
    record.isPurchaseReturn = true;
    record.type = u"Return"_s;
    record.paymentStatus = u"paid"_s;
    record.isPaid = true;
    record.roundOffAmount = 0;
    record.paymentLines = QList<TransactionModel>{};
    record.ogPurchaseId = isEdit() ? purchaseData.ogPurchaseId : purchaseData.id;
    return record;
}

// ---- Totals

// Summed as the figures are written, so that five hundred lines of "0.10" make exactly 50.00;
// a figure that is no number counts as nothing.
double PurchaseEntryCore::figureSum(PurchaseFigure member) const
{
    std::vector<double> terms;
    terms.reserve(std::size_t(itemLines.size()));
    for (const PurchaseLine &line : itemLines.get())
        terms.push_back(purchase_line::counted(line.*member));
    return decimal_sum::sum(terms);
}

double PurchaseEntryCore::qtyTotal() const
{
    std::vector<double> terms;
    terms.reserve(std::size_t(itemLines.size()));
    for (const PurchaseLine &line : itemLines.get())
        terms.push_back(countedQuantity(purchase_line::counted(line.quantity)));
    return decimal_sum::sum(terms);
}

double PurchaseEntryCore::totalTax() const
{
    return figureSum(&PurchaseLine::itemTax);
}

double PurchaseEntryCore::totalDiscount() const
{
    return entry_screen::numberOrZero(discountController());
}

double PurchaseEntryCore::totalFreightCharges() const
{
    return entry_screen::numberOrZero(freightChargesController());
}

double PurchaseEntryCore::grandTotal() const
{
    const double terms[] = {figureSum(&PurchaseLine::lineTotal), -totalDiscount(),
                            totalFreightCharges()};
    return decimal_sum::sum(terms);
}

QCoro::Task<bool> PurchaseEntryCore::sendBuilt(Built built, Rx<bool> &busy, Send send,
                                               LookedFor kind, QString added, QString updated)
{
    const bool editing = isEdit();
    const QString supplierId = built.record && built.record->supplier
                                   ? built.record->supplier->id.value_or(QString())
                                   : QString();
    entry_save::Save<PurchaseModel> how;
    how.build = entry_save::builtBy<PurchaseModel>([built = std::move(built)] { return built; });
    how.sending.edit = editing;
    how.sending.send = entry_save::keptIfTaken<PurchaseModel>(
        [send = std::move(send), editing](PurchaseModel record) {
            return send(std::move(record), editing);
        });
    // Told apart from another of the supplier's by its total and lines, and made after the first
    // try.
    how.sending.mark = [](const PurchaseModel &p) {
        entry_save::Mark mark;
        mark.party = p.supplier ? p.supplier->id.value_or(QString()) : QString();
        mark.total = p.finalTotal.value_or(0);
        mark.lines = p.itemLines ? p.itemLines->size() : 0;
        if (p.createdAt && p.createdAt->isValid())
            mark.createdAt = p.createdAt->dateTime();
        return mark;
    };
    how.sending.latest = [latest = std::move(kind.latest), supplierId] {
        return latest(supplierId);
    };
    how.sending.nameOf = [](const PurchaseModel &p) { return p.voucherNo.value_or(QString()); };
    how.sending.words = std::move(kind.words);
    how.sending.failed = editing ? kind.editFailed : kind.newFailed;
    how.sending.askOpen = askOpenSaved;
    how.sending.askAgain = askCheckAgain;
    how.message = editing ? updated : added;
    const auto sent = co_await entry_save::save(this, busy, m_unanswered, std::move(how));
    co_return sent.has_value();
}
