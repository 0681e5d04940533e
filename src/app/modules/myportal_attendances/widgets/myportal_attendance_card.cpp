#include "app/modules/myportal_attendances/widgets/myportal_attendance_card.h"

#include "app/helpers/layout_support.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

#include <QLocale>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

QString figure(const std::optional<double> &value)
{
    return formatting::twoDecimals(value.value_or(0));
}

QString at(const std::optional<DateTimeValue> &value, const QString &pattern)
{
    return QLocale::c().toString(value->toLocal().dateTime(), pattern);
}

bool has(const std::optional<DateTimeValue> &value)
{
    return value && value->isValid();
}

} // namespace

QString MyportalAttendanceCard::title(const HrmAttendanceModel &day)
{
    return u"Date : "_s + (has(day.date) ? at(day.date, u"dd-MM-yyyy"_s) : u"N/A"_s);
}

QList<QPair<QString, QString>> MyportalAttendanceCard::rows(const HrmAttendanceModel &day)
{
    const bool completed = day.isCompleted.value_or(false);
    const QString shift = day.shift ? day.shift->name.value_or(QString()) : QString();
    const QString out = has(day.punchOutTime) ? at(day.punchOutTime, u"dd/MM hh:mm AP"_s)
                        : completed           ? u"Error"_s
                                              : u"Not Yet"_s;
    return {
        {u"Shift : "_s + shift,
         u"Work Minutes : "_s + (completed ? figure(day.totalWorkMinutes) : u"N/A"_s)},
        {u"Clock In : "_s +
             (has(day.punchInTime) ? at(day.punchInTime, u"hh:mm AP"_s) : u"Error"_s),
         u"Out : "_s + out},
        {u"Total Salary : "_s + figure(day.totalSalary),
         u"Late Time : "_s + figure(day.lateMinutes)},
        {u"Bonus Amount : "_s + figure(day.bonusAmount),
         u"Over Time : "_s + figure(day.overTimeMinutes)},
        {u"Deductions : "_s + figure(day.deductionAmount),
         u"Break Used : "_s + figure(day.breakMinutesTaken) + u'/' +
             figure(day.breakMinutesAllowed)},
        {u"No. of Shifts : "_s + figure(day.noOfShifts),
         u"Completed : "_s + (completed ? u"Yes"_s : u"No"_s)},
    };
}

MyportalAttendanceCard::MyportalAttendanceCard(const HrmAttendanceModel &day, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"attendanceCard"_s);
    auto *column = ui::column({new CustomText(title(day), CustomText::style(15, 600))}, 6);
    const QList<QPair<QString, QString>> figures = rows(day);
    const bool completed = day.isCompleted.value_or(false);
    for (qsizetype i = 0; i < figures.size(); ++i) {
        auto *left = new CustomText(figures.at(i).first, CustomText::style(13, 400));
        CustomText::Style look = CustomText::style(13, 400, Qt::AlignRight);
        // "Completed : Yes" in green, "No" in red.
        if (i == figures.size() - 1)
            look.color = completed ? ThemeHelper::roles().success : ThemeHelper::roles().danger;
        auto *right = new CustomText(figures.at(i).second, look);
        column->addWidget(
            ui::widget(ui::row({ui::Item(left).grow(1), ui::Item(right).grow(1)}, 8)));
    }
    ui::setLayout(this, column, QMargins(14, 12, 14, 12));
    layout_support::followTheme(this, [this] { update(); });
}

void MyportalAttendanceCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::roles().surface);
    p.drawRoundedRect(QRectF(rect()), 10, 10);
}
