#include "app/routes/page_result.h"

#include <QDebug>
#include <QMetaObject>

#include <QCoroSignal>

void NavigatorResult::finish(std::any value)
{
    if (m_done)
        return;
    m_done = true;
    m_value = std::move(value);
    Q_EMIT finished();
}

QCoro::Task<std::any> page_result::wait(std::shared_ptr<NavigatorResult> waiting)
{
    if (!waiting)
        co_return std::any();
    co_await qCoro(waiting.get(), &NavigatorResult::finished);
    co_return waiting->value();
}

void page_result::finishLater(const std::shared_ptr<NavigatorResult> &waiting, std::any value)
{
    if (!waiting)
        return;
    QMetaObject::invokeMethod(
        waiting.get(), [waiting, value = std::move(value)] { waiting->finish(value); },
        Qt::QueuedConnection);
}

void page_result::warnMismatch(const std::any &value, const char *expected)
{
    qWarning() << "A page finished with a result of type" << value.type().name() << "where"
               << expected << "was awaited";
}
