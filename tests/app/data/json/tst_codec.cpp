#include "app/data/json/codec.h"
#include "app/data/json/date_time_text.h"
#include "app/data/json/record_text.h"
#include "support/test_main.h"

#include <QDateTime>
#include <QTest>

#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <random>

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

// Small records shaped like the server's: a nested record, a list of records, a date.
struct Location
{
    std::optional<QString> name;
    std::optional<qint64> code;

    static Location fromJson(const json::object &o)
    {
        const codec::Reader r(o);
        return {r.text("name"), r.whole("code")};
    }
    json::object toJson() const
    {
        return codec::Writer().add("name", name).add("code", code).take();
    }
    bool operator==(const Location &) const = default;
};

struct Line
{
    QString item;
    double qty = 0;

    static Line fromJson(const json::object &o)
    {
        const codec::Reader r(o);
        return {r.requiredText("item"), r.requiredDecimal("qty")};
    }
    json::object toJson() const { return codec::Writer().add("item", item).add("qty", qty).take(); }
    bool operator==(const Line &) const = default;
};

struct Sample
{
    std::optional<QString> id;
    QString status;
    std::optional<qint64> count;
    std::optional<double> total;
    std::optional<bool> paid;
    std::optional<DateTimeValue> saleDate;
    std::optional<Location> location;
    std::optional<QList<Line>> lines;
    std::optional<QList<QString>> tags;
    std::optional<json::value> extra;

    static Sample fromJson(const json::object &o)
    {
        const codec::Reader r(o);
        Sample s;
        s.id = r.text("_id");
        s.status = r.requiredText("status");
        s.count = r.whole("count");
        s.total = r.decimal("total");
        s.paid = r.flag("paid");
        s.saleDate = r.localDate("saleDate");
        s.location = r.record<Location>("location");
        s.lines = r.list<Line>("lines");
        s.tags = r.textList("tags");
        s.extra = r.asIs("extra");
        return s;
    }
    json::object toJson() const
    {
        return codec::Writer()
            .add("_id", id)
            .add("status", status)
            .add("count", count)
            .add("total", total)
            .add("paid", paid)
            .add("saleDate", saleDate)
            .add("location", location)
            .add("lines", lines)
            .add("tags", tags)
            .add("extra", extra)
            .take();
    }
    bool operator==(const Sample &) const = default;
};

// A record declared by its field table, with one field under each exception to the rules its
// members' types pick, nesting records that read and write themselves.
struct Tabled
{
    DateTimeValue day;                   // required, local
    QList<Line> lines;                   // empty when absent
    std::optional<Location> place;       // record or id
    qint64 copies = 0;                   // default 1
    QString currency;                    // default "INR"
    std::optional<Location> home;        // default made by a function
    std::optional<json::value> loose;    // as received
    std::optional<double> amount;        // decimal
    std::optional<QString> secret;       // written only
    std::optional<QString> note;         // read only
    std::optional<QList<qint64>> counts; // list of whole numbers

    static constexpr auto fields()
    {
        using codec::field;
        using M = Tabled;
        return codec::fields(field("day", &M::day, codec::localDate),
                             field("lines", &M::lines, codec::emptyWhenAbsent),
                             field("place", &M::place, codec::recordOrId),
                             field("copies", &M::copies, codec::byDefault(1)),
                             field("currency", &M::currency, codec::byDefault(u"INR")),
                             field("home", &M::home, codec::byDefault([] {
                                       return Location{u"Head office"_s, 1};
                                   })),
                             field("loose", &M::loose), field("amount", &M::amount),
                             field("secret", &M::secret, codec::writeOnly),
                             field("note", &M::note, codec::readOnly), field("counts", &M::counts));
    }
    CODEC_RECORD(Tabled);
};

// The rules only the writer knows, for the text written straight from a table: a day alone, a
// null list written as a list, a null written as a value, a link kept as its id, dates in a list.
struct Written
{
    std::optional<DateTimeValue> day;
    std::optional<QList<Line>> lines;
    std::optional<QString> unit;
    std::optional<codec::Link<Location>> place;
    std::optional<QList<DateTimeValue>> dates;
    std::optional<bool> paid;
    std::optional<double> total;
    qint64 count = 0;
    QString note;
    std::optional<Tabled> inner;

    static constexpr auto fields()
    {
        using codec::field;
        using M = Written;
        return codec::fields(
            field("day", &M::day, codec::dayText),
            field("lines", &M::lines, codec::emptyListWhenNull),
            field("unit", &M::unit, codec::nullWrittenAs(u"Nos")), field("place", &M::place),
            field("dates", &M::dates), field("paid", &M::paid), field("total", &M::total),
            field("count", &M::count, codec::byDefault(0)),
            field("note", &M::note, codec::byDefault(u"")), field("inner", &M::inner));
    }
    CODEC_RECORD(Written);
};

// Records held by value in a record read by the streamed read: one member record that is no
// optional and a list of them, as a bill holds its lines and each line its product.
struct Part
{
    QString code;
    std::optional<double> qty;
    std::optional<QString> unit;

    static constexpr auto fields()
    {
        using codec::field;
        using M = Part;
        return codec::fields(field("code", &M::code, codec::byDefault(u"none")),
                             field("qty", &M::qty), field("unit", &M::unit));
    }
    CODEC_RECORD(Part);
};

struct Assembly
{
    Part main;
    QList<Part> parts;
    std::optional<QString> name;

    static constexpr auto fields()
    {
        using codec::field;
        using M = Assembly;
        return codec::fields(field("main", &M::main, codec::emptyWhenAbsent),
                             field("parts", &M::parts, codec::emptyWhenAbsent),
                             field("name", &M::name));
    }
    CODEC_RECORD(Assembly);
};

// A record that mostly does not come held in a box, and the same record held inline: the two
// must read and write alike.
struct Crate
{
    codec::Box<Part> spare;
    std::optional<QString> name;

    static constexpr auto fields()
    {
        using codec::field;
        using M = Crate;
        return codec::fields(field("spare", &M::spare), field("name", &M::name));
    }
    CODEC_RECORD(Crate);
};

struct OpenCrate
{
    std::optional<Part> spare;
    std::optional<QString> name;

    static constexpr auto fields()
    {
        using codec::field;
        using M = OpenCrate;
        return codec::fields(field("spare", &M::spare), field("name", &M::name));
    }
    CODEC_RECORD(OpenCrate);
};

} // namespace

CODEC_RECORD_DEFINE(Tabled);
CODEC_RECORD_DEFINE(Written);
CODEC_RECORD_DEFINE(Part);
CODEC_RECORD_DEFINE(Assembly);
CODEC_RECORD_DEFINE(Crate);
CODEC_RECORD_DEFINE(OpenCrate);

namespace {

// Reads key "v" of `text` under the named rule; the result shown as JSON-ish text, "null" for
// an empty field.
QString readUnderRule(const QString &rule, std::string_view text)
{
    const json::object o = codec::parseObject(text);
    const codec::Reader r(o);
    const auto shown = [](const auto &v, auto show) { return v ? show(*v) : u"null"_s; };
    const auto number = [](auto n) { return QString::fromStdString(codec::encode(n)); };
    const auto iso = [](const DateTimeValue &d) { return d.toIsoString(); };
    if (rule == u"text")
        return shown(r.text("v"), [](const QString &s) { return s; });
    if (rule == u"requiredText")
        return r.requiredText("v");
    if (rule == u"whole")
        return shown(r.whole("v"), number);
    if (rule == u"requiredWhole")
        return number(r.requiredWhole("v"));
    if (rule == u"decimal")
        return shown(r.decimal("v"), number);
    if (rule == u"requiredDecimal")
        return number(r.requiredDecimal("v"));
    if (rule == u"flag")
        return shown(r.flag("v"), number);
    if (rule == u"requiredFlag")
        return number(r.requiredFlag("v"));
    if (rule == u"date")
        return shown(r.date("v"), iso);
    if (rule == u"requiredDate")
        return iso(r.requiredDate("v"));
    if (rule == u"asIs")
        return shown(r.asIs("v"), number);
    if (rule == u"object")
        return shown(r.object("v"), number);
    if (rule == u"array")
        return shown(r.array("v"), number);
    if (rule == u"record")
        return shown(r.record<Location>("v"), [](const Location &l) { return *l.name; });
    if (rule == u"requiredRecord")
        return *r.requiredRecord<Location>("v").name;
    if (rule == u"recordOrId")
        return shown(r.recordOrId<Location>("v"), [](const Location &l) { return *l.name; });
    if (rule == u"listOrEmpty")
        return QString::number(r.listOrEmpty<Line>("v").size());
    if (rule == u"wholeList")
        return shown(r.wholeList("v"),
                     [](const QList<qint64> &l) { return QString::number(l.size()); });
    if (rule == u"decimalList")
        return shown(r.decimalList("v"),
                     [](const QList<double> &l) { return QString::number(l.size()); });
    qFatal("unknown rule");
}

struct TimeZoneScope
{
    explicit TimeZoneScope(const char *zone)
        : previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZoneScope()
    {
        qputenv("TZ", previous);
        tzset();
    }
    QByteArray previous;
};

} // namespace

class TstCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Local times in these tests are India's (UTC+05:30, no daylight saving).
        qputenv("TZ", "Asia/Kolkata");
        tzset();
    }

    void readRules_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected"); // "error" when the read fails naming "v"

        const auto row = [](const char *name, const QString &rule, const char *text,
                            const QString &expected) {
            QTest::newRow(name) << rule << QByteArray(text) << expected;
        };
        row("text", u"text"_s, R"({"v":"abc"})", u"abc"_s);
        row("text absent", u"text"_s, R"({})", u"null"_s);
        row("text null", u"text"_s, R"({"v":null})", u"null"_s);
        row("text from number", u"text"_s, R"({"v":5})", u"error"_s);
        row("required text null", u"requiredText"_s, R"({"v":null})", u"error"_s);
        row("required text absent", u"requiredText"_s, R"({})", u"error"_s);
        row("required text empty", u"requiredText"_s, R"({"v":""})", u""_s);

        row("whole 5", u"whole"_s, R"({"v":5})", u"5"_s);
        row("whole -0", u"whole"_s, R"({"v":-0})", u"0"_s);
        row("whole 5.0", u"whole"_s, R"({"v":5.0})", u"error"_s);
        row("whole 5e0", u"whole"_s, R"({"v":5e0})", u"error"_s);
        row("whole text", u"whole"_s, R"({"v":"5"})", u"error"_s);
        row("whole int64 max", u"whole"_s, R"({"v":9223372036854775807})",
            u"9223372036854775807"_s);
        row("whole int64 min", u"whole"_s, R"({"v":-9223372036854775808})",
            u"-9223372036854775808"_s);
        row("whole above int64", u"whole"_s, R"({"v":9223372036854775808})", u"error"_s);
        row("whole null", u"whole"_s, R"({"v":null})", u"null"_s);
        row("required whole absent", u"requiredWhole"_s, R"({})", u"error"_s);

        row("decimal 5", u"decimal"_s, R"({"v":5})", u"5.0"_s);
        row("decimal 5.0", u"decimal"_s, R"({"v":5.0})", u"5.0"_s);
        row("decimal exponent", u"decimal"_s, R"({"v":25E-1})", u"2.5"_s);
        row("decimal text", u"decimal"_s, R"({"v":"5"})", u"error"_s);
        row("decimal flag", u"decimal"_s, R"({"v":true})", u"error"_s);
        row("required decimal null", u"requiredDecimal"_s, R"({"v":null})", u"error"_s);
        row("required decimal", u"requiredDecimal"_s, R"({"v":-12})", u"-12.0"_s);

        row("flag", u"flag"_s, R"({"v":false})", u"false"_s);
        row("flag from 1", u"flag"_s, R"({"v":1})", u"error"_s);
        row("flag from text", u"flag"_s, R"({"v":"true"})", u"error"_s);
        row("required flag absent", u"requiredFlag"_s, R"({})", u"error"_s);

        row("date keeps UTC", u"date"_s, R"({"v":"2023-07-10T05:30:00.000Z"})",
            u"2023-07-10T05:30:00.000Z"_s);
        row("date keeps local", u"date"_s, R"({"v":"2023-07-10T05:30"})",
            u"2023-07-10T05:30:00.000"_s);
        row("date malformed", u"date"_s, R"({"v":"10/07/2023"})", u"error"_s);
        row("date number", u"date"_s, R"({"v":20230710})", u"error"_s);
        row("required date null", u"requiredDate"_s, R"({"v":null})", u"error"_s);

        row("as is keeps 5.0 and order", u"asIs"_s, R"({"v":{"b":[1,5.0],"a":"x"}})",
            u"{\"b\":[1,5.0],\"a\":\"x\"}"_s);
        row("as is null", u"asIs"_s, R"({"v":null})", u"null"_s);
        row("object from list", u"object"_s, R"({"v":[]})", u"error"_s);
        row("array from object", u"array"_s, R"({"v":{}})", u"error"_s);

        row("record", u"record"_s, R"({"v":{"name":"Main"}})", u"Main"_s);
        row("record from id", u"record"_s, R"({"v":"64ab"})", u"error"_s);
        row("required record null", u"requiredRecord"_s, R"({"v":null})", u"error"_s);
        row("record or id, id", u"recordOrId"_s, R"({"v":"64ab"})", u"null"_s);
        row("record or id, object", u"recordOrId"_s, R"({"v":{"name":"Main"}})", u"Main"_s);
        row("record or id, number", u"recordOrId"_s, R"({"v":7})", u"error"_s);

        row("list empty when absent", u"listOrEmpty"_s, R"({})", u"0"_s);
        row("list from object", u"listOrEmpty"_s, R"({"v":{}})", u"error"_s);
        row("whole list", u"wholeList"_s, R"({"v":[1,2,3]})", u"3"_s);
        row("whole list with 2.0", u"wholeList"_s, R"({"v":[1,2.0]})", u"error"_s);
        row("decimal list mixed", u"decimalList"_s, R"({"v":[1,2.5]})", u"2"_s);
    }

    void readRules()
    {
        QFETCH(QString, rule);
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        const std::string_view view(text.constData(), std::size_t(text.size()));
        if (expected != u"error") {
            QCOMPARE(readUnderRule(rule, view), expected);
            return;
        }
        try {
            readUnderRule(rule, view);
            QFAIL("the read was expected to fail");
        } catch (const codec::ReadError &e) {
            QVERIFY2(e.key() == u"v" || e.key().startsWith(u"v["), qPrintable(e.key()));
            QVERIFY(QString::fromStdString(e.what()).startsWith(e.key() + u": "_s));
        }
    }

    void tableRules_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written"); // "error" when the read fails naming `key`

        const auto row = [](const char *name, const QByteArray &text, const char *key,
                            const char *written) {
            QTest::newRow(name) << text << QString::fromUtf8(key) << QString::fromUtf8(written);
        };
        // The required date and one more key.
        const auto with = [](const char *rest) -> QByteArray {
            return QByteArray(R"({"day":"2023-07-10T05:30:00.000Z")") + (*rest ? "," : "") + rest +
                   "}";
        };
        row("required local date absent", "{}", "day", "error");
        row("required local date null", R"({"day":null})", "day", "error");
        row("required local date malformed", R"({"day":"10/07/2023"})", "day", "error");
        row("local date", with(""), "day", R"("2023-07-10T11:00:00.000")");
        row("list empty when absent, absent", with(""), "lines", "[]");
        row("list empty when absent, null", with(R"("lines":null)"), "lines", "[]");
        row("list empty when absent, given", with(R"("lines":[{"item":"Tea","qty":2}])"), "lines",
            R"([{"item":"Tea","qty":2.0}])");
        row("list element not an object", with(R"("lines":[7])"), "lines[0]", "error");
        row("list not a list", with(R"("lines":{})"), "lines", "error");
        row("record or id, absent", with(""), "place", "null");
        row("record or id, null", with(R"("place":null)"), "place", "null");
        row("record or id, id", with(R"("place":"64ab")"), "place", "null");
        row("record or id, record", with(R"("place":{"name":"Main","code":3})"), "place",
            R"({"name":"Main","code":3})");
        row("record or id, number", with(R"("place":7)"), "place", "error");
        row("record or id, nested error", with(R"("place":{"code":"3"})"), "place.code", "error");
        row("default whole, absent", with(""), "copies", "1");
        row("default whole, null", with(R"("copies":null)"), "copies", "1");
        row("default whole, given", with(R"("copies":4)"), "copies", "4");
        row("default whole, 4.0", with(R"("copies":4.0)"), "copies", "error");
        row("default text, absent", with(""), "currency", R"("INR")");
        row("default text, given", with(R"("currency":"AED")"), "currency", R"("AED")");
        row("default record, absent", with(""), "home", R"({"name":"Head office","code":1})");
        row("default record, given", with(R"("home":{"name":"Kochi","code":2})"), "home",
            R"({"name":"Kochi","code":2})");
        row("loose record written back", with(R"("loose":{"z":[1,5.0,"é"],"a":{"b":null}})"),
            "loose", R"({"z":[1,5.0,"é"],"a":{"b":null}})");
        row("loose number", with(R"("loose":5.0)"), "loose", "5.0");
        row("loose null", with(R"("loose":null)"), "loose", "null");
        row("decimal above 64 bits", with(R"("amount":18446744073709551616)"), "amount",
            "18446744073709552000.0");
        row("decimal above int64", with(R"("amount":9223372036854775808)"), "amount",
            "9223372036854776000.0");
        row("decimal from whole", with(R"("amount":12)"), "amount", "12.0");
        row("written only, not read", with(R"("secret":7)"), "secret", "null");
        row("read only, read", with(R"("note":5)"), "note", "error");
        row("whole list", with(R"("counts":[1,2])"), "counts", "[1,2]");
        row("keys in another order", R"({"counts":[3],"copies":2,"day":"2023-07-10T05:30:00Z"})",
            "copies", "2");
        row("whole list with 2.0", with(R"("counts":[1,2.0])"), "counts[1]", "error");
    }

    void tableRules()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        QFETCH(QString, written);
        // The streamed read of the same record as a list reads it alike, or gives up where the
        // read fails.
        const std::optional<QList<Tabled>> streamed =
            codec::detail::listFromJsonStreamed<Tabled>("[" + text.toStdString() + "]");
        try {
            const json::object o =
                codec::write(codec::read<Tabled>(codec::parseObject(text.toStdString())));
            QVERIFY2(written != u"error", "the read was expected to fail");
            QCOMPARE(QString::fromStdString(codec::encode(o.at(key.toStdString()))), written);
            QVERIFY(!o.contains("note"));
            QVERIFY2(streamed, "the streamed read gave up");
            QCOMPARE(streamed->size(), 1);
            QCOMPARE(QString::fromStdString(codec::encode(codec::write(streamed->front()))),
                     QString::fromStdString(codec::encode(o)));
        } catch (const codec::ReadError &e) {
            QCOMPARE(u"error"_s, written);
            QCOMPARE(e.key(), key);
            QVERIFY2(!streamed, "the streamed read took a record the read refuses");
        }
    }

    // The table's keys in order, as the writer puts them and the record tests walk them.
    void tableWrittenInOrder()
    {
        Tabled t;
        t.day = DateTimeValue::utc(QDateTime(QDate(2024, 1, 2), QTime(3, 4), Qt::UTC));
        t.secret = u"kept"_s;
        t.note = u"dropped"_s;
        // A loose field may hold a record a caller put there; it is written as that record.
        t.loose = codec::write(Location{u"Depot"_s, 9});
        QCOMPARE(QString::fromStdString(codec::encode(t.toJson())),
                 uR"({"day":"2024-01-02T03:04:00.000Z","lines":[],"place":null,"copies":0,)"
                 uR"("currency":"","home":null,"loose":{"name":"Depot","code":9},"amount":null,)"
                 uR"("secret":"kept","counts":null})"_s);

        QStringList keys;
        for (const codec::FieldInfo &f : codec::fieldInfo<Tabled>())
            keys << QString::fromUtf8(f.key.data(), qsizetype(f.key.size()));
        QCOMPARE(keys.join(u','), u"day,lines,place,copies,currency,home,loose,amount,secret,"
                                  u"note,counts"_s);
        constexpr auto info = codec::fieldInfo<Tabled>();
        static_assert(info[0].rule == codec::Rule::Date && info[0].required);
        static_assert(info[2].rule == codec::Rule::RecordOrId && !info[2].required);
        static_assert(!info[3].required && info[6].rule == codec::Rule::AsIs);
        static_assert(!info[8].read && info[8].written && info[9].read && !info[9].written);
    }

    // Hand-written readers and writers take records with a table, and the generic ones take
    // records that read and write themselves, so records can move over one at a time.
    void bothKindsNest()
    {
        const json::object o =
            codec::parseObject(R"({"t":{"day":"2023-07-10T05:30:00","place":{"name":"Main"}},)"
                               R"("ts":[{"day":"2023-07-10T05:30:00"}]})");
        const codec::Reader r(o);
        const std::optional<Tabled> t = r.record<Tabled>("t");
        QCOMPARE(t->place->name, std::optional(u"Main"_s));
        QCOMPARE(r.list<Tabled>("ts")->size(), 1);
        QCOMPARE(codec::read<Location>(codec::parseObject(R"({"name":"X"})")).name,
                 std::optional(u"X"_s));
        const json::object w = codec::Writer().add("t", *t).add("ts", QList<Tabled>{*t}).take();
        QCOMPARE(w.at("t"), json::value(codec::write(*t)));
        QCOMPARE(codec::listFromJson<Tabled>(codec::listToJson(QList<Tabled>{*t})),
                 QList<Tabled>{*t});
    }

    void nullAndAbsentGiveSameRecord()
    {
        const Sample withNulls = Sample::fromJson(codec::parseObject(
            R"({"_id":null,"status":"final","count":null,"total":null,"paid":null,)"
            R"("saleDate":null,"location":null,"lines":null,"tags":null,"extra":null})"));
        const Sample without = Sample::fromJson(codec::parseObject(R"({"status":"final"})"));
        QVERIFY(withNulls == without);
        QVERIFY(!without.location && !without.lines && !without.extra);
    }

    void errorNamesNestedKey_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("top level") << QByteArray(R"({"status":"x","count":1.5})") << u"count"_s;
        QTest::newRow("required") << QByteArray(R"({})") << u"status"_s;
        QTest::newRow("nested record")
            << QByteArray(R"({"status":"x","location":{"name":5}})") << u"location.name"_s;
        QTest::newRow("record not object")
            << QByteArray(R"({"status":"x","location":[1]})") << u"location"_s;
        QTest::newRow("key in list element")
            << QByteArray(R"({"status":"x","lines":[{"item":"a","qty":1},{"item":"b"}]})")
            << u"lines[1].qty"_s;
        QTest::newRow("list element not object")
            << QByteArray(R"({"status":"x","lines":[{"item":"a","qty":1},"b"]})") << u"lines[1]"_s;
        QTest::newRow("text list element")
            << QByteArray(R"({"status":"x","tags":["a",2]})") << u"tags[1]"_s;
        QTest::newRow("bad date") << QByteArray(R"({"status":"x","saleDate":"2023-02-30"})")
                                  << u"saleDate"_s;
    }

    void errorNamesNestedKey()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        try {
            Sample::fromJson(codec::parseObject(text.toStdString()));
            QFAIL("the read was expected to fail");
        } catch (const codec::ReadError &e) {
            QCOMPARE(e.key(), key);
        }
    }

    void listFromJson_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("errorKey"); // empty: reads
        QTest::addColumn<int>("count");
        QTest::newRow("two") << QByteArray(R"([{"status":"a"},{"status":"b"}])") << QString() << 2;
        QTest::newRow("empty") << QByteArray("[]") << QString() << 0;
        QTest::newRow("element not object") << QByteArray(R"([{"status":"a"},1])") << u"[1]"_s << 0;
        QTest::newRow("element null") << QByteArray(R"([null])") << u"[0]"_s << 0;
        QTest::newRow("error inside element")
            << QByteArray(R"([{"status":"a"},{"status":"b","location":{"code":"7"}}])")
            << u"[1].location.code"_s << 0;
        QTest::newRow("object, not list") << QByteArray(R"({"status":"a"})") << u""_s << 0;
        QTest::newRow("malformed") << QByteArray(R"([{"status":"a"})") << u""_s << 0;
        QTest::newRow("trailing text") << QByteArray(R"([] x)") << u""_s << 0;
        QTest::newRow("trailing comma") << QByteArray(R"([{"status":"a"},])") << u""_s << 0;
        QTest::newRow("comment") << QByteArray("[] // none") << u""_s << 0;
        QTest::newRow("invalid UTF-8") << QByteArray("[{\"status\":\"\xff\"}]") << u""_s << 0;
        // Elements are read as the text is parsed, yet malformed text must still win over a
        // record error before it, and the first failing element is the one named.
        QTest::newRow("bad element, then malformed")
            << QByteArray(R"([{"status":1},{"status":"b"})") << u""_s << 0;
        QTest::newRow("first bad element named")
            << QByteArray(R"([{"status":"a"},{},{"status":2}])") << u"[1].status"_s << 0;
        QTest::newRow("number at the top") << QByteArray("5") << u""_s << 0;
        QTest::newRow("text at the top") << QByteArray(R"("a")") << u""_s << 0;
        QTest::newRow("list in the list") << QByteArray(R"([[{"status":"a"}]])") << u"[0]"_s << 0;
        // A text with escapes longer than the parser's buffer reaches the reader in pieces.
        QTest::newRow("long escaped text element")
            << QByteArray("[\"" + QByteArray("\\n").repeated(5000) + "\"]") << u"[0]"_s << 0;
        QTest::newRow("deep nesting inside an element")
            << (QByteArray(R"([{"status":"a","extra":)") + QByteArray("[").repeated(100) +
                QByteArray("]").repeated(100) + "}]")
            << QString() << 1;
    }

    void listFromJson()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, errorKey);
        QFETCH(int, count);
        const std::string_view view(text.constData(), std::size_t(text.size()));
        if (errorKey.isNull()) {
            QCOMPARE(codec::listFromJson<Sample>(view).size(), count);
            return;
        }
        try {
            codec::listFromJson<Sample>(view);
            QFAIL("the read was expected to fail");
        } catch (const codec::ReadError &e) {
            QCOMPARE(e.key(), errorKey);
        }
    }

    // A list of records compiled beside the record's reader fails as the inline read did: a
    // list field's element (read from a tree, and from a list's text, where the streamed read
    // gives the list to the tree), and a reply's list of objects, which names the list it is
    // given.
    void outOfLineListErrors_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error"); // key and reason
        const QString notInList = u": expected an object in the list"_s;
        QTest::newRow("field element not object")
            << QByteArray(R"({"parts":[{"qty":1},"p2"]})") << u"parts[1]"_s + notInList;
        QTest::newRow("field element null")
            << QByteArray(R"({"parts":[null]})") << u"parts[0]"_s + notInList;
        QTest::newRow("key in a field element")
            << QByteArray(R"({"parts":[{"qty":1},{"qty":"two"}]})") << u"parts[1].qty"_s;
        QTest::newRow("field element in a list")
            << QByteArray(R"([{"parts":[]},{"parts":[5]}])") << u"[1].parts[0]"_s + notInList;
        QTest::newRow("key in a field element in a list")
            << QByteArray(R"([{"parts":[{"qty":"x"}]}])") << u"[0].parts[0].qty"_s;
        QTest::newRow("reply element not object")
            << QByteArray(R"(data [{"qty":1},7])") << u"data[1]: expected an object"_s;
        QTest::newRow("key in a reply element")
            << QByteArray(R"(data.docs [{"qty":1},{"unit":3}])") << u"data.docs[1].unit"_s;
    }

    void outOfLineListErrors()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        const std::string view = text.toStdString();
        try {
            if (view.front() == '{') {
                Assembly::fromJson(codec::parseObject(view));
            } else if (view.front() == '[') {
                codec::listFromJson<Assembly>(view);
            } else {
                const std::size_t space = view.find(' ');
                codec::readObjects<Part>(codec::parseArray(view.substr(space + 1)),
                                         QString::fromStdString(view.substr(0, space)));
            }
            QFAIL("the read was expected to fail");
        } catch (const codec::ReadError &e) {
            QCOMPARE(error.contains(u':') ? e.key() + u": "_s + e.reason() : e.key(), error);
        }
    }

    // Lists of records with tables are read straight from the parser's events. Whatever that
    // read takes, it must read as the tree does; whatever the tree refuses, it must give up on,
    // and listFromJson then fails as the tree does. `streamed` says whether it takes the text
    // itself: all it leaves to the tree that the tree reads is a key given twice.
    void streamedReadAgreesWithTree_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("streamed");
        const auto row = [](const char *name, const QByteArray &text, bool streamed) {
            QTest::newRow(name) << text << streamed;
        };
        const QByteArray day = R"("day":"2023-07-10T05:30:00.000Z")";
        const auto inner = [&](const QByteArray &rest) -> QByteArray {
            return R"([{"inner":{)" + day + (rest.isEmpty() ? "" : ",") + rest + "}}]";
        };
        row("empty list", "[]", true);
        row("absent everything", "[{}]", true);
        row("two records", R"([{"count":1,"note":"a"},{"count":2,"paid":true}])", true);
        row("nested table record", inner(""), true);
        row("nested record's required date absent", R"([{"inner":{}}])", false);
        row("dates list", R"([{"dates":["2023-07-10T05:30:00Z","2023-07-11"]}])", true);
        row("dates list with a bad date", R"([{"dates":["2023-07-10",""]}])", false);
        row("dates list with null", R"([{"dates":[null]}])", false);
        row("link as id", R"([{"place":"64ab"}])", true);
        row("link as record", R"([{"place":{"name":"Main","code":3}}])", true);
        row("link as a list", R"([{"place":[]}])", false);
        row("hand-written records nested",
            inner(R"("lines":[{"item":"Tea","qty":2}],"place":{"name":"Main"},"home":{"code":4})"),
            true);
        row("hand-written record failing", inner(R"("lines":[{"item":"Tea"}])"), false);
        row("loose value kept", inner(R"("loose":{"a":[1,2.5,"x",{"b":null}],"c":true})"), true);
        row("loose text", inner(R"("loose":"x")"), true);
        row("numbers as the rules take them",
            inner(R"("copies":9223372036854775807,"amount":1e3,"counts":[0,-1])"), true);
        row("whole number too large", inner(R"("copies":9223372036854775808)"), false);
        row("whole number with a fraction", R"([{"count":1.0}])", false);
        row("correctly rounded decimal", R"([{"total":211452.69142857142}])", true);
        row("unknown keys with nested values",
            R"([{"x":{"y":[1,{"z":[]}]},"count":3,"w":[[],{}],"v":"t","u":null}])", true);
        row("written-only key left alone", inner(R"("secret":{"a":1})"), true);
        row("keys in any order", inner(R"("counts":[3],"copies":2,"home":null,"currency":"AED")"),
            true);
        // Keys are looked up among those of their length: five keys of five letters.
        row("keys of one length in reverse order",
            R"([{"count":3,"total":2.5,"dates":[],"place":"64ab","lines":[]}])", true);
        row("unknown keys as long as known ones, and longer than any",
            R"([{"notes":"x","cost":1,"nota":2,"a_key_longer_than_any_read":3,"note":"n"}])", true);
        row("key given twice", R"([{"note":"a","note":"b"}])", false);
        row("null, then a value", R"([{"note":null,"note":"b"}])", false);
        row("escaped key", R"([{"n\u006fte":"a"}])", true);
        row("key longer than the parser's buffer",
            "[{\"" + QByteArray("\\u0061").repeated(1000) + "\":1,\"note\":\"a\"}]", true);
        row("text longer than the parser's buffer",
            "[{\"note\":\"" + QByteArray("\\n").repeated(5000) + "\"}]", true);
        // Not a raw literal: moc loses its way in one ending in an escaped backslash.
        row("texts in UTF-8 and escapes", "[{\"note\":\"é\\u20ac\\ud83d\\ude00\\\"\\\\\"}]", true);
        // Texts are written into shared blocks of 2,048 units: every length of UTF-8 sequence,
        // a byte-order mark kept as a character, an escaped NUL, the empty text, and enough
        // texts (one longer than a block's rest, one longer than a block takes) to fill several.
        row("texts of every UTF-8 length",
            "[{\"note\":\"a\xc3\xa9\xe0\xa4\xaa\xe0\xa5\x88\xe0\xa4\x95\xf0\x9f\x98\x80z\"},"
            "{\"note\":\"\xef\xbb\xbf\xf4\x8f\xbf\xbf\xee\x80\x80\"},{\"note\":\"\\u0000\"},"
            "{\"note\":\"\"}]",
            true);
        {
            QByteArray many = "[";
            for (int i = 0; i < 300; ++i) {
                const QByteArray repeated =
                    QByteArray("\xe0\xa4\x95x").repeated(i % 7 == 0 ? 70 : 3);
                many += "{\"note\":\"" + QByteArray::number(i) + repeated + "\",\"unit\":\"" +
                        QByteArray(i == 150 ? 3000 : 5, 'u') + "\"},";
            }
            many += "{}]";
            row("texts over several blocks", many, true);
        }
        // Numbers at the edges of the whole-number ranges, as Boost reads them: int64, uint64,
        // then a correctly rounded double; negative zero; and text that is no number.
        for (const char *edge :
             {R"("count":-9223372036854775808)", R"("total":18446744073709551615)", R"("count":-0)",
              R"("total":-9223372036854775809)", R"("total":123456789012345678901234)",
              R"("total":-0.0)", R"("total":0.1e1)", R"("total":5E-324)",
              R"("total":1234567890.12345)", R"("total":0.000000000000001)"})
            row(qPrintable(u"number at an edge: "_s + QLatin1StringView(edge)),
                "[{" + QByteArray(edge) + "}]", true);
        for (const char *bad : {"01", "1.", ".5", "-", "1e", "1e+", "+1", "0x1", "1.2.3", "NaN"})
            row(qPrintable(u"no number: "_s + QLatin1StringView(bad)),
                "[{\"total\":" + QByteArray(bad) + "}]", false);
        // Escapes of every kind; a surrogate escaped alone, or a high one followed by anything but
        // a low one, is refused by the parser and so given up on.
        row("every escape",
            "[{\"note\":\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u0041\\u00e9\\u20AC\\uD83D\\uDE00\"}]", true);
        for (const char *bad : {"\\ud83d", "\\ude00", "\\ud83dx", "\\ud83d\\u0041", "\\ud83d\\n",
                                "\\u12", "\\x41", "\\U0041"})
            row(qPrintable(u"bad escape: "_s + QLatin1StringView(bad)),
                "[{\"note\":\"" + QByteArray(bad) + "\"}]", false);
        // Bytes that are no UTF-8: a lone continuation, an overlong form, an encoded surrogate,
        // past U+10FFFF, a sequence cut short; and a raw control character.
        for (const char *bad : {"\x80", "\xc0\x80", "\xe0\x80\x80", "\xed\xa0\x80",
                                "\xf4\x90\x80\x80", "\xf5\x80\x80\x80", "\xe0\xa4", "\x01"})
            row(qPrintable(u"bad text bytes "_s + QString::number(QByteArray(bad).toHex().size())),
                "[{\"note\":\"a" + QByteArray(bad) + "\"}]", false);
        row("nulls where lists are",
            R"([{"lines":null,"dates":null,"inner":{"day":null,)"
            R"("lines":null,"counts":null}}])",
            false);
        row("nulls where lists may be", R"([{"lines":null,"dates":null}])", true);
        row("white space everywhere", "\t[ {\r\n\"count\" :\t2 , \"paid\": true } ,{ } ]\n", true);
        for (const char *bad :
             {"[{},]", R"([{"count":1,}])", R"([{"count"}])", R"([{"count":tru}])",
              R"([{"paid":nul}])", R"([{"paid":falsey}])", "[{}}", "[", "[{}] ,"})
            row(qPrintable(u"malformed: "_s + QLatin1StringView(bad)), bad, false);
        row("nesting at the parser's depth",
            "[{\"x\":" + QByteArray("[").repeated(126) + QByteArray("]").repeated(126) + "}]",
            true);
        row("nesting one past the parser's depth",
            "[{\"x\":" + QByteArray("[").repeated(127) + QByteArray("]").repeated(127) + "}]",
            false);
        row("flag given a list", R"([{"paid":[1]}])", false);
        row("element not an object", R"([{},5])", false);
        row("element a list", R"([[]])", false);
        row("not a list", R"({"count":1})", false);
        row("text at the top", R"("a")", false);
        row("malformed", R"([{"count":1})", false);
        row("trailing text", "[] x", false);
        row("deep nesting inside an unknown key",
            "[{\"x\":" + QByteArray("[").repeated(120) + QByteArray("]").repeated(120) + "}]",
            true);
        row("nesting past the parser's depth",
            "[{\"x\":" + QByteArray("[").repeated(200) + QByteArray("]").repeated(200) + "}]",
            false);
    }

    void streamedReadAgreesWithTree()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, streamed);
        const std::string_view view(text.constData(), std::size_t(text.size()));
        const auto shown = [](auto read) -> QString {
            try {
                return QString::fromStdString(codec::listToJson(read()));
            } catch (const codec::ReadError &e) {
                return u"error "_s + e.key() + u": "_s + e.reason();
            }
        };
        const QString tree =
            shown([&] { return codec::detail::listFromJsonThroughTree<Written>(view); });
        const std::optional<QList<Written>> read =
            codec::detail::listFromJsonStreamed<Written>(view);
        QCOMPARE(bool(read), streamed);
        QCOMPARE(shown([&] { return codec::listFromJson<Written>(view); }), tree);
        if (read) {
            QCOMPARE(QString::fromStdString(codec::listToJson(*read)), tree);
            QVERIFY(*read == codec::detail::listFromJsonThroughTree<Written>(view));
        }
    }

    // Records held by value, read one after another in one list: each list of parts as long as
    // its own text (however long the one before it was), each member record and default made
    // anew, nothing of one record carried into the next.
    void streamedRecordsHeldByValue_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("written");
        const QByteArray p = R"({"code":"p","qty":1})";
        QTest::newRow("lists of several lengths in turn")
            << ("[{\"parts\":[" + p + "," + p + "," + p + "," + p + "," + p + "]},{\"parts\":[" +
                p + "]},{\"parts\":[]},{},{\"parts\":[" + p + "," + p + "]}]")
            << uR"([{"main":{"code":"none","qty":null,"unit":null},"parts":[)"
               uR"({"code":"p","qty":1.0,"unit":null},{"code":"p","qty":1.0,"unit":null},)"
               uR"({"code":"p","qty":1.0,"unit":null},{"code":"p","qty":1.0,"unit":null},)"
               uR"({"code":"p","qty":1.0,"unit":null}],"name":null},)"
               uR"({"main":{"code":"none","qty":null,"unit":null},"parts":[)"
               uR"({"code":"p","qty":1.0,"unit":null}],"name":null},)"
               uR"({"main":{"code":"none","qty":null,"unit":null},"parts":[],"name":null},)"
               uR"({"main":{"code":"none","qty":null,"unit":null},"parts":[],"name":null},)"
               uR"({"main":{"code":"none","qty":null,"unit":null},"parts":[)"
               uR"({"code":"p","qty":1.0,"unit":null},{"code":"p","qty":1.0,"unit":null}],)"
               uR"("name":null}])"_s;
        QTest::newRow("member record given, then absent, then given again")
            << QByteArray(R"([{"main":{"code":"a","qty":2,"unit":"kg"},"name":"x"},{},)"
                          R"({"main":{"unit":"g"}}])")
            << uR"([{"main":{"code":"a","qty":2.0,"unit":"kg"},"parts":[],"name":"x"},)"
               uR"({"main":{"code":"none","qty":null,"unit":null},"parts":[],"name":null},)"
               uR"({"main":{"code":"none","qty":null,"unit":"g"},"parts":[],"name":null}])"_s;
    }

    void streamedRecordsHeldByValue()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, written);
        const std::string_view view(text.constData(), std::size_t(text.size()));
        const std::optional<QList<Assembly>> read =
            codec::detail::listFromJsonStreamed<Assembly>(view);
        QVERIFY2(read, "the streamed read gave up");
        QCOMPARE(QString::fromStdString(codec::listToJson(*read)), written);
        QVERIFY(*read == codec::detail::listFromJsonThroughTree<Assembly>(view));
        // Read again, after lists of other lengths were read: the same.
        QVERIFY(codec::listFromJson<Assembly>(view) == *read);
        // No list keeps room beyond its own length, whatever the one before it needed.
        for (const Assembly &a : *read)
            QCOMPARE(a.parts.capacity(), a.parts.size());
    }

    // A boxed record reads, fails and writes exactly as the same record held inline, by both
    // reads: given, absent, null, given again after an absent one, and of a refused kind.
    void boxedRecordReadAsInline_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("given, absent, null, given again")
            << QByteArray(R"([{"spare":{"code":"s","qty":2},"name":"a"},{"name":"b"},)"
                          R"({"spare":null},{"spare":{"unit":"kg"}}])")
            << uR"(ok [{"spare":{"code":"s","qty":2.0,"unit":null},"name":"a"},)"
               uR"({"spare":null,"name":"b"},{"spare":null,"name":null},)"
               uR"({"spare":{"code":"none","qty":null,"unit":"kg"},"name":null}])"_s;
        QTest::newRow("a number") << QByteArray(R"([{"name":"a"},{"spare":5}])")
                                  << u"error [1].spare"_s;
        QTest::newRow("a list") << QByteArray(R"([{"spare":[]}])") << u"error [0].spare"_s;
        QTest::newRow("its own field refused")
            << QByteArray(R"([{"spare":{"qty":"two"}}])") << u"error [0].spare.qty"_s;
    }

    void boxedRecordReadAsInline()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, written);
        const std::string_view view(text.constData(), std::size_t(text.size()));
        const auto outcome = [&](auto read) -> QString {
            try {
                return u"ok "_s + QString::fromStdString(codec::listToJson(read()));
            } catch (const codec::ReadError &e) {
                return u"error "_s + e.key();
            }
        };
        QCOMPARE(outcome([&] { return codec::listFromJson<Crate>(view); }), written);
        QCOMPARE(outcome([&] { return codec::listFromJson<OpenCrate>(view); }), written);
        QCOMPARE(outcome([&] { return codec::detail::listFromJsonThroughTree<Crate>(view); }),
                 written);
        const std::optional<QList<Crate>> streamed =
            codec::detail::listFromJsonStreamed<Crate>(view);
        QCOMPARE(bool(streamed), written.startsWith(u"ok "_s));
        if (streamed)
            QCOMPARE(u"ok "_s + QString::fromStdString(codec::listToJson(*streamed)), written);
    }

    // A box is used where an optional was: empty, filled in place, read with a fallback,
    // copied deeply, emptied, and set from an optional.
    void boxUsedAsAnOptional()
    {
        codec::Box<Part> box;
        QVERIFY(!box.has_value());
        QVERIFY(box == std::nullopt);
        QCOMPARE(box.value_or(Part{u"fallback"_s, {}, {}}).code, u"fallback"_s);
        QVERIFY_THROWS_EXCEPTION(std::bad_optional_access, box.value());

        box.emplace().code = u"a"_s;
        QVERIFY(box.has_value());
        QCOMPARE(box.value_or(Part{u"fallback"_s, {}, {}}).code, u"a"_s);
        codec::Box<Part> copy = box;
        copy->qty = 2;
        QCOMPARE(box->qty, std::nullopt);
        QVERIFY(!(copy == box));
        copy->qty.reset();
        QVERIFY(copy == box);

        box.reset();
        QVERIFY(!box);
        QCOMPARE(copy->code, u"a"_s);
        box = std::optional<Part>(Part{u"c"_s, 1, {}});
        QCOMPARE(box.value().code, u"c"_s);
        box = std::optional<Part>();
        QVERIFY(box == std::nullopt);
    }

    // The texts of a streamed read share blocks of memory: each must still behave as a text of
    // its own, changed without touching its neighbours, kept after the list and its other
    // texts are gone, and grown once it is the last one in its block.
    void streamedTextsAreTheirOwn()
    {
        QByteArray text = "[";
        for (int i = 0; i < 40; ++i)
            text += "{\"note\":\"note " + QByteArray::number(i) + "\",\"unit\":\"u\xc3\xa9\"},";
        text += "{}]";
        const std::string_view view(text.constData(), std::size_t(text.size()));
        std::optional<QList<Written>> read = codec::detail::listFromJsonStreamed<Written>(view);
        QVERIFY2(read, "the streamed read gave up");
        QList<Written> records = *read;

        records[3].note.append(u" and more"_s);
        records[4].note[0] = u'N';
        records[5].note.resize(40, u'.');
        records[6].note.prepend(u"> "_s);
        QCOMPARE(records[3].note, u"note 3 and more"_s);
        QCOMPARE(records[4].note, u"Note 4"_s);
        QCOMPARE(records[5].note, u"note 5"_s + QString(34, u'.'));
        QCOMPARE(records[6].note, u"> note 6"_s);
        for (int i : {2, 7, 8})
            QCOMPARE(records[i].note, u"note "_s + QString::number(i));
        QCOMPARE(records[7].unit, u"u\u00e9"_s);
        QCOMPARE((*read)[3].note, u"note 3"_s);

        // The last of its block, grown and changed where its neighbours were.
        QString kept = (*read)[20].note;
        records.clear();
        read.reset();
        QCOMPARE(kept, u"note 20"_s);
        kept.append(QString(500, u'x'));
        kept.prepend(u"first "_s);
        QCOMPARE(kept, u"first note 20"_s + QString(500, u'x'));
        QCOMPARE(kept.utf16()[kept.size()], u'\0');

        // A read after it is not disturbed by what was written into the old block.
        const QList<Written> again = codec::listFromJson<Written>(view);
        QCOMPARE(again[20].note, u"note 20"_s);
    }

    // Writer order, nulls for empty fields, nested records and lists, local dates written back

    // without a zone; reading the text again gives the same record.
    void recordRoundTrip()
    {
        const char *text =
            R"([{"extra":{"z":1,"a":[true,null]},"tags":["x","y"],"status":"final",)"
            R"("saleDate":"2023-07-10T05:30:00.000Z","lines":[{"qty":2,"item":"Tea"}],)"
            R"("location":{"code":12,"name":"Main"},"total":100,"_id":"64ab"},)"
            R"({"status":"draft"}])";
        const QList<Sample> samples = codec::listFromJson<Sample>(text);
        const std::string written = codec::listToJson(samples);
        QCOMPARE(QString::fromStdString(written),
                 uR"([{"_id":"64ab","status":"final","count":null,"total":100.0,"paid":null,)"
                 uR"("saleDate":"2023-07-10T11:00:00.000","location":{"name":"Main","code":12},)"
                 uR"("lines":[{"item":"Tea","qty":2.0}],"tags":["x","y"],)"
                 uR"("extra":{"z":1,"a":[true,null]}},)"
                 uR"({"_id":null,"status":"draft","count":null,"total":null,"paid":null,)"
                 uR"("saleDate":null,"location":null,"lines":null,"tags":null,"extra":null}])"_s);
        QVERIFY(codec::listFromJson<Sample>(written) == samples);
        // A value held as is must not keep the whole parsed list's memory alive.
        QVERIFY(!samples[0].extra->storage().is_deallocate_trivial());
    }

    // Each element is parsed into memory that the next one reuses: what a record keeps must
    // not change when later elements, small or far larger than the first, are read after it.
    void listElementsKeepTheirValues()
    {
        const std::string longText(40000, 'x');
        const json::array elements{
            json::object{{"status", "a"},
                         {"extra", json::object{{"k", json::array{1, "two", {{"three", 3.5}}}}}},
                         {"tags", json::array{"t1", "t2"}}},
            json::object{{"status", longText}, {"extra", longText}},
            json::object{{"status", "c"},
                         {"location", json::object{{"code", 7}, {"name", "Main"}}},
                         {"lines", json::array{json::object{{"item", "Tea"}, {"qty", 2}}}}},
            json::object{{"status", "d"},
                         {"extra", json::array{longText, json::object{{"z", nullptr}}}}}};
        QList<Sample> expected;
        for (const json::value &e : elements)
            expected.append(Sample::fromJson(e.as_object()));
        QCOMPARE(codec::listFromJson<Sample>(codec::encode(elements)), expected);
    }

    // The reader looks where the previous key was found first; any order and repeats must
    // still find the right values.
    void readerFindsKeysInAnyOrder()
    {
        const json::object o = codec::parseObject(R"({"a":1,"b":null,"c":3,"d":4})");
        const codec::Reader r(o);
        QCOMPARE(r.whole("c"), std::optional<qint64>(3));
        QCOMPARE(r.whole("d"), std::optional<qint64>(4));
        QCOMPARE(r.whole("a"), std::optional<qint64>(1));
        QCOMPARE(r.whole("a"), std::optional<qint64>(1));
        QVERIFY(!r.has("b"));
        QCOMPARE(r.whole("c"), std::optional<qint64>(3));
        QVERIFY(!r.has("e"));
        QVERIFY(!r.has("dd"));
        QCOMPARE(r.whole("d"), std::optional<qint64>(4));
        QVERIFY(!r.has(std::string_view("a\0", 2)));
    }

    // A record's text written straight from its table is the text of its tree, byte for byte,
    // whatever its fields hold.
    void textStraightFromTheTable_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("note");
        const QByteArray inner =
            R"({"day":"2023-07-10T05:30:00.000Z","lines":[{"item":"Tea","qty":2}],)"
            R"("place":"64ab","loose":{"z":[1,5.0,"\u00e9"],"a":{"b":null}},"amount":0.1,)"
            R"("secret":7,"counts":[1,-2]})";
        QTest::newRow("empty") << QByteArray("{}") << QString();
        QTest::newRow("every field")
            << (R"({"day":"2024-03-31T18:30:00.000Z","lines":[{"item":"Rice \u00225 kg\u0022","qty":)"
                R"(1e-7}],"unit":"Box","place":{"name":"Main","code":3},"dates":[)"
                R"("2024-01-02T03:04:05.678+05:30","2024-02-29T00:00:00Z"],"paid":false,"total":1e21,)"
                R"("count":-9007199254740993,"inner":)" +
                inner + "}")
            << u"Kochi"_s;
        QTest::newRow("link as its id") << QByteArray(R"({"place":"6650b9","lines":[]})")
                                        << u"tab\tquote\" back\\slash\u0001"_s;
        QTest::newRow("texts beyond ASCII")
            << QByteArray(R"({"total":5})") << u"\u20b9 12 \u00e9 \U0001F600 \xd800 lone"_s;
    }
    void textStraightFromTheTable()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, note);
        Written w = codec::read<Written>(codec::parseObject(text.toStdString()));
        w.note = note;
        QCOMPARE(QString::fromStdString(codec::encodeRecord(w)),
                 QString::fromStdString(codec::encode(codec::write(w))));
        QCOMPARE(codec::encodeRecord(w), codec::encode(codec::write(w)));
        w.total = std::numeric_limits<double>::infinity();
        QVERIFY_THROWS_EXCEPTION(codec::WriteError, codec::encodeRecord(w));
    }

    void writerOverloads()
    {
        QList<Line> lines{{u"a"_s, 1}};
        const json::object o = codec::Writer()
                                   .add("z", 5)
                                   .add("y", qint64(-7))
                                   .add("x", 18446744073709551615ull)
                                   .add("w", true)
                                   .add("v", 2.5)
                                   .add("u", u"é"_s)
                                   .add("t", u"lit")
                                   .add("s", std::optional<int>())
                                   .add("r", Line{u"b"_s, 3})
                                   .add("q", lines)
                                   .add("p", DateTimeValue())
                                   .add("o", json::object{{"k", 1}})
                                   .add("n", QList<QString>{u"m"_s})
                                   .take();
        QCOMPARE(QString::fromStdString(codec::encode(o)),
                 uR"({"z":5,"y":-7,"x":18446744073709551615,"w":true,"v":2.5,"u":"é",)"
                 uR"("t":"lit","s":null,"r":{"item":"b","qty":3.0},"q":[{"item":"a","qty":1.0}],)"
                 uR"("p":null,"o":{"k":1},"n":["m"]})"_s);
    }

    void decimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 5.0 << u"5.0"_s;
        QTest::newRow("hundred") << 100.0 << u"100.0"_s;
        QTest::newRow("zero") << 0.0 << u"0.0"_s;
        QTest::newRow("negative zero") << -0.0 << u"-0.0"_s;
        QTest::newRow("tenth") << 0.1 << u"0.1"_s;
        QTest::newRow("sum") << 0.1 + 0.2 << u"0.30000000000000004"_s;
        QTest::newRow("negative") << -1234.5678 << u"-1234.5678"_s;
        QTest::newRow("1e-6 plain") << 1e-6 << u"0.000001"_s;
        QTest::newRow("small plain") << 0.000001234 << u"0.000001234"_s;
        QTest::newRow("1e-7") << 1e-7 << u"1e-7"_s;
        QTest::newRow("1.5e-7") << 1.5e-7 << u"1.5e-7"_s;
        QTest::newRow("below 1e-6") << 9.99e-7 << u"9.99e-7"_s;
        QTest::newRow("1e20 plain") << 1e20 << u"100000000000000000000.0"_s;
        QTest::newRow("just below 1e21") << 123456789012345680000.0 << u"123456789012345680000.0"_s;
        QTest::newRow("1e21") << 1e21 << u"1e+21"_s;
        QTest::newRow("-1.5e300") << -1.5e300 << u"-1.5e+300"_s;
        QTest::newRow("max") << std::numeric_limits<double>::max() << u"1.7976931348623157e+308"_s;
        QTest::newRow("denormal") << std::numeric_limits<double>::denorm_min() << u"5e-324"_s;
        QTest::newRow("2^53+2") << 9007199254740994.0 << u"9007199254740994.0"_s;
    }

    void decimals()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        const std::string text = codec::encode(json::value(value));
        QCOMPARE(QString::fromStdString(text), expected);
        const json::value back = codec::parse(text);
        QVERIFY(back.is_double());
        QCOMPARE(back.get_double(), value);
        QCOMPARE(std::signbit(back.get_double()), std::signbit(value));
    }

    // Texts whose double Boost.JSON's own number reading gets wrong in the last place.
    void decimalTextRoundTrips_data()
    {
        QTest::addColumn<QByteArray>("text");
        for (const char *t :
             {"211452.69142857142", "999003.2414285715", "-2.9576661961133885e-8",
              "123456789012345680000.0", "0.30000000000000004", "1e+21", "-3.156233559702614e-80"})
            QTest::newRow(t) << QByteArray(t);
    }

    void decimalTextRoundTrips()
    {
        QFETCH(QByteArray, text);
        const std::string wrapped = "[" + text.toStdString() + "]";
        QCOMPARE(codec::encode(codec::parse(wrapped)), wrapped);
    }

    // Short decimals keep the parser's own conversion, longer ones are read again; either way
    // the double must be the correctly rounded one.
    void decimalTextReadsCorrectlyRounded()
    {
        std::mt19937_64 rng(7);
        for (int i = 0; i < 20000; ++i) {
            const int digits = 1 + int(rng() % 17);
            std::string all = std::to_string(rng() % 100'000'000'000'000'000ull);
            all.insert(0, std::size_t(std::max(0, digits - int(all.size()))), '0');
            all = all.substr(all.size() - std::size_t(digits));
            const std::size_t fraction = 1 + std::size_t(rng() % std::size_t(digits));
            std::string whole = all.substr(0, all.size() - fraction);
            whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
            const std::string text = (rng() % 2 ? "-" : "") + (whole.empty() ? "0" : whole) + '.' +
                                     all.substr(all.size() - fraction);
            double expected = 0;
            std::from_chars(text.data(), text.data() + text.size(), expected);
            const double read = codec::parse("[" + text + "]").get_array()[0].get_double();
            QVERIFY2(read == expected, text.c_str());
        }
    }

    void integers()
    {
        const json::array values{std::numeric_limits<std::int64_t>::min(),
                                 std::numeric_limits<std::int64_t>::max(),
                                 std::numeric_limits<std::uint64_t>::max(), 0, -1};
        QCOMPARE(
            codec::encode(values),
            std::string("[-9223372036854775808,9223372036854775807,18446744073709551615,0,-1]"));
    }

    void nonFiniteFailsToWrite_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("inf") << std::numeric_limits<double>::infinity();
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
    }

    void nonFiniteFailsToWrite()
    {
        QFETCH(double, value);
        const json::object nested{{"a", json::array{1, value}}};
        QVERIFY_THROWS_EXCEPTION(codec::WriteError, codec::encode(nested));
        QVERIFY_THROWS_EXCEPTION(codec::WriteError, codec::encodeBytes(nested));
        // A number too large for a double reads as infinity and cannot be written back.
        QVERIFY_THROWS_EXCEPTION(codec::WriteError, codec::encode(codec::parse("[1e400]")));
    }

    void escaping_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("plain") << QByteArray("abc") << QByteArray("\"abc\"");
        QTest::newRow("quote") << QByteArray("a\"b") << QByteArray("\"a\\\"b\"");
        QTest::newRow("backslash") << QByteArray("a\\b") << QByteArray("\"a\\\\b\"");
        QTest::newRow("slash as is") << QByteArray("a/b") << QByteArray("\"a/b\"");
        QTest::newRow("short forms")
            << QByteArray("\n\t\r\b\f") << QByteArray("\"\\n\\t\\r\\b\\f\"");
        QTest::newRow("other controls")
            << QByteArray("\x01\x1f", 2) << QByteArray("\"\\u0001\\u001f\"");
        QTest::newRow("nul") << QByteArray("a\0b", 3) << QByteArray("\"a\\u0000b\"");
        QTest::newRow("DEL as is") << QByteArray("\x7f") << QByteArray("\"\x7f\"");
        QTest::newRow("non-ASCII as is")
            << QByteArray("₹ 5 — नमस्ते 😀") << QByteArray("\"₹ 5 — नमस्ते 😀\"");
        QTest::newRow("empty") << QByteArray() << QByteArray("\"\"");
    }

    void escaping()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QByteArray, expected);
        const json::string s(json::string_view(raw.constData(), std::size_t(raw.size())));
        QCOMPARE(codec::encodeBytes(s), expected);
        // Keys follow the same rules, and the text reads back to the same string.
        const json::object o{{json::string_view(raw.constData(), std::size_t(raw.size())), 1}};
        QCOMPARE(codec::encodeBytes(o), QByteArray('{' + expected + ":1}"));
        QCOMPARE(codec::parse(codec::encode(s)), json::value(s));
    }

    void compactInObjectOrder()
    {
        const char *spaced = "{ \"b\" : [ 1 , 2.50 , { \"d\" : null , \"c\" : false } ] ,\n"
                             "  \"a\" : \"x\" }";
        QCOMPARE(codec::encode(codec::parse(spaced)),
                 std::string(R"({"b":[1,2.5,{"d":null,"c":false}],"a":"x"})"));
        QCOMPARE(codec::toQString(codec::toJsonString(u"₹ नमस्ते"_s)), u"₹ नमस्ते"_s);
    }

    void parseShapes()
    {
        QVERIFY_THROWS_EXCEPTION(codec::ReadError, codec::parseObject("[]"));
        QVERIFY_THROWS_EXCEPTION(codec::ReadError, codec::parseArray("{}"));
        QVERIFY_THROWS_EXCEPTION(codec::ReadError, codec::parse(""));
        try {
            codec::parse(R"({"a":})");
            QFAIL("malformed text was read");
        } catch (const codec::ReadError &e) {
            QVERIFY(e.key().isEmpty());
            QVERIFY(e.reason().contains(u"offset"_s));
        }
    }

    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written"); // empty: rejected

        const auto ok = [](const QString &text, const QString &written) {
            QTest::newRow(qPrintable(text)) << text << written;
        };
        const auto bad = [](const QString &text) {
            QTest::newRow(qPrintable(u"bad: "_s + text)) << text << QString();
        };

        ok(u"2023-07-10T05:30:00.000Z"_s, u"2023-07-10T05:30:00.000Z"_s);
        ok(u"2023-07-10T11:00:00.000+05:30"_s, u"2023-07-10T05:30:00.000Z"_s);
        ok(u"2023-07-10T11:00:00+0530"_s, u"2023-07-10T05:30:00.000Z"_s);
        ok(u"2023-07-10T11:00+05"_s, u"2023-07-10T06:00:00.000Z"_s);
        ok(u"2023-07-10T00:30:00-05:00"_s, u"2023-07-10T05:30:00.000Z"_s);
        ok(u"2023-01-01T02:00:00+05:30"_s, u"2022-12-31T20:30:00.000Z"_s);
        ok(u"2023-07-10T05:30:00 +05:30"_s, u"2023-07-10T00:00:00.000Z"_s);
        ok(u"2023-07-10 05:30:00Z"_s, u"2023-07-10T05:30:00.000Z"_s);
        ok(u"2023-07-10T05:30:00 z"_s, u"2023-07-10T05:30:00.000Z"_s);
        ok(u"20230710T053000Z"_s, u"2023-07-10T05:30:00.000Z"_s);
        ok(u"2023-0710T0530Z"_s, u"2023-07-10T05:30:00.000Z"_s);
        ok(u"2023-07-10T05Z"_s, u"2023-07-10T05:00:00.000Z"_s);
        ok(u"2023-07-10"_s, u"2023-07-10T00:00:00.000"_s);
        ok(u"20230710"_s, u"2023-07-10T00:00:00.000"_s);
        ok(u"2023-07-10T05:30"_s, u"2023-07-10T05:30:00.000"_s);
        ok(u"2023-07-10T05:30:00.123456Z"_s, u"2023-07-10T05:30:00.123456Z"_s);
        ok(u"2023-07-10T05:30:00.1234569Z"_s, u"2023-07-10T05:30:00.123456Z"_s);
        ok(u"2023-07-10T05:30:00.000001Z"_s, u"2023-07-10T05:30:00.000001Z"_s);
        ok(u"2023-07-10T05:30:00.123Z"_s, u"2023-07-10T05:30:00.123Z"_s);
        ok(u"2023-07-10T05:30:00,5"_s, u"2023-07-10T05:30:00.500"_s);
        ok(u"2024-02-29T23:59:59Z"_s, u"2024-02-29T23:59:59.000Z"_s);
        ok(u"+2023-07-10T00:00:00Z"_s, u"2023-07-10T00:00:00.000Z"_s);
        ok(u"+002023-07-10T00:00:00Z"_s, u"2023-07-10T00:00:00.000Z"_s);
        ok(u"0000-02-29T00:00:00Z"_s, u"0000-02-29T00:00:00.000Z"_s);
        ok(u"-000001-12-31T00:00:00Z"_s, u"-000001-12-31T00:00:00.000Z"_s);
        ok(u"+010000-01-01T00:00:00Z"_s, u"+010000-01-01T00:00:00.000Z"_s);
        ok(u"2023071012"_s, u"+202307-10-12T00:00:00.000"_s); // six-digit year, no dashes

        bad(u""_s);
        bad(u"2023"_s);
        bad(u"2023-7-10"_s);
        bad(u"2023-07-1"_s);
        bad(u"23-07-10"_s);
        bad(u"2023/07/10"_s);
        bad(u"2023-13-01"_s);
        bad(u"2023-00-10"_s);
        bad(u"2023-07-00"_s);
        bad(u"2023-02-29"_s);
        bad(u"2023-04-31"_s);
        bad(u"2023-07-10T24:00:00Z"_s);
        bad(u"2023-07-10T05:60Z"_s);
        bad(u"2023-07-10T05:30:60Z"_s);
        bad(u"2023-07-10T5:30Z"_s);
        bad(u"2023-07-10t05:30"_s);
        bad(u"2023-07-10X05:30"_s);
        bad(u"2023-07-10  05:30"_s);
        bad(u"2023-07-10T"_s);
        bad(u"2023-07-10Z"_s);
        bad(u"2023-07-10T05.5Z"_s);
        bad(u"2023-07-10T05:30:00.Z"_s);
        bad(u"2023-07-10T05:30:00+5:30"_s);
        bad(u"2023-07-10T05:30:00+05:"_s);
        bad(u"2023-07-10T05:30:00+05:3"_s);
        bad(u"2023-07-10T05:30:00+24:00"_s);
        bad(u"2023-07-10T05:30:00+05:60"_s);
        bad(u"2023-07-10T05:30:00ZZ"_s);
        bad(u"2023-07-10T05:30:00UTC"_s);
        bad(u"2023-07-10T05:30:00Z "_s);
        bad(u" 2023-07-10"_s);
        bad(u"1234567-01-01"_s);
        bad(u"+275761-01-01T00:00:00Z"_s);
        bad(u"２０２３-07-10"_s);
    }

    void dates()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        const std::optional<DateTimeValue> fromUtf16 = DateTimeValue::parse(text);
        const QByteArray utf8 = text.toUtf8();
        const std::optional<DateTimeValue> fromUtf8 =
            DateTimeValue::parse(std::string_view(utf8.constData(), std::size_t(utf8.size())));
        QCOMPARE(fromUtf16.has_value(), !written.isNull());
        QCOMPARE(fromUtf8.has_value(), !written.isNull());
        if (written.isNull())
            return;
        QVERIFY(*fromUtf16 == *fromUtf8);
        QCOMPARE(fromUtf16->toIsoString(), written);
        QCOMPARE(fromUtf16->isUtc(), written.endsWith(u'Z'));
        // What is written reads back to the same instant with the same marking.
        const std::optional<DateTimeValue> back = DateTimeValue::parse(written);
        QVERIFY(back && *back == *fromUtf16);
    }

    // Under the local date rule a UTC text comes back as the same instant in local time,
    // written without a zone.
    void localDateRule()
    {
        const json::object o = codec::parseObject(R"({"at":"2023-07-10T05:30:00.000Z"})");
        const codec::Reader r(o);
        const DateTimeValue utc = r.requiredDate("at");
        const DateTimeValue local = *r.localDate("at");
        QVERIFY(utc.isUtc());
        QVERIFY(!local.isUtc());
        QCOMPARE(local.toMicrosecondsSinceEpoch(), utc.toMicrosecondsSinceEpoch());
        QCOMPARE(local.toIsoString(), u"2023-07-10T11:00:00.000"_s);
        QCOMPARE(codec::encode(codec::Writer().add("at", local).add("u", utc).take()),
                 std::string(R"({"at":"2023-07-10T11:00:00.000","u":"2023-07-10T05:30:00.000Z"})"));
        QVERIFY(local.toUtc() == utc);
    }

    void microseconds()
    {
        const QDateTime base(QDate(2023, 7, 10), QTime(5, 30, 0, 123), Qt::UTC);
        QCOMPARE(DateTimeValue::utc(base, 456).toIsoString(), u"2023-07-10T05:30:00.123456Z"_s);
        QCOMPARE(DateTimeValue::utc(base, 0).toIsoString(), u"2023-07-10T05:30:00.123Z"_s);
        // Out-of-range microseconds carry into the milliseconds rather than being lost.
        QCOMPARE(DateTimeValue::utc(base, 1500).toIsoString(), u"2023-07-10T05:30:00.124500Z"_s);
        QCOMPARE(DateTimeValue::utc(base, -1).toIsoString(), u"2023-07-10T05:30:00.122999Z"_s);
        QCOMPARE(DateTimeValue::utc(base, 456).toLocal().toIsoString(),
                 u"2023-07-10T11:00:00.123456"_s);
        QCOMPARE(DateTimeValue::utc(base, 456).toMicrosecondsSinceEpoch(),
                 base.toMSecsSinceEpoch() * 1000 + 456);
        // An instant given with a fixed offset is kept as UTC.
        const QDateTime offset(QDate(2023, 7, 10), QTime(11, 0), Qt::OffsetFromUTC, 19800);
        QCOMPARE(DateTimeValue(offset).toIsoString(), u"2023-07-10T05:30:00.000Z"_s);
    }

    // Local conversions are remembered for a moment, but never across a change of zone: the
    // same text read again right after TZ changes names the new zone's instant.
    void localTimeFollowsAZoneChange()
    {
        const QString text = u"2023-07-10T11:00:00"_s;
        QCOMPARE(DateTimeValue::parse(text)->toUtc().toIsoString(), u"2023-07-10T05:30:00.000Z"_s);
        {
            const TimeZoneScope berlin("Europe/Berlin");
            QCOMPARE(DateTimeValue::parse(text)->toUtc().toIsoString(),
                     u"2023-07-10T09:00:00.000Z"_s);
        }
        QCOMPARE(DateTimeValue::parse(text)->toUtc().toIsoString(), u"2023-07-10T05:30:00.000Z"_s);
    }

    // 02:30 does not exist in Berlin on 26 March 2023; it reads as 03:30 summer time rather
    // than failing or giving an invalid value.
    void localTimeSkippedByDaylightSaving()
    {
        const TimeZoneScope berlin("Europe/Berlin");
        const std::optional<DateTimeValue> d = DateTimeValue::parse(u"2023-03-26T02:30:00"_s);
        QVERIFY(d && d->isValid());
        QCOMPARE(d->toIsoString(), u"2023-03-26T03:30:00.000"_s);
        QCOMPARE(d->toUtc().toIsoString(), u"2023-03-26T01:30:00.000Z"_s);
    }

    // A server's moment as the lists show it: the clock where the user is (India here) whether
    // the server marked it UTC or local; blank for none or an invalid value.
    void aMomentIsShownInLocalTime_data()
    {
        QTest::addColumn<std::optional<DateTimeValue>>("moment");
        QTest::addColumn<QString>("pattern"); // empty: the date-time text
        QTest::addColumn<QString>("expected");
        const QDateTime utc(QDate(2025, 3, 5), QTime(8, 37), Qt::UTC);
        QTest::newRow("UTC") << std::optional(DateTimeValue::utc(utc)) << QString()
                             << u"05-03-2025 2:07 PM"_s;
        QTest::newRow("local") << std::optional(DateTimeValue::local(utc.toLocalTime()))
                               << QString() << u"05-03-2025 2:07 PM"_s;
        QTest::newRow("the day turns") << std::optional(DateTimeValue::utc(
                                              QDateTime(QDate(2025, 3, 4), QTime(20, 0), Qt::UTC)))
                                       << QString() << u"05-03-2025 1:30 AM"_s;
        QTest::newRow("another pattern")
            << std::optional(DateTimeValue::utc(utc)) << u"hh:mm a"_s << u"02:07 PM"_s;
        QTest::newRow("none") << std::optional<DateTimeValue>() << QString() << QString();
        QTest::newRow("invalid") << std::optional(DateTimeValue()) << QString() << QString();
    }
    void aMomentIsShownInLocalTime()
    {
        QFETCH(std::optional<DateTimeValue>, moment);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(pattern.isEmpty() ? formatting::localDateTime(moment)
                                   : formatting::localDate(moment, pattern),
                 expected);
    }
};

ORVANE_TEST_GUILESS_MAIN(TstCodec)
#include "tst_codec.moc"
