#pragma once

#include <QString>
#include <QStringList>

// Deployment settings: where the server is, the key it expects, and the addresses shown to
// users. They come from a configuration file in the user's config folder and from the
// environment (the environment wins); only the URL has a build-time default, so no key is
// ever compiled into the program.
class AppConfig
{
public:
    QString baseUrl;      // ends in "/api/v1"
    QString apiKey;       // sent as "x-api-key"
    QString webSiteUrl;   // product web site, for the terms and privacy pages
    QString supportPhone; // WhatsApp help number
    // The About page's contacts and links; a link left empty is not offered.
    QString supportEmail;
    QString footerNotice;
    QString facebookUrl;
    QString instagramUrl;
    QString youtubeUrl;
    // Scheme and host of the public invoice pages, without a trailing slash.
    QString publicInvoiceBaseUrl;
    // The raw port of network receipt printers; another port serves a printer behind a relay
    // or the fake printer of a trial run.
    quint16 printerPort = 9100;
    // The local WhatsApp bot's browser (a program on the path, or a path) and the web app it
    // opens; a test or a trial run points them at a local page.
    QString whatsAppBrowser = QStringLiteral("chromium");
    QString whatsAppWebUrl = QStringLiteral("https://web.whatsapp.com");
    // Problems found while loading; empty when the configuration is usable.
    QStringList problems;

    bool isUsable() const { return problems.isEmpty(); }

    // Reads the configuration file (or the one named by ORVANE_CONFIG) and the environment.
    static AppConfig load();
    static QString configFilePath();

    static const AppConfig &current();
    static void setCurrent(AppConfig config);
};
