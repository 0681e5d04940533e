#include "app/helpers/template_values/invoice_values.h"

#include "app/data/api/url_encode.h"
#include "app/helpers/template_values/amount_in_words.h"
#include "app/helpers/template_values/invoice_title.h"
#include "app/helpers/template_values/job_sheet_values.h"
#include "app/helpers/template_values/value_rules.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/filename_santizer.h"
#include "app/utils/formatting.h"

#include <QUrl>

#include <array>
#include <vector>

using namespace Qt::StringLiterals;
using namespace template_values;

namespace invoice_rules {

// The line discounts (per unit times quantity) and the bill discount, summed as written.
double totalDiscount(const SaleModel &sale)
{
    std::vector<std::pair<double, double>> terms;
    for (const sale_model::ItemLine &line : sale.itemLines.value_or(QList<sale_model::ItemLine>()))
        terms.emplace_back(line.lineDiscountAmount, line.quantity);
    terms.emplace_back(sale.discount, 1.0);
    return decimal_sum::sumOfProducts(terms);
}

struct InvoiceArgs
{
    const TemplateValueContext &context;
    const SaleModel &sale;
    const QString &printType;

    const LocationModel &place() const { return context.addressLocation(sale.location); }
    std::optional<location_model::Address> address() const { return place().address; }
    const AccountModel *customer() const { return sale.customer ? &*sale.customer : nullptr; }
    std::optional<account_model::Address> customerAddress() const
    {
        return sale.customer ? sale.customer->address : std::nullopt;
    }
    const OrderModel *order() const { return sale.order ? &*sale.order : nullptr; }
    const JobSheetModel *sheet() const { return sale.jobSheetData ? &*sale.jobSheetData : nullptr; }
    const std::optional<sale_model::TaxData> &tax() const { return sale.taxData; }
    const sale_model::ShippingAddress *shipping() const
    {
        return sale.shippingAddress ? &*sale.shippingAddress : nullptr;
    }
};

using Rule = ValueRule<InvoiceArgs>;
using A = InvoiceArgs;

QString userName(const std::optional<UserModel> &user)
{
    return user ? text(user->name) : QString();
}

QString joinedNames(const QList<TransactionModel> &lines)
{
    QStringList names;
    for (const TransactionModel &line : lines)
        names << text(line.name);
    return names.join(u", "_s);
}

// The rules in the order they apply; "$jobSheetServiceType" is the sheet's service type, like
// "$serviceType" of a job sheet.
constexpr std::array<Rule, 92> InvoiceRules = {{
    {u"$invoiceNumber", [](const A &a) { return text(a.sale.invoiceNo); }},
    {u"$invoiceTaxTreatment", [](const A &a) { return a.tax() ? text(a.tax()->taxTreatment) : u""_s; }},
    {u"$invoiceTitle",
     [](const A &a) { return TemplateHelper::getInvoiceTitle(a.sale.isSaleReturn, a.tax()); }},
    {u"$invoiceCustomerTaxTreatment",
     [](const A &a) { return a.tax() ? text(a.tax()->customerTreatment) : u""_s; }},
    {u"$invoiceDate", [](const A &a) { return localDate(a.sale.saleDate, DatePattern); }},
    {u"$eWayBillNumber", [](const A &a) { return a.tax() ? text(a.tax()->eWayBillNo) : u""_s; }},
    {u"$invoiceNeram", [](const A &a) { return localDate(a.sale.saleDate, DateTimePattern); }},
    {u"$invoiceTime", [](const A &a) { return localDate(a.sale.saleDate, TimePattern); }},
    {u"$dueAllTime",
     [](const A &a) { return a.customer() ? amount(a.customer()->balance, u"0.00"_s) : u"0.00"_s; }},
    {u"$paymentMethod",
     [](const A &a) {
         return a.sale.isPaid && a.sale.paymentLines ? joinedNames(*a.sale.paymentLines) : u""_s;
     }},
    {u"$paymentStatus", [](const A &a) { return a.sale.paymentStatus.toUpper(); }},
    {u"$printType", [](const A &a) { return a.printType; }},
    {u"$businessName", [](const A &a) { return text(a.context.business.name); }},
    {u"$locationName",
     [](const A &a) { return a.context.locationOrBusinessName(a.sale.location); }},
    {u"$buildingNo", [](const A &a) { return a.address() ? text(a.address()->buildingNo) : u""_s; }},
    {u"$address1", [](const A &a) { return a.address() ? text(a.address()->address1) : u""_s; }},
    {u"$address2", [](const A &a) { return a.address() ? text(a.address()->address2) : u""_s; }},
    {u"$landmark", [](const A &a) { return a.address() ? text(a.address()->landmark) : u""_s; }},
    {u"$website", [](const A &a) { return text(a.place().website); }},
    {u"$mail", [](const A &a) { return text(a.place().mailId); }},
    {u"$currencySymbol",
     [](const A &a) {
         const auto &currency = a.context.location.currency;
         return currency ? text(currency->symbol) : u""_s;
     }},
    {u"$pinCode", [](const A &a) { return a.address() ? digits(a.address()->pincode) : u""_s; }},
    {u"$gstInUin", [](const A &a) { return text(a.context.business.gstin); }},
    {u"$stateName", [](const A &a) { return a.address() ? text(a.address()->state) : u""_s; }},
    {u"$stateCode", [](const A &a) { return a.address() ? text(a.address()->stateCode) : u""_s; }},
    {u"$phoneNumber", [](const A &a) { return digits(a.place().contactNo); }},
    {u"$locationPhoneNumber", [](const A &a) { return digits(a.place().contactNo); }},
    {u"$customerName", [](const A &a) { return a.customer() ? text(a.customer()->name) : u""_s; }},
    {u"$customerCountryName",
     [](const A &a) { return a.customerAddress() ? text(a.customerAddress()->country) : u""_s; }},
    {u"$customerPincode",
     [](const A &a) { return a.customerAddress() ? digits(a.customerAddress()->pinCode) : u""_s; }},
    {u"$customerUid", [](const A &a) { return a.customer() ? text(a.customer()->uId) : u""_s; }},
    {u"$customerCustomUid",
     [](const A &a) { return a.customer() ? text(a.customer()->customId) : u""_s; }},
    {u"$staffName",
     [](const A &a) { return a.sale.staff && a.sale.staff->name ? *a.sale.staff->name : u"N/A"_s; }},
    {u"$orderMode",
     [](const A &a) {
         return a.order() && a.order()->orderType ? *a.order()->orderType : u"N/A"_s;
     }},
    {u"$paymentLinkV2",
     [](const A &a) {
         return upiPaymentLink(a.context.upiId, text(a.context.business.name), a.sale.finalTotal,
                               a.sale.invoiceNo);
     }},
    {u"$paymentLink",
     [](const A &a) {
         return upiPaymentLink(a.context.upiId, a.context.locationOrBusinessName(a.sale.location),
                               a.sale.dueAmount, a.sale.invoiceNo);
     }},
    {u"$kotNumber",
     [](const A &a) { return a.order() ? a.order()->kotNos.join(u',') : u"N/A"_s; }},
    {u"$orderTable",
     [](const A &a) {
         if (!a.order())
             return u"N/A"_s;
         QStringList names;
         for (const TableModel &table : a.order()->table.value_or(QList<TableModel>()))
             names << text(table.name);
         return names.join(u',');
     }},
    {u"$customerPhoneNumber",
     [](const A &a) { return a.customer() ? digits(a.customer()->phone) : u""_s; }},
    {u"$hiddenItems",
     [](const A &a) {
         QStringList names;
         for (const auto &line : a.sale.itemLines.value_or(QList<sale_model::ItemLine>())) {
             if (line.isHidden.value_or(false))
                 names << (line.product ? text(line.product->name) : QString());
         }
         return names.join(u", "_s);
     }},
    {u"$totalQty",
     [](const A &a) {
         std::vector<double> quantities;
         for (const auto &line : a.sale.itemLines.value_or(QList<sale_model::ItemLine>()))
             quantities.push_back(line.quantity);
         return amount(decimal_sum::sum(quantities));
     }},
    {u"$customerAddress2",
     [](const A &a) { return a.customerAddress() ? text(a.customerAddress()->address2) : u""_s; }},
    {u"$customerAddress",
     [](const A &a) { return a.customerAddress() ? text(a.customerAddress()->address) : u""_s; }},
    {u"$customerGstInUin",
     [](const A &a) { return a.customer() ? text(a.customer()->gstin) : u""_s; }},
    {u"$customerStateName",
     [](const A &a) { return a.customerAddress() ? text(a.customerAddress()->state) : u""_s; }},
    {u"$customerStateCode",
     [](const A &a) {
         return a.customerAddress() ? text(a.customerAddress()->stateCode) : u""_s;
     }},
    {u"$refNo", [](const A &a) { return text(a.sale.refNo); }},
    {u"$freightCharge", [](const A &a) { return amount(a.sale.freightCharges, u"0.00"_s); }},
    {u"$jobSheetNo2", [](const A &a) { return a.sheet() ? text(a.sheet()->jobSheetNo) : u""_s; }},
    {u"$jobSheetNo", [](const A &a) { return text(a.sale.jobSheetNo); }},
    {u"$staffSellNote", [](const A &a) { return text(a.sale.staffNote); }},
    {u"$currencyShortName", [](const A &a) { return text(a.context.currency.shortName); }},
    {u"$billDueAmount", [](const A &a) { return amount(a.sale.dueAmount); }},
    {u"$receivedAmount",
     [](const A &a) {
         std::vector<double> amounts;
         for (const auto &line : a.sale.paymentLines.value_or(QList<TransactionModel>()))
             amounts.push_back(line.amount.value_or(0));
         return amount(decimal_sum::sum(amounts));
     }},
    {u"$totalRoundOff", [](const A &a) { return amount(a.sale.roundOffAmount); }},
    {u"$totalTaxAmount", [](const A &a) { return amount(a.sale.taxValue); }},
    {u"$amountInWords",
     [](const A &a) { return convertAmountToWords(a.sale.finalTotal, a.context.currency).toUpper(); }},
    {u"$taxAmountInWords",
     [](const A &a) { return convertAmountToWords(a.sale.taxValue, a.context.currency).toUpper(); }},
    {u"$totalDiscountAmount", [](const A &a) { return amount(totalDiscount(a.sale)); }},
    {u"$billDiscountAmount", [](const A &a) { return amount(a.sale.discount); }},
    {u"$totalAmount", [](const A &a) { return amount(a.sale.finalTotal); }},
    {u"$savedAmount", [](const A &a) { return amount(getTotalSavedValueForInvoice(a.sale)); }},
    {u"$subTotal", [](const A &a) { return amount(a.sale.subTotal, u"0.00"_s); }},
    {u"$shippingAddress1", [](const A &a) { return a.shipping() ? text(a.shipping()->address1) : u""_s; }},
    {u"$shippingAddress2", [](const A &a) { return a.shipping() ? text(a.shipping()->address2) : u""_s; }},
    {u"$shippingCity", [](const A &a) { return a.shipping() ? text(a.shipping()->city) : u""_s; }},
    {u"$shippingPincode", [](const A &a) { return a.shipping() ? text(a.shipping()->pincode) : u""_s; }},
    {u"$shippingCountry", [](const A &a) { return a.shipping() ? text(a.shipping()->country) : u""_s; }},
    {u"$shippingStateCode", [](const A &a) { return a.shipping() ? text(a.shipping()->stateCode) : u""_s; }},
    {u"$shippingState", [](const A &a) { return a.shipping() ? text(a.shipping()->state) : u""_s; }},
    {u"$purchaseOrderNumber",
     [](const A &a) { return a.sale.purchaseOrder ? text(a.sale.purchaseOrder->voucherNo) : u""_s; }},
    {u"$purchaseOrderDate",
     [](const A &a) {
         return a.sale.purchaseOrder ? localDate(a.sale.purchaseOrder->date, DatePattern) : u""_s;
     }},
    {u"$deliveryNoteNumber",
     [](const A &a) { return a.sale.deliveryNote ? text(a.sale.deliveryNote->voucherNo) : u""_s; }},
    {u"$deliveryNoteDate",
     [](const A &a) {
         return a.sale.deliveryNote ? localDate(a.sale.deliveryNote->date, DatePattern) : u""_s;
     }},
    {u"$jobSheetBrand",
     [](const A &a) {
         if (!a.sheet() || !a.sheet()->deviceModel || !a.sheet()->deviceModel->brand)
             return QString();
         return text(a.sheet()->deviceModel->brand->name);
     }},
    {u"$jobSheetDevice",
     [](const A &a) {
         return a.sheet() && a.sheet()->device ? text(a.sheet()->device->name) : u""_s;
     }},
    {u"$jobSheetModel",
     [](const A &a) {
         return a.sheet() && a.sheet()->deviceModel ? text(a.sheet()->deviceModel->name) : u""_s;
     }},
    {u"$jobSheetSerialNumber",
     [](const A &a) { return a.sheet() ? text(a.sheet()->serialNumber) : u""_s; }},
    {u"$jobSheetPassword", [](const A &a) { return a.sheet() ? text(a.sheet()->password) : u""_s; }},
    {u"$jobSheetServicer", [](const A &a) { return a.sheet() ? userName(a.sheet()->servicer) : u""_s; }},
    {u"$jobSheetServiceType",
     [](const A &a) { return a.sheet() ? text(a.sheet()->serviceType) : u""_s; }},
    {u"$jobSheetAccessoriesAttachedLinesSeparated",
     [](const A &a) { return a.sheet() ? accessoryLines(a.sheet()->accessories) : u""_s; }},
    {u"$jobSheetAccessoriesAttached",
     [](const A &a) { return a.sheet() ? accessoryNames(a.sheet()->accessories) : u""_s; }},
    {u"$jobSheetProblemReportedByTheCustomerLinesSeparated",
     [](const A &a) {
         return a.sheet() ? problemLines(a.sheet()->problemReportedByTheCustomer) : u""_s;
     }},
    {u"$jobSheetProblemReportedByTheCustomer",
     [](const A &a) { return a.sheet() ? text(a.sheet()->problemReportedByTheCustomer) : u""_s; }},
    {u"$jobSheetStatus", [](const A &a) { return a.sheet() ? text(a.sheet()->status) : u""_s; }},
    {u"$jobSheetAddedBy", [](const A &a) { return a.sheet() ? userName(a.sheet()->addedBy) : u""_s; }},
    {u"$jobSheetRemarks", [](const A &a) { return a.sheet() ? text(a.sheet()->remarks) : u""_s; }},
    {u"$jobSheetQualityCheckLines",
     [](const A &a) { return a.sheet() ? checkLines(a.sheet()->qualityCheckList) : u""_s; }},
    {u"$jobSheetCheckLines",
     [](const A &a) { return a.sheet() ? checkLines(a.sheet()->checkList) : u""_s; }},
    {u"$jobSheetAdvisor", [](const A &a) { return a.sheet() ? userName(a.sheet()->advisor) : u""_s; }},
    {u"$jobSheetEDD",
     [](const A &a) {
         return a.sheet() ? localDate(a.sheet()->expectedDeliveryDate, DatePattern) : u""_s;
     }},
}};

} // namespace invoice_rules

using namespace invoice_rules;

QString upiPaymentLink(const std::optional<QString> &upiId, const QString &payeeName, double amount,
                       const std::optional<QString> &invoiceNo)
{
    const QString reference = sanitizeFilename(invoiceNo.value_or(u"NA"_s));
    // The "@" of a UPI id reads the same encoded or not; kept, the link shows the id as written.
    const QString payee = QString::fromLatin1(QUrl::toPercentEncoding(text(upiId), "@"));
    return u"upi://pay?pa="_s + payee + u"&pn="_s + UrlEncode::component(payeeName) + u"&am="_s +
           UrlEncode::component(formatting::plainNumber(amount)) + u"&tr="_s +
           UrlEncode::component(reference) + u"&tn="_s +
           UrlEncode::component(u"Payment against Invoice No "_s + reference) + u"&cu=INR"_s;
}

double getTotalSavedValueForInvoice(const SaleModel &sale)
{
    const double saved = totalDiscount(sale);
    return saved < 0 ? 0 : saved;
}

QString getInvoiceValue(const TemplateValueContext &context, const QString &text,
                        const SaleModel &sale, const QString &printType)
{
    return applyRules<InvoiceArgs>(text, InvoiceRules, InvoiceArgs{context, sale, printType});
}

QString getInvoiceValue(const QString &text, const SaleModel &sale, const QString &printType)
{
    return getInvoiceValue(TemplateValueContext::fromSession(), text, sale, printType);
}
