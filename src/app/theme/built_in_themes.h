#pragma once

// The themes the client ships with. They are the device's colour records like any stored theme;
// only their palettes are fixed here.

#include "app/data/models/theme_model.h"

// The four built-in themes, in their fixed order: "Default Theme" (the fallback of a lookup by
// id), "Purple Theme" (given to fresh installations), "Green Theme", "Black Theme".
const QList<ThemeModel> &themeList();

// True when `id` is present and one of themeList() carries it; identity is the id alone.
bool isBuiltInThemeId(const std::optional<QString> &id);
// The built-in theme with that id, or themeList()[0] when none has it.
const ThemeModel &builtInThemeById(const std::optional<QString> &id);
