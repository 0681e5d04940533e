#include "app/core/app_config.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;

#ifndef ORVANE_DEFAULT_BASE_URL
#define ORVANE_DEFAULT_BASE_URL "http://127.0.0.1:8750/api/v1"
#endif

namespace {

AppConfig &storage()
{
    static AppConfig config = AppConfig::load();
    return config;
}

QString fromEnv(const char *name)
{
    return qEnvironmentVariable(name).trimmed();
}

} // namespace

QString AppConfig::configFilePath()
{
    QString explicitPath = fromEnv("ORVANE_CONFIG");
    if (!explicitPath.isEmpty())
        return explicitPath;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           u"/Orvane/orvane.conf"_s;
}

namespace {

void readPrinterPort(AppConfig &config, const QString &text)
{
    if (text.trimmed().isEmpty())
        return;
    bool ok = false;
    const uint port = text.trimmed().toUInt(&ok);
    if (ok && port > 0 && port <= 65535)
        config.printerPort = quint16(port);
    else
        config.problems << u"The printer port \"%1\" is not a port number."_s.arg(text);
}

} // namespace

AppConfig AppConfig::load()
{
    AppConfig config;
    config.baseUrl = QString::fromUtf8(ORVANE_DEFAULT_BASE_URL);

    const QString path = configFilePath();
    if (QFileInfo::exists(path)) {
        QSettings file(path, QSettings::IniFormat);
        if (file.status() != QSettings::NoError) {
            config.problems << u"The configuration file %1 could not be read."_s.arg(path);
        } else {
            config.baseUrl = file.value(u"baseUrl"_s, config.baseUrl).toString().trimmed();
            config.apiKey = file.value(u"apiKey"_s).toString().trimmed();
            config.webSiteUrl = file.value(u"webSiteUrl"_s).toString().trimmed();
            config.supportPhone = file.value(u"supportPhone"_s).toString().trimmed();
            for (auto [field, key] : {std::pair{&config.supportEmail, u"supportEmail"_s},
                                      std::pair{&config.footerNotice, u"footerNotice"_s},
                                      std::pair{&config.facebookUrl, u"facebookUrl"_s},
                                      std::pair{&config.instagramUrl, u"instagramUrl"_s},
                                      std::pair{&config.youtubeUrl, u"youtubeUrl"_s}})
                *field = file.value(key).toString().trimmed();
            config.publicInvoiceBaseUrl =
                file.value(u"publicInvoiceBaseUrl"_s).toString().trimmed();
            readPrinterPort(config, file.value(u"printerPort"_s).toString());
            config.whatsAppBrowser =
                file.value(u"whatsAppBrowser"_s, config.whatsAppBrowser).toString().trimmed();
            config.whatsAppWebUrl =
                file.value(u"whatsAppWebUrl"_s, config.whatsAppWebUrl).toString().trimmed();
        }
    }

    const auto overrideWith = [](QString &field, const char *name) {
        const QString value = fromEnv(name);
        if (!value.isEmpty())
            field = value;
    };
    overrideWith(config.baseUrl, "ORVANE_BASE_URL");
    overrideWith(config.apiKey, "ORVANE_API_KEY");
    overrideWith(config.webSiteUrl, "ORVANE_WEBSITE_URL");
    overrideWith(config.supportPhone, "ORVANE_SUPPORT_PHONE");
    overrideWith(config.supportEmail, "ORVANE_SUPPORT_EMAIL");
    overrideWith(config.footerNotice, "ORVANE_FOOTER_NOTICE");
    overrideWith(config.facebookUrl, "ORVANE_FACEBOOK_URL");
    overrideWith(config.instagramUrl, "ORVANE_INSTAGRAM_URL");
    overrideWith(config.youtubeUrl, "ORVANE_YOUTUBE_URL");
    overrideWith(config.publicInvoiceBaseUrl, "ORVANE_PUBLIC_INVOICE_BASE_URL");
    overrideWith(config.whatsAppBrowser, "ORVANE_WHATSAPP_BROWSER");
    overrideWith(config.whatsAppWebUrl, "ORVANE_WHATSAPP_WEB_URL");
    // A link is the base, "/invoice?id=" and the id: a slash left at the end would double.
    while (config.publicInvoiceBaseUrl.endsWith(u'/'))
        config.publicInvoiceBaseUrl.chop(1);
    readPrinterPort(config, fromEnv("ORVANE_PRINTER_PORT"));
    // A key left empty in the file keeps the bot's defaults rather than naming no browser.
    const AppConfig defaults;
    if (config.whatsAppBrowser.isEmpty())
        config.whatsAppBrowser = defaults.whatsAppBrowser;
    if (config.whatsAppWebUrl.isEmpty())
        config.whatsAppWebUrl = defaults.whatsAppWebUrl;

    while (config.baseUrl.endsWith(u'/'))
        config.baseUrl.chop(1);
    const QUrl url(config.baseUrl);
    if (!url.isValid() || (url.scheme() != u"https"_s && url.scheme() != u"http"_s) ||
        url.host().isEmpty() || !config.baseUrl.endsWith(u"/api/v1"_s)) {
        config.problems << u"The server address \"%1\" is not an http(s) URL ending in /api/v1."_s
                               .arg(config.baseUrl);
    }
    if (config.apiKey.isEmpty()) {
        config.problems << u"No API key is configured: set apiKey in %1 or ORVANE_API_KEY."_s.arg(
            path);
    }
    return config;
}

const AppConfig &AppConfig::current()
{
    return storage();
}

void AppConfig::setCurrent(AppConfig config)
{
    storage() = std::move(config);
}
