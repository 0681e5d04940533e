// The sale the classic POS sends: one item line per line of the screen with its unit prices and
// tax worked out again from the line's texts, the items total and the tax, the summary by tax id
// with its tax lines, and the header keys of the sale.

#include "app/helpers/entry_screen.h"
#include "app/helpers/tax_helper.h"
#include "app/modules/pos/controllers/pos_controller.h"
#include "app/modules/pos/controllers/pos_support.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"

#include <vector>

using namespace Qt::StringLiterals;
using namespace pos_support;

namespace {

// The other document a sale names (the customer's purchase order, the delivery note): its three
// keys always go, each null when its field is empty.
sale_model::PurchaseOrder documentOf(const QString &number, const QString &date)
{
    sale_model::PurchaseOrder document;
    if (!number.isEmpty())
        document.voucherNo = number;
    if (const std::optional<QDateTime> moment = formatting::parseDate(date.trimmed());
        moment && !date.trimmed().isEmpty())
        document.date = DateTimeValue::local(*moment);
    return document;
}

QString lineRefusal(qsizetype index, const std::optional<ProductModel> &product,
                    const QString &what)
{
    const QString name = product ? textOf(product->name) : QString();
    return u"Line %1 (%2): the %3 is not a number"_s.arg(index + 1).arg(name, what);
}

} // namespace

PosController::Built PosController::buildSale() const
{
    const QString type = gstType();
    const bool taxed = entry_screen::isTaxed(type);
    const bool exclusive = itemPriceTaxType() == u"Exclusive";

    QList<sale_model::ItemLine> lines;
    QList<sale_model::TaxIdSummary> summary;
    std::vector<double> totals;
    std::vector<double> taxes;
    for (qsizetype i = 0; i < saleLines.size(); ++i) {
        const PosLine &line = saleLines.at(i);
        // The quantity and the MRP go as numbers of their own: a line without one is refused
        // rather than sent as some other number. A blank price or discount is 0.
        const std::optional<double> q = parseNumber(line.quantity);
        const std::optional<double> mrp = parseNumber(line.unitMrp);
        const std::optional<double> p = readNumber(line.unitPrice);
        const std::optional<double> r = readNumber(line.lineDiscountAmount);
        if (!q)
            return {{}, lineRefusal(i, line.product, u"quantity"_s)};
        if (!mrp)
            return {{}, lineRefusal(i, line.product, u"MRP"_s)};
        if (!p)
            return {{}, lineRefusal(i, line.product, u"price"_s)};
        if (!r)
            return {{}, lineRefusal(i, line.product, u"discount"_s)};
        const double net = *p - *r;
        double rate = 0;
        TaxHelpers::SaleLineTax tax{0, net, net * *q};
        if (taxed) {
            if (line.product && line.product->taxScheme)
                rate = line.product->taxScheme->value.value_or(0);
            tax = TaxHelpers::saleLineTax(net, *q, rate, exclusive);
        }
        const double lineTax = tax.unitTax * *q;
        if (entry_screen::isGst(type)) {
            const std::optional<QString> taxId = line.product ? line.product->taxId : std::nullopt;
            auto entry = std::find_if(summary.begin(), summary.end(),
                                      [&](const auto &e) { return e.taxId == taxId; });
            if (entry == summary.end()) {
                summary.append({taxId, rate, tax.taxable, lineTax});
            } else {
                entry->taxableAmount = entry->taxableAmount.value_or(0) + tax.taxable;
                entry->taxAmount = entry->taxAmount.value_or(0) + lineTax;
            }
        }
        sale_model::ItemLine item;
        item.product = line.product;
        item.variationId = line.variation;
        item.quantity = *q;
        item.unitPriceBeforeDiscount = *p;
        item.lineDiscountType = line.lineDiscountType;
        item.lineDiscountAmount = *r;
        item.unitPrice = tax.unitPrice;
        item.unitPriceIncTax = tax.unitPrice;
        item.unitPriceExcTax = tax.unitPrice - tax.unitTax;
        item.itemTax = lineTax;
        item.unitMrp = *mrp;
        item.unitPurchasePrice = line.unitPurchasePrice;
        item.sellLineNote = line.sellLineNote;
        item.isHidden = line.isHidden;
        item.staff = line.staff;
        lines.append(std::move(item));
        taxes.push_back(lineTax);
        totals.push_back(tax.unitPrice * *q);
    }
    const double itemsTotal = decimal_sum::sum(totals);
    const double totalTaxValue = taxed ? decimal_sum::sum(taxes) : 0;

    const QString typedDate = dateTimeController().trimmed();
    const std::optional<QDateTime> date = formatting::parseDate(typedDate);
    if (typedDate.size() < 16 || !date)
        return {{}, u"Please enter a date and time"_s};

    sale_model::TaxData taxData;
    taxData.totalTaxableAmount = taxed ? itemsTotal - totalTaxValue : itemsTotal;
    taxData.totalTaxAmount = totalTaxValue;
    if (entry_screen::isGst(type)) {
        taxData.taxIdSummary = summary;
        taxData.taxLines = TaxHelpers::taxLines(summary, type);
    }
    taxData.placeOfSupply = contact.stateController();
    taxData.stateCode = contact.stateCodeController();
    taxData.customerTreatment = entry_screen::treatmentIn(saleModel.taxData);
    if (taxed) {
        taxData.taxTreatment = type;
        taxData.taxMode = type == u"Domestic" ? u"VAT"_s : u"GST"_s;
    }
    taxData.eWayBillNo = eWayBillController();

    const SessionState *session = SessionState::instance();
    SaleModel sale;
    if (isEditMode()) {
        sale.id = saleModel.id;
        // The credit of the stored sale's returns stays with it: an edit that sent none would
        // wipe the returned total the sale is paid with.
        sale.saleReturnTotal = saleModel.saleReturnTotal;
    }
    if (session) {
        sale.business = session->business().id;
        sale.financialYear = session->financialYear().id;
    }
    sale.location = selectedLocation().id;
    sale.customer = selectedCustomer();
    sale.draftId = draftId;
    sale.status = u"final"_s;
    sale.paymentStatus = u"due"_s;
    const QString invoiceNo = invoiceNoController();
    if (invoiceNo.isEmpty())
        sale.voucherSeries = voucherSeriesId();
    else
        sale.invoiceNo = invoiceNo;
    sale.gstType = type;
    sale.saleType = u"Sales"_s;
    sale.taxableValue = itemsTotal - totalTaxValue;
    sale.taxValue = totalTaxValue;
    const double discount = totalDiscount();
    const double freight = totalFreightCharges();
    sale.discount = discount;
    const double final[] = {itemsTotal, -discount, freight};
    sale.finalTotal = decimal_sum::sum(final);
    sale.freightCharges = freight;
    sale.staffNote = saleNoteController();
    sale.amoundPaid = totalPaid();
    sale.itemLines = lines;
    sale.paymentLines = salePayments.get();
    sale.saleDate = DateTimeValue::local(*date);
    sale.dayRegister = saleModel.dayRegister;
    sale.jobSheetId = saleModel.jobSheetId;
    sale.jobSheetNo = saleModel.jobSheetNo;
    sale.isForRepair = saleModel.isForRepair;
    sale.staff = salePerson();
    ProjectModel project;
    project.id = selectedProject().id;
    project.isActive = true;
    sale.projectId = project;
    sale.taxData = taxData;
    sale.shippingAddress = contact.shipping();
    sale.purchaseOrder = documentOf(purchaseOrderNoController(), purchaseOrderDateController());
    sale.deliveryNote = documentOf(deliveryNoteNoController(), deliveryNoteDateController());
    return {sale, {}};
}
