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
// The handler should be a member coroutine of the controller (which guards itself with
// QPointer across its own awaits), not a coroutine lambda with captures: the one-line forms
// take the member itself, `ActionBinding::bind(save, controller, &DayRegisterController::save)`.
class ActionBinding : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<QCoro::Task<>()>;
    template<typename C>
    using Member = QCoro::Task<> (C::*)();

    // Owned by the button.
    static ActionBinding *bind(IconButtonV2 *button, QObject *controller, Handler handler);
    template<typename C>
    static ActionBinding *bind(IconButtonV2 *button, C *controller, Member<C> handler)
    {
        return bind(button, controller, call(controller, handler));
    }
    // A binding without a button of its own (a title-bar action, a menu entry), owned by
    // `owner`: trigger() runs the handler once at a time.
    static ActionBinding *forHandler(QObject *owner, QObject *controller, Handler handler);
    template<typename C>
    static ActionBinding *forHandler(QObject *owner, C *controller, Member<C> handler)
    {
        return forHandler(owner, controller, call(controller, handler));
    }
    // The main button of a form page, made and bound in one: the Save look under `title`,
    // stretched across and 45 px high. Without a controller the button does nothing.
    static ActionBinding *saveButton(const QString &title, QWidget *parent, QObject *controller,
                                     Handler handler);

    template<typename C>
    static ActionBinding *saveButton(const QString &title, QWidget *parent, C *controller,
                                     Member<C> handler)
    {
        return saveButton(title, parent, controller, call(controller, handler));
    }

    IconButtonV2 *button() const { return m_buttons.isEmpty() ? nullptr : m_buttons.first(); }
    // Another button that starts the same run and shows it (the Save of the other layout).
    void addButton(IconButtonV2 *button);

    bool isRunning() const { return m_running; }
    // What a tap does; nothing while a run is going on.
    void trigger();

Q_SIGNALS:
    void finished();

private:
    ActionBinding(QObject *owner, QObject *controller, Handler handler);
    // The binding checks that the controller is alive before it calls.
    template<typename C>
    static Handler call(C *controller, Member<C> handler)
    {
        return [controller, handler] { return (controller->*handler)(); };
    }
    QCoro::Task<> run();
    void setBusy(bool busy);

    QList<QPointer<IconButtonV2>> m_buttons;
    QPointer<QObject> m_controller;
    Handler m_handler;
    bool m_running = false;
};
