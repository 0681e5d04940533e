#include "app/widgets/action_binding.h"

#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/dialog_buttons.h"

ActionBinding *ActionBinding::bind(IconButtonV2 *button, QObject *controller, Handler handler)
{
    return new ActionBinding(button, controller, std::move(handler));
}

ActionBinding *ActionBinding::saveButton(const QString &title, QWidget *parent, QObject *controller,
                                         Handler handler)
{
    return bind(dialog_buttons::makeSaveButton(title, parent), controller, std::move(handler));
}

ActionBinding::ActionBinding(IconButtonV2 *button, QObject *controller, Handler handler)
    : QObject(button)
    , m_button(button)
    , m_controller(controller)
    , m_handler(std::move(handler))
{
    button->setOnTap([this] { trigger(); });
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
    if (m_button) {
        m_button->setLoading(busy);
        m_button->setEnabled(!busy);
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
