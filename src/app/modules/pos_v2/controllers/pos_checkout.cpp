// The end of a bill: saving it as a sale, a draft or a kitchen order, and the order's tables.

#include "app/core/container.h"
#include "app/core/event_hub.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/order_services.h"
#include "app/data/api/services/pos_services.h"
#include "app/helpers/contact_fields.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/kot_printing.h"
#include "app/helpers/pos_helpers.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/helpers/sale_entry_save.h"
#include "app/helpers/sale_events.h"
#include "app/modules/pos_v2/controllers/pos_amounts.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"

#include <QCoreApplication>
#include <QDebug>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

void tell(const QString &message)
{
    snackbarV2(AlertType::success, message);
}

QString textOf(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

bool hasIdText(const std::optional<QString> &id)
{
    return id && !id->isEmpty();
}

bool sameTable(const TableModel &a, const TableModel &b)
{
    return a.id && b.id && *a.id == *b.id;
}

// A line's entry as a number. Unlike the totals, which count a blank entry as 0, a save reads
// every entry it sends: a blank or mistyped one is refused rather than sent as some number.
std::optional<double> entryNumber(const QString &entry)
{
    if (entry.trimmed().isEmpty())
        return std::nullopt;
    return pos_amounts::read(entry);
}

// One cart line's entry as a number. The first entry that does not read is kept in `error`
// with the line and its product, so the cashier knows where to look; later ones would only hide
// it.
double lineNumber(const QString &entry, const sale_model::ItemLine &cartLine, qsizetype i,
                  const QString &name, QString *error)
{
    const std::optional<double> value = entryNumber(entry);
    if (!value && error->isEmpty()) {
        const QString product = cartLine.product ? textOf(cartLine.product->name) : QString();
        *error = u"Line %1 (%2): the %3 is not a number"_s.arg(i + 1).arg(product, name);
    }
    return value.value_or(0);
}

// A cart line as both request bodies send it, so far as they agree: the product and variation,
// the entries as typed, the note and the purchase price. Empty once an entry does not read; the
// numbers the sale works its tax out from come with it.
struct TypedLine
{
    sale_model::ItemLine line;
    double quantity = 0;
    double price = 0;
    double discount = 0;
};

std::optional<TypedLine> typedLine(const PosV2Controller &controller, qsizetype i, QString *error)
{
    const sale_model::ItemLine &cartLine = controller.cartLines.get()[i];
    const auto number = [&](const QString &key, const QString &name) {
        return lineNumber(controller.dependency(key, i), cartLine, i, name, error);
    };
    TypedLine typed;
    typed.quantity = number(u"quantity"_s, u"quantity"_s);
    typed.price = number(u"unitPrice"_s, u"price"_s);
    typed.discount = number(u"lineDiscountAmount"_s, u"discount"_s);
    const double mrp = number(u"unitMrp"_s, u"MRP"_s);
    if (!error->isEmpty())
        return std::nullopt;
    sale_model::ItemLine &line = typed.line;
    line.product = cartLine.product;
    line.variationId = cartLine.variationId;
    line.quantity = typed.quantity;
    line.unitPriceBeforeDiscount = typed.price;
    line.unitMrp = mrp;
    line.lineDiscountType = controller.dependency(u"lineDiscountType", i);
    line.lineDiscountAmount = typed.discount;
    line.sellLineNote = controller.dependency(u"sellLineNote", i);
    line.unitPurchasePrice = cartLine.unitPurchasePrice;
    return typed;
}

// The date of a bill or an order: the date input read to the minute, or now when it is empty.
std::optional<QDateTime> billDate(const QString &entry)
{
    QDateTime moment = QDateTime::currentDateTime();
    if (!entry.trimmed().isEmpty())
        moment = QDateTime::fromString(entry.trimmed(), u"dd-MM-yyyy HH:mm"_s);
    if (!moment.isValid())
        return std::nullopt;
    const QTime time = moment.time();
    return QDateTime(moment.date(), QTime(time.hour(), time.minute()));
}

// The bill's customer as a request body carries it. A price group that arrived as its bare id
// is sent as no price group: the sale and order readers take a price group record or null and
// refuse the whole bill for an id text.
std::optional<AccountModel> bodyCustomer(const AccountModel &customer)
{
    AccountModel sent = customer;
    if (sent.inventoryPriceGroup && !sent.inventoryPriceGroup->record())
        sent.inventoryPriceGroup.reset();
    return sent;
}

} // namespace

PosV2Controller::AfterSave PosV2Controller::defaultAfterSave()
{
    AfterSave hooks;
    hooks.printInvoice = [](const SaleModel &sale) {
        // The long-lived print controller, made here when the session has not made it yet.
        PrintInvoiceControllerV2 *printer = printInvoiceController();
        startTask(printer->printInvoice(sale));
    };
    hooks.printKot = [](const OrderModel &order) { KotPrinting::print(order); };
    hooks.showPrintDialogue = [](const SaleModel &draft) { PosHelpers::showPrintDialogue(draft); };
    hooks.sendWhatsApp = [](const SaleModel &sale) {
        const AccountModel customer = sale.customer.value_or(AccountModel{});
        startTask(PosHelpers::sendLocalWhatsAppMessage(
            customer.phone, sale.invoiceNo.value_or(QString()), customer.name.value_or(QString()),
            sale.uId, sale.finalTotal, sale.discount, sale.subTotal.value_or(0), false, sale));
    };
    return hooks;
}

// ---- Request bodies

std::optional<SaleModel> PosV2Controller::buildSale(bool isDraft, const OrderModel *billedOrder,
                                                    QString *error) const
{
    const QString type = gstType();
    const bool taxed = entry_screen::isTaxed(type);
    const bool gst = entry_screen::isGst(type);
    const bool exclusiveMode = taxTreatmentMode() == u"Exclusive";

    QList<sale_model::ItemLine> lines;
    double grossTotal = 0;
    double taxTotal = 0;
    sale_model::TaxData taxData;
    const QList<sale_model::ItemLine> &cart = cartLines.get();
    for (qsizetype i = 0; i < cart.size(); ++i) {
        const sale_model::ItemLine &cartLine = cart[i];
        std::optional<TypedLine> typed = typedLine(*this, i, error);
        if (!typed)
            return std::nullopt;
        const double q = typed->quantity;
        const double net = typed->price - typed->discount;

        double unitTax = 0;
        double taxable = net * q;
        double unitWithTax = net;
        double rate = 0;
        if (taxed) {
            if (cartLine.product && cartLine.product->taxScheme)
                rate = cartLine.product->taxScheme->value.value_or(0);
            const TaxHelpers::SaleLineTax tax =
                TaxHelpers::saleLineTax(net, q, rate, exclusiveMode);
            unitTax = tax.unitTax;
            taxable = tax.taxable;
            unitWithTax = tax.unitPrice;
        }
        const double lineTax = unitTax * q;
        if (gst) {
            const std::optional<QString> taxId =
                cartLine.product ? cartLine.product->taxId : std::nullopt;
            auto entry = std::find_if(taxData.taxIdSummary.begin(), taxData.taxIdSummary.end(),
                                      [&](const auto &e) { return e.taxId == taxId; });
            if (entry == taxData.taxIdSummary.end()) {
                sale_model::TaxIdSummary added;
                added.taxId = taxId;
                added.taxPercentage = rate;
                added.taxableAmount = taxable;
                added.taxAmount = lineTax;
                taxData.taxIdSummary.append(added);
            } else {
                entry->taxableAmount = entry->taxableAmount.value_or(0) + taxable;
                entry->taxAmount = entry->taxAmount.value_or(0) + lineTax;
            }
        }

        sale_model::ItemLine &line = typed->line;
        line.unitPrice = unitWithTax;
        line.unitPriceIncTax = unitWithTax;
        line.unitPriceExcTax = unitWithTax - unitTax;
        line.itemTax = lineTax;
        if (!isDraft)
            line.staff = cartLine.staff;
        lines.append(std::move(line));
        grossTotal += unitWithTax * q;
        taxTotal += lineTax;
    }

    const std::optional<QDateTime> date = billDate(saleDateController.value());
    if (!date) {
        *error = u"The date \"%1\" is not a date of the form dd-MM-yyyy HH:mm"_s.arg(
            saleDateController.value());
        return std::nullopt;
    }

    if (taxed) {
        taxData.taxMode = type == u"Domestic" ? u"VAT"_s : u"GST"_s;
        taxData.eWayBillNo = eWayBillNoController.value();
        taxData.customerTreatment = entry_screen::treatmentIn(currentSale.taxData);
        taxData.totalTaxAmount = taxTotal;
        taxData.totalTaxableAmount = grossTotal - taxTotal;
        taxData.placeOfSupply = contact.stateController.value();
        taxData.stateCode = contact.stateCodeController.value();
        taxData.taxTreatment = type;
        taxData.taxLines = TaxHelpers::taxLines(taxData.taxIdSummary, type);
    } else {
        taxData = sale_model::TaxData{};
        taxData.totalTaxAmount = 0;
        taxData.totalTaxableAmount = grossTotal;
    }

    const SessionState *session = SessionState::instance();
    SaleModel sale;
    if (isEditMode() && !isDraft)
        sale.id = currentSale.id;
    if (session) {
        sale.business = session->business().id;
        sale.location = session->selectedLocation().id;
        sale.financialYear = session->financialYear().id;
    }
    sale.customer = bodyCustomer(selectedCustomer());
    sale.status = isDraft ? u"draft"_s : u"final"_s;
    sale.paymentStatus = u"due"_s;
    sale.taxableValue = grossTotal - taxTotal;
    sale.taxValue = taxTotal;
    // The stored return credit of an edited sale goes back with it: a PATCH without it would
    // wipe the credit the sale was paid with.
    if (isEditMode() && !isDraft)
        sale.saleReturnTotal = currentSale.saleReturnTotal;
    sale.discount = totalDiscount();
    sale.finalTotal = grossTotal - totalDiscount();
    sale.staffNote = staffNoteController.value();
    sale.itemLines = lines;
    sale.paymentLines = isDraft ? QList<TransactionModel>{} : paymentLines.get();
    sale.gstType = type;
    sale.amoundPaid = isDraft ? 0 : totalPaid();
    sale.saleType = u"Sales"_s;
    sale.saleDate = DateTimeValue::local(*date);
    if (!isDraft)
        sale.dayRegister = currentSale.dayRegister;
    sale.jobSheetId = currentSale.jobSheetId;
    sale.jobSheetNo = currentSale.jobSheetNo;
    sale.isForRepair = currentSale.isForRepair;
    if (!isDraft) {
        if (billedOrder)
            sale.order = *billedOrder;
        else if (isEditMode())
            sale.order = currentSale.order;
        else
            sale.order = currentOrder;
        sale.draftId = draftId;
    }
    sale.staff = selectedStaff();
    ProjectModel project;
    project.id = selectedProject().id;
    project.isActive = true;
    sale.projectId = project;
    sale.shippingAddress = contact.shipping();
    sale.taxData = taxData;
    if (!isDraft) {
        if (!invoiceNoController.value().isEmpty())
            sale.invoiceNo = invoiceNoController.value();
        else
            sale.voucherSeries = voucherSeriesId();
    }
    return sale;
}

std::optional<OrderModel> PosV2Controller::buildOrder(QString *error) const
{
    const bool exclusiveMode = taxTreatmentMode() == u"Exclusive";
    QList<sale_model::ItemLine> lines;
    const QList<sale_model::ItemLine> &cart = cartLines.get();
    for (qsizetype i = 0; i < cart.size(); ++i) {
        std::optional<TypedLine> typed = typedLine(*this, i, error);
        const double tax = lineNumber(dependency(u"itemTax", i), cart[i], i, u"tax"_s, error);
        if (!typed || !error->isEmpty())
            return std::nullopt;
        const double q = typed->quantity;
        const double p = typed->price;
        // A line of no quantity carries no tax per unit, rather than a division by zero that
        // would reach the server as no number at all.
        const double unitTax = q == 0 ? 0 : tax / q;
        sale_model::ItemLine &line = typed->line;
        // An exclusive entry holds the price before tax, an inclusive one the price with it;
        // the line carries both, as the sale of the same cart does.
        const double withTax = exclusiveMode ? p + unitTax : p;
        line.unitPrice = withTax;
        line.unitPriceIncTax = withTax;
        line.unitPriceExcTax = withTax - unitTax;
        line.itemTax = tax;
        lines.append(std::move(line));
    }
    const std::optional<QDateTime> date = billDate(saleDateController.value());
    if (!date) {
        *error = u"The date \"%1\" is not a date of the form dd-MM-yyyy HH:mm"_s.arg(
            saleDateController.value());
        return std::nullopt;
    }

    const SessionState *session = SessionState::instance();
    OrderModel order;
    order.id = currentOrder.id;
    if (session) {
        order.business = session->business().id;
        order.location = session->selectedLocation().id;
    }
    order.table = currentOrder.table;
    order.date = DateTimeValue::local(*date);
    order.customer = bodyCustomer(selectedCustomer());
    order.isPaid = false;
    order.status = u"Pending With Kitchen"_s;
    order.orderType = orderType();
    order.taxableValue = grandTotal() - totalTax();
    order.taxValue = totalTax();
    order.finalTotal = grandTotal();
    const QByteArray note = staffNoteController.value().toUtf8();
    order.staffNote = boost::json::string(note.constData(), std::size_t(note.size()));
    order.staff = selectedStaff();
    order.itemLines = lines;
    return order;
}

// ---- Sale

double PosV2Controller::billTotal() const
{
    QString failure;
    const std::optional<SaleModel> sale = buildSale(false, nullptr, &failure);
    return sale ? sale->finalTotal : grandTotal();
}

QCoro::Task<bool> PosV2Controller::saveSale(bool isPrintRequired)
{
    return saveSaleWith(isPrintRequired, std::nullopt);
}

QCoro::Task<bool> PosV2Controller::saveSaleWith(bool isPrintRequired,
                                                std::optional<OrderModel> order)
{
    if (const QString opening = entry_save::openingRefusal(cartLines.isEmpty(), isLoading());
        !opening.isEmpty()) {
        entry_screen::refuse(opening);
        co_return false;
    }
    if (!hasIdText(selectedCustomer().id)) {
        entry_screen::refuse(u"Please select a Customer"_s);
        co_return false;
    }
    Q_EMIT closePanelRequested();
    BusyCount::Hold busy(isLoading);

    QString failure;
    std::optional<SaleModel> sale = buildSale(false, order ? &*order : nullptr, &failure);
    if (!sale) {
        qWarning().noquote() << "Sale not saved:" << failure;
        entry_screen::refuse(failure);
        co_return false;
    }
    const std::optional<QString> customerId = selectedCustomer().id;
    paymentLines.update([&](QList<TransactionModel> &lines) {
        for (TransactionModel &line : lines) {
            if (line.from)
                line.from->id = customerId;
        }
    });
    sale->paymentLines = paymentLines.get();

    const bool isDueSaleAllowed = SessionState::granted({u"Add Due Sale"_s});
    // Paid and total are compared as the bill shows them: the total sent is unrounded, and a
    // payment of the total on screen must not leave a fraction of the last decimal due.
    const auto shown = [this](double value) {
        return pos_amounts::read(formatting::amount(value, decimalPoints)).value_or(value);
    };
    if (shown(totalPaid()) < shown(sale->finalTotal) && !isDueSaleAllowed) {
        entry_screen::refuse(u"You can't save with paid amount less than total amount"_s);
        co_return false;
    }

    QPointer self(this);
    const bool editing = isEditMode();
    entry_save::Sending<SaleModel> how = entry_save::saleSending(editing);
    if (confirmOpenSavedSale)
        how.askOpen = [ask = confirmOpenSavedSale](SaleModel found, QString,
                                                   QString) -> QCoro::Task<bool> {
            co_return co_await ask(found);
        };
    how.askAgain = askCheckAgain;
    const std::optional<entry_save::Sent<SaleModel>> sent =
        co_await entry_save::send(this, m_unanswered, *sale, std::move(how));
    if (!self)
        co_return false;
    busy.release();
    if (!sent)
        co_return false;
    const std::optional<SaleModel> saved = sent->document;
    if (editing) {
        resetHandler();
        // The print runs on its own; the screen already left, so its end moves nothing.
        if (isPrintRequired && afterSave.printInvoice)
            afterSave.printInvoice(*saved);
        tell(u"Sale has been updated successfully"_s);
        // Last: the screen's end ends this controller.
        Q_EMIT closeScreenRequested();
        co_return true;
    }

    if (isPrintRequired && afterSave.printInvoice)
        afterSave.printInvoice(*saved);
    if (const auto &customer = saved->customer;
        afterSave.sendWhatsApp && customer && customer->phone)
        afterSave.sendWhatsApp(*saved);
    resetHandler();
    // The draft is finished with this sale; the next bill of the visit comes from no draft.
    draftId.reset();
    tell(u"Sale has been saved successfully"_s);
    co_return true;
}

// ---- Draft

QCoro::Task<> PosV2Controller::draftHandler()
{
    if (!hasIdText(selectedCustomer().id)) {
        entry_screen::refuse(u"Please select a Customer"_s);
        co_return;
    }
    // Each start sends a draft of its own: a second tap while one is on its way is refused.
    if (isLoading()) {
        entry_screen::refuse(u"Please wait while loading"_s);
        co_return;
    }
    Q_EMIT closePanelRequested();
    BusyCount::Hold busy(isLoading);
    QString failure;
    const std::optional<SaleModel> draft = buildSale(true, nullptr, &failure);
    if (!draft) {
        qWarning().noquote() << "Draft not saved:" << failure;
        entry_screen::refuse(failure);
        co_return;
    }
    QPointer self(this);
    api::Result<SaleModel> saved = co_await PosServices::draftSale(*draft);
    if (!self)
        co_return;
    if (!saved) {
        api::failureToast(saved.error());
        co_return;
    }
    // The bill came from a draft that the new one replaces: left on the server, every
    // re-draft would add another copy to the list.
    const QString replaced = draftId.value_or(QString());
    if (!replaced.isEmpty()) {
        api::Result<bool> deleted = co_await PosServices::deleteSaleDraft(replaced);
        if (!self)
            co_return;
        if (!deleted)
            api::failureToast(deleted.error());
        else
            draftId.reset();
    }
    busy.release();

    resetHandler();
    // A draft whose deletion failed is still on the server, and so still in the list.
    EventHub::publish(DraftSavedEvent{*saved, draftId == replaced ? QString() : replaced});
    tell(u"Sale has been drafted successfully"_s);
    // The screen's end ends this controller: what comes after it uses nothing of it.
    const auto showPrintDialogue = afterSave.showPrintDialogue;
    const SaleModel draftSaved = *saved;
    Q_EMIT closeScreenRequested();
    if (showPrintDialogue)
        showPrintDialogue(draftSaved);
}

// ---- Order

QCoro::Task<> PosV2Controller::saveOrderHandler(bool printKot, bool saveBill)
{
    // A second press while the order is on its way would save it twice.
    if (isLoading()) {
        entry_screen::refuse(u"Please wait while loading"_s);
        co_return;
    }
    // An order of no lines is nothing for the kitchen, and the server keeps it as an empty
    // order on the table.
    if (cartLines.isEmpty()) {
        entry_screen::refuse(u"Can't continue with empty cart"_s);
        co_return;
    }
    if (!hasIdText(selectedCustomer().id)) {
        const AccountModel fallback = defaultCustomer();
        if (!hasIdText(fallback.id)) {
            entry_screen::refuse(u"Please select a Customer"_s);
            co_return;
        }
        selectedCustomer.set(fallback);
        selectedCustomer.refresh();
        contact.takePlace(&fallback);
        tell(u"Default customer has been applied"_s);
    }
    if (grandTotal() < 0) {
        entry_screen::refuse(u"Total amount can't be less than 0"_s);
        co_return;
    }
    QString failure;
    std::optional<OrderModel> order = buildOrder(&failure);
    if (!order) {
        qWarning().noquote() << "Order not saved:" << failure;
        entry_screen::refuse(failure);
        co_return;
    }

    // The order of a bill whose sale was refused is already on the server, its KOT printed: a
    // retry bills that order (updating it first when the cart changed since) instead of
    // creating a second one.
    std::optional<OrderModel> saved;
    bool sameAsSaved = false;
    if (m_unbilledOrder) {
        order->id = m_unbilledOrder->order.id;
        order->date = m_unbilledOrder->sent.date;
        sameAsSaved = orderModelToJson(*order) == orderModelToJson(m_unbilledOrder->sent);
        if (sameAsSaved)
            saved = m_unbilledOrder->order;
    }

    QPointer self(this);
    if (!saved) {
        BusyCount::Hold busy(isLoading);
        const QByteArray body = QByteArray::fromStdString(orderModelToJson(*order));
        const bool updating = isEditOrder() || m_unbilledOrder;
        api::Result<OrderModel> reply = api::Error{};
        if (updating)
            reply = co_await OrderServices::updateOrder(body);
        else
            reply = co_await OrderServices::createOrder(body);
        if (!reply)
            api::failureToast(reply.error(), api::FailureToast::followedBy(
                                                 updating ? order_failures::orderUpdated
                                                          : order_failures::orderCreated));
        if (!self)
            co_return;
        busy.release();
        if (!reply)
            co_return;
        saved = *reply;
        tell(updating ? u"Order has been updated successfully"_s
                      : u"Order has been saved successfully"_s);
        if (printKot && afterSave.printKot)
            afterSave.printKot(*saved);
    }
    if (!saveBill) {
        m_unbilledOrder.reset();
        resetHandler();
        // The dialog asked from is done with: left open, a second "Save" would send the emptied
        // cart as another order.
        Q_EMIT closePanelRequested();
        co_return;
    }
    // The sale settles the order just saved, so that the server invoices it and frees its
    // tables; the bill is cleared by the sale once it is saved, and kept when it is refused.
    m_unbilledOrder = UnbilledOrder{*saved, *order};
    m_unbilledOrder->sent.id = saved->id;
    const bool billed = co_await saveSaleWith(true, *saved);
    if (self && billed)
        m_unbilledOrder.reset();
}

// ---- Tables

void PosV2Controller::tableSelectHandler(const TableModel &table)
{
    if (currentOrder.table) {
        QList<TableModel> &tables = *currentOrder.table;
        const auto found = std::find_if(tables.begin(), tables.end(),
                                        [&](const TableModel &t) { return sameTable(t, table); });
        if (found != tables.end())
            tables.erase(found);
        else
            tables.append(table);
    }
    viewRefresh.refresh();
}

bool PosV2Controller::isTableSelected(const TableModel &table) const
{
    if (!currentOrder.table)
        return false;
    return std::any_of(currentOrder.table->cbegin(), currentOrder.table->cend(),
                       [&](const TableModel &t) { return sameTable(t, table); });
}

void PosV2Controller::selectTableHandler(const TableModel &table)
{
    if (!currentOrder.table) {
        tableNamesController.setValue(u"N/A"_s);
        return;
    }
    tableSelectHandler(table);
    QStringList names;
    for (const TableModel &t : std::as_const(*currentOrder.table))
        names.append(textOf(t.name));
    tableNamesController.setValue(names.join(u", "));
}

void PosV2Controller::generateExpantionKeys(int count)
{
    tableExpansionControllers.assign(QList<bool>(qMax(count, 0), false));
}

void PosV2Controller::collapseOtherTiles(int index)
{
    QList<bool> open(tableExpansionControllers.size(), false);
    if (index >= 0 && index < open.size())
        open[index] = true;
    tableExpansionControllers.assign(std::move(open));
}
