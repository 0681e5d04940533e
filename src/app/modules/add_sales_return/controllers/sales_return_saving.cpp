// The sales return as the server stores it: each line's tax worked out again from its texts, the
// tax block with its per-rate summary and tax lines, and the numbering by typed invoice number
// or by voucher series.
#include "app/core/busy_guard.h"
#include "app/core/event_hub.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/pos_services.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/sale_events.h"
#include "app/helpers/tax_helper.h"
#include "app/modules/add_sales_return/add_sales_return_constants.h"
#include "app/modules/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/utils/decimal_sum.h"

#include <QPointer>

#include <vector>

using namespace Qt::StringLiterals;

AddSalesReturnController::Built AddSalesReturnController::buildSaleReturn() const
{
    if (itemLines.isEmpty())
        return {{}, u"Can't continue with empty cart"_s};
    if (isLoading())
        return {{}, u"Please wait while loading"_s};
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
    const bool taxed = entry_screen::isGst(type) || type == u"Domestic";
    const bool exclusive = taxTreatmentMode() == u"Exclusive";
    QList<sale_model::ItemLine> lines;
    entry_screen::TaxSummary summary;
    std::vector<double> amounts;
    std::vector<double> taxes;
    for (qsizetype i = 0; i < itemLines.size(); ++i) {
        const ReturnLine &line = itemLines.at(i);
        const std::optional<double> quantity = entry_screen::number(line.quantity);
        const std::optional<double> price = entry_screen::number(line.unitPrice);
        const std::optional<double> discount = entry_screen::number(line.lineDiscountAmount);
        const std::optional<double> mrp = entry_screen::number(line.unitMrp);
        if (!quantity)
            return {{}, entry_screen::lineRefusal(sales_return::qtyCaption, i)};
        if (!mrp)
            return {{}, entry_screen::lineRefusal(sales_return::mrpCaption, i)};
        if (!price)
            return {{}, entry_screen::lineRefusal(sales_return::priceCaption, i)};
        if (!discount)
            return {{}, entry_screen::lineRefusal(sales_return::discountCaption, i)};
        // The server would book a return of no goods, or of negative goods, as given.
        if (*quantity <= 0)
            return {{}, u"Enter a quantity above 0 in line "_s + QString::number(i + 1)};
        const double q = *quantity;
        const double net = *price - *discount;
        double perUnitTax = 0;
        double lineTax = 0;
        double netWithTax = net;
        if (taxed) {
            const double rate = line.product && line.product->taxScheme
                                    ? line.product->taxScheme->value.value_or(0)
                                    : 0;
            const TaxHelpers::SaleLineTax tax = TaxHelpers::saleLineTax(net, q, rate, exclusive);
            perUnitTax = tax.unitTax;
            netWithTax = tax.unitPrice;
            const double taxable = tax.taxable;
            lineTax = perUnitTax * q;
            if (entry_screen::isGst(type))
                summary.add(line.product ? line.product->taxId : std::nullopt, rate, taxable,
                            lineTax);
        }
        sale_model::ItemLine item;
        item.product = line.product;
        item.variationId = line.variation;
        item.quantity = q;
        item.unitPriceBeforeDiscount = *price;
        item.unitPrice = netWithTax;
        item.unitMrp = *mrp;
        item.lineDiscountType = line.lineDiscountType;
        item.lineDiscountAmount = *discount;
        item.unitPriceIncTax = netWithTax;
        item.unitPriceExcTax = netWithTax - perUnitTax;
        item.itemTax = lineTax;
        item.sellLineNote = line.sellLineNote;
        item.isHidden = line.isHidden;
        item.unitPurchasePrice = line.unitPurchasePrice;
        lines.append(std::move(item));
        amounts.push_back(netWithTax * q);
        taxes.push_back(lineTax);
    }
    const double total = decimal_sum::sum(amounts);
    const double tax = decimal_sum::sum(taxes);

    sale_model::TaxData taxData;
    taxData.placeOfSupply = stateController();
    taxData.stateCode = stateCodeController();
    taxData.customerTreatment =
        sale().taxData ? sale().taxData->customerTreatment.value_or(u"B2C"_s) : u"B2C"_s;
    if (taxed) {
        taxData.taxMode = type == u"Domestic" ? u"VAT"_s : u"GST"_s;
        taxData.totalTaxableAmount = total - tax;
        taxData.totalTaxAmount = tax;
        taxData.taxTreatment = type;
        taxData.taxIdSummary = summary.entries();
        taxData.taxLines = summary.lines(type);
    } else {
        taxData.totalTaxableAmount = total;
        taxData.totalTaxAmount = 0;
    }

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
    sale_model::ShippingAddress address;
    address.address1 = address1Controller();
    address.address2 = address2Controller();
    address.city = cityController();
    address.state = stateController();
    address.country = countryController();
    address.pincode = pincodeController();
    address.stateCode = stateCodeController();
    record.shippingAddress = address;
    record.taxData = taxData;
    return {record, {}};
}

QCoro::Task<bool> AddSalesReturnController::saveSaleHandler()
{
    const Built built = buildSaleReturn();
    if (!built.record) {
        snackbarV2(AlertType::error, built.refusal);
        co_return false;
    }
    QPointer self(this);
    const bool editing = isEdit();
    BusyGuard busy(isLoading);
    QCoro::Task<api::Result<bool>> request = editing ? PosServices::editSaleReturn(*built.record)
                                                     : PosServices::postSaleReturn(*built.record);
    const api::Result<bool> saved = co_await std::move(request);
    if (!self)
        co_return false;
    busy.release();
    if (!saved) {
        api::failureToast(saved.error());
        co_return false;
    }
    // A reply without "success" has been told by the server's own text, or not at all: the
    // screen stays with what was entered.
    if (!*saved)
        co_return false;
    EventHub::publish(SaleReturnSavedEvent{*built.record, editing});
    PageStack::back();
    snackbarV2(AlertType::success, editing ? u"Sale return has been updated successfully"_s
                                           : u"Sale return has been saved successfully"_s);
    co_return true;
}
