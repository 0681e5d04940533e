// The field-table pieces that the business records brought: a record holding its own kind
// (boxed), a link kept as the id text that arrived, decimals sent as text, lists with
// unexpanded ids, and what a null is written as. Tested on small records of their own, so a
// change to one business record cannot hide a fault here.

#include "app/data/json/codec.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Leaf
{
    std::optional<QString> name;

    static constexpr auto fields() { return codec::fields(codec::field("name", &Leaf::name)); }
    CODEC_RECORD(Leaf);
};

struct Node
{
    std::optional<QString> name;
    codec::Box<Node> parent;
    std::optional<codec::Link<Leaf>> link;
    std::optional<double> price;
    std::optional<QList<Leaf>> leaves;
    std::optional<QList<Leaf>> extras;
    std::optional<QString> kind;

    static constexpr auto fields()
    {
        using codec::field;
        using M = Node;
        return codec::fields(field("name", &M::name), field("parent", &M::parent),
                             field("link", &M::link), field("price", &M::price, codec::numericText),
                             field("leaves", &M::leaves, codec::skipIds),
                             field("extras", &M::extras, codec::emptyListWhenNull),
                             field("kind", &M::kind, codec::nullWrittenAs(u"Plain")));
    }
    CODEC_RECORD(Node);
};

// A record every read must find, which code may still leave empty.
struct Signed
{
    std::optional<Leaf> author;

    static constexpr auto fields()
    {
        return codec::fields(codec::field("author", &Signed::author, codec::required));
    }
    CODEC_RECORD(Signed);
};

// A dated row written as its day alone; required in one member, optional in the other.
struct Dated
{
    DateTimeValue day;
    std::optional<DateTimeValue> maybe;

    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("day", &Dated::day, codec::dayText),
                             field("maybe", &Dated::maybe, codec::dayText));
    }
    CODEC_RECORD(Dated);
};

} // namespace

CODEC_RECORD_DEFINE(Leaf);
CODEC_RECORD_DEFINE(Node);
CODEC_RECORD_DEFINE(Signed);
CODEC_RECORD_DEFINE(Dated);

namespace {

// The record's written text, or "error " and the key the read names. The streamed read of the
// same text as a list must give the same text, or give up where the read fails.
template<typename R>
QString rewrite(const char *json)
{
    QString tree;
    try {
        tree = QString::fromStdString(
            codec::encode(codec::write(codec::read<R>(codec::parseObject(json)))));
    } catch (const codec::ReadError &e) {
        tree = u"error "_s + e.key();
    }
    const std::optional<QList<R>> streamed = codec::detail::listFromJsonStreamed<R>(
        u"[%1]"_s.arg(QString::fromUtf8(json)).toStdString());
    if (streamed) {
        const QString read =
            streamed->size() == 1
                ? QString::fromStdString(codec::encode(codec::write(streamed->front())))
                : u"(not one record)"_s;
        if (read != tree) {
            qWarning("streamed read: %s\ntree read: %s", qPrintable(read), qPrintable(tree));
            return u"(streamed read differs)"_s;
        }
    }
    return tree;
}

QString rewriteSigned(const char *json)
{
    return rewrite<Signed>(json);
}

QString rewriteNode(const char *json)
{
    return rewrite<Node>(json);
}

const QString emptyNode = uR"("link":null,"price":null,"leaves":null,"extras":[],"kind":"Plain")"_s;

} // namespace

class TstCodecTags : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rules_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty") << rewriteNode("{}")
                               << uR"({"name":null,"parent":null,)"_s + emptyNode + u'}';
        QTest::newRow("own kind, two levels")
            << rewriteNode(R"({"name":"a","parent":{"name":"b","parent":{"name":"c"}}})")
            << uR"({"name":"a","parent":{"name":"b","parent":{"name":"c","parent":null,)"_s +
                   emptyNode + u"}," + emptyNode + u"}," + emptyNode + u'}';
        QTest::newRow("parent as an id fails")
            << rewriteNode(R"({"parent":"p"})") << u"error parent"_s;
        QTest::newRow("deep failure names the path")
            << rewriteNode(R"({"parent":{"parent":{"price":"x"}}})")
            << u"error parent.parent.price"_s;
        QTest::newRow("link as id kept")
            << rewriteNode(R"({"link":"L1"})").section(u"\"link\":"_s, 1).section(u',', 0, 0)
            << u"\"L1\""_s;
        QTest::newRow("link as record") << rewriteNode(R"({"link":{"name":"n"}})")
                                               .section(u"\"link\":"_s, 1)
                                               .section(u',', 0, 0)
                                        << uR"({"name":"n"})"_s;
        QTest::newRow("link as number fails") << rewriteNode(R"({"link":5})") << u"error link"_s;
        QTest::newRow("link record failure")
            << rewriteNode(R"({"link":{"name":5}})") << u"error link.name"_s;
        QTest::newRow("kind kept")
            << rewriteNode(R"({"kind":"Odd"})").section(u"\"kind\":"_s, 1) << u"\"Odd\"}"_s;
        QTest::newRow("ids left out of a list")
            << rewriteNode(R"({"leaves":["x",{"name":"a"},"y"]})")
                   .section(u"\"leaves\":"_s, 1)
                   .section(u"],"_s, 0, 0)
            << uR"([{"name":"a"})"_s;
        QTest::newRow("other elements still fail")
            << rewriteNode(R"({"leaves":[{"name":"a"},null]})") << u"error leaves[1]"_s;
        QTest::newRow("extras kept when present") << rewriteNode(R"({"extras":[{"name":"e"}]})")
                                                         .section(u"\"extras\":"_s, 1)
                                                         .section(u"],"_s, 0, 0)
                                                  << uR"([{"name":"e"})"_s;
    }
    void required_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absent fails") << rewriteSigned("{}") << u"error author"_s;
        QTest::newRow("null fails") << rewriteSigned(R"({"author":null})") << u"error author"_s;
        QTest::newRow("id fails") << rewriteSigned(R"({"author":"u1"})") << u"error author"_s;
        QTest::newRow("object reads")
            << rewriteSigned(R"({"author":{"name":"a"}})") << uR"({"author":{"name":"a"}})"_s;
        QTest::newRow("made in code writes null")
            << QString::fromStdString(codec::encode(codec::write(Signed())))
            << uR"({"author":null})"_s;
    }
    void required()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void rules()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // Numbers written as texts: digits with an optional sign, fraction and exponent, white space
    // around; anything else fails the read.
    // The day in the zone the date is held in: the UTC day for "Z", the written day otherwise.
    void dayText_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("written");
        QTest::newRow("UTC evening")
            << uR"({"day":"2023-07-10T20:00:00Z"})"_s << uR"({"day":"2023-07-10","maybe":null})"_s;
        QTest::newRow("offset") << uR"({"day":"2023-07-10T23:30:00+05:30","maybe":"0900-01-02"})"_s
                                << uR"({"day":"2023-07-10","maybe":"0900-01-02"})"_s;
        QTest::newRow("local, no time")
            << uR"({"day":"2023-07-10"})"_s << uR"({"day":"2023-07-10","maybe":null})"_s;
    }
    void dayText()
    {
        QFETCH(QString, json);
        QFETCH(QString, written);
        const Dated dated = Dated::fromJson(codec::parseObject(json.toStdString()));
        QCOMPARE(QString::fromStdString(codec::encode(dated.toJson())), written);
        QCOMPARE(QString::fromStdString(codec::encode(Dated().toJson())),
                 uR"({"day":null,"maybe":null})"_s);
    }

    void numericText_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("written");

        const QString refused = u"error price"_s;
        QTest::newRow("text") << QByteArray(R"("120.50")") << u"120.5"_s;
        QTest::newRow("number") << QByteArray("120") << u"120.0"_s;
        QTest::newRow("signed exponent") << QByteArray(R"("-1.5e-3")") << u"-0.0015"_s;
        QTest::newRow("plus") << QByteArray(R"("+2")") << u"2.0"_s;
        QTest::newRow("leading point") << QByteArray(R"(".5")") << u"0.5"_s;
        QTest::newRow("trailing point") << QByteArray(R"("5.")") << u"5.0"_s;
        QTest::newRow("white space") << QByteArray(R"(" 12 ")") << u"12.0"_s;
        QTest::newRow("empty") << QByteArray(R"("")") << refused;
        QTest::newRow("point only") << QByteArray(R"(".")") << refused;
        QTest::newRow("bare exponent") << QByteArray(R"("1e")") << refused;
        QTest::newRow("hexadecimal") << QByteArray(R"("0x10")") << refused;
        QTest::newRow("comma") << QByteArray(R"("1,5")") << refused;
        QTest::newRow("infinity") << QByteArray(R"("inf")") << refused;
        QTest::newRow("not a number") << QByteArray(R"("nan")") << refused;
        QTest::newRow("inner space") << QByteArray(R"("1 2")") << refused;
        QTest::newRow("non-ASCII digit") << QByteArray("\"\xd9\xa3\"") << refused;
        QTest::newRow("flag") << QByteArray("true") << refused;
    }
    void numericText()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, written);
        const QByteArray json = "{\"price\":" + value + "}";
        const QString out = rewriteNode(json.constData());
        QCOMPARE(out.startsWith(u"error"_s) ? out
                                            : out.section(u"\"price\":"_s, 1).section(u',', 0, 0),
                 written);
    }

    // A boxed record is a value: copies are deep, assignment replaces, equality compares.
    void boxIsAValue()
    {
        Node a = Node::fromJson(codec::parseObject(R"({"parent":{"name":"p","parent":{}}})"));
        Node b = a;
        QCOMPARE(b, a);
        b.parent->parent->name = u"changed"_s;
        QVERIFY(!a.parent->parent->name);
        QVERIFY(!(a == b));
        a = b;
        QCOMPARE(a.parent->parent->name, std::optional<QString>(u"changed"_s));
        Node moved = std::move(b);
        QCOMPARE(moved, a);
        a.parent = std::nullopt;
        QVERIFY(!a.parent);
        QVERIFY(!(a == moved));

        const Node linked = Node::fromJson(codec::parseObject(R"({"link":"L"})"));
        QCOMPARE(*linked.link->idText(), u"L"_s);
        QVERIFY(!linked.link->record());
        QVERIFY(!(linked == Node::fromJson(codec::parseObject(R"({"link":{"name":"L"}})"))));
    }
};

ORVANE_TEST_GUILESS_MAIN(TstCodecTags)
#include "tst_codec_tags.moc"
