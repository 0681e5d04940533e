#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/hrm_attendance_punch_model.h"
#include "app/data/models/hrm_shift_model.h"
#include "app/data/models/hrm_user_model.h"
#include "app/data/models/project_model.h"

// The transaction and ledger files have a `ProjectLine` of their own, with other keys.
namespace hrm_attendance_model {

// An amount of the day for one project.
struct ProjectLine
{
    std::optional<ProjectModel> project;
    std::optional<double> amount;
    std::optional<QString> note;

    template<typename M = ProjectLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("project", &M::project), field("amount", &M::amount),
                             field("note", &M::note));
    }
    CODEC_RECORD(ProjectLine);
};

// A work-force line of the day.
struct WorkForceLine
{
    std::optional<QString> title;
    std::optional<qint64> noOfEmployees;
    std::optional<double> averageSalary;
    std::optional<double> totalAmount;
    std::optional<QString> note;

    template<typename M = WorkForceLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("title", &M::title), field("noOfEmployees", &M::noOfEmployees),
                             field("averageSalary", &M::averageSalary),
                             field("totalAmount", &M::totalAmount), field("note", &M::note));
    }
    CODEC_RECORD(WorkForceLine);
};

} // namespace hrm_attendance_model

// One attendance day of one staff member. The minutes and salary figures are decimals (unlike
// the portal dashboard's); `addedBy` is an id. `isAbsent` reads false when absent, while a day
// made in code leaves it null.
struct HrmAttendanceModel
{
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> location;
    std::optional<QString> addedBy;
    std::optional<HrmUserModel> user;
    QList<HrmAttendancePunchModel> punchLines;
    QList<hrm_attendance_model::ProjectLine> projectLines;
    QList<hrm_attendance_model::WorkForceLine> workForceLines;
    std::optional<DateTimeValue> date;
    std::optional<bool> isCompleted;
    std::optional<double> totalSalary;
    std::optional<double> baseSalary;
    std::optional<double> deductionAmount;
    std::optional<double> bonusAmount;
    std::optional<double> lateMinutes;
    std::optional<double> overTimeMinutes;
    std::optional<double> noOfShifts;
    std::optional<HrmShiftModel> shift;
    std::optional<bool> isAbsent;
    std::optional<double> totalWorkMinutes;
    std::optional<DateTimeValue> punchInTime;
    std::optional<DateTimeValue> punchOutTime;
    std::optional<QString> salaryType;
    std::optional<double> breakMinutesAllowed;
    std::optional<double> breakMinutesTaken;
    std::optional<double> earlyOutMinutes;
    std::optional<double> salaryXvalue;
    std::optional<double> salaryPerMinute;

    template<typename M = HrmAttendanceModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("business", &M::business), field("location", &M::location),
            field("addedBy", &M::addedBy), field("user", &M::user),
            field("punchLines", &M::punchLines, codec::emptyWhenAbsent),
            field("projectLines", &M::projectLines, codec::emptyWhenAbsent),
            field("workForceLines", &M::workForceLines, codec::emptyWhenAbsent),
            field("date", &M::date, codec::localDate), field("isCompleted", &M::isCompleted),
            field("totalSalary", &M::totalSalary), field("baseSalary", &M::baseSalary),
            field("lateMinutes", &M::lateMinutes), field("overTimeMinutes", &M::overTimeMinutes),
            field("noOfShifts", &M::noOfShifts), field("shift", &M::shift),
            field("deductionAmount", &M::deductionAmount), field("bonusAmount", &M::bonusAmount),
            field("isAbsent", &M::isAbsent, codec::byDefault(false)),
            field("totalWorkMinutes", &M::totalWorkMinutes),
            field("punchInTime", &M::punchInTime, codec::localDate),
            field("punchOutTime", &M::punchOutTime, codec::localDate),
            field("salaryType", &M::salaryType),
            field("breakMinutesAllowed", &M::breakMinutesAllowed),
            field("breakMinutesTaken", &M::breakMinutesTaken),
            field("earlyOutMinutes", &M::earlyOutMinutes), field("salaryXvalue", &M::salaryXvalue),
            field("salaryPerMinute", &M::salaryPerMinute));
    }
    CODEC_RECORD(HrmAttendanceModel);
};

// Reads a list, although the name is singular.
QList<HrmAttendanceModel> hrmAttendanceModelFromJson(std::string_view text);
