#pragma once

#include <QString>

// Makes a text usable as a file name: each of / : * ? " < > | becomes "_". Nothing else changes
// (backslashes, blanks and dots stay; nothing is trimmed or shortened), so the length is kept.
QString sanitizeFilename(const QString &input);
