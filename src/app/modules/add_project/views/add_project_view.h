#pragma once

#include "app/widgets/form_screen.h"

class EntryTableBase;
class ProjectStageGroupDropDownSearch;

// "/add-project": "Project Information" with its fields, "Stages" with the stage-group picker,
// "Reset" and the stage lines, and Cancel and Save. A small window shows the stages as they
// stand, without their entry row.
class AddProjectView : public FormScreen
{
    Q_OBJECT
public:
    explicit AddProjectView(QWidget *parent = nullptr);

    EntryTableBase *lines() const { return m_lines; }
    EntryTableBase *shownLines() const { return m_shown; }
    ProjectStageGroupDropDownSearch *stageGroupPicker() const { return m_stageGroup; }

private:
    EntryTableBase *m_lines = nullptr;
    EntryTableBase *m_shown = nullptr;
    ProjectStageGroupDropDownSearch *m_stageGroup = nullptr;
};
