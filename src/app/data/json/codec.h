#pragma once

// Record codec: how every server record is read from and written to JSON.
// Values are Boost.JSON (it keeps key order and tells 5 from 5.0); the text encoder is ours
// because the server-facing text rules (decimals, exponents, escaping) are exact.

#include "app/data/json/date_time_value.h"

#include <QList>
#include <QString>

#include <boost/json.hpp>

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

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
// drop for a tree that is read into records and thrown away. Not for values that are kept and
// changed, since an arena never gives memory back until it goes.
boost::json::value parseForReading(std::string_view text);

class ParseArena;

// The parse the list codecs read from, held for the scope of one read: its values live in an
// arena the tree owns alone, so dropping the tree frees a few large blocks instead of walking
// every value, and building it takes no reference counts. Nothing read from it may keep a value
// of the tree: a reader copies what it holds as it came onto the default heap
// (`boost::json::value(v, boost::json::storage_ptr())`), as the Reader's own rules do.
class TextWriter;

class ReadingTree
{
public:
    explicit ReadingTree(std::string_view text);
    ReadingTree(const ReadingTree &) = delete;
    ReadingTree &operator=(const ReadingTree &) = delete;
    ~ReadingTree();

    const boost::json::value &value() const { return m_value; }

private:
    std::unique_ptr<ParseArena> m_arena;
    boost::json::value m_value; // declared after the arena, so it goes first
};

// Compact JSON text with keys in object order, shortest round-trip decimals ("5.0", "0.1",
// "1e+21", "1e-7") and escaping of only the quotation mark, backslash and control characters.
// Throws WriteError on a non-finite number.
std::string encode(const boost::json::value &value);
QByteArray encodeBytes(const boost::json::value &value);

QString toQString(const boost::json::string &s);
boost::json::string toJsonString(const QString &s);

// The two kinds of record: one that declares a field table (`static constexpr auto fields()`,
// read and written by the generic code below) and one with a hand-written `fromJson` and
// `toJson`. Everything that reads or writes a nested record accepts both.
template<typename R>
concept HasFieldTable = requires
{
    R::fields();
};
template<typename R>
concept ReadableRecord = HasFieldTable<R> || requires(const boost::json::object &o)
{
    {
        R::fromJson(o)
        } -> std::convertible_to<R>;
};
template<typename R>
concept WritableRecord = HasFieldTable<R> || requires(const R &r)
{
    {
        r.toJson()
        } -> std::convertible_to<boost::json::object>;
};

// A record declared with CODEC_RECORD: its reader and writer are compiled once, where its
// CODEC_RECORD_DEFINE stands, and every other unit only calls them. Checked against the record
// itself, so a record deriving from another is not taken for it.
template<typename R>
concept DefinedOutOfLine = std::same_as<typename R::CodecRecordType, R>;

template<ReadableRecord R>
R read(const boost::json::object &object);
template<WritableRecord R>
boost::json::object write(const R &record);

// The single-value rules, for the generic readers; `key` only names the value in the error.
namespace rules {
QString keyName(std::string_view key);
ReadError typeError(std::string_view key, const char *expected);
ReadError missing(std::string_view key);
QString text(const boost::json::value &v, std::string_view key);
qint64 whole(const boost::json::value &v, std::string_view key);
double decimal(const boost::json::value &v, std::string_view key);
bool flag(const boost::json::value &v, std::string_view key);
DateTimeValue date(const boost::json::value &v, std::string_view key);
} // namespace rules

namespace detail {
// Keys are short: compared here, eight bytes a load, instead of through a call to memcmp.
inline bool sameKey(const char *a, const char *b, std::size_t size)
{
    for (; size >= 8; a += 8, b += 8, size -= 8) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        if (x != y)
            return false;
    }
    for (; size > 0; ++a, ++b, --size) {
        if (*a != *b)
            return false;
    }
    return true;
}
} // namespace detail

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
    // The key's value when present and not null. The key where the last one was found is
    // compared here, inline, where the table's key is a constant; any other place is searched.
    const boost::json::value *lookup(std::string_view key) const
    {
        if (m_next < m_object.size()) {
            const boost::json::key_value_pair &next = m_object.begin()[m_next];
            const boost::json::string_view k = next.key();
            if (k.size() == key.size() && detail::sameKey(k.data(), key.data(), key.size())) {
                ++m_next;
                return next.value().is_null() ? nullptr : &next.value();
            }
        }
        return search(key);
    }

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
        const boost::json::value *v = lookup(key);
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
        const boost::json::value *v = lookup(key);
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
            return codec::read<R>(element.get_object());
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
        const boost::json::value *v = lookup(key);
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
    const boost::json::value *search(std::string_view key) const;
    static QString keyName(std::string_view key) { return rules::keyName(key); }
    static ReadError typeError(std::string_view key, const char *expected)
    {
        return rules::typeError(key, expected);
    }
    static ReadError missing(std::string_view key) { return rules::missing(key); }

    template<typename R>
    static R nested(std::string_view key, const boost::json::object &o)
    {
        try {
            return codec::read<R>(o);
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

    // A nested record of either kind; std::nullopt writes null.
    template<WritableRecord R>
    Writer &add(std::string_view key, const R &r)
    {
        m_object[key] = codec::write(r);
        return *this;
    }

    template<WritableRecord R>
    Writer &add(std::string_view key, const std::optional<R> &r)
    {
        if (!r)
            return addNull(key);
        m_object[key] = codec::write(*r);
        return *this;
    }

    template<WritableRecord R>
    Writer &add(std::string_view key, const std::optional<QList<R>> &list)
    {
        if (!list)
            return addNull(key);
        boost::json::array out;
        out.reserve(std::size_t(list->size()));
        for (const R &r : *list)
            out.emplace_back(codec::write(r));
        m_object[key] = std::move(out);
        return *this;
    }

    template<WritableRecord R>
    Writer &add(std::string_view key, const QList<R> &list)
    {
        return add(key, std::optional<QList<R>>(list));
    }

    boost::json::object take() { return std::move(m_object); }

private:
    boost::json::object m_object;
};

namespace detail {
using ListElementReader = void (*)(void *context, const boost::json::value &element,
                                   std::size_t index);
// Parses `text`, which must be a JSON list, and calls `read` with each element as soon as the
// parser has it, in a tree of its own that is gone when `read` returns (the ReadingTree rule:
// nothing may keep a value of it). A page of records is read while its text is in cache, and
// no tree of the whole page is built. Throws as a read of the whole tree would: malformed text
// first, then a value that is not a list, then what `read` threw for the first element it
// threw for.
void readListElements(std::string_view text, ListElementReader read, void *context);
} // namespace detail

// ---- Reading text straight into records --------------------------------------------------
//
// A list of records with field tables is read from the parser's events into the records'
// members, without a tree in between: building and walking the tree was most of a page's
// decode. Every value still goes through the tree path's own rules (a number or a rare kind of
// text as a one-value tree; a member held as a tree, or a record with a hand-written reader, as
// the tree of that member alone), so the two paths cannot disagree on a value. Anything the
// streamed read does not take as it comes (malformed text, a value a rule refuses, a key given
// twice, a list element that is not an object) makes it give up, and the tree path reads the
// text again and decides: failures are reported by the one path, exactly as before.
namespace detail {

struct Frame;

// What one streamed read shares between its frames (kept in codec.cpp): where one-value trees
// are built, and where its texts are written.
class ReadState;

// A text of the streamed read as a QString, made in the read's blocks of texts (codec.cpp).
QString streamedText(ReadState &state, std::string_view s);
// Where a one-value tree of a text may be built during the read.
const boost::json::storage_ptr &readStorage(ReadState &state);

// What a container opened in a frame's current place becomes.
enum class Opened { Frame, Skip, Collect };

// Thrown inside the streamed read to give up on it.
struct GiveUp
{};

// How one kind of container (a record, or a list of one element type) takes the parser's
// events. Each may throw: the streamed read is then abandoned.
struct FrameOps
{
    // The key of the next value (records only).
    void (*key)(Frame &frame, std::string_view key);
    // A number, flag or null; or a container collected as a tree, when `open` asked for that.
    void (*value)(Frame &frame, const boost::json::value &v);
    // A text.
    void (*text)(Frame &frame, std::string_view s, ReadState &state);
    // A container opening in the current place: a frame of its own (written to `child`), left
    // out, or collected as a tree and handed to `value` once it closes.
    Opened (*open)(Frame &frame, bool array, Frame &child);
    // The frame's own container closed.
    void (*close)(Frame &frame);
};

struct Frame
{
    const FrameOps *ops = nullptr;
    void *target = nullptr;
    std::size_t slot = 0; // the field the next value goes to
    std::size_t hint = 0; // where the next key is looked for first
    std::array<std::uint64_t, 4> seen{};
    // A list's: where the length of the last list read into the same field is kept.
    qsizetype *lastLength = nullptr;
};

// Feeds `text`, which must be a JSON list, to the frame `root` over `list`. False when the read
// gave up; `list` then holds anything.
bool readListStreamed(std::string_view text, const FrameOps &root, void *list);

template<typename T, bool Local, bool SkipStrings>
const FrameOps &listFrameOps();

// The tree path: each element parsed into a tree of its own and read from it.
template<ReadableRecord R>
QList<R> listFromJsonThroughTree(std::string_view text)
{
    QList<R> out;
    const ListElementReader read = [](void *context, const boost::json::value &item,
                                      std::size_t i) {
        if (!item.is_object())
            throw ReadError(u'[' + QString::number(i) + u']', QStringLiteral("expected an object"));
        try {
            static_cast<QList<R> *>(context)->append(codec::read<R>(item.get_object()));
        } catch (const ReadError &e) {
            throw e.nestedIn(u'[' + QString::number(i) + u']');
        }
    };
    readListElements(text, read, &out);
    return out;
}

// The streamed read alone: empty when it gave up.
template<HasFieldTable R>
std::optional<QList<R>> listFromJsonStreamed(std::string_view text)
{
    QList<R> out;
    if (!readListStreamed(text, listFrameOps<QList<R>, false, false>(), &out))
        return std::nullopt;
    return out;
}

template<ReadableRecord R>
QList<R> listFromJsonHere(std::string_view text)
{
    if constexpr (HasFieldTable<R>) {
        if (std::optional<QList<R>> streamed = detail::listFromJsonStreamed<R>(text))
            return std::move(*streamed);
    }
    return detail::listFromJsonThroughTree<R>(text);
}

// `notObject` is the reason given for an element that is not an object.
template<ReadableRecord R>
QList<R> readObjectsHere(const boost::json::array &items, const QString &at,
                         const char16_t *notObject = u"expected an object")
{
    QList<R> out;
    out.reserve(qsizetype(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const boost::json::value &item = items[i];
        if (!item.is_object())
            throw ReadError(at + u'[' + QString::number(i) + u']', QString::fromUtf16(notObject));
        try {
            out.append(codec::read<R>(item.get_object()));
        } catch (const ReadError &e) {
            throw e.nestedIn(at + u'[' + QString::number(i) + u']');
        }
    }
    return out;
}

} // namespace detail

// Each element of `items` read with the record's reader. An element that is not an object, or
// whose read fails, names `at` and its place ("data[3]", "data.docs[3].name"). A record declared
// with CODEC_RECORD has it compiled where its reader is.
template<ReadableRecord R>
QList<R> readObjects(const boost::json::array &items, const QString &at)
{
    if constexpr (DefinedOutOfLine<R>)
        return R::codecReadObjects(items, at);
    else
        return detail::readObjectsHere<R>(items, at);
}

// List codecs: JSON text holding a list of objects <-> records of either kind. A record declared
// with CODEC_RECORD has its list read compiled where its reader is.
template<ReadableRecord R>
QList<R> listFromJson(std::string_view text)
{
    if constexpr (DefinedOutOfLine<R>)
        return R::codecListFromJson(text);
    else
        return detail::listFromJsonHere<R>(text);
}

template<WritableRecord R>
std::string listToJson(const QList<R> &records)
{
    boost::json::array out;
    out.reserve(std::size_t(records.size()));
    for (const R &r : records)
        out.emplace_back(codec::write(r));
    return encode(out);
}

// A nested record held on the heap, read and written as an optional one. std::optional cannot
// hold its own enclosing type (a group's parent group), and it takes the whole size of a large
// record that mostly does not come (a sale's day register, a line's variation) in every holder:
// a year's decoded sales were mostly such empty room. A box takes a pointer's room when empty.
// It is used as std::optional is, copies deeply and compares by value, so a record holding one
// is still a plain value; empty reads from and writes as null.
template<typename R>
class Box
{
public:
    using value_type = R;

    Box() = default;
    Box(std::nullopt_t) {}
    Box(R value)
        : m_value(std::make_unique<R>(std::move(value)))
    {}
    // From an optional of the same record, as the records that keep it inline hold it.
    Box(const std::optional<R> &value)
        : m_value(value ? std::make_unique<R>(*value) : nullptr)
    {}
    Box(std::optional<R> &&value)
        : m_value(value ? std::make_unique<R>(std::move(*value)) : nullptr)
    {}
    Box(const Box &other)
        : m_value(other.m_value ? std::make_unique<R>(*other.m_value) : nullptr)
    {}
    Box(Box &&) noexcept = default;
    Box &operator=(const Box &other)
    {
        if (this != &other)
            m_value = other.m_value ? std::make_unique<R>(*other.m_value) : nullptr;
        return *this;
    }
    Box &operator=(Box &&) noexcept = default;
    ~Box() = default;

    bool has_value() const { return bool(m_value); }
    explicit operator bool() const { return bool(m_value); }
    const R &operator*() const { return *m_value; }
    R &operator*() { return *m_value; }
    const R *operator->() const { return m_value.get(); }
    R *operator->() { return m_value.get(); }
    const R &value() const
    {
        if (!m_value)
            throw std::bad_optional_access();
        return *m_value;
    }
    R &value()
    {
        if (!m_value)
            throw std::bad_optional_access();
        return *m_value;
    }
    template<typename U>
    R value_or(U &&fallback) const
    {
        return m_value ? *m_value : static_cast<R>(std::forward<U>(fallback));
    }
    template<typename... Args>
    R &emplace(Args &&...args)
    {
        m_value = std::make_unique<R>(std::forward<Args>(args)...);
        return *m_value;
    }
    void reset() noexcept { m_value.reset(); }
    // The optional the caller's code may need where an inline one is asked for.
    std::optional<R> toOptional() const
    {
        return m_value ? std::optional<R>(*m_value) : std::nullopt;
    }

    friend bool operator==(const Box &a, const Box &b)
    {
        if (!a.m_value || !b.m_value)
            return !a.m_value && !b.m_value;
        return *a.m_value == *b.m_value;
    }
    friend bool operator==(const Box &a, std::nullopt_t) { return !a.m_value; }

private:
    std::unique_ptr<R> m_value;
};

// A nested record that the server may send as its bare id when it did not expand it. Whichever
// arrived is kept and written back as it came: writing null in place of the id would drop the
// link the next time the holding record is saved.
template<typename R>
class Link
{
public:
    Link(R record)
        : m_value(std::move(record))
    {}
    Link(QString id)
        : m_value(std::move(id))
    {}

    // The record when one arrived, otherwise null.
    const R *record() const { return std::get_if<R>(&m_value); }
    R *record() { return std::get_if<R>(&m_value); }
    // The id text when only the id arrived.
    const QString *idText() const { return std::get_if<QString>(&m_value); }

    friend bool operator==(const Link &, const Link &) = default;

private:
    std::variant<QString, R> m_value;
};

// ---- Field tables -------------------------------------------------------------------------
//
// A record names each key once, in a table of key, member and the exceptions to its rule:
//
//     template<typename M = TaxSchemeModel>
//     static constexpr auto fields()
//     {
//         using codec::field;
//         return codec::fields(field("_id", &M::id), field("value", &M::value),
//                              field("createdAt", &M::createdAt, codec::localDate));
//     }
//
// The table is a template, its members named through M, so that it is built only in the units
// that read or write the record (for a CODEC_RECORD, the one unit of its CODEC_RECORD_DEFINE).
// The body of a plain member function is compiled where the class stands: every unit that
// included a sale's header built the tables of the sale and of all it nests, about 6 s of CPU
// each, in 140 units. scripts/checks refuses a table in a header that is not a template.
//
// The member's type picks the rule; a plain type is required, an optional one may be absent:
//   QString / std::optional<QString>               text
//   qint64 / std::optional<qint64>                 whole number: 5.0 and 5e0 are refused
//   double / std::optional<double>                 decimal: any JSON number
//   bool / std::optional<bool>                     flag
//   DateTimeValue / std::optional<DateTimeValue>   date, kept in the zone its text names
//   R / std::optional<R>                           nested record, of either kind
//   QList<E> / std::optional<QList<E>>             list, each element under E's rule
//   boost::json::value, std::optional of it        as is: any JSON value, held unchanged
//   std::optional<boost::json::object / array>     a JSON object / list held unchanged
//   Box<R>                                         nested record, optional, held on the heap
//   std::optional<Link<R>>                         a record, or its id text kept as it came
// Absent and null are the same to every rule; an empty optional is written as null.
//
// The table's order is the order keys are written in. Reading looks each key up, trying first
// where the previous one was found, so the order the server sends them in only costs time;
// a record whose keys are written in another order than its members are listed keeps its
// members in their order and its table in the writing order.

// The exceptions, as tags after the member.
namespace tag {
struct WriteOnly
{};
struct ReadOnly
{};
struct EmptyWhenAbsent
{};
struct RecordOrId
{};
struct LocalDate
{};
template<typename V>
struct Default
{
    V value;
};
struct NumericText
{};
struct SkipIds
{};
struct EmptyListWhenNull
{};
struct Required
{};
struct DayText
{};
template<typename V>
struct NullWrittenAs
{
    V value;
};
struct TrueOnly
{};
} // namespace tag

// Written but never read: the record keeps what the caller put there.
inline constexpr tag::WriteOnly writeOnly{};
// Read but never written.
inline constexpr tag::ReadOnly readOnly{};
// A list that reads absent or null as the empty list (and is always written as a list), or a
// record read from an empty object when absent or null, so that its own defaults apply.
inline constexpr tag::EmptyWhenAbsent emptyWhenAbsent{};
// An optional record that the server may send as its bare id instead; the id reads as empty.
inline constexpr tag::RecordOrId recordOrId{};
// A date converted to local time, so it is shown and written back without a zone.
inline constexpr tag::LocalDate localDate{};
// What an absent or null key reads as: a value, a u"..." text, or a function making the value
// (for values that cannot be constants, such as records).
template<typename V>
constexpr tag::Default<V> byDefault(V value)
{
    return {value};
}
// A decimal that may also arrive as a text holding a number ("120.50"); written as a number.
inline constexpr tag::NumericText numericText{};
// A list of records whose text elements (ids the server did not expand) are left out.
inline constexpr tag::SkipIds skipIds{};
// An optional list written as an empty list when it is null (it still reads absent as null).
inline constexpr tag::EmptyListWhenNull emptyListWhenNull{};
// An optional member that every read must find (absent or null fails), while a record made in
// code may leave it empty and is then written with null.
inline constexpr tag::Required required{};
// A date written as its day alone, "YYYY-MM-DD", in the zone it is held in (the UTC day of a
// date read with "Z"); reading is unchanged. An empty one is written as null.
inline constexpr tag::DayText dayText{};
// What an empty optional is written as, where the server needs a value (reading is unchanged).
template<typename V>
constexpr tag::NullWrittenAs<V> nullWrittenAs(V value)
{
    return {value};
}

// A flag that is true only for the JSON value true: absent, null and any other value, of any
// kind, read as false and never fail. Written as it holds (an empty optional as null).
inline constexpr tag::TrueOnly trueOnly{};

// The read rule a field ends up with, for tests and tools that walk a table. TrueOnly refuses
// nothing.
enum class Rule {
    Text,
    Whole,
    Decimal,
    Flag,
    Date,
    Record,
    RecordOrId,
    List,
    AsIs,
    Object,
    Array,
    TrueOnly
};

namespace detail {

template<typename T>
struct Optional : std::false_type
{
    using Value = T;
};
template<typename T>
struct Optional<std::optional<T>> : std::true_type
{
    using Value = T;
};

template<typename T>
struct List : std::false_type
{};
template<typename E>
struct List<QList<E>> : std::true_type
{
    using Element = E;
};

template<typename T>
struct Optional<Box<T>> : std::true_type
{
    using Value = Box<T>;
};

template<typename T>
struct IsBox : std::false_type
{};
template<typename T>
struct IsBox<Box<T>> : std::true_type
{
    using Record = T;
};
template<typename T>
struct IsLink : std::false_type
{};
template<typename T>
struct IsLink<Link<T>> : std::true_type
{
    using Record = T;
};

template<typename T>
struct IsDefault : std::false_type
{};
template<typename V>
struct IsDefault<tag::Default<V>> : std::true_type
{};
template<typename T>
struct IsNullWrittenAs : std::false_type
{};
template<typename V>
struct IsNullWrittenAs<tag::NullWrittenAs<V>> : std::true_type
{};

template<typename T>
inline constexpr bool noRuleFor = false;

// Whether a member holds a record. A box is not asked of its record: its table is still being read.
template<typename T>
constexpr bool holdsRecord()
{
    if constexpr (IsBox<T>::value)
        return true;
    else
        return ReadableRecord<T> || WritableRecord<T>;
}

template<typename T>
constexpr Rule ruleOf()
{
    if constexpr (std::is_same_v<T, QString>)
        return Rule::Text;
    else if constexpr (std::is_same_v<T, qint64>)
        return Rule::Whole;
    else if constexpr (std::is_same_v<T, double>)
        return Rule::Decimal;
    else if constexpr (std::is_same_v<T, bool>)
        return Rule::Flag;
    else if constexpr (std::is_same_v<T, DateTimeValue>)
        return Rule::Date;
    else if constexpr (std::is_same_v<T, boost::json::value>)
        return Rule::AsIs;
    else if constexpr (std::is_same_v<T, boost::json::object>)
        return Rule::Object;
    else if constexpr (std::is_same_v<T, boost::json::array>)
        return Rule::Array;
    else if constexpr (List<T>::value)
        return Rule::List;
    else if constexpr (IsLink<T>::value)
        return Rule::RecordOrId;
    else if constexpr (holdsRecord<T>())
        return Rule::Record;
    else
        static_assert(noRuleFor<T>, "no read rule for this member type");
}

template<typename... Tags>
constexpr std::size_t defaultIndex()
{
    constexpr bool isDefault[] = {IsDefault<Tags>::value..., false};
    std::size_t i = 0;
    while (i < sizeof...(Tags) && !isDefault[i])
        ++i;
    return i;
}

template<typename... Tags>
constexpr std::size_t nullWrittenAsIndex()
{
    constexpr bool is[] = {IsNullWrittenAs<Tags>::value..., false};
    std::size_t i = 0;
    while (i < sizeof...(Tags) && !is[i])
        ++i;
    return i;
}

// A decimal written as a text: optional sign, digits with an optional fraction, an optional
// exponent, white space around; nothing else (no "inf", "nan", hexadecimal or empty text).
inline std::optional<double> numericTextValue(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128)
            ++i;
        return i - from;
    };
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    qsizetype mantissa = digits();
    if (i < t.size() && t[i] == u'.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return std::nullopt;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        if (digits() == 0)
            return std::nullopt;
    }
    if (i != t.size())
        return std::nullopt;
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace detail

template<typename R, typename M, typename... Tags>
struct Field
{
    using Record = R;
    using Member = M;
    using Value = typename detail::Optional<M>::Value;

    static constexpr bool optional = detail::Optional<M>::value;
    static constexpr bool read = !(std::is_same_v<Tags, tag::WriteOnly> || ...);
    static constexpr bool written = !(std::is_same_v<Tags, tag::ReadOnly> || ...);
    static constexpr bool emptyWhenAbsent = (std::is_same_v<Tags, tag::EmptyWhenAbsent> || ...);
    static constexpr bool orId = (std::is_same_v<Tags, tag::RecordOrId> || ...);
    static constexpr bool local = (std::is_same_v<Tags, tag::LocalDate> || ...);
    static constexpr bool numeric = (std::is_same_v<Tags, tag::NumericText> || ...);
    static constexpr bool skipIds = (std::is_same_v<Tags, tag::SkipIds> || ...);
    static constexpr bool emptyListWhenNull = (std::is_same_v<Tags, tag::EmptyListWhenNull> || ...);
    static constexpr bool dayText = (std::is_same_v<Tags, tag::DayText> || ...);
    static constexpr bool trueOnly = (std::is_same_v<Tags, tag::TrueOnly> || ...);
    static constexpr std::size_t defaultAt = detail::defaultIndex<Tags...>();
    static constexpr bool hasDefault = defaultAt < sizeof...(Tags);
    static constexpr std::size_t nullWrittenAt = detail::nullWrittenAsIndex<Tags...>();
    static constexpr bool hasNullWrittenAs = nullWrittenAt < sizeof...(Tags);
    static constexpr Rule rule = orId       ? Rule::RecordOrId
                                 : trueOnly ? Rule::TrueOnly
                                            : detail::ruleOf<Value>();
    static constexpr bool requiredTag = (std::is_same_v<Tags, tag::Required> || ...);
    static constexpr bool required = requiredTag || (!optional && !hasDefault && !emptyWhenAbsent &&
                                                     !trueOnly && rule != Rule::AsIs);

    static_assert(read || written, "a field that is neither read nor written");
    static_assert(!orId || (optional && detail::ruleOf<Value>() == Rule::Record),
                  "record-or-id needs an optional record");
    static_assert(!local || std::is_same_v<Value, DateTimeValue> ||
                      std::is_same_v<Value, QList<DateTimeValue>>,
                  "local date needs a date");
    static_assert(!emptyWhenAbsent || (!optional && (rule == Rule::List || rule == Rule::Record)),
                  "empty-when-absent needs a plain list or record");
    static_assert(!numeric || std::is_same_v<Value, double>, "numeric text needs a decimal");
    static_assert(!skipIds || rule == Rule::List, "skipping ids needs a list");
    static_assert(!emptyListWhenNull || (optional && rule == Rule::List),
                  "empty list when null needs an optional list");
    static_assert(!hasNullWrittenAs || optional, "a written default needs an optional member");
    static_assert(!dayText || std::is_same_v<Value, DateTimeValue>, "a day text needs a date");
    static_assert(!trueOnly || (std::is_same_v<Value, bool> && !hasDefault && !requiredTag),
                  "true-only needs a flag without a default");
    static_assert(!requiredTag || (optional && !hasDefault && !orId),
                  "required needs an optional member without a default");

    std::string_view key;
    M R::*member;
    std::tuple<Tags...> tags;
};

template<std::size_t N, typename R, typename M, typename... Tags>
constexpr Field<R, M, Tags...> field(const char (&key)[N], M R::*member, Tags... tags)
{
    return {std::string_view(key, N - 1), member, std::tuple<Tags...>(tags...)};
}

template<typename... F>
constexpr std::tuple<F...> fields(F... f)
{
    return std::tuple<F...>(f...);
}

// One field of a table as plain data.
struct FieldInfo
{
    std::string_view key;
    Rule rule;
    bool read;
    bool written;
    bool required;
};

namespace detail {

template<HasFieldTable R>
struct Table
{
    static constexpr auto value = R::fields();
    static constexpr std::size_t size = std::tuple_size_v<std::remove_const_t<decltype(value)>>;
};

template<HasFieldTable R, std::size_t... I>
constexpr bool keysUnique(std::index_sequence<I...>)
{
    const std::array<std::string_view, sizeof...(I)> keys{std::get<I>(Table<R>::value).key...};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t j = i + 1; j < keys.size(); ++j) {
            if (keys[i] == keys[j])
                return false;
        }
    }
    return true;
}

template<typename T, typename V>
T fromDefault(const V &v)
{
    if constexpr (std::is_invocable_v<const V &>)
        return T(v());
    else if constexpr (std::is_same_v<T, QString>)
        return QString::fromUtf16(v);
    else
        return T(v);
}

template<typename T, bool Local>
T readPresent(const boost::json::value &v, std::string_view key);

template<typename T, bool Local, bool SkipStrings>
T readListHere(const boost::json::array &items, std::string_view key);

// The elements of a list under the element type's rule; with SkipStrings the text elements are
// left out, and the others are numbered as if those had never been there. A list of records
// declared with CODEC_RECORD is read where the record's reader is compiled (Local only reaches
// dates, which such a list reads under the record's own table).
template<typename T, bool Local, bool SkipStrings>
T readList(const boost::json::array &items, std::string_view key)
{
    using E = typename List<T>::Element;
    if constexpr (!SkipStrings && std::is_same_v<T, QList<E>> && DefinedOutOfLine<E>) {
        return E::codecReadList(items, key);
    } else {
        return readListHere<T, Local, SkipStrings>(items, key);
    }
}

template<typename T, bool Local, bool SkipStrings>
T readListHere(const boost::json::array &items, std::string_view key)
{
    using E = typename List<T>::Element;
    T out;
    out.reserve(qsizetype(items.size()));
    std::size_t i = 0;
    for (const boost::json::value &item : items) {
        if constexpr (SkipStrings) {
            if (item.is_string())
                continue;
        }
        try {
            if constexpr (ruleOf<E>() == Rule::Record) {
                if (!item.is_object())
                    throw ReadError(QString(), QStringLiteral("expected an object in the list"));
            }
            out.append(readPresent<E, Local>(item, {}));
        } catch (const ReadError &e) {
            throw e.nestedIn(rules::keyName(key) + u'[' + QString::number(i) + u']');
        }
        ++i;
    }
    return out;
}

// A value that is present and not null, under the rule of type T.
template<typename T, bool Local>
T readPresent(const boost::json::value &v, std::string_view key)
{
    if constexpr (std::is_same_v<T, QString>) {
        return rules::text(v, key);
    } else if constexpr (std::is_same_v<T, qint64>) {
        return rules::whole(v, key);
    } else if constexpr (std::is_same_v<T, double>) {
        return rules::decimal(v, key);
    } else if constexpr (std::is_same_v<T, bool>) {
        return rules::flag(v, key);
    } else if constexpr (std::is_same_v<T, DateTimeValue>) {
        if constexpr (Local)
            return rules::date(v, key).toLocal();
        else
            return rules::date(v, key);
    } else if constexpr (std::is_same_v<T, boost::json::value>) {
        // Copied onto the default heap: the object read may live in a parse arena that goes
        // when the read returns.
        return boost::json::value(v, boost::json::storage_ptr());
    } else if constexpr (std::is_same_v<T, boost::json::object>) {
        if (!v.is_object())
            throw rules::typeError(key, "an object");
        return boost::json::object(v.get_object(), boost::json::storage_ptr());
    } else if constexpr (std::is_same_v<T, boost::json::array>) {
        if (!v.is_array())
            throw rules::typeError(key, "a list");
        return boost::json::array(v.get_array(), boost::json::storage_ptr());
    } else if constexpr (IsBox<T>::value) {
        return T(readPresent<typename IsBox<T>::Record, Local>(v, key));
    } else if constexpr (IsLink<T>::value) {
        if (v.is_string())
            return T(rules::text(v, key));
        if (!v.is_object())
            throw rules::typeError(key, "an object or an id");
        return T(readPresent<typename IsLink<T>::Record, Local>(v, key));
    } else if constexpr (List<T>::value) {
        if (!v.is_array())
            throw rules::typeError(key, "a list");
        return readList<T, Local, false>(v.get_array(), key);
    } else {
        if (!v.is_object())
            throw rules::typeError(key, "an object");
        try {
            return codec::read<T>(v.get_object());
        } catch (const ReadError &e) {
            throw e.nestedIn(rules::keyName(key));
        }
    }
}

// What a key absent or null reads as.
template<typename F>
typename F::Member absentMember(const F &f)
{
    using M = typename F::Member;
    using T = typename F::Value;
    if constexpr (F::trueOnly)
        return M(false);
    // Missing is an error unless the member is optional, empty when absent or kept as is.
    else if constexpr (F::hasDefault)
        return M(fromDefault<T>(std::get<F::defaultAt>(f.tags).value));
    else if constexpr (F::requiredTag ||
                       !(F::optional || F::emptyWhenAbsent || F::rule == Rule::AsIs))
        throw rules::missing(f.key);
    else if constexpr (F::optional)
        return std::nullopt;
    else if constexpr (F::emptyWhenAbsent && F::rule != Rule::List)
        return codec::read<M>(boost::json::object());
    else
        return M(); // an empty list, or null kept as is
}

// What a key present with a value other than null reads as.
template<typename F>
typename F::Member presentMember(const F &f, const boost::json::value &v)
{
    using M = typename F::Member;
    using T = typename F::Value;
    if constexpr (F::trueOnly)
        return M(v.is_bool() && v.get_bool());
    if constexpr (F::orId) {
        if (v.is_string())
            return std::nullopt;
        if (!v.is_object())
            throw rules::typeError(f.key, "an object or an id");
    }
    if constexpr (F::numeric) {
        if (v.is_string()) {
            const std::optional<double> d = numericTextValue(rules::text(v, f.key));
            if (!d)
                throw rules::typeError(f.key, "a number");
            return *d;
        }
    }
    if constexpr (F::skipIds) {
        if (v.is_array())
            return readList<T, F::local, true>(v.get_array(), f.key);
    }
    return readPresent<T, F::local>(v, f.key);
}

template<typename F>
typename F::Member readMember(const Reader &r, const F &f)
{
    const boost::json::value *v = r.lookup(f.key);
    if (!v)
        return absentMember(f);
    return presentMember(f, *v);
}

template<typename T>
boost::json::value writeValue(const T &v)
{
    if constexpr (Optional<T>::value) {
        if (!v)
            return nullptr;
        return writeValue(*v);
    } else if constexpr (std::is_same_v<T, QString>) {
        return toJsonString(v);
    } else if constexpr (std::is_same_v<T, qint64>) {
        return std::int64_t(v);
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, bool>) {
        return v; // a non-finite decimal fails later, in encode()
    } else if constexpr (std::is_same_v<T, DateTimeValue>) {
        // An invalid (default-constructed) date holds no instant.
        if (!v.isValid())
            return nullptr;
        return toJsonString(v.toIsoString());
    } else if constexpr (std::is_same_v<T, boost::json::value> ||
                         std::is_same_v<T, boost::json::object> ||
                         std::is_same_v<T, boost::json::array>) {
        return boost::json::value(v, boost::json::storage_ptr());
    } else if constexpr (IsLink<T>::value) {
        if (const QString *id = v.idText())
            return toJsonString(*id);
        return codec::write(*v.record());
    } else if constexpr (List<T>::value) {
        boost::json::array out;
        out.reserve(std::size_t(v.size()));
        for (const auto &element : v)
            out.push_back(writeValue(element));
        return out;
    } else {
        return codec::write(v);
    }
}

// "YYYY-MM-DD" of the date in the zone it is held in; null for an invalid date.
inline boost::json::value dayTextValue(const DateTimeValue &v)
{
    if (!v.isValid())
        return nullptr;
    const QDate day = v.dateTime().date();
    const QChar zero = u'0';
    return toJsonString(QStringLiteral("%1-%2-%3")
                            .arg(day.year(), 4, 10, zero)
                            .arg(day.month(), 2, 10, zero)
                            .arg(day.day(), 2, 10, zero));
}

template<HasFieldTable R>
constexpr void checkTable()
{
    static_assert(keysUnique<R>(std::make_index_sequence<Table<R>::size>()),
                  "a key appears twice in the field table");
}

// The generic reader and writer of a field table. A record declared with CODEC_RECORD has them
// compiled once, into the unit that holds its CODEC_RECORD_DEFINE; everything else reaches them
// through read() and write().
template<HasFieldTable R>
R readTable(const boost::json::object &object)
{
    checkTable<R>();
    const Reader reader(object);
    R out;
    const auto readField = [&](const auto &f) {
        using F = std::remove_cvref_t<decltype(f)>;
        if constexpr (F::read)
            out.*(f.member) = detail::readMember(reader, f);
    };
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        (readField(std::get<I>(detail::Table<R>::value)), ...);
    }
    (std::make_index_sequence<detail::Table<R>::size>());
    return out;
}

template<HasFieldTable R>
boost::json::object writeTable(const R &record)
{
    checkTable<R>();
    boost::json::object out;
    out.reserve(detail::Table<R>::size);
    const auto writeField = [&](const auto &f) {
        using F = std::remove_cvref_t<decltype(f)>;
        if constexpr (F::written) {
            const auto &value = record.*(f.member);
            if constexpr (F::dayText) {
                if constexpr (F::optional)
                    out.emplace(f.key,
                                value ? detail::dayTextValue(*value) : boost::json::value(nullptr));
                else
                    out.emplace(f.key, detail::dayTextValue(value));
                return;
            } else if constexpr (F::emptyListWhenNull) {
                if (!value) {
                    out.emplace(f.key, boost::json::array());
                    return;
                }
            } else if constexpr (F::hasNullWrittenAs) {
                if (!value) {
                    out.emplace(f.key, detail::writeValue(detail::fromDefault<typename F::Value>(
                                           std::get<F::nullWrittenAt>(f.tags).value)));
                    return;
                }
            }
            out.emplace(f.key, detail::writeValue(value));
        }
    };
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        (writeField(std::get<I>(detail::Table<R>::value)), ...);
    }
    (std::make_index_sequence<detail::Table<R>::size>());
    return out;
}

// ---- Frames of the streamed read -----------------------------------------------------

template<typename T>
const FrameOps &frameOpsOf();

// Element types a list frame reads itself; lists of any other kind are collected as a tree.
template<typename E>
constexpr bool streamedElement()
{
    if constexpr (std::is_same_v<E, QString> || std::is_same_v<E, qint64> ||
                  std::is_same_v<E, double> || std::is_same_v<E, bool> ||
                  std::is_same_v<E, DateTimeValue>)
        return true;
    else
        return HasFieldTable<E>;
}

template<bool Local>
DateTimeValue dateText(std::string_view s)
{
    std::optional<DateTimeValue> date = DateTimeValue::parse(s);
    if (!date)
        throw GiveUp{};
    if constexpr (Local)
        return date->toLocal();
    else
        return *date;
}

inline boost::json::value textValue(std::string_view s, ReadState &state)
{
    return boost::json::value(boost::json::string_view(s.data(), s.size()), readStorage(state));
}

template<HasFieldTable R>
struct RecordFrame
{
    static constexpr std::size_t size = Table<R>::size;
    static constexpr std::size_t Unknown = std::size_t(-1);
    static_assert(size <= 4 * 64, "a field table too long for the streamed read's marks");

    template<std::size_t I>
    using FieldAt = std::remove_cvref_t<decltype(std::get<I>(Table<R>::value))>;

    static constexpr auto keys = []<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<std::string_view, size>{std::get<I>(Table<R>::value).key...};
    }
    (std::make_index_sequence<size>());
    static constexpr auto readable = []<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<bool, size>{FieldAt<I>::read...};
    }
    (std::make_index_sequence<size>());

    static R &record(Frame &frame) { return *static_cast<R *>(frame.target); }

    // A member record made anew in place: a temporary moved in costs a second construction, a
    // move of every field and a destruction, which for a record holding a product (dozens of
    // fields, nested records) was a large share of a page's read.
    template<typename T>
    static void fresh(T &member)
    {
        if constexpr (std::is_nothrow_default_constructible_v<T>) {
            std::destroy_at(&member);
            std::construct_at(&member);
        } else {
            member = T();
        }
    }

    // A key given twice is left to the tree path, which keeps one of them.
    static void mark(Frame &frame, std::size_t i)
    {
        std::uint64_t &word = frame.seen[i / 64];
        const std::uint64_t bit = std::uint64_t(1) << (i % 64);
        if (word & bit)
            throw GiveUp{};
        word |= bit;
    }
    static bool seen(const Frame &frame, std::size_t i)
    {
        return frame.seen[i / 64] & (std::uint64_t(1) << (i % 64));
    }

    // The readable fields grouped by the length of their keys, in table order within a length:
    // a key not where the last one was found is compared only with the keys of its length, and
    // one the record does not read (the server sends many) with few or none.
    static constexpr std::size_t longestKey = [] {
        std::size_t longest = 0;
        for (std::string_view k : keys)
            longest = std::max(longest, k.size());
        return longest;
    }();
    struct ByLength
    {
        std::array<std::uint16_t, size + 1> field{};
        std::array<std::uint16_t, longestKey + 2> from{}; // of each length, in `field`
    };
    static constexpr ByLength byLength = [] {
        ByLength b;
        std::array<std::uint16_t, longestKey + 2> count{};
        for (std::size_t i = 0; i < size; ++i) {
            if (readable[i])
                ++count[keys[i].size()];
        }
        for (std::size_t n = 0; n <= longestKey; ++n)
            b.from[n + 1] = std::uint16_t(b.from[n] + count[n]);
        std::array<std::uint16_t, longestKey + 2> at = b.from;
        for (std::size_t i = 0; i < size; ++i) {
            if (readable[i])
                b.field[at[keys[i].size()]++] = std::uint16_t(i);
        }
        return b;
    }();

    static void found(Frame &frame, std::size_t i)
    {
        frame.slot = i;
        frame.hint = i + 1 == size ? 0 : i + 1;
    }

    static void key(Frame &frame, std::string_view k)
    {
        // Keys mostly come in the table's order: the one after the last found first.
        if constexpr (size > 0) {
            if (const std::size_t i = frame.hint; readable[i] && keys[i].size() == k.size() &&
                                                  sameKey(keys[i].data(), k.data(), k.size())) {
                found(frame, i);
                return;
            }
        }
        if (k.size() <= longestKey) {
            for (std::size_t n = byLength.from[k.size()]; n < byLength.from[k.size() + 1]; ++n) {
                const std::size_t i = byLength.field[n];
                if (sameKey(keys[i].data(), k.data(), k.size())) {
                    found(frame, i);
                    return;
                }
            }
        }
        frame.slot = Unknown;
    }

    template<std::size_t I>
    static void fieldValue([[maybe_unused]] R &r, [[maybe_unused]] const boost::json::value &v)
    {
        using F = FieldAt<I>;
        if constexpr (F::read) {
            const F &f = std::get<I>(Table<R>::value);
            if (v.is_null())
                r.*(f.member) = absentMember(f);
            else
                r.*(f.member) = presentMember(f, v);
        }
    }

    template<std::size_t I>
    static void fieldText([[maybe_unused]] R &r, [[maybe_unused]] std::string_view s,
                          [[maybe_unused]] ReadState &state)
    {
        using F = FieldAt<I>;
        using M = typename F::Member;
        using T = typename F::Value;
        [[maybe_unused]] const F &f = std::get<I>(Table<R>::value);
        if constexpr (!F::read)
            return;
        else if constexpr (F::trueOnly)
            r.*(f.member) = M(false);
        else if constexpr (std::is_same_v<T, QString>)
            r.*(f.member) = M(streamedText(state, s));
        else if constexpr (std::is_same_v<T, DateTimeValue>)
            r.*(f.member) = M(dateText<F::local>(s));
        else
            fieldValue<I>(r, textValue(s, state));
    }

    template<std::size_t I>
    static Opened fieldOpen(R &r, [[maybe_unused]] bool array, [[maybe_unused]] Frame &child)
    {
        using F = FieldAt<I>;
        using M = typename F::Member;
        using T = typename F::Value;
        const F &f = std::get<I>(Table<R>::value);
        [[maybe_unused]] M &member = r.*(f.member);
        if constexpr (!F::read) {
            return Opened::Skip;
        } else if constexpr (F::trueOnly) {
            member = M(false);
            return Opened::Skip;
        } else if constexpr (IsBox<T>::value) {
            using E = typename IsBox<T>::Record;
            if constexpr (HasFieldTable<E>) {
                if (array)
                    throw GiveUp{};
                member = T(E());
                child = Frame{&frameOpsOf<E>(), &*member};
                return Opened::Frame;
            } else {
                return Opened::Collect;
            }
        } else if constexpr (IsLink<T>::value) {
            using E = typename IsLink<T>::Record;
            if constexpr (HasFieldTable<E>) {
                if (array)
                    throw GiveUp{};
                E *target;
                if constexpr (F::optional) {
                    member.emplace(E());
                    target = member->record();
                } else {
                    member = T(E());
                    target = member.record();
                }
                child = Frame{&frameOpsOf<E>(), target};
                return Opened::Frame;
            } else {
                return Opened::Collect;
            }
        } else if constexpr (List<T>::value) {
            if constexpr (streamedElement<typename List<T>::Element>()) {
                if (!array)
                    throw GiveUp{};
                T *list;
                if constexpr (F::optional) {
                    member.emplace();
                    list = &*member;
                } else {
                    member = T();
                    list = &member;
                }
                // The lists of one field in a page (each sale's lines, each bill's materials)
                // are mostly alike: reserved at the length of the last one read, a list is not
                // grown 1, 2, 4, 8, each step moving every element made so far (a line holding
                // a product moves dozens of fields).
                static thread_local qsizetype lastLength = 0;
                if (lastLength > 1)
                    list->reserve(lastLength);
                child = Frame{&listFrameOps<T, F::local, F::skipIds>(), list};
                child.lastLength = &lastLength;
                return Opened::Frame;
            } else {
                return Opened::Collect;
            }
        } else if constexpr (ruleOf<T>() == Rule::Record && HasFieldTable<T>) {
            if (array)
                throw GiveUp{};
            T *target;
            if constexpr (F::optional) {
                member.emplace();
                target = &*member;
            } else {
                fresh(member);
                target = &member;
            }
            child = Frame{&frameOpsOf<T>(), target};
            return Opened::Frame;
        } else {
            return Opened::Collect;
        }
    }

    using ValueFn = void (*)(R &, const boost::json::value &);
    using TextFn = void (*)(R &, std::string_view, ReadState &);
    using OpenFn = Opened (*)(R &, bool, Frame &);
    static constexpr auto valueFns = []<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<ValueFn, size>{&fieldValue<I>...};
    }
    (std::make_index_sequence<size>());
    static constexpr auto textFns = []<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<TextFn, size>{&fieldText<I>...};
    }
    (std::make_index_sequence<size>());
    static constexpr auto openFns = []<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<OpenFn, size>{&fieldOpen<I>...};
    }
    (std::make_index_sequence<size>());

    static void value(Frame &frame, const boost::json::value &v)
    {
        if (frame.slot == Unknown)
            return;
        mark(frame, frame.slot);
        valueFns[frame.slot](record(frame), v);
    }
    static void text(Frame &frame, std::string_view s, ReadState &state)
    {
        if (frame.slot == Unknown)
            return;
        mark(frame, frame.slot);
        textFns[frame.slot](record(frame), s, state);
    }
    static Opened open(Frame &frame, bool array, Frame &child)
    {
        if (frame.slot == Unknown)
            return Opened::Skip;
        const Opened opened = openFns[frame.slot](record(frame), array, child);
        // A collected value is marked when it arrives.
        if (opened != Opened::Collect)
            mark(frame, frame.slot);
        return opened;
    }
    // Every key the record reads that did not come reads as absent.
    static void close(Frame &frame)
    {
        R &r = record(frame);
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            ((seen(frame, I) ? void() : absentField<I>(r)), ...);
        }
        (std::make_index_sequence<size>());
    }

    template<std::size_t I>
    static void absentField([[maybe_unused]] R &r)
    {
        using F = FieldAt<I>;
        if constexpr (F::read) {
            const F &f = std::get<I>(Table<R>::value);
            if constexpr (F::hasDefault) {
                using V = std::remove_cvref_t<decltype(std::get<F::defaultAt>(f.tags).value)>;
                if constexpr (!std::is_invocable_v<const V &>) {
                    // A fixed default is made once: a text default is then shared by every
                    // record without it instead of allocated (and later freed) for each.
                    static const typename F::Member value = absentMember(f);
                    r.*(f.member) = value;
                } else {
                    r.*(f.member) = absentMember(f);
                }
            } else {
                r.*(f.member) = absentMember(f);
            }
        }
    }

    static constexpr FrameOps ops{&key, &value, &text, &open, &close};
};

// A list whose elements are read under E's rule: numbers, flags and texts as values, records
// in frames of their own. With SkipStrings the text elements are left out.
template<typename T, bool Local, bool SkipStrings>
struct ListFrame
{
    using E = typename List<T>::Element;
    static_assert(streamedElement<E>());

    static T &list(Frame &frame) { return *static_cast<T *>(frame.target); }

    static void key(Frame &, std::string_view) {}
    static void value([[maybe_unused]] Frame &frame, [[maybe_unused]] const boost::json::value &v)
    {
        if constexpr (HasFieldTable<E>)
            throw GiveUp{};
        else
            list(frame).append(readPresent<E, Local>(v, {}));
    }
    static void text([[maybe_unused]] Frame &frame, [[maybe_unused]] std::string_view s,
                     [[maybe_unused]] ReadState &state)
    {
        if constexpr (SkipStrings)
            return;
        else if constexpr (HasFieldTable<E>)
            throw GiveUp{};
        else if constexpr (std::is_same_v<E, QString>)
            list(frame).append(streamedText(state, s));
        else if constexpr (std::is_same_v<E, DateTimeValue>)
            list(frame).append(dateText<Local>(s));
        else
            list(frame).append(readPresent<E, Local>(textValue(s, state), {}));
    }
    static Opened open([[maybe_unused]] Frame &frame, [[maybe_unused]] bool array,
                       [[maybe_unused]] Frame &child)
    {
        if constexpr (HasFieldTable<E>) {
            if (array)
                throw GiveUp{};
            E &made = list(frame).emplaceBack();
            child = Frame{&frameOpsOf<E>(), &made};
            return Opened::Frame;
        } else {
            throw GiveUp{};
        }
    }
    // Capped, so that one long list does not make every later short one of its field hold room
    // it never uses.
    static constexpr qsizetype hintCap = 64;
    static void close(Frame &frame)
    {
        if (frame.lastLength) {
            T &l = list(frame);
            *frame.lastLength = std::min(l.size(), hintCap);
            // Room reserved at the last list's length, or grown past it, that this one left
            // empty is given back: a year's sales otherwise held half as many item lines again
            // in empty room, more than the lines' own texts.
            if (l.capacity() > l.size())
                l.squeeze();
        }
    }

    static constexpr FrameOps ops{&key, &value, &text, &open, &close};
};

// A list of records declared with CODEC_RECORD has its frame compiled where its reader is; Local
// only reaches dates, which the records' frames read under their own tables.
template<typename T, bool Local, bool SkipStrings>
const FrameOps &listFrameOps()
{
    using E = typename List<T>::Element;
    if constexpr (!SkipStrings && DefinedOutOfLine<E>)
        return E::codecListFrameOps();
    else
        return ListFrame<T, Local, SkipStrings>::ops;
}

// A record declared with CODEC_RECORD has its frame compiled where its reader is.
template<typename T>
const FrameOps &frameOpsOf()
{
    if constexpr (DefinedOutOfLine<T>)
        return T::codecFrameOps();
    else
        return RecordFrame<T>::ops;
}

} // namespace detail

template<ReadableRecord R>
R read(const boost::json::object &object)
{
    if constexpr (HasFieldTable<R> && !DefinedOutOfLine<R>)
        return detail::readTable<R>(object);
    else
        return R::fromJson(object);
}

template<WritableRecord R>
boost::json::object write(const R &record)
{
    if constexpr (HasFieldTable<R> && !DefinedOutOfLine<R>)
        return detail::writeTable(record);
    else
        return record.toJson();
}

// The table of a record as plain data, in its order.
template<HasFieldTable R>
constexpr auto fieldInfo()
{
    return []<std::size_t... I>(std::index_sequence<I...>)
    {
        const auto info = [](const auto &f) {
            using F = std::remove_cvref_t<decltype(f)>;
            return FieldInfo{f.key, F::rule, F::read, F::written, F::required};
        };
        return std::array<FieldInfo, sizeof...(I)>{info(std::get<I>(detail::Table<R>::value))...};
    }
    (std::make_index_sequence<detail::Table<R>::size>());
}

} // namespace codec

// Gives a record with a field table the `fromJson`, `toJson` and `==` that callers know records
// by. They are only declared here: CODEC_RECORD_DEFINE(R), in one source file of the library the
// record belongs to, compiles them. Generated inline they were compiled again in every unit that
// read, wrote or compared the record, which was most of the build's time. Equality defaulted out
// of line also lets records that hold each other compare: by then every record is complete.
// A record private to one source file need not be compared or streamed, hence
// [[maybe_unused]]. `codecFrameOps` is the record's frame for the streamed list read and
// `codecWriteText` its text writer (a nested record's was compiled again in every unit that wrote
// its holder's text). Its lists are read there too (a list field of another record, a list's
// text, a reply's list of objects): read inline, every unit that read a list of it compiled the
// list's growth code again, which was half the code of the record tests' largest unit.
#define CODEC_RECORD(R)                                                                            \
    using CodecRecordType = R;                                                                     \
    static R fromJson(const boost::json::object &json);                                            \
    boost::json::object toJson() const;                                                            \
    [[maybe_unused]] static const ::codec::detail::FrameOps &codecFrameOps();                      \
    [[maybe_unused]] static const ::codec::detail::FrameOps &codecListFrameOps();                  \
    [[maybe_unused]] static QList<R> codecReadList(const boost::json::array &items,                \
                                                   std::string_view key);                          \
    [[maybe_unused]] static QList<R> codecListFromJson(std::string_view text);                     \
    [[maybe_unused]] static QList<R> codecReadObjects(const boost::json::array &items,             \
                                                      const QString &at);                          \
    [[maybe_unused]] void codecWriteText(::codec::TextWriter &out) const;                          \
    [[maybe_unused]] bool operator==(const R &) const

// At global scope in one source file.
#define CODEC_RECORD_DEFINE(R)                                                                     \
    R R::fromJson(const boost::json::object &json)                                                 \
    {                                                                                              \
        return ::codec::detail::readTable<R>(json);                                                \
    }                                                                                              \
    boost::json::object R::toJson() const                                                          \
    {                                                                                              \
        return ::codec::detail::writeTable(*this);                                                 \
    }                                                                                              \
    const ::codec::detail::FrameOps &R::codecFrameOps()                                            \
    {                                                                                              \
        return ::codec::detail::RecordFrame<R>::ops;                                               \
    }                                                                                              \
    const ::codec::detail::FrameOps &R::codecListFrameOps()                                        \
    {                                                                                              \
        return ::codec::detail::ListFrame<QList<R>, false, false>::ops;                            \
    }                                                                                              \
    QList<R> R::codecReadList(const boost::json::array &items, std::string_view key)               \
    {                                                                                              \
        return ::codec::detail::readObjectsHere<R>(items, ::codec::rules::keyName(key),            \
                                                   u"expected an object in the list");             \
    }                                                                                              \
    QList<R> R::codecListFromJson(std::string_view text)                                           \
    {                                                                                              \
        return ::codec::detail::listFromJsonHere<R>(text);                                         \
    }                                                                                              \
    QList<R> R::codecReadObjects(const boost::json::array &items, const QString &at)               \
    {                                                                                              \
        return ::codec::detail::readObjectsHere<R>(items, at);                                     \
    }                                                                                              \
    void R::codecWriteText(::codec::TextWriter &out) const                                         \
    {                                                                                              \
        ::codec::detail::writeTableText(out, *this);                                               \
    }                                                                                              \
    bool R::operator==(const R &) const = default

// The text writer, whose code for each record CODEC_RECORD_DEFINE compiles.
#include "app/data/json/record_text.h"
