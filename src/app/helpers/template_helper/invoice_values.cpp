#include "app/helpers/template_helper/template_helper.h"
#include "app/helpers/template_helper/value_support.h"
#include "app/helpers/template_values/amount_in_words.h"
#include "app/utils/filename_santizer.h"
#include "app/utils/formatting.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using namespace template_values;

namespace {

const AccountModel &customerOf(const SaleModel &sale)
{
    static const AccountModel none;
    return sale.customer ? *sale.customer : none;
}

const account_model::Address &customerAddress(const SaleModel &sale)
{
    static const account_model::Address none;
    const AccountModel &customer = customerOf(sale);
    return customer.address ? *customer.address : none;
}

const QList<sale_model::ItemLine> &linesOf(const SaleModel &sale)
{
    static const QList<sale_model::ItemLine> none;
    return sale.itemLines ? *sale.itemLines : none;
}

QString customerTreatment(const SaleModel &sale)
{
    return sale.taxData ? text(sale.taxData->customerTreatment) : QString();
}

// "upi://pay?..." for the payee and amount; the invoice number goes in with the characters a
// file name cannot hold replaced, as the payment apps show it in their history.
QString upiLink(const QString &payee, double amount, const SaleModel &sale)
{
    const QString upiId = text(businessSettings().generalSettings.upiId);
    const QString ref = sanitizeFilename(sale.invoiceNo.value_or(u"NA"_s));
    return u"upi://pay?pa="_s + upiId + u"&pn="_s + payee + u"&am="_s +
           formatting::plainNumber(amount) + u"&tr="_s + ref +
           u"&tn=Payment against Invoice No "_s + ref + u"&cu=INR"_s;
}

QString shipping(const SaleModel &sale, std::optional<QString> sale_model::ShippingAddress::*field)
{
    return sale.shippingAddress ? text((*sale.shippingAddress).*field) : QString();
}

Decimal totalDiscount(const SaleModel &sale)
{
    Decimal sum;
    for (const sale_model::ItemLine &line : linesOf(sale))
        sum += exact(line.lineDiscountAmount) * exact(line.quantity);
    return sum + exact(sale.discount);
}

QString words(double amount)
{
    return convertAmountToWords(amount).toUpper();
}

} // namespace

double TemplateHelper::getTotalSavedValueForInvoice(const SaleModel &sale)
{
    const Decimal saved = totalDiscount(sale);
    return saved.isNegative() ? 0.0 : saved.toDouble();
}

QString TemplateHelper::getInvoiceValue(const QString &input, const SaleModel &sale,
                                        const std::optional<QString> &printType)
{
    QString out = input;
    if (!out.contains(u'$'))
        return out;
    Replacer replace(out);
    const auto taxText = [&sale](std::optional<QString> sale_model::TaxData::*field) {
        return sale.taxData ? text((*sale.taxData).*field) : QString();
    };
    const LocationModel &location = selectedLocation();
    const bool atSelectedLocation = sale.location && location.id && *sale.location == *location.id;

    replace(u"$invoiceNumber", [&] { return text(sale.invoiceNo); });
    replace(u"$invoiceTaxTreatment", [&] { return taxText(&sale_model::TaxData::taxTreatment); });
    replace(u"$invoiceTitle",
            [&] { return TemplateHelper::getInvoiceTitle(sale.isSaleReturn, sale.taxData); });
    replace(u"$invoiceCustomerTaxTreatment", [&] { return customerTreatment(sale); });
    replace(u"$invoiceDate", [&] { return date(sale.saleDate, u"dd-MM-yyyy"); });
    replace(u"$eWayBillNumber", [&] { return taxText(&sale_model::TaxData::eWayBillNo); });
    replace(u"$invoiceNeram", [&] { return date(sale.saleDate, u"dd-MM-yyyy h:mm a"); });
    replace(u"$invoiceTime", [&] { return date(sale.saleDate, u"h:mm a"); });
    replace(u"$dueAllTime", [&] { return money(exact(customerOf(sale).balance)); });
    replace(u"$paymentMethod", [&] {
        QStringList names;
        if (sale.isPaid && sale.paymentLines)
            for (const TransactionModel &line : *sale.paymentLines)
                names.append(text(line.name));
        return names.join(u", "_s);
    });
    replace(u"$paymentStatus", [&] { return sale.paymentStatus.toUpper(); });
    replace(u"$printType", [&] { return text(printType); });
    replace(u"$businessName", [&] { return text(business().name); });
    replace(u"$locationName", [&] {
        return atSelectedLocation ? text(location.name) : text(business().name);
    });
    replace.locationBlock(u"$buildingNo");
    replace.locationBlock(u"$address1");
    replace.locationBlock(u"$address2");
    replace.locationBlock(u"$landmark");
    replace(u"$website", [&] { return text(location.website); });
    replace(u"$mail", [&] { return text(location.mailId); });
    replace(u"$currencySymbol",
            [&] { return location.currency ? text(location.currency->symbol) : QString(); });
    replace.locationBlock(u"$pinCode");
    replace.locationBlock(u"$gstInUin");
    replace.locationBlock(u"$stateName");
    replace.locationBlock(u"$stateCode");
    replace.locationBlock(u"$phoneNumber");
    replace(u"$locationPhoneNumber", [&] { return digits(location.contactNo); });
    replace(u"$customerName", [&] { return text(customerOf(sale).name); });
    replace(u"$customerCountryName", [&] { return text(customerAddress(sale).country); });
    replace(u"$customerPincode", [&] { return digits(customerAddress(sale).pinCode); });
    replace(u"$customerUid", [&] { return text(customerOf(sale).uId); });
    replace(u"$customerCustomUid", [&] { return text(customerOf(sale).customId); });
    replace(u"$staffName", [&] {
        return sale.staff && sale.staff->name ? *sale.staff->name : u"N/A"_s;
    });
    replace(u"$orderMode", [&] {
        return sale.order && sale.order->orderType ? *sale.order->orderType : u"N/A"_s;
    });
    replace(u"$paymentLinkV2",
            [&] { return upiLink(text(business().name), sale.finalTotal, sale); });
    replace(u"$paymentLink", [&] {
        const QString payee = atSelectedLocation ? text(location.name) : text(business().name);
        return upiLink(payee, sale.dueAmount, sale);
    });
    replace(u"$kotNumber", [&] {
        return sale.order ? QStringList(sale.order->kotNos).join(u","_s) : u"N/A"_s;
    });
    replace(u"$orderTable", [&] {
        if (!sale.order || !sale.order->table)
            return u"N/A"_s;
        QStringList names;
        for (const TableModel &table : *sale.order->table)
            names.append(text(table.name));
        return names.join(u","_s);
    });
    replace(u"$customerPhoneNumber", [&] { return digits(customerOf(sale).phone); });
    replace(u"$hiddenItems", [&] {
        QStringList names;
        for (const sale_model::ItemLine &line : linesOf(sale))
            if (line.isHidden.value_or(false))
                names.append(line.product ? text(line.product->name) : QString());
        return names.join(u", "_s);
    });
    replace(u"$totalQty", [&] {
        Decimal sum;
        for (const sale_model::ItemLine &line : linesOf(sale))
            sum += exact(line.quantity);
        return money(sum);
    });
    replace(u"$customerAddress2", [&] { return text(customerAddress(sale).address2); });
    replace(u"$customerAddress", [&] { return text(customerAddress(sale).address); });
    replace(u"$customerGstInUin", [&] { return text(customerOf(sale).gstin); });
    replace(u"$customerStateName", [&] { return text(customerAddress(sale).state); });
    replace(u"$customerStateCode", [&] { return text(customerAddress(sale).stateCode); });
    replace(u"$refNo", [&] { return text(sale.refNo); });
    replace(u"$freightCharge", [&] { return twoDecimals(exact(sale.freightCharges)); });
    replace(u"$jobSheetNo", [&] { return text(sale.jobSheetNo); });
    replace(u"$staffSellNote", [&] { return text(sale.staffNote); });
    replace(u"$currencyShortName", [&] { return text(currency().shortName); });
    replace(u"$billDueAmount", [&] { return money(exact(sale.dueAmount)); });
    replace(u"$receivedAmount", [&] {
        Decimal sum;
        if (sale.paymentLines)
            for (const TransactionModel &line : *sale.paymentLines)
                sum += exact(line.amount);
        return money(sum);
    });
    replace(u"$totalRoundOff", [&] { return money(exact(sale.roundOffAmount)); });
    replace(u"$totalTaxAmount", [&] {
        Decimal sum;
        for (const sale_model::ItemLine &line : linesOf(sale))
            sum += exact(line.itemTax);
        return money(sum);
    });
    replace(u"$amountInWords", [&] { return words(sale.finalTotal); });
    replace(u"$taxAmountInWords", [&] { return words(sale.taxValue); });
    replace(u"$totalDiscountAmount", [&] { return money(totalDiscount(sale)); });
    replace(u"$billDiscountAmount", [&] { return money(exact(sale.discount)); });
    replace(u"$totalAmount", [&] { return money(exact(sale.finalTotal)); });
    replace(u"$savedAmount", [&] {
        const Decimal saved = totalDiscount(sale);
        return money(saved.isNegative() ? Decimal() : saved);
    });
    replace(u"$subTotal", [&] { return money(exact(sale.subTotal)); });
    replace(u"$shippingAddress1", [&] { return shipping(sale, &sale_model::ShippingAddress::address1); });
    replace(u"$shippingAddress2", [&] { return shipping(sale, &sale_model::ShippingAddress::address2); });
    replace(u"$shippingCity", [&] { return shipping(sale, &sale_model::ShippingAddress::city); });
    replace(u"$shippingPincode", [&] { return shipping(sale, &sale_model::ShippingAddress::pincode); });
    replace(u"$shippingCountry", [&] { return shipping(sale, &sale_model::ShippingAddress::country); });
    replace(u"$shippingStateCode",
            [&] { return shipping(sale, &sale_model::ShippingAddress::stateCode); });
    replace(u"$shippingState", [&] { return shipping(sale, &sale_model::ShippingAddress::state); });
    replace(u"$purchaseOrderNumber",
            [&] { return sale.purchaseOrder ? text(sale.purchaseOrder->voucherNo) : QString(); });
    replace(u"$purchaseOrderDate", [&] {
        return sale.purchaseOrder ? date(sale.purchaseOrder->date, u"dd-MM-yyyy") : QString();
    });
    replace(u"$deliveryNoteNumber",
            [&] { return sale.deliveryNote ? text(sale.deliveryNote->voucherNo) : QString(); });
    replace(u"$deliveryNoteDate", [&] {
        return sale.deliveryNote ? date(sale.deliveryNote->date, u"dd-MM-yyyy") : QString();
    });
    return out;
}
