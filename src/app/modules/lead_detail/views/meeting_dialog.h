#pragma once

#include "app/data/models/stage_item_model.h"

#include <functional>

class CustomDialogue;
class QWidget;

// The meeting dialog, docked at the right: agenda, description, type, the video call's id,
// link and password, the date with start, end and duration, and the staff, customers and CRM
// contacts taking part. It edits a copy of `meeting`; `callBack` runs after a kept save.
CustomDialogue *showCreateMeetingDialog(bool isEdit, MeetingModel meeting,
                                        std::function<void()> callBack = {},
                                        QWidget *context = nullptr);
