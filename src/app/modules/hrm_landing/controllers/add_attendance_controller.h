#pragma once

#include "app/core/busy_count.h"
#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/hrm_user_model.h"
#include "app/data/models/project_model.h"

#include <QDateTime>
#include <QObject>

#include <QCoroTask>

#include <functional>
#include <optional>

// The attendance sheet: one staff member's day entered by hand, or a stored day corrected. It
// works on its own copy of the day, so the list behind it keeps what the server holds until a
// save is taken (the list then loads again); Cancel or Esc leave nothing behind. The day's
// total is (Salary + Bonus - Deduction) x the shifts worked; an edit shows the day's rate worked
// back from the stored total, so saving again does not multiply it twice. Holds no widgets.
class AddAttendanceController : public QObject
{
    Q_OBJECT
public:
    explicit AddAttendanceController(QObject *parent = nullptr);

    // The day being entered; the staff choice, the shift chips and the lines write into it.
    Rx<HrmAttendanceModel> attendanceModel{fresh()};
    Rx<bool> isEdit{false};
    BusyCount isLoading;
    Rx<double> finalSalary{0.0};

    PickerField<HrmUserModel> staff{
        QStringLiteral("Staff"),
        [](const HrmUserModel &m) { return m.firstName.value_or(QString()); }, rule::marked,
        rule::hint(QStringLiteral("Select HRM User"))};
    // "dd-MM-yyyy"; empty is today.
    TextField date{QStringLiteral("Date Of Attandance"),
                   rule::hint(QStringLiteral("(Default: Today)")),
                   rule::filter(QStringLiteral("^[0-9-]*"))};
    TextField lateMinutes{QStringLiteral("Late Minutes"),
                          rule::hint(QStringLiteral("Late Minutes")),
                          rule::filter(QStringLiteral("^\\d*\\.?\\d*"))};
    TextField overTimeMinutes{QStringLiteral("OT Minutes"),
                              rule::hint(QStringLiteral("Over Time Minutes")),
                              rule::filter(QStringLiteral("^\\d*\\.?\\d*"))};
    TextField salary{QStringLiteral("Salary"), rule::marked,
                     rule::hint(QStringLiteral("Today's Salary")),
                     rule::filter(QStringLiteral("^\\d*\\.?\\d*"))};
    TextField bonus{QStringLiteral("Bonus"), rule::hint(QStringLiteral("Todays Bonus/Allowance")),
                    rule::filter(QStringLiteral("^\\d*\\.?\\d*"))};
    TextField deduction{QStringLiteral("Deduction"), rule::hint(QStringLiteral("Todays Deduction")),
                        rule::filter(QStringLiteral("^\\d*\\.?\\d*"))};
    FormGroup form{date, staff, lateMinutes, overTimeMinutes};
    FormGroup figures{salary, bonus, deduction};

    // The punch to add, as hour ":" minute.
    TextField punchTime{QStringLiteral("In Time"), rule::hint(QStringLiteral("Punch Event Time")),
                        rule::filter(QStringLiteral("^[0-9:]*"))};
    PickerField<ProjectModel> project{
        QStringLiteral("Project"), [](const ProjectModel &p) { return p.name.value_or(QString()); },
        rule::hint(QStringLiteral("Select Project"))};
    TextField projectAmount{QStringLiteral("Amount"), rule::hint(QStringLiteral("1")),
                            rule::filter(QStringLiteral("^\\d*\\.?\\d*"))};
    TextField workTitle{QStringLiteral("Title"), rule::hint(QStringLiteral("Name"))};
    TextField workEmployees{QStringLiteral("No Of Employee"), rule::hint(QStringLiteral("0")),
                            rule::filter(QStringLiteral("^[0-9]*"))};
    TextField workWage{QStringLiteral("Wage"), rule::hint(QStringLiteral("0")),
                       rule::filter(QStringLiteral("^[0-9]*"))};
    FormGroup punchForm{punchTime};
    FormGroup projectForm{project, projectAmount};
    FormGroup workForceForm{workTitle, workEmployees, workWage};

    static HrmAttendanceModel fresh();
    // The shift chips' label: "0.25", "1", "1.5".
    static QString formatQuantity(double count);
    // A figure as the staff choice writes it into Salary: "500.0", "333.5".
    static QString shortestDecimal(double value);

    // "Edit Attandance" or "Add Attandance".
    QString title() const;
    bool isAgent() const;

    // A copy of a stored day: its figures in the fields, Salary the day's rate worked back.
    void setEditDataHandler(HrmAttendanceModel record);
    void calculateFinalSalary();
    void resetHandler();

    // A staff member chosen: the day's staff, shift and salary of the day by the salary type,
    // one shift. A member without a shift is refused and the day keeps whom it had.
    void selectHrmUserHandler(const HrmUserModel &user);
    void handleNoOfShiftChange(double count);

    // Each answers whether the line was added (a refusal is told as a toast).
    bool addPunchLogHandler();
    bool addProjectWiseLineHandler();
    bool addWorkForceLineHandler();
    void removePunchLineHandler(qsizetype index);
    void removeProjectLineHandler(qsizetype index);
    void removeWorkFoceLineHandler(qsizetype index);

    // Creates or updates the day; true when the server said "success": true (the sheet then
    // closes and the form starts afresh). Anything refused or failed keeps the form as it is.
    QCoro::Task<bool> saveHandler();

    // The wall clock unless a test sets its own.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

private:
    // The day of "Date Of Attandance": today when empty; nothing (told) when it is no day.
    std::optional<QDate> chosenDay(bool fillToday);
    static double numberOf(const TextField &field);

    // The fields are being filled from a record: the staff choice does not refill them.
    bool m_filling = false;
};
