// The design studio's node tree apart from any screen: the defaults of new nodes, the drop
// rule, fresh ids of pasted subtrees, where a paste is offered and what the copy buffer takes.
#include "app/modules/design_studio/helper/node_operations.h"
#include "support/test_main.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace design_studio;

namespace {

using Node = TemplateWidgetModelV2;

Node named(const QString &id, const QString &type = u"text"_s)
{
    Node node;
    node.id = id;
    node.type = type;
    return node;
}

QStringList idsOf(const QList<Node> &nodes)
{
    QStringList ids;
    for (const Node &node : nodes)
        ids.append(node.id);
    return ids;
}

void collectIds(const Node &node, QStringList &ids)
{
    ids.append(node.id);
    for (const auto *list : {&node.children, &node.tableFooter, &node.tableStyles}) {
        if (*list) {
            for (const Node &child : **list)
                collectIds(child, ids);
        }
    }
}

QStringList allIds(const Node &node)
{
    QStringList ids;
    collectIds(node, ids);
    return ids;
}

// A row holding a page table and a container with a text: every kind of inner list.
Node sampleSubtree()
{
    Node row = newPageNode(4, u"Invoice"_s);
    Node box = newPageNode(3, u"Invoice"_s);
    box.children->append(newPageNode(0, u"Invoice"_s));
    row.children->append(newPageNode(7, u"Invoice"_s));
    row.children->append(box);
    return row;
}

} // namespace

class TstDesignStudioNodes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // "Add" on a page template: a text by default, tables with the columns of the template's
    // type and one footer cell per column, and a tax table that turns the HSN summary on.
    void pageTables_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QList<double>>("widths");
        QTest::newRow("voucher") << u"Voucher"_s
                                 << QStringList{u"Title and Narration"_s, u"Debit"_s, u"Credit"_s}
                                 << QStringList{u"$payee"_s, u"$debitAmount"_s, u"$creditAmount"_s}
                                 << QList<double>{5, 3, 3};
        QTest::newRow("invoice") << u"Invoice"_s
                                 << QStringList{u"S.NO"_s, u"Description of Goods"_s, u"Quantity"_s,
                                                u"Rate"_s, u"Amount"_s}
                                 << QStringList{u"$sNo"_s, u"$itemName"_s, u"$quantity"_s,
                                                u"$unitPrice"_s, u"$totalAmount"_s}
                                 << QList<double>{2, 5, 3, 3, 2.5};
        QTest::newRow("purchase") << u"PurchaseVoucher"_s
                                  << QStringList{u"S.NO"_s, u"Description of Goods"_s,
                                                 u"Quantity"_s, u"Rate"_s, u"Amount"_s}
                                  << QStringList{u"$sNo"_s, u"$itemName"_s, u"$quantity"_s,
                                                 u"$unitPrice"_s, u"$totalAmount"_s}
                                  << QList<double>{2, 5, 3, 3, 2.5};
    }
    void pageTables()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, values);
        QFETCH(QList<double>, widths);
        const Node table = newPageNode(7, type);
        QCOMPARE(table.type, u"table"_s);
        QStringList shownTitles, shownValues;
        QList<double> shownWidths;
        for (const Node &column : *table.children) {
            QCOMPARE(column.type, u"tbHead"_s);
            shownTitles.append(column.title.value_or(QString()));
            shownValues.append(column.value.value_or(QString()));
            shownWidths.append(column.width.value_or(-1));
        }
        QCOMPARE(shownTitles, titles);
        QCOMPARE(shownValues, values);
        QCOMPARE(shownWidths, widths);
        QCOMPARE(table.tableFooter->size(), titles.size());
        QCOMPARE(table.tableStyles->size(), 3);
        QCOMPARE(table.tableStyles->at(1).tableItemColorMode, u"All Row"_s);
    }

    void receiptTable()
    {
        const Node table = newReceiptNode(7);
        QList<qint64> flex;
        for (const Node &column : *table.children)
            flex.append(column.flex.value_or(0));
        QCOMPARE(flex, (QList<qint64>{4, 2, 3, 3}));
        QCOMPARE(table.tableFooter->size(), 5);
        QCOMPARE(table.children->first().titleArabic, u" الصنف"_s);
        QCOMPARE(table.fullWidth, true);
    }

    void defaults()
    {
        const Node text = newPageNode(0, u"Invoice"_s);
        QCOMPARE(text.type, u"text"_s);
        QCOMPARE(text.fontSize, 10.0);
        QCOMPARE(text.textColor, u"0xff000000"_s);
        QCOMPARE(text.textAlign, u"Center"_s);
        QCOMPARE(text.isTextSuffix, true);
        QCOMPARE(text.id.size(), 8);
        const Node receiptText = newReceiptNode(0);
        QCOMPARE(receiptText.textAlign, u"Left"_s);
        QCOMPARE(receiptText.isBold, false);
        // Kinds that hold children start with an empty list, so they can be added to.
        for (qint64 index : {3, 4, 5, 6, 16, 18, 19, 20})
            QVERIFY2(newPageNode(index, u"Invoice"_s).children, qPrintable(QString::number(index)));
        QCOMPARE(newReceiptNode(16).type, u"posColumn"_s);
        QCOMPARE(newReceiptNode(17).type, u"rowV2"_s);
    }

    void kindsWithoutNode()
    {
        for (qint64 index : {3, 5, 6, 8, 15, 19, 20}) {
            const Node node = newReceiptNode(index);
            QVERIFY(!node.type);
            QCOMPARE(node.id.size(), 8);
        }
        QVERIFY(!newPageNode(21, u"Invoice"_s).type);
        QVERIFY(!newPageNode(-1, u"Invoice"_s).type);
    }

    void taxTableTurnsOnTheSummary()
    {
        bool page = false, receipt = false, other = false;
        newPageNode(9, u"Invoice"_s, &page);
        newReceiptNode(9, &receipt);
        newPageNode(7, u"Invoice"_s, &other);
        QVERIFY(page);
        QVERIFY(receipt);
        QVERIFY(!other);
    }

    // The drop gap counts before the move: dropping next to itself moves nothing.
    void moves_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("first to the end") << 0 << 4 << QStringList{u"B"_s, u"C"_s, u"D"_s, u"A"_s};
        QTest::newRow("last to the top") << 3 << 0 << QStringList{u"D"_s, u"A"_s, u"B"_s, u"C"_s};
        QTest::newRow("gap right after") << 1 << 2 << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s};
        QTest::newRow("gap right before") << 1 << 1 << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s};
        QTest::newRow("outside the list") << 5 << 0 << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s};
    }
    void moves()
    {
        QFETCH(int, from);
        QFETCH(int, gap);
        QFETCH(QStringList, after);
        QList<Node> nodes{named(u"A"_s), named(u"B"_s), named(u"C"_s), named(u"D"_s)};
        moveNode(nodes, from, gap);
        QCOMPARE(idsOf(nodes), after);
    }

    // Two pastes of one copy share no id with each other or with the copied node, the table's
    // footer cells and styles included.
    void freshIdsThroughout()
    {
        const Node original = sampleSubtree();
        Node first = original;
        Node second = original;
        assignNewId(first);
        assignNewId(second);
        const QStringList a = allIds(original), b = allIds(first), c = allIds(second);
        QCOMPARE(b.size(), a.size());
        QSet<QString> seen(a.begin(), a.end());
        for (const QString &id : b + c) {
            QVERIFY2(!seen.contains(id), qPrintable(id));
            seen.insert(id);
        }
        QCOMPARE(first.children->first().tableFooter->size(), 5);
    }

    void findAndRemove()
    {
        QList<Node> roots{sampleSubtree(), named(u"tail"_s)};
        const QString boxId = roots.first().children->at(1).id;
        const QString textId = roots.first().children->at(1).children->first().id;
        QVERIFY(findNode(roots, textId));
        QVERIFY(childListOf(roots, boxId));
        QVERIFY(!childListOf(roots, u"tail"_s));
        QCOMPARE(childListOf(roots, QString()), &roots);
        QVERIFY(removeById(roots, boxId));
        QVERIFY(!findNode(roots, textId));
        QCOMPARE(roots.first().children->size(), 1);
        QVERIFY(!removeById(roots, u"nowhere"_s));
    }

    void pasteOffered_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("hasChild");
        QTest::addColumn<bool>("offered");
        QTest::newRow("column") << u"column"_s << true << true;
        QTest::newRow("stack") << u"stack"_s << false << true;
        QTest::newRow("empty container") << u"container"_s << false << true;
        QTest::newRow("full container") << u"container"_s << true << false;
        QTest::newRow("full opacity") << u"opacity"_s << true << false;
        QTest::newRow("text") << u"text"_s << false << false;
    }
    void pasteOffered()
    {
        QFETCH(QString, type);
        QFETCH(bool, hasChild);
        QFETCH(bool, offered);
        Node node = named(u"n"_s, type);
        node.children = QList<Node>();
        if (hasChild)
            node.children->append(named(u"c"_s));
        QCOMPARE(pasteAllowed(node, true), offered);
        QVERIFY(!pasteAllowed(node, false));
    }

    // The buffer takes one version-2 node; what the version-1 designer copies, or anything
    // else, is refused rather than pasted half read.
    void copyBuffer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        QTest::newRow("a node") << copiedText(sampleSubtree()) << true;
        QTest::newRow("version 1")
            << uR"({"id":"a","type":"text","Size":12,"title2":""})"_s << false;
        QTest::newRow("a list") << u"[]"_s << false;
        QTest::newRow("broken") << u"{\"id\":"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void copyBuffer()
    {
        QFETCH(QString, text);
        QFETCH(bool, read);
        QCOMPARE(nodeFromCopiedText(text).has_value(), read);
    }

    void kinds()
    {
        QCOMPARE(nodeKindOf(u"posColumn"_s)->label, u"Flexible Text"_s);
        QCOMPARE(nodeKindOf(u"horizontalLine"_s)->label, u"Horizontal Dash Line"_s);
        QCOMPARE(nodeKindOf(u"taxTable"_s)->colour, nodeKindOf(u"gstPercentageBreakup"_s)->colour);
        QCOMPARE(nodeKindOf(u"stack"_s)->shape, NodeShape::list);
        QCOMPARE(nodeKindOf(u"rotation"_s)->shape, NodeShape::singleChild);
        QVERIFY(!nodeKindOf(u"hologram"_s));
        QVERIFY(!nodeKindOf(std::nullopt));
    }
};

ORVANE_TEST_MAIN(TstDesignStudioNodes)
#include "tst_design_studio_nodes.moc"
