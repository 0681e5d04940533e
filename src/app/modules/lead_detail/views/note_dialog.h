#pragma once

#include "app/data/models/stage_item_model.h"

#include <functional>

class CustomDialogue;
class QWidget;

// The note dialog, docked at the right: "Title", "Description", a file to upload, a voice note,
// the attachments and "Private". It edits a copy of `note` (a new note carries its lead's id in
// `parent`); `callback` runs after a kept save.
CustomDialogue *showAddCrmNoteDialog(bool isEdit, std::function<void()> callback, CrmNoteModel note,
                                     QWidget *context = nullptr);
