#pragma once

#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/stage_item_model.h"

#include <functional>
#include <optional>

class CustomDialogue;
class QWidget;

// "Create Contact" or "Edit Contact", docked to the right edge: the names, phone and e-mail,
// then the business's general and additional contact fields, and "Customize Fields". The
// dialog works on a copy; after a save the server kept it closes and `onCallBack` runs with the
// contact as it was sent.
CustomDialogue *showContactDialog(bool isEdit, std::optional<CrmContactModel> contact,
                                  QList<CustomFieldWidgetModel> general,
                                  QList<CustomFieldWidgetModel> additional,
                                  std::function<void(const CrmContactModel &)> onCallBack,
                                  QWidget *context);
