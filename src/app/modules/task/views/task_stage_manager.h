#pragma once

class CustomDialogue;
class QWidget;
class TaskController;

namespace task_stage_manager {

// "Manage Stages" at the right edge: the board's stages as rows to rename, recolour, delete
// and drag into order, the "Add Stage" section under them; Save sends the whole list. It works
// on a copy: Cancel, or a refused save, leaves the board as it was.
CustomDialogue *open(TaskController *board, QWidget *context);

} // namespace task_stage_manager
