#pragma once

// A record's JSON text written straight from its field table: the same bytes as
// `encode(write(record))`, without the tree in between. A save body of hundreds of lines, each
// carrying its whole product as the server reads it, would otherwise build and free a value, a
// key and a copy of every text of every field on the way to its text.

#include "app/data/json/codec.h"

#include <memory>
#include <string>

namespace codec {

// Compact JSON text under encode()'s rules, written piece by piece; separators are the
// caller's.
class TextWriter
{
public:
    TextWriter();
    TextWriter(const TextWriter &) = delete;
    TextWriter &operator=(const TextWriter &) = delete;
    ~TextWriter();

    void put(char c);
    // "key": with the key escaped as a text.
    void key(std::string_view key);
    void null();
    void flag(bool value);
    void whole(std::int64_t value);
    void whole(std::uint64_t value);
    // Throws WriteError on a number that is not finite.
    void decimal(double value);
    void text(const QString &value);
    void value(const boost::json::value &value);
    void value(const boost::json::object &value);
    void value(const boost::json::array &value);

    std::string take();

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

namespace detail {

template<WritableRecord R>
void writeRecordText(TextWriter &out, const R &record);

// The text writeValue() would build the value of.
template<typename T>
void writeValueText(TextWriter &out, const T &v)
{
    if constexpr (Optional<T>::value) {
        if (!v)
            out.null();
        else
            writeValueText(out, *v);
    } else if constexpr (std::is_same_v<T, QString>) {
        out.text(v);
    } else if constexpr (std::is_same_v<T, qint64>) {
        out.whole(std::int64_t(v));
    } else if constexpr (std::is_same_v<T, double>) {
        out.decimal(v);
    } else if constexpr (std::is_same_v<T, bool>) {
        out.flag(v);
    } else if constexpr (std::is_same_v<T, DateTimeValue>) {
        if (!v.isValid())
            out.null();
        else
            out.text(v.toIsoString());
    } else if constexpr (std::is_same_v<T, boost::json::value> ||
                         std::is_same_v<T, boost::json::object> ||
                         std::is_same_v<T, boost::json::array>) {
        out.value(v);
    } else if constexpr (IsLink<T>::value) {
        if (const QString *id = v.idText())
            out.text(*id);
        else
            writeRecordText(out, *v.record());
    } else if constexpr (List<T>::value) {
        out.put('[');
        bool first = true;
        for (const auto &element : v) {
            if (!first)
                out.put(',');
            first = false;
            writeValueText(out, element);
        }
        out.put(']');
    } else {
        writeRecordText(out, v);
    }
}

inline void writeDayText(TextWriter &out, const DateTimeValue &v)
{
    const boost::json::value day = dayTextValue(v);
    out.value(day);
}

template<HasFieldTable R>
void writeTableText(TextWriter &out, const R &record)
{
    checkTable<R>();
    out.put('{');
    bool first = true;
    const auto writeField = [&](const auto &f) {
        using F = std::remove_cvref_t<decltype(f)>;
        if constexpr (F::written) {
            if (!first)
                out.put(',');
            first = false;
            out.key(f.key);
            const auto &value = record.*(f.member);
            if constexpr (F::dayText) {
                if constexpr (F::optional) {
                    if (value)
                        writeDayText(out, *value);
                    else
                        out.null();
                } else {
                    writeDayText(out, value);
                }
                return;
            } else if constexpr (F::emptyListWhenNull) {
                if (!value) {
                    out.put('[');
                    out.put(']');
                    return;
                }
            } else if constexpr (F::hasNullWrittenAs) {
                if (!value) {
                    writeValueText(out, detail::fromDefault<typename F::Value>(
                                            std::get<F::nullWrittenAt>(f.tags).value));
                    return;
                }
            }
            writeValueText(out, value);
        }
    };
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        (writeField(std::get<I>(detail::Table<R>::value)), ...);
    }
    (std::make_index_sequence<detail::Table<R>::size>());
    out.put('}');
}

// A record declared with CODEC_RECORD writes its table through the writer compiled where its
// reader is; one with a hand-written toJson goes through its tree.
template<WritableRecord R>
void writeRecordText(TextWriter &out, const R &record)
{
    if constexpr (DefinedOutOfLine<R>)
        record.codecWriteText(out);
    else if constexpr (HasFieldTable<R>)
        writeTableText(out, record);
    else
        out.value(record.toJson());
}

} // namespace detail

template<WritableRecord R>
std::string encodeRecord(const R &record)
{
    TextWriter out;
    detail::writeRecordText(out, record);
    return out.take();
}

} // namespace codec
