#pragma once

// Small codec helpers shared by the settings records, whose sections are never absent after a
// read: an absent or null section is read from an empty object so that its defaults apply.

#include "app/data/json/codec.h"

#include <QList>
#include <QString>

#include <optional>
#include <string_view>
#include <utility>

namespace settings_sections {

template<typename R>
R readSection(const codec::Reader &reader, std::string_view key)
{
    if (std::optional<R> section = reader.record<R>(key))
        return std::move(*section);
    return R::fromJson(boost::json::object());
}

template<typename R>
void writeSection(codec::Writer &writer, std::string_view key, const R &section)
{
    writer.add(key, std::optional<boost::json::object>(section.toJson()));
}

// A list of records that must be present; the codec has optional lists only.
template<typename R>
QList<R> requiredList(const codec::Reader &reader, std::string_view key)
{
    std::optional<QList<R>> list = reader.list<R>(key);
    if (!list)
        throw codec::ReadError(QString::fromUtf8(key.data(), qsizetype(key.size())),
                               QStringLiteral("required but absent or null"));
    return std::move(*list);
}

} // namespace settings_sections
