#include "app/data/models/tax_scheme_model.h"

CODEC_RECORD_DEFINE(TaxSchemeModel);
