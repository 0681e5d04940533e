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
};

ORVANE_TEST_GUILESS_MAIN(TstDecimalSum)
#include "tst_decimal_sum.moc"
