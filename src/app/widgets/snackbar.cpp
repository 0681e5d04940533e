#include "app/widgets/snackbar.h"

#include "app/utils/log.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/module_dir.h"

#include <QCoreApplication>
#include <QLibrary>

using namespace Qt::StringLiterals;

namespace {

using PlaySound = void (*)(const char16_t *source);

// Qt Multimedia and the audio stack under it cost start-up tens of libraries for a sound that
// may never play, so the player is a module opened the first time it is asked for: from the
// build's module folder, or beside the program. A missing module is logged once and the
// program goes on without sound.
PlaySound soundPlayer()
{
    static const PlaySound player = []() -> PlaySound {
        const QString name = u"orvane_sound_player"_s;
        for (const QString &dir :
             {QStringLiteral(ORVANE_MODULE_DIR), QCoreApplication::applicationDirPath()}) {
            QLibrary module(dir + u'/' + name);
            if (auto play = reinterpret_cast<PlaySound>(module.resolve("orvanePlaySound")))
                return play;
        }
        writeLog(u"[WARNING] No notification sound: the module "_s + name +
                 u" was not found in "_s + QStringLiteral(ORVANE_MODULE_DIR) +
                 u" nor beside the program"_s);
        return nullptr;
    }();
    return player;
}

void playSoundNow()
{
    if (!QCoreApplication::instance())
        return;
    initAppAssets();
    if (PlaySound play = soundPlayer())
        play(u"qrc:/assets/audio/notification.mp3");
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
