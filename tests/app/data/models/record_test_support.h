#pragma once

// Checks that every record reader and writer must pass, driven by a recorded fixture per
// record: an object holding every key the record writes, in the writer's order, each with a
// value in the form the writer gives back. From one fixture the helpers derive
//  - the fixture read and written again is the fixture, byte for byte (every key is read,
//    written in order, with its kind kept);
//  - the record read, written and read again is equal to itself;
//  - every key given a value of another JSON type fails the read, naming that key;
//  - every key set to null reads exactly as the key left out.

#include "app/data/json/codec.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

#include <string>
#include <string_view>

namespace record_test {

struct RecordCodec
{
    // Reads one JSON object text with the record's reader and gives its writer's JSON text.
    std::string (*rewrite)(std::string_view json) = nullptr;
    // Whether the record read from the text equals the record read from its own writer.
    bool (*roundTrips)(std::string_view json) = nullptr;
};

} // namespace record_test

Q_DECLARE_METATYPE(record_test::RecordCodec)

namespace record_test {

template<typename R>
RecordCodec codecOf()
{
    return {[](std::string_view json) {
                return codec::encode(R::fromJson(codec::parseObject(json)).toJson());
            },
            [](std::string_view json) {
                const R record = R::fromJson(codec::parseObject(json));
                return R::fromJson(record.toJson()) == record;
            }};
}

struct RecordCase
{
    QString name;
    RecordCodec codec;
    QString fixture; // file under tests/data/models
    // Keys read "as is", which accept any JSON type.
    QStringList anyKeys = {};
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

// "ok " and the written text, or "error " and the key the failure names.
inline QString outcome(const RecordCodec &c, std::string_view json)
{
    try {
        return QStringLiteral("ok ") + QString::fromStdString(c.rewrite(json));
    } catch (const codec::ReadError &e) {
        return QStringLiteral("error ") + e.key();
    }
}

// A value of a JSON type that the key's fixture value rules out. Integers get a fraction,
// since the whole-number rule refuses one; every other kind gets a value of another type.
inline boost::json::value wrongValueFor(const boost::json::value &v)
{
    switch (v.kind()) {
    case boost::json::kind::string: return true;
    case boost::json::kind::int64:
    case boost::json::kind::uint64: return 5.5;
    case boost::json::kind::double_:
    case boost::json::kind::bool_: return "text";
    case boost::json::kind::object: return 5;
    case boost::json::kind::array: return boost::json::object{};
    case boost::json::kind::null: break;
    }
    return nullptr;
}

inline void addFixtureRows(const QList<RecordCase> &cases)
{
    QTest::addColumn<RecordCodec>("codec");
    QTest::addColumn<QString>("fixture");
    for (const RecordCase &c : cases)
        QTest::newRow(qPrintable(c.name)) << c.codec << c.fixture;
}

inline void addWrongTypeRows(const QList<RecordCase> &cases)
{
    QTest::addColumn<RecordCodec>("codec");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("key");
    for (const RecordCase &c : cases) {
        const boost::json::object base = codec::parseObject(fixture(c.fixture));
        for (const auto &[key, value] : base) {
            const QString keyName = QString::fromUtf8(key.data(), qsizetype(key.size()));
            if (value.is_null() || c.anyKeys.contains(keyName))
                continue;
            boost::json::object changed = base;
            changed[key] = wrongValueFor(value);
            QTest::addRow("%s %s", qPrintable(c.name), qPrintable(keyName))
                << c.codec << QByteArray::fromStdString(codec::encode(changed)) << keyName;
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
        for (const auto &entry : base) {
            const QString keyName =
                QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size()));
            boost::json::object nulled = base;
            nulled[entry.key()] = nullptr;
            boost::json::object removed = base;
            removed.erase(entry.key());
            QTest::addRow("%s %s", qPrintable(c.name), qPrintable(keyName))
                << c.codec << QByteArray::fromStdString(codec::encode(nulled))
                << QByteArray::fromStdString(codec::encode(removed));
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
