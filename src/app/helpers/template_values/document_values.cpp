#include "app/helpers/template_values/document_values.h"

#include "app/helpers/template_values/amount_in_words.h"
#include "app/helpers/template_values/value_rules.h"
#include "app/utils/decimal_sum.h"

#include <array>
#include <vector>

using namespace Qt::StringLiterals;
using namespace template_values;

namespace document_rules {

// The address lines of the branch a document belongs to, shared by the four kinds.
struct PlaceArgs
{
    const TemplateValueContext &context;
    std::optional<QString> documentLocation;

    const LocationModel &place() const { return context.addressLocation(documentLocation); }
    std::optional<location_model::Address> address() const { return place().address; }
};

template<typename A>
constexpr std::array<ValueRule<A>, 8> addressRules()
{
    return {{
        {u"$buildingNo",
         [](const A &a) { return a.address() ? text(a.address()->buildingNo) : u""_s; }},
        {u"$address1",
         [](const A &a) { return a.address() ? text(a.address()->address1) : u""_s; }},
        {u"$address2",
         [](const A &a) { return a.address() ? text(a.address()->address2) : u""_s; }},
        {u"$landmark",
         [](const A &a) { return a.address() ? text(a.address()->landmark) : u""_s; }},
        {u"$pinCode",
         [](const A &a) { return a.address() ? digits(a.address()->pincode) : u""_s; }},
        {u"$gstInUin", [](const A &a) { return text(a.context.business.gstin); }},
        {u"$stateName", [](const A &a) { return a.address() ? text(a.address()->state) : u""_s; }},
        {u"$stateCode",
         [](const A &a) { return a.address() ? text(a.address()->stateCode) : u""_s; }},
    }};
}

// Several rule lists, in order, as one.
template<typename A, std::size_t... N>
constexpr auto joinRules(const std::array<ValueRule<A>, N> &...lists)
{
    std::array<ValueRule<A>, (N + ...)> out{};
    std::size_t i = 0;
    ((std::copy(lists.begin(), lists.end(), out.begin() + std::ptrdiff_t(i)), i += N), ...);
    return out;
}

QString joinedNames(const std::optional<QList<TransactionModel>> &lines)
{
    QStringList names;
    for (const TransactionModel &line : lines.value_or(QList<TransactionModel>()))
        names << text(line.name);
    return names.join(u", "_s);
}

// ---- Purchases -----------------------------------------------------------------------------

struct PurchaseArgs : PlaceArgs
{
    const PurchaseModel &purchase;

    const AccountModel *supplier() const
    {
        return purchase.supplier ? &*purchase.supplier : nullptr;
    }
    std::optional<account_model::Address> supplierAddress() const
    {
        return purchase.supplier ? purchase.supplier->address : std::nullopt;
    }
};
using P = PurchaseArgs;

constexpr std::array<ValueRule<P>, 9> PurchaseHead = {{
    {u"$invoiceNumber", [](const P &a) { return text(a.purchase.voucherNo); }},
    {u"$invoiceDate", [](const P &a) { return localDate(a.purchase.purchaseDate, DatePattern); }},
    {u"$invoiceNeram",
     [](const P &a) { return localDate(a.purchase.purchaseDate, DateTimePattern); }},
    {u"$invoiceTime", [](const P &a) { return localDate(a.purchase.purchaseDate, TimePattern); }},
    {u"$dueAllTime",
     [](const P &a) { return a.supplier() ? amount(a.supplier()->balance, QString()) : u""_s; }},
    {u"$getTitle",
     [](const P &a) { return a.purchase.isPurchaseReturn ? u"Debit Note"_s : u"TAX INVOICE"_s; }},
    {u"$paymentMethod",
     [](const P &a) { return a.purchase.isPaid ? joinedNames(a.purchase.paymentLines) : u""_s; }},
    {u"$paymentStatus", [](const P &a) { return text(a.purchase.paymentStatus).toUpper(); }},
    {u"$businessName",
     [](const P &a) { return a.context.locationOrBusinessName(a.purchase.location); }},
}};

constexpr std::array<ValueRule<P>, 21> PurchaseTail = {{
    {u"$phoneNumber", [](const P &a) { return digits(a.place().contactNo); }},
    {u"$supplierName", [](const P &a) { return a.supplier() ? text(a.supplier()->name) : u""_s; }},
    {u"$supplierPhoneNumber",
     [](const P &a) { return a.supplier() ? digits(a.supplier()->phone) : u""_s; }},
    {u"$totalQty",
     [](const P &a) {
         std::vector<double> quantities;
         for (const auto &line : a.purchase.itemLines.value_or(QList<purchase_model::ItemLine>()))
             quantities.push_back(line.qty.value_or(0));
         return amount(decimal_sum::sum(quantities));
     }},
    {u"$supplierAddress",
     [](const P &a) { return a.supplierAddress() ? text(a.supplierAddress()->address) : u""_s; }},
    {u"$supplierGstInUin",
     [](const P &a) { return a.supplier() ? text(a.supplier()->gstin) : u""_s; }},
    {u"$supplierStateName",
     [](const P &a) { return a.supplierAddress() ? text(a.supplierAddress()->state) : u""_s; }},
    {u"$supplierStateCode",
     [](const P &a) { return a.supplierAddress() ? text(a.supplierAddress()->stateCode) : u""_s; }},
    {u"$refNo", [](const P &a) { return text(a.purchase.refNo); }},
    {u"$refDate", [](const P &a) { return localDate(a.purchase.refDate, DatePattern); }},
    {u"$currencyShortName", [](const P &a) { return text(a.context.currency.shortName); }},
    {u"$totalRoundOff", [](const P &a) { return amount(a.purchase.roundOffAmount.value_or(0)); }},
    {u"$totalTaxAmount", [](const P &a) { return amount(a.purchase.taxValue.value_or(0)); }},
    {u"$amountInWords",
     [](const P &a) {
         return convertAmountToWords(a.purchase.finalTotal.value_or(0), a.context.currency)
             .toUpper();
     }},
    {u"$taxAmountInWords",
     [](const P &a) {
         return convertAmountToWords(a.purchase.taxValue.value_or(0), a.context.currency).toUpper();
     }},
    {u"$totalAmount", [](const P &a) { return amount(a.purchase.finalTotal.value_or(0)); }},
    {u"$subTotal", [](const P &a) { return amount(a.purchase.subTotal.value_or(0)); }},
    {u"$totalPaidAmount", [](const P &a) { return amount(a.purchase.amoundPaid.value_or(0)); }},
    {u"$totalDiscountAmount", [](const P &a) { return amount(a.purchase.discount.value_or(0)); }},
    {u"$freightAmount", [](const P &a) { return amount(a.purchase.freightCharges.value_or(0)); }},
    // Offered by the designer: the heading name the invoice prints for it.
    {u"$locationName",
     [](const P &a) { return a.context.locationOrBusinessName(a.purchase.location); }},
}};

constexpr auto PurchaseRules = joinRules(PurchaseHead, addressRules<P>(), PurchaseTail);

// ---- Vouchers ------------------------------------------------------------------------------

struct VoucherArgs : PlaceArgs
{
    const VoucherModel &voucher;

    QString type() const { return text(voucher.type).toLower(); }
};
using V = VoucherArgs;

QString payeeAccount(const V &a)
{
    return TableValueHelper::getVoucherPayeeAccount(a.voucher);
}

constexpr std::array<ValueRule<V>, 8> VoucherHead = {{
    {u"$voucherNumber", [](const V &a) { return text(a.voucher.voucherNo); }},
    {u"$dateTime", [](const V &a) { return localDate(a.voucher.date, DateTimePattern); }},
    {u"$date", [](const V &a) { return localDate(a.voucher.date, DatePattern); }},
    {u"$invoiceNeram", [](const V &a) { return localDate(a.voucher.date, DateTimePattern); }},
    {u"$time", [](const V &a) { return localDate(a.voucher.date, TimePattern); }},
    {u"$title",
     [](const V &a) {
         const QString type = a.type();
         if (type == u"payment")
             return u"Payment Voucher"_s;
         if (type == u"receipt")
             return u"Receipt Voucher"_s;
         if (type == u"journal")
             return u"Journal Voucher"_s;
         return u" Voucher"_s;
     }},
    {u"$payeeAccount", payeeAccount},
    {u"$businessName",
     [](const V &a) { return a.context.locationOrBusinessName(a.voucher.location); }},
}};

constexpr std::array<ValueRule<V>, 7> VoucherTail = {{
    {u"$description", [](const V &a) { return text(a.voucher.description); }},
    {u"$createdBy",
     [](const V &a) { return a.voucher.addedBy ? text(a.voucher.addedBy->name) : u""_s; }},
    {u"$total", [](const V &a) { return amount(a.voucher.finalTotal, QString()); }},
    {u"$amountInWords",
     [](const V &a) {
         return convertAmountToWords(a.voucher.finalTotal.value_or(0), a.context.currency)
             .toUpper();
     }},
    {u"$phoneNumber", [](const V &a) { return digits(a.place().contactNo); }},
    // Offered by the designer: the heading name the invoice prints, and the voucher's GST type.
    {u"$locationName",
     [](const V &a) { return a.context.locationOrBusinessName(a.voucher.location); }},
    {u"$gstType", [](const V &a) { return text(a.voucher.gstType); }},
}};

constexpr auto VoucherRules = joinRules(VoucherHead, addressRules<V>(), VoucherTail);

// ---- Kitchen order tickets -----------------------------------------------------------------

struct KotArgs : PlaceArgs
{
    const KotModel &kot;

    const OrderModel *order() const { return kot.order ? &*kot.order : nullptr; }
    const AccountModel *customer() const
    {
        return kot.order && kot.order->customer ? &*kot.order->customer : nullptr;
    }
    std::optional<account_model::Address> customerAddress() const
    {
        return customer() ? customer()->address : std::nullopt;
    }
};
using K = KotArgs;

QString userName(const std::optional<UserModel> &user)
{
    return user ? text(user->name) : QString();
}

constexpr std::array<ValueRule<K>, 11> KotHead = {{
    {u"$kotNumber", [](const K &a) { return text(a.kot.kotNo); }},
    {u"$kotTime", [](const K &a) { return localDate(a.kot.createdAt, TimePattern); }},
    {u"$kotDateTime", [](const K &a) { return localDate(a.kot.createdAt, DateTimePattern); }},
    {u"$kotDate", [](const K &a) { return localDate(a.kot.createdAt, DatePattern); }},
    {u"$customerName", [](const K &a) { return a.customer() ? text(a.customer()->name) : u""_s; }},
    {u"$customerAddress",
     [](const K &a) { return a.customerAddress() ? text(a.customerAddress()->address) : u""_s; }},
    {u"$customerGstInUin",
     [](const K &a) { return a.customer() ? text(a.customer()->gstin) : u""_s; }},
    {u"$customerStateName",
     [](const K &a) { return a.customerAddress() ? text(a.customerAddress()->state) : u""_s; }},
    {u"$customerStateCode",
     [](const K &a) { return a.customerAddress() ? text(a.customerAddress()->stateCode) : u""_s; }},
    {u"$customerPhoneNumber",
     [](const K &a) { return a.customer() ? digits(a.customer()->phone) : u""_s; }},
    {u"$businessName", [](const K &a) { return a.context.locationOrBusinessName(a.kot.location); }},
}};

constexpr std::array<ValueRule<K>, 9> KotTail = {{
    {u"$createdBy", [](const K &a) { return a.order() ? userName(a.order()->addedBy) : u""_s; }},
    {u"$orderNO", [](const K &a) { return a.order() ? text(a.order()->orderNo) : u""_s; }},
    {u"$orderType", [](const K &a) { return a.order() ? text(a.order()->orderType) : u""_s; }},
    {u"$staffName", [](const K &a) { return a.order() ? userName(a.order()->staff) : u""_s; }},
    {u"$totalQty",
     [](const K &a) {
         // An item without a quantity adds nothing.
         std::vector<double> quantities;
         for (const kot_model::OrderItem &item : a.kot.orderItems)
             quantities.push_back(item.quantity.value_or(0));
         return amount(decimal_sum::sum(quantities));
     }},
    {u"$table",
     [](const K &a) {
         QStringList names;
         if (a.order()) {
             for (const TableModel &table : a.order()->table.value_or(QList<TableModel>()))
                 names << text(table.name);
         }
         return names.join(u',');
     }},
    {u"$phoneNumber", [](const K &a) { return digits(a.place().contactNo); }},
    // Offered by the designer: the heading name the invoice prints, and the order's status.
    {u"$locationName", [](const K &a) { return a.context.locationOrBusinessName(a.kot.location); }},
    {u"$orderStatus", [](const K &a) { return a.order() ? text(a.order()->status) : u""_s; }},
}};

constexpr auto KotRules = joinRules(KotHead, addressRules<K>(), KotTail);

// ---- Product labels ------------------------------------------------------------------------

struct BarcodeArgs
{
    const TemplateValueContext &context;
    const BarcodeItemModel &item;

    const LocationModel &place() const { return context.location; }
    std::optional<location_model::Address> address() const { return place().address; }
};
using B = BarcodeArgs;

constexpr std::array<ValueRule<B>, 25> BarcodeRules = {{
    {u"$itemName", [](const B &a) { return a.item.itemName; }},
    {u"$itemSecondName", [](const B &a) { return a.item.itemSecondName; }},
    {u"$businessName", [](const B &a) { return text(a.context.business.name); }},
    {u"$buildingNo",
     [](const B &a) { return a.address() ? text(a.address()->buildingNo) : u""_s; }},
    {u"$locationName", [](const B &a) { return text(a.place().name); }},
    {u"$address1", [](const B &a) { return a.address() ? text(a.address()->address1) : u""_s; }},
    {u"$address2", [](const B &a) { return a.address() ? text(a.address()->address2) : u""_s; }},
    {u"$landmark", [](const B &a) { return a.address() ? text(a.address()->landmark) : u""_s; }},
    {u"$pinCode", [](const B &a) { return a.address() ? digits(a.address()->pincode) : u""_s; }},
    {u"$gstInUin", [](const B &a) { return text(a.context.business.gstin); }},
    {u"$stateName", [](const B &a) { return a.address() ? text(a.address()->state) : u""_s; }},
    {u"$stateCode", [](const B &a) { return a.address() ? text(a.address()->stateCode) : u""_s; }},
    {u"$salePrice", [](const B &a) { return amount(a.item.salePrice); }},
    {u"$mrpPrice", [](const B &a) { return amount(a.item.mrpPrice); }},
    {u"$sku", [](const B &a) { return a.item.sku; }},
    {u"$subSku", [](const B &a) { return text(a.item.subSku); }},
    {u"$variation1Key", [](const B &a) { return text(a.item.variation1Key); }},
    {u"$variation1Value", [](const B &a) { return text(a.item.variation1Value); }},
    {u"$variation2Key", [](const B &a) { return text(a.item.variation2Key); }},
    {u"$variation2Value", [](const B &a) { return text(a.item.variation2Value); }},
    {u"$variation3Key", [](const B &a) { return text(a.item.variation3Key); }},
    {u"$variation3Value", [](const B &a) { return text(a.item.variation3Value); }},
    {u"$purchasePrice", [](const B &a) { return amount(a.item.purchasePrice); }},
    {u"$itemExpiresOn", [](const B &a) { return text(a.item.itemExpiresOn); }},
    {u"$phoneNumber", [](const B &a) { return digits(a.place().contactNo); }},
}};

} // namespace document_rules

using namespace document_rules;

QString getPurchaseValue(const TemplateValueContext &context, const QString &text,
                         const PurchaseModel &purchase)
{
    return applyRules<P>(text, PurchaseRules, P{{context, purchase.location}, purchase});
}

QString getPurchaseValue(const QString &text, const PurchaseModel &purchase)
{
    return getPurchaseValue(TemplateValueContext::fromSession(), text, purchase);
}

QString getVoucherValue(const TemplateValueContext &context, const QString &text,
                        const VoucherModel &voucher)
{
    return applyRules<V>(text, VoucherRules, V{{context, voucher.location}, voucher});
}

QString getVoucherValue(const QString &text, const VoucherModel &voucher)
{
    return getVoucherValue(TemplateValueContext::fromSession(), text, voucher);
}

QString getKOTValue(const TemplateValueContext &context, const QString &text, const KotModel &kot)
{
    return applyRules<K>(text, KotRules, K{{context, kot.location}, kot});
}

QString getKOTValue(const QString &text, const KotModel &kot)
{
    return getKOTValue(TemplateValueContext::fromSession(), text, kot);
}

QString getBarcodeValue(const TemplateValueContext &context, const QString &text,
                        const BarcodeItemModel &item)
{
    return applyRules<B>(text, BarcodeRules, B{context, item});
}

QString getBarcodeValue(const QString &text, const BarcodeItemModel &item)
{
    return getBarcodeValue(TemplateValueContext::fromSession(), text, item);
}
