#include "app/widgets/snackbar.h"

#include "app/widgets/app_assets.h"
#include "app/widgets/media/media_engine.h"

#include <QCoreApplication>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

void playSoundNow()
{
    if (!QCoreApplication::instance())
        return;
    initAppAssets();
    if (const media::engine::Engines *engines = media::engine::engines())
        engines->playSound(QUrl(u"qrc:/assets/audio/notification.mp3"_s));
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
