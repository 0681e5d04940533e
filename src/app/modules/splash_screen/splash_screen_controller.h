#pragma once

#include <QObject>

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
};
