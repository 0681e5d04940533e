#include "app/core/busy_guard.h"
#include "app/core/event_hub.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/quotation_services.h"
#include "app/data/api/session_location.h"
#include "app/helpers/entry_save.h"
#include "app/helpers/entry_screen.h"
#include "app/modules/add_quotation/add_quotation_constants.h"
#include "app/modules/add_quotation/controllers/add_quotation_controller.h"
#include "app/modules/add_quotation/controllers/quote_figures.h"
#include "app/modules/quotations/controllers/quotations_controller.h"
#include "app/modules/quotations/quotation_events.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QString dateRefusal()
{
    return u"Enter a valid date in "_s + add_quotation::dateCaption;
}

} // namespace

AddQuotationController::Built AddQuotationController::buildQuotation(const QDateTime &now) const
{
    const QString treatment = gstType();
    const bool taxed = entry_screen::isTaxed(treatment);
    const bool exclusive = itemPriceTaxType() == add_quotation::exclusive;

    // The day as typed; a time shown after it (an edited quotation's) is not read.
    const QDate day = QDate::fromString(dateController().trimmed().left(10), u"dd-MM-yyyy"_s);
    if (!day.isValid())
        return {std::nullopt, dateRefusal()};
    const std::optional<double> discount = entry_screen::number(discountController());
    if (!discount)
        return {std::nullopt, entry_screen::notANumber(add_quotation::quotationDiscountCaption)};

    entry_screen::TaxSummary summary;
    QList<quotation_model::ItemLine> saved;
    saved.reserve(itemLines.size());
    double total = 0;
    double taxTotal = 0;
    const auto read = [](const EntryFigure &f) {
        return f.isNumber() ? std::optional<double>(f.value) : std::nullopt;
    };
    const QList<DocumentLine> &lines = itemLines.get();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const DocumentLine &line = lines.at(i);
        const std::optional<double> typed = read(line.quantity);
        const std::optional<double> price = read(line.unitPrice);
        const std::optional<double> off = read(line.lineDiscountAmount);
        const std::optional<double> mrp = read(line.unitMrp);
        const std::pair<QStringView, bool> checks[] = {{add_quotation::qtyCaption, bool(typed)},
                                                       {add_quotation::priceCaption, bool(price)},
                                                       {add_quotation::discountCaption, bool(off)},
                                                       {add_quotation::mrpCaption, bool(mrp)}};
        for (const auto &[caption, ok] : checks) {
            if (!ok)
                return {std::nullopt, entry_screen::lineRefusal(caption, i)};
        }
        quote_figures::Figures f;
        if (taxed) {
            f = quote_figures::of(*price, *off, *typed, line.taxScheme, treatment, exclusive);
        } else {
            f.quantity = *typed > 0 ? *typed : 1;
            f.net = *price - *off;
            f.total = f.net * f.quantity;
        }
        if (entry_screen::isGst(treatment)) {
            const double rate = line.taxScheme ? line.taxScheme->value.value_or(0) : 0;
            summary.add(line.product ? line.product->taxId : std::nullopt, rate, f.taxable, f.tax);
        }
        quotation_model::ItemLine out;
        out.product = line.product;
        out.variation_id = line.variation;
        out.quantity = f.quantity;
        out.unit_price_before_discount = f.net + *off;
        out.unit_price = f.net;
        out.unit_price_inc_tax = f.net;
        out.unit_price_exc_tax = f.net - f.unitTax;
        out.unitMrp = *mrp;
        out.line_discount_type = line.lineDiscountType;
        out.line_discount_amount = *off;
        out.item_tax = f.tax;
        out.sell_line_note = line.sellLineNote;
        out.product_Name = line.productName;
        out.unit_purchase_price = line.unitPurchasePrice;
        out.taxScheme = line.taxScheme;
        saved.append(std::move(out));
        taxTotal += f.tax;
        total += f.total;
    }

    const sale_model::TaxData earlier = quotation.taxData.value_or(sale_model::TaxData{});
    sale_model::TaxData block;
    block.eWayBillNo = eWayBillNoController();
    block.customerTreatment = entry_screen::treatmentIn(quotation.taxData);
    block.placeOfSupply = earlier.placeOfSupply;
    block.stateCode = earlier.stateCode;
    summary.fill(block, treatment, total, taxTotal);

    const sale_model::ShippingAddress address =
        quotation.shippingAddress.value_or(sale_model::ShippingAddress{});
    sale_model::ShippingAddress shipping;
    shipping.address1 = address.address1.value_or(QString());
    shipping.address2 = address.address2.value_or(QString());
    shipping.city = address.city.value_or(QString());
    shipping.state = address.state.value_or(QString());
    shipping.country = address.country.value_or(QString());
    shipping.pincode = address.pincode.value_or(QString());
    shipping.stateCode = address.stateCode.value_or(QString());

    QuotationModel record;
    if (isEdit())
        record.id = quotation.id;
    if (const SessionState *session = SessionState::instance())
        record.business = session->business().id;
    // An edit stays where it was made; a new quotation belongs to the location selected.
    record.location = isEdit() && quotation.location ? quotation.location : selectedLocation().id;
    record.customer = customer();
    record.status = u"final"_s;
    if (!voucherNoController().isEmpty())
        record.voucherNo = voucherNoController();
    record.voucherSeries = voucherSeries();
    record.gstType = treatment;
    record.taxableValue = total - taxTotal;
    record.taxValue = taxTotal;
    record.discount = *discount;
    record.finalTotal = total - *discount;
    record.dueAmount = 0;
    record.roundOffAmount = 0;
    record.staffNote = staffNoteController();
    record.itemLines = std::move(saved);
    record.date =
        DateTimeValue::local(QDateTime(day, QTime(now.time().hour(), now.time().minute())));
    record.jobSheetId = quotation.jobSheetId;
    record.isForRepair = quotation.isForRepair;
    // What no control of the screen shows stays the quotation's own through an edit.
    record.isForProject = quotation.isForProject;
    record.projectId = quotation.projectId;
    record.saleReturnTotal = quotation.saleReturnTotal;
    if (quotation.staff && quotation.staff->id) {
        UserModel staff;
        staff.id = quotation.staff->id;
        record.staff = staff;
    }
    record.shippingAddress = shipping;
    record.taxData = std::move(block);
    return {std::move(record), QString()};
}

QCoro::Task<bool> AddQuotationController::saveSaleHandler()
{
    const bool edit = isEdit();
    entry_save::Save<QuotationModel> save;
    save.build = [this, edit](QString *refusal) -> std::optional<QuotationModel> {
        *refusal = entry_save::openingRefusal(itemLines.isEmpty(), isLoading());
        if (!refusal->isEmpty())
            return std::nullopt;
        if (!customer() || customer()->id.value_or(QString()).isEmpty()) {
            *refusal = add_quotation::noCustomer.toString();
            return std::nullopt;
        }
        Built built = buildQuotation();
        if (!built.record) {
            *refusal = built.refusal;
            return std::nullopt;
        }
        if (edit && built.record->id.value_or(QString()).isEmpty()) {
            *refusal = add_quotation::noUpdateId.toString();
            return std::nullopt;
        }
        return built.record;
    };
    save.sending.edit = edit;
    save.sending.send = [edit](QuotationModel record) -> QCoro::Task<api::Result<QuotationModel>> {
        QByteArray body = QByteArray::fromStdString(quotationModelToJson(record));
        if (edit)
            co_return co_await QuotationServices::updateQuotation(record.id.value_or(QString()),
                                                                  std::move(body));
        co_return co_await QuotationServices::createQuotation(std::move(body));
    };
    save.sending.mark = [](const QuotationModel &q) {
        entry_save::Mark mark;
        mark.party = q.customer ? q.customer->id.value_or(QString()) : QString();
        mark.total = q.finalTotal.value_or(0);
        mark.lines = q.itemLines ? q.itemLines->size() : 0;
        if (q.createdAt && q.createdAt->isValid())
            mark.createdAt = q.createdAt->dateTime();
        return mark;
    };
    save.sending.latest = []() -> QCoro::Task<api::Result<QList<QuotationModel>>> {
        api::Query query{{u"pageNo"_s, u"0"_s}, {u"limit"_s, u"25"_s}};
        api::Result<api::Page<QuotationModel>> page =
            co_await QuotationServices::getQuotations(api::selectedLocationId(), std::move(query));
        if (!page)
            co_return page.error();
        co_return page->records;
    };
    save.sending.nameOf = [](const QuotationModel &q) { return q.voucherNo.value_or(QString()); };
    save.sending.words = {u"quotation"_s, u"quotation"_s, u"quotations list"_s};
    save.sending.askOpen = askOpenSaved;
    save.sending.askAgain = askCheckAgain;
    // The lists hear of the quotation even when the entry has gone meanwhile; the print offer is
    // the entry's own follow-up, so it is not opened over whatever screen stands by then.
    save.announce = [edit, entry = QPointer<AddQuotationController>(this)](
                        const entry_save::Sent<QuotationModel> &sent) {
        EventHub::publish(QuotationSavedEvent{sent.document, edit});
        if (entry)
            QuotationsController::printQuoteHandler(sent.document);
    };
    save.message = (edit ? add_quotation::updated : add_quotation::saved).toString();
    const std::optional<entry_save::Sent<QuotationModel>> sent =
        co_await entry_save::save(this, isLoading, m_unanswered, std::move(save));
    co_return sent.has_value();
}
