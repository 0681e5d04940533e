#include "app/widgets/activity_logs_widget_v2.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/responsive_widget.h"
#include "look_test_support.h"
#include "support/test_main.h"
#include "support/window_fixture.h"

#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

ActivityLogModel entry(std::optional<QDateTime> when, const char *description,
                       std::optional<QString> user = u"Ravi Kumar"_s,
                       std::optional<double> oldAmount = std::nullopt,
                       std::optional<double> newAmount = std::nullopt)
{
    ActivityLogModel log;
    if (when)
        log.date = DateTimeValue::local(*when);
    log.description = QString::fromUtf8(description);
    if (user) {
        UserModel by;
        by.name = *user;
        log.addedBy = by;
    }
    log.oldAmount = oldAmount;
    log.newAmount = newAmount;
    return log;
}

QDateTime at(int day, int hour, int minute)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, minute));
}

QStringList texts(QWidget *root, const QString &name)
{
    QStringList out;
    for (CustomText *t : root->findChildren<CustomText *>(name))
        out.append(t->text());
    return out;
}

} // namespace

class TestActivityLogsWidgetV2 : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> m_host;
    RxList<ActivityLogModel> m_logs;

    ActivityLogsWidgetV2 *place(QSize size)
    {
        m_host = std::make_unique<WindowFixture>(size);
        auto *central = new QWidget;
        auto *column = new QVBoxLayout(central);
        auto *widget = new ActivityLogsWidgetV2(m_logs, central);
        column->addWidget(widget);
        column->addStretch();
        m_host->window()->setCentralWidget(central);
        if (!m_host->exposed())
            return nullptr;
        QApplication::processEvents();
        return widget;
    }

private Q_SLOTS:
    void init()
    {
        // Same day split by another, an entry without a date, one without a user.
        m_logs.assign({entry(at(5, 15, 45), "Sale edited", u"Ravi Kumar"_s, 150.0, 120.0),
                       entry(at(6, 9, 5), "Stock adjusted", std::nullopt, 150.0),
                       entry(std::nullopt, "Lost"), entry(at(5, 10, 0), "Receipt added", u"Asha"_s),
                       entry(at(7, 0, 30), "Voucher deleted", u"Asha"_s)});
    }
    void cleanup()
    {
        m_host.reset();
        Container::reset();
    }

    void grouping()
    {
        const QList<ActivityLogsWidgetV2::Day> days =
            ActivityLogsWidgetV2::groupByDay(m_logs.get());
        QStringList titles;
        for (const auto &day : days)
            titles.append(day.title);
        QCOMPARE(titles, (QStringList{u"05 March 2024"_s, u"06 March 2024"_s, u"07 March 2024"_s}));
        QCOMPARE(days.first().entries.size(), 2);
        QCOMPARE(days.first().entries.at(1).description, u"Receipt added"_s);
    }

    void amounts_data()
    {
        QTest::addColumn<std::optional<double>>("oldAmount");
        QTest::addColumn<std::optional<double>>("newAmount");
        QTest::addColumn<QString>("text");
        QTest::newRow("both") << std::optional<double>(150) << std::optional<double>(99.5)
                              << u"150.0 => 99.5"_s;
        QTest::newRow("old only") << std::optional<double>(150) << std::optional<double>()
                                  << u"150.0 => "_s;
        QTest::newRow("neither") << std::optional<double>() << std::optional<double>() << u" => "_s;
    }
    void amounts()
    {
        QFETCH(std::optional<double>, oldAmount);
        QFETCH(std::optional<double>, newAmount);
        QFETCH(QString, text);
        QCOMPARE(
            ActivityLogsWidgetV2::amountsText(entry(at(5, 1, 1), "", {}, oldAmount, newAmount)),
            text);
    }

    // Both layouts show the days, names ("N/A" without one) and 12-hour times; the timeline's
    // line is 150 for each entry of its day.
    void layouts_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("layoutName");
        QTest::newRow("large") << QSize(1366, 768) << u"activityLogsLarge"_s;
        QTest::newRow("small") << QSize(700, 900) << u"activityLogsSmall"_s;
    }
    void layouts()
    {
        QFETCH(QSize, size);
        QFETCH(QString, layoutName);
        ActivityLogsWidgetV2 *widget = place(size);
        QVERIFY(widget);
        QTRY_VERIFY(widget->findChild<QWidget *>(layoutName));
        QCOMPARE(texts(widget, u"activityDay"_s),
                 (QStringList{u"05 March 2024"_s, u"06 March 2024"_s, u"07 March 2024"_s}));
        QCOMPARE(texts(widget, u"activityUser"_s),
                 (QStringList{u"Ravi Kumar"_s, u"Asha"_s, u"N/A"_s, u"Asha"_s}));
        QCOMPARE(texts(widget, u"activityTime"_s),
                 (QStringList{u"03:45 PM"_s, u"10:00 AM"_s, u"09:05 AM"_s, u"12:30 AM"_s}));
        QCOMPARE(texts(widget, u"activityAmounts"_s).at(2), u"150.0 => "_s);
        QList<int> lines;
        for (QWidget *line : widget->findChildren<QWidget *>(u"activityTimeline"_s))
            lines.append(line->height() - 35);
        if (layoutName == u"activityLogsLarge"_s)
            QCOMPARE(lines, (QList<int>{300, 150, 150}));
        else
            QVERIFY(lines.isEmpty());
    }

    void threeEntriesDrawA450Line()
    {
        m_logs.assign(
            {entry(at(5, 9, 0), "a"), entry(at(5, 10, 0), "b"), entry(at(5, 11, 0), "c")});
        ActivityLogsWidgetV2 *widget = place({1366, 768});
        QVERIFY(widget);
        QTRY_COMPARE(widget->findChildren<QWidget *>(u"activityTimeline"_s).size(), 1);
        QCOMPARE(widget->findChild<QWidget *>(u"activityTimeline"_s)->height() - 35, 450);
    }

    // A list change redraws; an empty list (or one without dates) leaves only the panel.
    void followsTheList()
    {
        ActivityLogsWidgetV2 *widget = place({1366, 768});
        QVERIFY(widget);
        QTRY_VERIFY(widget->findChild<QWidget *>(u"activityLogsLarge"_s));
        m_logs.assign({entry(std::nullopt, "no date")});
        QTRY_VERIFY(widget->findChild<QWidget *>(u"activityLogsLarge"_s));
        QVERIFY(texts(widget, u"activityDay"_s).isEmpty());
        QVERIFY(widget->findChildren<QWidget *>(u"activityCard"_s).isEmpty());
    }

    void screenshots_data() { look_test::addLookRows(); }
    void screenshots()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(0, dark);
        QVERIFY(place(size));
        QTest::qWait(50);
        look_test::saveScreenshot(m_host->window(),
                                  u"activity-log-%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TestActivityLogsWidgetV2)
#include "tst_activity_logs_widget_v2.moc"
