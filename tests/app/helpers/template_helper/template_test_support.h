#pragma once

// The session and documents the template engine tests print from: a business with a GSTIN, a
// selected location with its address, a UPI id and a price code word; sales, lines and tickets
// built field by field. Dates are local wall-clock times, so the texts do not depend on the
// machine's zone.

#include "app/core/container.h"
#include "app/data/models/account_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/kot_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/template_model.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/voucher_model.h"
#include "app/session/session_state.h"
#include "platform/memory_secure_store.h"

#include <QByteArray>
#include <QDateTime>
#include <QStandardPaths>

#include <memory>

namespace template_test {

inline DateTimeValue localTime(int y, int mo, int d, int h = 0, int mi = 0)
{
    return DateTimeValue::local(QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime));
}

// Registers a session controller with the shop's records; everything registered goes at the
// end of the test function.
class TemplateSession
{
public:
    TemplateSession()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_session = SessionState::registerPermanent(std::make_unique<MemorySecureStore>());
        BusinessModel business;
        business.id = QStringLiteral("b1");
        business.name = QStringLiteral("Orvane Traders");
        business.gstin = QStringLiteral("32ABCDE1234F1Z5");
        m_session->business = business;

        LocationModel location;
        location.id = QStringLiteral("loc1");
        location.name = QStringLiteral("MG Road");
        location.contactNo = 9876543210;
        location.website = QStringLiteral("shop.example");
        location.mailId = QStringLiteral("mg@shop.example");
        location_model::Address address;
        address.buildingNo = QStringLiteral("12/3");
        address.address1 = QStringLiteral("MG Road");
        address.address2 = QStringLiteral("Ernakulam");
        address.landmark = QStringLiteral("Near Metro");
        address.state = QStringLiteral("Kerala");
        address.stateCode = QStringLiteral("32");
        address.pincode = 682016;
        location.address = address;
        CurrencyModel rupee;
        rupee.name = QStringLiteral("Rupee");
        rupee.shortName = QStringLiteral("INR");
        rupee.symbol = QStringLiteral("₹");
        rupee.smallestUnitName = QStringLiteral("Paisa");
        location.currency = rupee;
        m_session->selectedLocation = location;

        BusinessSettings settings;
        settings.generalSettings.upiId = QStringLiteral("shop@upi");
        settings.barcodeLableSettings.itemCostSecretCode = QStringLiteral("ABCDEFGHIJ");
        m_session->businessSettings = settings;
    }
    ~TemplateSession() { Container::reset(); }
    TemplateSession(const TemplateSession &) = delete;
    TemplateSession &operator=(const TemplateSession &) = delete;

    SessionState &session() { return *m_session; }

    void setUpiId(const std::optional<QString> &upiId)
    {
        m_session->businessSettings.update(
            [&](BusinessSettings &s) { s.generalSettings.upiId = upiId; });
    }
    void setPriceCode(const QString &code)
    {
        m_session->businessSettings.update(
            [&](BusinessSettings &s) { s.barcodeLableSettings.itemCostSecretCode = code; });
    }
    void setLogoPath(const QString &path)
    {
        m_session->settings.update([&](SettingsModel &s) { s.logoPath = path; });
    }

private:
    SessionState *m_session = nullptr;
};

inline sale_model::ItemLine saleLine(const QString &name, double quantity, double unitPrice,
                                     double itemTax = 0, std::optional<double> rate = {})
{
    sale_model::ItemLine line;
    ProductModel product;
    product.name = name;
    product.sku = name.left(3).toUpper();
    product.taxId = QStringLiteral("0902");
    if (rate) {
        TaxSchemeModel scheme;
        scheme.value = *rate;
        product.taxScheme = scheme;
    }
    line.product = product;
    line.quantity = quantity;
    line.unitPrice = unitPrice;
    line.unitPriceIncTax = unitPrice;
    line.unitPriceExcTax = unitPrice;
    line.unitPriceBeforeDiscount = unitPrice;
    line.unitMrp = unitPrice;
    line.itemTax = itemTax;
    return line;
}

inline SaleModel sale(QList<sale_model::ItemLine> lines = {})
{
    SaleModel s;
    s.invoiceNo = QStringLiteral("INV/24:07");
    s.location = QStringLiteral("loc1");
    s.saleDate = localTime(2024, 3, 5, 21, 5);
    s.paymentStatus = QStringLiteral("paid");
    s.finalTotal = 6800;
    s.dueAmount = 1234.5;
    s.itemLines = std::move(lines);
    return s;
}

inline kot_model::OrderItem orderItem(const QString &name, double quantity,
                                      std::optional<QString> variation = {},
                                      std::optional<QString> note = {})
{
    kot_model::OrderItem item;
    item.name = name;
    item.quantity = quantity;
    item.variationName = std::move(variation);
    item.itemNote = std::move(note);
    return item;
}

// Documents of a given length, for paging: each line is told apart by its number.

// A sale of `lines` lines "Item 1" … of one at 10.
inline SaleModel saleOfItems(int lines)
{
    QList<sale_model::ItemLine> items;
    for (int i = 1; i <= lines; ++i)
        items.append(saleLine(QStringLiteral("Item %1").arg(i), 1, 10));
    return sale(items);
}

// A line of a shirt at 500 with a note, in a sized variation ("Size" "L") and one whose type is
// missing; `variable` says whether the product comes in variations.
inline sale_model::ItemLine variableLine(bool variable)
{
    sale_model::ItemLine line = saleLine(QStringLiteral("Shirt"), 1, 500);
    line.product->isVariable = variable;
    ProductVariationModel variation;
    VariationModel size;
    size.name = QStringLiteral("Size");
    variation.variation1 = product_variation_model::Variation{size, QStringLiteral("L")};
    variation.variation2 = product_variation_model::Variation{std::nullopt, QStringLiteral("Blue")};
    line.variationId = variation;
    line.sellLineNote = QStringLiteral("gift wrap");
    return line;
}

// A version-1 template of the type and paper, its nodes read from the JSON list.
inline TemplateModel legacyTemplate(const QString &type, std::optional<QString> format,
                                    const QByteArray &nodes)
{
    TemplateModel t;
    t.type = type;
    t.pageFormat = std::move(format);
    t.widgetLines = templateWidgetModelsFromJson(nodes.toStdString());
    return t;
}

// An LGST summary of `rows` tax ids, 18% on 100 each.
inline sale_model::TaxData taxSummary(int rows)
{
    sale_model::TaxData tax;
    tax.taxTreatment = QStringLiteral("LGST");
    for (int i = 0; i < rows; ++i)
        tax.taxIdSummary.append({QString::number(8500 + i), 18.0, 100.0, 18.0});
    return tax;
}

// A payment from cash of 10 to each of "Payee 1" … "Payee <lines>".
inline VoucherModel voucherOf(int lines)
{
    AccountModel cash;
    cash.id = QStringLiteral("cash");
    cash.name = QStringLiteral("Cash");
    VoucherModel v;
    v.type = QStringLiteral("payment");
    v.transactionLines = QList<TransactionModel>();
    for (int i = 1; i <= lines; ++i) {
        AccountModel payee;
        payee.id = QStringLiteral("p%1").arg(i);
        payee.name = QStringLiteral("Payee %1").arg(i);
        TransactionModel line;
        line.type = QStringLiteral("payment");
        line.from = cash;
        line.to = payee;
        line.amount = 10;
        v.transactionLines->append(line);
    }
    return v;
}

// An LGST purchase of `lines` lines of one at 10, with a tax summary of `summaryRows` rows.
inline PurchaseModel purchaseOf(int lines, int summaryRows)
{
    PurchaseModel p;
    p.gstType = QStringLiteral("LGST");
    p.itemLines = QList<purchase_model::ItemLine>(lines);
    for (purchase_model::ItemLine &line : *p.itemLines) {
        line.qty = 1;
        line.unitPrice = line.unitPriceIncTax = line.unitPriceExcTax = 10;
    }
    p.taxData = taxSummary(summaryRows);
    return p;
}

// A job sheet of `complaints` comma-separated complaints; none leaves the text absent.
inline JobSheetModel jobSheetOf(int complaints)
{
    JobSheetModel j;
    j.jobSheetNo = QStringLiteral("JS-7");
    if (complaints > 0) {
        QStringList pieces;
        for (int i = 1; i <= complaints; ++i)
            pieces << QStringLiteral("fault %1").arg(i);
        j.problemReportedByTheCustomer = pieces.join(QStringLiteral(", "));
    }
    return j;
}

// A ticket of one each of "Dish 1" … "Dish <items>".
inline KotModel kotOf(int items)
{
    KotModel k;
    for (int i = 1; i <= items; ++i)
        k.orderItems.append(orderItem(QStringLiteral("Dish %1").arg(i), 1));
    return k;
}

} // namespace template_test
