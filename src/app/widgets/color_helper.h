#pragma once

#include "app/data/models/theme_colors.h"

#include <QColor>
#include <QString>

// The theme's border colour: the light palette's when `light`, otherwise the dark palette's,
// or transparent when the caller draws no border in dark mode.
QColor getBorderColor(bool light, bool transparentWhenDark);

// The colour of a call's outcome ("Answered", "No Answer", ...), compared exactly; grey for any
// other text.
QColor getCallLogTypeColor(const QString &type);
