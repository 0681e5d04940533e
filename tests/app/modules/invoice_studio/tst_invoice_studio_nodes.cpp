// The version-1 designer's node operations apart from any screen: the defaults of the nodes its
// palettes make, fresh ids, finding, removing and moving nodes, where a copy may be pasted, and
// the copy buffer it shares with the version-2 studio.
#include "app/data/json/codec.h"
#include "app/data/models/template_widget_model_v2.h"
#include "app/modules/design_studio/helper/node_operations.h"
#include "app/modules/invoice_studio/helper/legacy_nodes.h"
#include "support/test_main.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
namespace legacy_nodes_test {

using V1 = TemplateWidgetModel;

// A key of a node as its writer puts it in the copy buffer and the saved tree.
QString writtenKey(const V1 &node, const char *key)
{
    const boost::json::value written = codec::parse(templateWidgetModelToJson(node));
    const boost::json::value *value = written.as_object().if_contains(key);
    return value ? QString::fromStdString(codec::encode(*value)) : u"(absent)"_s;
}

void collectIds(const V1 &node, QStringList &ids)
{
    ids.append(node.id);
    for (const QList<V1> *list : {&node.children, &node.tableFooter, &node.tableStyles})
        for (const V1 &child : *list)
            collectIds(child, ids);
}

V1 named(const QString &id, const QString &type = u"text"_s)
{
    V1 node;
    node.id = id;
    node.type = type;
    return node;
}

QStringList idsOf(const QList<V1> &nodes)
{
    QStringList ids;
    for (const V1 &n : nodes)
        ids.append(n.id);
    return ids;
}

} // namespace legacy_nodes_test

class TstInvoiceStudioNodes : public QObject
{
    Q_OBJECT
    using V1 = TemplateWidgetModel;

private Q_SLOTS:
    // The defaults each palette index makes, as written for the server.
    void defaults_data()
    {
        QTest::addColumn<bool>("receipt");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");
        const auto page = [](const char *name, qint64 index, const char *key, const char *value) {
            QTest::addRow("page %s", name)
                << false << index << QString::fromLatin1(key) << QString::fromUtf8(value);
        };
        const auto receipt = [](const char *name, qint64 index, const char *key,
                                const char *value) {
            QTest::addRow("receipt %s", name)
                << true << index << QString::fromLatin1(key) << QString::fromUtf8(value);
        };
        page("text type", 0, "type", R"("text")");
        page("text title", 0, "title", R"("")");
        page("text size", 0, "Size", "10.0");
        page("text colour", 0, "color", R"("0xff000000")");
        page("text font", 0, "fillColor", R"("Default")");
        page("text spacing", 0, "topMargin", "0.0");
        page("text style", 0, "yAlignment", R"("Normal")");
        page("container fill", 3, "fillColor", R"("0x00FFFFFF")");
        page("container fixed", 3, "fixed", "true");
        page("row alignment", 4, "xAlignment", R"("Start")");
        page("column alignment", 5, "yAlignment", R"("Start")");
        page("qr code title", 10, "title", R"("Orvane")");
        page("icon", 12, "value", R"("Whatsapp")");
        page("barcode type", 13, "color", R"("Code128")");
        page("line width", 14, "width", "4.0");
        page("rotation type", 16, "type", R"("rotation")");
        page("rotation angle", 16, "borderRadius", "90.0");
        page("rotation footer written empty", 16, "tableFooter", "[]");
        page("gst breakup", 17, "xAlignment", R"("Center")");
        page("index past the list: only an id", 18, "type", "null");
        page("index below the list: only an id", -1, "title", "null");
        receipt("text size", 0, "Size", "10.0");
        receipt("text without colour", 0, "color", "null");
        receipt("barcode without title", 13, "title", "null");
        receipt("line", 14, "title", R"("-")");
        receipt("flexible text", 16, "flex", "1");
        receipt("row v2 list", 17, "valuesList", "[]");
        receipt("tax summary", 18, "type", R"("taxSummary")");
        receipt("container as on a page", 3, "color", R"("0xFF000000")");
        receipt("index past the list: only an id", 19, "type", "null");
    }
    void defaults()
    {
        QFETCH(bool, receipt);
        QFETCH(qint64, index);
        QFETCH(QString, key);
        QFETCH(QString, written);
        const V1 node =
            receipt ? invoice_studio::newReceiptNode(index) : invoice_studio::newPageNode(index);
        QCOMPARE(node.id.size(), 8);
        QCOMPARE(legacy_nodes_test::writtenKey(node, key.toLatin1().constData()), written);
    }

    // The page table: its five columns' titles, widths and placeholders, a footer cell each,
    // and its three styles; the receipt table's four columns by flex, five footer cells and
    // bare styles. Every nested node has an id of its own.
    void tables()
    {
        const V1 page = invoice_studio::newPageNode(7);
        QStringList titles, values;
        QList<double> widths;
        for (const V1 &c : page.children) {
            titles << c.title.value_or(QString());
            values << c.value.value_or(QString());
            widths << c.width.value_or(-1);
            QCOMPARE(c.type, u"tbHead"_s);
            QCOMPARE(c.xAlignment, u"Center"_s);
        }
        QCOMPARE(titles, (QStringList{u"S.NO"_s, u"Description of Goods"_s, u"Quantity"_s,
                                      u"Rate"_s, u"Amount"_s}));
        QCOMPARE(values, (QStringList{u"$sNo"_s, u"$itemName"_s, u"$quantity"_s, u"$unitPrice"_s,
                                      u"$totalAmount"_s}));
        QCOMPARE(widths, (QList<double>{2.0, 5.0, 3.0, 3.0, 2.5}));
        QCOMPARE(page.tableFooter.size(), 5);
        QCOMPARE(legacy_nodes_test::idsOf(page.tableStyles).size(), 3);
        const V1 &item = page.tableStyles.at(1);
        QCOMPARE(item.type, u"itemStyle"_s);
        QCOMPARE(item.xAlignment, u"0x00FFFFFF"_s);
        QCOMPARE(item.yAlignment, u"All Row"_s);
        QCOMPARE(page.tableStyles.at(0).fillColor, u"0x00FFFFFF"_s);
        QCOMPARE(page.fullWidth, true);

        const V1 pos = invoice_studio::newReceiptNode(7);
        QList<qint64> flexes;
        for (const V1 &c : pos.children)
            flexes << c.flex.value_or(-1);
        QCOMPARE(flexes, (QList<qint64>{5, 1, 3, 3}));
        QCOMPARE(pos.tableFooter.size(), 5);
        for (const V1 &style : pos.tableStyles) {
            QVERIFY(style.title && style.type);
            QVERIFY(!style.size && !style.color && !style.fillColor);
        }

        for (const V1 &table : {page, pos, invoice_studio::newPageNode(17)}) {
            QStringList ids;
            legacy_nodes_test::collectIds(table, ids);
            QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
        }
    }

    // A tax table turns the template's HSN summary on, in either palette.
    void taxTableSetsHsnSummary()
    {
        bool hsn = false;
        invoice_studio::newPageNode(0, &hsn);
        QVERIFY(!hsn);
        invoice_studio::newPageNode(9, &hsn);
        QVERIFY(hsn);
        hsn = false;
        QCOMPARE(invoice_studio::newReceiptNode(9, &hsn).type, u"taxTable"_s);
        QVERIFY(hsn);
    }

    // A pasted row holding a table: every node of it gets a new id, the table's footer cells
    // and styles too, so none is shared with the original.
    void newIdsThroughout()
    {
        V1 row = invoice_studio::newPageNode(4);
        row.children.append(invoice_studio::newPageNode(7));
        QStringList before;
        legacy_nodes_test::collectIds(row, before);
        V1 pasted = row;
        invoice_studio::assignNewId(pasted);
        QStringList after;
        legacy_nodes_test::collectIds(pasted, after);
        QCOMPARE(after.size(), before.size());
        for (const QString &id : after) {
            QVERIFY2(!before.contains(id), qPrintable(id));
            QCOMPARE(after.count(id), 1);
        }
    }

    // Removing finds the node at any depth and every node bearing its id; an id of none changes
    // nothing.
    void removing()
    {
        V1 inner = legacy_nodes_test::named(u"c"_s);
        V1 column = legacy_nodes_test::named(u"b"_s, u"column"_s);
        column.children = {inner, legacy_nodes_test::named(u"d"_s)};
        V1 row = legacy_nodes_test::named(u"a"_s, u"row"_s);
        row.children = {column};
        QList<V1> tree{row, legacy_nodes_test::named(u"c"_s)};
        QVERIFY(invoice_studio::removeById(tree, u"c"_s));
        QCOMPARE(legacy_nodes_test::idsOf(tree), QStringList{u"a"_s});
        QCOMPARE(legacy_nodes_test::idsOf(tree.first().children.first().children),
                 QStringList{u"d"_s});
        const QList<V1> kept = tree;
        QVERIFY(!invoice_studio::removeById(tree, u"none"_s));
        QCOMPARE(tree, kept);
    }

    // The drop rule: the gap counts positions before the node is taken out.
    void moving_data()
    {
        QTest::addColumn<qsizetype>("from");
        QTest::addColumn<qsizetype>("to");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("first below the last")
            << qsizetype(0) << qsizetype(3) << QStringList{u"B"_s, u"C"_s, u"A"_s};
        QTest::newRow("last above the first")
            << qsizetype(2) << qsizetype(0) << QStringList{u"C"_s, u"A"_s, u"B"_s};
        QTest::newRow("dropped where it was")
            << qsizetype(1) << qsizetype(2) << QStringList{u"A"_s, u"B"_s, u"C"_s};
        QTest::newRow("outside the list")
            << qsizetype(3) << qsizetype(0) << QStringList{u"A"_s, u"B"_s, u"C"_s};
    }
    void moving()
    {
        QFETCH(qsizetype, from);
        QFETCH(qsizetype, to);
        QFETCH(QStringList, order);
        QList<V1> list{legacy_nodes_test::named(u"A"_s), legacy_nodes_test::named(u"B"_s),
                       legacy_nodes_test::named(u"C"_s)};
        invoice_studio::moveNode(list, from, to);
        QCOMPARE(legacy_nodes_test::idsOf(list), order);
    }

    void pasteTargets_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("hasChild");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("row") << u"row"_s << true << true;
        QTest::newRow("column") << u"column"_s << false << true;
        QTest::newRow("empty container") << u"container"_s << false << true;
        QTest::newRow("filled container") << u"container"_s << true << false;
        QTest::newRow("empty flexible") << u"flexible"_s << false << true;
        QTest::newRow("filled rotation") << u"rotation"_s << true << false;
        QTest::newRow("text") << u"text"_s << false << false;
        QTest::newRow("table") << u"table"_s << false << false;
        QTest::newRow("expand") << u"expand"_s << false << false;
    }
    void pasteTargets()
    {
        QFETCH(QString, type);
        QFETCH(bool, hasChild);
        QFETCH(bool, allowed);
        V1 node = legacy_nodes_test::named(u"n"_s, type);
        if (hasChild)
            node.children.append(legacy_nodes_test::named(u"k"_s));
        QCOMPARE(invoice_studio::pasteAllowed(node, true), allowed);
        QVERIFY(!invoice_studio::pasteAllowed(node, false));
    }

    // The shared buffer: a version-1 node comes back whole; a version-2 node, or anything
    // that is no node, is refused here, and the version-2 studio refuses a version-1 node.
    void copyBuffer()
    {
        V1 table = invoice_studio::newPageNode(7);
        table.title2 = u"عربي"_s;
        const QString text = invoice_studio::copiedText(table);
        const std::optional<V1> back = invoice_studio::nodeFromCopiedText(text);
        QVERIFY(back);
        // Read back, unset keys take the reader's defaults; everything set comes back.
        const V1 reread = *back;
        QCOMPARE(invoice_studio::nodeFromCopiedText(invoice_studio::copiedText(reread)), reread);
        QCOMPARE(reread.title2, table.title2);
        QCOMPARE(reread.children.size(), 5);
        QCOMPARE(reread.tableStyles.at(1).yAlignment, u"All Row"_s);
        QVERIFY(!design_studio::nodeFromCopiedText(text));

        const QString v2 = design_studio::copiedText(design_studio::newPageNode(0, u"Invoice"_s));
        QVERIFY(design_studio::nodeFromCopiedText(v2));
        QVERIFY(!invoice_studio::nodeFromCopiedText(v2));
        QVERIFY(!invoice_studio::nodeFromCopiedText(uR"({"id":"x","type":"text","Size":10})"_s));
        QVERIFY(!invoice_studio::nodeFromCopiedText(u"not json"_s));
        QVERIFY(!invoice_studio::nodeFromCopiedText(QString()));
    }
};

ORVANE_TEST_MAIN(TstInvoiceStudioNodes)
#include "tst_invoice_studio_nodes.moc"
