// Feeds arbitrary bytes through the JSON reader, the record Reader and Writer and the encoder.
// Checks: only ReadError/WriteError ever escape; text is accepted exactly when Boost.JSON's own
// parser accepts it; what the encoder writes reads back to an equal value and encodes to the
// same text again.
#include "app/data/json/codec.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// A record that reads each key under a rule picked by the key's length, so the fuzzer reaches
// every rule (nested records and lists included) without reading one value twice.
struct AnyRecord
{
    boost::json::object written;

    static AnyRecord fromJson(const boost::json::object &o)
    {
        const codec::Reader r(o);
        codec::Writer w;
        for (const boost::json::key_value_pair &member : o) {
            const std::string_view key(member.key().data(), member.key().size());
            switch (key.size() % 14) {
            case 0: w.add(key, r.text(key)); break;
            case 1: w.add(key, r.whole(key)); break;
            case 2: w.add(key, r.decimal(key)); break;
            case 3: w.add(key, r.flag(key)); break;
            case 4: w.add(key, r.date(key)); break;
            case 5: w.add(key, r.localDate(key)); break;
            case 6: w.add(key, r.record<AnyRecord>(key)); break;
            case 7: w.add(key, r.recordOrId<AnyRecord>(key)); break;
            case 8: w.add(key, r.list<AnyRecord>(key)); break;
            case 9: w.add(key, r.textList(key)); break;
            case 10: w.add(key, r.decimalList(key)); break;
            case 11: w.add(key, r.wholeList(key)); break;
            case 12: w.add(key, r.asIs(key)); break;
            case 13: w.add(key, r.object(key)); break;
            }
        }
        return AnyRecord{w.take()};
    }

    boost::json::object toJson() const { return written; }
};

// Records with field tables, one member under each rule and tag, for the streamed read: it must
// read a list exactly as the tree does, or give up where the tree fails.
struct Leaf
{
    std::optional<QString> n;
    std::optional<double> p;
    static constexpr auto fields()
    {
        return codec::fields(codec::field("n", &Leaf::n), codec::field("p", &Leaf::p));
    }
    bool operator==(const Leaf &) const = default;
};

struct TableRecord
{
    std::optional<QString> t;
    std::optional<qint64> w;
    double d = 0;
    std::optional<bool> f;
    bool only = false;
    std::optional<DateTimeValue> date;
    std::optional<DateTimeValue> local;
    std::optional<Leaf> leaf;
    std::optional<Leaf> orId;
    std::optional<codec::Link<Leaf>> link;
    codec::Box<TableRecord> box;
    QList<Leaf> leaves;
    std::optional<QList<Leaf>> skipped;
    std::optional<QList<QString>> texts;
    std::optional<QList<qint64>> wholes;
    std::optional<QList<DateTimeValue>> dates;
    std::optional<double> numeric;
    boost::json::value asIs;
    std::optional<boost::json::object> object;
    std::optional<boost::json::array> array;
    std::optional<AnyRecord> hand;
    QString byDefault;

    static constexpr auto fields()
    {
        using codec::field;
        using M = TableRecord;
        return codec::fields(
            field("t", &M::t), field("w", &M::w), field("d", &M::d, codec::byDefault(0.5)),
            field("f", &M::f), field("only", &M::only, codec::trueOnly), field("date", &M::date),
            field("local", &M::local, codec::localDate), field("leaf", &M::leaf),
            field("orId", &M::orId, codec::recordOrId), field("link", &M::link),
            field("box", &M::box), field("leaves", &M::leaves, codec::emptyWhenAbsent),
            field("skipped", &M::skipped, codec::skipIds), field("texts", &M::texts),
            field("wholes", &M::wholes), field("dates", &M::dates, codec::localDate),
            field("numeric", &M::numeric, codec::numericText), field("asIs", &M::asIs),
            field("object", &M::object), field("array", &M::array), field("hand", &M::hand),
            field("byDefault", &M::byDefault, codec::byDefault(u"x")));
    }
};

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_codec: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    boost::json::parse_options options;
    options.max_depth = 128;
    boost::json::error_code ec;
    boost::json::parse(boost::json::string_view(text.data(), text.size()), ec, {}, options);

    boost::json::value value;
    try {
        value = codec::parse(text);
    } catch (const codec::ReadError &) {
        if (!ec)
            fail("rejected text that Boost.JSON accepts");
        return 0;
    }
    if (ec)
        fail("accepted text that Boost.JSON rejects");

    std::string once;
    try {
        once = codec::encode(value);
    } catch (const codec::WriteError &) {
        return 0; // a number beyond the double range read as infinity
    }
    const boost::json::value again = codec::parse(once);
    if (again != value)
        fail("encoded text reads back to a different value");
    if (codec::encode(again) != once)
        fail("encoding is not stable");
    if (codec::encodeBytes(value).toStdString() != once)
        fail("encode and encodeBytes differ");

    try {
        if (value.is_object())
            codec::encode(AnyRecord::fromJson(value.get_object()).toJson());
        else if (value.is_array())
            codec::listToJson(codec::listFromJson<AnyRecord>(text));
    } catch (const codec::ReadError &) {
    }

    const std::optional<QList<TableRecord>> streamed =
        codec::detail::listFromJsonStreamed<TableRecord>(text);
    std::optional<std::string> tree;
    try {
        tree = codec::listToJson(codec::detail::listFromJsonThroughTree<TableRecord>(text));
    } catch (const codec::ReadError &) {
    } catch (const codec::WriteError &) {
        return 0;
    }
    if (streamed) {
        if (!tree)
            fail("the streamed read took a list the tree refuses");
        try {
            if (codec::listToJson(*streamed) != *tree)
                fail("the streamed read and the tree read differ");
        } catch (const codec::WriteError &) {
            fail("the streamed read wrote what the tree did not");
        }
    }
    return 0;
}
