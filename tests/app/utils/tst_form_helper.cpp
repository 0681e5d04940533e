#include "app/utils/form_helper.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestFormHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsReal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << u""_s << true << 0.0;
        QTest::newRow("blank") << u"  "_s << true << 0.0;
        QTest::newRow("spaces around") << u" 12.50 "_s << true << 12.5;
        QTest::newRow("leading point") << u".5"_s << true << 0.5;
        QTest::newRow("trailing point") << u"5."_s << true << 5.0;
        QTest::newRow("exponent") << u"1e3"_s << true << 1000.0;
        QTest::newRow("signed exponent") << u"-2.5E-1"_s << true << -0.25;
        QTest::newRow("plus") << u"+7"_s << true << 7.0;
        QTest::newRow("grouping") << u"1,200"_s << false << 0.0;
        QTest::newRow("two points") << u"12.5.3"_s << false << 0.0;
        QTest::newRow("letters") << u"abc"_s << false << 0.0;
        QTest::newRow("currency") << u"₹12"_s << false << 0.0;
        QTest::newRow("point alone") << u"."_s << false << 0.0;
        QTest::newRow("sign alone") << u"-"_s << false << 0.0;
        QTest::newRow("inner space") << u"1 2"_s << false << 0.0;
        QTest::newRow("infinity word") << u"inf"_s << false << 0.0;
        QTest::newRow("hex") << u"0x10"_s << false << 0.0;
    }
    void readsReal()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const auto read = getDoubleFromInputController(text);
        QCOMPARE(read.ok(), ok);
        if (ok)
            QCOMPARE(read.value(), value);
        else
            QCOMPARE(read.error()->text, text.trimmed());
    }

    void readsWholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<std::optional<qint64>>("value");
        QTest::newRow("empty is none") << u""_s << true << std::optional<qint64>();
        QTest::newRow("blank is none") << u"   "_s << true << std::optional<qint64>();
        QTest::newRow("negative") << u"-7"_s << true << std::optional<qint64>(-7);
        QTest::newRow("spaces around") << u" 400001 "_s << true << std::optional<qint64>(400001);
        QTest::newRow("fraction") << u"2.5"_s << false << std::optional<qint64>();
        QTest::newRow("whole with point") << u"5.0"_s << false << std::optional<qint64>();
        QTest::newRow("letters") << u"12a"_s << false << std::optional<qint64>();
        QTest::newRow("beyond 64 bits")
            << u"99999999999999999999"_s << false << std::optional<qint64>();
    }
    void readsWholeNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(std::optional<qint64>, value);
        const auto read = getIntFromInputController(text);
        QCOMPARE(read.ok(), ok);
        if (ok)
            QCOMPARE(read.value(), value);
    }

    void writesValueBack_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 5.0 << 2 << u"5"_s;
        QTest::newRow("negative whole") << -3.0 << 2 << u"-3"_s;
        QTest::newRow("shorter kept") << 1.5 << 2 << u"1.5"_s;
        QTest::newRow("exact length") << 1.25 << 2 << u"1.25"_s;
        QTest::newRow("rounded") << 1.256 << 2 << u"1.26"_s;
        QTest::newRow("rounds to whole keeps zeros") << 2.999 << 2 << u"3.00"_s;
        QTest::newRow("sum above 0.3") << 0.1 + 0.2 << 2 << u"0.30"_s;
        QTest::newRow("negative rounded") << -3.456 << 2 << u"-3.46"_s;
        QTest::newRow("exponent form") << 1e-7 << 2 << u"1e-7"_s;
        QTest::newRow("half away from zero") << 2.5 << 0 << u"3"_s;
        QTest::newRow("negative half") << -2.5 << 0 << u"-3"_s;
        QTest::newRow("whole with none") << 2.0 << 0 << u"2"_s;
        // 1.005 is stored just below 1.005: the exact value decides, not the decimal text.
        QTest::newRow("binary below half") << 1.005 << 2 << u"1.00"_s;
        QTest::newRow("exact binary half") << 0.125 << 2 << u"0.13"_s;
        QTest::newRow("negative to zero") << -0.001 << 2 << u"0.00"_s;
    }
    void writesValueBack()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(cleanDoubleValueDecimals(value, decimals), text);
    }

    void defaultsToTwoDecimals()
    {
        QCOMPARE(NumberFormatting::cleanDoubleDecimalsToString(1.256), u"1.26"_s);
    }

    void sizesDropDownOverlay_data()
    {
        QTest::addColumn<double>("window");
        QTest::addColumn<double>("width");
        QTest::newRow("medium") << 1000.0 << 500.0;
        QTest::newRow("large") << 1600.0 << 1600.0 / 3;
        QTest::newRow("large from 1366") << 1366.0 << 1366.0 / 3;
        QTest::newRow("medium from 768") << 768.0 << 384.0;
        QTest::newRow("small") << 600.0 << 510.0;
    }
    void sizesDropDownOverlay()
    {
        QFETCH(double, window);
        QFETCH(double, width);
        QCOMPARE(getDropDownSearchWidth(window), width);
    }
};

ORVANE_TEST_GUILESS_MAIN(TestFormHelper)
#include "tst_form_helper.moc"
