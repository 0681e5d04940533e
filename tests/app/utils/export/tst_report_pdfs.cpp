#include "app/utils/export/export_table.h"
#include "app/utils/export/letterhead_pdf.h"
#include "app/utils/export/pdf_export_model.h"
#include "app/utils/export/simple_pdf.h"
#include "support/test_main.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace grid_export;

namespace {

QString reportTool(const QString &tool, const QByteArray &pdf, const QStringList &arguments)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"report.pdf"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QProcess process;
    process.start(tool, arguments + QStringList{path, u"-"_s});
    if (!process.waitForFinished(60'000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QByteArray &pdf)
{
    return reportTool(u"pdftotext"_s, pdf, {u"-layout"_s});
}

QString pdfInfo(const QByteArray &pdf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"report.pdf"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(pdf);
    file.close();
    QProcess process;
    process.start(u"pdfinfo"_s, {path});
    process.waitForFinished(60'000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A report of `rows` rows of three columns, the last an amount.
PdfExportModel report(int rows, qint64 perTable)
{
    PdfExportModel model;
    model.title = u"Day Registers"_s;
    model.headerList = {u"Invoice"_s, u"Party"_s, u"Amount"_s};
    for (int i = 1; i <= rows; ++i)
        model.rowData.push_back({u"S-%1"_s.arg(i), u"Ravi Traders"_s, u"1234567890.50"_s});
    model.columnWidths = {2, 5, 3};
    model.itemsPerPage = perTable;
    return model;
}

LetterheadTexts letterheadTexts(const PdfExportModel &model, const QString &gstin)
{
    return {{u"data"_s, model.toJson()},
            {u"logoPath"_s, QString()},
            {u"locationName"_s, u"Malabar Fresh Mart"_s},
            {u"buildingNo"_s, u"12/4"_s},
            {u"address1"_s, u"MG Road"_s},
            {u"address2"_s, u"Kochi"_s},
            {u"landmark"_s, u"Near Park"_s},
            {u"contactNo"_s, u"919876543210"_s},
            {u"gstin"_s, gstin}};
}

// qpdf's structural check of the file: true when it finds nothing wrong (or is not installed).
bool qpdfAccepts(const QByteArray &pdf)
{
    if (QStandardPaths::findExecutable(u"qpdf"_s).isEmpty())
        return true;
    QTemporaryDir dir;
    QFile file(dir.filePath(u"report.pdf"_s));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return false;
    file.close();
    QProcess process;
    process.start(u"qpdf"_s, {u"--check"_s, file.fileName()});
    return process.waitForFinished(60'000) && process.exitCode() == 0;
}

bool toolsMissing()
{
    return QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty() ||
           QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty();
}

} // namespace

class TestReportPdfs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settingsRecordRoundTrips_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<qint64>("itemsPerPage");
        QTest::addColumn<int>("rows");
        QTest::newRow("landscape") << u"{\"pageOrientation\":\"landscape\",\"itemsPerPage\":33}"_s
                                   << u"landscape"_s << qint64(33) << 0;
        QTest::newRow("no rows, widths or rows per table")
            << u"{\"headerList\":[\"A\"],\"pageOrientation\":null}"_s << u""_s << qint64(0) << 0;
        QTest::newRow("an unknown orientation reads portrait")
            << u"{\"pageOrientation\":\"sideways\"}"_s << u"portrait"_s << qint64(0) << 0;
        QTest::newRow("a null row reads as an empty row")
            << u"{\"rowData\":[null,[\"a\",null]],\"columnWidths\":[1,2.5]}"_s << u""_s << qint64(0)
            << 2;
    }
    void settingsRecordRoundTrips()
    {
        QFETCH(QString, json);
        QFETCH(QString, orientation);
        QFETCH(qint64, itemsPerPage);
        QFETCH(int, rows);
        const PdfExportModel read = PdfExportModel::fromJson(json);
        QCOMPARE(read.itemsPerPage, itemsPerPage);
        QCOMPARE(int(read.rowData.size()), rows);
        const QString name = !read.pageOrientation ? QString()
                             : read.landscape()    ? u"landscape"_s
                                                   : u"portrait"_s;
        QCOMPARE(name, orientation);
        // What is written reads back the same.
        QCOMPARE(PdfExportModel::fromJson(pdfExportModelToJson(read)), read);
    }

    void settingsRecordKeysInOrder()
    {
        PdfExportModel model = report(1, 33);
        model.pageOrientation = PdfExportModel::Orientation::landscape;
        const QString json = model.toJson();
        const QStringList keys{u"title"_s,        u"headerList"_s,      u"rowData"_s,
                               u"columnWidths"_s, u"pageOrientation"_s, u"enableFooter"_s,
                               u"footerList"_s,   u"fontSize"_s,        u"itemsPerPage"_s};
        qsizetype at = 0;
        for (const QString &key : keys) {
            const qsizetype found = json.indexOf(u'"' + key + u"\":"_s);
            QVERIFY2(found > at, qPrintable(key + u" in "_s + json));
            at = found;
        }
        QVERIFY(json.contains(u"\"pageOrientation\":\"landscape\""_s));
    }

    // Tables of the rows per table, each with its own header row (at the size a report that
    // names none is set at); the page count in the foot.
    void letterheadCutsRowsIntoTables_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("perTable");
        QTest::addColumn<int>("headers");
        // At the default 8 points the second table runs onto the next page, where its header
        // row is repeated above the rest of its rows.
        QTest::newRow("70 at 33") << 70 << 33 << 4;
        QTest::newRow("no rows: the header table") << 0 << 33 << 1;
        QTest::newRow("no rows and 0 per table") << 0 << 0 << 1;
        QTest::newRow("exactly one table") << 33 << 33 << 1;
    }
    void letterheadCutsRowsIntoTables()
    {
        QFETCH(int, rows);
        QFETCH(int, perTable);
        QFETCH(int, headers);
        const PdfExportModel model = report(rows, perTable);
        pdf::Document document = letterheadPdf(model, letterheadTexts(model, {}), {});
        const QByteArray bytes = document.write();
        QVERIFY(!bytes.isEmpty());
        if (toolsMissing())
            QSKIP("pdftotext is not installed (scripts/setup installs it)");
        const QString text = pdfText(bytes);
        QCOMPARE(text.count(QRegularExpression(u"Invoice +Party +Amount"_s)), headers);
        // No amount is broken over two lines.
        QCOMPARE(text.count(u"1234567890.50"_s), rows);
    }

    void letterheadFailsWithoutRowsPerTable()
    {
        const PdfExportModel model = report(3, 0);
        QVERIFY_THROWS_EXCEPTION(ExportError, generatePdf(letterheadTexts(model, {})));
    }

    void letterheadHeaderAndFooter_data()
    {
        QTest::addColumn<QString>("gstin");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QString>("size");
        QTest::newRow("portrait with a GSTIN")
            << u"32ABCDE1234F1Z5"_s << false << u"595.2\\d* x 841.89"_s;
        QTest::newRow("landscape without one") << QString() << true << u"841.89 x 595.2\\d*"_s;
    }
    void letterheadHeaderAndFooter()
    {
        QFETCH(QString, gstin);
        QFETCH(bool, landscape);
        QFETCH(QString, size);
        if (toolsMissing())
            QSKIP("pdftotext is not installed (scripts/setup installs it)");
        PdfExportModel model = report(150, 33);
        if (landscape)
            model.pageOrientation = PdfExportModel::Orientation::landscape;
        model.enableFooter = true;
        model.footerList = QStringList{QString(), QString(), u"185185183575.00"_s};
        const QByteArray bytes = generatePdf(letterheadTexts(model, gstin));
        QVERIFY(qpdfAccepts(bytes));
        const QString info = pdfInfo(bytes);
        QVERIFY2(info.contains(QRegularExpression(size)), qPrintable(info));
        const QString text = pdfText(bytes);
        QVERIFY2(text.contains(u"Malabar Fresh Mart"_s), qPrintable(text));
        QVERIFY(text.contains(u"12/4 MG Road Kochi Near Park"_s));
        QVERIFY(text.contains(u"Ph: +919876543210"_s));
        QCOMPARE(text.contains(u"GST/UIN:"_s), !gstin.isEmpty());
        QVERIFY(text.contains(u"185185183575.00"_s));
        const int pages = QRegularExpression(u"Pages: +(\\d+)"_s).match(info).captured(1).toInt();
        QVERIFY(pages >= 3);
        QVERIFY2(text.contains(u"Page No: 3 of %1"_s.arg(pages)), qPrintable(text));
        QVERIFY(info.contains(u"Creator:        Orvane"_s) || info.contains(u"Orvane"_s));
    }

    void simplePdfTableAndFooter()
    {
        if (toolsMissing())
            QSKIP("pdftotext is not installed (scripts/setup installs it)");
        SimpleGridPdf report;
        report.title = u"HSN Wise Report"_s;
        report.columns = {u"HSN"_s, u"Taxable"_s};
        for (int i = 0; i < 60; ++i)
            report.rows.push_back({u"0401"_s, i == 2 ? std::nullopt : std::optional(u"12.50"_s)});
        const QByteArray bytes = simpleGridPdf(report).write();
        QVERIFY(qpdfAccepts(bytes));
        const QString info = pdfInfo(bytes);
        QVERIFY2(info.contains(QRegularExpression(u"841.89 x 595.2\\d*"_s)), qPrintable(info));
        QVERIFY(info.contains(u"HSN Wise Report"_s));
        const QString text = pdfText(bytes);
        const int pages = QRegularExpression(u"Pages: +(\\d+)"_s).match(info).captured(1).toInt();
        QVERIFY(pages > 1);
        QVERIFY2(text.contains(u"# 1/%1"_s.arg(pages)), qPrintable(text));
        QCOMPARE(text.count(QRegularExpression(u"HSN +Taxable"_s)), pages);
        QVERIFY(text.contains(u"null"_s));
        const QString name = simplePdfFileName(u"HSN Wise Report"_s, 1765999999123);
        QCOMPARE(name, u"HSN Wise Report-1765999999123.pdf"_s);
    }
};

ORVANE_TEST_MAIN(TestReportPdfs)

#include "tst_report_pdfs.moc"
