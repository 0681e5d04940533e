#include "app/data/models/media_file_model.h"

CODEC_RECORD_DEFINE(MediaFileModel);
