#pragma once

#include "app/data/models/stage_item_model.h"

#include <functional>
#include <optional>

class CustomDialogue;
class QWidget;

// The call log dialog, docked at the right: "Customer", "Date" and "Time" (the present moment
// for a new call), "Call Type", "Call Outcome" and "Description". It edits a copy of `editData`
// (a new call of `lead` when none); `saved` runs after a kept save.
CustomDialogue *showAddCallLogDialogCrm(const StageItemModel &lead,
                                        std::optional<CrmFollowUpLogModel> editData = {},
                                        std::function<void()> saved = {},
                                        QWidget *context = nullptr);
