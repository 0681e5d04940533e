// A spare line's status colour and a date told as the time left or gone, as the repair screens
// show them.
#include "app/helpers/repair_helpers.h"
#include "app/theme/theme_helper.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstRepairHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spareStatusColor_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<quint32>("argb");
        QTest::newRow("requested") << u"Requested"_s << 0xFFF6761Au;
        QTest::newRow("returned by technician") << u"Returned By Technician"_s << 0xFFF6761Au;
        QTest::newRow("approved") << u"Approved"_s << 0xFF3BCF88u;
        QTest::newRow("used") << u"Used"_s << 0xFF3BCF88u;
        QTest::newRow("return received") << u"Return Received"_s << 0xFF3BCF88u;
        QTest::newRow("rejected") << u"Rejected"_s << 0xFFEB6363u;
        QTest::newRow("another letter case is no status") << u"requested"_s << 0u;
        QTest::newRow("empty") << QString() << 0u;
    }
    void spareStatusColor()
    {
        QFETCH(QString, status);
        QFETCH(quint32, argb);
        QCOMPARE(RepairHelpers().getSpareStatusColor(status).rgba(), argb);
    }
    void heldByTechnicianIsThePrimaryColour()
    {
        QCOMPARE(RepairHelpers().getSpareStatusColor(u"Received By Technician"_s),
                 ThemeHelper::primaryColor());
    }

    // Months are 30 days and years 365; the largest whole unit wins, plural from 2.
    void duration_data()
    {
        QTest::addColumn<qint64>("offsetMs"); // the date, from now
        QTest::addColumn<QString>("told");
        const qint64 s = 1000;
        const qint64 day = 86400 * s;
        QTest::newRow("400 days back") << -400 * day << u"1 year ago"_s;
        QTest::newRow("45 days ahead") << 45 * day << u"1 month left"_s;
        QTest::newRow("14 days back") << -14 * day << u"2 weeks ago"_s;
        QTest::newRow("6 days back") << -6 * day << u"6 days ago"_s;
        QTest::newRow("25 hours back") << -25 * 3600 * s << u"1 day ago"_s;
        QTest::newRow("90 minutes back") << -90 * 60 * s << u"1 hour ago"_s;
        QTest::newRow("59 seconds back") << -59 * s << u"59 seconds ago"_s;
        QTest::newRow("2 minutes ahead") << 120 * s << u"2 minutes left"_s;
        QTest::newRow("730 days: two years") << -730 * day << u"2 years ago"_s;
        QTest::newRow("now") << qint64(0) << u"Just Now"_s;
        QTest::newRow("half a second back") << -s / 2 << u"Just Now"_s;
        QTest::newRow("half a second ahead") << s / 2 << u"Just Now"_s;
    }
    void duration()
    {
        QFETCH(qint64, offsetMs);
        QFETCH(QString, told);
        const QDateTime now(QDate(2026, 6, 15), QTime(12, 0));
        QCOMPARE(getDateTimeDuration(now.addMSecs(offsetMs), now), told);
    }
};

ORVANE_TEST_MAIN(TstRepairHelpers)
#include "tst_repair_helpers.moc"
