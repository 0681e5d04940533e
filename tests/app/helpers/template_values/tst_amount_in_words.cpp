#include "app/helpers/template_values/amount_in_words.h"
#include "app/session/session_state.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

CurrencyModel wordsCurrency(const QString &name, const std::optional<QString> &smallest)
{
    CurrencyModel c;
    c.name = name;
    c.shortName = u"XX"_s;
    c.smallestUnitName = smallest;
    return c;
}

} // namespace

class TstAmountInWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void words_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<CurrencyModel>("currency");
        QTest::addColumn<QString>("expected");

        const CurrencyModel rupee = wordsCurrency(u"Rupee"_s, u"Paisa"_s);
        const CurrencyModel dollar = wordsCurrency(u"Dollar"_s, u"Cent"_s);
        const CurrencyModel bare = wordsCurrency(u"Rupee"_s, std::nullopt);
        QTest::newRow("one") << 1.0 << rupee << u"one Rupee"_s;
        QTest::newRow("plural") << 2.0 << rupee << u"two Rupees"_s;
        QTest::newRow("teens and tens") << 17.0 << rupee << u"seventeen Rupees"_s;
        QTest::newRow("hyphenated tens") << 99.0 << rupee << u"ninety-nine Rupees"_s;
        QTest::newRow("thousands and paisa")
            << 1250.50 << rupee << u"one thousand two hundred fifty Rupees and fifty Paisa"_s;
        QTest::newRow("paisa has no plural") << 3.02 << rupee << u"three Rupees and two Paisa"_s;
        QTest::newRow("cents plural") << 3.02 << dollar << u"three Dollars and two Cents"_s;
        QTest::newRow("one cent") << 1.01 << dollar << u"one Dollar and one Cent"_s;
        QTest::newRow("millions skip empty groups")
            << 2000005.0 << dollar << u"two million five Dollars"_s;
        QTest::newRow("hundreds") << 100.0 << dollar << u"one hundred Dollars"_s;
        QTest::newRow("billions") << 3000000000.0 << dollar << u"three billion Dollars"_s;
        // 0.125 × 100 is 12.5, a half: away from zero.
        QTest::newRow("half a hundredth up") << 0.125 << dollar << u"thirteen Cents"_s;
        QTest::newRow("paise alone") << 0.5 << rupee << u"fifty Paisa"_s;
        QTest::newRow("no smallest unit") << 2.5 << bare << u"two Rupees and fifty"_s;
        QTest::newRow("rounds up to the next rupee") << 1.999 << rupee << u"two Rupees"_s;
        QTest::newRow("zero") << 0.0 << rupee << QString();
        QTest::newRow("below half a hundredth") << 0.004 << rupee << QString();
        QTest::newRow("negative") << -5.5 << rupee << u"Minus five Rupees and fifty Paisa"_s;
        QTest::newRow("negative rounding to nothing") << -0.001 << rupee << QString();
        QTest::newRow("not a number") << std::nan("") << rupee << QString();
    }
    void words()
    {
        QFETCH(double, amount);
        QFETCH(CurrencyModel, currency);
        QFETCH(QString, expected);
        QCOMPARE(convertAmountToWords(amount, currency), expected);
    }

    // Without a currency of the selected location the session's rupee names the amount; it has
    // no smallest unit.
    void sessionCurrency()
    {
        SessionFixture fixture;
        QVERIFY(fixture.start());
        QCOMPARE(convertAmountToWords(12), u"twelve Rupees"_s);
        LocationModel location;
        location.currency = wordsCurrency(u"Dirham"_s, u"Fil"_s);
        fixture.session().selectedLocation = location;
        QCOMPARE(convertAmountToWords(12.5), u"twelve Dirhams and fifty Fils"_s);
    }
};

ORVANE_TEST_MAIN(TstAmountInWords)
#include "tst_amount_in_words.moc"
