#include "app/core/toast_center.h"

#include "app/core/refusal.h"

#include <QtGlobal>

using namespace Qt::StringLiterals;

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
// loading rule.
void ToastCenter::show(AlertType type, const QString &message, int durationSeconds, bool playSound)
{
    const int seconds = type == AlertType::loading ? loadingSeconds : qMax(0, durationSeconds);
    Q_EMIT toastRequested(type, message, seconds, playSound);
    if (playSound)
        requestSound();
}

void ToastCenter::requestSound()
{
    Q_EMIT soundRequested();
}

void snackbarV2(AlertType type, const QString &message, int duration, bool isPlaySound)
{
    ToastCenter::instance()->show(type, message, duration, isPlaySound);
}

void snackbar(bool ok, const QString &message)
{
    snackbarV2(ok ? AlertType::success : AlertType::error, message);
}

void refuse(const QString &message)
{
    snackbarV2(AlertType::error, message);
}
