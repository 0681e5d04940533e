#pragma once

// What the tables tests share: tables and orders as the server sends them.

#include "../day_register/day_register_test_support.h"
#include "app/data/json/codec.h"
#include "app/data/models/order_model.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tables_test {

// "T1:g1:4" is table T1 of group g1 ("G1") with 4 chairs; "T9::4" a table without a group,
// "T5:g1:" one without chairs.
inline QByteArray tablesJson(const QStringList &tables)
{
    QStringList items;
    for (const QString &t : tables) {
        const QStringList part = t.split(u':');
        const QString group = part.value(1);
        const QString chairs = part.value(2);
        items.append(
            QStringLiteral(
                R"({"_id":"%1","name":"%1","shape":"Rectangle","chairs":%2,"parentGroup":%3})")
                .arg(part.value(0), chairs.isEmpty() ? QStringLiteral("null") : chairs,
                     group.isEmpty() ? QStringLiteral("null")
                                     : QStringLiteral(R"({"_id":"%1","name":"%2"})")
                                           .arg(group, group.toUpper())));
    }
    return (QStringLiteral("{\"data\":[") + items.join(u',') + QStringLiteral("]}")).toUtf8();
}

// An order on "T1:g1,T4:g2" (table:group pairs).
inline QString orderJson(const QString &id, const QString &tables, const QString &extra = {})
{
    QStringList entries;
    for (const QString &t : tables.split(u',', Qt::SkipEmptyParts)) {
        entries.append(QStringLiteral(R"({"_id":"%1","parentGroup":{"_id":"%2"}})")
                           .arg(t.section(u':', 0, 0), t.section(u':', 1)));
    }
    return QStringLiteral(R"({"_id":"%1","orderNo":"%1","table":[%2]%3})")
        .arg(id, entries.join(u','), extra.isEmpty() ? QString() : QStringLiteral(",") + extra);
}

inline OrderModel order(const QString &id, const QString &tables, const QString &extra = {})
{
    return OrderModel::fromJson(codec::parseObject(orderJson(id, tables, extra).toStdString()));
}

inline QByteArray ordersPage(const QStringList &orders, int page, int pages)
{
    return QStringLiteral(
               R"({"data":{"docs":[%1],"totalDocs":%2,"totalPages":%3,"pageNo":%4,"limit":25}})")
        .arg(orders.join(u','))
        .arg(orders.size())
        .arg(pages)
        .arg(page)
        .toUtf8();
}

} // namespace tables_test
