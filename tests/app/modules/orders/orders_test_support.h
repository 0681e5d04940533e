#pragma once

// What the orders board's tests share: orders and tickets as the server sends them, pages of
// them, and a signed-in session at "L1" whose user is an administrator unless a test says.

#include "../day_register/day_register_test_support.h"
#include "app/data/json/codec.h"
#include "app/data/models/kot_model.h"
#include "app/data/models/order_model.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orders_test {

// `base` with the members of `extra` (JSON members without braces) laid over it: a member of
// `extra` replaces the base's of the same key, null included.
inline QString overlaid(const QString &base, const QString &extra)
{
    boost::json::object merged = codec::parseObject(base.toStdString());
    if (!extra.isEmpty()) {
        const boost::json::object over = codec::parseObject(
            QString(QStringLiteral("{") + extra + QStringLiteral("}")).toStdString());
        for (const auto &member : over)
            merged[member.key()] = member.value();
    }
    return QString::fromStdString(codec::encode(merged));
}

// The members every sale line carries besides its product and quantity; the line reader
// refuses a line without them.
inline constexpr auto lineFields =
    R"("unit_price_before_discount":50,"unit_price":50,"unitMrp":55,"line_discount_type":"fixed",)"
    R"("line_discount_amount":0,"unit_price_inc_tax":50,"unit_price_exc_tax":50,"item_tax":0,)"
    R"("sell_line_note":"")";

// A sale line of `product` (a JSON object), as the server sends it.
inline QString lineJson(const QString &product, double quantity)
{
    return QStringLiteral(R"({"product":%1,"quantity":%2,%3})")
        .arg(product)
        .arg(quantity)
        .arg(QLatin1String(lineFields));
}

// A product with the flags the product reader requires.
inline QString productJson(const QString &name, const QString &id = {})
{
    return QStringLiteral(R"({%1"name":"%2","isStockManaged":true,"isEnabled":true,)"
                          R"("isVariable":false,"isPriceFixed":false})")
        .arg(id.isEmpty() ? QString() : QStringLiteral(R"("_id":"%1",)").arg(id), name);
}

// The invoice an order links to, expanded as the server sends it: a sale with the members the
// sale reader requires and `extra`.
inline QString invoiceJson(const QString &extra)
{
    return overlaid(
        QStringLiteral(
            R"({"isSaleReturn":false,"status":"final","isQuotation":false,"paymentStatus":"due",)"
            R"("isPaid":false,"saleType":"Sales","taxableValue":0,"taxValue":0,"discount":0,)"
            R"("finalTotal":0,"dueAmount":0,"roundOffAmount":0,"saleDate":"2024-06-01T10:00:00"})"),
        extra);
}

// An open take-away order with one line, changed by `extra`.
inline QString orderJson(const QString &id, const QString &extra = {})
{
    return overlaid(
        QStringLiteral(
            R"({"_id":"%1","orderNo":"ORD-%1","orderType":"Take Away","status":"Pending With Kitchen",)"
            R"("isCanceled":false,"isPaid":false,"finalTotal":100,"kotNos":["KOT-%1"],)"
            R"("itemLines":[%2]})")
            .arg(id, lineJson(productJson(QStringLiteral("Tea"), QStringLiteral("p1")), 2)),
        extra);
}

inline OrderModel order(const QString &id, const QString &extra = {})
{
    return OrderModel::fromJson(codec::parseObject(orderJson(id, extra).toStdString()));
}

// An open ticket of a dine-in order at two tables, with one item, changed by `extra`.
inline QString kotJson(const QString &id, const QString &extra = {})
{
    return overlaid(
        QStringLiteral(R"({"_id":"%1","kotNo":"KOT-%1","isCancelled":false,"isCompleted":false,)"
                       R"("order":{"_id":"o-%1","orderNo":"ORD-%1","orderType":"Dine In",)"
                       R"("table":[{"_id":"t1","name":"T1"},{"_id":"t2","name":"T2"}]},)"
                       R"("orderItems":[{"name":"Tea","quantity":2,"isCancelled":false}]})")
            .arg(id),
        extra);
}

inline KotModel kot(const QString &id, const QString &extra = {})
{
    return KotModel::fromJson(codec::parseObject(kotJson(id, extra).toStdString()));
}

// A page of the given documents; the counters as the server would count a list of `total`.
inline QByteArray page(const QStringList &docs, int pageNo = 0, int total = -1, int limit = 25)
{
    const int count = total < 0 ? int(docs.size()) : total;
    return QStringLiteral(R"({"success":true,"data":{"docs":[%1],"totalDocs":%2,"totalPages":%3,)"
                          R"("pageNo":%4,"limit":%5,"from":%6,"to":%7}})")
        .arg(docs.join(u','))
        .arg(count)
        .arg((count + limit - 1) / limit)
        .arg(pageNo)
        .arg(limit)
        .arg(docs.isEmpty() ? 0 : pageNo * limit + 1)
        .arg(pageNo * limit + int(docs.size()))
        .toUtf8();
}

inline QString idsOf(const QList<OrderModel> &orders)
{
    QStringList ids;
    for (const OrderModel &o : orders)
        ids.append(o.id.value_or(QStringLiteral("?")));
    return ids.join(u',');
}

inline QString idsOf(const QList<KotModel> &kots)
{
    QStringList ids;
    for (const KotModel &k : kots)
        ids.append(k.id.value_or(QStringLiteral("?")));
    return ids.join(u',');
}

} // namespace orders_test
