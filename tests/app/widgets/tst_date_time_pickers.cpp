#include "app/theme/theme_helper.h"
#include "app/widgets/date_mask_validator.h"
#include "app/widgets/date_time_pickers.h"
#include "look_test_support.h"
#include "support/test_main.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace {

template<typename Dialog>
Dialog *openDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<Dialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

const QDateTime now(QDate(2024, 3, 13), QTime(9, 41));

} // namespace

class TestDateTimePickers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Container::reset(); }

    void choosersTakeTheThemeColours_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void choosersTakeTheThemeColours()
    {
        QFETCH(bool, dark);
        look_test::useTheme(0, dark);
        const ThemeRoles roles = ThemeHelper::roles();
        DatePickerDialog calendar(now.date(), pickDateFirst, pickDateLast);
        QCOMPARE(calendar.calendar()->weekdayTextFormat(Qt::Sunday).foreground().color(),
                 roles.danger);
        calendar.resize(360, 320);
        calendar.show();
        QApplication::processEvents();
        const QImage month = calendar.grab().toImage();
        // The month bar is drawn in the primary colour.
        QVERIFY(look_test::countPixels(month, roles.primary) > 500);

        // The clock keeps its light scheme in the dark mode too: white behind, the time in the
        // primary colour.
        TimePickerDialog clock(QTime(9, 5));
        clock.resize(240, 120);
        clock.show();
        QApplication::processEvents();
        const QImage face = clock.grab().toImage();
        QCOMPARE(face.pixelColor(2, 2), QColor(Qt::white));
        QVERIFY(look_test::countPixels(face, roles.primary) > 20);
        look_test::saveScreenshot(&calendar,
                                  dark ? u"date-chooser-dark"_s : u"date-chooser-light"_s);
        look_test::saveScreenshot(&clock, dark ? u"time-chooser-dark"_s : u"time-chooser-light"_s);
    }

    void calendarOffersOnlyTheFixedDays()
    {
        DatePickerDialog dialog(QDate(2040, 1, 1), pickDateFirst, pickDateLast);
        QCOMPARE(dialog.calendar()->minimumDate(), QDate(2023, 1, 1));
        QCOMPARE(dialog.calendar()->maximumDate(), QDate(2030, 12, 31));
        QCOMPARE(dialog.selectedDate(), QDate(2030, 12, 31));
        dialog.calendar()->setSelectedDate(QDate(2019, 5, 5));
        QCOMPARE(dialog.selectedDate(), QDate(2023, 1, 1));
    }

    void anyDayCalendarOffersItsWiderYears_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }
    void anyDayCalendarOffersItsWiderYears()
    {
        QFETCH(bool, accept);
        QWidget screen;
        screen.show();
        std::optional<QDate> got;
        bool done = false;
        QCoro::connect(selectDateHandler(&screen, now.date()), &screen,
                       [&got, &done](std::optional<QDate> day) {
                           got = day;
                           done = true;
                       });
        QTRY_VERIFY(openDialog<DatePickerDialog>());
        auto *dialog = openDialog<DatePickerDialog>();
        QCOMPARE(dialog->calendar()->minimumDate(), QDate(1900, 1, 1));
        QCOMPARE(dialog->calendar()->maximumDate(), QDate(2101, 1, 1));
        QCOMPARE(dialog->selectedDate(), now.date());
        dialog->calendar()->setSelectedDate(QDate(1950, 8, 15));
        if (accept)
            dialog->accept();
        else
            dialog->reject();
        QTRY_VERIFY(done);
        QCOMPARE(got, accept ? std::optional(QDate(1950, 8, 15)) : std::nullopt);
    }

    void dateThenTimeWritesBoth()
    {
        QLineEdit field;
        DateMaskValidator::attach(&field, DateMaskValidator::Kind::dateTime);
        field.show();
        auto task = pickDateTime(&field, now);
        QTRY_VERIFY(openDialog<DatePickerDialog>());
        auto *date = openDialog<DatePickerDialog>();
        date->calendar()->setSelectedDate(QDate(2024, 3, 5));
        date->accept();
        QTRY_VERIFY(openDialog<TimePickerDialog>());
        auto *time = openDialog<TimePickerDialog>();
        QCOMPARE(time->selectedTime(), QTime(9, 41));
        time->timeEdit()->setTime(QTime(14, 30));
        time->accept();
        QTRY_COMPARE(field.text(), u"05-03-2024 14:30"_s);
    }

    void cancellingEitherLeavesTheText_data()
    {
        QTest::addColumn<bool>("cancelDate");
        QTest::newRow("calendar") << true;
        QTest::newRow("clock") << false;
    }
    void cancellingEitherLeavesTheText()
    {
        QFETCH(bool, cancelDate);
        QLineEdit field(u"01-01-2024 10:00"_s);
        field.show();
        auto task = pickDateTime(&field, now);
        QTRY_VERIFY(openDialog<DatePickerDialog>());
        auto *date = openDialog<DatePickerDialog>();
        if (cancelDate) {
            date->reject();
        } else {
            date->accept();
            QTRY_VERIFY(openDialog<TimePickerDialog>());
            auto *time = openDialog<TimePickerDialog>();
            time->reject();
        }
        QTRY_VERIFY(task.isReady());
        QCOMPARE(field.text(), u"01-01-2024 10:00"_s);
    }

    // A day and then a time give the moment to the minute, over a widget or over none; a widget
    // that goes while the calendar is open (the choosers stand over its window) gives none, and
    // no clock opens over nothing.
    void momentOfDayAndTime_data()
    {
        QTest::addColumn<bool>("over");
        QTest::addColumn<bool>("overGoes");
        QTest::newRow("over a widget") << true << false;
        QTest::newRow("over none") << false << false;
        QTest::newRow("widget gone") << true << true;
    }
    void momentOfDayAndTime()
    {
        QFETCH(bool, over);
        QFETCH(bool, overGoes);
        QWidget window;
        auto *inner = new QWidget(&window);
        window.show();
        std::optional<std::optional<QDateTime>> got;
        QCoro::connect(selectDateTime(over ? inner : nullptr, now), &window,
                       [&got](std::optional<QDateTime> moment) { got = moment; });
        QTRY_VERIFY(openDialog<DatePickerDialog>());
        auto *date = openDialog<DatePickerDialog>();
        date->calendar()->setSelectedDate(QDate(2024, 3, 5));
        if (overGoes)
            delete inner;
        date->accept();
        if (overGoes) {
            QTRY_VERIFY(got);
            QVERIFY(!got->has_value());
            QVERIFY(!openDialog<TimePickerDialog>());
            return;
        }
        QTRY_VERIFY(openDialog<TimePickerDialog>());
        auto *time = openDialog<TimePickerDialog>();
        time->timeEdit()->setTime(QTime(14, 30, 45));
        time->accept();
        QTRY_VERIFY(got);
        QCOMPARE(*got, std::optional(QDateTime(QDate(2024, 3, 5), QTime(14, 30))));
    }
};

ORVANE_TEST_MAIN(TestDateTimePickers)
#include "tst_date_time_pickers.moc"
