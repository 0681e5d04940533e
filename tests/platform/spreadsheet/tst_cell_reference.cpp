#include "platform/spreadsheet/cell_reference.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace spreadsheet;

class TestCellReference : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void refused_data();
    void refused();
};

void TestCellReference::roundTrip_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    QTest::newRow("first") << u"A1"_s << 0 << 0;
    QTest::newRow("two letters") << u"AB10"_s << 9 << 27;
    QTest::newRow("Z to AA") << u"AA1"_s << 0 << 26;
    QTest::newRow("ZZ") << u"ZZ3"_s << 2 << 701;
    QTest::newRow("AAA") << u"AAA3"_s << 2 << 702;
    QTest::newRow("last of the sheet") << u"XFD1048576"_s << 1048575 << 16383;
}

void TestCellReference::roundTrip()
{
    QFETCH(QString, reference);
    QFETCH(int, row);
    QFETCH(int, column);
    QCOMPARE(parseCellReference(reference), (CellPosition{row, column}));
    QCOMPARE(cellReference(row, column), reference);
    // Lower case and "$" anchors read the same.
    QCOMPARE(parseCellReference(reference.toLower()), (CellPosition{row, column}));
    const QString anchored = u"$"_s + columnLetters(column) + u"$"_s + QString::number(row + 1);
    QCOMPARE(parseCellReference(anchored), (CellPosition{row, column}));
}

void TestCellReference::refused_data()
{
    QTest::addColumn<QString>("reference");

    QTest::newRow("column past XFD") << u"XFE1"_s;
    QTest::newRow("four letters") << u"AAAA1"_s;
    QTest::newRow("row past the last") << u"A1048577"_s;
    QTest::newRow("row 0") << u"A0"_s;
    QTest::newRow("no row") << u"AB"_s;
    QTest::newRow("no column") << u"10"_s;
    QTest::newRow("signed row") << u"A+1"_s;
    QTest::newRow("blank inside") << u"A 1"_s;
    QTest::newRow("trailing text") << u"A1x"_s;
    QTest::newRow("huge row") << u"A99999999999"_s;
    QTest::newRow("non-Latin letter") << u"Ä1"_s;
    QTest::newRow("empty") << QString();
}

void TestCellReference::refused()
{
    QFETCH(QString, reference);
    QCOMPARE(parseCellReference(reference), std::nullopt);
    QCOMPARE(cellReference(0, 16384), QString());
    QCOMPARE(cellReference(1048576, 0), QString());
    QCOMPARE(columnFromLetters(u"XFE"), std::nullopt);
}

ORVANE_TEST_GUILESS_MAIN(TestCellReference)
#include "tst_cell_reference.moc"
