#include "package_builder.h"
#include "platform/spreadsheet/xlsx_reader.h"
#include "support/test_main.h"
#include "values_sheet.h"

#include <QStringEncoder>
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
    void rowsHandedOver_data();
    void rowsHandedOver();
    void handOverStopped();
    void styleOfLongValueTexts_data();
    void styleOfLongValueTexts();
    void sharedFormulaDependents_data();
    void sharedFormulaDependents();
    void markupTheGuardLetsThrough_data();
    void markupTheGuardLetsThrough();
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
    QCOMPARE(second.cells.first().text(), u"only"_s);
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
    // A number's text is kept only when it is not the number's shortest text: either way it
    // reads back as the file wrote it, beside the cell's formula.
    QTest::newRow("number written with a trailing zero")
        << sheetOf(u"<c r=\"A1\"><v>2024.0</v></c>"_s) << QByteArray() << u"A1"_s
        << int(CellType::Number) << u"2024.0"_s << QString();
    QTest::newRow("number in its shortest text")
        << sheetOf(u"<c r=\"A1\"><v>1234567.125</v></c>"_s) << QByteArray() << u"A1"_s
        << int(CellType::Number) << u"1234567.125"_s << QString();
    QTest::newRow("round number in plain digits")
        << sheetOf(u"<c r=\"A1\"><v>100000</v></c>"_s) << QByteArray() << u"A1"_s
        << int(CellType::Number) << u"100000"_s << QString();
    QTest::newRow("number in exponent form")
        << sheetOf(u"<c r=\"A1\"><v>1E-7</v></c>"_s) << QByteArray() << u"A1"_s
        << int(CellType::Number) << u"1E-7"_s << QString();
    QTest::newRow("shortest number with its formula")
        << sheetOf(u"<c r=\"A1\"><f>B1/8</f><v>0.125</v></c>"_s) << QByteArray() << u"A1"_s
        << int(CellType::Number) << u"0.125"_s << u"B1/8"_s;
    QTest::newRow("number kept as written with its formula")
        << sheetOf(u"<c r=\"A1\"><f>B1*2</f><v> 0012.50 </v></c>"_s) << QByteArray() << u"A1"_s
        << int(CellType::Number) << u"0012.50"_s << u"B1*2"_s;
    QTest::newRow("shared text with a formula")
        << sheetOf(u"<c r=\"A1\" t=\"s\"><f>C1</f><v>2</v></c>"_s) << twice << u"A1"_s
        << int(CellType::Text) << u"third"_s << u"C1"_s;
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
        QCOMPARE(cell.text(), text);
    }
    QCOMPARE(cell.formula(), formula);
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
    QCOMPARE(a1.text(), u"45383.5"_s);
    QCOMPARE(cellAt(result, "B1").type, CellType::Date);
}

void TestXlsxReader::rowsHandedOver_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("shared strings") << valuessheet::fixture(u"exceljs-shared.xlsx"_s);
    QTest::newRow("inline strings") << valuessheet::fixture(u"exceljs-inline.xlsx"_s);
    QTest::newRow("SheetJS") << valuessheet::fixture(u"sheetjs.xlsx"_s);
    // Out of order and repeated within a row, and a row's element holding another row's cell.
    QTest::newRow("hand-made order")
        << testpackage::zip(testpackage::workbook(testpackage::worksheet(
               u"<row r=\"1\"><c r=\"C1\"><v>3</v></c><c r=\"A1\"><v>1</v></c>"
               u"<c r=\"C1\"><v>4</v></c></row><row r=\"2\"><c r=\"B2\"><v>5</v></c>"
               u"<c r=\"B3\"><v>6</v></c></row>"_s)));
}

void TestXlsxReader::rowsHandedOver()
{
    QFETCH(QByteArray, bytes);
    const ReadResult whole = readXlsx(bytes);
    QVERIFY2(whole.ok(), qPrintable(whole.error));
    QHash<QString, QList<Cell>> rows;
    QString failure;
    const ReadResult streamed =
        readXlsxRows(bytes, [&](const QString &sheet, const QList<Cell> &row) {
            for (qsizetype i = 1; i < row.size(); ++i) {
                if (row.at(i).row != row.at(0).row || row.at(i).column <= row.at(i - 1).column) {
                    failure = u"a row out of order"_s;
                }
            }
            rows[sheet] += row;
            return true;
        });
    QVERIFY2(streamed.ok(), qPrintable(streamed.error));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(streamed.workbook.sheets.size(), whole.workbook.sheets.size());
    for (qsizetype index = 0; index < whole.workbook.sheets.size(); ++index) {
        const Sheet &sheet = whole.workbook.sheets.at(index);
        const Sheet &other = streamed.workbook.sheets.at(index);
        QCOMPARE(other.name, sheet.name);
        QVERIFY(other.cells.isEmpty());
        QCOMPARE(other.rowCount, sheet.rowCount);
        QCOMPARE(other.columnCount, sheet.columnCount);
        const QList<Cell> cells = rows.value(sheet.name);
        QCOMPARE(cells.size(), sheet.cells.size());
        for (qsizetype i = 0; i < cells.size(); ++i) {
            QCOMPARE(cellReference(cells.at(i).row, cells.at(i).column),
                     cellReference(sheet.cells.at(i).row, sheet.cells.at(i).column));
            QCOMPARE(cells.at(i).text(), sheet.cells.at(i).text());
            QCOMPARE(cells.at(i).type, sheet.cells.at(i).type);
        }
    }
}

void TestXlsxReader::handOverStopped()
{
    int calls = 0;
    const ReadResult result =
        readXlsxRows(valuessheet::fixture(u"exceljs-shared.xlsx"_s),
                     [&calls](const QString &, const QList<Cell> &) { return ++calls < 2; });
    QVERIFY(!result.ok());
    QCOMPARE(calls, 2);
    QVERIFY(result.workbook.sheets.isEmpty());
}

void TestXlsxReader::styleOfLongValueTexts_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("style");
    // Excel writes 15 to 17 significant digits; the style is read off the cell's start tag
    // after its value text has gone through the parser.
    QTest::newRow("17 digits, style 57") << u"45383.00000000000"_s << 57;
    QTest::newRow("long fraction, style 9") << u"45383.500000000000000000000000000000000"_s << 9;
    QTest::newRow("padded with blanks, style 300")
        << u"   45383.25                                                         "_s << 300;
    QTest::newRow("short text, style 1") << u"45383"_s << 1;
}

void TestXlsxReader::styleOfLongValueTexts()
{
    QFETCH(QString, value);
    QFETCH(int, style);
    // Many styles, only the one under test a date; every cell around it a plain number with a
    // style of its own, so that a style read from the wrong place is a number format.
    QList<int> formats(320, 2);
    formats[style] = 22;
    QString cells;
    for (int column = 0; column < 12; ++column) {
        const QString reference = columnLetters(column) + u"1"_s;
        const bool tested = column == 5;
        cells += u"<c r=\"%1\" s=\"%2\"><v>%3</v></c>"_s.arg(
            reference, QString::number(tested ? style : 100 + column),
            tested ? value : u"1234567.12345678901234567890"_s);
    }
    const ReadResult result = readXlsx(
        testpackage::zip(testpackage::workbook(sheetOf(cells), testpackage::styles({}, formats))));
    QVERIFY2(result.ok(), qPrintable(result.error));
    const Cell tested = cellAt(result, "F1");
    QCOMPARE(tested.type, CellType::Date);
    QCOMPARE(tested.date(), QDate(2024, 4, 1));
    QCOMPARE(cellAt(result, "E1").type, CellType::Number);
    QCOMPARE(cellAt(result, "G1").type, CellType::Number);
}

void TestXlsxReader::sharedFormulaDependents_data()
{
    QTest::addColumn<QString>("master");
    QTest::addColumn<QString>("masterAt");
    QTest::addColumn<QString>("dependentAt");
    QTest::addColumn<QString>("formula");

    QTest::newRow("down a column") << u"A2*2"_s << u"B2"_s << u"B5"_s << u"A5*2"_s;
    QTest::newRow("across a row") << u"SUM(A1:A9)"_s << u"B10"_s << u"D10"_s << u"SUM(C1:C9)"_s;
    QTest::newRow("anchors stay") << u"$A$1+A$1+$A1+A1"_s << u"C3"_s << u"E7"_s
                                  << u"$A$1+C$1+$A5+C5"_s;
    QTest::newRow("texts, functions and sheet names stay")
        << u"IF(LOG10(A2)>1,\"A2\",'Stock A2'!A2&Sheet2!B2)"_s << u"C2"_s << u"C3"_s
        << u"IF(LOG10(A3)>1,\"A2\",'Stock A2'!A3&Sheet2!B3)"_s;
    QTest::newRow("whole columns and rows") << u"SUM(A:A)+SUM($B:B)+SUM(2:2)"_s << u"C2"_s
                                            << u"D3"_s << u"SUM(B:B)+SUM($B:C)+SUM(3:3)"_s;
    QTest::newRow("numbers and names stay")
        << u"A2*1.5E+3+TRUE+rate"_s << u"B2"_s << u"B3"_s << u"A3*1.5E+3+TRUE+rate"_s;
    QTest::newRow("moved off the sheet") << u"XFD1+A1"_s << u"A1"_s << u"B1"_s << u"#REF!+B1"_s;
}

void TestXlsxReader::sharedFormulaDependents()
{
    QFETCH(QString, master);
    QFETCH(QString, masterAt);
    QFETCH(QString, dependentAt);
    QFETCH(QString, formula);
    // As Excel writes them: the formula text in the block's first cell only, the other cells
    // naming it by index, some with a cached value and some without.
    const QString cells = u"<c r=\"%1\"><f t=\"shared\" ref=\"%1:%2\" si=\"0\">%3</f><v>1</v></c>"
                          u"<c r=\"%2\"><f t=\"shared\" si=\"0\"/><v>2</v></c>"_s.arg(
                              masterAt, dependentAt, master.toHtmlEscaped());
    const auto first = parseCellReference(masterAt);
    const auto second = parseCellReference(dependentAt);
    QString rows;
    if (first->row == second->row) {
        rows = u"<row r=\"%1\">%2</row>"_s.arg(first->row + 1).arg(cells);
    } else {
        const qsizetype split = cells.indexOf(u"<c r=\""_s, 1);
        rows = u"<row r=\"%1\">%2</row><row r=\"%3\">%4</row>"_s.arg(first->row + 1)
                   .arg(cells.left(split))
                   .arg(second->row + 1)
                   .arg(cells.mid(split));
    }
    const ReadResult result =
        readXlsx(testpackage::zip(testpackage::workbook(testpackage::worksheet(rows))));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(cellAt(result, masterAt.toLatin1().constData()).formula(), master);
    const Cell dependent = cellAt(result, dependentAt.toLatin1().constData());
    QCOMPARE(dependent.formula(), formula);
    QCOMPARE(dependent.number, 2.0);
}

void TestXlsxReader::markupTheGuardLetsThrough_data()
{
    QTest::addColumn<QByteArray>("sheet");

    const QByteArray plain =
        testpackage::worksheet(u"<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>ok</t></is>"
                               u"</c></row>"_s);
    QTest::newRow("comments, CDATA, instructions and markup in attributes")
        << QByteArray("<?xml version=\"1.0\"?><!-- a <!DOCTYPE-like> comment --><?mso x?>"
                      "<worksheet a=\"/>\" b='x>y'><sheetData><row r=\"1\"><c r=\"A1\" "
                      "t=\"inlineStr\"><is><t><![CDATA[o]]>k<![CDATA[<!DOCTYPE]]></t></is></c>"
                      "</row></sheetData></worksheet>");
    // A hundred levels of extension elements, as deep as any writer goes and more.
    QByteArray deep = plain;
    deep.replace("</worksheet>", QByteArray(QByteArray("<extLst>").repeated(90) +
                                            QByteArray("</extLst>").repeated(90) + "</worksheet>"));
    QTest::newRow("deep but bounded") << deep;
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QTest::newRow("UTF-16 part") << QByteArray(
        utf16.encode(QString::fromUtf8(plain).replace(u"UTF-8"_s, u"UTF-16"_s)));
}

void TestXlsxReader::markupTheGuardLetsThrough()
{
    QFETCH(QByteArray, sheet);
    const ReadResult result = readXlsx(testpackage::zip(testpackage::workbook(sheet)));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QVERIFY(cellAt(result, "A1").text().startsWith(u"ok"_s));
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
    QCOMPARE(data.cell(0, 0)->text(), u"kept"_s);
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
    QCOMPARE(cellAt(result, "A1").text(), u"root"_s);
    QCOMPARE(cellAt(result, "B1").date(), QDate(2024, 4, 1));
}

// A minimal workbook with one entry's name or content changed.
QByteArray alteredWorkbook(const QString &entry, const QString &name, const QByteArray &content)
{
    Entries entries = testpackage::workbook(sheetOf(u"<c r=\"A1\"><v>1</v></c>"_s));
    for (auto &[entryName, entryContent] : entries) {
        if (entryName == entry) {
            entryName = name;
            if (!content.isNull()) {
                entryContent = content;
            }
        }
    }
    entries.removeIf([](const auto &e) { return e.first.isEmpty(); });
    return testpackage::zip(entries);
}

void TestXlsxReader::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("maxCells");
    QTest::addColumn<QString>("error");

    const QByteArray fixture = valuessheet::fixture(u"exceljs-shared.xlsx"_s);
    const qint64 cells = ReadLimits{}.maxCells;
    const QString damagedAt = u"The workbook is damaged at cell %1 of the sheet \"Data\""_s;
    const QString notOpened = u"The file was not opened because "_s;
    QTest::newRow("not an archive")
        << QByteArray("SKU,Qty\r\nA,1\r\n") << cells << u"not an Excel workbook (.xlsx)"_s;
    QTest::newRow("truncated archive")
        << fixture.left(fixture.size() / 2) << cells << u"incomplete or damaged"_s;
    QTest::newRow("archive without workbook")
        << testpackage::zip({{u"[Content_Types].xml"_s, "<Types/>"}}) << cells
        << u"it holds no workbook"_s;
    QTest::newRow("malformed XML")
        << testpackage::zip(testpackage::workbook("<worksheet><sheetData><row><c><v>1</v></row>"))
        << cells << u"The workbook is damaged and cannot be read"_s;
    // The user counts from 1: "text 1 of 1" from a 0-based index is a riddle, not a message.
    QTest::newRow("shared-string index out of range")
        << testpackage::zip(
               testpackage::workbook(sheetOf(u"<c r=\"B1\" t=\"s\"><v>1</v></c>"_s), {},
                                     testpackage::sharedStrings(u"<si><t>a</t></si>"_s)))
        << cells << damagedAt.arg(u"B1"_s);
    QTest::newRow("shared-string cell without table")
        << testpackage::zip(testpackage::workbook(sheetOf(u"<c r=\"A1\" t=\"s\"><v>0</v></c>"_s)))
        << cells << damagedAt.arg(u"A1"_s);
    QTest::newRow("column past XFD")
        << testpackage::zip(testpackage::workbook(sheetOf(u"<c r=\"XFE1\"><v>1</v></c>"_s)))
        << cells << u"The workbook is damaged and cannot be read"_s;
    QTest::newRow("row past the last")
        << testpackage::zip(testpackage::workbook(
               testpackage::worksheet(u"<row r=\"1048577\"><c><v>1</v></c></row>"_s)))
        << cells << u"The workbook is damaged and cannot be read"_s;
    QTest::newRow("unreferenced cell past XFD")
        << testpackage::zip(
               testpackage::workbook(sheetOf(u"<c r=\"XFD1\"><v>1</v></c><c><v>2</v></c>"_s)))
        << cells << u"The workbook is damaged and cannot be read"_s;
    QTest::newRow("number cell holding text")
        << testpackage::zip(testpackage::workbook(sheetOf(u"<c r=\"C1\"><v>1,5</v></c>"_s)))
        << cells << damagedAt.arg(u"C1"_s);
    QTest::newRow("shared formula used before it is defined")
        << testpackage::zip(testpackage::workbook(
               sheetOf(u"<c r=\"C1\"><f t=\"shared\" si=\"3\"/><v>1</v></c>"_s)))
        << cells << damagedAt.arg(u"C1"_s);
    QTest::newRow("sheet without part")
        << testpackage::zip(withoutSheet()) << cells << u"The workbook is damaged"_s;
    QTest::newRow("entity expansion")
        << testpackage::zip(testpackage::workbook(
               "<!DOCTYPE w [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
               "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
               "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
               "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
               "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"str\"><v>&d;&d;&d;</v></c>"
               "</row></sheetData></worksheet>"))
        << cells << notOpened + u"it carries a document type declaration"_s;
    QTest::newRow("document type in the shared strings")
        << testpackage::zip(testpackage::workbook(
               sheetOf(u"<c r=\"A1\" t=\"s\"><v>0</v></c>"_s), {},
               "<?xml version=\"1.0\"?>\n<!DOCTYPE sst SYSTEM \"file:///etc/passwd\"><sst><si><t>a"
               "</t></si></sst>"))
        << cells << notOpened + u"it carries a document type declaration"_s;
    QTest::newRow("nesting without bound")
        << testpackage::zip(testpackage::workbook(
               "<worksheet><sheetData>" + QByteArray("<row>").repeated(5000) +
               QByteArray("</row>").repeated(5000) + "</sheetData></worksheet>"))
        << cells << notOpened + u"its contents are nested more deeply"_s;
    QTest::newRow("nesting without bound, empty elements between")
        << testpackage::zip(
               testpackage::workbook(QByteArray("<a><b/><c x='/>'></c>").repeated(101) +
                                     QByteArray("</a>").repeated(101)))
        << cells << notOpened + u"its contents are nested more deeply"_s;
    QTest::newRow("no list of contents")
        << alteredWorkbook(u"[Content_Types].xml"_s, u"docProps/app.xml"_s, {}) << cells
        << notOpened + u"it lacks the list of its contents"_s;
    QTest::newRow("entry climbing out of the folder")
        << alteredWorkbook(u"xl/worksheets/sheet1.xml"_s, u"xl/../../sheet1.xml"_s, {}) << cells
        << notOpened + u"it names files outside itself"_s;
    QTest::newRow("entry climbing out, backslashes")
        << alteredWorkbook(u"xl/worksheets/sheet1.xml"_s, u"xl\\..\\..\\evil.xml"_s, {}) << cells
        << notOpened + u"it names files outside itself"_s;
    QTest::newRow("entry from the root")
        << alteredWorkbook(u"xl/worksheets/sheet1.xml"_s, u"/xl/worksheets/sheet1.xml"_s, {})
        << cells << notOpened + u"it names files outside itself"_s;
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
    // Written for the user: what to do next, and none of the parser's or the archive's words.
    QVERIFY2(result.error.contains(u"save it"_s) || result.error.contains(u"Split it"_s),
             qPrintable(result.error));
    for (const QString &technical : {u".xml"_s, u"line "_s, u"shared text"_s, u".."_s}) {
        QVERIFY2(!result.error.contains(technical), qPrintable(result.error));
    }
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
        << u"its contents unpack to more than 5 MiB"_s;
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
