#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/date_filter_drop_down.h"
#include "look_test_support.h"
#include "support/test_main.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QDateTime at(const QString &day)
{
    return {QDate::fromString(day, u"dd-MM-yyyy"_s), QTime(18, 0)};
}

} // namespace

class TestDateFilterDropDown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Container::reset(); }

    void choosingAPeriod_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("this week") << u"13-03-2024"_s << 2 << u"11-03-2024"_s << u"17-03-2024"_s;
        QTest::newRow("last month in january")
            << u"20-01-2024"_s << 6 << u"01-12-2023"_s << u"31-12-2023"_s;
        QTest::newRow("last 7 days") << u"13-03-2024"_s << 4 << u"07-03-2024"_s << u"13-03-2024"_s;
        QTest::newRow("yesterday") << u"13-03-2024"_s << 1 << u"12-03-2024"_s << u"12-03-2024"_s;
        QTest::newRow("financial year")
            << u"13-03-2024"_s << 7 << u"01-04-2023"_s << u"31-03-2024"_s;
    }
    void choosingAPeriod()
    {
        QFETCH(QString, now);
        QFETCH(int, key);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QStringList got;
        const DatePeriod::Range year{QDate(2023, 4, 1), QDate(2024, 3, 31)};
        DateFilterDropDown dropDown(
            u"Select Date"_s,
            [&got](const QString &s, const QString &e) {
                got = {s, e};
            },
            {}, [year] { return std::optional(year); }, [now] { return at(now); });
        QVERIFY(dropDown.choose(key));
        QCOMPARE(got, (QStringList{start, end}));
        // Chosen again, the period is computed again.
        got.clear();
        QVERIFY(dropDown.choose(key));
        QCOMPARE(got, (QStringList{start, end}));
    }

    // A chooser given no year of its own takes the signed-in session's.
    void financialYearComesFromTheSessionByDefault()
    {
        const DatePeriod::Range year{QDate(2024, 4, 1), QDate(2025, 3, 31)};
        DatePeriod::setSessionFinancialYear([year] { return std::optional(year); });
        QStringList got;
        DateFilterDropDown dropDown(
            u"Select Date"_s,
            [&got](const QString &s, const QString &e) {
                got = {s, e};
            },
            {}, {}, [] { return at(u"13-06-2024"_s); });
        QVERIFY(dropDown.choose(DatePeriod::currentFinancialYear));
        DatePeriod::setSessionFinancialYear({});
        QCOMPARE(got, (QStringList{u"01-04-2024"_s, u"31-03-2025"_s}));
    }

    void excludedEntriesAreNotOffered()
    {
        DateFilterDropDown dropDown(u"Date Range"_s, {}, {2, 3, 4, 5, 6, 7, 8});
        QCOMPARE(dropDown.count(), 3);
        QCOMPARE(dropDown.itemText(2), u"Custom"_s);
        QVERIFY(!dropDown.choose(2));
        QCOMPARE(dropDown.currentIndex(), -1);
        QCOMPARE(dropDown.placeholderText(), u"Date Range"_s);
    }

    void rangeDialogOkNeedsTwoDatesInOrder()
    {
        DateRangeDialog dialog(QDate(2024, 3, 13));
        QVERIFY(!dialog.okButton()->isEnabled());
        QTest::keyClicks(dialog.fromField(), u"01032024"_s);
        QCOMPARE(dialog.fromField()->text(), u"01-03-2024"_s);
        QVERIFY(!dialog.okButton()->isEnabled());
        QTest::keyClicks(dialog.toField(), u"99992024"_s);
        QVERIFY(!dialog.okButton()->isEnabled());
        dialog.toField()->clear();
        QTest::keyClicks(dialog.toField(), u"28022024"_s);
        QVERIFY2(!dialog.okButton()->isEnabled(), "the end lies before the start");
        dialog.toField()->clear();
        QTest::keyClicks(dialog.toField(), u"15032024"_s);
        QVERIFY(dialog.okButton()->isEnabled());
        QCOMPARE(dialog.range(), (DatePeriod::Range{QDate(2024, 3, 1), QDate(2024, 3, 15)}));
    }

    void calendarFillsTheFields()
    {
        DateRangeDialog dialog(QDate(2024, 3, 13));
        dialog.toField()->setText(u"20-03-2024"_s);
        Q_EMIT dialog.calendar()->clicked(QDate(2024, 3, 5));
        QCOMPARE(dialog.fromField()->text(), u"05-03-2024"_s);
        QCOMPARE(dialog.toField()->text(), u"20-03-2024"_s);
        Q_EMIT dialog.calendar()->clicked(QDate(2024, 3, 9));
        QCOMPARE(dialog.toField()->text(), u"09-03-2024"_s);
        // A day before the start begins a new range.
        Q_EMIT dialog.calendar()->clicked(QDate(2024, 3, 2));
        QCOMPARE(dialog.fromField()->text(), u"02-03-2024"_s);
        QCOMPARE(dialog.toField()->text(), u"09-03-2024"_s);
    }

    void customOkReportsTheRange()
    {
        QStringList got;
        DateFilterDropDown dropDown(
            u"Select Date"_s,
            [&got](const QString &s, const QString &e) {
                got = {s, e};
            },
            {}, {}, [] { return at(u"13-03-2024"_s); });
        QVERIFY(dropDown.choose(DatePeriod::custom));
        auto *dialog = dropDown.window()->findChild<DateRangeDialog *>();
        QVERIFY(dialog);
        QVERIFY(got.isEmpty());
        QTest::keyClicks(dialog->fromField(), u"01032024"_s);
        QTest::keyClicks(dialog->toField(), u"13032024"_s);
        dialog->okButton()->click();
        QCOMPARE(got, (QStringList{u"01-03-2024"_s, u"13-03-2024"_s}));
    }

    void hintIsWashedOutUntilAChoice_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void hintIsWashedOutUntilAChoice()
    {
        QFETCH(bool, dark);
        look_test::useTheme(0, dark);
        QWidget window;
        window.resize(300, 80);
        DateFilterDropDown dropDown(
            u"Select Date"_s, {}, {}, {}, [] { return at(u"13-03-2024"_s); }, &window);
        dropDown.setGeometry(10, 10, 220, 40);
        window.show();
        QApplication::processEvents();
        // The text part only: the arrow glyph is drawn in the full text colour.
        const auto textPart = [&window, &dropDown] {
            return window.grab(dropDown.geometry().adjusted(2, 2, -40, -2)).toImage();
        };
        const QColor ink = ThemeHelper::roles().text;
        QCOMPARE(look_test::countPixels(textPart(), ink, 8), 0);
        QVERIFY(dropDown.choose(DatePeriod::today));
        QVERIFY(look_test::countPixels(textPart(), ink, 8) > 0);
    }

    void looks_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        QTest::newRow("light wide") << false << QSize(1366, 768);
        QTest::newRow("dark wide") << true << QSize(1366, 768);
        QTest::newRow("light narrow") << false << QSize(700, 900);
        QTest::newRow("dark narrow") << true << QSize(700, 900);
    }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(0, dark);
        QWidget window;
        window.resize(size);
        DateFilterDropDown dropDown(
            u"Select Date"_s, {}, {}, {}, [] { return at(u"13-03-2024"_s); }, &window);
        dropDown.setGeometry(20, 20, 220, 40);
        window.show();
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        {
            QVERIFY(dropDown.isVisible());
            QCOMPARE(dropDown.placeholderText(), u"Select Date"_s);
            QCOMPARE(dropDown.currentIndex(), -1);
        }
        look_test::saveScreenshot(&window, u"date_filter_"_s + name);
        DateRangeDialog dialog(QDate(2024, 3, 13), &window);
        dialog.resize(size.width() / 3, int(size.height() / 1.8));
        dialog.show();
        QTest::keyClicks(dialog.fromField(), u"01032024"_s);
        QVERIFY(dialog.fromField()->isVisible());
        {
            const QString missing = look_test::missingFrom(&dialog, {u"01-03-2024"_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
        look_test::saveScreenshot(&dialog, u"date_range_"_s + name);
    }
};

ORVANE_TEST_MAIN(TestDateFilterDropDown)
#include "tst_date_filter_drop_down.moc"
