#include "app/widgets/action_binding.h"

#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/dialog_buttons.h"

ActionBinding *ActionBinding::bind(IconButtonV2 *button, QObject *controller, Handler handler)
{
    auto *binding = new ActionBinding(button, controller, std::move(handler));
    binding->addButton(button);
    return binding;
}

ActionBinding *ActionBinding::forHandler(QObject *owner, QObject *controller, Handler handler)
{
    return new ActionBinding(owner, controller, std::move(handler));
}

ActionBinding *ActionBinding::saveButton(const QString &title, QWidget *parent, QObject *controller,
                                         Handler handler)
{
    return bind(dialog_buttons::makeSaveButton(title, parent), controller, std::move(handler));
}

ActionBinding::ActionBinding(QObject *owner, QObject *controller, Handler handler)
    : QObject(owner)
    , m_controller(controller)
    , m_handler(std::move(handler))
{}

void ActionBinding::addButton(IconButtonV2 *button)
{
    m_buttons.append(button);
    button->setOnTap([this] { trigger(); });
    if (m_running) {
        button->setLoading(true);
        button->setEnabled(false);
    }
}

void ActionBinding::trigger()
{
    if (m_running || !m_controller || !m_handler)
        return;
    QCoro::connect(run(), this, [] {});
}

void ActionBinding::setBusy(bool busy)
{
    m_running = busy;
    for (const QPointer<IconButtonV2> &button : std::as_const(m_buttons)) {
        if (button) {
            button->setLoading(busy);
            button->setEnabled(!busy);
        }
    }
}

QCoro::Task<> ActionBinding::run()
{
    const QPointer<ActionBinding> self(this);
    setBusy(true);
    QCoro::Task<> task = m_handler();
    co_await std::move(task);
    if (!self)
        co_return;
    setBusy(false);
    Q_EMIT finished();
}
