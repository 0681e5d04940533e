#include "app/widgets/date_mask_validator.h"
#include "app/widgets/date_time_pickers.h"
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
    void calendarOffersOnlyTheFixedDays()
    {
        DatePickerDialog dialog(QDate(2040, 1, 1), pickDateFirst, pickDateLast);
        QCOMPARE(dialog.calendar()->minimumDate(), QDate(2023, 1, 1));
        QCOMPARE(dialog.calendar()->maximumDate(), QDate(2030, 12, 31));
        QCOMPARE(dialog.selectedDate(), QDate(2030, 12, 31));
        dialog.calendar()->setSelectedDate(QDate(2019, 5, 5));
        QCOMPARE(dialog.selectedDate(), QDate(2023, 1, 1));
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
};

ORVANE_TEST_MAIN(TestDateTimePickers)
#include "tst_date_time_pickers.moc"
