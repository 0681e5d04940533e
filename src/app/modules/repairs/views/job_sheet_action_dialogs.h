#pragma once

#include "app/data/models/job_sheet_model.h"
#include "app/data/models/repair_log_model.h"

#include <functional>

class CustomDialogue;
class QWidget;

// "Change Servicer": a service-staff picker and a note over the repairs' JobsheetActionsController,
// 40 % of the window wide (90 % on a small one). `onClosed` runs once the dialog has gone, however
// it closed; Cancel also empties the controller.
CustomDialogue *changeStaffAssign(const JobSheetModel &jobSheet, std::function<void()> onClosed,
                                  QWidget *context = nullptr);

// "Change Status": the status list and the note over the same controller, sized as above. With
// `editData` (a "StatusChangeLog" entry) it edits that entry. Save closes it once the server kept
// the change; `onClosed` runs once it has gone, however it closed.
CustomDialogue *changeStatusDialog(const JobSheetModel &jobSheet, std::function<void()> onClosed,
                                   const std::optional<RepairLogModel> &editData = std::nullopt,
                                   QWidget *context = nullptr);

// Whether an attachment's stored path is a picture the strip previews (by its lower-case
// extension, a query cut off); anything else shows a file icon.
bool isPreviewablePath(const QString &path);
