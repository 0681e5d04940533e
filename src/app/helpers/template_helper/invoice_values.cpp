#include "app/helpers/template_values/invoice_values.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/helpers/template_helper/value_support.h"
#include "app/helpers/template_values/amount_in_words.h"

#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;
using namespace template_values;

namespace legacy_invoice {

struct InvoiceArgs
{
    const TemplateValueContext &context;
    const SaleModel &sale;
    const QString &printType;

    const QList<sale_model::ItemLine> &lines() const
    {
        static const QList<sale_model::ItemLine> none;
        return sale.itemLines ? *sale.itemLines : none;
    }
    const AccountModel *customer() const { return sale.customer ? &*sale.customer : nullptr; }
    account_model::Address customerAddress() const
    {
        return customer() ? customer()->address.value_or(account_model::Address())
                          : account_model::Address();
    }
    QString taxText(std::optional<QString> sale_model::TaxData::*field) const
    {
        return sale.taxData ? text((*sale.taxData).*field) : QString();
    }
    QString shipping(std::optional<QString> sale_model::ShippingAddress::*field) const
    {
        return sale.shippingAddress ? text((*sale.shippingAddress).*field) : QString();
    }
    QString block(QStringView key) const { return locationBlockValue(context, key); }
    double totalDiscount() const
    {
        const double lineDiscounts = sumOfProducts(
            lines(), [](const sale_model::ItemLine &l) { return l.lineDiscountAmount; },
            [](const sale_model::ItemLine &l) { return l.quantity; });
        return decimal_sum::sum(std::array{lineDiscounts, sale.discount});
    }
};

using A = InvoiceArgs;

// In the snapshot's currency: the document may be built off the UI thread.
QString words(const A &a, double amount)
{
    return convertAmountToWords(amount, a.context.currency).toUpper();
}

// The sale placeholders in the order they are replaced: a placeholder that begins with another
// comes first ("$paymentLinkV2", "$customerAddress2", "$shippingStateCode").
const ValueRule<A> invoiceRules[] = {
    {u"$invoiceNumber", [](const A &a) { return text(a.sale.invoiceNo); }},
    {u"$invoiceTaxTreatment",
     [](const A &a) { return a.taxText(&sale_model::TaxData::taxTreatment); }},
    {u"$invoiceTitle",
     [](const A &a) { return TemplateHelper::getInvoiceTitle(a.sale.isSaleReturn, a.sale.taxData); }},
    {u"$invoiceCustomerTaxTreatment",
     [](const A &a) { return a.taxText(&sale_model::TaxData::customerTreatment); }},
    {u"$invoiceDate", [](const A &a) { return localDate(a.sale.saleDate, DatePattern); }},
    {u"$eWayBillNumber", [](const A &a) { return a.taxText(&sale_model::TaxData::eWayBillNo); }},
    {u"$invoiceNeram", [](const A &a) { return localDate(a.sale.saleDate, DateTimePattern); }},
    {u"$invoiceTime", [](const A &a) { return localDate(a.sale.saleDate, TimePattern); }},
    {u"$dueAllTime",
     [](const A &a) { return money(a.customer() ? a.customer()->balance.value_or(0) : 0); }},
    {u"$paymentMethod",
     [](const A &a) {
         QStringList names;
         if (a.sale.isPaid && a.sale.paymentLines)
             for (const TransactionModel &line : *a.sale.paymentLines)
                 names.append(text(line.name));
         return names.join(u", "_s);
     }},
    {u"$paymentStatus", [](const A &a) { return a.sale.paymentStatus.toUpper(); }},
    {u"$printType", [](const A &a) { return a.printType; }},
    {u"$businessName", [](const A &a) { return text(a.context.business.name); }},
    {u"$locationName",
     [](const A &a) { return a.context.locationOrBusinessName(a.sale.location); }},
    {u"$buildingNo", [](const A &a) { return a.block(u"$buildingNo"); }},
    {u"$address1", [](const A &a) { return a.block(u"$address1"); }},
    {u"$address2", [](const A &a) { return a.block(u"$address2"); }},
    {u"$landmark", [](const A &a) { return a.block(u"$landmark"); }},
    {u"$website", [](const A &a) { return text(a.context.location.website); }},
    {u"$mail", [](const A &a) { return text(a.context.location.mailId); }},
    {u"$currencySymbol",
     [](const A &a) {
         const std::optional<CurrencyModel> &c = a.context.location.currency;
         return c ? text(c->symbol) : QString();
     }},
    {u"$pinCode", [](const A &a) { return a.block(u"$pinCode"); }},
    {u"$gstInUin", [](const A &a) { return a.block(u"$gstInUin"); }},
    {u"$stateName", [](const A &a) { return a.block(u"$stateName"); }},
    {u"$stateCode", [](const A &a) { return a.block(u"$stateCode"); }},
    {u"$phoneNumber", [](const A &a) { return a.block(u"$phoneNumber"); }},
    {u"$locationPhoneNumber", [](const A &a) { return digits(a.context.location.contactNo); }},
    {u"$customerName",
     [](const A &a) { return a.customer() ? text(a.customer()->name) : QString(); }},
    {u"$customerCountryName", [](const A &a) { return text(a.customerAddress().country); }},
    {u"$customerPincode", [](const A &a) { return digits(a.customerAddress().pinCode); }},
    {u"$customerUid", [](const A &a) { return a.customer() ? text(a.customer()->uId) : QString(); }},
    {u"$customerCustomUid",
     [](const A &a) { return a.customer() ? text(a.customer()->customId) : QString(); }},
    {u"$staffName",
     [](const A &a) {
         return a.sale.staff && a.sale.staff->name ? *a.sale.staff->name : u"N/A"_s;
     }},
    {u"$orderMode",
     [](const A &a) {
         return a.sale.order && a.sale.order->orderType ? *a.sale.order->orderType : u"N/A"_s;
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
     [](const A &a) { return a.sale.order ? a.sale.order->kotNos.join(u',') : u"N/A"_s; }},
    {u"$orderTable",
     [](const A &a) {
         if (!a.sale.order || !a.sale.order->table)
             return u"N/A"_s;
         QStringList names;
         for (const TableModel &table : *a.sale.order->table)
             names.append(text(table.name));
         return names.join(u',');
     }},
    {u"$customerPhoneNumber",
     [](const A &a) { return a.customer() ? digits(a.customer()->phone) : QString(); }},
    {u"$hiddenItems",
     [](const A &a) {
         QStringList names;
         for (const sale_model::ItemLine &line : a.lines())
             if (line.isHidden.value_or(false))
                 names.append(line.product ? text(line.product->name) : QString());
         return names.join(u", "_s);
     }},
    {u"$totalQty",
     [](const A &a) {
         return money(sumOf(a.lines(), [](const sale_model::ItemLine &l) { return l.quantity; }));
     }},
    {u"$customerAddress2", [](const A &a) { return text(a.customerAddress().address2); }},
    {u"$customerAddress", [](const A &a) { return text(a.customerAddress().address); }},
    {u"$customerGstInUin",
     [](const A &a) { return a.customer() ? text(a.customer()->gstin) : QString(); }},
    {u"$customerStateName", [](const A &a) { return text(a.customerAddress().state); }},
    {u"$customerStateCode", [](const A &a) { return text(a.customerAddress().stateCode); }},
    {u"$refNo", [](const A &a) { return text(a.sale.refNo); }},
    {u"$freightCharge", [](const A &a) { return amount(a.sale.freightCharges, u"0.00"_s); }},
    {u"$jobSheetNo", [](const A &a) { return text(a.sale.jobSheetNo); }},
    {u"$staffSellNote", [](const A &a) { return text(a.sale.staffNote); }},
    {u"$currencyShortName", [](const A &a) { return text(a.context.currency.shortName); }},
    {u"$billDueAmount", [](const A &a) { return money(a.sale.dueAmount); }},
    {u"$receivedAmount",
     [](const A &a) {
         return money(sumOf(a.sale.paymentLines.value_or(QList<TransactionModel>()),
                            [](const TransactionModel &t) { return t.amount.value_or(0); }));
     }},
    {u"$totalRoundOff", [](const A &a) { return money(a.sale.roundOffAmount); }},
    {u"$totalTaxAmount",
     [](const A &a) {
         return money(sumOf(a.lines(), [](const sale_model::ItemLine &l) { return l.itemTax; }));
     }},
    {u"$amountInWords", [](const A &a) { return words(a, a.sale.finalTotal); }},
    {u"$taxAmountInWords", [](const A &a) { return words(a, a.sale.taxValue); }},
    {u"$totalDiscountAmount", [](const A &a) { return money(a.totalDiscount()); }},
    {u"$billDiscountAmount", [](const A &a) { return money(a.sale.discount); }},
    {u"$totalAmount", [](const A &a) { return money(a.sale.finalTotal); }},
    {u"$savedAmount",
     [](const A &a) { return money(TemplateHelper::getTotalSavedValueForInvoice(a.sale)); }},
    {u"$subTotal", [](const A &a) { return money(a.sale.subTotal.value_or(0)); }},
    {u"$shippingAddress1",
     [](const A &a) { return a.shipping(&sale_model::ShippingAddress::address1); }},
    {u"$shippingAddress2",
     [](const A &a) { return a.shipping(&sale_model::ShippingAddress::address2); }},
    {u"$shippingCity", [](const A &a) { return a.shipping(&sale_model::ShippingAddress::city); }},
    {u"$shippingPincode",
     [](const A &a) { return a.shipping(&sale_model::ShippingAddress::pincode); }},
    {u"$shippingCountry",
     [](const A &a) { return a.shipping(&sale_model::ShippingAddress::country); }},
    {u"$shippingStateCode",
     [](const A &a) { return a.shipping(&sale_model::ShippingAddress::stateCode); }},
    {u"$shippingState", [](const A &a) { return a.shipping(&sale_model::ShippingAddress::state); }},
    {u"$purchaseOrderNumber",
     [](const A &a) {
         return a.sale.purchaseOrder ? text(a.sale.purchaseOrder->voucherNo) : QString();
     }},
    {u"$purchaseOrderDate",
     [](const A &a) {
         return a.sale.purchaseOrder ? localDate(a.sale.purchaseOrder->date, DatePattern)
                                     : QString();
     }},
    {u"$deliveryNoteNumber",
     [](const A &a) {
         return a.sale.deliveryNote ? text(a.sale.deliveryNote->voucherNo) : QString();
     }},
    {u"$deliveryNoteDate",
     [](const A &a) {
         return a.sale.deliveryNote ? localDate(a.sale.deliveryNote->date, DatePattern)
                                    : QString();
     }},
};

} // namespace legacy_invoice

double TemplateHelper::getTotalSavedValueForInvoice(const SaleModel &sale)
{
    const TemplateValueContext none;
    const QString noPrintType;
    const double saved = legacy_invoice::InvoiceArgs{none, sale, noPrintType}.totalDiscount();
    return saved < 0 ? 0.0 : saved;
}

QString TemplateHelper::getInvoiceValue(const QString &text, const SaleModel &sale,
                                        const std::optional<QString> &printType)
{
    if (!text.contains(u'$'))
        return text;
    return getInvoiceValue(TemplateValueContext::fromSession(), text, sale, printType);
}

QString TemplateHelper::getInvoiceValue(const TemplateValueContext &context, const QString &text,
                                        const SaleModel &sale,
                                        const std::optional<QString> &printType)
{
    if (!text.contains(u'$'))
        return text;
    const QString print = printType.value_or(QString());
    return applyRules<legacy_invoice::A>(text, legacy_invoice::invoiceRules,
                                         legacy_invoice::InvoiceArgs{context, sale, print});
}
