#include "app/modules/hrm_attendance/controllers/hrm_attendance_controller.h"
#include "app/data/api/failure_toast.h"

#include "app/data/api/services/hrm_services.h"
#include "app/helpers/guarded_action.h"
#include "app/theme/hrm_tones.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/snackbar.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

using M = HrmAttendanceModel;

QString staffName(const M &m)
{
    if (!m.user)
        return QString();
    return QString(m.user->firstName.value_or(QString()) + u' ' +
                   m.user->lastName.value_or(QString()))
        .trimmed();
}

QString clock(const std::optional<DateTimeValue> &at)
{
    if (!at)
        return u"N/A"_s;
    const QDateTime local = at->dateTime().toLocalTime();
    return local.isValid() ? local.toString(u"hh:mm AP"_s) : u"N/A"_s;
}

// A figure of the day: its sum under the column, two decimals in the cells.
grid::GridColumn figure(const QString &title, const QString &field, double width)
{
    return {.title = title,
            .field = field,
            .type = grid::ColumnType::number,
            .pattern = u"#,##0.00"_s,
            .width = width,
            .minWidth = width,
            .alignment = Qt::AlignCenter,
            .footer = grid::FooterKind::sum};
}

grid::GridColumn text(const QString &title, const QString &field, double width,
                      Qt::Alignment alignment = Qt::AlignCenter)
{
    return {
        .title = title, .field = field, .width = width, .minWidth = width, .alignment = alignment};
}

QList<grid::CellPiece> coloured(const QString &value, const QColor &colour)
{
    grid::CellPiece piece;
    piece.text = value;
    piece.colour = colour;
    return {piece};
}

} // namespace

HrmAttendanceController::HrmAttendanceController(QObject *parent)
    : QObject(parent)
    , attendance([](api::Query query) { return HrmServices::getAllAttendance(std::move(query)); },
                 {}, this)
{
    // A failed page keeps the one shown.
    attendance.failure = api::FailureToast::followedBy(hrm_failures::attendance);
    // A page move reads the filter and the switch as they stand, as a reload does.
    attendance.setParamsOnMove([this] { return filterQuery(); });
    openOnToday();
}

void HrmAttendanceController::openOnToday()
{
    const QDate day = today();
    period.setValue(DatePeriod::Range{day, day});
}

void HrmAttendanceController::loadOnce()
{
    // Asked for when the page is first shown (the landing holds the list before its tab is
    // chosen); a page shown again keeps what it has.
    if (m_started)
        return;
    m_started = true;
    attendance.setParams(filterQuery());
}

api::Query HrmAttendanceController::filterQuery() const
{
    api::Query query{{u"useCurrentData"_s, currentData() ? u"true"_s : u"false"_s}};
    if (const std::optional<DatePeriod::Range> &range = period();
        range && range->start.isValid() && range->end.isValid()) {
        query.append({u"from"_s, DatePeriod::text(range->start)});
        query.append({u"to"_s, DatePeriod::text(range->end)});
    }
    if (const QString id = user.chosenId(); !id.isEmpty())
        query.append({u"user"_s, id});
    if (const QString id = shift.chosenId(); !id.isEmpty())
        query.append({u"shift"_s, id});
    // The project chosen narrows the days too: a choice that filtered nothing would mislead.
    if (const QString id = project.chosenId(); !id.isEmpty())
        query.append({u"project"_s, id});
    return query;
}

void HrmAttendanceController::getAttendanceData()
{
    attendance.setParams(filterQuery(), true);
}

void HrmAttendanceController::getData(qint64 pageNo, qint64 limit)
{
    attendance.goTo(pageNo, limit);
}

void HrmAttendanceController::filterHandler(bool reset)
{
    if (reset)
        return;
    getAttendanceData();
}

QCoro::Task<> HrmAttendanceController::deleteHandler(HrmAttendanceModel record)
{
    QPointer self(this);
    QCoro::Task<bool> asking =
        guarded::allowed({.confirm = u"Are you sure you want to delete this attendance?"_s});
    if (!co_await std::move(asking) || !self)
        co_return;
    const api::Result<bool> deleted =
        co_await HrmServices::deleteAttendence(record.id.value_or(QString()));
    if (!deleted)
        api::failureToast(deleted.error());
    else if (*deleted)
        snackbarV2(AlertType::success, u"User Attendance Deleted Successfully"_s);
    if (!self)
        co_return;
    getData(0, attendance.limit());
}

QStringList HrmAttendanceController::punchImages(const HrmAttendanceModel &record)
{
    QStringList images;
    for (const HrmAttendancePunchModel &punch : record.punchLines)
        images.append(punch.image.value_or(QString()));
    return images;
}

QString HrmAttendanceController::yesNo(const std::optional<bool> &value)
{
    return value.value_or(false) ? u"Yes"_s : u"No"_s;
}

QColor HrmAttendanceController::completedColour(const HrmAttendanceModel &record)
{
    return QColor::fromRgba(record.isCompleted.value_or(false) ? HrmTone::good : HrmTone::bad);
}

QColor HrmAttendanceController::absentColour(const HrmAttendanceModel &record)
{
    return QColor::fromRgba(record.isAbsent.value_or(false) ? HrmTone::bad : HrmTone::good);
}

grid::RecordColumns<HrmAttendanceModel> HrmAttendanceController::columns()
{
    grid::RecordColumns<M> c;
    c.id(0);
    grid::GridColumn serial = grid::serialColumn(6);
    serial.alignment = Qt::AlignCenter;
    c.add(serial);
    c.numberEachPage();
    grid::GridColumn name = text(u"Name"_s, u"name"_s, 20, Qt::AlignLeft | Qt::AlignVCenter);
    name.footer = grid::FooterKind::label;
    c.add(name, &staffName);
    c.add(text(u"Date"_s, u"date"_s, 20), [](const M &m) -> grid::GridValue {
        const QDateTime day = m.date ? m.date->dateTime().toLocalTime() : QDateTime();
        return day.isValid() ? day.toString(u"dd-MM-yyyy"_s) : QString();
    });
    c.add(text(u"Shift"_s, u"shift"_s, 20), [](const M &m) -> grid::GridValue {
        const QString shift = m.shift ? m.shift->name.value_or(QString()) : QString();
        return shift.isEmpty() ? u"N/A"_s : shift;
    });
    c.add(text(u"Check In"_s, u"checkIn"_s, 20),
          [](const M &m) -> grid::GridValue { return clock(m.punchInTime); });
    c.add(text(u"Check Out"_s, u"checkOut"_s, 20),
          [](const M &m) -> grid::GridValue { return clock(m.punchOutTime); });
    const auto figureOf = [&c](const QString &title, const QString &field, double width,
                               std::optional<double> M::*member) {
        c.add(figure(title, field, width),
              [member](const M &m) -> grid::GridValue { return (m.*member).value_or(0.0); });
    };
    figureOf(u"Total Salary"_s, u"salary"_s, 12, &M::totalSalary);
    figureOf(u"Bonus"_s, u"bonus"_s, 10, &M::bonusAmount);
    figureOf(u"Deduction"_s, u"deduction"_s, 12, &M::deductionAmount);
    figureOf(u"Late Time"_s, u"late"_s, 12, &M::lateMinutes);
    figureOf(u"Over Time"_s, u"over"_s, 12, &M::overTimeMinutes);
    figureOf(u"No Of Shift"_s, u"noOfShift"_s, 12, &M::noOfShifts);
    figureOf(u"Work Minutes"_s, u"workMinutes"_s, 12, &M::totalWorkMinutes);
    figureOf(u"Allowed Break Minutes"_s, u"breakMinutesAllowed"_s, 12, &M::breakMinutesAllowed);
    figureOf(u"Used Break Minutes"_s, u"breakMinutesUsed"_s, 12, &M::breakMinutesTaken);
    c.drawn(
        text(u"Completed"_s, u"completed"_s, 12), [](const M &m) { return yesNo(m.isCompleted); },
        [](const M &m, const QString &value) { return coloured(value, completedColour(m)); });
    grid::GridColumn absent = text(u"Absent"_s, u"absent"_s, 12);
    absent.footer = grid::FooterKind::count;
    absent.countOf = u"Yes"_s;
    c.drawn(
        absent, [](const M &m) { return yesNo(m.isAbsent); },
        [](const M &m, const QString &value) { return coloured(value, absentColour(m)); });
    grid::GridColumn projects = text(u"Projects"_s, u"project"_s, 15);
    projects.noMenu = true;
    c.add(projects);
    c.actions(15, {{u"photos"_s, u"image"_s, &ThemeRoles::warning, u"Punch Photos"_s},
                   {u"edit"_s, u"edit"_s, &ThemeRoles::warning, u"Edit"_s},
                   {u"delete"_s, u"delete"_s, &ThemeRoles::warning, u"Delete"_s}});
    return c;
}
