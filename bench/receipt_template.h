#pragma once

// The receipt template ("InvoicePos", version 1, 80 mm roll) the receipt benches print: the
// shop's heading, the bill number and date, the item table (name, quantity, price, amount) and
// the totals row. Each bench adds what it measures beyond that.

#include "app/data/models/template_model.h"

#include <QString>

#include <functional>

namespace bench_receipt {

inline TemplateWidgetModel node(const QString &type,
                                const std::function<void(TemplateWidgetModel &)> &set)
{
    TemplateWidgetModel n;
    n.id = type;
    n.type = type;
    set(n);
    return n;
}

inline TemplateWidgetModel column(const QString &title, const QString &value, qint64 flex,
                                  const QString &align)
{
    return node(QStringLiteral("tbHead"), [&](TemplateWidgetModel &c) {
        c.title = title;
        c.value = value;
        c.flex = flex;
        c.color = align;
    });
}

inline TemplateModel receiptTemplate()
{
    TemplateModel t;
    t.type = QStringLiteral("InvoicePos");
    t.pageFormat = QStringLiteral("Roll80");
    t.widgetLines = {
        node(QStringLiteral("text"),
             [](TemplateWidgetModel &n) {
                 n.value = QStringLiteral("$businessName");
                 n.title = QString();
                 n.fullWidth = true;
                 n.color = QStringLiteral("Center");
                 n.textHeight = QStringLiteral("Size2");
             }),
        node(QStringLiteral("rowV2"),
             [](TemplateWidgetModel &n) {
                 n.valuesList = {QStringLiteral("$invoiceNumber"), QStringLiteral("$invoiceNeram")};
                 n.title2 = QStringLiteral(" | ");
             }),
        node(QStringLiteral("table"),
             [](TemplateWidgetModel &t) {
                 t.children = {column(QStringLiteral("Item"), QStringLiteral("$itemName"), 5,
                                      QStringLiteral("Left")),
                               column(QStringLiteral("Qty"), QStringLiteral("$quantity"), 2,
                                      QStringLiteral("Right")),
                               column(QStringLiteral("Price"), QStringLiteral("$unitPrice"), 2,
                                      QStringLiteral("Right")),
                               column(QStringLiteral("Amount"), QStringLiteral("$totalAmount"), 3,
                                      QStringLiteral("Right"))};
                 TemplateWidgetModel header;
                 header.type = QStringLiteral("headerStyle");
                 header.fullWidth = true;
                 TemplateWidgetModel item;
                 item.type = QStringLiteral("itemStyle");
                 t.tableStyles = {header, item};
             }),
        node(QStringLiteral("horizontalLine"),
             [](TemplateWidgetModel &n) { n.title = QStringLiteral("="); }),
        node(QStringLiteral("row"),
             [](TemplateWidgetModel &n) {
                 n.children = {
                     column(QStringLiteral("Total ₹"), QString(), 6, QStringLiteral("Left")),
                     column(QString(), QStringLiteral("$totalAmount"), 6, QStringLiteral("Right"))};
             }),
    };
    return t;
}

} // namespace bench_receipt
