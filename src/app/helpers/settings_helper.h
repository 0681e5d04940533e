#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <optional>

// The device's local settings record ("settingsData") and the cached business logo. The live
// record is UserstateController::settings; screens change it there, then call saveSettings().
class SettingsHelper
{
public:
    // Start-up load: the stored record, or a fresh one, always ending with a built-in theme;
    // a fresh or repaired record is saved at once. Needs the session controller and the
    // preference store.
    static QCoro::Task<bool> init();
    // Writes the current record; true only when it reached the store.
    static QCoro::Task<bool> saveSettings();
    // Keeps a copy of the business logo in the cache folder (see the .cpp).
    static QCoro::Task<bool> cacheLogo(bool forced = false);
    // The cached logo at `path`, or the built-in logo that suits the theme's brightness.
    static QImage getBusinessLogo(const std::optional<QString> &path);
    // [name, extension] of the last segment of an address; nothing for an empty text.
    static std::optional<QStringList> getImageNameFromUrl(const QString &url);

    // "<Documents>/Orvane/.cache"
    static QString logoCacheFolder();
    // The cache file for a logo address: always directly inside logoCacheFolder(), whatever
    // the address holds. Nothing when the address gives no name.
    static std::optional<QString> logoCacheFilePath(const QString &url);
};

// Puts `text` on the clipboard and says so.
void copyToClipboard(const QString &text);
