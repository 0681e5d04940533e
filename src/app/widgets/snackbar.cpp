#include "app/widgets/snackbar.h"

#include "app/widgets/app_assets.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
// A loading toast announces work whose end nobody reports to it, so it has a fixed life.
constexpr int loadingSeconds = 30;
} // namespace

QString alertTypeName(AlertType type)
{
    switch (type) {
    case AlertType::success: return u"AlertType.success"_s;
    case AlertType::error: return u"AlertType.error"_s;
    case AlertType::warning: return u"AlertType.warning"_s;
    case AlertType::info: return u"AlertType.info"_s;
    case AlertType::loading: return u"AlertType.loading"_s;
    }
    return {};
}

ToastCenter *ToastCenter::instance()
{
    // Never deleted: callers may report from destructors that run while the process ends.
    static ToastCenter *center = new ToastCenter;
    return center;
}

// The signal carries the time the toast will really stay, so a listener never has to know the
// loading rule; a negative duration counts as none.
void snackbarV2(AlertType type, const QString &message, int duration, bool isPlaySound)
{
    const int seconds = type == AlertType::loading ? loadingSeconds : qMax(0, duration);
    Q_EMIT ToastCenter::instance()->toastRequested(type, message, seconds, isPlaySound);
    if (isPlaySound)
        playNotificationSound();
}

void snackbar(bool ok, const QString &message)
{
    snackbarV2(ok ? AlertType::success : AlertType::error, message);
}

// Each sound gets its own player, so two sounds close together overlap instead of cutting each
// other off. The player deletes itself when the sound ends or fails; a machine without an audio
// output plays nothing and says nothing.
void playNotificationSound()
{
    Q_EMIT ToastCenter::instance()->soundRequested();
    if (!QCoreApplication::instance() || QMediaDevices::defaultAudioOutput().isNull())
        return;
    initAppAssets();
    auto *player = new QMediaPlayer(QCoreApplication::instance());
    player->setAudioOutput(new QAudioOutput(player));
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player,
                     [player](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::EndOfMedia ||
                             status == QMediaPlayer::InvalidMedia)
                             player->deleteLater();
                     });
    QObject::connect(player, &QMediaPlayer::errorOccurred, player, &QObject::deleteLater);
    // A back end that never reports the end must not keep its player for the whole session.
    QTimer::singleShot(10s, player, &QObject::deleteLater);
    player->setSource(QUrl(u"qrc:/assets/audio/notification.mp3"_s));
    player->play();
}
