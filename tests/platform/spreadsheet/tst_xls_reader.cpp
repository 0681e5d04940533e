#include "platform/spreadsheet/compound_file.h"
#include "platform/spreadsheet/xls_reader.h"
#include "support/test_main.h"
#include "values_sheet.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace spreadsheet;

class TestXlsReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sheetJsWorkbook_data();
    void sheetJsWorkbook();
    void soundWorkbookFreexlRefuses();
    void emptyTextCell();
    void damagedFiles_data();
    void damagedFiles();
};

void TestXlsReader::sheetJsWorkbook_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("sheets");
    QTest::newRow("workbook in regular sectors") << u"sheetjs.xls"_s << 3;
    // A workbook stream under 4 KiB sits in the container's mini stream, which freexl alone
    // refuses.
    QTest::newRow("workbook in the mini stream") << u"sheetjs-small.xls"_s << 2;
}

void TestXlsReader::sheetJsWorkbook()
{
    QFETCH(QString, file);
    QFETCH(int, sheets);
    const ReadResult result = readXls(valuessheet::fixture(file));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.workbook.sheets.size(), sheets);
    valuessheet::check(result.workbook.sheets.at(0), false);
    QCOMPARE(result.workbook.sheets.at(1).name, u"Second"_s);
    QCOMPARE(result.workbook.sheets.at(1).cells.size(), 1);
}

void TestXlsReader::soundWorkbookFreexlRefuses()
{
    // Container names compare without case, and some writers spell the workbook stream
    // "WORKBOOK"; freexl looks for "Workbook" only and calls the file no workbook at all.
    const auto stream = compoundfile::workbookStream(valuessheet::fixture(u"sheetjs.xls"_s));
    QVERIFY(stream);
    QByteArray container = compoundfile::containerFor(*stream);
    const QByteArray name = QByteArray("W\0o\0r\0k\0b\0o\0o\0k\0", 16);
    const qsizetype at = container.indexOf(name);
    QVERIFY(at > 0);
    container.replace(at, name.size(), QByteArray("W\0O\0R\0K\0B\0O\0O\0K\0", 16));
    const ReadResult result = readXls(container);
    QVERIFY2(result.ok(), qPrintable(result.error));
    valuessheet::check(result.workbook.sheets.at(0), false);
}

// SheetJS writes an empty text as a text of no characters; the engine stopped there and found
// no sheets, so a sound workbook was refused. The cell reads as empty, the rest as written.
void TestXlsReader::emptyTextCell()
{
    const ReadResult result = readXls(valuessheet::fixture(u"sheetjs-empty-text.xls"_s));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.workbook.sheets.size(), 1);
    QStringList texts;
    for (const Cell &cell : result.workbook.sheets.at(0).cells)
        texts.append(u"%1%2=%3"_s.arg(cell.column).arg(cell.row).arg(cell.text()));
    texts.sort();
    QCOMPARE(texts,
             (QStringList{u"00=Name"_s, u"01=Redmi 13C"_s, u"02=3310"_s, u"10=Brand"_s,
                          u"11=Xiaomi"_s, u"12=Nokia"_s, u"20=Description"_s, u"22=Classic"_s}));
}

void TestXlsReader::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    const QByteArray fixture = valuessheet::fixture(u"sheetjs.xls"_s);
    QTest::newRow("not a compound document") << QByteArray("SKU,Qty\r\n") << u"not an Excel"_s;
    QTest::newRow("empty") << QByteArray() << u"not an Excel"_s;
    QTest::newRow("truncated") << fixture.left(fixture.size() / 2) << u"xls"_s;
    QTest::newRow("header only") << fixture.left(512) << u"xls"_s;
}

void TestXlsReader::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const ReadResult result = readXls(bytes);
    QVERIFY(!result.ok());
    QVERIFY2(result.error.contains(error), qPrintable(result.error));
    QVERIFY(result.workbook.sheets.isEmpty());
}

ORVANE_TEST_GUILESS_MAIN(TestXlsReader)
#include "tst_xls_reader.moc"
