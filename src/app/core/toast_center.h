#pragma once

#include <QObject>
#include <QString>

// The kinds of toast. The text form ("AlertType.success") is what older callers log.
enum class AlertType { success, error, warning, info, loading };

QString alertTypeName(AlertType type); // "AlertType.success"

// Every toast request passes through here. The hub draws nothing and plays nothing: the
// widget layer's overlay shows what it announces and the widget layer's player plays the
// sound, so any layer may ask for a toast without linking a widget, and tests read exactly
// what the user would have been told.
class ToastCenter : public QObject
{
    Q_OBJECT
public:
    static ToastCenter *instance();

    // Announces one toast and returns; nothing waits for it to close. `durationSeconds` is
    // the time the toast will stay (loading toasts always 30 s, negative counts as none).
    // With `playSound` the notification sound is asked for as well.
    void show(AlertType type, const QString &message, int durationSeconds = 3,
              bool playSound = false);
    // Asks for the notification sound once.
    void requestSound();

Q_SIGNALS:
    void toastRequested(AlertType type, const QString &message, int durationSeconds,
                        bool playSound);
    void soundRequested();
};

// Shows one toast through the hub. `duration` is in seconds and applies to every kind but
// loading (always 30 s). With isPlaySound the notification sound plays as the toast appears.
void snackbarV2(AlertType type, const QString &message, int duration = 3, bool isPlaySound = false);
// Success when ok, otherwise error; default duration, no sound.
void snackbar(bool ok, const QString &message);
