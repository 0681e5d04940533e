#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_input_date_form_field.h"
#include "app/widgets/date_time_pickers.h"
#include "look_test_support.h"
#include "support/test_main.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

template<typename Dialog>
Dialog *shownChooser()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<Dialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

FieldClock fixedClock(QDateTime at)
{
    return [at] { return at; };
}

const QDateTime wednesday(QDate(2024, 3, 13), QTime(9, 41));

// The three fields under one roof, as a screen holds them, with a line edit after them for
// Enter to move to.
struct DateFieldsScreen
{
    explicit DateFieldsScreen(FieldClock clock = fixedClock(wednesday))
    {
        auto *column = new QVBoxLayout(&window);
        CustomInputDateFormField::Options dateOptions;
        dateOptions.hintText = u"Select Start Date"_s;
        dateOptions.clock = clock;
        date = new CustomInputDateFormField(dateOptions);
        CustomInputDateFormField::Options both = dateOptions;
        both.isDateTime = true;
        both.hintText = u"Select End Date"_s;
        dateTime = new CustomInputDateFormField(both);
        CustomInputTimeFormField::Options timeOptions;
        timeOptions.clock = clock;
        timeOptions.onChanged = [this](const QString &t) { reported.append(t); };
        time = new CustomInputTimeFormField(timeOptions);
        mobile = new CustomInputDateFormFieldMobile(u"Start Date"_s, {}, clock);
        after = new QLineEdit;
        for (QWidget *w : {static_cast<QWidget *>(date), static_cast<QWidget *>(dateTime),
                           static_cast<QWidget *>(time), static_cast<QWidget *>(mobile),
                           static_cast<QWidget *>(after)})
            column->addWidget(w);
        column->addStretch();
    }

    QWidget window;
    CustomInputDateFormField *date;
    CustomInputDateFormField *dateTime;
    CustomInputTimeFormField *time;
    CustomInputDateFormFieldMobile *mobile;
    QLineEdit *after;
    QStringList reported;
};

} // namespace

class TestCustomInputDateFormField : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Container::reset(); }

    void typingKeepsTheMask_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("date digits") << 0 << u"05032024"_s << u"05-03-2024"_s;
        QTest::newRow("date letters slashes points") << 0 << u"ab/.x"_s << QString();
        QTest::newRow("date mixed") << 0 << u"05/03.2024z"_s << u"05-03-2024"_s;
        QTest::newRow("date and time digits") << 1 << u"050320241430"_s << u"05-03-2024 14:30"_s;
        QTest::newRow("date and time letters") << 1 << u"a/b.:"_s << QString();
        QTest::newRow("time digits") << 2 << u"0905"_s << u"09:05"_s;
        QTest::newRow("time letters slashes points") << 2 << u"x/.y"_s << QString();
        QTest::newRow("mobile digits") << 3 << u"05032024"_s << u"05-03-2024"_s;
        QTest::newRow("mobile letters") << 3 << u"a/.b"_s << QString();
    }
    void typingKeepsTheMask()
    {
        QFETCH(int, which);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        DateFieldsScreen screen;
        QLineEdit *edit = QList<QLineEdit *>{screen.date->lineEdit(), screen.dateTime->lineEdit(),
                                             screen.time->lineEdit(), screen.mobile->lineEdit()}
                              .at(which);
        QTest::keyClicks(edit, keys);
        QCOMPARE(edit->text(), shown);
    }

    void typedDayIsTheFormValue()
    {
        DateFieldsScreen screen;
        QSignalSpy changed(screen.date, &CustomInputDateFormField::dateChanged);
        QTest::keyClicks(screen.date->lineEdit(), u"0503202"_s);
        QVERIFY(!screen.date->date().isValid());
        QTest::keyClick(screen.date->lineEdit(), Qt::Key_4);
        QCOMPARE(screen.date->property("date").toDate(), QDate(2024, 3, 5));
        QCOMPARE(changed.count(), 1);
        screen.date->setDate(QDate(2025, 12, 31));
        QCOMPARE(screen.date->text(), u"31-12-2025"_s);
        screen.date->setDate({});
        QVERIFY(screen.date->text().isEmpty());

        // A date-and-time field keeps its typed time when the day is set.
        QTest::keyClicks(screen.dateTime->lineEdit(), u"010120241230"_s);
        QCOMPARE(screen.dateTime->date(), QDate(2024, 1, 1));
        QCOMPARE(screen.dateTime->dateTime(), QDateTime(QDate(2024, 1, 1), QTime(12, 30)));
        screen.dateTime->setDate(QDate(2024, 3, 5));
        QCOMPARE(screen.dateTime->text(), u"05-03-2024 12:30"_s);
    }

    void calendarWritesTheChosenDay_data()
    {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("shown");
        QTest::newRow("desktop chosen") << false << true << u"05-03-2024"_s;
        QTest::newRow("desktop cancelled") << false << false << u"01-01-2024"_s;
        QTest::newRow("mobile chosen") << true << true << u"05-03-2024"_s;
        QTest::newRow("mobile cancelled") << true << false << u"01-01-2024"_s;
    }
    void calendarWritesTheChosenDay()
    {
        QFETCH(bool, mobile);
        QFETCH(bool, accept);
        QFETCH(QString, shown);
        DateFieldsScreen screen;
        screen.window.show();
        RoundedIconButton *button =
            mobile ? screen.mobile->chooserButton() : screen.date->chooserButton();
        QLineEdit *edit = mobile ? screen.mobile->lineEdit() : screen.date->lineEdit();
        edit->setText(u"01-01-2024"_s);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(shownChooser<DatePickerDialog>());
        auto *dialog = shownChooser<DatePickerDialog>();
        QCOMPARE(dialog->selectedDate(), wednesday.date());
        dialog->calendar()->setSelectedDate(QDate(2024, 3, 5));
        if (accept)
            dialog->accept();
        else
            dialog->reject();
        QTRY_VERIFY(!shownChooser<DatePickerDialog>());
        QTRY_COMPARE(edit->text(), shown);
    }

    void calendarOffersTheFixedYearsWhateverToday_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDate>("opensAt");
        QTest::newRow("before") << QDateTime(QDate(2020, 6, 1), QTime(8, 0)) << QDate(2023, 1, 1);
        QTest::newRow("within") << wednesday << QDate(2024, 3, 13);
        QTest::newRow("after") << QDateTime(QDate(2040, 6, 1), QTime(8, 0)) << QDate(2030, 12, 31);
    }
    void calendarOffersTheFixedYearsWhateverToday()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDate, opensAt);
        DateFieldsScreen screen(fixedClock(now));
        screen.window.show();
        QTest::mouseClick(screen.date->chooserButton(), Qt::LeftButton);
        QTRY_VERIFY(shownChooser<DatePickerDialog>());
        auto *dialog = shownChooser<DatePickerDialog>();
        QCOMPARE(dialog->calendar()->minimumDate(), QDate(2023, 1, 1));
        QCOMPARE(dialog->calendar()->maximumDate(), QDate(2030, 12, 31));
        QCOMPARE(dialog->selectedDate(), opensAt);
        dialog->reject();
        QTRY_VERIFY(!shownChooser<DatePickerDialog>());
    }

    void dateAndTimeNeedsBothChoices_data()
    {
        QTest::addColumn<bool>("cancelClock");
        QTest::addColumn<QString>("shown");
        QTest::newRow("clock cancelled") << true << u"01-01-2024 10:00"_s;
        QTest::newRow("2:30 PM") << false << u"05-03-2024 14:30"_s;
    }
    void dateAndTimeNeedsBothChoices()
    {
        QFETCH(bool, cancelClock);
        QFETCH(QString, shown);
        DateFieldsScreen screen;
        screen.window.show();
        screen.dateTime->setText(u"01-01-2024 10:00"_s);
        QTest::mouseClick(screen.dateTime->chooserButton(), Qt::LeftButton);
        QTRY_VERIFY(shownChooser<DatePickerDialog>());
        shownChooser<DatePickerDialog>()->calendar()->setSelectedDate(QDate(2024, 3, 5));
        shownChooser<DatePickerDialog>()->accept();
        QTRY_VERIFY(shownChooser<TimePickerDialog>());
        auto *clock = shownChooser<TimePickerDialog>();
        QCOMPARE(clock->selectedTime(), QTime(9, 41));
        clock->timeEdit()->setTime(QTime(14, 30));
        if (cancelClock)
            clock->reject();
        else
            clock->accept();
        QTRY_VERIFY(!shownChooser<TimePickerDialog>());
        QTRY_COMPARE(screen.dateTime->text(), shown);
    }

    // A date and time shown in the twelve-hour clock is only chosen: typing does nothing, a
    // click on the text (or the button) runs the calendar and the clock, and what they chose is
    // written in that format and read back as the field's moment.
    void chosenOnlyDateAndTimeShowsItsFormat_data()
    {
        QTest::addColumn<bool>("onTheText");
        QTest::addColumn<QTime>("chosen");
        QTest::addColumn<QString>("shown");
        QTest::newRow("afternoon, by the text") << true << QTime(14, 30) << u"05-03-2025 2:30 PM"_s;
        QTest::newRow("morning, by the button") << false << QTime(9, 5) << u"05-03-2025 9:05 AM"_s;
        QTest::newRow("midnight") << true << QTime(0, 0) << u"05-03-2025 12:00 AM"_s;
        QTest::newRow("noon") << false << QTime(12, 0) << u"05-03-2025 12:00 PM"_s;
    }
    void chosenOnlyDateAndTimeShowsItsFormat()
    {
        QFETCH(bool, onTheText);
        QFETCH(QTime, chosen);
        QFETCH(QString, shown);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        CustomInputDateFormField::Options o;
        o.isDateTime = true;
        o.shownFormat = u"dd-MM-yyyy h:mm AP"_s;
        o.clock = fixedClock(wednesday);
        auto *field = new CustomInputDateFormField(o);
        column->addWidget(field);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(field->lineEdit()->isReadOnly());
        field->lineEdit()->setFocus();
        QTest::keyClicks(field->lineEdit(), u"0503202514"_s);
        QCOMPARE(field->text(), QString());

        if (onTheText)
            QTest::mouseClick(field->lineEdit(), Qt::LeftButton);
        else
            QTest::mouseClick(field->chooserButton(), Qt::LeftButton);
        QTRY_VERIFY(shownChooser<DatePickerDialog>());
        shownChooser<DatePickerDialog>()->calendar()->setSelectedDate(QDate(2025, 3, 5));
        shownChooser<DatePickerDialog>()->accept();
        QTRY_VERIFY(shownChooser<TimePickerDialog>());
        shownChooser<TimePickerDialog>()->timeEdit()->setTime(chosen);
        shownChooser<TimePickerDialog>()->accept();
        QTRY_COMPARE(field->text(), shown);
        QCOMPARE(field->dateTime(), QDateTime(QDate(2025, 3, 5), chosen));
        QCOMPARE(field->date(), QDate(2025, 3, 5));
        QCOMPARE(field->textOf(QDateTime(QDate(2025, 3, 5), chosen)), shown);
    }

    void clockWritesPaddedTimeAndReportsIt_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QTime>("chosen");
        QTest::addColumn<QString>("shown");
        QTest::newRow("morning") << QString() << QTime(9, 5) << u"09:05"_s;
        QTest::newRow("afternoon") << u"10:00"_s << QTime(14, 30) << u"14:30"_s;
        QTest::newRow("same as typed") << u"09:05"_s << QTime(9, 5) << u"09:05"_s;
    }
    void clockWritesPaddedTimeAndReportsIt()
    {
        QFETCH(QString, before);
        QFETCH(QTime, chosen);
        QFETCH(QString, shown);
        DateFieldsScreen screen;
        screen.window.show();
        screen.time->setText(before);
        screen.reported.clear();
        QTest::mouseClick(screen.time->chooserButton(), Qt::LeftButton);
        QTRY_VERIFY(shownChooser<TimePickerDialog>());
        auto *clock = shownChooser<TimePickerDialog>();
        QCOMPARE(clock->selectedTime(), QTime(9, 41));
        clock->timeEdit()->setTime(chosen);
        clock->accept();
        QTRY_VERIFY(!shownChooser<TimePickerDialog>());
        QTRY_COMPARE(screen.reported, QStringList{shown});
        QCOMPARE(screen.time->text(), shown);
    }

    void timeReportsEveryChangeButTheEmptyText()
    {
        DateFieldsScreen screen;
        QTest::keyClicks(screen.time->lineEdit(), u"09"_s);
        QTest::keyClick(screen.time->lineEdit(), Qt::Key_Backspace);
        QTest::keyClick(screen.time->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(screen.reported, (QStringList{u"0"_s, u"09"_s, u"0"_s}));
        QVERIFY(screen.time->text().isEmpty());
    }

    void onlyEmptinessIsChecked_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<std::optional<bool>>("required");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString empty = u"This field can't be empty"_s;
        const std::optional<bool> absent;
        QTest::newRow("date required empty") << 0 << absent << QString() << empty;
        QTest::newRow("date required true") << 0 << std::optional(true) << QString() << empty;
        QTest::newRow("date not a day") << 0 << absent << u"99-99-9999"_s << QString();
        QTest::newRow("date not required") << 0 << std::optional(false) << QString() << QString();
        QTest::newRow("time empty") << 2 << absent << QString() << empty;
        QTest::newRow("time not required") << 2 << std::optional(false) << QString() << QString();
        QTest::newRow("time odd") << 2 << absent << u"99:99"_s << QString();
        QTest::newRow("mobile empty") << 3 << absent << QString() << empty;
        QTest::newRow("mobile not a day") << 3 << absent << u"99-99-9999"_s << QString();
    }
    void onlyEmptinessIsChecked()
    {
        QFETCH(int, which);
        QFETCH(std::optional<bool>, required);
        QFETCH(QString, text);
        QFETCH(QString, message);
        if (which == 3) {
            CustomInputDateFormFieldMobile field(u"Start Date"_s, text);
            QCOMPARE(field.validate(), message.isEmpty());
            QCOMPARE(field.errorText(), message);
            return;
        }
        std::unique_ptr<CustomInputFormField> field;
        if (which == 0) {
            CustomInputDateFormField::Options o;
            o.required = required;
            o.initialValue = text;
            field = std::make_unique<CustomInputDateFormField>(o);
        } else {
            CustomInputTimeFormField::Options o;
            o.required = required;
            o.initialValue = text;
            field = std::make_unique<CustomInputTimeFormField>(o);
        }
        QCOMPARE(field->validate(), message.isEmpty());
        QCOMPARE(field->errorText(), message);
    }

    void enterMovesTheFocusOn()
    {
        DateFieldsScreen screen;
        screen.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen.window));
        const QList<QPair<QWidget *, QWidget *>> steps{
            {screen.date->lineEdit(), screen.dateTime->lineEdit()},
            {screen.dateTime->lineEdit(), screen.time->lineEdit()},
            {screen.time->lineEdit(), screen.mobile->lineEdit()},
            {screen.mobile->lineEdit(), screen.after},
        };
        for (const auto &[from, to] : steps) {
            from->setFocus();
            QTRY_VERIFY(from->hasFocus());
            QTest::keyClick(from, Qt::Key_Return);
            QTRY_VERIFY(to->hasFocus());
        }
    }

    void mobileLabelFloatsWhenFocusedOrFilled()
    {
        DateFieldsScreen screen;
        screen.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen.window));
        QVERIFY(!screen.mobile->labelFloats());
        QCOMPARE(screen.mobile->lineEdit()->placeholderText(), u"Start Date"_s);
        screen.mobile->lineEdit()->setFocus();
        QTRY_VERIFY(screen.mobile->labelFloats());
        QVERIFY(screen.mobile->lineEdit()->placeholderText().isEmpty());
        screen.after->setFocus();
        QTRY_VERIFY(!screen.mobile->labelFloats());
        screen.mobile->setText(u"05-03-2024"_s);
        QVERIFY(screen.mobile->labelFloats());
    }

    void pictures()
    {
        for (const bool dark : {false, true}) {
            look_test::useTheme(0, dark);
            for (const QSize &size : look_test::screenshotSizes) {
                DateFieldsScreen screen;
                screen.window.resize(size);
                screen.date->setText(u"05-03-2024"_s);
                screen.dateTime->setText(u"05-03-2024 14:30"_s);
                screen.time->setText(u"09:05"_s);
                screen.mobile->setText(u"13-03-2024"_s);
                screen.window.show();
                screen.time->setText({});
                screen.time->validate();
                QApplication::processEvents();
                // The dates as typed, and the emptied time field's message.
                QCOMPARE(screen.date->text(), u"05-03-2024"_s);
                QVERIFY(screen.date->isVisible() && screen.mobile->isVisible());
                QVERIFY(!screen.time->validator().isEmpty());
                look_test::saveScreenshot(
                    &screen.window, u"date-fields-%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                        .arg(size.width())
                                        .arg(size.height()));
            }
        }
    }
};

ORVANE_TEST_MAIN(TestCustomInputDateFormField)
#include "tst_custom_input_date_form_field.moc"
