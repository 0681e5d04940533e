#pragma once

#include "app/core/rx.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>

// The MPIN pad's state: the digits entered so far and the check of a submission against the
// user's MPIN from the server's user settings. One controller serves one use of the pad; the
// caller registers it, prepares it with initData and the pad removes it when it is done.
//
// The digits live only here, in memory, for as long as the pad is open; nothing writes or logs
// them. Wrong MPINs are counted by the signed-in session, across uses of the pad: after
// maxWrongAttempts in a row the user is signed out, so that the lock cannot be guessed at leisure;
// signing in again needs a new one-time password when the saved session is dropped.
//
// The controller holds no widgets: the pad follows the observable values and the signals.
class MpinController : public QObject
{
    Q_OBJECT
public:
    static constexpr int pinLength = 4;
    static constexpr int maxWrongAttempts = 5;

    explicit MpinController(QObject *parent = nullptr);

    Rx<bool> isBusy{false};
    // A new MPIN is entered twice: the first entry, then the same four digits again
    // (isConfirming); only when both agree does the pad accept it.
    Rx<bool> isCreateMode{false};
    Rx<bool> isConfirming{false};
    Rx<bool> isClosable{true};
    std::function<void(const QString &)> onSuccess = [](const QString &) {};
    std::function<void()> onCancel = [] {};
    // The digits entered so far, at most four.
    Rx<QString> pinController;

    void initData(std::function<void(const QString &)> onSuccess, bool isClosable,
                  bool isCreateMode, std::function<void()> onCancel);

    void onTapNumber(const QString &digit);
    void onTapClear();
    QCoro::Task<void> onTapSubmit();
    // The close button.
    QCoro::Task<void> onTapClose();

    // Wrong MPINs in a row in the signed-in session since the last right one or sign-in; 0
    // without a session.
    static int wrongAttempts();

Q_SIGNALS:
    // pinFocusNode: the pad's PIN field takes or gives up the keyboard focus.
    void focusRequested();
    void focusReleased();
    // Go back one step: close the page or the dialog that shows the pad.
    void closeRequested();

private:
    // A wrong entry: cleared, the focus given back 200 ms later; false when the pad went meanwhile.
    QCoro::Task<bool> refuseEntry(QString message);
    // Removes this controller from the container when it is the registered one; `this` may be
    // gone afterwards.
    void removeFromRegistry();

    // The first entry of a new MPIN while the second is awaited.
    QString m_firstEntry;
};
