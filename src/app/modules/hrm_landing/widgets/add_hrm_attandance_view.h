#pragma once

#include "app/data/models/hrm_attendance_model.h"

#include <QWidget>

#include <functional>
#include <optional>

class AddAttendanceController;
class CustomExpansionTile;
class CustomText;
class FormView;
class IconButtonV2;
class QGridLayout;

// The attendance sheet's body: the day, the staff member and the minutes, the shift chips, the
// salary of the day with its bonus and deduction and the day's total, then the "Punch Logs",
// "Project Wise" and "Work Force" sections. A large window has the entry rows of the project
// and work-force lines; a small one lists and removes them only.
class AddHrmAttandanceView : public QWidget
{
    Q_OBJECT
public:
    AddHrmAttandanceView(AddAttendanceController *controller, bool small,
                         QWidget *parent = nullptr);

    FormView *formView() const { return m_form; }
    FormView *figuresView() const { return m_figures; }
    FormView *punchView() const { return m_punch; }
    FormView *projectView() const { return m_project; }
    FormView *workForceView() const { return m_workForce; }
    // The chip of a count ("1.5"), null when there is none.
    IconButtonV2 *chip(double count) const;
    // The count of the chip shown chosen; none while no chip is.
    std::optional<double> chosenChip() const;
    QString salaryLine() const;
    CustomExpansionTile *section(int index) const { return m_sections.value(index); }
    // The lines of a section's table as texts, a row each ("1|01-05-2024 09:15|In").
    QStringList rows(int section) const;
    IconButtonV2 *addLogButton() const { return m_addLog; }
    IconButtonV2 *addProjectButton() const { return m_addProject; }
    IconButtonV2 *addWorkForceButton() const { return m_addWorkForce; }
    // The calendar beside "Date Of Attandance" and the clock beside "In Time".
    IconButtonV2 *pickDateButton() const { return m_pickDate; }
    IconButtonV2 *pickTimeButton() const { return m_pickTime; }

private:
    void follow();
    void rebuildTables();

    AddAttendanceController *m_controller;
    bool m_small;
    FormView *m_form;
    FormView *m_figures;
    FormView *m_punch;
    FormView *m_project = nullptr;
    FormView *m_workForce = nullptr;
    QList<IconButtonV2 *> m_chips;
    CustomText *m_salaryLine;
    QList<CustomExpansionTile *> m_sections;
    QList<QGridLayout *> m_tables;
    IconButtonV2 *m_addLog = nullptr;
    IconButtonV2 *m_addProject = nullptr;
    IconButtonV2 *m_addWorkForce = nullptr;
    IconButtonV2 *m_pickDate = nullptr;
    IconButtonV2 *m_pickTime = nullptr;
};

namespace add_attendance {

// The sheet at the window's right edge (all of the window below 768): a new day, or a copy of
// `record` to edit. Each opening has its own controller; `saved` runs once the server has taken
// the day (the list then loads again).
void openSheet(const std::optional<HrmAttendanceModel> &record, QWidget *context,
               std::function<void()> saved = {});

} // namespace add_attendance
