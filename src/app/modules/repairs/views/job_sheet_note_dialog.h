#pragma once

#include "app/data/models/stage_item_model.h"

#include <functional>

class CustomDialogue;
class QWidget;

// "Add Note" (or "Edit Note" with `isEdit`) of a job sheet: a side panel that only its own Cancel
// and a kept save close. The note's `parentJob` names the sheet; `onDone` runs after the server
// kept the note, once the panel and its controller are gone.
CustomDialogue *showJobsheetNoteDialog(bool isEdit, std::function<void()> onDone,
                                       const CrmNoteModel &note, QWidget *context = nullptr);
