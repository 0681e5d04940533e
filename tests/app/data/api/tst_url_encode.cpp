#include "app/data/api/url_encode.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestUrlEncode : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void component_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("plain") << u"abc-123_~."_s << u"abc-123_~."_s;
        QTest::newRow("space and amp") << u"A & B"_s << u"A%20%26%20B"_s;
        QTest::newRow("path and query breakers") << u"a/b?c#d=e"_s << u"a%2Fb%3Fc%23d%3De"_s;
        QTest::newRow("plus") << u"1+1"_s << u"1%2B1"_s;
        QTest::newRow("unicode") << u"₹ Café"_s << u"%E2%82%B9%20Caf%C3%A9"_s;
        QTest::newRow("percent itself") << u"100%"_s << u"100%25"_s;
    }
    void component()
    {
        QFETCH(QString, value);
        QFETCH(QString, encoded);
        QCOMPARE(UrlEncode::component(value), encoded);
    }

    void withQueryKeepsOrderAndEncodesEachValue()
    {
        QCOMPARE(
            UrlEncode::withQuery(u"tax/schemes"_s, {{u"country"_s, u"United Arab Emirates"_s}}),
            u"tax/schemes?country=United%20Arab%20Emirates"_s);
        QCOMPARE(UrlEncode::withQuery(u"activitylog?pageNo=1"_s,
                                      {{u"q"_s, u"a&b=c"_s}, {u"limit"_s, u"20"_s}}),
                 u"activitylog?pageNo=1&q=a%26b%3Dc&limit=20"_s);
    }
};

ORVANE_TEST_GUILESS_MAIN(TestUrlEncode)
#include "tst_url_encode.moc"
