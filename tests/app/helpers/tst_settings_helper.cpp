#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/data/models/settings_model.h"
#include "app/data/models/theme_model.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/session/session_state.h"
#include "app/theme/built_in_themes.h"
#include "app/theme/theme_palette.h"
#include "app/widgets/snackbar.h"
#include "platform/json_preference_store.h"
#include "platform/memory_secure_store.h"
#include "support/fake_server.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QCoroTask>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TstSettingsHelper : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QString m_prefsPath;
    SessionState *m_controller = nullptr;
    ToastRecorder m_toasts;
    int m_run = 0;

    // Opens the preference file at m_prefsPath (as start-up would), holding `stored`.
    void openStore(const std::optional<QByteArray> &stored)
    {
        if (stored) {
            JsonPreferenceStore seed(m_prefsPath);
            seed.load();
            QVERIFY(seed.setString(PrefKeys::settingsData, QString::fromUtf8(*stored)));
        }
        auto store = std::make_unique<JsonPreferenceStore>(m_prefsPath);
        store->load();
        SharedPref::useStore(std::move(store));
    }

    // What the file on disk holds under "settingsData".
    std::optional<QString> storedOnDisk() const
    {
        JsonPreferenceStore disk(m_prefsPath);
        disk.load();
        return disk.getString(PrefKeys::settingsData);
    }

    QString cacheFolder() const { return SettingsHelper::logoCacheFolder(); }

    void useServer(const FakeServer &server)
    {
        AppConfig config;
        config.baseUrl = server.baseUrl();
        config.apiKey = u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_s;
        AppConfig::setCurrent(config);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // The documents folder follows the home folder; the logo cache must land in ours.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        m_prefsPath = m_home.filePath(u"prefs-%1.json"_s.arg(++m_run));
        m_controller = SessionState::registerPermanent(std::make_unique<MemorySecureStore>());
        m_toasts.clear();
        QDir(m_home.filePath(u"Documents"_s)).removeRecursively();
    }

    void cleanup()
    {
        Container::reset();
        SharedPref::close();
    }

    void initEndsWithABuiltInTheme_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("stored");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("themeId");
        QTest::addColumn<std::optional<QString>>("logoPath");

        QTest::newRow("first start")
            << std::optional<QByteArray>() << true << u"2.0"_s << std::optional<QString>();
        QTest::newRow("unknown theme")
            << std::optional<QByteArray>(
                   R"({"logoPath":"/l/a.png","theme":{"id":"9.9","name":"Mine"}})")
            << true << u"2.0"_s << std::optional(u"/l/a.png"_s);
        QTest::newRow("theme without id")
            << std::optional<QByteArray>(R"({"logoPath":"/l/a.png","theme":{"name":"x"}})") << true
            << u"2.0"_s << std::optional(u"/l/a.png"_s);
        QTest::newRow("no theme") << std::optional<QByteArray>(R"({"logoPath":"/l/a.png"})") << true
                                  << u"2.0"_s << std::optional(u"/l/a.png"_s);
        QTest::newRow("built-in theme kept")
            << std::optional<QByteArray>(R"({"logoPath":"/l/a.png","theme":{"id":"1.02"}})")
            << false << u"1.02"_s << std::optional(u"/l/a.png"_s);
        // A built-in theme's identifier with a colour text that is no colour would draw that
        // colour transparent: the theme is repaired to the second built-in one.
        QTest::newRow("built-in theme with a damaged colour")
            << std::optional<QByteArray>(
                   R"({"logoPath":"/l/a.png","theme":{"id":"1.02","lightTheme":)"
                   R"({"primaryColor":"0xFF7C5EZZ"}}})")
            << true << u"2.0"_s << std::optional(u"/l/a.png"_s);
        QTest::newRow("unreadable text") << std::optional<QByteArray>("{not json") << true
                                         << u"2.0"_s << std::optional<QString>();
        QTest::newRow("value of another type")
            << std::optional<QByteArray>(R"({"logoPath":5,"theme":{"id":"1.02"}})") << true
            << u"2.0"_s << std::optional<QString>();
    }

    void initEndsWithABuiltInTheme()
    {
        QFETCH(std::optional<QByteArray>, stored);
        QFETCH(bool, saved);
        QFETCH(QString, themeId);
        QFETCH(std::optional<QString>, logoPath);
        openStore(stored);

        QVERIFY(QCoro::waitFor(SettingsHelper::init()));

        const SettingsModel &settings = m_controller->settings();
        QVERIFY(settings.theme);
        QCOMPARE(settings.theme->id, std::optional(themeId));
        QCOMPARE(settings.logoPath, logoPath);
        if (saved) {
            QCOMPARE(storedOnDisk(),
                     std::optional(QString::fromStdString(settingsModelToJson(settings))));
        } else {
            QCOMPARE(storedOnDisk(), std::optional(QString::fromUtf8(*stored)));
        }
    }

    // The built-in themes themselves hold only colour texts, or every start would replace them.
    void builtInThemesReadWhole()
    {
        for (const ThemeModel &theme : themeList())
            QCOMPARE(ThemePalette::unreadableColours(theme), QStringList());
    }

    // A fresh record: the purple theme and null for every other key, in the record's order.
    void firstStartWritesTheFreshRecord()
    {
        openStore(std::nullopt);
        QVERIFY(QCoro::waitFor(SettingsHelper::init()));

        const QString text = storedOnDisk().value_or(QString());
        QVERIFY2(
            text.startsWith(uR"({"logoPath":null,"posSettings":null,)"
                            uR"("defaultPosPrinterDesign":null,"repair":null,"theme":{"id":"2.0",)"
                            uR"("name":"Purple Theme",)"_s),
            qPrintable(text));
        QVERIFY2(text.endsWith(uR"(},"production":null,"printer":null,"notification":null})"_s),
                 qPrintable(text));
    }

    void saveReportsTheRealResult_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::newRow("written") << true;
        QTest::newRow("write fails") << false;
    }

    void saveReportsTheRealResult()
    {
        QFETCH(bool, writable);
        if (!writable) {
            // A file where the store's folder should be: no write can succeed, whoever runs.
            QFile blocker(m_home.filePath(u"blocked-%1"_s.arg(m_run)));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            m_prefsPath = blocker.fileName() + u"/prefs.json"_s;
        }
        openStore(std::nullopt);

        QCOMPARE(QCoro::waitFor(SettingsHelper::init()), writable);
        m_controller->settings.update([](SettingsModel &s) { s.defaultPosPrinterDesign = u"x"_s; });
        QCOMPARE(QCoro::waitFor(SettingsHelper::saveSettings()), writable);
    }

    void imageNameFromUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<std::optional<QStringList>>("parts");

        QTest::newRow("empty") << QString() << std::optional<QStringList>();
        QTest::newRow("dots and query")
            << u"files/logo.big.png?w=1"_s << std::optional(QStringList{u"logo"_s, u"png"_s});
        QTest::newRow("no dot") << u"a/b/c"_s << std::optional(QStringList{u"c"_s, u"c"_s});
        QTest::newRow("no dot, query")
            << u"x/logo?w=1"_s << std::optional(QStringList{u"logo?w=1"_s, u"logo"_s});
        QTest::newRow("no slash") << u"logo.jpg"_s
                                  << std::optional(QStringList{u"logo"_s, u"jpg"_s});
    }

    void imageNameFromUrl()
    {
        QFETCH(QString, url);
        QFETCH(std::optional<QStringList>, parts);
        QCOMPARE(SettingsHelper::getImageNameFromUrl(url), parts);
    }

    // Whatever a logo address holds, the cache file is a plain file directly in the cache
    // folder.
    void cachePathStaysInTheCacheFolder_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("fileName");

        QTest::newRow("plain") << u"https://cdn.example.com/logos/shop.png"_s << u"shop.png"_s;
        QTest::newRow("parent folders") << u"https://h/../../etc/passwd"_s << u"passwd.passwd"_s;
        QTest::newRow("encoded parents")
            << u"https://h/a/..%2F..%2Fetc%2Fpasswd"_s << u"logo._2Fetc_2Fpasswd"_s;
        QTest::newRow("back-slashes") << u"https://h/x\\..\\..\\evil.png"_s << u"x_.png"_s;
        QTest::newRow("only dots") << u"https://h/.."_s << u"logo"_s;
        QTest::newRow("one dot") << u"https://h/."_s << u"logo"_s;
        QTest::newRow("hidden file") << u"https://h/.bashrc"_s << u"logo.bashrc"_s;
        QTest::newRow("slash in query") << u"https://h/l.png?next=/../../x"_s << u"x.x"_s;
        QTest::newRow("control characters") << u"https://h/a\nb\u0000c.p\tng"_s << u"a_b_c.p_ng"_s;
        QTest::newRow("drive letter") << u"C:\\Windows\\evil.exe"_s << u"C__Windows_evil.exe"_s;
        QTest::newRow("long name")
            << u"https://h/"_s + QString(500, u'a') + u".png"_s << QString(100, u'a') + u".png"_s;
        QTest::newRow("long extension")
            << u"https://h/a."_s + QString(40, u'p') << u"a."_s + QString(16, u'p');
        QTest::newRow("non-Latin name") << u"https://h/लोगो.png"_s << u"लोगो.png"_s;
    }

    void cachePathStaysInTheCacheFolder()
    {
        QFETCH(QString, url);
        QFETCH(QString, fileName);

        const std::optional<QString> path = SettingsHelper::logoCacheFilePath(url);
        QVERIFY(path);
        const QFileInfo file(*path);
        QCOMPARE(file.fileName(), fileName);
        QCOMPARE(QDir::cleanPath(file.absolutePath()), QDir::cleanPath(cacheFolder()));
        QVERIFY(cacheFolder().endsWith(u"/Orvane/.cache"_s));
    }

    void cacheLogo()
    {
        FakeServer server;
        QVERIFY(server.start());
        useServer(server);
        server.on(u"GET"_s, u"files/*"_s, {200, "PNG-BYTES", "image/png", 0});
        openStore(std::nullopt);
        QVERIFY(QCoro::waitFor(SettingsHelper::init()));

        // No logo: nothing to fetch.
        QVERIFY(!QCoro::waitFor(SettingsHelper::cacheLogo()));
        QVERIFY(server.requests().isEmpty());

        m_controller->business.update(
            [&](BusinessModel &b) { b.logo = server.baseUrl() + u"/files/shop.png"_s; });
        QVERIFY(QCoro::waitFor(SettingsHelper::cacheLogo()));
        const QString cached = QDir(cacheFolder()).filePath(u"shop.png"_s);
        QCOMPARE(m_controller->settings().logoPath, std::optional(cached));
        QFile file(cached);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("PNG-BYTES"));
        QVERIFY(storedOnDisk()->contains(u"shop.png"_s));
        QCOMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts.last(), qMakePair(AlertType::success, u"Logo Caching Succesfull"_s));

        // Same name, not forced: nothing fetched, nothing said.
        QVERIFY(QCoro::waitFor(SettingsHelper::cacheLogo()));
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(m_toasts.size(), 1);

        // Forced: fetched again.
        QVERIFY(QCoro::waitFor(SettingsHelper::cacheLogo(true)));
        QCOMPARE(server.requests().size(), 2);

        // Another name, another extension: fetched, and logoPath follows.
        m_controller->business.update(
            [&](BusinessModel &b) { b.logo = server.baseUrl() + u"/files/new.jpg"_s; });
        QVERIFY(QCoro::waitFor(SettingsHelper::cacheLogo()));
        QCOMPARE(server.requests().size(), 3);
        QCOMPARE(m_controller->settings().logoPath,
                 std::optional(QDir(cacheFolder()).filePath(u"new.jpg"_s)));
    }

    void hostileLogoAddressWritesOnlyIntoTheCache()
    {
        FakeServer server;
        QVERIFY(server.start());
        useServer(server);
        server.on(u"GET"_s, u"files/*"_s, {200, "X", "image/png", 0});
        openStore(std::nullopt);
        QVERIFY(QCoro::waitFor(SettingsHelper::init()));

        m_controller->business.update([&](BusinessModel &b) {
            b.logo = server.baseUrl() + u"/files/..%2F..%2F..%2Fevil.png"_s;
        });
        QVERIFY(QCoro::waitFor(SettingsHelper::cacheLogo()));
        QCOMPARE(server.requests().size(), 1);

        QStringList written;
        QDirIterator it(m_home.filePath(u"Documents"_s), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            written.append(QFileInfo(it.next()).absoluteFilePath());
        QCOMPARE(written, QStringList{QDir(cacheFolder()).filePath(u"logo.png"_s)});
    }

    void failedDownloadChangesNothing()
    {
        FakeServer server;
        QVERIFY(server.start());
        useServer(server);
        server.on(u"GET"_s, u"files/*"_s, {404, "", "text/plain", 0});
        openStore(std::nullopt);
        QVERIFY(QCoro::waitFor(SettingsHelper::init()));
        const QString before = storedOnDisk().value_or(QString());

        m_controller->business.update(
            [&](BusinessModel &b) { b.logo = server.baseUrl() + u"/files/shop.png"_s; });
        QVERIFY(QCoro::waitFor(SettingsHelper::cacheLogo()));
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(m_controller->settings().logoPath, std::optional<QString>());
        QCOMPARE(storedOnDisk().value_or(QString()), before);
        QVERIFY(m_toasts.isEmpty());
    }
};

ORVANE_TEST_MAIN(TstSettingsHelper)
#include "tst_settings_helper.moc"
