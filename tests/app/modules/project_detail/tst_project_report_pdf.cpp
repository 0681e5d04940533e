// The project report read back as a reader sees it: the heading, the three blocks (a project
// without a client printing "N/A" three times), the summary with the rows shown and left out
// ("Adjustments" above 0 named in the due's line), sixty related entries running over the
// sheets with this project's share of a split one, every sheet's footer, A4, Questrial embedded,
// nothing compressed, and a file qpdf finds sound; entries missing their fields print "N/A" or 0.
#include "app/modules/project_detail/views/project_report_pdf.h"
#include "app/utils/export/statement_pdf.h"
#include "support/outside_readers.h"
#include "support/test_main.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using ReportItems = QList<LedgerAioItemModel>;

class TstProjectReportPdf : public QObject
{
    Q_OBJECT

    QString m_family;

    static inline const QString here = u"P1"_s;

    static LedgerAioItemModel entry(int n, const QString &type, const QString &refType,
                                    double share, std::optional<double> advance = std::nullopt)
    {
        LedgerAioItemModel e;
        e.type = type;
        e.refType = refType;
        e.voucherNo = u"V-%1"_s.arg(n);
        e.date = DateTimeValue(QDateTime(QDate(2026, 5, 1 + n % 28), QTime(10, 0)));
        ledger_aio_item_model::From from;
        from.name = u"Rahul Nair"_s;
        e.from = from;
        e.amount = share;
        e.byAdvanceBalance = advance;
        ledger_aio_item_model::ProjectLine line;
        line.projectId = here;
        line.amount = share;
        e.projectLines.append(line);
        return e;
    }

    static project_report::Shown shownOf(QList<LedgerAioItemModel> items)
    {
        project_report::Shown shown;
        shown.project.id = here;
        shown.project.projectId = u"PRJ-7"_s;
        shown.project.name = u"Nair wedding supplies"_s;
        shown.project.priority = u"high"_s;
        shown.project.status = u"Processing"_s;
        shown.project.agreedFee = 250;
        shown.items = std::move(items);
        shown.printedAt = QDateTime(QDate(2026, 12, 28), QTime(15, 5));
        return shown;
    }

    struct Read
    {
        QStringList pages;          // pdftotext -layout, one text per page
        QString info;               // pdfinfo
        QString fonts;              // pdffonts
        outside_readers::Run check; // qpdf --check
    };

    static Read readBack(const QByteArray &pdf, const QTemporaryDir &dir)
    {
        const QString path = dir.filePath(u"project.pdf"_s);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(pdf);
        file.close();
        Read read;
        read.pages = QString::fromUtf8(
                         outside_readers::run(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s}).out)
                         .split(u'\f');
        if (!read.pages.isEmpty() && read.pages.last().trimmed().isEmpty())
            read.pages.removeLast();
        read.info = QString::fromUtf8(outside_readers::run(u"pdfinfo"_s, {path}).out);
        read.fonts = QString::fromUtf8(outside_readers::run(u"pdffonts"_s, {path}).out);
        read.check = outside_readers::run(u"qpdf"_s, {u"--check"_s, path});
        return read;
    }

    static bool readersMissing()
    {
        return outside_readers::run(u"pdftotext"_s, {u"-v"_s}).error.contains(u"did not run"_s) ||
               outside_readers::run(u"qpdf"_s, {u"--version"_s}).error.contains(u"did not run"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (readersMissing())
            QSKIP("poppler-utils or qpdf is not installed");
        m_family = statement_pdf::questrialFamily();
        QVERIFY(!m_family.isEmpty());
    }

    // Sixty entries of every kind, one split 600 here and 400 elsewhere: the heading and
    // blocks, the summary, the entries numbered 1 to 60 over the sheets, each sheet's footer.
    void sixtyEntries()
    {
        ReportItems items;
        for (int n = 1; n <= 58; ++n)
            items.append(entry(n, n % 2 ? u"sale"_s : u"receipt"_s,
                               n % 2 ? u"sales"_s : u"receipt"_s, 100 + n));
        LedgerAioItemModel split = entry(59, u"sale"_s, u"sales"_s, 600);
        split.amount = 1000;
        ledger_aio_item_model::ProjectLine elsewhere;
        elsewhere.projectId = u"P2"_s;
        elsewhere.amount = 400;
        split.projectLines.append(elsewhere);
        items.append(split);
        LedgerAioItemModel bare = entry(60, u"receipt"_s, u"receipt"_s, 70);
        bare.from.reset();
        items.append(bare);
        const QByteArray pdf = ProjectReportPdf::document(shownOf(items), m_family).write();
        QVERIFY(!pdf.isEmpty());
        QVERIFY(!pdf.contains("/FlateDecode"));
        QTemporaryDir dir;
        const Read read = readBack(pdf, dir);
        QVERIFY2(read.check.ok, qPrintable(read.check.error));
        // Kept beside the looks' pictures, for a person to look at.
        if (const QString folder = qEnvironmentVariable("ORVANE_TEST_OUTPUT"); !folder.isEmpty()) {
            QVERIFY(QDir().mkpath(folder));
            QFile kept(QDir(folder).filePath(u"project_report.pdf"_s));
            QVERIFY(kept.open(QIODevice::WriteOnly));
            kept.write(pdf);
        }
        QVERIFY2(read.info.contains(
                     QRegularExpression(u"Page size:\\s+595\\.\\d* x 841\\.89 pts \\(A4\\)"_s)),
                 qPrintable(read.info));
        static const QRegularExpression pagesLine(u"Pages:\\s+(\\d+)"_s);
        QCOMPARE(pagesLine.match(read.info).captured(1).toInt(), read.pages.size());
        QVERIFY(read.pages.size() >= 3);
        QVERIFY2(read.fonts.contains(QRegularExpression(u"Questrial\\S*\\s.*\\byes\\b"_s)),
                 qPrintable(read.fonts));

        const QString first = read.pages.first();
        QVERIFY(first.contains(u"#PRJ-7"_s));
        QVERIFY(first.contains(u"HIGH"_s));
        QVERIFY(first.contains(QRegularExpression(u"Dead-End:\\s+N/A"_s)));
        QVERIFY(first.contains(u"Processing"_s));
        // No client: the name, the phone and the mail each "N/A".
        static const QRegularExpression clientBlock(u"Client:[\\s\\S]*Task Description:"_s);
        const QString blocks = clientBlock.match(first).captured(0);
        QVERIFY(!blocks.isEmpty());
        QCOMPARE(blocks.count(u"N/A"_s), 3 + 3); // the client's three, Team, Leader, Manager
        QVERIFY(first.contains(QRegularExpression(u"Agreed Fee:\\s+250\\.0\\b"_s)));
        for (const QString &step : {u"Step 1"_s, u"Step 2"_s, u"Step3"_s, u"(Soon)"_s})
            QVERIFY2(first.contains(step), qPrintable(step));
        QVERIFY(first.indexOf(u"Final Summary"_s) < first.indexOf(u"Related Entries"_s));

        const QString all = read.pages.join(u'\n');
        // Each entry once, in order, S/n 1 to 60; the split one by this project's 600.
        static const QRegularExpression serial(u"^\\s*(\\d+)\\s+V-\\1\\b"_s,
                                               QRegularExpression::MultilineOption);
        QList<int> numbers;
        for (auto it = serial.globalMatch(all); it.hasNext();)
            numbers.append(it.next().captured(1).toInt());
        QCOMPARE(numbers.size(), 60);
        QVERIFY(std::is_sorted(numbers.begin(), numbers.end()));
        QVERIFY(all.contains(QRegularExpression(u"^\\s*1\\s+V-1\\s+02-05-2026\\s"_s,
                                                QRegularExpression::MultilineOption)));
        QVERIFY(all.contains(QRegularExpression(u"59\\s+V-59\\s.*\\b600\\.0\\b"_s)));
        QVERIFY(!all.contains(u"1000.0"_s));
        QVERIFY(all.contains(u"From: N/A"_s));
        QVERIFY(read.pages.last().contains(u"V-60"_s));
        for (int p = 0; p < read.pages.size(); ++p) {
            QVERIFY2(read.pages[p].contains(u"Orvane"_s), qPrintable(QString::number(p)));
            QVERIFY(read.pages[p].contains(u"Page No: "_s + QString::number(p + 1)));
            QVERIFY(read.pages[p].contains(u"28 Monday December 2026 - 03:05 PM"_s));
        }
    }

    // The summary's rows printed and left out; the due subtracts adjustments only where the
    // sheet shows them and names them in its line.
    void summaryRows_data()
    {
        QTest::addColumn<ReportItems>("items");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        // "Adjustments": their row and the due's line naming them, or neither.
        QTest::addColumn<int>("adjustmentsNamed");
        QTest::newRow("no entries") << ReportItems{}
                                    << QStringList{u"Total Payments Recieved/Receipts"_s,
                                                   u"Total Invoiced"_s, u"Gross Profit"_s, u"Due"_s}
                                    << QStringList{u"Total Invoice Returned"_s, u"V-"_s} << 0;
        QTest::newRow("a sale return")
            << ReportItems{entry(1, u"sale"_s, u"sales"_s, 1000),
                           entry(2, u"sale"_s, u"return"_s, 100)}
            << QStringList{u"Total Invoice Returned"_s, u"900.00"_s} << QStringList{} << 0;
        QTest::newRow("an advance settled")
            << ReportItems{entry(1, u"sale"_s, u"sales"_s, 1000),
                           entry(2, u"receipt"_s, u"receipt"_s, 500, 120)}
            << QStringList{u"Adjustments 120.00"_s, u"380.00"_s}
            << QStringList{u"Total Invoice Returned"_s} << 2;
    }
    void summaryRows()
    {
        QFETCH(ReportItems, items);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        QFETCH(int, adjustmentsNamed);
        QTemporaryDir dir;
        const Read read =
            readBack(ProjectReportPdf::document(shownOf(items), m_family).write(), dir);
        QVERIFY2(read.check.ok, qPrintable(read.check.error));
        const QString all = read.pages.join(u'\n');
        // The summary lies between its heading and the entries', read as words: a line that
        // wraps in its cell reads on.
        const QString summary =
            all.mid(all.indexOf(u"Final Summary"_s),
                    all.indexOf(u"Related Entries"_s) - all.indexOf(u"Final Summary"_s))
                .simplified();
        QVERIFY(!summary.isEmpty());
        for (const QString &text : shown)
            QVERIFY2(summary.contains(text), qPrintable(text + u'\n' + summary));
        for (const QString &text : absent)
            QVERIFY2(!all.contains(text), qPrintable(text));
        QCOMPARE(summary.count(u"Adjustments"_s), adjustmentsNamed);
    }

    // An entry without a date, a type, a kind or a line for this project still prints.
    void entriesMissingTheirFields()
    {
        LedgerAioItemModel bare;
        bare.voucherNo = u"X-1"_s;
        LedgerAioItemModel elsewhere = entry(2, u"sale"_s, u"sales"_s, 400);
        elsewhere.projectLines.first().projectId = u"P2"_s;
        QTemporaryDir dir;
        const Read read =
            readBack(ProjectReportPdf::document(shownOf({bare, elsewhere}), m_family).write(), dir);
        QVERIFY2(read.check.ok, qPrintable(read.check.error));
        const QString all = read.pages.join(u'\n');
        QVERIFY(all.contains(QRegularExpression(u"1\\s+X-1\\s+N/A\\s.*\\b0\\.0\\b"_s)));
        QVERIFY(all.contains(QRegularExpression(u"2\\s+V-2\\s+\\S+\\s.*\\b0\\.0\\b"_s)));
        QVERIFY(all.contains(u"From: N/A"_s));
        QVERIFY(all.contains(u"To: N/A"_s));
    }
};

ORVANE_TEST_MAIN(TstProjectReportPdf)
#include "tst_project_report_pdf.moc"
