#include "app/data/models/media_model.h"

CODEC_RECORD_DEFINE(MediaModel);
