// Plays a sound once. Loaded by the widget layer (snackbar.cpp) the first time the notification
// sound is asked for.
#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include <chrono>

using namespace std::chrono_literals;

// Each sound gets its own player, so two sounds close together overlap instead of cutting each
// other off. The player deletes itself when the sound ends or fails; a machine without an audio
// output plays nothing and says nothing.
extern "C" Q_DECL_EXPORT void orvanePlaySound(const char16_t *source)
{
    if (!QCoreApplication::instance() || QMediaDevices::defaultAudioOutput().isNull())
        return;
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
    player->setSource(QUrl(QString::fromUtf16(source)));
    player->play();
}
