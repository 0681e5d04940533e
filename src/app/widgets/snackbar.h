#pragma once

#include <QObject>
#include <QString>

// The kinds of toast. The text form ("AlertType.success") is what older callers log.
enum class AlertType { success, error, warning, info, loading };

QString alertTypeName(AlertType type); // "AlertType.success"

// Shows one toast at once and returns; nothing waits for it to close. `duration` is in seconds
// and applies to every kind but loading (always 30 s). With isPlaySound the notification
// sound plays as the toast appears.
void snackbarV2(AlertType type, const QString &message, int duration = 3, bool isPlaySound = false);
// Success when ok, otherwise error; default duration, no sound.
void snackbar(bool ok, const QString &message);
// Plays "audio/notification.mp3" once on its own player, without waiting for the end.
void playNotificationSound();

// Every toast request passes through here: the window's toast overlay shows them, and tests
// read exactly what the user would have been told.
class ToastCenter : public QObject
{
    Q_OBJECT
public:
    static ToastCenter *instance();

Q_SIGNALS:
    void toastRequested(AlertType type, const QString &message, int durationSeconds,
                        bool playSound);
    void soundRequested();
};
