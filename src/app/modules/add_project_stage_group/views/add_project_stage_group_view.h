#pragma once

#include "app/widgets/form_screen.h"

class EntryTableBase;

// "/add-project-stage-group": the name in its panel, the stage lines with their entry row under
// it, and Cancel and Save.
class AddProjectStageGroupView : public FormScreen
{
    Q_OBJECT
public:
    explicit AddProjectStageGroupView(QWidget *parent = nullptr);

    EntryTableBase *lines() const { return m_lines; }

private:
    EntryTableBase *m_lines = nullptr;
};
