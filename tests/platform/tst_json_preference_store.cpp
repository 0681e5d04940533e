#include "platform/json_preference_store.h"
#include "support/test_main.h"

#include "app/utils/log.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <boost/json.hpp>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

bool setAs(PreferenceStore &store, const QString &key, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString: return store.setString(key, value.toString());
    case QMetaType::Bool: return store.setBool(key, value.toBool());
    case QMetaType::LongLong: return store.setInt(key, value.toLongLong());
    case QMetaType::Double: return store.setDouble(key, value.toDouble());
    case QMetaType::QStringList: return store.setStringList(key, value.toStringList());
    }
    qFatal("unsupported test value");
}

// The value read back with the getter of the given kind, or an invalid variant for "nothing".
QVariant getAs(const PreferenceStore &store, const QString &key, const QString &kind)
{
    auto wrap = [](const auto &optional) {
        return optional ? QVariant::fromValue(*optional) : QVariant();
    };
    if (kind == u"string")
        return wrap(store.getString(key));
    if (kind == u"bool")
        return wrap(store.getBool(key));
    if (kind == u"int")
        return wrap(store.getInt(key));
    if (kind == u"double")
        return wrap(store.getDouble(key));
    if (kind == u"list")
        return wrap(store.getStringList(key));
    qFatal("unknown getter");
}

QString kindOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString: return u"string"_s;
    case QMetaType::Bool: return u"bool"_s;
    case QMetaType::LongLong: return u"int"_s;
    case QMetaType::Double: return u"double"_s;
    default: return u"list"_s;
    }
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The log is written by a background writer in call order: once a later entry is on disk,
// every earlier one is too. (QFuture::waitForFinished() could run the marker's write on this
// thread ahead of the queue, so the wait only polls.)
QString preferenceLogText()
{
    const QFuture<bool> marker = writeLog(u"[INFO] test marker"_s);
    while (!marker.isFinished())
        QThread::msleep(5);
    return QString::fromUtf8(readAll(logDirectory() + u"/app_log.txt"_s));
}

} // namespace

class TestJsonPreferenceStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void firstStartHasNothingAndWritesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"preferences.json"_s);
        JsonPreferenceStore store(path);
        QCOMPARE(store.load(), JsonPreferenceStore::LoadResult::NoFile);
        QVERIFY(!store.contains(u"settingsData"_s));
        QVERIFY(!store.getString(u"settingsData"_s));
        QVERIFY(!QFile::exists(path));
    }

    void valuesSurviveARestart_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("text") << QVariant(u"Purple Theme"_s);
        QTest::newRow("unicode text with escapes")
            << QVariant(u"दुकान ₹ 😀 \"quoted\" back\\slash\nline\ttab\u0001"_s);
        QTest::newRow("json text") << QVariant(u"{\"logoPath\":null,\"theme\":{\"id\":\"2.0\"}}"_s);
        QTest::newRow("empty text") << QVariant(u""_s);
        QTest::newRow("true") << QVariant(true);
        QTest::newRow("false") << QVariant(false);
        QTest::newRow("negative whole") << QVariant(qint64(-42));
        // Past 2^53: lost if the number ever went through a double.
        QTest::newRow("large whole") << QVariant(qint64(9007199254740993));
        QTest::newRow("decimal") << QVariant(0.1);
        QTest::newRow("decimal with no fraction") << QVariant(5.0);
        QTest::newRow("list") << QVariant(QStringList{u"Pending"_s, u"Ünïcödé"_s, u""_s});
        QTest::newRow("empty list") << QVariant(QStringList{});
    }

    void valuesSurviveARestart()
    {
        QFETCH(QVariant, value);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"app/preferences.json"_s); // folder made on demand
        const QString key = u"key ü"_s;
        {
            JsonPreferenceStore store(path);
            store.load();
            QVERIFY(setAs(store, key, value));
            QCOMPARE(getAs(store, key, kindOf(value)), value);
        }
        JsonPreferenceStore restarted(path);
        QCOMPARE(restarted.load(), JsonPreferenceStore::LoadResult::Loaded);
        QCOMPARE(getAs(restarted, key, kindOf(value)), value);
    }

    void gettersReadOnlyTheirOwnType_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("getter");
        QTest::addColumn<QVariant>("expected"); // invalid: nothing

        QTest::newRow("flag as text") << QVariant(true) << u"string"_s << QVariant();
        QTest::newRow("text \"true\" as flag") << QVariant(u"true"_s) << u"bool"_s << QVariant();
        QTest::newRow("text as whole") << QVariant(u"7"_s) << u"int"_s << QVariant();
        QTest::newRow("decimal as whole") << QVariant(5.0) << u"int"_s << QVariant();
        QTest::newRow("whole as decimal") << QVariant(qint64(5)) << u"double"_s << QVariant(5.0);
        QTest::newRow("text as list") << QVariant(u"[\"a\"]"_s) << u"list"_s << QVariant();
        QTest::newRow("list as text") << QVariant(QStringList{u"a"_s}) << u"string"_s << QVariant();
    }

    void gettersReadOnlyTheirOwnType()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, getter);
        QFETCH(QVariant, expected);
        QTemporaryDir dir;
        JsonPreferenceStore store(dir.filePath(u"preferences.json"_s));
        store.load();
        QVERIFY(setAs(store, u"k"_s, stored));
        QCOMPARE(getAs(store, u"k"_s, getter), expected);
    }

    void listWithANonTextElementIsNoStringList()
    {
        QTemporaryDir dir;
        JsonPreferenceStore store(dir.filePath(u"preferences.json"_s));
        store.load();
        QVERIFY(store.setValue(u"k"_s, boost::json::array{"a", 1}));
        QVERIFY(!store.getStringList(u"k"_s));
    }

    void removeAndClearArePersisted()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"preferences.json"_s);
        JsonPreferenceStore store(path);
        store.load();
        QVERIFY(store.setBool(u"isDarkMode"_s, true));
        QVERIFY(store.setString(u"printers"_s, u"[]"_s));
        QVERIFY(store.setString(u"invoiceDesign"_s, u"3"_s));

        QVERIFY(store.remove(u"printers"_s));
        QVERIFY(!store.contains(u"printers"_s));
        QVERIFY(store.remove(u"printers"_s)); // already gone

        JsonPreferenceStore afterRemove(path);
        afterRemove.load();
        QVERIFY(!afterRemove.contains(u"printers"_s));
        QCOMPARE(afterRemove.getBool(u"isDarkMode"_s), std::optional<bool>(true));

        QVERIFY(store.clear());
        QVERIFY(!store.contains(u"isDarkMode"_s));
        JsonPreferenceStore afterClear(path);
        QCOMPARE(afterClear.load(), JsonPreferenceStore::LoadResult::Loaded);
        QVERIFY(!afterClear.contains(u"isDarkMode"_s));
        QVERIFY(!afterClear.contains(u"invoiceDesign"_s));
    }

    void nonFiniteDecimalIsRefused()
    {
        QTemporaryDir dir;
        JsonPreferenceStore store(dir.filePath(u"preferences.json"_s));
        store.load();
        QVERIFY(!store.setDouble(u"a"_s, std::numeric_limits<double>::infinity()));
        QVERIFY(!store.setDouble(u"a"_s, std::nan("")));
        QVERIFY(!store.contains(u"a"_s));
    }

    void unreadableFileIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("cut short") << QByteArray("{\"isDarkMode\":tr");
        QTest::newRow("list instead of object") << QByteArray("[1,2]");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01junk", 8);
        QTest::newRow("trailing garbage") << QByteArray("{\"a\":1} x");
    }

    void unreadableFileIsSetAside()
    {
        QFETCH(QByteArray, contents);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"preferences.json"_s);
        const QString badPath = path + u".bad"_s;
        QVERIFY(writeAll(path, contents));
        QVERIFY(writeAll(badPath, "an older bad file"));

        JsonPreferenceStore store(path);
        QCOMPARE(store.load(), JsonPreferenceStore::LoadResult::SetAside);
        QVERIFY(!store.contains(u"isDarkMode"_s));
        QVERIFY(!store.contains(u"a"_s));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(readAll(badPath), contents); // the latest one is kept
        QVERIFY2(preferenceLogText().contains(u"[WARNING] Preferences file "_s + path),
                 "no log entry");

        // The store goes on from the defaults and writes a fresh file.
        QVERIFY(store.setBool(u"isDarkMode"_s, false));
        JsonPreferenceStore restarted(path);
        QCOMPARE(restarted.load(), JsonPreferenceStore::LoadResult::Loaded);
        QCOMPARE(restarted.getBool(u"isDarkMode"_s), std::optional<bool>(false));
    }

    // A change that cannot be saved is reported and not kept: the store goes on answering what
    // the file holds. (A regular file in the folder's place makes every write fail, also for
    // root, who can write to read-only folders.)
    void failedWriteKeepsThePreviousState()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"app"_s);
        const QString path = folder + u"/preferences.json"_s;
        JsonPreferenceStore store(path);
        store.load();
        QVERIFY(store.setString(u"invoiceDesign"_s, u"1"_s));
        QVERIFY(store.setBool(u"isDarkMode"_s, true));

        QVERIFY(QDir().rename(folder, dir.filePath(u"moved"_s)));
        QVERIFY(writeAll(folder, "not a folder"));

        QVERIFY(!store.setString(u"invoiceDesign"_s, u"2"_s));
        QVERIFY(!store.setBool(u"isWhatsappHeadless"_s, true));
        QVERIFY(!store.remove(u"isDarkMode"_s));
        QVERIFY(!store.clear());
        QCOMPARE(store.getString(u"invoiceDesign"_s), std::optional<QString>(u"1"_s));
        QVERIFY(!store.contains(u"isWhatsappHeadless"_s));
        QCOMPARE(store.getBool(u"isDarkMode"_s), std::optional<bool>(true));

        // What the store answers is what is on disk.
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().rename(dir.filePath(u"moved"_s), folder));
        JsonPreferenceStore restarted(path);
        restarted.load();
        QCOMPARE(restarted.getString(u"invoiceDesign"_s), std::optional<QString>(u"1"_s));
        QVERIFY(!restarted.contains(u"isWhatsappHeadless"_s));
        QCOMPARE(restarted.getBool(u"isDarkMode"_s), std::optional<bool>(true));
    }
};

ORVANE_TEST_GUILESS_MAIN(TestJsonPreferenceStore)
#include "tst_json_preference_store.moc"
