#include "app/utils/date_periods.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QDate day(const QString &text)
{
    return QDate::fromString(text, u"dd-MM-yyyy"_s);
}

} // namespace

class TestDatePeriods : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void periodOfDay_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("today") << 0 << u"13-03-2024"_s << u"13-03-2024"_s << u"13-03-2024"_s;
        QTest::newRow("yesterday") << 1 << u"01-03-2024"_s << u"29-02-2024"_s << u"29-02-2024"_s;
        QTest::newRow("week from wednesday")
            << 2 << u"13-03-2024"_s << u"11-03-2024"_s << u"17-03-2024"_s;
        QTest::newRow("week from sunday")
            << 2 << u"17-03-2024"_s << u"11-03-2024"_s << u"17-03-2024"_s;
        QTest::newRow("week from monday")
            << 2 << u"11-03-2024"_s << u"11-03-2024"_s << u"17-03-2024"_s;
        QTest::newRow("week across the year")
            << 2 << u"01-01-2025"_s << u"30-12-2024"_s << u"05-01-2025"_s;
        QTest::newRow("leap february")
            << 3 << u"10-02-2024"_s << u"01-02-2024"_s << u"29-02-2024"_s;
        QTest::newRow("plain february")
            << 3 << u"10-02-2023"_s << u"01-02-2023"_s << u"28-02-2023"_s;
        QTest::newRow("last 7 days are seven")
            << 4 << u"13-03-2024"_s << u"07-03-2024"_s << u"13-03-2024"_s;
        QTest::newRow("last 30 days are thirty")
            << 5 << u"13-03-2024"_s << u"13-02-2024"_s << u"13-03-2024"_s;
        QTest::newRow("last month in january")
            << 6 << u"15-01-2024"_s << u"01-12-2023"_s << u"31-12-2023"_s;
        QTest::newRow("last month in march")
            << 6 << u"31-03-2024"_s << u"01-02-2024"_s << u"29-02-2024"_s;
    }
    void periodOfDay()
    {
        QFETCH(int, key);
        QFETCH(QString, now);
        QFETCH(QString, start);
        QFETCH(QString, end);
        // Late in the evening, so that no hour arithmetic can slip a day.
        const QDateTime at(day(now), QTime(23, 30));
        const auto range = DatePeriod::range(key, at);
        QVERIFY(range);
        QCOMPARE(DatePeriod::text(range->start), start);
        QCOMPARE(DatePeriod::text(range->end), end);
    }

    void financialYearAndCustom()
    {
        const QDateTime now(day(u"13-03-2024"_s), QTime(10, 0));
        const DatePeriod::Range year{day(u"01-04-2023"_s), day(u"31-03-2024"_s)};
        QCOMPARE(DatePeriod::range(DatePeriod::currentFinancialYear, now, year), year);
        QVERIFY(!DatePeriod::range(DatePeriod::currentFinancialYear, now));
        QVERIFY(!DatePeriod::range(DatePeriod::custom, now, year));
        QVERIFY(!DatePeriod::range(8, now, year));
    }

    void weekHelpersKeepTheTime()
    {
        const QDateTime wednesday(day(u"13-03-2024"_s), QTime(14, 45));
        QCOMPARE(getStartOfWeek(wednesday), QDateTime(day(u"11-03-2024"_s), QTime(14, 45)));
        QCOMPARE(getEndOfWeek(wednesday), QDateTime(day(u"17-03-2024"_s), QTime(14, 45)));
        QCOMPARE(getStartOfMonth(wednesday), QDateTime(day(u"01-03-2024"_s), QTime(0, 0)));
        QCOMPARE(getEndOfMonth(wednesday), QDateTime(day(u"31-03-2024"_s), QTime(0, 0)));
    }

    void entriesMinusExcluded_data()
    {
        QTest::addColumn<QList<int>>("excluded");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("all") << QList<int>{}
                             << QStringList{u"Today"_s,       u"Yesterday"_s,
                                            u"This Week"_s,   u"This Month"_s,
                                            u"Last 7 Days"_s, u"Last 30 Days"_s,
                                            u"Last Month"_s,  u"Current Financial Year"_s,
                                            u"Custom"_s};
        QTest::newRow("balance sheet") << QList<int>{2, 3, 4, 5, 6, 7, 8}
                                       << QStringList{u"Today"_s, u"Yesterday"_s, u"Custom"_s};
        QTest::newRow("unknown ignored") << QList<int>{42, 9, 0}
                                         << QStringList{u"Yesterday"_s,
                                                        u"This Week"_s,
                                                        u"This Month"_s,
                                                        u"Last 7 Days"_s,
                                                        u"Last 30 Days"_s,
                                                        u"Last Month"_s,
                                                        u"Current Financial Year"_s};
    }
    void entriesMinusExcluded()
    {
        QFETCH(QList<int>, excluded);
        QFETCH(QStringList, labels);
        QStringList shown;
        for (const auto &entry : DatePeriod::entries(excluded))
            shown.append(entry.label);
        QCOMPARE(shown, labels);
    }
};

ORVANE_TEST_GUILESS_MAIN(TestDatePeriods)
#include "tst_date_periods.moc"
