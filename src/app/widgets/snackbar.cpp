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

// Each sound gets its own player, so two sounds close together overlap instead of cutting each
// other off. The player deletes itself when the sound ends or fails; a machine without an audio
// output plays nothing and says nothing.
void playSoundNow()
{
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

} // namespace

void installNotificationSound()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QObject::connect(ToastCenter::instance(), &ToastCenter::soundRequested, ToastCenter::instance(),
                     &playSoundNow);
}

void playNotificationSound()
{
    installNotificationSound();
    ToastCenter::instance()->requestSound();
}
