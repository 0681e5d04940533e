// A record's date as a grid cell: the wall-clock date and time it shows, and the instant it
// sorts by, are those of the value's own local date-time, whatever day came before it (the cell
// reuses the offset of the last day met).
#include "app/widgets/grid/record_columns.h"
#include "support/test_main.h"

#include <QTest>

#include <time.h>

using namespace Qt::StringLiterals;

class TestGridDates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase()
    {
        qunsetenv("TZ");
        tzset();
    }

    void aDateShowsItsOwnWallClock_data()
    {
        QTest::addColumn<QByteArray>("zone");
        // Made one after the other, as a list's rows are: each against the one before.
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("India, across a month's end and back")
            << QByteArray("Asia/Kolkata")
            << QStringList{u"2026-11-30T23:59:59.999"_s, u"2026-12-01T00:00:00.000"_s,
                           u"2026-11-30T09:15:00.000"_s, u"2026-12-01T18:30:00.000Z"_s}
            << QStringList{u"30-11-2026 23:59:59"_s, u"01-12-2026 00:00:00"_s,
                           u"30-11-2026 09:15:00"_s, u"01-12-2026 18:30:00"_s};
        // The clocks go forward at 01:00 on 29 March: the day before and the day after are
        // kept, the day of the change is not.
        QTest::newRow("London, over the spring change")
            << QByteArray("Europe/London")
            << QStringList{u"2026-03-28T23:30:00.000"_s, u"2026-03-29T00:30:00.000"_s,
                           u"2026-03-29T03:30:00.000"_s, u"2026-03-30T10:00:00.000"_s,
                           u"2026-03-30T23:59:00.000"_s, u"2026-03-28T12:00:00.000"_s}
            << QStringList{u"28-03-2026 23:30:00"_s, u"29-03-2026 00:30:00"_s,
                           u"29-03-2026 03:30:00"_s, u"30-03-2026 10:00:00"_s,
                           u"30-03-2026 23:59:00"_s, u"28-03-2026 12:00:00"_s};
    }
    void aDateShowsItsOwnWallClock()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QStringList, values);
        QFETCH(QStringList, shown);
        qputenv("TZ", zone);
        tzset();
        grid::GridColumn column{.type = grid::ColumnType::date,
                                .pattern = u"dd-MM-yyyy HH:mm:ss"_s};
        for (qsizetype i = 0; i < values.size(); ++i) {
            const std::optional<DateTimeValue> value = DateTimeValue::parse(values[i]);
            QVERIFY(value);
            const grid::GridCell cell(grid::gridValue(*value));
            QCOMPARE(grid::cellText(cell, column), shown[i]);
            QCOMPARE(cell.number(), double(value->dateTime().toMSecsSinceEpoch()));
        }
    }
};

ORVANE_TEST_GUILESS_MAIN(TestGridDates)
#include "tst_grid_dates.moc"
