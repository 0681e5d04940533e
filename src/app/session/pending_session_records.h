#pragma once

// Stand-ins for records whose owning features are not built yet. The session controller holds
// fields of these types under their final names; each feature replaces its stand-in with the
// real record (and removes it from here) when it lands. Until then a stand-in keeps what it
// was given as the raw JSON object, so nothing is lost on the way through.

#include "app/data/json/codec.h"
#include "app/data/models/day_register_model.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A saved print template (document templates feature).
struct TemplateModel
{
    std::optional<QString> id;
    std::optional<bool> isDefault;
    boost::json::object raw;

    bool operator==(const TemplateModel &) const = default;
};

// A font file for templates; id is the position in the font catalogue as decimal text.
struct PdfFontDataModel
{
    QString id;
    QString name;
    QByteArray bytes;

    bool operator==(const PdfFontDataModel &) const = default;
};

// An icon image (PNG bytes) for templates; id as for fonts.
struct PdfIconDataModel
{
    QString id;
    QString name;
    QByteArray bytes;

    bool operator==(const PdfIconDataModel &) const = default;
};
