#pragma once

#include "app/widgets/buttons/icon_button_v2.h"

#include <QObject>
#include <QPointer>

#include <QCoroTask>

#include <functional>

// Runs a handler coroutine from a button: while it runs the button is disabled and shows its
// spinner, and further taps (or Enter in the form) do nothing, so a double click saves once.
// The handler is not started once the controller is gone, and nothing of the button is touched
// after an await if the button went away meanwhile.
//
// The handler should be a call of a member coroutine of the controller (which guards itself
// with QPointer across its own awaits), not a coroutine lambda with captures.
class ActionBinding : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<QCoro::Task<>()>;

    // Owned by the button.
    static ActionBinding *bind(IconButtonV2 *button, QObject *controller, Handler handler);
    // The main button of a form page, made and bound in one: the Save look under `title`,
    // stretched across and 45 px high. Without a controller the button does nothing.
    static ActionBinding *saveButton(const QString &title, QWidget *parent, QObject *controller,
                                     Handler handler);

    IconButtonV2 *button() const { return m_button; }

    bool isRunning() const { return m_running; }
    // What a tap does; nothing while a run is going on.
    void trigger();

Q_SIGNALS:
    void finished();

private:
    ActionBinding(IconButtonV2 *button, QObject *controller, Handler handler);
    QCoro::Task<> run();
    void setBusy(bool busy);

    QPointer<IconButtonV2> m_button;
    QPointer<QObject> m_controller;
    Handler m_handler;
    bool m_running = false;
};
