#include "app/routes/placeholder_controller.h"

PlaceholderController::PlaceholderController(QString name, QObject *parent)
    : QObject(parent)
    , m_name(std::move(name))
{
    setObjectName(m_name);
}

void PlaceholderController::call(const QString &handler)
{
    m_calls.append(handler);
    Q_EMIT called(handler);
}
