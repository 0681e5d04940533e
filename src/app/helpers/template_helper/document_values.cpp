#include "app/helpers/settings_getters.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/helpers/template_helper/value_support.h"
#include "app/helpers/template_values/amount_in_words.h"
#include "app/utils/formatting.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using namespace template_values;

namespace {

template<typename T>
const T *documentAs(const TemplateDocument &document, const QString &type)
{
    if (const T *const *record = std::get_if<const T *>(&document); record && *record)
        return *record;
    throw TemplateError(u"The document does not suit a template of type \"%1\""_s.arg(type));
}

QString userName(const std::optional<UserModel> &user)
{
    return user ? text(user->name) : QString();
}

QString userNameOr(const std::optional<UserModel> &user, const QString &absent)
{
    return user && user->name ? *user->name : absent;
}

QString accountAddress(const std::optional<AccountModel> &account,
                       std::optional<QString> account_model::Address::*field)
{
    return account && account->address ? text((*account->address).*field) : QString();
}

QString accountText(const std::optional<AccountModel> &account,
                    std::optional<QString> AccountModel::*field)
{
    return account ? text((*account).*field) : QString();
}

QString accountPhone(const std::optional<AccountModel> &account)
{
    return account ? digits(account->phone) : QString();
}

// The currency's short name, a blank and the amount in capital words.
QString wordsWithCurrency(double amount)
{
    return text(currency().shortName) + u' ' + convertAmountToWords(amount).toUpper();
}

// "Bank" when the account is a bank account, else "Cash" (an absent account included).
QString cashOrBank(const std::optional<AccountModel> &account)
{
    return account && account->type == u"Bank Accounts"_s ? u"Bank"_s : u"Cash"_s;
}

} // namespace

TemplateError::TemplateError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{}

QString TemplateHelper::getValue(const QString &text, const QString &type,
                                 const TemplateDocument &document,
                                 const std::optional<QString> &printType)
{
    if (type == u"Invoice" || type == u"InvoicePos")
        return getInvoiceValue(text, *documentAs<SaleModel>(document, type), printType);
    if (type == u"JobSheet")
        return getJobSheetValue(text, *documentAs<JobSheetModel>(document, type));
    if (type == u"Barcode")
        return getBarcodeValue(text, *documentAs<BarcodeItemModel>(document, type));
    if (type == u"PurchaseVoucher")
        return getPurchaseValue(text, *documentAs<PurchaseModel>(document, type));
    if (type == u"Voucher")
        return getVoucherValue(text, *documentAs<VoucherModel>(document, type));
    if (type == u"KOT" || type == u"KotPos")
        return getKOTValue(text, *documentAs<KotModel>(document, type));
    return {};
}

QString TemplateHelper::getKOTValue(const QString &input, const KotModel &kot)
{
    QString out = input;
    if (!out.contains(u'$'))
        return out;
    Replacer replace(out);
    const std::optional<AccountModel> customer =
        kot.order ? kot.order->customer : std::optional<AccountModel>();
    replace(u"$kotNumber", [&] { return text(kot.kotNo); });
    replace(u"$kotTime", [&] { return date(kot.createdAt, u"h:mm a"); });
    replace(u"$kotDateTime", [&] { return date(kot.createdAt, u"dd-MM-yyyy h:mm a"); });
    replace(u"$kotDate", [&] { return date(kot.createdAt, u"dd-MM-yyyy"); });
    replace(u"$customerName", [&] { return accountText(customer, &AccountModel::name); });
    replace(u"$customerAddress",
            [&] { return accountAddress(customer, &account_model::Address::address); });
    replace(u"$customerGstInUin", [&] { return accountText(customer, &AccountModel::gstin); });
    replace(u"$customerStateName",
            [&] { return accountAddress(customer, &account_model::Address::state); });
    replace(u"$customerStateCode",
            [&] { return accountAddress(customer, &account_model::Address::stateCode); });
    replace(u"$customerPhoneNumber", [&] { return accountPhone(customer); });
    replace(u"$businessName", [&] { return locationOrBusinessName(kot.location); });
    for (const QStringView key : {u"$buildingNo", u"$address1", u"$address2", u"$landmark",
                                  u"$pinCode", u"$gstInUin", u"$stateName", u"$stateCode"})
        replace.locationBlock(key);
    replace(u"$createdBy", [&] { return kot.order ? userName(kot.order->addedBy) : QString(); });
    replace(u"$orderNO", [&] { return kot.order ? text(kot.order->orderNo) : QString(); });
    replace(u"$orderType", [&] { return kot.order ? text(kot.order->orderType) : QString(); });
    replace(u"$staffName", [&] { return kot.order ? userName(kot.order->staff) : QString(); });
    replace(u"$totalQty", [&] {
        Decimal sum;
        for (const kot_model::OrderItem &item : kot.orderItems)
            sum += exact(item.quantity);
        return twoDecimals(sum);
    });
    replace(u"$table", [&] {
        QStringList names;
        if (kot.order && kot.order->table)
            for (const TableModel &table : *kot.order->table)
                names.append(text(table.name));
        return names.join(u","_s);
    });
    replace.locationBlock(u"$phoneNumber");
    return out;
}

QString TemplateHelper::getVoucherValue(const QString &input, const VoucherModel &voucher)
{
    QString out = input;
    if (!out.contains(u'$'))
        return out;
    Replacer replace(out);
    const QString kind = text(voucher.type).toLower();
    replace(u"$voucherNumber", [&] { return text(voucher.voucherNo); });
    replace(u"$date", [&] { return date(voucher.createdAt, u"dd-MM-yyyy"); });
    replace(u"$invoiceNeram", [&] { return date(voucher.createdAt, u"dd-MM-yyyy h:mm a"); });
    replace(u"$time", [&] { return date(voucher.createdAt, u"h:mm a"); });
    replace(u"$title", [&]() -> QString {
        const QString title = kind == u"payment"   ? u"Payment"_s
                              : kind == u"receipt" ? u"Receipt"_s
                              : kind == u"journal" ? u"Journal"_s
                                                   : QString();
        return title + u" Voucher"_s;
    });
    replace(u"$payeeAccount", [&] {
        if (kind != u"payment" && kind != u"receipt")
            return QString();
        if (!voucher.transactionLines || voucher.transactionLines->isEmpty())
            return u"Cash"_s;
        const TransactionModel &first = voucher.transactionLines->first();
        return cashOrBank(kind == u"payment" ? first.from : first.to);
    });
    replace(u"$businessName", [&] { return locationOrBusinessName(voucher.location); });
    for (const QStringView key : {u"$buildingNo", u"$address1", u"$address2", u"$landmark",
                                  u"$pinCode", u"$gstInUin", u"$stateName", u"$stateCode"})
        replace.locationBlock(key);
    replace(u"$description", [&] { return text(voucher.description); });
    replace(u"$createdBy", [&] { return userName(voucher.addedBy); });
    replace(u"$total", [&] {
        return voucher.finalTotal ? twoDecimals(exact(*voucher.finalTotal)) : QString();
    });
    replace(u"$amountInWords",
            [&] { return wordsWithCurrency(voucher.finalTotal.value_or(0)); });
    replace.locationBlock(u"$phoneNumber");
    return out;
}

QString TemplateHelper::getPurchaseValue(const QString &input, const PurchaseModel &purchase)
{
    QString out = input;
    if (!out.contains(u'$'))
        return out;
    Replacer replace(out);
    const std::optional<AccountModel> &supplier = purchase.supplier;
    const QList<purchase_model::ItemLine> lines =
        purchase.itemLines.value_or(QList<purchase_model::ItemLine>());
    replace(u"$invoiceNumber", [&] { return text(purchase.voucherNo); });
    replace(u"$invoiceDate", [&] { return date(purchase.createdAt, u"dd-MM-yyyy"); });
    replace(u"$invoiceNeram", [&] { return date(purchase.createdAt, u"dd-MM-yyyy h:mm a"); });
    replace(u"$invoiceTime", [&] { return date(purchase.createdAt, u"h:mm a"); });
    replace(u"$dueAllTime", [&] {
        return supplier && supplier->balance ? twoDecimals(exact(*supplier->balance)) : QString();
    });
    replace(u"$paymentMethod", [&] {
        QStringList names;
        if (purchase.isPaid && purchase.paymentLines)
            for (const TransactionModel &line : *purchase.paymentLines)
                names.append(text(line.name));
        return names.join(u", "_s);
    });
    replace(u"$paymentStatus", [&] { return text(purchase.paymentStatus).toUpper(); });
    replace(u"$businessName", [&] { return locationOrBusinessName(purchase.location); });
    for (const QStringView key : {u"$buildingNo", u"$address1", u"$address2", u"$landmark",
                                  u"$pinCode", u"$gstInUin", u"$stateName", u"$stateCode",
                                  u"$phoneNumber"})
        replace.locationBlock(key);
    replace(u"$supplierName", [&] { return accountText(supplier, &AccountModel::name); });
    replace(u"$supplierPhoneNumber", [&] { return accountPhone(supplier); });
    replace(u"$supplierAddress",
            [&] { return accountAddress(supplier, &account_model::Address::address); });
    replace(u"$supplierGstInUin", [&] { return accountText(supplier, &AccountModel::gstin); });
    replace(u"$supplierStateName",
            [&] { return accountAddress(supplier, &account_model::Address::state); });
    replace(u"$supplierStateCode",
            [&] { return accountAddress(supplier, &account_model::Address::stateCode); });
    replace(u"$refNo", [&] { return text(purchase.refNo); });
    replace(u"$currencyShortName", [&] { return text(currency().shortName); });
    replace(u"$amountInWords", [&] {
        // A line without a quantity or price adds nothing.
        Decimal sum;
        for (const purchase_model::ItemLine &line : lines)
            sum += exact(line.qty) * exact(line.unitPriceIncTax);
        return wordsWithCurrency(sum.toDouble());
    });
    replace(u"$taxAmountInWords", [&] {
        Decimal sum;
        for (const purchase_model::ItemLine &line : lines)
            sum += exact(line.itemTax);
        return wordsWithCurrency(sum.toDouble());
    });
    replace(u"$subTotal", [] { return u"0.00"_s; });
    return out;
}

QString TemplateHelper::getBarcodeValue(const QString &input, const BarcodeItemModel &item)
{
    QString out = input;
    if (!out.contains(u'$'))
        return out;
    Replacer replace(out);
    replace(u"$itemName", [&] { return item.itemName; });
    replace(u"$itemSecondName", [&] { return item.itemSecondName; });
    replace(u"$businessName", [&] { return text(business().name); });
    replace.locationBlock(u"$buildingNo");
    replace(u"$locationName", [&] { return text(selectedLocation().name); });
    for (const QStringView key : {u"$address1", u"$address2", u"$landmark", u"$pinCode",
                                  u"$gstInUin", u"$stateName", u"$stateCode"})
        replace.locationBlock(key);
    replace(u"$salePrice", [&] { return twoDecimals(exact(item.salePrice)); });
    replace(u"$mrpPrice", [&] { return twoDecimals(exact(item.mrpPrice)); });
    replace(u"$sku", [&] { return item.sku; });
    replace(u"$subSku", [&] { return text(item.subSku); });
    replace(u"$variation1Key", [&] { return text(item.variation1Key); });
    replace(u"$variation1Value", [&] { return text(item.variation1Value); });
    replace(u"$variation2Key", [&] { return text(item.variation2Key); });
    replace(u"$variation2Value", [&] { return text(item.variation2Value); });
    replace(u"$variation3Key", [&] { return text(item.variation3Key); });
    replace(u"$variation3Value", [&] { return text(item.variation3Value); });
    replace(u"$purchasePrice", [&] { return twoDecimals(exact(item.purchasePrice)); });
    return out;
}

QString TemplateHelper::getJobSheetValue(const QString &input, const JobSheetModel &sheet)
{
    QString out = input;
    if (!out.contains(u'$'))
        return out;
    Replacer replace(out);
    const std::optional<AccountModel> &customer = sheet.customer;
    replace(u"$businessName", [&] { return text(business().name); });
    replace(u"$locationName", [&] { return locationOrBusinessName(sheet.location); });
    for (const QStringView key : {u"$buildingNo", u"$address1", u"$address2", u"$landmark",
                                  u"$pinCode", u"$gstInUin", u"$stateName", u"$stateCode",
                                  u"$phoneNumber"})
        replace.locationBlock(key);
    replace(u"$customerName", [&] { return accountText(customer, &AccountModel::name); });
    replace(u"$customerAddress",
            [&] { return accountAddress(customer, &account_model::Address::address); });
    replace(u"$customerGstInUin", [&] { return accountText(customer, &AccountModel::gstin); });
    replace(u"$customerStateName",
            [&] { return accountAddress(customer, &account_model::Address::state); });
    replace(u"$customerStateCode",
            [&] { return accountAddress(customer, &account_model::Address::stateCode); });
    replace(u"$customerPhoneNumber", [&] { return accountPhone(customer); });
    replace(u"$brand", [&] {
        return sheet.deviceModel && sheet.deviceModel->brand ? text(sheet.deviceModel->brand->name)
                                                             : QString();
    });
    replace(u"$device", [&] { return sheet.device ? text(sheet.device->name) : QString(); });
    replace(u"$model",
            [&] { return sheet.deviceModel ? text(sheet.deviceModel->name) : QString(); });
    replace(u"$serialNumber", [&] { return text(sheet.serialNumber); });
    replace(u"$password", [&] { return text(sheet.password); });
    replace(u"$invoiceNumber", [&] {
        if (!sheet.isInvoiced.value_or(false))
            return u"N/A"_s;
        const SaleModel *invoice = sheet.invoice ? sheet.invoice->record() : nullptr;
        return invoice ? text(invoice->invoiceNo) : QString();
    });
    replace(u"$date", [&] { return date(sheet.createdAt, u"dd-MM-yyyy  hh:mm a"); });
    replace(u"$addedBy", [&] { return userName(sheet.addedBy); });
    replace(u"$jobSheetNo", [&] { return text(sheet.jobSheetNo); });
    replace(u"$serviceType", [&] { return text(sheet.serviceType); });
    replace(u"$status", [&] { return text(sheet.status); });
    replace(u"$checkList", [&] {
        QStringList lines;
        for (const job_sheet_model::CheckList &line : sheet.checkList) {
            const QString answer = !line.value ? u"N/A"_s : *line.value ? u"Yes"_s : u"No"_s;
            lines.append(text(line.title) + u" -"_s + answer);
        }
        return lines.join(u", "_s);
    });
    replace(u"$partsUsed", [&] {
        QStringList parts;
        if (sheet.sparesUsed)
            for (const SparesUsedModel &spare : *sheet.sparesUsed)
                parts.append((spare.item ? text(spare.item->name) : QString()) + u" x"_s +
                             digits(spare.qty));
        return parts.join(u","_s);
    });
    replace(u"$expDate", [&] {
        return sheet.expectedDeliveryDate
                   ? date(sheet.expectedDeliveryDate, u"dd-MM-yyyy  hh:mm a")
                   : u"N/A"_s;
    });
    replace(u"$estCost", [&] {
        return sheet.estimatedCost ? twoDecimals(exact(*sheet.estimatedCost)) : QString();
    });
    replace(u"$servicer", [&] { return userNameOr(sheet.servicer, u"N/A"_s); });
    replace(u"$remarks", [&] { return sheet.remarks.value_or(u"N/A"_s); });
    replace(u"$advisor", [&] { return userNameOr(sheet.advisor, u"N/A"_s); });
    replace(u"$adviseGiven", [&] { return sheet.commentByTechnician.value_or(u"N/A"_s); });
    replace(u"$problemReportedByTheCustomer",
            [&] { return text(sheet.problemReportedByTheCustomer); });
    replace(u"$conditionOfTheProduct", [&] { return text(sheet.conditionOfTheProduct); });
    replace(u"$commentByTechnician", [&] { return text(sheet.commentByTechnician); });
    return out;
}

QString TemplateHelper::getPurchaseCode(const QString &input)
{
    const QString code = barcodeLabelSecretCode();
    QString out;
    for (const QChar c : input) {
        const int digit = c.unicode() >= u'0' && c.unicode() <= u'9' ? c.unicode() - u'0' : -1;
        if (digit >= 0 && digit < code.size())
            out += code.at(digit);
    }
    return out;
}
