#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"
#include "support/test_main.h"

#include <QTest>

#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

using Terms = std::vector<double>;
using Products = std::vector<std::pair<double, double>>;

class TstDecimalSum : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What the printed total shows, so the rounding of the sum is what is checked.
    void sum_data()
    {
        QTest::addColumn<Terms>("terms");
        QTest::addColumn<QString>("twoDecimals");

        QTest::newRow("none") << Terms{} << u"0.00"_s;
        QTest::newRow("quantities") << Terms{2, 1.5} << u"3.50"_s;
        // A running double gives 0.44499999999999995: "0.44".
        QTest::newRow("half as written") << Terms{0.3, 0.145} << u"0.45"_s;
        QTest::newRow("negative half") << Terms{-0.3, -0.145} << u"-0.45"_s;
        QTest::newRow("tenths") << Terms{0.1, 0.2} << u"0.30"_s;
        QTest::newRow("cancels out") << Terms{1e15, 0.125, -1e15} << u"0.13"_s;
        QTest::newRow("not a number")
            << Terms{1, std::numeric_limits<double>::quiet_NaN()} << u"NaN"_s;
    }
    void sum()
    {
        QFETCH(Terms, terms);
        QFETCH(QString, twoDecimals);
        QCOMPARE(formatting::twoDecimals(decimal_sum::sum(terms)), twoDecimals);
    }

    // Figures compared at a number of places: a half goes away from zero, and sums that differ
    // only in their last binary digit come out equal.
    void rounded_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        QTest::newRow("tenths summed") << 0.1 + 0.2 << 4 << 0.3;
        QTest::newRow("above a half") << 1.23456 << 4 << 1.2346;
        QTest::newRow("a negative") << -1.23456 << 4 << -1.2346;
        QTest::newRow("whole") << 2.0 << 4 << 2.0;
        QTest::newRow("a half, to units") << 2.5 << 0 << 3.0;
        QTest::newRow("a negative half, to units") << -2.5 << 0 << -3.0;
    }
    void rounded()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, expected);
        QCOMPARE(decimal_sum::rounded(value, decimals), expected);
    }

    void sumOfProducts_data()
    {
        QTest::addColumn<Products>("terms");
        QTest::addColumn<QString>("twoDecimals");

        QTest::newRow("none") << Products{} << u"0.00"_s;
        QTest::newRow("discount times quantity") << Products{{10, 2}, {2.5, 3}} << u"27.50"_s;
        // 0.285 × 5 is 1.425 as written; the product of the doubles is 1.4249999999999998.
        QTest::newRow("products as written") << Products{{0.285, 5}} << u"1.43"_s;
        QTest::newRow("negative discount") << Products{{-5, 2}, {1, 1}} << u"-9.00"_s;
    }
    void sumOfProducts()
    {
        QFETCH(Products, terms);
        QFETCH(QString, twoDecimals);
        QCOMPARE(formatting::twoDecimals(decimal_sum::sumOfProducts(terms)), twoDecimals);
    }

    // The total is the double nearest the exact sum, whether the terms are everyday amounts or
    // of too many digits, or too far apart, for the 128-bit integers of the common case (the
    // expected values are the exact sums rounded once, worked out apart).
    void nearestToTheExactSum_data()
    {
        QTest::addColumn<Products>("terms");
        QTest::addColumn<double>("expected");
        QTest::newRow("tenths: not 0.30000000000000004") << Products{{0.1, 1}, {0.2, 1}} << 0.3;
        QTest::newRow("more digits than a double holds") << Products{{5.045, 35.4},
                                                                     {5.365, 3745928639.1659317},
                                                                     {3.283787193951889e16, 34.915},
                                                                     {41.2, 77},
                                                                     {6636.31, 69063366625.28973}}
                                                         << 1.1469926447757816e18;
        QTest::newRow("seventeen digits times eighteen")
            << Products{{47.300000000000004, 4.727280986099411e17}, {94.83, -19.275}}
            << 2.2360039064250212e19;
        QTest::newRow("magnitudes too far apart") << Products{{1e30, 1}, {1e-10, 1}} << 1e30;
        QTest::newRow("a tiny remainder") << Products{{1e-300, 3}, {-1e-300, 1}} << 2e-300;
    }
    void nearestToTheExactSum()
    {
        QFETCH(Products, terms);
        QFETCH(double, expected);
        QCOMPARE(decimal_sum::sumOfProducts(terms), expected);
        Terms products;
        for (const auto &[a, b] : terms)
            if (b == 1)
                products.push_back(a);
        if (products.size() == terms.size())
            QCOMPARE(decimal_sum::sum(products), expected);
    }
};

ORVANE_TEST_GUILESS_MAIN(TstDecimalSum)
#include "tst_decimal_sum.moc"
