#pragma once

#include <QObject>

#include <functional>

// Forwards from the splash screen to "/auth" after 2 seconds.
class SplashScreenController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    static constexpr int forwardDelayMs = 2000;

    // Starts the forward. The timer belongs to the application, not to the screen: leaving the
    // splash screen first does not stop it, and the whole stack is still replaced by "/auth".
    void onReady();

    // Starts a one-shot timer of `delayMs` that runs `fire` within `context`; QTimer::singleShot
    // unless a test installs its own clock (null puts QTimer back).
    using SingleShot =
        std::function<void(int delayMs, QObject *context, std::function<void()> fire)>;
    static void setSingleShot(SingleShot singleShot);
};
