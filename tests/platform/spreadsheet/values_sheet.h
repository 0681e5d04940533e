#pragma once

#include "platform/spreadsheet/cell_reference.h"
#include "platform/spreadsheet/spreadsheet.h"

#include <QDir>
#include <QFile>
#include <QTest>

// What the "Values" sheet of the generated fixtures holds (tools/fixtures/make-spreadsheets.js),
// whichever program wrote it and in whichever format.
namespace valuessheet {

using namespace Qt::StringLiterals;
using spreadsheet::CellType;

inline QByteArray fixture(const QString &name)
{
    QFile file(QDir(qEnvironmentVariable("ORVANE_SOURCE_DIR"))
                   .filePath(u"tests/data/spreadsheets/"_s + name));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("fixture missing: %s", qPrintable(name));
        return {};
    }
    return file.readAll();
}

struct Expected
{
    const char *reference;
    CellType type;
    QString text;  // Text and Error cells
    double number; // Number, Boolean and Date cells
    QString formula;
    QDateTime dateTime; // Date cells
    bool timeOnly = false;
};

inline QList<Expected> cells()
{
    const QDateTime april1(QDate(2024, 4, 1), QTime(0, 0));
    return {
        {"A1", CellType::Text, u"Products"_s, 0, {}, {}},
        {"A2", CellType::Text, u"Plain text"_s, 0, {}, {}},
        {"B2", CellType::Text, u"Bold run"_s, 0, {}, {}},
        {"C2", CellType::Text, u"Unicode ₹ नमस्ते"_s, 0, {}, {}},
        {"A3", CellType::Number, {}, 42, {}, {}},
        {"B3", CellType::Number, {}, 1.5, {}, {}},
        {"C3", CellType::Number, {}, -0.25, {}, {}},
        {"A4", CellType::Boolean, {}, 1, {}, {}},
        {"B4", CellType::Boolean, {}, 0, {}, {}},
        {"C4", CellType::Error, u"#DIV/0!"_s, 0, {}, {}},
        {"A5", CellType::Number, {}, 4, {}, {}},
        {"B5", CellType::Number, {}, 6, {}, {}},
        {"C5", CellType::Number, {}, 10, u"SUM(A5:B5)"_s, {}},
        {"A6", CellType::Date, {}, 45383, {}, april1},
        {"B6", CellType::Date, {}, 45383.75, {}, april1.addSecs(18 * 3600)},
        {"C6", CellType::Date, {}, 0.5, {}, QDateTime(QDate(1899, 12, 31), QTime(12, 0)), true},
        {"A7", CellType::Number, {}, 1234.5, {}, {}},
        {"B7", CellType::Text, u"2024-04-01"_s, 0, {}, {}},
    };
}

// Checks every cell of the sheet against the table; with withFormulas unset the formula texts
// are not expected (the xls engine gives none). Fails the running test on the first mismatch.
inline void check(const spreadsheet::Sheet &sheet, bool withFormulas)
{
    const QList<Expected> expected = cells();
    QCOMPARE(sheet.name, u"Values"_s);
    QCOMPARE(sheet.cells.size(), expected.size());
    QCOMPARE(sheet.rowCount, 7);
    QCOMPARE(sheet.columnCount, 3);
    for (const Expected &e : expected) {
        const auto position = spreadsheet::parseCellReference(QString::fromLatin1(e.reference));
        QVERIFY(position);
        const spreadsheet::Cell *cell = sheet.cell(position->row, position->column);
        QVERIFY2(cell, e.reference);
        QVERIFY2(cell->type == e.type, e.reference);
        if (e.type == CellType::Text || e.type == CellType::Error) {
            QCOMPARE(cell->text(), e.text);
        } else {
            QCOMPARE(cell->number, e.number);
        }
        if (e.type == CellType::Date) {
            QCOMPARE(cell->dateTime(), e.dateTime);
            QCOMPARE(cell->timeOnly, e.timeOnly);
        }
        if (withFormulas) {
            QCOMPARE(cell->formula(), e.formula);
        }
    }
}

} // namespace valuessheet
