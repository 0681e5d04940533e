#pragma once

#include "app/data/models/reminder_model.h"

#include <functional>
#include <optional>

class CustomDialogue;
class QWidget;

// The reminder dialog, docked at the right: "Title", "Note", "Type", "Date" and "Time",
// "Notify Before (Minutes)" and the users it goes to. It edits a copy of `editData` (a new
// reminder when none; a lead's carries its id and the type "Lead"); `callback` runs after a
// kept save.
CustomDialogue *showAddReminderDialog(bool isEdit, std::optional<ReminderModel> editData = {},
                                      std::function<void()> callback = {},
                                      QWidget *context = nullptr);
