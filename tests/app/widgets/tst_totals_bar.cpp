// The totals bars of the entry screens, as each member of the family draws the figures of its
// value source, and as they follow a new line.
#include "app/widgets/look_test_support.h"
#include "app/widgets/totals_bar.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What a screen's controller holds: lines of an amount and a tax each, and a bill discount.
struct TotalsScreen
{
    struct Line
    {
        double amount;
        double tax;
    };
    RxList<Line> lines;
    Rx<QString> refresh;
    double discount = 0;
    int decimals = 2;

    entry_totals::Source source()
    {
        return {.follows = {&lines, &refresh},
                .items = [this] { return lines.size(); },
                .discount = [this] { return discount; },
                .tax =
                    [this] {
                        double t = 0;
                        for (const Line &l : lines())
                            t += l.tax;
                        return t;
                    },
                .grandTotal =
                    [this] {
                        double t = 0;
                        for (const Line &l : lines())
                            t += l.amount;
                        return t - discount;
                    },
                .decimalPoints = decimals,
                .currencySymbol = [] { return u"₹"_s; }};
    }
};

QStringList pairs(const TotalsBar &bar)
{
    QStringList shown;
    for (int i = 0; i < 8; ++i) {
        if (const QString pair = bar.captionText(i) + bar.valueText(i); !pair.isEmpty())
            shown.append(pair);
    }
    return shown;
}

} // namespace

class TstTotalsBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each member shows its own figures in its own decimals: the purchase return writes the tax
    // with two whatever the business's setting, the stock adjustment only counts its lines.
    void members_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QStringList>("figures");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("checkTile");
        QTest::newRow("sales return") << u"salesReturn"_s << 2
                                      << QStringList{u"Items: 2"_s, u"Discount: 0.00"_s,
                                                     u"Tax: 22.89"_s, u"Taxable Value: 127.11"_s}
                                      << u"₹ 150.00/-"_s << true;
        QTest::newRow("classic pos") << u"classicPos"_s << 2
                                     << QStringList{u"Items: 2"_s, u"Discount: 0.00"_s,
                                                    u"Tax: 22.89"_s, u"Taxable Value: 127.11"_s}
                                     << u"₹ 150.00/-"_s << true;
        QTest::newRow("purchase return at three decimals")
            << u"purchaseReturn"_s << 3
            << QStringList{u"Items: 2"_s, u"Tax: 22.89"_s, u"Taxable Value: 127.11"_s}
            << u"₹ 150.000/-"_s << false;
        QTest::newRow("stock adjustment")
            << u"stockAdjustment"_s << 2 << QStringList{u"Items: 2"_s} << QString() << true;
        // Two decimals whatever the business's setting, the symbol against the figure.
        QTest::newRow("stock transfer at three decimals")
            << u"stockTransfer"_s << 3 << QStringList{u"Total Items : 2"_s} << u"Final: ₹150.00"_s
            << false;
    }
    void members()
    {
        QFETCH(QString, member);
        QFETCH(int, decimals);
        TotalsScreen screen;
        screen.decimals = decimals;
        screen.lines.assign({{100, 15.254}, {50, 7.6355}});
        int saves = 0;
        const auto save = [&saves] { ++saves; };
        using Make = TotalsBar *(*)(entry_totals::Source, std::function<void()>, QWidget *);
        const QMap<QString, Make> members{{u"salesReturn"_s, &entry_totals::salesReturn},
                                          {u"classicPos"_s, &entry_totals::classicPos},
                                          {u"purchaseReturn"_s, &entry_totals::purchaseReturn},
                                          {u"stockAdjustment"_s, &entry_totals::stockAdjustment},
                                          {u"stockTransfer"_s, &entry_totals::stockTransfer}};
        std::unique_ptr<TotalsBar> bar(members.value(member)(screen.source(), save, nullptr));
        QTEST(pairs(*bar), "figures");
        QTEST(bar->totalText(), "total");
        QFETCH(bool, checkTile);
        QVERIFY(bar->saveButton());
        QCOMPARE(bar->saveButton()->width() == 150 || !checkTile, true);
        bar->saveButton()->click();
        bar->saveButton()->click();
        QCOMPARE(saves, 2);
    }

    // A new line and a new discount show in every figure at once; a tax above the total (a
    // large discount) gives a negative taxable value.
    void followsTheLines()
    {
        TotalsScreen screen;
        std::unique_ptr<TotalsBar> bar(entry_totals::salesReturn(screen.source(), [] {}));
        QCOMPARE(pairs(*bar).first(), u"Items: 0"_s);
        QCOMPARE(bar->totalText(), u"₹ 0.00/-"_s);
        screen.lines.append({118, 18});
        QCOMPARE(pairs(*bar), (QStringList{u"Items: 1"_s, u"Discount: 0.00"_s, u"Tax: 18.00"_s,
                                           u"Taxable Value: 100.00"_s}));
        screen.discount = 110;
        screen.refresh.refresh();
        QCOMPARE(pairs(*bar).at(1), u"Discount: 110.00"_s);
        QCOMPARE(pairs(*bar).at(3), u"Taxable Value: -10.00"_s);
        QCOMPARE(bar->totalText(), u"₹ 8.00/-"_s);
    }

    // The sum of a screen's line texts: blank, or a lone point still being typed, counts as 0,
    // and the sum is of the numbers as written.
    void textSum_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<double>("sum");
        QTest::newRow("plain") << QStringList{u"1.5"_s, u"2.25"_s} << 3.75;
        QTest::newRow("blank and point") << QStringList{QString(), u"."_s, u"4"_s} << 4.0;
        QTest::newRow("tenths") << QStringList{u"0.1"_s, u"0.2"_s} << 0.3;
    }
    void textSum()
    {
        QFETCH(QStringList, texts);
        QTEST(entry_totals::textSum(texts), "sum");
    }

    void barLooks_data() { look_test::addLookRows(); }
    void barLooks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        TotalsScreen screen;
        screen.lines.assign({{100, 15.25}, {50, 7.63}});
        screen.discount = 5;
        std::unique_ptr<TotalsBar> bar(entry_totals::salesReturn(screen.source(), [] {}));
        bar->resize(size.width(), 70);
        bar->show();
        QVERIFY(QTest::qWaitForWindowExposed(bar.get()));
        {
            const QString missing = look_test::missingFrom(bar.get(), {u"Items:"_s, u"145.00"_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
        look_test::saveScreenshot(
            bar.get(), u"totals_bar_%1_%2"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()));
    }
};

ORVANE_TEST_MAIN(TstTotalsBar)
#include "tst_totals_bar.moc"
