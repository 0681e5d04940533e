#pragma once

#include "app/widgets/screen_base.h"

class CustomDialogue;
class TaskDetailsController;

// "/task-details": a task laid out as cards (client, task, checks), its description, the call to
// send it for review, the work logs with "Add" (large windows) and the task logs. Its texts are
// samples: the page reads no task.
QWidget *taskDetailsPage();

class TaskDetailsView : public ScreenBase
{
    Q_OBJECT
public:
    explicit TaskDetailsView(bool small, QWidget *parent = nullptr);

    // "Add Work Log": "Start" and "End" with their pickers, "Comments", "Save".
    CustomDialogue *openWorkLog();

private:
    TaskDetailsController *m_c;
};
