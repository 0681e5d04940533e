#include "app/helpers/settings_helper.h"

#include "app/theme/theme_palette.h"

#include "app/core/container.h"
#include "app/data/api/base_api.h"
#include "app/data/api/failure_toast.h"
#include "app/data/json/codec.h"
#include "app/data/models/settings_model.h"
#include "app/helpers/shared_pref.h"
#include "app/session/session_state.h"
#include "app/theme/built_in_themes.h"
#include "app/utils/log.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/snackbar.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Fresh installations and damaged records get the second built-in theme, "Purple Theme".
constexpr qsizetype freshThemeIndex = 1;

QPointer<SessionState> sessionController()
{
    SessionState *controller = SessionState::instance();
    if (!controller)
        writeLog(u"[ERROR] Local settings used before the session controller was registered"_s);
    return controller;
}

// One part of a cache file name: letters (with their combining marks), digits, "-" and "_"
// only, so that no address can name a separator, a parent folder, a hidden file or a control
// character.
QString safeNamePart(const QString &text, qsizetype maxLength)
{
    QString safe;
    safe.reserve(qMin(text.size(), maxLength));
    for (const QChar c : text.left(maxLength)) {
        const bool allowed = c.isLetterOrNumber() || c.isMark() || c == u'-' || c == u'_';
        safe.append(allowed ? c : u'_');
    }
    return safe;
}

QString cacheName(const QString &name)
{
    const QString safe = safeNamePart(name, 100);
    return safe.isEmpty() ? u"logo"_s : safe;
}

// The name part of the file a stored logo path points at ("" when none).
QString cachedLogoName(const QString &logoPath)
{
    const qsizetype cut = qMax(logoPath.lastIndexOf(u'/'), logoPath.lastIndexOf(u'\\'));
    const QString file = logoPath.mid(cut + 1);
    return file.split(u'.').first();
}

bool isInside(const QString &path, const QString &folder)
{
    return QDir::cleanPath(QFileInfo(path).absolutePath()) ==
           QDir::cleanPath(QDir(folder).absolutePath());
}

} // namespace

// Start-up load. A stored record that cannot be read is logged and replaced by a fresh one:
// the rest of the application needs a record with a built-in theme to start at all.
QCoro::Task<bool> SettingsHelper::init()
{
    QPointer<SessionState> controller = sessionController();
    if (!controller)
        co_return false;
    const std::optional<QString> stored = co_await SharedPref::readString(PrefKeys::settingsData);
    if (!controller)
        co_return false;

    if (stored) {
        try {
            const SettingsModel record = settingsModelFromJson(stored->toStdString());
            controller->settings.update([&](SettingsModel &settings) { settings = record; });
        } catch (const codec::ReadError &error) {
            writeLog(u"[ERROR] Stored local settings are unreadable ("_s + error.key() + u": "_s +
                     error.reason() + u"); starting from fresh settings. Stored text: "_s +
                     *stored);
        }
    }
    const std::optional<ThemeModel> &theme = controller->settings().theme;
    if (isBuiltInThemeId(theme ? theme->id : std::nullopt)) {
        // A built-in theme's identifier does not vouch for its stored colours: a text that is
        // no colour would show transparent wherever it is used.
        const QStringList unreadable = ThemePalette::unreadableColours(*theme);
        if (unreadable.isEmpty())
            co_return true;
        writeLog(u"[WARNING] The stored theme has colour texts that are no colour ("_s +
                 unreadable.join(u", "_s) + u"); the second built-in theme is used instead"_s);
    }

    controller->settings.update(
        [](SettingsModel &settings) { settings.theme = themeList().at(freshThemeIndex); });
    co_return co_await saveSettings();
}

QCoro::Task<bool> SettingsHelper::saveSettings()
{
    QPointer<SessionState> controller = sessionController();
    if (!controller)
        co_return false;
    QString text;
    try {
        text = QString::fromStdString(settingsModelToJson(controller->settings()));
    } catch (const codec::WriteError &error) {
        writeLog(u"[ERROR] Local settings could not be encoded: "_s +
                 QString::fromUtf8(error.what()));
        co_return false;
    }
    co_return co_await SharedPref::writeString(PrefKeys::settingsData, text);
}

// Downloads the business logo when there is no cached copy yet, when `forced`, or when the
// logo's name differs from the cached file's (extensions are not compared), and points
// logoPath at the new file. False when the business has no usable logo address or the file
// could not be written; true otherwise, also when the download brought nothing (everything
// is left as it was then).
QCoro::Task<bool> SettingsHelper::cacheLogo(bool forced)
{
    QPointer<SessionState> controller = sessionController();
    if (!controller)
        co_return false;
    const QString url = controller->business().logo.value_or(QString());
    const std::optional<QStringList> parts = getImageNameFromUrl(url);
    const std::optional<QString> target = logoCacheFilePath(url);
    if (!parts || !target)
        co_return false;

    const QString logoPath = controller->settings().logoPath.value_or(QString());
    const QString cachedName = cachedLogoName(logoPath);
    const bool changed = cachedName.isEmpty() || cachedName != cacheName(parts->first());
    if (!logoPath.isEmpty() && !forced && !changed)
        co_return true;

    const api::Result<QByteArray> bytes = co_await ApiReq::getLogoBytes(QUrl(url));
    if (!bytes) {
        // A missing logo is no news; only the test mode hears why the download failed.
        if (api::isTestMode() && bytes.error().status == 0)
            api::failureToast(bytes.error(), api::FailureToast::text(bytes.error().detail));
        co_return true;
    }

    QDir().mkpath(logoCacheFolder());
    QSaveFile file(*target);
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size() && file.commit();
    const QString uri = QUrl::fromLocalFile(*target).toString();
    if (!written || !QFileInfo::exists(QUrl(uri).toLocalFile())) {
        writeLog(u"[ERROR] "_s + uri + u" does not exist! "_s + file.errorString());
        co_return false;
    }
    if (!controller)
        co_return true;
    controller->settings.update([&](SettingsModel &settings) { settings.logoPath = *target; });
    co_await saveSettings();
    snackbarV2(AlertType::success, u"Logo Caching Succesfull"_s);
    co_return true;
}

QImage SettingsHelper::getBusinessLogo(const std::optional<QString> &path)
{
    if (path && !path->isEmpty())
        return QImage(*path);
    initAppAssets();
    SessionState *controller = SessionState::instance();
    const bool dark = controller && controller->isDarkThemeInForce();
    return QImage(dark ? u":/assets/images/logo.png"_s : u":/assets/images/logo_dark.png"_s);
}

// "files/logo.big.png?w=1" gives [logo, png]; a last segment without "." gives itself as
// both name and extension (the extension cut before "?").
std::optional<QStringList> SettingsHelper::getImageNameFromUrl(const QString &url)
{
    if (url.isEmpty())
        return std::nullopt;
    const QString last = url.mid(url.lastIndexOf(u'/') + 1);
    const QStringList pieces = last.split(u'.');
    QString extension = pieces.last();
    const qsizetype query = extension.indexOf(u'?');
    if (query >= 0)
        extension.truncate(query);
    return QStringList{pieces.first(), extension};
}

QString SettingsHelper::logoCacheFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(u"Orvane/.cache"_s);
}

// The file name is rebuilt from the address's name and extension with safe characters only
// and joined with the platform's separator, so that an address such as
// "https://host/..%2F..%2Fetc/passwd" or one with back-slashes stays a plain file name here.
std::optional<QString> SettingsHelper::logoCacheFilePath(const QString &url)
{
    const std::optional<QStringList> parts = getImageNameFromUrl(url);
    if (!parts)
        return std::nullopt;
    const QString extension = safeNamePart(parts->at(1), 16);
    QString fileName = cacheName(parts->at(0));
    if (!extension.isEmpty())
        fileName += u'.' + extension;
    const QString folder = logoCacheFolder();
    const QString path = QDir(folder).filePath(fileName);
    if (!isInside(path, folder)) {
        writeLog(u"[ERROR] Logo cache name leaves the cache folder: "_s + fileName);
        return std::nullopt;
    }
    return path;
}

void copyToClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    snackbarV2(AlertType::success, u"Copied to clipboard"_s);
}
