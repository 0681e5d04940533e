// The sales return as it is entered, and as the server stores it: its lines are the kit's
// document lines, whose figures the rows, the totals bar and the saved record all take from one
// function; the tax block with its per-rate summary and tax lines; the numbering by typed invoice
// number or by voucher series; the save through the kit's one save.
#include "app/modules/add_sales_return/controllers/add_sales_return_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/event_hub.h"
#include "app/core/provided.h"
#include "app/core/toast_center.h"
#include "app/data/api/services/pos_services.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/sale_entry_save.h"
#include "app/helpers/sale_events.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/voucher_series_dropdown.h"
#include "app/modules/add_sales_return/add_sales_return_constants.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"

#include <QPointer>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

AddSalesReturnController::AddSalesReturnController(QObject *parent)
    : QObject(parent)
{
    if (const SessionState *session = SessionState::instance())
        decimalPoints = int(session->businessSettings().generalSettings.decimalPoints);
    entry_screen::bindTaxTypes(this, gstChoice, vatChoice, gstType);
    // The bill discount is part of every total: the bars follow each keystroke of it.
    connect(&discountController, &FieldBase::valueChanged, this,
            [this] { totalsRefresh.refresh(); });
    connect(&dateController, &FieldBase::valueChanged, this, [this] { totalsRefresh.refresh(); });
    offerVoucherSeries(this, voucherSeriesId, sales_return::voucherType.toString());
}

QStringList AddSalesReturnController::getPermissions(bool edit)
{
    return {edit ? u"Edit Sale Return"_s : u"Add Sales Return"_s};
}

void AddSalesReturnController::onInit(const std::optional<route_args::AddSalesReturn> &arguments)
{
    if (const SessionState *session = SessionState::instance())
        location = session->selectedLocation();
    dateController.load(openedAt);
    if (const QString mode = defaultPOSTaxTreatmentMode(); !mode.isEmpty())
        taxTreatmentMode = mode;
    if (arguments) {
        isEdit = arguments->isEdit;
        SaleModel loaded = arguments->sale;
        if (!loaded.taxData)
            loaded.taxData = entry_screen::taxDataFor();
        sale.update([&](SaleModel &s) { s = loaded; });
        gstType = loaded.gstType.value_or(QString());
        project.id = loaded.projectId ? loaded.projectId->id : std::nullopt;
        project.isActive = true;
        discountController.load(formatting::amount(loaded.discount, decimalPoints));
        if (loaded.staff)
            staff = *loaded.staff;
        if (isEdit()) {
            invoiceNoController.load(loaded.invoiceNo.value_or(QString()));
            dateController.load(loaded.saleDate.toLocal().dateTime());
        }
        if (loaded.customer)
            customer.load(*loaded.customer);
        contact.load(loaded);
        if (loaded.voucherSeries)
            voucherSeriesId.load(*loaded.voucherSeries);
        for (const sale_model::ItemLine &stored :
             loaded.itemLines.value_or(QList<sale_model::ItemLine>{}))
            m_opening.append(document_line::fromStored(stored));
    }
    if (!isEdit()) {
        if (const QString first = entry_screen::firstTaxType(); !first.isEmpty())
            gstType = first;
        // A return is numbered in a return series, never in the series of the sale it returns:
        // without a return series the server numbers it.
        const std::optional<VoucherSeriesModel> series =
            getVoucherSeriesHelper(sales_return::voucherType.toString());
        voucherSeriesId.load(series ? series->id.value_or(QString()) : QString());
    }
    startTask(takeCatalogueSchemes());
    totalsRefresh.refresh();
}

QDateTime AddSalesReturnController::atTheMinute(const QDateTime &moment)
{
    return QDateTime(moment.date(), QTime(moment.time().hour(), moment.time().minute()));
}

// A sale's lines may carry a product trimmed of its tax scheme: the return would show and save
// no tax for goods that carry it. The catalogue's scheme is taken first, and the lines show only
// once they have it (a product the catalogue does not know keeps none: no tax).
QCoro::Task<> AddSalesReturnController::takeCatalogueSchemes()
{
    QList<ReturnLine> lines = std::exchange(m_opening, {});
    ProductLookupSource *catalogue = provided::find<ProductLookupSource>();
    const bool wanting = std::any_of(lines.begin(), lines.end(), [](const ReturnLine &line) {
        return !line.taxScheme && line.product && line.product->id;
    });
    if (catalogue && wanting) {
        QPointer self(this);
        BusyGuard busy(isLoading);
        for (ReturnLine &line : lines) {
            if (line.taxScheme || !line.product || !line.product->id)
                continue;
            const QList<ProductModel> found = co_await catalogue->searchProductWithCategoryHandler(
                line.product->name.value_or(QString()), QString());
            if (!self)
                co_return;
            for (const ProductModel &known : found) {
                if (known.id == line.product->id) {
                    line.taxScheme = known.taxScheme;
                    break;
                }
            }
        }
    }
    for (ReturnLine &line : lines)
        itemLines.append(std::move(line));
    if (!lines.isEmpty())
        resetStaticProductLine();
    totalsRefresh.refresh();
}

QString AddSalesReturnController::title() const
{
    return isEdit() ? sales_return::editTitle + sale().invoiceNo.value_or(QString())
                    : sales_return::addTitle.toString();
}

// ---- Lines

QCoro::Task<bool> AddSalesReturnController::selectProductHandler(ProductModel product)
{
    const QList<ProductVariationModel> batches =
        product.variationLines.value_or(QList<ProductVariationModel>{});
    if (batches.isEmpty()) {
        entry_screen::refuse(u"There's no batch/variation available"_s);
        co_return false;
    }
    if (product.isVariable) {
        entry_screen::refuse(u"Variable products are not supported"_s);
        co_return false;
    }
    if (batches.size() > 1)
        co_return co_await selectVariationHandler(std::move(product));
    // A batch kept at another location still serves: only one without an id cannot be returned.
    const ProductVariationModel &batch = batches.first();
    if (!batch.id) {
        entry_screen::refuse(u"This product is not available at "_s +
                             location().name.value_or(QString()));
        co_return false;
    }
    addProductHandler(product, batch);
    co_return true;
}

QCoro::Task<bool> AddSalesReturnController::selectVariationHandler(ProductModel product)
{
    if (!batchPicker)
        co_return false;
    QPointer self(this);
    const std::optional<ProductVariationModel> chosen = co_await batchPicker(
        product, product.variationLines.value_or(QList<ProductVariationModel>{}));
    if (!self || !chosen)
        co_return false;
    addProductHandler(product, *chosen);
    co_return true;
}

void AddSalesReturnController::addProductHandler(const ProductModel &product,
                                                 const ProductVariationModel &batch)
{
    staticProductLine = document_line::fromBatch(
        product, batch, {gstType(), taxTreatmentMode() == u"Exclusive", decimalPoints});
}

bool AddSalesReturnController::subTotalAmountHandler(bool isStatic, qsizetype index)
{
    if (isStatic && !staticProductLine().product) {
        entry_screen::refuse(u"Select Product First"_s);
        return false;
    }
    if (!isStatic && (index < 0 || index >= itemLines.size()))
        return false;
    if (document_line::unreadFigure(isStatic ? staticProductLine() : itemLines.at(index))) {
        entry_screen::refuse(u"Some Error Occured"_s);
        return false;
    }
    return true;
}

bool AddSalesReturnController::confirmAddProductHandler()
{
    const ReturnLine &entry = staticProductLine();
    if (!entry.product || !entry.variation) {
        entry_screen::refuse(u"Please select a product and batch"_s);
        return false;
    }
    if (const std::optional<QStringView> caption = document_line::unreadFigure(entry)) {
        entry_screen::refuse(EntryFigure::refusal(*caption));
        return false;
    }
    ReturnLine line = entry;
    line.sku.clear();
    line.lineDiscountType = u"fixed"_s;
    line.unitPurchasePrice = entry.variation->purchasePriceExc.value_or(0);
    itemLines.append(std::move(line));
    totalsRefresh.refresh();
    resetStaticProductLine();
    return true;
}

void AddSalesReturnController::resetStaticProductLine()
{
    ReturnLine blank;
    blank.quantity = EntryFigure(0, u"0"_s);
    staticProductLine = blank;
}

void AddSalesReturnController::addProductHandlerForEdit(const sale_model::ItemLine &stored)
{
    itemLines.append(document_line::fromStored(stored));
    resetStaticProductLine();
}

void AddSalesReturnController::removeProduct(qsizetype index)
{
    if (index < 0 || index >= itemLines.size())
        return;
    itemLines.removeAt(index);
    totalsRefresh.refresh();
}

void AddSalesReturnController::increment(qsizetype index)
{
    if (index < 0 || index >= itemLines.size())
        return;
    const ReturnLine &line = itemLines.at(index);
    if (line.product && line.product->isVariable) {
        entry_screen::refuse(u"We can't do that"_s);
        return;
    }
    itemLines.update([&](QList<ReturnLine> &lines) { document_line::step(lines[index], 1); });
    totalsRefresh.refresh();
}

void AddSalesReturnController::decrement(qsizetype index)
{
    if (index < 0 || index >= itemLines.size())
        return;
    // A return of no goods, or of fewer than none, is no line: at one or less minus removes it.
    if (itemLines.at(index).quantity <= 1) {
        removeProduct(index);
        return;
    }
    itemLines.update([&](QList<ReturnLine> &lines) { document_line::step(lines[index], -1); });
    totalsRefresh.refresh();
}

void AddSalesReturnController::handleCustomerSelecion(const AccountModel &account)
{
    contact.take(account);
    sale.update([&](SaleModel &s) { s.taxData = entry_screen::taxDataFor(&account); });
    totalsRefresh.refresh();
    customer.setValue(account);
}

// ---- Look-ups

QCoro::Task<bool> AddSalesReturnController::searchProductWithSku(QString sku)
{
    return entry_screen::chooseBySku(this, std::move(sku), isLoading, [this](ProductModel product) {
        return selectProductHandler(std::move(product));
    });
}

QCoro::Task<> AddSalesReturnController::scanBarcodeSku(QString scanned)
{
    if (!entry_screen::scannedCode(scanned))
        co_return;
    QPointer self(this);
    const bool found = co_await searchProductWithSku(scanned);
    if (!self || !found || !staticProductLine().variation)
        co_return;
    // The page that scans shows no entry row: what was found goes into the cart, or is told not
    // to have gone.
    if (subTotalAmountHandler(true) && confirmAddProductHandler())
        snackbarV2(AlertType::success, u"Item has been added"_s);
}

// ---- Figures and totals

document_line::TaxRules AddSalesReturnController::taxRules() const
{
    return {gstType(), taxTreatmentMode() == u"Exclusive"};
}

document_line::LineFigures AddSalesReturnController::figuresOf(const ReturnLine &line) const
{
    return document_line::figuresOf(line, taxRules());
}

QString AddSalesReturnController::itemTaxText(const ReturnLine &line) const
{
    return formatting::amount(figuresOf(line).tax, decimalPoints);
}

QString AddSalesReturnController::subTotalText(const ReturnLine &line) const
{
    return formatting::amount(figuresOf(line).total, decimalPoints);
}

document_line::Totals AddSalesReturnController::totals() const
{
    return document_line::totalsOf(itemLines.get(), taxRules());
}

double AddSalesReturnController::grandTotal() const
{
    return totals().total - totalDiscount();
}

double AddSalesReturnController::totalDiscount() const
{
    return entry_screen::numberOrZero(discountController());
}

double AddSalesReturnController::qtyTotal() const
{
    return totals().quantity;
}

double AddSalesReturnController::totalTax() const
{
    return totals().tax;
}

// ---- Saving

AddSalesReturnController::Built AddSalesReturnController::buildSaleReturn() const
{
    if (QString opening = entry_save::openingRefusal(itemLines.isEmpty(), isLoading());
        !opening.isEmpty())
        return {{}, opening};
    if (!customer() || customer()->id.value_or(QString()).isEmpty())
        return {{}, u"Please select a customer"_s};
    const QDateTime date = dateController();
    if (!date.isValid()) {
        // A date typed in part asks for the rest; a whole one that is no real moment (the 31st
        // of February) is named, and nothing goes out.
        if (dateController.entryText().trimmed().size() < 16)
            return {{}, u"Please enter a date and time"_s};
        return {{}, u"Enter a valid date and time in Date"_s};
    }

    const QString type = gstType();
    const document_line::TaxRules rules = taxRules();
    QList<sale_model::ItemLine> lines;
    for (qsizetype i = 0; i < itemLines.size(); ++i) {
        const ReturnLine &line = itemLines.at(i);
        // Refused at its cell already, where the user sees which figure it is.
        if (document_line::unreadFigure(line))
            return {{}, u"Some Error Occured"_s};
        const document_line::LineFigures f = document_line::figuresOf(line, rules);
        // The server would book a return of no goods, or of negative goods, as given.
        if (f.quantity <= 0)
            return {{}, u"Enter a quantity above 0 in line "_s + QString::number(i + 1)};
        sale_model::ItemLine item;
        item.product = line.product;
        item.variationId = line.variation;
        item.quantity = f.quantity;
        item.unitPriceBeforeDiscount = line.unitPrice;
        item.unitPrice = f.unitWithTax;
        item.unitMrp = line.unitMrp;
        item.lineDiscountType = line.lineDiscountType;
        item.lineDiscountAmount = line.lineDiscountAmount;
        item.unitPriceIncTax = f.unitWithTax;
        item.unitPriceExcTax = f.unitWithTax - f.unitTax;
        item.itemTax = f.tax;
        item.sellLineNote = line.sellLineNote;
        item.isHidden = line.isHidden;
        item.unitPurchasePrice = line.unitPurchasePrice;
        lines.append(std::move(item));
    }
    const document_line::Totals sums = document_line::totalsOf(itemLines.get(), rules);
    const double total = sums.total;
    const double tax = sums.tax;

    sale_model::TaxData taxData;
    taxData.placeOfSupply = contact.stateController();
    taxData.stateCode = contact.stateCodeController();
    taxData.customerTreatment = entry_screen::treatmentIn(sale().taxData);
    sums.summary.fill(taxData, type, total, tax);

    const SaleModel &loaded = sale();
    SaleModel record;
    if (isEdit())
        record.id = loaded.id;
    if (const SessionState *session = SessionState::instance()) {
        record.business = session->business().id;
        record.financialYear = session->financialYear().id;
    }
    record.location = location().id;
    record.customer = customer();
    record.isSaleReturn = true;
    record.status = u"final"_s;
    record.isQuotation = false;
    record.paymentStatus = u"paid"_s;
    record.isPaid = true;
    const QString invoiceNo = invoiceNoController();
    if (!invoiceNo.isEmpty())
        record.invoiceNo = invoiceNo;
    else if (!voucherSeriesId().isEmpty())
        record.voucherSeries = voucherSeriesId();
    record.refNo = loaded.invoiceNo;
    record.gstType = type;
    record.saleType = u"Return"_s;
    record.taxableValue = total - tax;
    record.taxValue = tax;
    record.discount = totalDiscount();
    record.finalTotal = total - totalDiscount();
    record.dueAmount = 0;
    record.roundOffAmount = 0;
    record.freightCharges = 0;
    record.amoundPaid = 0;
    record.itemLines = lines;
    record.saleDate = DateTimeValue::local(date);
    SaleModel returned;
    returned.id = isEdit() ? (loaded.ogSaleId ? loaded.ogSaleId->id : std::nullopt) : loaded.id;
    returned.saleDate = DateTimeValue::local(QDateTime(QDate(1, 1, 1), QTime(0, 0)));
    record.ogSaleId = returned;
    record.dayRegister = loaded.dayRegister;
    record.jobSheetId = loaded.jobSheetId;
    record.jobSheetNo = loaded.jobSheetNo;
    record.isForRepair = loaded.isForRepair;
    record.staff = staff();
    ProjectModel projectRecord;
    projectRecord.id = project.id;
    projectRecord.isActive = true;
    record.projectId = projectRecord;
    record.shippingAddress = contact.shipping();
    record.taxData = taxData;
    return {record, {}};
}

QCoro::Task<bool> AddSalesReturnController::saveSaleHandler()
{
    const bool editing = isEdit();
    entry_save::Save<SaleModel> save;
    save.build = [this](QString *refusal) {
        Built built = buildSaleReturn();
        *refusal = built.refusal;
        return built.record;
    };
    save.sending = entry_save::saleReturnSending(editing);
    save.sending.askOpen = askOpenSaved;
    save.sending.askAgain = askCheckAgain;
    save.announce = [editing](const entry_save::Sent<SaleModel> &sent) {
        EventHub::publish(SaleReturnSavedEvent{sent.document, editing});
    };
    save.message = editing ? u"Sale return has been updated successfully"_s
                           : u"Sale return has been saved successfully"_s;
    const std::optional<entry_save::Sent<SaleModel>> sent =
        co_await entry_save::save(this, isLoading, m_unanswered, std::move(save));
    co_return sent.has_value();
}
