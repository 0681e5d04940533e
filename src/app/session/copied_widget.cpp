#include "app/session/copied_widget.h"

#include "app/core/container.h"
#include "app/session/userstate_controller.h"

namespace copied_widget {

QString text()
{
    const UserstateController *session = Container::find<UserstateController>();
    return session ? session->copiedWidgetJson.get() : QString();
}

void setText(const QString &json)
{
    if (UserstateController *session = Container::find<UserstateController>())
        session->copiedWidgetJson.set(json);
}

} // namespace copied_widget
