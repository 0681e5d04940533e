#pragma once

#include "app/data/models/repair_suggestion_model.h"

#include <QList>
#include <QString>

// The complaint or condition masters' suggestions ("complaints", "conditions") whose title holds
// `text` (any case): all of them for an empty text, none while the type's list is not kept. The
// job-sheet entry and the bundle entry offer the same lists.
QList<RepairSuggestionModel> matchingRepairSuggestions(const QString &type, const QString &text);
