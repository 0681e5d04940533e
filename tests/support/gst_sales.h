#pragma once

// Sales as the tax reports' tests write them for the fake server's "reports/sales": a product
// with its HSN code and rate, lines of it, a sale of a tax treatment with its tax lines, the
// customer with a state and a state code, and the reply around them.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace gst_sales {

using namespace Qt::StringLiterals;

// A product of HSN `taxId` (none when empty) at `rate` percent (no tax scheme when below 0).
inline QJsonObject product(const QString &taxId, double rate, const QString &type = u"Goods"_s)
{
    QJsonObject p{{u"_id"_s, QString(u"P-"_s + taxId)},
                  {u"name"_s, QString(u"Item "_s + taxId)},
                  {u"isStockManaged"_s, true},
                  {u"isEnabled"_s, true},
                  {u"isVariable"_s, false},
                  {u"isPriceFixed"_s, false}};
    if (!type.isEmpty())
        p[u"type"_s] = type;
    if (!taxId.isEmpty())
        p[u"taxId"_s] = taxId;
    if (rate >= 0)
        p[u"taxScheme"_s] = QJsonObject{{u"value"_s, rate}};
    return p;
}

// `quantity` of `product` at `exc` a unit before tax and `inc` with it; `itemTax` the line's
// stored tax (0: none stored).
inline QJsonObject line(const QJsonValue &product, double quantity, double exc, double inc,
                        double itemTax = 0)
{
    return {{u"product"_s, product},
            {u"quantity"_s, quantity},
            {u"unit_price_before_discount"_s, inc},
            {u"unit_price"_s, inc},
            {u"unitMrp"_s, inc},
            {u"line_discount_type"_s, u"fixed"_s},
            {u"line_discount_amount"_s, 0},
            {u"unit_price_inc_tax"_s, inc},
            {u"unit_price_exc_tax"_s, exc},
            {u"item_tax"_s, itemTax},
            {u"sell_line_note"_s, QString()}};
}

inline QJsonObject customer(const QString &name, const QString &gstin, const QString &state,
                            const QString &stateCode)
{
    QJsonObject c{{u"_id"_s, QString(u"C-"_s + name)}, {u"name"_s, name}};
    if (!gstin.isEmpty())
        c[u"gstin"_s] = gstin;
    if (!state.isEmpty() || !stateCode.isEmpty()) {
        QJsonObject address;
        if (!state.isEmpty())
            address[u"state"_s] = state;
        if (!stateCode.isEmpty())
            address[u"stateCode"_s] = stateCode;
        c[u"address"_s] = address;
    }
    return c;
}

struct Sale
{
    QString invoiceNo;
    QString taxTreatment = u"LGST"_s; // empty: no tax data
    QString gstType = u"LGST"_s;      // empty: none
    QString taxMode = u"GST"_s;
    QJsonArray lines;
    double taxValue = 0;
    double taxableValue = 0;
    double finalTotal = 0;
    QJsonArray taxLines = {};
    QJsonValue customer = QJsonValue::Null;
    QString customerTreatment = u"B2B"_s;
    QStringList payments = {};
    QString placeOfSupply = u"Kerala"_s;
    QString stateCode = u"32"_s;
    bool isSaleReturn = false;
};

inline QJsonObject taxLine(const QString &title, double amount)
{
    return {{u"title"_s, title}, {u"amount"_s, amount}};
}

inline QJsonObject sale(const Sale &s)
{
    QJsonObject out{{u"_id"_s, QString(u"S-"_s + s.invoiceNo)},
                    {u"isSaleReturn"_s, s.isSaleReturn},
                    {u"status"_s, u"final"_s},
                    {u"isQuotation"_s, false},
                    {u"paymentStatus"_s, u"paid"_s},
                    {u"isPaid"_s, true},
                    {u"saleType"_s, u"Sales"_s},
                    {u"saleDate"_s, u"2026-09-04T10:00:00.000"_s},
                    {u"taxableValue"_s, s.taxableValue},
                    {u"taxValue"_s, s.taxValue},
                    {u"discount"_s, 0},
                    {u"finalTotal"_s, s.finalTotal},
                    {u"dueAmount"_s, 0},
                    {u"roundOffAmount"_s, 0},
                    {u"itemLines"_s, s.lines},
                    {u"customer"_s, s.customer}};
    if (!s.invoiceNo.isEmpty())
        out[u"invoiceNo"_s] = s.invoiceNo;
    if (!s.gstType.isEmpty())
        out[u"gstType"_s] = s.gstType;
    if (!s.taxTreatment.isEmpty()) {
        out[u"taxData"_s] = QJsonObject{{u"taxTreatment"_s, s.taxTreatment},
                                        {u"taxMode"_s, s.taxMode},
                                        {u"customerTreatment"_s, s.customerTreatment},
                                        {u"placeOfSupply"_s, s.placeOfSupply},
                                        {u"stateCode"_s, s.stateCode},
                                        {u"totalTaxableAmount"_s, s.taxableValue},
                                        {u"totalTaxAmount"_s, s.taxValue},
                                        {u"taxLines"_s, s.taxLines}};
    }
    QJsonArray payments;
    for (const QString &name : s.payments)
        payments.append(QJsonObject{{u"name"_s, name}, {u"amount"_s, 1}});
    out[u"paymentLines"_s] = payments;
    return out;
}

inline QByteArray reply(const QList<Sale> &sales)
{
    QJsonArray data;
    for (const Sale &s : sales)
        data.append(sale(s));
    return QJsonDocument(QJsonObject{{u"success"_s, true}, {u"data"_s, data}}).toJson();
}

} // namespace gst_sales
