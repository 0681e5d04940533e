#pragma once

// Record codec: how every server record is read from and written to JSON.
// Values are Boost.JSON (it keeps key order and tells 5 from 5.0); the text encoder is ours
// because the server-facing text rules (decimals, exponents, escaping) are exact.

#include "app/data/json/date_time_value.h"

#include <QList>
#include <QString>

#include <boost/json.hpp>

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace codec {

// A read that fails names the key (dotted path for nested records: "location.name").
class ReadError : public std::runtime_error
{
public:
    ReadError(QString key, const QString &reason);
    const QString &key() const { return m_key; }
    QString reason() const { return m_reason; }
    // Prefixes the key with its parent's, so an error deep in a record names the whole path.
    ReadError nestedIn(const QString &parentKey) const;

private:
    QString m_key;
    QString m_reason;
};

class WriteError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Parses JSON text; throws ReadError (key "") on malformed text.
boost::json::value parse(std::string_view text);
// Parses JSON text that must hold an object / a list.
boost::json::object parseObject(std::string_view text);
boost::json::array parseArray(std::string_view text);
// Parses into one arena released with the last value that uses it: much cheaper to build and
// drop for a tree that is read into records and thrown away (the list codecs). Not for values
// that are kept and changed, since an arena never gives memory back until it goes.
boost::json::value parseForReading(std::string_view text);

// Compact JSON text with keys in object order, shortest round-trip decimals ("5.0", "0.1",
// "1e+21", "1e-7") and escaping of only the quotation mark, backslash and control characters.
// Throws WriteError on a non-finite number.
std::string encode(const boost::json::value &value);
QByteArray encodeBytes(const boost::json::value &value);

QString toQString(const boost::json::string &s);
boost::json::string toJsonString(const QString &s);

// Reads the keys of one object under the named rules. Absent and null are the same to every
// rule. A value of the wrong JSON type throws ReadError naming the key.
class Reader
{
public:
    explicit Reader(const boost::json::object &object)
        : m_object(object)
    {}

    const boost::json::object &object() const { return m_object; }
    bool has(std::string_view key) const; // present and not null

    std::optional<QString> text(std::string_view key) const;
    QString requiredText(std::string_view key) const;
    std::optional<qint64> whole(std::string_view key) const;
    qint64 requiredWhole(std::string_view key) const;
    std::optional<double> decimal(std::string_view key) const;
    double requiredDecimal(std::string_view key) const;
    std::optional<bool> flag(std::string_view key) const;
    bool requiredFlag(std::string_view key) const;
    std::optional<DateTimeValue> date(std::string_view key) const;
    DateTimeValue requiredDate(std::string_view key) const;
    std::optional<DateTimeValue> localDate(std::string_view key) const;
    DateTimeValue requiredLocalDate(std::string_view key) const;
    std::optional<boost::json::value> asIs(std::string_view key) const;
    std::optional<boost::json::object> object(std::string_view key) const;
    std::optional<boost::json::array> array(std::string_view key) const;

    template<typename R>
    std::optional<R> record(std::string_view key) const
    {
        const boost::json::value *v = value(key);
        if (!v)
            return std::nullopt;
        if (!v->is_object())
            throw typeError(key, "an object");
        return nested<R>(key, v->get_object());
    }

    template<typename R>
    R requiredRecord(std::string_view key) const
    {
        std::optional<R> r = record<R>(key);
        if (!r)
            throw missing(key);
        return std::move(*r);
    }

    // An object is read as the record; a text (an id) gives null.
    template<typename R>
    std::optional<R> recordOrId(std::string_view key) const
    {
        const boost::json::value *v = value(key);
        if (!v || v->is_string())
            return std::nullopt;
        if (!v->is_object())
            throw typeError(key, "an object or an id");
        return nested<R>(key, v->get_object());
    }

    // A list of records; every element must be an object.
    template<typename R>
    std::optional<QList<R>> list(std::string_view key) const
    {
        return listWith<R>(key, [](const Reader &, const boost::json::value &element) {
            if (!element.is_object())
                throw ReadError(QString(), QStringLiteral("expected an object in the list"));
            return R::fromJson(element.get_object());
        });
    }

    template<typename R>
    QList<R> listOrEmpty(std::string_view key) const
    {
        return list<R>(key).value_or(QList<R>{});
    }

    std::optional<QList<QString>> textList(std::string_view key) const;
    std::optional<QList<double>> decimalList(std::string_view key) const;
    std::optional<QList<qint64>> wholeList(std::string_view key) const;

    // Generic list reader: `element` reads one value with whatever rule the record needs.
    template<typename T, typename F>
    std::optional<QList<T>> listWith(std::string_view key, F element) const
    {
        const boost::json::value *v = value(key);
        if (!v)
            return std::nullopt;
        if (!v->is_array())
            throw typeError(key, "a list");
        QList<T> out;
        const auto &items = v->get_array();
        out.reserve(qsizetype(items.size()));
        for (std::size_t i = 0; i < items.size(); ++i) {
            try {
                out.append(element(*this, items[i]));
            } catch (const ReadError &e) {
                throw e.nestedIn(keyName(key) + u'[' + QString::number(i) + u']');
            }
        }
        return out;
    }

    // Reads one bare value under a rule (for list elements).
    static QString textValue(const boost::json::value &v);
    static double decimalValue(const boost::json::value &v);
    static qint64 wholeValue(const boost::json::value &v);

private:
    const boost::json::value *value(std::string_view key) const;
    static QString keyName(std::string_view key);
    static ReadError typeError(std::string_view key, const char *expected);
    static ReadError missing(std::string_view key);

    template<typename R>
    static R nested(std::string_view key, const boost::json::object &o)
    {
        try {
            return R::fromJson(o);
        } catch (const ReadError &e) {
            throw e.nestedIn(keyName(key));
        }
    }

    const boost::json::object &m_object;
    // Where the next key is looked for first: records mostly read keys in the order the server
    // writes them, and one key comparison is cheaper than a hashed lookup.
    mutable std::size_t m_next = 0;
};

// Builds one object in the order the record writes its keys; absent values become null.
class Writer
{
public:
    Writer &add(std::string_view key, const std::optional<QString> &v);
    Writer &add(std::string_view key, const QString &v);
    Writer &add(std::string_view key, const char16_t *v) { return add(key, QString::fromUtf16(v)); }
    Writer &add(std::string_view key, std::optional<qint64> v);
    Writer &add(std::string_view key, std::optional<int> v);
    Writer &add(std::string_view key, std::optional<double> v);
    Writer &add(std::string_view key, std::optional<bool> v);
    Writer &add(std::string_view key, const std::optional<DateTimeValue> &v);
    Writer &add(std::string_view key, const std::optional<boost::json::value> &v);
    Writer &add(std::string_view key, const std::optional<boost::json::object> &v);
    Writer &add(std::string_view key, const std::optional<boost::json::array> &v);
    Writer &add(std::string_view key, const std::optional<QList<QString>> &v);
    Writer &add(std::string_view key, const std::optional<QList<double>> &v);
    Writer &add(std::string_view key, const std::optional<QList<qint64>> &v);
    Writer &addNull(std::string_view key);

    // Fields the record always fills. Without these a plain double, bool or int would match
    // every optional overload above equally and not compile.
    Writer &add(std::string_view key, double v);
    Writer &add(std::string_view key, const DateTimeValue &v);
    Writer &add(std::string_view key, const boost::json::object &v);
    Writer &add(std::string_view key, const boost::json::array &v);

    template<typename B>
    requires std::same_as<B, bool> Writer &add(std::string_view key, B v)
    {
        m_object[key] = v;
        return *this;
    }

    template<std::integral I>
    requires(!std::same_as<I, bool>) Writer &add(std::string_view key, I v)
    {
        if constexpr (std::is_unsigned_v<I>) {
            if (std::uint64_t(v) > std::uint64_t(INT64_MAX)) {
                m_object[key] = std::uint64_t(v);
                return *this;
            }
        }
        m_object[key] = std::int64_t(v);
        return *this;
    }

    // A narrow literal would otherwise become the flag `true`; texts are u"..."_s.
    Writer &add(std::string_view key, const char *v) = delete;

    template<typename R>
    requires requires(const R &r) { r.toJson(); }
    Writer &add(std::string_view key, const R &r)
    {
        m_object[key] = r.toJson();
        return *this;
    }

    // A nested record (anything with toJson()); std::nullopt writes null.
    template<typename R>
    requires requires(const R &r) { r.toJson(); }
    Writer &add(std::string_view key, const std::optional<R> &r)
    {
        if (!r)
            return addNull(key);
        m_object[key] = r->toJson();
        return *this;
    }

    template<typename R>
    requires requires(const R &r) { r.toJson(); }
    Writer &add(std::string_view key, const std::optional<QList<R>> &list)
    {
        if (!list)
            return addNull(key);
        boost::json::array out;
        out.reserve(std::size_t(list->size()));
        for (const R &r : *list)
            out.emplace_back(r.toJson());
        m_object[key] = std::move(out);
        return *this;
    }

    template<typename R>
    requires requires(const R &r) { r.toJson(); }
    Writer &add(std::string_view key, const QList<R> &list)
    {
        return add(key, std::optional<QList<R>>(list));
    }

    boost::json::object take() { return std::move(m_object); }

private:
    boost::json::object m_object;
};

// List codecs: JSON text holding a list of objects <-> records.
template<typename R>
QList<R> listFromJson(std::string_view text)
{
    const boost::json::value tree = parseForReading(text);
    if (!tree.is_array())
        throw ReadError(QString(), QStringLiteral("expected a JSON list"));
    const boost::json::array &items = tree.get_array();
    QList<R> out;
    out.reserve(qsizetype(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].is_object())
            throw ReadError(u'[' + QString::number(i) + u']', QStringLiteral("expected an object"));
        try {
            out.append(R::fromJson(items[i].get_object()));
        } catch (const ReadError &e) {
            throw e.nestedIn(u'[' + QString::number(i) + u']');
        }
    }
    return out;
}

template<typename R>
std::string listToJson(const QList<R> &records)
{
    boost::json::array out;
    out.reserve(std::size_t(records.size()));
    for (const R &r : records)
        out.emplace_back(r.toJson());
    return encode(out);
}

} // namespace codec
