#include "app/data/json/codec.h"
#include "app/data/models/account_model.h"
#include "app/data/models/transaction_model.h"
#include "app/helpers/template_helper/legacy_documents.h"
#include "app/helpers/template_helper/template_dispatch.h"
#include "app/session/pdf_asset_store.h"
#include "document_pages.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"
#include "template_test_support.h"

#include <QCoro/QCoroTask>
#include <QMarginsF>
#include <QTemporaryDir>
#include <QTest>

#include <boost/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace legacy_documents_test {

using namespace template_v1;
using namespace document_pages;
using namespace pdf_read_back;
using template_test::jobSheetOf;
using template_test::kotOf;
using template_test::purchaseOf;
using template_test::voucherOf;

constexpr const char *headingOnly = R"([{"id":"h","type":"text","title":"Heading"}])";

TemplateModel templateOf(Kind kind, std::optional<QString> format, const char *json = headingOnly)
{
    TemplateModel t;
    t.type = typeOf(kind);
    t.pageFormat = std::move(format);
    t.widgetLines = templateWidgetModelsFromJson(json);
    return t;
}

SaleModel saleOf(int lines, int summaryRows)
{
    QList<sale_model::ItemLine> items;
    for (int i = 1; i <= lines; ++i)
        items.append(template_test::saleLine(u"Item %1"_s.arg(i), 1, 10));
    SaleModel s = template_test::sale(std::move(items));
    s.gstType = u"LGST"_s;
    s.taxData = template_test::taxSummary(summaryRows);
    return s;
}

template<typename Document>
InvoiceDesign written(TemplateModel t, Document document)
{
    DocumentSnapshot<Document> snapshot;
    snapshot.assets = assetsFor(t);
    snapshot.templateModel = std::move(t);
    snapshot.document = std::move(document);
    // Written on a worker, as printing does.
    return writeDesign(std::move(snapshot)).result();
}

// The document of that kind with `count` lines (items, complaints) and summary rows.
InvoiceDesign designOf(Kind kind, const TemplateModel &t, int count, int summaryRows = 0)
{
    switch (kind) {
    case Kind::invoice: return written(t, saleOf(count, summaryRows));
    case Kind::jobSheet: return written(t, jobSheetOf(count));
    case Kind::voucher: return written(t, voucherOf(count));
    case Kind::purchase: return written(t, purchaseOf(count, summaryRows));
    case Kind::kot: return written(t, kotOf(count));
    }
    return {};
}

class TestLegacyDocuments : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString checked(const InvoiceDesign &result, const QString &name)
    {
        return document_pages::checked(result, m_dir, name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (toolsMissing())
            QSKIP("poppler-utils and qpdf are needed");
        QStandardPaths::setTestModeEnabled(true);
        PdfAssetStore::instance()->reset();
    }

    // How many pages each document gets, their size and what ends each page.
    void pages_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<std::optional<QString>>("format");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("summaryRows");
        QTest::addColumn<bool>("hsnSummary");
        QTest::addColumn<std::optional<qint64>>("itemLinePerPage");
        QTest::addColumn<std::optional<qint64>>("hsnLinePerPage");
        QTest::addColumn<QSizeF>("size"); // height 0: a roll, as long as its content
        // Per page: "Page i of n|Continued..." for the invoice footer, "continued..." for the
        // mark of a page that more follow, "" for neither.
        QTest::addColumn<QStringList>("ends");

        const QSizeF a4(595.28, 841.89);
        const QSizeF roll80(226.77, 0);
        const QSizeF roll57(161.57, 0);
        const std::optional<QString> A4 = u"A4"_s;
        const std::optional<qint64> none;
        const std::optional<qint64> five = 5;
        const QString more = u"continued..."_s;
        auto footers = [](int pages) {
            QStringList ends;
            for (int i = 1; i <= pages; ++i)
                ends << u"Page %1 of %2|%3"_s.arg(i).arg(pages).arg(i < pages ? u"Continued..."_s
                                                                              : QString());
            return ends;
        };

        QTest::newRow("invoice of 25 lines, 7 summary rows at 5")
            << Kind::invoice << A4 << 25 << 7 << true << none << five << a4 << footers(5);
        QTest::newRow("invoice of 25 lines, 5 summary rows")
            << Kind::invoice << A4 << 25 << 5 << true << none << five << a4 << footers(3);
        QTest::newRow("invoice of 25 lines, summary not asked for")
            << Kind::invoice << A4 << 25 << 7 << false << none << five << a4 << footers(3);
        QTest::newRow("invoice without lines")
            << Kind::invoice << A4 << 0 << 0 << false << none << none << a4 << footers(1);
        QTest::newRow("invoice at 0 lines a page")
            << Kind::invoice << A4 << 25 << 0 << false << std::optional<qint64>(0) << none << a4
            << footers(3);
        QTest::newRow("invoice on Custom prints on A4")
            << Kind::invoice << std::optional(u"Custom"_s) << 3 << 0 << false << none << none << a4
            << footers(1);
        QTest::newRow("invoice without a format prints on A4")
            << Kind::invoice << std::optional<QString>() << 3 << 0 << false << none << none << a4
            << footers(1);
        QTest::newRow("invoice on A5") << Kind::invoice << std::optional(u"A5"_s) << 3 << 0 << false
                                       << none << none << QSizeF(419.53, 595.28) << footers(1);
        QTest::newRow("invoice of 25 lines on Roll80")
            << Kind::invoice << std::optional(u"Roll80"_s) << 25 << 7 << true << none << five
            << roll80 << QStringList{QString()};

        QTest::newRow("voucher of 12 lines at 5")
            << Kind::voucher << A4 << 12 << 0 << false << five << none << a4
            << QStringList{more, more, QString()};
        QTest::newRow("voucher without lines") << Kind::voucher << A4 << 0 << 0 << false << none
                                               << none << a4 << QStringList{QString()};
        QTest::newRow("voucher on Roll57")
            << Kind::voucher << std::optional(u"Roll57"_s) << 12 << 0 << false << five << none
            << roll57 << QStringList{QString()};

        // Saved without `hsnLinePerPage` the record holds 0: 12 rows make 2 pages of 10, not 3
        // of 5.
        QTest::newRow("purchase, summary at 0 rows a page")
            << Kind::purchase << A4 << 25 << 12 << true << none << std::optional<qint64>(0) << a4
            << QStringList{more, more, more, more, QString()};
        QTest::newRow("purchase, 7 summary rows at 5")
            << Kind::purchase << A4 << 25 << 7 << true << none << five << a4
            << QStringList{more, more, more, more, QString()};
        QTest::newRow("purchase, summary not asked for")
            << Kind::purchase << A4 << 25 << 7 << false << none << five << a4
            << QStringList{more, more, QString()};
        QTest::newRow("purchase without lines") << Kind::purchase << A4 << 0 << 0 << false << none
                                                << none << a4 << QStringList{QString()};
        QTest::newRow("purchase on Roll80")
            << Kind::purchase << std::optional(u"Roll80"_s) << 25 << 7 << true << none << five
            << roll80 << QStringList{QString()};

        QTest::newRow("ticket of 23 items on A4")
            << Kind::kot << A4 << 23 << 0 << false << none << none << roll80
            << QStringList{more, more, QString()};
        QTest::newRow("ticket without items on A4") << Kind::kot << A4 << 0 << 0 << false << none
                                                    << none << roll80 << QStringList{QString()};
        QTest::newRow("ticket at 0 items a page")
            << Kind::kot << A4 << 23 << 0 << false << std::optional<qint64>(0) << none << roll80
            << QStringList{more, more, QString()};
        QTest::newRow("ticket of 23 items on Roll57")
            << Kind::kot << std::optional(u"Roll57"_s) << 23 << 0 << false
            << std::optional<qint64>(10) << none << roll57 << QStringList{QString()};

        QTest::newRow("job sheet of 12 complaints") << Kind::jobSheet << A4 << 12 << 0 << false
                                                    << five << none << a4 << QStringList{QString()};
        QTest::newRow("job sheet on Roll57")
            << Kind::jobSheet << std::optional(u"Roll57"_s) << 12 << 0 << false << five << none
            << roll57 << QStringList{QString()};
    }

    void pages()
    {
        QFETCH(Kind, kind);
        QFETCH(std::optional<QString>, format);
        QFETCH(int, count);
        QFETCH(int, summaryRows);
        QFETCH(bool, hsnSummary);
        QFETCH(std::optional<qint64>, itemLinePerPage);
        QFETCH(std::optional<qint64>, hsnLinePerPage);
        QFETCH(QSizeF, size);
        QFETCH(QStringList, ends);
        TemplateModel t = templateOf(kind, format);
        t.margin = 10;
        t.isHsnSummary = hsnSummary;
        t.itemLinePerPage = itemLinePerPage;
        t.hsnLinePerPage = hsnLinePerPage;
        const QString path = checked(designOf(kind, t, count, summaryRows), u"pages.pdf"_s);
        QVERIFY(!path.isEmpty());

        const QList<QSizeF> sizes = pageSizes(path);
        QCOMPARE(sizes.size(), ends.size());
        compareSizes(sizes, size);
        if (QTest::currentTestFailed())
            return;
        const QStringList texts = pagesText(path);
        for (const QString &text : texts)
            QVERIFY2(text.contains(u"Heading"_s), qPrintable(text));
        compareEnds(texts, ends);
    }

    // What the renderer is told on each page: which lines a page's table lists, on which pages
    // the flexibles placed on every page, the last item page and the summary pages show, and
    // the invoice's print type.
    void pageContents_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("summaryRows");
        QTest::addColumn<std::optional<qint64>>("itemLinePerPage");
        QTest::addColumn<QList<QList<int>>>("listed"); // per item page, the serials of the table
        QTest::addColumn<QStringList>("shown");        // per page, the flexibles shown

        const QString all = u"EVERY"_s;
        const QString last = u"EVERY LASTITEM"_s;
        const QString summary = u"EVERY SUMMARY"_s;
        QTest::newRow("invoice of 25 lines, 7 summary rows at 5")
            << Kind::invoice << u"A4"_s << 25 << 7 << std::optional<qint64>()
            << QList<QList<int>>{range(1, 10), range(11, 20), range(21, 25)}
            << QStringList{all, all, last, summary, summary};
        // A purchase numbers each page's lines from 1.
        QTest::newRow("purchase of 25 lines, 7 summary rows at 5")
            << Kind::purchase << u"A4"_s << 25 << 7 << std::optional<qint64>()
            << QList<QList<int>>{range(1, 10), range(1, 10), range(1, 5)}
            << QStringList{all, all, last, summary, summary};
        QTest::newRow("purchase of 12 lines at 5, short summary")
            << Kind::purchase << u"A4"_s << 12 << 3 << std::optional<qint64>(5)
            << QList<QList<int>>{range(1, 5), range(1, 5), range(1, 2)}
            << QStringList{all, all, last};
        // Only invoices and purchases place their flexibles by page; elsewhere they always show.
        // Tickets and vouchers list the names of their lines ("Dish 11", "Payee 6").
        const QString always = u"EVERY LASTITEM SUMMARY"_s;
        QTest::newRow("ticket of 23 items on A4")
            << Kind::kot << u"A4"_s << 23 << 0 << std::optional<qint64>()
            << QList<QList<int>>{range(1, 10), range(11, 20), range(21, 23)}
            << QStringList{always, always, always};
        QTest::newRow("voucher of 12 lines at 5")
            << Kind::voucher << u"A4"_s << 12 << 0 << std::optional<qint64>(5)
            << QList<QList<int>>{range(1, 5), range(6, 10), range(11, 12)}
            << QStringList{always, always, always};

        // A roll is one page, drawn as page 0 of no item pages: the table holds every line, and
        // a flexible for the summary pages shows while one for the last item page does not.
        QTest::newRow("invoice of 25 lines on Roll80")
            << Kind::invoice << u"Roll80"_s << 25 << 7 << std::optional<qint64>()
            << QList<QList<int>>{range(1, 25)} << QStringList{u"EVERY SUMMARY"_s};
        QTest::newRow("ticket of 23 items on Roll80")
            << Kind::kot << u"Roll80"_s << 23 << 0 << std::optional<qint64>()
            << QList<QList<int>>{range(1, 23)} << QStringList{always};
        QTest::newRow("voucher of 12 lines on Roll57")
            << Kind::voucher << u"Roll57"_s << 12 << 0 << std::optional<qint64>(5)
            << QList<QList<int>>{range(1, 12)} << QStringList{always};
    }

    void pageContents()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, format);
        QFETCH(int, count);
        QFETCH(int, summaryRows);
        QFETCH(std::optional<qint64>, itemLinePerPage);
        QFETCH(QList<QList<int>>, listed);
        QFETCH(QStringList, shown);
        const QString column = kind == Kind::kot       ? u"$itemName"_s
                               : kind == Kind::voucher ? u"$payee"_s
                                                       : u"$sNo"_s;
        const QByteArray nodes = uR"([
            {"id":"f1","type":"flexible","fixed":true,"children":[
                {"id":"e","type":"text","title":"EVERY"}]},
            {"id":"f2","type":"flexible","isLastPage":true,"children":[
                {"id":"l","type":"text","title":"LASTITEM"}]},
            {"id":"f3","type":"flexible","isTaxPage":true,"children":[
                {"id":"s","type":"text","title":"SUMMARY"}]},
            {"id":"p","type":"text","title":" copy","value":"$printType"},
            {"id":"t","type":"table","children":[
                {"id":"c0","type":"tbHead","title":"Line","value":"%1","width":1}],
             "tableStyles":[{"id":"hs","type":"headerStyle"},{"id":"is","type":"itemStyle"},
                            {"id":"fs","type":"footerStyle"}]}])"_s.arg(column)
                                     .toUtf8();
        TemplateModel t = templateOf(kind, format, nodes.constData());
        t.isHsnSummary = true;
        t.hsnLinePerPage = 5;
        t.itemLinePerPage = itemLinePerPage;
        InvoiceDesign result;
        if (kind == Kind::invoice) {
            InvoiceSnapshot snapshot;
            snapshot.assets = assetsFor(t);
            snapshot.templateModel = t;
            snapshot.document = saleOf(count, summaryRows);
            snapshot.printType = u"Transport"_s;
            result = writeDesign(std::move(snapshot)).result();
        } else {
            result = designOf(kind, t, count, summaryRows);
        }
        const QString path = checked(result, u"contents.pdf"_s);
        QVERIFY(!path.isEmpty());
        const QStringList texts = pagesText(path);
        QCOMPARE(texts.size(), shown.size());
        static const QRegularExpression marks(u"\\b(EVERY|LASTITEM|SUMMARY)\\b"_s);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const QString &text = texts[i];
            QStringList found;
            for (auto it = marks.globalMatch(text); it.hasNext();)
                found << it.next().captured(1);
            QCOMPARE(found.join(u' '), shown[i]);
            if (i < listed.size())
                QCOMPARE(serials(text), listed[i]);
            // Only the invoice is given the copy kind.
            QCOMPARE(text.contains(u"Transport copy"_s), kind == Kind::invoice);
        }
    }

    // Where the content sits on a one-page roll or ticket: rolls keep 25 points more on the
    // right, except a job sheet and a ticket cut into 80 mm pages, which have `margin` all round.
    void margins_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<std::optional<QString>>("format");
        QTest::addColumn<std::optional<double>>("margin");
        QTest::addColumn<double>("width");
        QTest::addColumn<QMarginsF>("margins"); // left, top, right, bottom

        const std::optional<QString> roll80 = u"Roll80"_s;
        QTest::newRow("invoice on Roll80, margin 10")
            << Kind::invoice << roll80 << std::optional(10.0) << 226.77
            << QMarginsF(10, 10, 35, 10);
        QTest::newRow("ticket on Roll80, margin 5")
            << Kind::kot << roll80 << std::optional(5.0) << 226.77 << QMarginsF(5, 5, 30, 5);
        QTest::newRow("ticket on Roll80 without margin")
            << Kind::kot << roll80 << std::optional<double>() << 226.77 << QMarginsF(0, 0, 25, 0);
        QTest::newRow("ticket paged on the 80 mm roll")
            << Kind::kot << std::optional(u"A4"_s) << std::optional(5.0) << 226.77
            << QMarginsF(5, 5, 5, 5);
        QTest::newRow("voucher on Roll57")
            << Kind::voucher << std::optional(u"Roll57"_s) << std::optional(10.0) << 161.57
            << QMarginsF(10, 10, 35, 10);
        QTest::newRow("purchase on Roll80") << Kind::purchase << roll80 << std::optional(10.0)
                                            << 226.77 << QMarginsF(10, 10, 35, 10);
        QTest::newRow("job sheet on Roll57")
            << Kind::jobSheet << std::optional(u"Roll57"_s) << std::optional(10.0) << 161.57
            << QMarginsF(10, 10, 10, 10);
    }

    void margins()
    {
        QFETCH(Kind, kind);
        QFETCH(std::optional<QString>, format);
        QFETCH(std::optional<double>, margin);
        QFETCH(double, width);
        QFETCH(QMarginsF, margins);
        TemplateModel t = templateOf(kind, format, leftAndRight);
        t.margin = margin;
        const QString path = checked(designOf(kind, t, 1), u"margins.pdf"_s);
        QVERIFY(!path.isEmpty());
        const QList<QSizeF> sizes = pageSizes(path);
        QCOMPARE(sizes.size(), 1);
        QVERIFY2(qAbs(sizes[0].width() - width) < 0.01, qPrintable(QString::number(width)));
        const QList<QList<Word>> pages = pageWords(path);
        QCOMPARE(pages.size(), 1);
        const QHash<QString, QRectF> boxes = boxesOf(pages[0]);
        QVERIFY(boxes.contains(u"LEFT"_s) && boxes.contains(u"RIGHT"_s));
        const QRectF left = boxes[u"LEFT"_s];
        const QRectF right = boxes[u"RIGHT"_s];
        auto near = [](double found, double expected) { return qAbs(found - expected) < 1.5; };
        QVERIFY2(near(left.left(), margins.left()), qPrintable(QString::number(left.left())));
        QVERIFY2(near(left.top(), margins.top()), qPrintable(QString::number(left.top())));
        QVERIFY2(near(right.right(), width - margins.right()),
                 qPrintable(QString::number(right.right())));
        QVERIFY2(near(sizes[0].height() - right.bottom(), margins.bottom()),
                 qPrintable(QString::number(sizes[0].height() - right.bottom())));
    }

    // A template that cannot be drawn (a dashed line without its dash length) gives why, and
    // no bytes, whatever the document.
    void undrawableTemplate_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("format");
        QTest::newRow("invoice") << Kind::invoice << u"A4"_s;
        QTest::newRow("invoice on a roll") << Kind::invoice << u"Roll80"_s;
        QTest::newRow("voucher") << Kind::voucher << u"A4"_s;
        QTest::newRow("purchase") << Kind::purchase << u"A4"_s;
        QTest::newRow("ticket") << Kind::kot << u"A4"_s;
        QTest::newRow("ticket on a roll") << Kind::kot << u"Roll57"_s;
        QTest::newRow("job sheet") << Kind::jobSheet << u"A4"_s;
    }

    void undrawableTemplate()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, format);
        const TemplateModel t = templateOf(kind, format, R"([
            {"id":"h","type":"text","title":"Heading"},
            {"id":"l","type":"horizontalLine","height":1,"color":"0xFF000000"}])");
        const InvoiceDesign result = designOf(kind, t, 3);
        QVERIFY(!result.ok());
        QVERIFY(result.bytes.isEmpty());
        QVERIFY2(result.error.contains(u"\"horizontalLine\""_s), qPrintable(result.error));
    }

    // The demo server's version-1 samples, as the server lists them, through the print entry:
    // the HSN invoice, the job sheet on the 57 mm roll and Kochi's three tickets with the
    // 23-item ticket.
    void demoSamples_data()
    {
        QTest::addColumn<int>("index"); // in the fixture's template list
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<double>("width");
        QTest::addColumn<QStringList>("ends"); // per page, as in pages()
        const QString more = u"continued..."_s;
        QTest::newRow("invoice, 25 lines and 7 summary rows at 5")
            << 0 << Kind::invoice << 595.28
            << QStringList{u"Page 1 of 5"_s, u"Page 2 of 5"_s, u"Page 3 of 5"_s, u"Page 4 of 5"_s,
                           u"Page 5 of 5"_s};
        QTest::newRow("job sheet on Roll57")
            << 1 << Kind::jobSheet << 161.57 << QStringList{QString()};
        QTest::newRow("ticket on Roll80") << 2 << Kind::kot << 226.77 << QStringList{QString()};
        QTest::newRow("ticket on A4, the default")
            << 3 << Kind::kot << 226.77 << QStringList{more, more, QString()};
        QTest::newRow("ticket on Roll57") << 4 << Kind::kot << 161.57 << QStringList{QString()};
    }

    void demoSamples()
    {
        QFETCH(int, index);
        QFETCH(Kind, kind);
        QFETCH(double, width);
        QFETCH(QStringList, ends);
        const QString node = QStandardPaths::findExecutable(u"node"_s);
        if (node.isEmpty())
            QSKIP("node is needed to read the demo server's fixtures");
        const QString fixture =
            outside_readers::sourceDir() + u"/tools/demo-server/fixtures/document-v1-samples.js"_s;
        const outside_readers::Run dump = outside_readers::run(
            node, {u"-e"_s, u"process.stdout.write(JSON.stringify(require(process.argv[1])))"_s,
                   fixture});
        QVERIFY2(dump.ok, qPrintable(dump.error));
        const boost::json::object samples = codec::parseObject(dump.out.toStdString());
        const TemplateModel t =
            templateModelFromServer(samples.at("templates").as_array().at(index).as_object());
        QVERIFY(!t.isVersion2());
        TemplateHelper::PrintDocument printed = saleOf(25, 7);
        if (kind == Kind::jobSheet)
            printed = jobSheetOf(3);
        if (kind == Kind::kot)
            printed = KotModel::fromJson(samples.at("kots").as_array().at(0).as_object());
        const QString path =
            checked(QCoro::waitFor(TemplateHelper::getTemplate(t, printed)), u"demo.pdf"_s);
        QVERIFY(!path.isEmpty());
        const QList<QSizeF> sizes = pageSizes(path);
        QCOMPARE(sizes.size(), ends.size());
        for (const QSizeF &size : sizes)
            QVERIFY2(qAbs(size.width() - width) < 0.01, qPrintable(QString::number(size.width())));
        const QStringList texts = pagesText(path);
        QCOMPARE(texts.size(), ends.size());
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (ends[i].isEmpty())
                QVERIFY2(!texts[i].contains(u"ontinued..."_s), qPrintable(texts[i]));
            else
                QVERIFY2(texts[i].contains(ends[i]), qPrintable(texts[i]));
        }
    }

    // A version-1 label template prints through the print entry: each item's label as many
    // times as its count, its placeholders filled from the item, on the sheet of the template's
    // page format (A4: pages of `noOfItemPerPage` cells; a roll: one page as long as its rows).
    void labels_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QList<QStringList>>("pages"); // per page, the labels in grid order
        QTest::addColumn<double>("width");
        const QStringList tea(3, u"Tea 12.50"_s);
        QTest::newRow("A4, four a page")
            << u"A4"_s << QList<QStringList>{tea + QStringList{u"Vada 8.00"_s}, {u"Vada 8.00"_s}}
            << 595.28;
        QTest::newRow("Roll80, one page")
            << u"Roll80"_s << QList<QStringList>{tea + QStringList{u"Vada 8.00"_s, u"Vada 8.00"_s}}
            << 226.77;
    }

    void labels()
    {
        QFETCH(QString, format);
        QFETCH(QList<QStringList>, pages);
        QFETCH(double, width);
        TemplateModel t;
        t.type = u"Barcode"_s;
        t.pageFormat = format;
        t.noOfItemPerPage = 4;
        t.noOfItemPerRow = 1;
        t.widgetLines = templateWidgetModelsFromJson(
            R"([{"id":"n","type":"text","title":"","value":"$itemName $salePrice"}])");
        QList<BarcodeItemModel> items(3);
        items[0].itemName = u"Tea"_s;
        items[0].salePrice = 12.5;
        items[0].labelCount = 3;
        items[1].itemName = u"Coffee"_s;
        items[1].labelCount = 0;
        items[2].itemName = u"Vada"_s;
        items[2].salePrice = 8;
        items[2].labelCount = 2;
        const QString path =
            checked(QCoro::waitFor(TemplateHelper::getTemplate(t, items)), u"labels.pdf"_s);
        QVERIFY(!path.isEmpty());
        const QList<QSizeF> sizes = pageSizes(path);
        QCOMPARE(sizes.size(), pages.size());
        for (const QSizeF &size : sizes)
            QVERIFY2(qAbs(size.width() - width) < 0.01, qPrintable(QString::number(size.width())));
        const QStringList texts = pagesText(path);
        QCOMPARE(texts.size(), pages.size());
        for (qsizetype i = 0; i < texts.size(); ++i) {
            QStringList labels = texts[i].split(u'\n', Qt::SkipEmptyParts);
            for (QString &label : labels)
                label = label.simplified();
            labels.removeAll(QString());
            QCOMPARE(labels, pages[i]);
        }
    }

    // A QR code of the payment link without a UPI id to pay to warns before the document is
    // written, wherever the code sits in the tree; the document still prints.
    void paymentLinkWithoutUpiIdWarns_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("warned");
        QTest::newRow("payment link nested in a row")
            << QByteArray(R"([{"id":"r","type":"row","children":[
                               {"id":"q","type":"qrcode","value":"$paymentLink"}]}])")
            << true;
        QTest::newRow("another QR code")
            << QByteArray(R"([{"id":"q","type":"qrcode","value":"$invoiceNumber"}])") << false;
    }

    void paymentLinkWithoutUpiIdWarns()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, warned);
        ToastRecorder toasts;
        const InvoiceDesign result = QCoro::waitFor(
            getInvoiceDesign(templateOf(Kind::invoice, u"A4"_s, json.constData()), saleOf(2, 0)));
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(toasts.contains(AlertType::warning, u"Please add upi id in settings"_s), warned);
    }
};

} // namespace legacy_documents_test

using legacy_documents_test::TestLegacyDocuments;

ORVANE_TEST_MAIN(TestLegacyDocuments)
#include "tst_legacy_documents.moc"
