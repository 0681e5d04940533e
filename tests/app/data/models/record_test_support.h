#pragma once

// Checks that every record reader and writer must pass, driven by the record's field table and
// a recorded fixture per record: an object holding every key the record writes, in the
// writer's order, each with a value in the form the writer gives back. From them the helpers
// derive
//  - the fixture read and written again is the fixture, byte for byte (every key is read,
//    written in order, with its kind kept);
//  - the record read, written and read again is equal to itself;
//  - every key the table reads, given a value of a JSON type its rule refuses, fails the read
//    naming that key;
//  - every key the table reads set to null reads exactly as the key left out.

#include "app/data/json/codec.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

#include <optional>
#include <string>
#include <string_view>

namespace record_test {

// One key the record reads and a value its rule refuses (null for a rule that takes any value).
struct KeyProbe
{
    QString key;
    boost::json::value refused;
};

struct RecordCodec
{
    // Reads one JSON object text with the record's reader and gives its writer's JSON text.
    std::string (*rewrite)(std::string_view json) = nullptr;
    // Whether the record read from the text equals the record read from its own writer.
    bool (*roundTrips)(std::string_view json) = nullptr;
    QList<KeyProbe> (*readKeys)() = nullptr;
    // The same text read as the only element of a list by the streamed read alone: its
    // writer's JSON text, or empty when the streamed read gave up and left it to the tree.
    std::optional<std::string> (*streamedRewrite)(std::string_view json) = nullptr;
    // Whether the streamed read of that list gives the record the tree read gives.
    bool (*streamedEqual)(std::string_view json) = nullptr;
};

} // namespace record_test

Q_DECLARE_METATYPE(record_test::RecordCodec)

namespace record_test {

// A value of a JSON type the rule refuses. Whole numbers get a fraction, since that rule
// refuses one; a record-or-id gets a number, since a text is an id.
inline boost::json::value refusedBy(codec::Rule rule)
{
    switch (rule) {
    case codec::Rule::Text: return true;
    case codec::Rule::Whole: return 5.5;
    case codec::Rule::Decimal:
    case codec::Rule::Flag: return "text";
    case codec::Rule::Date:
    case codec::Rule::Record:
    case codec::Rule::RecordOrId: return 5;
    case codec::Rule::List:
    case codec::Rule::Array: return boost::json::object{};
    case codec::Rule::Object: return boost::json::array{};
    case codec::Rule::AsIs:
    case codec::Rule::TrueOnly: break;
    }
    return nullptr;
}

inline std::string asList(std::string_view json)
{
    std::string list = "[";
    list.append(json);
    list += ']';
    return list;
}

template<typename R>
std::optional<std::string> streamedRewriteOf(std::string_view json)
{
    if constexpr (codec::HasFieldTable<R>) {
        const std::optional<QList<R>> read = codec::detail::listFromJsonStreamed<R>(asList(json));
        if (!read)
            return std::nullopt;
        if (read->size() != 1)
            return "(not one record)";
        return codec::encode(codec::write(read->front()));
    } else {
        return std::nullopt; // a hand-written reader is only read through its tree
    }
}

template<typename R>
bool streamedEqualOf(std::string_view json)
{
    if constexpr (codec::HasFieldTable<R>) {
        const std::optional<QList<R>> read = codec::detail::listFromJsonStreamed<R>(asList(json));
        return read && read->size() == 1 &&
               read->front() == codec::read<R>(codec::parseObject(json));
    } else {
        return true;
    }
}

template<typename R>
RecordCodec codecOf()
{
    return {[](std::string_view json) {
                return codec::encode(codec::write(codec::read<R>(codec::parseObject(json))));
            },
            [](std::string_view json) {
                const R record = codec::read<R>(codec::parseObject(json));
                return codec::read<R>(codec::write(record)) == record;
            },
            [] {
                QList<KeyProbe> keys;
                for (const codec::FieldInfo &f : codec::fieldInfo<R>()) {
                    if (f.read)
                        keys.append({QString::fromUtf8(f.key.data(), qsizetype(f.key.size())),
                                     refusedBy(f.rule)});
                }
                return keys;
            },
            &streamedRewriteOf<R>, &streamedEqualOf<R>};
}

struct RecordCase
{
    QString name;
    RecordCodec codec;
    QString fixture; // file under tests/data/models
};

inline std::string fixture(const QString &fileName)
{
    const QString path = qEnvironmentVariable("ORVANE_SOURCE_DIR") +
                         QStringLiteral("/tests/data/models/") + fileName;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(path));
    return file.readAll().toStdString();
}

inline std::string compact(std::string_view json)
{
    return codec::encode(codec::parse(json));
}

// "ok " and the written text, or "error " and the key the failure names. The streamed read of
// the same text must agree: the same text where it reads, and give up where the tree fails;
// where it does not, the outcome says so.
inline QString outcome(const RecordCodec &c, std::string_view json)
{
    QString tree;
    try {
        tree = QStringLiteral("ok ") + QString::fromStdString(c.rewrite(json));
    } catch (const codec::ReadError &e) {
        tree = QStringLiteral("error ") + e.key();
    }
    if (const std::optional<std::string> streamed = c.streamedRewrite(json)) {
        const QString read = QStringLiteral("ok ") + QString::fromStdString(*streamed);
        if (read != tree) {
            qWarning("streamed read: %s\ntree read: %s", qPrintable(read), qPrintable(tree));
            return QStringLiteral("(streamed read differs)");
        }
    }
    return tree;
}

inline void addFixtureRows(const QList<RecordCase> &cases)
{
    QTest::addColumn<RecordCodec>("codec");
    QTest::addColumn<QString>("fixture");
    for (const RecordCase &c : cases)
        QTest::newRow(qPrintable(c.name)) << c.codec << c.fixture;
}

inline QByteArray withKey(boost::json::object object, const QString &key,
                          const std::optional<boost::json::value> &value)
{
    const std::string k = key.toStdString();
    if (value)
        object[k] = *value;
    else
        object.erase(k);
    return QByteArray::fromStdString(codec::encode(object));
}

// A fixture under tests/data/records, where the record files' fixtures sit beside the session
// records' folder.
inline QString at(const char16_t *name)
{
    return QStringLiteral("../records/") + QString::fromUtf16(name);
}

// A fixture under tests/data/records with one key changed or (value absent) removed.
inline std::string fixtureWith(const char16_t *name, const QString &key,
                               const std::optional<boost::json::value> &value)
{
    return withKey(codec::parseObject(fixture(at(name))), key, value).toStdString();
}

// The record's written text for one JSON object text, or "error " and the key its read names.
template<typename R>
QString rewritten(std::string_view json)
{
    return outcome(codecOf<R>(), json);
}

template<typename R>
QString written(const R &record)
{
    return QString::fromStdString(codec::encode(codec::write(record)));
}

// The key a failed read of one JSON object text names, or "(read)" when the text reads.
template<typename R>
QString failureKey(std::string_view json)
{
    try {
        R::fromJson(codec::parseObject(json));
    } catch (const codec::ReadError &e) {
        if (streamedRewriteOf<R>(json))
            return QStringLiteral("(read by the streamed read)");
        return e.key();
    }
    return QStringLiteral("(read)");
}

// The value written under one key of a body, up to the next key.
inline QString valueOf(const QString &body, const QString &key, const QString &nextKey)
{
    return body.section(QStringLiteral("\"") + key + QStringLiteral("\":"), 1)
        .section(QStringLiteral(",\"") + nextKey + QStringLiteral("\":"), 0, 0);
}

// The value written under one key of a body, up to the next comma: a number, a flag or a text
// without commas.
inline QString flatValueOf(const QString &body, const QString &key)
{
    return body.section(QStringLiteral("\"") + key + QStringLiteral("\":"), 1).section(u',', 0, 0);
}

inline void addWrongTypeRows(const QList<RecordCase> &cases)
{
    QTest::addColumn<RecordCodec>("codec");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("key");
    for (const RecordCase &c : cases) {
        const boost::json::object base = codec::parseObject(fixture(c.fixture));
        for (const KeyProbe &probe : c.codec.readKeys()) {
            if (probe.refused.is_null())
                continue;
            QTest::addRow("%s %s", qPrintable(c.name), qPrintable(probe.key))
                << c.codec << withKey(base, probe.key, probe.refused) << probe.key;
        }
    }
}

inline void addNullKeyRows(const QList<RecordCase> &cases)
{
    QTest::addColumn<RecordCodec>("codec");
    QTest::addColumn<QByteArray>("nulled");
    QTest::addColumn<QByteArray>("removed");
    for (const RecordCase &c : cases) {
        const boost::json::object base = codec::parseObject(fixture(c.fixture));
        for (const KeyProbe &probe : c.codec.readKeys()) {
            QTest::addRow("%s %s", qPrintable(c.name), qPrintable(probe.key))
                << c.codec << withKey(base, probe.key, boost::json::value(nullptr))
                << withKey(base, probe.key, std::nullopt);
        }
    }
}

inline void checkFixtureWrittenBack()
{
    QFETCH(RecordCodec, codec);
    QFETCH(QString, fixture);
    const std::string json = record_test::fixture(fixture);
    QCOMPARE(QString::fromStdString(codec.rewrite(json)), QString::fromStdString(compact(json)));
    QVERIFY(codec.roundTrips(json));
    // A recorded reply is what the streamed read exists for: it must read it itself.
    const std::optional<std::string> streamed = codec.streamedRewrite(json);
    QVERIFY2(streamed, "the streamed read gave up on the fixture");
    QCOMPARE(QString::fromStdString(*streamed), QString::fromStdString(compact(json)));
    QVERIFY(codec.streamedEqual(json));
}

inline void checkWrongTypeFails()
{
    QFETCH(RecordCodec, codec);
    QFETCH(QByteArray, json);
    QFETCH(QString, key);
    QCOMPARE(outcome(codec, json.toStdString()), QStringLiteral("error ") + key);
}

inline void checkNullReadsAsAbsent()
{
    QFETCH(RecordCodec, codec);
    QFETCH(QByteArray, nulled);
    QFETCH(QByteArray, removed);
    QCOMPARE(outcome(codec, nulled.toStdString()), outcome(codec, removed.toStdString()));
}

// Each text is JSON that another parser takes as it is: each goes to Node.js on a line of its
// own (compact text has no line breaks) and is parsed there.
inline void checkTextsParseInNode(const QList<QByteArray> &texts)
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty())
        QSKIP("Node.js is not installed");
    QByteArray lines;
    for (const QByteArray &text : texts)
        lines += text + '\n';
    QProcess process;
    process.start(node, {QStringLiteral("-e"),
                         QStringLiteral("const lines = require('fs').readFileSync(0, 'utf8')"
                                        ".split('\\n').filter(l => l !== '');"
                                        "lines.forEach(l => JSON.parse(l));"
                                        "process.stdout.write(String(lines.length));")});
    QVERIFY(process.waitForStarted());
    process.write(lines);
    process.closeWriteChannel();
    // A safety net for a stuck process, not a measurement.
    QVERIFY(process.waitForFinished(60000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    QCOMPARE(process.readAllStandardOutput(), QByteArray::number(texts.size()));
}

// Every written fixture is JSON that Node.js parses as it is.
inline void checkBodiesParseInNode(const QList<RecordCase> &cases)
{
    QList<QByteArray> bodies;
    for (const RecordCase &c : cases)
        bodies.append(QByteArray::fromStdString(c.codec.rewrite(fixture(c.fixture))));
    checkTextsParseInNode(bodies);
}

} // namespace record_test

// Readable failure messages for the field types the record tests compare.
template<>
inline char *QTest::toString(const std::optional<QString> &v)
{
    return v ? QTest::toString(*v) : qstrdup("nullopt");
}

template<>
inline char *QTest::toString(const boost::json::value &v)
{
    return qstrdup(codec::encode(v).c_str());
}

template<>
inline char *QTest::toString(const std::optional<boost::json::value> &v)
{
    return v ? QTest::toString(*v) : qstrdup("nullopt");
}
