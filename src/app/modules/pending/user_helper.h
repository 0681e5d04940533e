#pragma once

#include <QString>

#include <optional>

// The name of the business's user with the id, from the long-lived users list; nothing when
// the list has no such user (or is not loaded).
std::optional<QString> getUserNameFromId(const QString &id);
