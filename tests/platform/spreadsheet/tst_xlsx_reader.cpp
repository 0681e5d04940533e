#include "package_builder.h"
#include "platform/spreadsheet/xlsx_reader.h"
#include "support/test_main.h"
#include "values_sheet.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace spreadsheet;
using testpackage::Entries;

namespace {

Cell cellAt(const ReadResult &result, const char *reference)
{
    const auto position = parseCellReference(QString::fromLatin1(reference));
    const Cell *cell = result.workbook.sheets.isEmpty()
                           ? nullptr
                           : result.workbook.sheets.first().cell(position->row, position->column);
    if (cell) {
        return *cell;
    }
    Cell missing;
    missing.row = -1;
    return missing;
}

// A sheet part whose cells are all given by their XML.
QByteArray sheetOf(const QString &cells)
{
    return testpackage::worksheet(u"<row r=\"1\">"_s + cells + u"</row>"_s);
}

// Overwrites the size an archive claims for its first entry named name, in both the local
// header and the central directory, the way a hand-crafted bomb hides what it inflates to.
void understateSize(QByteArray &zip, const QByteArray &name, quint32 claimed)
{
    auto put = [&](qsizetype at) {
        for (int i = 0; i < 4; ++i) {
            zip[at + i] = char((claimed >> (8 * i)) & 0xFF);
        }
    };
    for (qsizetype at = zip.indexOf("PK\x03\x04"); at >= 0;
         at = zip.indexOf("PK\x03\x04", at + 4)) {
        if (zip.mid(at + 30, name.size()) == name) {
            put(at + 22);
        }
    }
    for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0;
         at = zip.indexOf("PK\x01\x02", at + 4)) {
        if (zip.mid(at + 46, name.size()) == name) {
            put(at + 24);
        }
    }
}

// A worksheet whose sheetData is padded with blanks to the given size, written in chunks.
testpackage::StreamedEntry paddedSheet(qint64 bytes)
{
    return {u"xl/worksheets/sheet1.xml"_s, [bytes](QIODevice &out) {
                const QByteArray head = "<worksheet><sheetData>";
                const QByteArray chunk(1 << 20, ' ');
                if (out.write(head) != head.size()) {
                    return false;
                }
                for (qint64 written = head.size(); written < bytes; written += chunk.size()) {
                    if (out.write(chunk) != chunk.size()) {
                        return false;
                    }
                }
                return out.write("</sheetData></worksheet>") > 0;
            }};
}

// The minimal workbook without its sheet part, for the cases that stream one in.
Entries withoutSheet()
{
    Entries entries = testpackage::workbook("<worksheet/>");
    entries.removeIf([](const auto &entry) { return entry.first == u"xl/worksheets/sheet1.xml"; });
    return entries;
}

} // namespace

class TestXlsxReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writersFixtures_data();
    void writersFixtures();
    void handMadeCells_data();
    void handMadeCells();
    void numberFormats_data();
    void numberFormats();
    void mergedBlockKeepsTopLeft();
    void targetsFromPackageRoot();
    void hostileFiles_data();
    void hostileFiles();
    void entryInflatingPastTheLimit_data();
    void entryInflatingPastTheLimit();
};

void TestXlsxReader::writersFixtures_data()
{
    QTest::addColumn<QString>("file");
    // The document writer puts texts in the shared-string table; the streaming one writes rich
    // text as inline strings and plain text as formula-string cells, without a table.
    QTest::newRow("shared strings") << u"exceljs-shared.xlsx"_s;
    QTest::newRow("inline strings") << u"exceljs-inline.xlsx"_s;
    QTest::newRow("SheetJS, stored parts") << u"sheetjs.xlsx"_s;
}

void TestXlsxReader::writersFixtures()
{
    QFETCH(QString, file);
    const ReadResult result = readXlsx(valuessheet::fixture(file));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.workbook.sheets.size(), 2);
    valuessheet::check(result.workbook.sheets.at(0), true);
    if (QTest::currentTestFailed()) {
        return;
    }
    const Sheet &second = result.workbook.sheets.at(1);
    QCOMPARE(second.name, u"Second"_s);
    QCOMPARE(second.cells.size(), 1);
    QCOMPARE(second.cells.first().text, u"only"_s);
    const Cell *a3 = result.workbook.sheets.at(0).cell(2, 0);
    QVERIFY(a3->isInteger());
    QVERIFY(!result.workbook.sheets.at(0).cell(2, 1)->isInteger());
}

void TestXlsxReader::handMadeCells_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QByteArray>("strings");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formula");

    const QByteArray twice = testpackage::sharedStrings(
        u"<si><t>same</t></si><si><t>same</t></si><si><t>third</t></si>"_s);
    QTest::newRow("a repeated shared text keeps its own position")
        << sheetOf(u"<c r=\"A1\" t=\"s\"><v>2</v></c>"_s) << twice << u"A1"_s << int(CellType::Text)
        << u"third"_s << QString();
    QTest::newRow("phonetic guide is not part of the text")
        << sheetOf(u"<c r=\"A1\" t=\"s\"><v>0</v></c>"_s)
        << testpackage::sharedStrings(
               u"<si><t>東京</t><rPh sb=\"0\" eb=\"2\"><t>トウキョウ</t></rPh></si>"_s)
        << u"A1"_s << int(CellType::Text) << u"東京"_s << QString();
    QTest::newRow("escaped control characters")
        << sheetOf(
               u"<c r=\"A1\" t=\"inlineStr\"><is><t>a_x000D__x000A_b_x005F_x0041_</t></is></c>"_s)
        << QByteArray() << u"A1"_s << int(CellType::Text) << u"a\r\nb_x0041_"_s << QString();
    QTest::newRow("formula-string result is text")
        << sheetOf(u"<c r=\"A1\" t=\"str\"><f>\"1\"&amp;\"0\"</f><v>10</v></c>"_s) << QByteArray()
        << u"A1"_s << int(CellType::Text) << u"10"_s << u"\"1\"&\"0\""_s;
    QTest::newRow("formula without a cached value")
        << sheetOf(u"<c r=\"B1\"><f>A1*2</f></c>"_s) << QByteArray() << u"B1"_s
        << int(CellType::Empty) << QString() << u"A1*2"_s;
    QTest::newRow("cells without references follow each other")
        << testpackage::worksheet(u"<row><c><v>1</v></c><c><v>2</v></c></row><row><c><v>3</v></c>"
                                  u"<c t=\"b\"><v>1</v></c></row>"_s)
        << QByteArray() << u"B2"_s << int(CellType::Boolean) << QString() << QString();
    QTest::newRow("the last cell of the sheet")
        << testpackage::worksheet(u"<row r=\"1048576\"><c r=\"XFD1048576\"><v>7</v></c></row>"_s)
        << QByteArray() << u"XFD1048576"_s << int(CellType::Number) << u"7"_s << QString();
    QTest::newRow("ISO date cell")
        << sheetOf(u"<c r=\"A1\" t=\"d\"><v>2024-04-01T06:30:00</v></c>"_s) << QByteArray()
        << u"A1"_s << int(CellType::Date) << u"45383.2708333333"_s << QString();
}

void TestXlsxReader::handMadeCells()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QByteArray, strings);
    QFETCH(QString, reference);
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, formula);
    const ReadResult result = readXlsx(testpackage::zip(testpackage::workbook(sheet, {}, strings)));
    QVERIFY2(result.ok(), qPrintable(result.error));
    const Cell cell = cellAt(result, reference.toLatin1().constData());
    QCOMPARE(int(cell.type), type);
    if (cell.type == CellType::Date) {
        QCOMPARE(QString::number(cell.number, 'g', 15), text);
    } else if (cell.type != CellType::Boolean) {
        QCOMPARE(cell.text, text);
    }
    QCOMPARE(cell.formula, formula);
}

void TestXlsxReader::numberFormats_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("date1904");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("timeOnly");
    QTest::addColumn<QDateTime>("dateTime");

    const QDateTime noon(QDate(2024, 4, 1), QTime(12, 0));
    const auto date = int(CellType::Date);
    const auto number = int(CellType::Number);
    // The cell holds 45383.5 under a format of the given id (with the given code when set).
    QTest::newRow("built-in 14") << 14 << QString() << false << date << false << noon;
    QTest::newRow("built-in 22") << 22 << QString() << false << date << false << noon;
    QTest::newRow("built-in 20 is a time") << 20 << QString() << false << date << true << noon;
    QTest::newRow("built-in 47 is a time") << 47 << QString() << false << date << true << noon;
    QTest::newRow("built-in 2 is a number")
        << 2 << QString() << false << number << false << QDateTime();
    QTest::newRow("built-in 165 without code")
        << 165 << QString() << false << number << false << QDateTime();
    QTest::newRow("custom dd/mm/yyyy") << 164 << u"dd/mm/yyyy"_s << false << date << false << noon;
    QTest::newRow("custom mmm-yy") << 170 << u"mmm\\-yy"_s << false << date << false << noon;
    QTest::newRow("custom [h]:mm is a time") << 171 << u"[h]:mm"_s << false << date << true << noon;
    QTest::newRow("custom mm:ss is a time") << 172 << u"mm:ss"_s << false << date << true << noon;
    QTest::newRow("custom quoted letters")
        << 173 << u"0.00 \"days\""_s << false << number << false << QDateTime();
    QTest::newRow("custom colour and currency")
        << 174 << u"[Red][$₹-4009] #,##0.00"_s << false << number << false << QDateTime();
    QTest::newRow("custom General")
        << 175 << u"General"_s << false << number << false << QDateTime();
    QTest::newRow("1904 date system")
        << 14 << QString() << true << date << false << noon.addDays(1462);
}

void TestXlsxReader::numberFormats()
{
    QFETCH(int, id);
    QFETCH(QString, code);
    QFETCH(bool, date1904);
    QFETCH(int, type);
    QFETCH(bool, timeOnly);
    QFETCH(QDateTime, dateTime);
    const QString numFmt =
        code.isEmpty()
            ? QString()
            : u"<numFmt numFmtId=\"%1\" formatCode=\"%2\"/>"_s.arg(id).arg(code.toHtmlEscaped());
    // Style 1 carries the format; the unstyled cell B1 takes style 0, a date format.
    const Entries entries = testpackage::workbook(
        sheetOf(u"<c r=\"A1\" s=\"1\"><v>45383.5</v></c><c r=\"B1\"><v>45383</v></c>"_s),
        testpackage::styles(numFmt, {14, id}), {}, false,
        date1904 ? u"<workbookPr date1904=\"1\"/>"_s : QString());
    const ReadResult result = readXlsx(testpackage::zip(entries));
    QVERIFY2(result.ok(), qPrintable(result.error));
    const Cell a1 = cellAt(result, "A1");
    QCOMPARE(int(a1.type), type);
    QCOMPARE(a1.timeOnly, timeOnly);
    QCOMPARE(a1.dateTime(), dateTime);
    QCOMPARE(a1.text, u"45383.5"_s);
    QCOMPARE(cellAt(result, "B1").type, CellType::Date);
}

void TestXlsxReader::mergedBlockKeepsTopLeft()
{
    // A hand-made file may leave values in the covered cells; Excel shows only the top-left.
    const QByteArray sheet = testpackage::worksheet(
        u"<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>kept</t></is></c><c r=\"B1\"><v>2</v>"
        u"</c><c r=\"D1\"><v>4</v></c></row><row r=\"2\"><c r=\"C2\"><v>5</v></c></row>"_s,
        u"<mergeCells><mergeCell ref=\"A1:C2\"/><mergeCell ref=\"A1:C2\"/></mergeCells>"_s);
    const ReadResult result = readXlsx(testpackage::zip(testpackage::workbook(sheet)));
    QVERIFY2(result.ok(), qPrintable(result.error));
    const Sheet &data = result.workbook.sheets.first();
    QCOMPARE(data.cells.size(), 2);
    QCOMPARE(data.cell(0, 0)->text, u"kept"_s);
    QCOMPARE(data.cell(0, 3)->number, 4.0);
    QCOMPARE(data.merged.size(), 2);
    QCOMPARE(data.rowCount, 1);
}

void TestXlsxReader::targetsFromPackageRoot()
{
    // Targets such as "/xl/worksheets/sheet1.xml" name the part from the package root; they
    // must not be looked up under "xl/" again.
    const Entries entries = testpackage::workbook(
        sheetOf(u"<c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" s=\"1\"><v>45383</v></c>"_s),
        testpackage::styles({}, {0, 14}), testpackage::sharedStrings(u"<si><t>root</t></si>"_s),
        true);
    const ReadResult result = readXlsx(testpackage::zip(entries));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(cellAt(result, "A1").text, u"root"_s);
    QCOMPARE(cellAt(result, "B1").date(), QDate(2024, 4, 1));
}

void TestXlsxReader::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("maxCells");
    QTest::addColumn<QString>("error");

    const QByteArray fixture = valuessheet::fixture(u"exceljs-shared.xlsx"_s);
    const qint64 cells = ReadLimits{}.maxCells;
    QTest::newRow("not an archive")
        << QByteArray("SKU,Qty\r\nA,1\r\n") << cells << u"not an Excel workbook"_s;
    QTest::newRow("truncated archive")
        << fixture.left(fixture.size() / 2) << cells << u"incomplete or damaged"_s;
    QTest::newRow("archive without workbook")
        << testpackage::zip({{u"mimetype"_s, "application/zip"}}) << cells << u"no workbook part"_s;
    QTest::newRow("malformed XML")
        << testpackage::zip(testpackage::workbook("<worksheet><sheetData><row><c><v>1</v></row>"))
        << cells << u"sheet1.xml, line 1"_s;
    QTest::newRow("shared-string index out of range")
        << testpackage::zip(
               testpackage::workbook(sheetOf(u"<c r=\"B1\" t=\"s\"><v>1</v></c>"_s), {},
                                     testpackage::sharedStrings(u"<si><t>a</t></si>"_s)))
        << cells << u"the cell B1 refers to shared text 1, but the workbook has 1"_s;
    QTest::newRow("shared-string cell without table")
        << testpackage::zip(testpackage::workbook(sheetOf(u"<c r=\"A1\" t=\"s\"><v>0</v></c>"_s)))
        << cells << u"refers to shared text 0"_s;
    QTest::newRow("column past XFD")
        << testpackage::zip(testpackage::workbook(sheetOf(u"<c r=\"XFE1\"><v>1</v></c>"_s)))
        << cells << u"\"XFE1\" lies outside the sheet"_s;
    QTest::newRow("row past the last")
        << testpackage::zip(testpackage::workbook(
               testpackage::worksheet(u"<row r=\"1048577\"><c><v>1</v></c></row>"_s)))
        << cells << u"past row 1048576"_s;
    QTest::newRow("unreferenced cell past XFD")
        << testpackage::zip(
               testpackage::workbook(sheetOf(u"<c r=\"XFD1\"><v>1</v></c><c><v>2</v></c>"_s)))
        << cells << u"past column XFD"_s;
    QTest::newRow("number cell holding text")
        << testpackage::zip(testpackage::workbook(sheetOf(u"<c r=\"C1\"><v>1,5</v></c>"_s)))
        << cells << u"the cell C1 holds \"1,5\" where a number belongs"_s;
    QTest::newRow("sheet without part")
        << testpackage::zip(withoutSheet()) << cells << u"worksheets/sheet1.xml is missing"_s;
    QTest::newRow("entity expansion")
        << testpackage::zip(testpackage::workbook(
               "<!DOCTYPE w [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
               "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
               "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
               "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
               "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"str\"><v>&d;&d;&d;</v></c>"
               "</row></sheetData></worksheet>"))
        << cells << u"The workbook is damaged"_s;
    QTest::newRow("more cells than allowed")
        << testpackage::zip(testpackage::workbook(sheetOf(
               u"<c r=\"A1\"><v>1</v></c><c r=\"B1\"><v>2</v></c><c r=\"C1\"><v>3</v></c>"_s)))
        << qint64(2) << u"more than 2 cells"_s;
}

void TestXlsxReader::hostileFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, maxCells);
    QFETCH(QString, error);
    QVERIFY(!bytes.isEmpty());
    ReadLimits limits;
    limits.maxCells = maxCells;
    const ReadResult result = readXlsx(bytes, limits);
    QVERIFY(!result.ok());
    QVERIFY2(result.error.contains(error), qPrintable(result.error));
    QVERIFY(result.workbook.sheets.isEmpty());
}

void TestXlsxReader::entryInflatingPastTheLimit_data()
{
    QTest::addColumn<qint64>("inflated");
    QTest::addColumn<quint32>("claimed");
    QTest::addColumn<qint64>("entryLimit");
    QTest::addColumn<qint64>("totalLimit");
    QTest::addColumn<QString>("error");

    const ReadLimits defaults;
    // A few hundred kilobytes of archive that unpack past the default 256 MiB: refused from
    // the archive's own claim, before anything is inflated.
    QTest::newRow("bomb past 256 MiB")
        << (qint64(257) << 20) << quint32(0) << defaults.maxEntryBytes << defaults.maxTotalBytes
        << u"more than 256 MiB"_s;
    // The same kind of entry claiming to be small: inflating stops at the claim and the
    // checksum gives the lie away.
    QTest::newRow("bomb claiming 1 KiB") << (qint64(8) << 20) << quint32(1024) << (qint64(1) << 20)
                                         << defaults.maxTotalBytes << u"damaged"_s;
    QTest::newRow("several parts past the total")
        << (qint64(3) << 20) << quint32(0) << (qint64(4) << 20) << (qint64(5) << 20)
        << u"its parts unpack to more than 5 MiB"_s;
}

void TestXlsxReader::entryInflatingPastTheLimit()
{
    QFETCH(qint64, inflated);
    QFETCH(quint32, claimed);
    QFETCH(qint64, entryLimit);
    QFETCH(qint64, totalLimit);
    QFETCH(QString, error);
    Entries entries = withoutSheet();
    // For the total: a second sheet of the same size, read after the first.
    entries.append({u"xl/worksheets/sheet2.xml"_s, QByteArray()});
    entries.last().second =
        "<worksheet><sheetData>" + QByteArray(inflated, ' ') + "</sheetData></worksheet>";
    for (auto &[name, content] : entries) {
        if (name == u"xl/workbook.xml") {
            content.replace("</sheets>",
                            "<sheet name=\"Two\" sheetId=\"2\" r:id=\"rId9\"/></sheets>");
        } else if (name == u"xl/_rels/workbook.xml.rels") {
            const QByteArray second =
                testpackage::relationship(u"rId9"_s, u"worksheet"_s, u"worksheets/sheet2.xml"_s)
                    .toUtf8();
            content.replace("</Relationships>", QByteArray(second + "</Relationships>"));
        }
    }
    if (inflated >= entryLimit || inflated * 2 <= totalLimit) {
        entries.removeLast();
    }
    QByteArray bytes = testpackage::zip(entries, {paddedSheet(inflated)});
    QVERIFY(!bytes.isEmpty());
    QVERIFY(bytes.size() < inflated / 100);
    if (claimed) {
        understateSize(bytes, "xl/worksheets/sheet1.xml", claimed);
    }
    ReadLimits limits;
    limits.maxEntryBytes = entryLimit;
    limits.maxTotalBytes = totalLimit;
    const ReadResult result = readXlsx(bytes, limits);
    QVERIFY(!result.ok());
    QVERIFY2(result.error.contains(error), qPrintable(result.error));
}

ORVANE_TEST_GUILESS_MAIN(TestXlsxReader)
#include "tst_xlsx_reader.moc"
