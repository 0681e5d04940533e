#include "app/modules/hrm_landing/controllers/add_attendance_controller.h"
#include "app/data/api/failure_toast.h"

#include "app/core/toast_center.h"
#include "app/data/api/services/hrm_services.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"

#include <QLocale>
#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString dayPattern = u"dd-MM-yyyy"_s;

QString sessionLocation()
{
    const SessionState *session = SessionState::instance();
    return session ? session->selectedLocation().id.value_or(QString()) : QString();
}

// "9:5" or "09:05" as an hour and a minute of a day; nothing for any other text. The clock's
// own range only: "24:30" is no time of the day being entered.
std::optional<QTime> clockTime(const QString &text)
{
    const QStringList parts = text.split(u':');
    if (parts.size() < 2)
        return std::nullopt;
    bool hourRead = false;
    bool minuteRead = false;
    const int hour = parts[0].trimmed().toInt(&hourRead);
    const int minute = parts[1].trimmed().toInt(&minuteRead);
    if (!hourRead || !minuteRead || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return std::nullopt;
    return QTime(hour, minute);
}

} // namespace

AddAttendanceController::AddAttendanceController(QObject *parent)
    : QObject(parent)
{
    for (TextField *figure : {&salary, &bonus, &deduction})
        connect(figure, &FieldBase::valueChanged, this, [this] { calculateFinalSalary(); });
    connect(&staff, &FieldBase::valueChanged, this, [this] {
        if (!m_filling && staff())
            selectHrmUserHandler(*staff());
    });
}

HrmAttendanceModel AddAttendanceController::fresh()
{
    return HrmAttendanceModel{};
}

QString AddAttendanceController::formatQuantity(double count)
{
    QString text = QLocale(QLocale::English, QLocale::UnitedStates).toString(count, 'f', 2);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

QString AddAttendanceController::shortestDecimal(double value)
{
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(u'.'))
        text += u".0"_s;
    return text;
}

QString AddAttendanceController::title() const
{
    return isEdit() ? u"Edit Attandance"_s : u"Add Attandance"_s;
}

bool AddAttendanceController::isAgent() const
{
    const HrmAttendanceModel &m = attendanceModel();
    const QString type =
        m.salaryType.value_or(m.user ? m.user->salaryType.value_or(QString()) : QString());
    return type == u"Agent"_s;
}

double AddAttendanceController::numberOf(const TextField &field)
{
    const QString text = field().trimmed();
    return text.isEmpty() ? 0.0 : text.toDouble();
}

void AddAttendanceController::calculateFinalSalary()
{
    const double shifts = attendanceModel().noOfShifts.value_or(0.0);
    const double total = (numberOf(salary) + numberOf(bonus) - numberOf(deduction)) * shifts;
    finalSalary.set(total);
}

void AddAttendanceController::resetHandler()
{
    m_filling = true;
    attendanceModel = fresh();
    isEdit = false;
    staff.load(std::nullopt);
    for (TextField *field : {&date, &lateMinutes, &overTimeMinutes, &salary, &bonus, &deduction,
                             &punchTime, &projectAmount, &workTitle, &workEmployees, &workWage})
        field->load(QString());
    project.load(std::nullopt);
    m_filling = false;
    finalSalary.set(0.0);
}

void AddAttendanceController::setEditDataHandler(HrmAttendanceModel record)
{
    resetHandler();
    m_filling = true;
    isEdit = true;
    const QDateTime day = record.date ? record.date->dateTime().toLocalTime() : QDateTime();
    date.load(day.isValid() ? day.toString(dayPattern) : QString());
    staff.load(record.user);
    lateMinutes.load(formatting::twoDecimals(record.lateMinutes.value_or(0.0)));
    overTimeMinutes.load(formatting::twoDecimals(record.overTimeMinutes.value_or(0.0)));
    const double bonusAmount = record.bonusAmount.value_or(0.0);
    const double deductionAmount = record.deductionAmount.value_or(0.0);
    bonus.load(formatting::twoDecimals(bonusAmount));
    deduction.load(formatting::twoDecimals(deductionAmount));
    // The stored total already counts the shifts, the bonus and the deduction: Salary shows
    // the rate it was made from, so that saving it again gives the same total.
    const double shifts = record.noOfShifts.value_or(0.0);
    const double total = record.totalSalary.value_or(0.0);
    const double rate = shifts > 0 ? total / shifts - bonusAmount + deductionAmount : total;
    salary.load(formatting::twoDecimals(rate));
    attendanceModel = std::move(record);
    m_filling = false;
    calculateFinalSalary();
}

void AddAttendanceController::selectHrmUserHandler(const HrmUserModel &user)
{
    if (!user.shift) {
        snackbarV2(AlertType::error, u"Staff Withou Shift Can't be Added"_s);
        return;
    }
    const double base = user.salary.value_or(0.0);
    const QString type = user.salaryType.value_or(QString());
    attendanceModel.update([&](HrmAttendanceModel &m) {
        m.user = user;
        m.shift = user.shift;
        m.baseSalary = base;
        m.salaryType = user.salaryType;
        m.noOfShifts = 1.0;
    });
    std::optional<QString> rate;
    if (type == u"Daily"_s)
        rate = shortestDecimal(base);
    else if (type == u"Hourly"_s)
        rate = shortestDecimal(base * user.shift->minWorkingHours.value_or(0.0));
    else if (type == u"Monthly"_s)
        rate = formatting::twoDecimals(base / 30.0);
    if (rate)
        salary.setValue(*rate);
    calculateFinalSalary();
}

void AddAttendanceController::handleNoOfShiftChange(double count)
{
    if (salary().trimmed().isEmpty()) {
        snackbarV2(AlertType::error, u"Please Enter Salary First"_s);
        return;
    }
    attendanceModel.update([count](HrmAttendanceModel &m) { m.noOfShifts = count; });
    calculateFinalSalary();
}

std::optional<QDate> AddAttendanceController::chosenDay(bool fillToday)
{
    const QString text = date().trimmed();
    if (text.isEmpty()) {
        const QDate today = now().date();
        if (fillToday)
            date.setValue(today.toString(dayPattern));
        return today;
    }
    const QDate day = QDate::fromString(text, dayPattern);
    if (!day.isValid()) {
        date.setError(u"Enter a valid date (dd-MM-yyyy)"_s);
        snackbarV2(AlertType::error, u"Please Enter A Valid Date Of Attandance (dd-MM-yyyy)"_s);
        return std::nullopt;
    }
    date.clearError();
    return day;
}

bool AddAttendanceController::addPunchLogHandler()
{
    const QString typed = punchTime().trimmed();
    if (typed.isEmpty()) {
        snackbarV2(AlertType::error, u"Please Enter Punch Time First"_s);
        return false;
    }
    const std::optional<QTime> time = clockTime(typed);
    if (!time) {
        snackbarV2(AlertType::error, u"Please Enter A Valid Punch Time"_s);
        return false;
    }
    const HrmAttendanceModel &m = attendanceModel();
    if (!m.user || !m.user->id || m.user->id->isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select Staff First"_s);
        return false;
    }
    const std::optional<QDate> day = chosenDay(true);
    if (!day)
        return false;
    const QDateTime at(*day, *time);
    QString type = u"In"_s;
    if (!m.punchLines.isEmpty()) {
        const HrmAttendancePunchModel &last = m.punchLines.last();
        if (at < last.date.dateTime().toLocalTime()) {
            snackbarV2(AlertType::error,
                       u"Please Select A Valid Punch Time, Greater Than Last Punch Time"_s);
            return false;
        }
        if (last.type == u"In"_s)
            type = u"Out"_s;
    }
    HrmAttendancePunchModel punch;
    punch.location = sessionLocation();
    punch.user = *m.user->id;
    punch.type = type;
    punch.date = DateTimeValue::local(at);
    attendanceModel.update([&](HrmAttendanceModel &r) { r.punchLines.append(punch); });
    punchTime.setValue(QString());
    return true;
}

bool AddAttendanceController::addProjectWiseLineHandler()
{
    const double amount = numberOf(projectAmount);
    const std::optional<ProjectModel> &chosen = project();
    if (!chosen || project.chosenId().isEmpty() || amount == 0) {
        snackbarV2(AlertType::error, u"Project and amount fileds are required"_s);
        return false;
    }
    if (amount > finalSalary()) {
        snackbarV2(AlertType::error, u"Please enter a amount less than or equal to salary"_s);
        return false;
    }
    hrm_attendance_model::ProjectLine line;
    line.project = *chosen;
    line.amount = amount;
    attendanceModel.update([&](HrmAttendanceModel &r) { r.projectLines.append(line); });
    project.setValue(std::nullopt);
    projectAmount.setValue(QString());
    return true;
}

bool AddAttendanceController::addWorkForceLineHandler()
{
    if (workTitle().isEmpty() || workEmployees().isEmpty() || workWage().isEmpty()) {
        snackbarV2(AlertType::error, u"Please Fill in Title , Employees and  Wage"_s);
        return false;
    }
    hrm_attendance_model::WorkForceLine line;
    line.title = workTitle();
    line.noOfEmployees = workEmployees().toLongLong();
    line.averageSalary = workWage().toDouble();
    attendanceModel.update([&](HrmAttendanceModel &r) { r.workForceLines.append(line); });
    for (TextField *field : {&workTitle, &workEmployees, &workWage})
        field->setValue(QString());
    return true;
}

void AddAttendanceController::removePunchLineHandler(qsizetype index)
{
    attendanceModel.update([index](HrmAttendanceModel &r) {
        if (index >= 0 && index < r.punchLines.size())
            r.punchLines.removeAt(index);
    });
}

void AddAttendanceController::removeProjectLineHandler(qsizetype index)
{
    attendanceModel.update([index](HrmAttendanceModel &r) {
        if (index >= 0 && index < r.projectLines.size())
            r.projectLines.removeAt(index);
    });
}

void AddAttendanceController::removeWorkFoceLineHandler(qsizetype index)
{
    attendanceModel.update([index](HrmAttendanceModel &r) {
        if (index >= 0 && index < r.workForceLines.size())
            r.workForceLines.removeAt(index);
    });
}

QCoro::Task<bool> AddAttendanceController::saveHandler()
{
    const bool headValid = form.validate();
    if (!headValid || !figures.validate()) {
        snackbarV2(AlertType::error, u"Please Fill * Required Fields"_s);
        co_return false;
    }
    if (!attendanceModel().user) {
        snackbarV2(AlertType::error, u"Please Select Staff / HRM User"_s);
        co_return false;
    }
    if (isLoading()) {
        snackbarV2(AlertType::error, u"Please wait while loading"_s);
        co_return false;
    }
    // A day that is no day ("31-02-2024") is refused before anything is stored or sent.
    const QString typedDay = date().trimmed();
    const std::optional<QDate> day = chosenDay(false);
    if (!day)
        co_return false;
    HrmAttendanceModel m = attendanceModel();
    m.location = sessionLocation();
    const QDateTime dayAt = typedDay.isEmpty() ? now() : QDateTime(*day, QTime(0, 0));
    m.date = DateTimeValue::local(dayAt);
    m.totalSalary = finalSalary();
    m.lateMinutes = numberOf(lateMinutes);
    m.overTimeMinutes = numberOf(overTimeMinutes);
    m.bonusAmount = numberOf(bonus);
    m.deductionAmount = numberOf(deduction);
    if (m.punchLines.isEmpty()) {
        const std::optional<QTime> in =
            m.shift ? clockTime(m.shift->inTime.value_or(QString())) : std::nullopt;
        const std::optional<QTime> out =
            m.shift ? clockTime(m.shift->outTime.value_or(QString())) : std::nullopt;
        if (!in || !out) {
            attendanceModel = m;
            snackbarV2(AlertType::error, u"Please Set Shift Time First"_s);
            co_return false;
        }
        const QDate onDay = dayAt.date();
        HrmAttendancePunchModel punchIn;
        punchIn.type = u"In"_s;
        punchIn.date = DateTimeValue::local(
            QDateTime(onDay, *in).addSecs(qint64(std::trunc(*m.lateMinutes)) * 60));
        QDateTime outAt(onDay, *out);
        if (m.noOfShifts && *m.noOfShifts >= 1)
            outAt = outAt.addSecs(-qint64(std::trunc(*m.overTimeMinutes)) * 60);
        HrmAttendancePunchModel punchOut;
        punchOut.type = u"Out"_s;
        punchOut.date = DateTimeValue::local(outAt);
        m.punchLines = {punchIn, punchOut};
    }
    // What was worked out stays with the day: a failed send is tried again as it stands.
    attendanceModel = m;
    QPointer self(this);
    BusyCount::Hold busy(isLoading);
    const bool editing = isEdit();
    api::Result<bool> taken = false;
    if (editing)
        taken = co_await HrmServices::updateAttendence(m);
    else
        taken = co_await HrmServices::addMannualAttendence(m);
    if (!taken) {
        api::failureToast(taken.error(),
                          api::FailureToast::followedBy(editing ? hrm_failures::attendanceUpdated
                                                                : hrm_failures::attendanceAdded));
    }
    if (!self || !taken || !*taken)
        co_return false;
    snackbarV2(AlertType::success,
               editing ? u"Attendance Updated Successfully"_s : u"Attendance Added Successfully"_s);
    resetHandler();
    co_return true;
}
