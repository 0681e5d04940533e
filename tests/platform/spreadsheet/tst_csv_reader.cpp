#include "platform/spreadsheet/csv_reader.h"
#include "support/test_main.h"
#include "values_sheet.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace spreadsheet;

namespace {

// The sheet as rows of texts, with "-" for a position that holds no cell.
QStringList rowsOf(const Sheet &sheet)
{
    QStringList rows;
    for (int row = 0; row < sheet.rowCount; ++row) {
        QStringList fields;
        for (int column = 0; column < sheet.columnCount; ++column) {
            const Cell *cell = sheet.cell(row, column);
            fields.append(cell ? cell->text() : u"-"_s);
        }
        rows.append(fields.join(u'|'));
    }
    return rows;
}

} // namespace

class TestCsvReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixture();
    void fields_data();
    void fields();
    void tooLarge();
    void notText_data();
    void notText();
};

void TestCsvReader::fixture()
{
    const ReadResult result = readCsv(valuessheet::fixture(u"cases.csv"_s), u"cases"_s);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.workbook.sheets.size(), 1);
    const Sheet &sheet = result.workbook.sheets.first();
    QCOMPARE(sheet.name, u"cases"_s);
    // The byte-order mark is not part of the first header.
    QCOMPARE(rowsOf(sheet),
             (QStringList{u"name|note|qty"_s, u"a,b|a\"b|1"_s, u"plain|line one\r\nline two|2"_s,
                          u"-|-|3"_s, u"last|row|4"_s}));
    for (const Cell &cell : sheet.cells) {
        QCOMPARE(cell.type, CellType::Text);
    }
}

void TestCsvReader::fields_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("LF lines") << QByteArray("a,b\nc,d\n") << QStringList{u"a|b"_s, u"c|d"_s};
    QTest::newRow("CR lines") << QByteArray("a,b\rc,d") << QStringList{u"a|b"_s, u"c|d"_s};
    QTest::newRow("CRLF inside quotes kept as written")
        << QByteArray("\"x\r\ny\",z\r\n") << QStringList{u"x\r\ny|z"_s};
    QTest::newRow("blank line keeps its row")
        << QByteArray("a\r\n\r\nb\r\n") << QStringList{u"a"_s, u"-"_s, u"b"_s};
    QTest::newRow("trailing comma") << QByteArray("a,\nb,c") << QStringList{u"a|-"_s, u"b|c"_s};
    QTest::newRow("quote inside an unquoted field")
        << QByteArray("5\" pipe,x") << QStringList{u"5\" pipe|x"_s};
    QTest::newRow("text after the closing quote")
        << QByteArray("\"ab\"cd,x") << QStringList{u"abcd|x"_s};
    QTest::newRow("unterminated quote runs to the end")
        << QByteArray("\"open,\nstill") << QStringList{u"open,\nstill"_s};
    QTest::newRow("doubled quotes, one at the end of the field")
        << QByteArray("\"a\"\"b\"\"\",x\n\"\"\"\"") << QStringList{u"a\"b\"|x"_s, u"\"|-"_s};
    QTest::newRow("empty quoted field") << QByteArray("\"\",x") << QStringList{u"-|x"_s};
    QTest::newRow("quoted field last in the file")
        << QByteArray("a,\"b\"") << QStringList{u"a|b"_s};
    QTest::newRow("byte-order mark before a quoted field")
        << QByteArray("\xEF\xBB\xBF\"q\",r\r\n") << QStringList{u"q|r"_s};
    QTest::newRow("UTF-8 of an Indian script")
        << QByteArray("\xE0\xA4\x9A\xE0\xA4\xBE\xE0\xA4\xAF,\xE0\xA5\xA8\n")
        << QStringList{u"\u091A\u093E\u092F|\u0968"_s};
    QTest::newRow("leading zeros stay text") << QByteArray("00123") << QStringList{u"00123"_s};
    QTest::newRow("Windows-1252 when not UTF-8")
        << QByteArray("caf\xE9,\x80 5") << QStringList{u"café|€ 5"_s};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF") << QStringList{};
}

void TestCsvReader::fields()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rows);
    QStringList texts;
    QStringList rowTexts;
    {
        const ReadResult result = readCsv(bytes, u"Sheet1"_s);
        QVERIFY2(result.ok(), qPrintable(result.error));
        const Sheet &sheet = result.workbook.sheets.first();
        QCOMPARE(rowsOf(sheet), rows);
        for (const Cell &cell : sheet.cells) {
            texts.append(cell.text());
        }
        // Row by row, the same cells.
        QList<Cell> handed;
        const ReadResult byRow =
            readCsvRows(bytes, u"Sheet1"_s, [&handed](const QString &, const QList<Cell> &row) {
                handed.append(row);
                return true;
            });
        QVERIFY2(byRow.ok(), qPrintable(byRow.error));
        QCOMPARE(handed.size(), sheet.cells.size());
        for (qsizetype i = 0; i < handed.size(); ++i) {
            QCOMPARE(handed.at(i).row, sheet.cells.at(i).row);
            QCOMPARE(handed.at(i).column, sheet.cells.at(i).column);
            QCOMPARE(handed.at(i).text(), sheet.cells.at(i).text());
            rowTexts.append(handed.at(i).text());
        }
    }
    // The texts of either read outlive the cells they were read into, each ends in a NUL as a C
    // string, and changing one, in place or in a copy, leaves every other as it was read.
    QStringList expected = rows.join(u'|').split(u'|', Qt::SkipEmptyParts);
    expected.removeAll(u"-"_s);
    for (QStringList *kept : {&texts, &rowTexts}) {
        QCOMPARE(*kept, expected);
        for (qsizetype i = 0; i < kept->size(); ++i) {
            QCOMPARE(kept->at(i).utf16()[kept->at(i).size()], ushort(0));
            (*kept)[i].append(u'.');
            (*kept)[i].chop(1);
            QString copy = kept->at(i);
            copy.append(u"!!!!"_s);
            copy[0] = u'#';
            QCOMPARE(*kept, expected);
        }
    }
}

void TestCsvReader::tooLarge()
{
    ReadLimits limits;
    limits.maxCells = 3;
    const ReadResult cells = readCsv("a,b\nc,d\n", u"Sheet1"_s, limits);
    QVERIFY(!cells.ok());
    QVERIFY2(cells.error.contains(u"3 cells"_s), qPrintable(cells.error));
    // One column more than a sheet holds.
    const ReadResult columns = readCsv(QByteArray(kMaxColumns, ',') + "x", u"Sheet1"_s);
    QVERIFY(!columns.ok());
    QVERIFY(columns.workbook.sheets.isEmpty());
    QVERIFY(readCsv(QByteArray(kMaxColumns - 1, ',') + "x", u"Sheet1"_s).ok());
}

void TestCsvReader::notText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("refusal"); // the start of the message; empty: read

    const QString binary = u"The file is not a text file of comma-separated values"_s;
    QFile self(QCoreApplication::applicationFilePath());
    QVERIFY(self.open(QIODevice::ReadOnly));
    QTest::newRow("an executable") << self.read(1 << 20) << binary;
    QTest::newRow("one NUL byte") << QByteArray("sku,qty\nA1,2\0\n", 15) << binary;
    QByteArray controls;
    for (int i = 0; i < 200; ++i) {
        controls += char(1 + i % 8);
        controls += "ab";
    }
    QTest::newRow("mostly control characters") << controls << binary;
    QTest::newRow("UTF-16 with its byte-order mark")
        << QByteArray("\xFF\xFEs\0k\0u\0,\0q\0", 12) << u"The file is saved as UTF-16"_s;
    // Text keeps its tabs, form feeds, line ends and the odd stray control character (an old
    // DOS end-of-file mark), in either encoding.
    QTest::newRow("tabs, form feed and an end-of-file mark")
        << QByteArray("name\tnote,qty\r\n\fcaf\xE9,2\r\n\x1A") << QString();
    QTest::newRow("UTF-8") << QByteArray("name,qty\n\xE0\xA4\x9A\xE0\xA4\xBE\xE0\xA4\xAF,2\n")
                           << QString();
}

void TestCsvReader::notText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    const ReadResult result = readCsv(bytes, u"Sheet1"_s);
    if (refusal.isEmpty()) {
        QVERIFY2(result.ok(), qPrintable(result.error));
        QVERIFY(!result.workbook.sheets.first().cells.isEmpty());
    } else {
        QVERIFY2(result.error.startsWith(refusal), qPrintable(result.error));
        QVERIFY(result.workbook.sheets.isEmpty());
    }
}

ORVANE_TEST_GUILESS_MAIN(TestCsvReader)
#include "tst_csv_reader.moc"
