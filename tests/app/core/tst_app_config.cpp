#include "app/core/app_config.h"
#include "support/test_main.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestAppConfig : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString writeConfig(const QByteArray &content)
    {
        QString path = m_dir.filePath(u"orvane.conf"_s);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        file.write(content);
        return path;
    }

private Q_SLOTS:
    void init()
    {
        for (const char *name : {"ORVANE_BASE_URL", "ORVANE_API_KEY", "ORVANE_WEBSITE_URL",
                                 "ORVANE_SUPPORT_PHONE", "ORVANE_CONFIG", "ORVANE_PRINTER_PORT",
                                 "ORVANE_WHATSAPP_BROWSER", "ORVANE_WHATSAPP_WEB_URL"})
            qunsetenv(name);
    }

    void fileValuesAndEnvironmentOverride()
    {
        qputenv("ORVANE_CONFIG", writeConfig("baseUrl=https://erp.example.in/api/v1/\n"
                                             "apiKey=abc\nwebSiteUrl=https://example.in\n"
                                             "supportPhone=919800000000\n")
                                     .toUtf8());
        AppConfig config = AppConfig::load();
        QVERIFY2(config.isUsable(), qPrintable(config.problems.join(u'\n')));
        QCOMPARE(config.baseUrl, u"https://erp.example.in/api/v1"_s);
        QCOMPARE(config.apiKey, u"abc"_s);
        QCOMPARE(config.supportPhone, u"919800000000"_s);
        QCOMPARE(config.printerPort, 9100);

        qputenv("ORVANE_API_KEY", "from-env");
        qputenv("ORVANE_PRINTER_PORT", "40123");
        qputenv("ORVANE_BASE_URL", "http://127.0.0.1:9/api/v1");
        config = AppConfig::load();
        QCOMPARE(config.apiKey, u"from-env"_s);
        QCOMPARE(config.baseUrl, u"http://127.0.0.1:9/api/v1"_s);
        QCOMPARE(config.printerPort, 40123);
    }

    // The bot's browser is the system's chromium and its page the real web app, unless a trial
    // run points them elsewhere; a key left empty keeps the default.
    void whatsAppBrowserSettings()
    {
        qputenv("ORVANE_CONFIG", writeConfig("apiKey=abc\nwhatsAppBrowser=\n").toUtf8());
        AppConfig config = AppConfig::load();
        QCOMPARE(config.whatsAppBrowser, u"chromium"_s);
        QCOMPARE(config.whatsAppWebUrl, u"https://web.whatsapp.com"_s);

        qputenv("ORVANE_CONFIG", writeConfig("apiKey=abc\nwhatsAppBrowser=/opt/chromium/chrome\n"
                                             "whatsAppWebUrl=http://127.0.0.1:9/web\n")
                                     .toUtf8());
        config = AppConfig::load();
        QCOMPARE(config.whatsAppBrowser, u"/opt/chromium/chrome"_s);
        QCOMPARE(config.whatsAppWebUrl, u"http://127.0.0.1:9/web"_s);
        qputenv("ORVANE_WHATSAPP_BROWSER", "chromium-test");
        QCOMPARE(AppConfig::load().whatsAppBrowser, u"chromium-test"_s);
    }

    void problemsAreReportedNotFatal_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no key") << QByteArray("baseUrl=https://a.in/api/v1\n") << u"No API key"_s;
        QTest::newRow("url without api root") << QByteArray("baseUrl=https://a.in\napiKey=k\n")
                                              << u"not an http(s) URL ending in /api/v1"_s;
        QTest::newRow("not a url")
            << QByteArray("baseUrl=ftp//nowhere/api/v1\napiKey=k\n") << u"not an http(s) URL"_s;
        QTest::newRow("printer port out of range")
            << QByteArray("baseUrl=https://a.in/api/v1\napiKey=k\nprinterPort=70000\n")
            << u"The printer port \"70000\" is not a port number."_s;
        QTest::newRow("malformed file")
            << QByteArray("[General\nbaseUrl\x01=\n\xff\xfe") << QString();
    }
    void problemsAreReportedNotFatal()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, problem);
        qputenv("ORVANE_CONFIG", writeConfig(file).toUtf8());
        const AppConfig config = AppConfig::load();
        QVERIFY(!config.isUsable());
        if (!problem.isEmpty())
            QVERIFY2(config.problems.join(u'\n').contains(problem),
                     qPrintable(config.problems.join(u'\n')));
    }

    void missingFileUsesTheBuiltInUrlOnly()
    {
        qputenv("ORVANE_CONFIG", m_dir.filePath(u"absent.conf"_s).toUtf8());
        const AppConfig config = AppConfig::load();
        QVERIFY(config.baseUrl.endsWith(u"/api/v1"_s));
        QVERIFY(config.apiKey.isEmpty()); // never a compiled-in key
        QCOMPARE(config.problems.size(), 1);
    }
};

ORVANE_TEST_GUILESS_MAIN(TestAppConfig)
#include "tst_app_config.moc"
