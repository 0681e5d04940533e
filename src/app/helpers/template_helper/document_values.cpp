#include "app/helpers/settings_getters.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/helpers/template_helper/value_support.h"
#include "app/helpers/template_values/amount_in_words.h"
#include "app/helpers/template_values/document_table_values.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using namespace template_values;

namespace legacy_documents {

template<typename T>
const T &documentAs(const TemplateDocument &document, const QString &type)
{
    if (const auto *record = std::get_if<std::reference_wrapper<const T>>(&document))
        return record->get();
    throw WrongDocumentError(
        u"The document does not suit a template of type \"%1\""_s.arg(type).toStdString());
}

QString userName(const std::optional<UserModel> &user)
{
    return user ? text(user->name) : QString();
}

QString userNameOr(const std::optional<UserModel> &user, const QString &absent)
{
    return user && user->name ? *user->name : absent;
}

QString accountText(const std::optional<AccountModel> &account,
                    std::optional<QString> AccountModel::*field)
{
    return account ? text((*account).*field) : QString();
}

QString accountAddress(const std::optional<AccountModel> &account,
                       std::optional<QString> account_model::Address::*field)
{
    return account && account->address ? text((*account->address).*field) : QString();
}

QString accountPhone(const std::optional<AccountModel> &account)
{
    return account ? digits(account->phone) : QString();
}

// The currency's short name, a blank and the amount in capital words.
QString wordsWithCurrency(const TemplateValueContext &context, double amount)
{
    return text(context.currency.shortName) + u' ' +
           convertAmountToWords(amount, context.currency).toUpper();
}

template<typename Document>
struct Args
{
    const TemplateValueContext &context;
    const Document &doc;

    QString block(QStringView key) const { return locationBlockValue(context, key); }
};

// --- Kitchen order tickets -----------------------------------------------------------------

using K = Args<KotModel>;

std::optional<AccountModel> kotCustomer(const KotModel &kot)
{
    return kot.order ? kot.order->customer : std::optional<AccountModel>();
}

const ValueRule<K> kotRules[] = {
    {u"$kotNumber", [](const K &a) { return text(a.doc.kotNo); }},
    {u"$kotTime", [](const K &a) { return localDate(a.doc.createdAt, TimePattern); }},
    {u"$kotDateTime", [](const K &a) { return localDate(a.doc.createdAt, DateTimePattern); }},
    {u"$kotDate", [](const K &a) { return localDate(a.doc.createdAt, DatePattern); }},
    {u"$customerName",
     [](const K &a) { return accountText(kotCustomer(a.doc), &AccountModel::name); }},
    {u"$customerAddress",
     [](const K &a) {
         return accountAddress(kotCustomer(a.doc), &account_model::Address::address);
     }},
    {u"$customerGstInUin",
     [](const K &a) { return accountText(kotCustomer(a.doc), &AccountModel::gstin); }},
    {u"$customerStateName",
     [](const K &a) { return accountAddress(kotCustomer(a.doc), &account_model::Address::state); }},
    {u"$customerStateCode",
     [](const K &a) {
         return accountAddress(kotCustomer(a.doc), &account_model::Address::stateCode);
     }},
    {u"$customerPhoneNumber", [](const K &a) { return accountPhone(kotCustomer(a.doc)); }},
    {u"$businessName", [](const K &a) { return a.context.locationOrBusinessName(a.doc.location); }},
    {u"$buildingNo", [](const K &a) { return a.block(u"$buildingNo"); }},
    {u"$address1", [](const K &a) { return a.block(u"$address1"); }},
    {u"$address2", [](const K &a) { return a.block(u"$address2"); }},
    {u"$landmark", [](const K &a) { return a.block(u"$landmark"); }},
    {u"$pinCode", [](const K &a) { return a.block(u"$pinCode"); }},
    {u"$gstInUin", [](const K &a) { return a.block(u"$gstInUin"); }},
    {u"$stateName", [](const K &a) { return a.block(u"$stateName"); }},
    {u"$stateCode", [](const K &a) { return a.block(u"$stateCode"); }},
    {u"$createdBy",
     [](const K &a) { return a.doc.order ? userName(a.doc.order->addedBy) : QString(); }},
    {u"$orderNO", [](const K &a) { return a.doc.order ? text(a.doc.order->orderNo) : QString(); }},
    {u"$orderType",
     [](const K &a) { return a.doc.order ? text(a.doc.order->orderType) : QString(); }},
    {u"$staffName",
     [](const K &a) { return a.doc.order ? userName(a.doc.order->staff) : QString(); }},
    {u"$totalQty",
     [](const K &a) {
         return amount(sumOf(a.doc.orderItems,
                             [](const kot_model::OrderItem &i) { return i.quantity.value_or(0); }));
     }},
    {u"$table",
     [](const K &a) {
         QStringList names;
         if (a.doc.order && a.doc.order->table)
             for (const TableModel &table : *a.doc.order->table)
                 names.append(text(table.name));
         return names.join(u',');
     }},
    {u"$phoneNumber", [](const K &a) { return a.block(u"$phoneNumber"); }},
};

// --- Vouchers ------------------------------------------------------------------------------

using V = Args<VoucherModel>;

QString voucherKind(const VoucherModel &voucher)
{
    return text(voucher.type).toLower();
}

const ValueRule<V> voucherRules[] = {
    {u"$voucherNumber", [](const V &a) { return text(a.doc.voucherNo); }},
    {u"$date", [](const V &a) { return localDate(a.doc.createdAt, DatePattern); }},
    {u"$invoiceNeram", [](const V &a) { return localDate(a.doc.createdAt, DateTimePattern); }},
    {u"$time", [](const V &a) { return localDate(a.doc.createdAt, TimePattern); }},
    {u"$title",
     [](const V &a) {
         const QString kind = voucherKind(a.doc);
         const QString title = kind == u"payment"   ? u"Payment"_s
                               : kind == u"receipt" ? u"Receipt"_s
                               : kind == u"journal" ? u"Journal"_s
                                                    : QString();
         return QString(title + u" Voucher"_s);
     }},
    {u"$payeeAccount", [](const V &a) { return TableValueHelper::getVoucherPayeeAccount(a.doc); }},
    {u"$businessName", [](const V &a) { return a.context.locationOrBusinessName(a.doc.location); }},
    {u"$buildingNo", [](const V &a) { return a.block(u"$buildingNo"); }},
    {u"$address1", [](const V &a) { return a.block(u"$address1"); }},
    {u"$address2", [](const V &a) { return a.block(u"$address2"); }},
    {u"$landmark", [](const V &a) { return a.block(u"$landmark"); }},
    {u"$pinCode", [](const V &a) { return a.block(u"$pinCode"); }},
    {u"$gstInUin", [](const V &a) { return a.block(u"$gstInUin"); }},
    {u"$stateName", [](const V &a) { return a.block(u"$stateName"); }},
    {u"$stateCode", [](const V &a) { return a.block(u"$stateCode"); }},
    {u"$description", [](const V &a) { return text(a.doc.description); }},
    {u"$createdBy", [](const V &a) { return userName(a.doc.addedBy); }},
    {u"$total", [](const V &a) { return amount(a.doc.finalTotal, QString()); }},
    {u"$amountInWords",
     [](const V &a) { return wordsWithCurrency(a.context, a.doc.finalTotal.value_or(0)); }},
    {u"$phoneNumber", [](const V &a) { return a.block(u"$phoneNumber"); }},
};

// --- Purchases -----------------------------------------------------------------------------

using P = Args<PurchaseModel>;

QList<purchase_model::ItemLine> purchaseLines(const PurchaseModel &purchase)
{
    return purchase.itemLines.value_or(QList<purchase_model::ItemLine>());
}

const ValueRule<P> purchaseRules[] = {
    {u"$invoiceNumber", [](const P &a) { return text(a.doc.voucherNo); }},
    {u"$invoiceDate", [](const P &a) { return localDate(a.doc.createdAt, DatePattern); }},
    {u"$invoiceNeram", [](const P &a) { return localDate(a.doc.createdAt, DateTimePattern); }},
    {u"$invoiceTime", [](const P &a) { return localDate(a.doc.createdAt, TimePattern); }},
    {u"$dueAllTime",
     [](const P &a) {
         return a.doc.supplier ? amount(a.doc.supplier->balance, QString()) : QString();
     }},
    {u"$paymentMethod",
     [](const P &a) {
         QStringList names;
         if (a.doc.isPaid && a.doc.paymentLines)
             for (const TransactionModel &line : *a.doc.paymentLines)
                 names.append(text(line.name));
         return names.join(u", "_s);
     }},
    {u"$paymentStatus", [](const P &a) { return text(a.doc.paymentStatus).toUpper(); }},
    {u"$businessName", [](const P &a) { return a.context.locationOrBusinessName(a.doc.location); }},
    {u"$buildingNo", [](const P &a) { return a.block(u"$buildingNo"); }},
    {u"$address1", [](const P &a) { return a.block(u"$address1"); }},
    {u"$address2", [](const P &a) { return a.block(u"$address2"); }},
    {u"$landmark", [](const P &a) { return a.block(u"$landmark"); }},
    {u"$pinCode", [](const P &a) { return a.block(u"$pinCode"); }},
    {u"$gstInUin", [](const P &a) { return a.block(u"$gstInUin"); }},
    {u"$stateName", [](const P &a) { return a.block(u"$stateName"); }},
    {u"$stateCode", [](const P &a) { return a.block(u"$stateCode"); }},
    {u"$phoneNumber", [](const P &a) { return a.block(u"$phoneNumber"); }},
    {u"$supplierName", [](const P &a) { return accountText(a.doc.supplier, &AccountModel::name); }},
    {u"$supplierPhoneNumber", [](const P &a) { return accountPhone(a.doc.supplier); }},
    {u"$supplierAddress",
     [](const P &a) { return accountAddress(a.doc.supplier, &account_model::Address::address); }},
    {u"$supplierGstInUin",
     [](const P &a) { return accountText(a.doc.supplier, &AccountModel::gstin); }},
    {u"$supplierStateName",
     [](const P &a) { return accountAddress(a.doc.supplier, &account_model::Address::state); }},
    {u"$supplierStateCode",
     [](const P &a) { return accountAddress(a.doc.supplier, &account_model::Address::stateCode); }},
    {u"$refNo", [](const P &a) { return text(a.doc.refNo); }},
    {u"$currencyShortName", [](const P &a) { return text(a.context.currency.shortName); }},
    {u"$amountInWords",
     [](const P &a) {
         // A line without a quantity or price adds nothing.
         const double total = sumOfProducts(
             purchaseLines(a.doc),
             [](const purchase_model::ItemLine &l) { return l.qty.value_or(0); },
             [](const purchase_model::ItemLine &l) { return l.unitPriceIncTax.value_or(0); });
         return wordsWithCurrency(a.context, total);
     }},
    {u"$taxAmountInWords",
     [](const P &a) {
         return wordsWithCurrency(
             a.context, sumOf(purchaseLines(a.doc), [](const purchase_model::ItemLine &l) {
                 return l.itemTax.value_or(0);
             }));
     }},
    {u"$subTotal", [](const P &) { return u"0.00"_s; }},
};

// --- Labels --------------------------------------------------------------------------------

using B = Args<BarcodeItemModel>;

const ValueRule<B> barcodeRules[] = {
    {u"$itemName", [](const B &a) { return a.doc.itemName; }},
    {u"$itemSecondName", [](const B &a) { return a.doc.itemSecondName; }},
    {u"$businessName", [](const B &a) { return text(a.context.business.name); }},
    {u"$buildingNo", [](const B &a) { return a.block(u"$buildingNo"); }},
    {u"$locationName", [](const B &a) { return text(a.context.location.name); }},
    {u"$address1", [](const B &a) { return a.block(u"$address1"); }},
    {u"$address2", [](const B &a) { return a.block(u"$address2"); }},
    {u"$landmark", [](const B &a) { return a.block(u"$landmark"); }},
    {u"$pinCode", [](const B &a) { return a.block(u"$pinCode"); }},
    {u"$gstInUin", [](const B &a) { return a.block(u"$gstInUin"); }},
    {u"$stateName", [](const B &a) { return a.block(u"$stateName"); }},
    {u"$stateCode", [](const B &a) { return a.block(u"$stateCode"); }},
    {u"$salePrice", [](const B &a) { return amount(a.doc.salePrice); }},
    {u"$mrpPrice", [](const B &a) { return amount(a.doc.mrpPrice); }},
    {u"$sku", [](const B &a) { return a.doc.sku; }},
    {u"$subSku", [](const B &a) { return text(a.doc.subSku); }},
    {u"$variation1Key", [](const B &a) { return text(a.doc.variation1Key); }},
    {u"$variation1Value", [](const B &a) { return text(a.doc.variation1Value); }},
    {u"$variation2Key", [](const B &a) { return text(a.doc.variation2Key); }},
    {u"$variation2Value", [](const B &a) { return text(a.doc.variation2Value); }},
    {u"$variation3Key", [](const B &a) { return text(a.doc.variation3Key); }},
    {u"$variation3Value", [](const B &a) { return text(a.doc.variation3Value); }},
    {u"$purchasePrice", [](const B &a) { return amount(a.doc.purchasePrice); }},
};

// --- Job sheets ----------------------------------------------------------------------------

using J = Args<JobSheetModel>;

// Two blanks before the time, the hour with a leading zero.
constexpr QStringView jobSheetDatePattern = u"dd-MM-yyyy  hh:mm a";

const ValueRule<J> jobSheetRules[] = {
    {u"$businessName", [](const J &a) { return text(a.context.business.name); }},
    {u"$locationName", [](const J &a) { return a.context.locationOrBusinessName(a.doc.location); }},
    {u"$buildingNo", [](const J &a) { return a.block(u"$buildingNo"); }},
    {u"$address1", [](const J &a) { return a.block(u"$address1"); }},
    {u"$address2", [](const J &a) { return a.block(u"$address2"); }},
    {u"$landmark", [](const J &a) { return a.block(u"$landmark"); }},
    {u"$pinCode", [](const J &a) { return a.block(u"$pinCode"); }},
    {u"$gstInUin", [](const J &a) { return a.block(u"$gstInUin"); }},
    {u"$stateName", [](const J &a) { return a.block(u"$stateName"); }},
    {u"$stateCode", [](const J &a) { return a.block(u"$stateCode"); }},
    {u"$phoneNumber", [](const J &a) { return a.block(u"$phoneNumber"); }},
    {u"$customerName", [](const J &a) { return accountText(a.doc.customer, &AccountModel::name); }},
    {u"$customerAddress",
     [](const J &a) { return accountAddress(a.doc.customer, &account_model::Address::address); }},
    {u"$customerGstInUin",
     [](const J &a) { return accountText(a.doc.customer, &AccountModel::gstin); }},
    {u"$customerStateName",
     [](const J &a) { return accountAddress(a.doc.customer, &account_model::Address::state); }},
    {u"$customerStateCode",
     [](const J &a) { return accountAddress(a.doc.customer, &account_model::Address::stateCode); }},
    {u"$customerPhoneNumber", [](const J &a) { return accountPhone(a.doc.customer); }},
    {u"$brand",
     [](const J &a) {
         return a.doc.deviceModel && a.doc.deviceModel->brand ? text(a.doc.deviceModel->brand->name)
                                                              : QString();
     }},
    {u"$device", [](const J &a) { return a.doc.device ? text(a.doc.device->name) : QString(); }},
    {u"$model",
     [](const J &a) { return a.doc.deviceModel ? text(a.doc.deviceModel->name) : QString(); }},
    {u"$serialNumber", [](const J &a) { return text(a.doc.serialNumber); }},
    {u"$password", [](const J &a) { return text(a.doc.password); }},
    {u"$invoiceNumber",
     [](const J &a) {
         if (!a.doc.isInvoiced.value_or(false))
             return u"N/A"_s;
         const SaleModel *invoice = a.doc.invoice ? a.doc.invoice->record() : nullptr;
         return invoice ? text(invoice->invoiceNo) : QString();
     }},
    {u"$date", [](const J &a) { return localDate(a.doc.createdAt, jobSheetDatePattern); }},
    {u"$addedBy", [](const J &a) { return userName(a.doc.addedBy); }},
    {u"$jobSheetNo", [](const J &a) { return text(a.doc.jobSheetNo); }},
    {u"$serviceType", [](const J &a) { return text(a.doc.serviceType); }},
    {u"$status", [](const J &a) { return text(a.doc.status); }},
    {u"$checkList",
     [](const J &a) {
         QStringList lines;
         for (const job_sheet_model::CheckList &line :
              a.doc.checkList.value_or(QList<job_sheet_model::CheckList>{})) {
             const QString answer = !line.value ? u"N/A"_s : *line.value ? u"Yes"_s : u"No"_s;
             lines.append(text(line.title) + u" -"_s + answer);
         }
         return lines.join(u", "_s);
     }},
    {u"$partsUsed",
     [](const J &a) {
         QStringList parts;
         for (const SparesUsedModel &spare : a.doc.sparesUsed.value_or(QList<SparesUsedModel>()))
             parts.append((spare.item ? text(spare.item->name) : QString()) + u" x"_s +
                          digits(spare.qty));
         return parts.join(u',');
     }},
    {u"$expDate",
     [](const J &a) {
         return a.doc.expectedDeliveryDate
                    ? localDate(a.doc.expectedDeliveryDate, jobSheetDatePattern)
                    : u"N/A"_s;
     }},
    {u"$estCost", [](const J &a) { return amount(a.doc.estimatedCost, QString()); }},
    {u"$servicer", [](const J &a) { return userNameOr(a.doc.servicer, u"N/A"_s); }},
    {u"$remarks", [](const J &a) { return a.doc.remarks.value_or(u"N/A"_s); }},
    {u"$advisor", [](const J &a) { return userNameOr(a.doc.advisor, u"N/A"_s); }},
    {u"$adviseGiven", [](const J &a) { return a.doc.commentByTechnician.value_or(u"N/A"_s); }},
    {u"$problemReportedByTheCustomer",
     [](const J &a) { return text(a.doc.problemReportedByTheCustomer); }},
    {u"$conditionOfTheProduct", [](const J &a) { return text(a.doc.conditionOfTheProduct); }},
    {u"$commentByTechnician", [](const J &a) { return text(a.doc.commentByTechnician); }},
};

// A label's values in one pass from the left: a value is never searched again, so an item
// name holding "$sku" prints as typed. Where keys overlap the longest wins ("$variation1Value"
// over a shorter one).
template<std::size_t N>
QString fillOnce(const TemplateValueContext &context, const QString &text,
                 const BarcodeItemModel &item, const ValueRule<Args<BarcodeItemModel>> (&rules)[N])
{
    if (!text.contains(u'$'))
        return text;
    const Args<BarcodeItemModel> args{context, item};
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const ValueRule<Args<BarcodeItemModel>> *found = nullptr;
        if (text.at(i) == u'$')
            for (const auto &rule : rules)
                if (QStringView(text).sliced(i).startsWith(rule.key) &&
                    (!found || rule.key.size() > found->key.size()))
                    found = &rule;
        if (!found) {
            out += text.at(i++);
            continue;
        }
        out += found->value(args);
        i += found->key.size();
    }
    return out;
}

template<typename Document, std::size_t N>
QString fill(const TemplateValueContext &context, const QString &text, const Document &document,
             const ValueRule<Args<Document>> (&rules)[N])
{
    if (!text.contains(u'$'))
        return text;
    return applyRules<Args<Document>>(text, rules, Args<Document>{context, document});
}

template<typename Document, std::size_t N>
QString fill(const QString &text, const Document &document,
             const ValueRule<Args<Document>> (&rules)[N])
{
    if (!text.contains(u'$'))
        return text;
    return fill(TemplateValueContext::fromSession(), text, document, rules);
}

} // namespace legacy_documents

TemplateError::TemplateError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{}

QString TemplateHelper::getValue(const QString &text, const QString &type,
                                 const TemplateDocument &document,
                                 const std::optional<QString> &printType)
{
    if (type == u"Invoice" || type == u"InvoicePos")
        return getInvoiceValue(text, legacy_documents::documentAs<SaleModel>(document, type),
                               printType);
    if (type == u"JobSheet")
        return getJobSheetValue(text, legacy_documents::documentAs<JobSheetModel>(document, type));
    if (type == u"Barcode")
        return getBarcodeValue(text,
                               legacy_documents::documentAs<BarcodeItemModel>(document, type));
    if (type == u"PurchaseVoucher")
        return getPurchaseValue(text, legacy_documents::documentAs<PurchaseModel>(document, type));
    if (type == u"Voucher")
        return getVoucherValue(text, legacy_documents::documentAs<VoucherModel>(document, type));
    if (type == u"KOT" || type == u"KotPos")
        return getKOTValue(text, legacy_documents::documentAs<KotModel>(document, type));
    return {};
}

QString TemplateHelper::getValue(const TemplateValueContext &context, const QString &text,
                                 const QString &type, const TemplateDocument &document,
                                 const std::optional<QString> &printType)
{
    using namespace legacy_documents;
    if (type == u"Invoice" || type == u"InvoicePos")
        return getInvoiceValue(context, text, documentAs<SaleModel>(document, type), printType);
    if (type == u"JobSheet")
        return fill(context, text, documentAs<JobSheetModel>(document, type), jobSheetRules);
    if (type == u"Barcode")
        return fillOnce(context, text, documentAs<BarcodeItemModel>(document, type), barcodeRules);
    if (type == u"PurchaseVoucher")
        return fill(context, text, documentAs<PurchaseModel>(document, type), purchaseRules);
    if (type == u"Voucher")
        return fill(context, text, documentAs<VoucherModel>(document, type), voucherRules);
    if (type == u"KOT" || type == u"KotPos")
        return fill(context, text, documentAs<KotModel>(document, type), kotRules);
    return {};
}

QString TemplateHelper::getKOTValue(const QString &text, const KotModel &kot)
{
    return legacy_documents::fill(text, kot, legacy_documents::kotRules);
}

QString TemplateHelper::getVoucherValue(const QString &text, const VoucherModel &voucher)
{
    return legacy_documents::fill(text, voucher, legacy_documents::voucherRules);
}

QString TemplateHelper::getPurchaseValue(const QString &text, const PurchaseModel &purchase)
{
    return legacy_documents::fill(text, purchase, legacy_documents::purchaseRules);
}

QString TemplateHelper::getBarcodeValue(const QString &text, const BarcodeItemModel &item)
{
    if (!text.contains(u'$'))
        return text;
    return legacy_documents::fillOnce(TemplateValueContext::fromSession(), text, item,
                                      legacy_documents::barcodeRules);
}

QString TemplateHelper::getJobSheetValue(const QString &text, const JobSheetModel &jobSheet)
{
    return legacy_documents::fill(text, jobSheet, legacy_documents::jobSheetRules);
}

QString TemplateHelper::getPurchaseCode(const QString &input)
{
    return getPurchaseCode(input, barcodeLabelSecretCode());
}

QString TemplateHelper::getPurchaseCode(const QString &input, const QString &code)
{
    QString out;
    for (const QChar c : input) {
        const int digit = c.unicode() >= u'0' && c.unicode() <= u'9' ? c.unicode() - u'0' : -1;
        if (digit >= 0 && digit < code.size())
            out += code.at(digit);
    }
    return out;
}
