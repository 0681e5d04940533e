#pragma once

#include "app/data/models/job_sheet_model.h"

#include <functional>

class CustomDialogue;
class QWidget;

// "Change Servicer": a service-staff picker and a note over the repairs' JobsheetActionsController,
// 40 % of the window wide (90 % on a small one). `onClosed` runs once the dialog has gone, however
// it closed; Cancel also empties the controller.
CustomDialogue *changeStaffAssign(const JobSheetModel &jobSheet, std::function<void()> onClosed,
                                  QWidget *context = nullptr);
