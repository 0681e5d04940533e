#pragma once

#include "app/data/models/template_model.h"

#include <QString>

// The template the business marked as default for one kind of print: "JobSheet", "KOT",
// "InvoicePOS" or "KotPOS" (the last two with an upper-case "OS", unlike the template types).
// The saved list and the stored default id are read at each call, so a change of the defaults
// takes effect at the next print. Any other kind, an empty list, or a stored id that names no
// template of the list gives the empty template record.
TemplateModel getDefaultTemplateHelper(const QString &kind);
