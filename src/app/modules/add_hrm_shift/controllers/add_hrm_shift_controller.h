#pragma once

#include "app/core/busy_count.h"
#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/hrm_shift_model.h"
#include "app/data/models/multi_select_item.h"

#include <QObject>
#include <QTime>

#include <QCoroTask>

#include <optional>

namespace route_args {
struct AddHrmShift;
}

// "/add-hrm-shift": one work shift, added or edited. Opened without arguments (a new shift) or
// with a copy of the shift to edit, so leaving without saving changes nothing of the list's; a
// saved edit takes the list's record's place. Holds no widgets: the form is built from its
// fields, and the time picker is the view's.
class AddHrmShiftController : public QObject
{
    Q_OBJECT
public:
    // Reads the route's arguments from the page stack.
    explicit AddHrmShiftController(QObject *parent = nullptr);
    AddHrmShiftController(const std::optional<route_args::AddHrmShift> &arguments, QObject *parent);

    BusyCount isLoading;
    Rx<bool> isEditing{false};
    // The shift being edited: a new one starts with both rules off and an empty tariff.
    Rx<HrmShiftModel> shiftModel;
    // The chosen locations (value: the location's id), in the order chosen.
    RxList<MultiSelectItem> selectedLocations;

    TextField name{QStringLiteral("Name"), rule::required,
                   rule::hint(QStringLiteral("Shift Name"))};
    // Times travel as "9:5": the hour and the minute without leading zeros, chosen on the clock.
    TextField inTime{QStringLiteral("In Time"), rule::required, rule::readOnly,
                     rule::hint(QStringLiteral("Staff In Time"))};
    TextField outTime{QStringLiteral("Out Time"), rule::required, rule::readOnly,
                      rule::hint(QStringLiteral("Staff Out Time"))};
    TextField lateMinutes{QStringLiteral("Late Time (In Minutes)"), rule::required,
                          rule::hint(QStringLiteral("Cool Off Time In Munutes")),
                          rule::filter(QStringLiteral("^\\d*"))};
    TextField breakMinutes{QStringLiteral("Break Time (In Minutes)"), rule::required,
                           rule::hint(QStringLiteral("Total Break Time In Munutes")),
                           rule::filter(QStringLiteral("^\\d*"))};
    TextField minWorkingHours{QStringLiteral("Min. Work Time (In Hours)"), rule::required,
                              rule::hint(QStringLiteral("Minimum Work Hours"))};
    CheckField overtimeAllowed{QStringLiteral("Over Time Allowed:")};
    CheckField lateFeeDeduction{QStringLiteral("Late Fee Deduction:")};
    FormGroup form{name,        minWorkingHours, inTime,          outTime,
                   lateMinutes, breakMinutes,    overtimeAllowed, lateFeeDeduction};

    TextField xValue{QStringLiteral("X Value"), rule::marked,
                     rule::hint(QStringLiteral("Salary Deduction X Value")),
                     rule::unsignedDecimal()};
    TextField yValue{QStringLiteral("Y Value"), rule::marked,
                     rule::hint(QStringLiteral("Salary Deduction Y Value")),
                     rule::unsignedDecimal()};
    FormGroup lateFeeForm{xValue, yValue};

    TextField cycle{QStringLiteral("Cycle"), rule::marked,
                    rule::hint(QStringLiteral("Per Every * Minutes")),
                    rule::filter(QStringLiteral("^\\d*"))};
    CheckField ignoreEarlyEntry{QStringLiteral("Ignore Early Entry:")};
    CheckField ignoreLateEntry{QStringLiteral("Ignore Late Entry:")};
    FormGroup overTimeForm{cycle, ignoreEarlyEntry, ignoreLateEntry};
    TextField amount{QStringLiteral("Amount"), rule::hint(QStringLiteral("Enter Amount")),
                     rule::unsignedDecimal()};
    FormGroup amountForm{amount};

    void onInit(const std::optional<route_args::AddHrmShift> &arguments);
    // "Edit Shift" while editing on a large window, else "Add Shift".
    QString title(bool small) const;

    // Where the clock opens for a stored time: its hour and minute when it is exactly two whole
    // numbers joined by ":", else 10:00.
    static QTime initialTime(const std::optional<QString> &stored);
    // A picked time, as the shift keeps it ("9:5").
    static QString timeText(QTime time);
    // The clock's choice for the in time (true) or the out time.
    void setTime(bool inTime, QTime time);

    // The typed amount as the next rate line; the amount field keeps its text.
    void addOverTimeLine();
    void removeOverTimeLine(qsizetype index);
    // "After 30.0 Minutes - 100.0": the line's share of the cycle and of the amounts so far.
    QString infoText(qsizetype index) const;
    // A decimal as the rate lines write it: shortest, with ".0" for a whole number.
    static QString decimalText(double value);

    // The shift as JSON text, keys in the server's order, absent values as null.
    QByteArray shiftJson() const;
    // Checks, then sends; on success leaves the page and says so. The first failing check is
    // told and nothing is sent.
    QCoro::Task<bool> save();
    QCoro::Task<> saveHandler();

private:
    // A text that must read as a number, or its error under the field.
    static bool readNumber(TextField &field, std::optional<double> &out);
};
