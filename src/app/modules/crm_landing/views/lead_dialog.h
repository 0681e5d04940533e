#pragma once

#include "app/modules/crm_landing/controllers/add_stage_item_controller.h"

#include <functional>

class CrmBoardController;
class CustomDialogue;
class QWidget;

namespace lead_dialog {

// The lead dialog docked to the right edge, "Create <singular name>" or "Edit <singular name>":
// the name, the assigned staff, the contact (chosen, or made by the server from the names typed
// with "Auto Create Contact"), the stage, the tags, the pipeline's own fields and "Customize
// Fields". Save closes it once the server has kept the lead, then runs `saved`.
CustomDialogue *open(CrmBoardController *board, AddStageItemController::Opening opening,
                     std::function<void()> saved, QWidget *context);

} // namespace lead_dialog
