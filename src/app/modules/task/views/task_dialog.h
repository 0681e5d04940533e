#pragma once

#include "app/modules/task/controllers/add_task_item_controller.h"

class CustomDialogue;
class QWidget;
class TaskController;

namespace task_dialog {

// "Add Task" or "Edit Task" at the right edge of the window. A new task needs a stage to stand
// in: with none loaded the user is told to add one first and nothing opens (null).
CustomDialogue *open(TaskController *board, AddTaskItemController::Opening opening,
                     QWidget *context);

} // namespace task_dialog
