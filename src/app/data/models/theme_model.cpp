#include "app/data/models/theme_model.h"

CODEC_RECORD_DEFINE(GradientThemeModel);
CODEC_RECORD_DEFINE(Gradients);
CODEC_RECORD_DEFINE(ThemeColorModel);
CODEC_RECORD_DEFINE(NavBarTheme);
CODEC_RECORD_DEFINE(ThemeModel);
