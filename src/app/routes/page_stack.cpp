#include "app/routes/page_stack.h"

#include "app/main_window.h"
#include "app/routes/app_navigator.h"

#include <QHash>

namespace {

QHash<QString, PageStack::Builder> &providedPages()
{
    static QHash<QString, PageStack::Builder> pages;
    return pages;
}

} // namespace

AppNavigator *PageStack::navigator()
{
    return MainWindow::topNavigator();
}

void PageStack::provide(const QString &name, Builder builder)
{
    providedPages().emplace(name, std::move(builder));
}

// Provided pages join the navigator the first time they are opened on it; a route of the table
// is registered already and is left alone.
void PageStack::ensureRegistered(AppNavigator *navigator, const QString &name)
{
    const auto page = providedPages().constFind(name);
    if (page == providedPages().constEnd() || navigator->hasRoute(name))
        return;
    navigator->registerRoute(name, *page);
}

bool PageStack::push(const QString &name, const QVariantList &arguments)
{
    AppNavigator *stack = navigator();
    if (!stack)
        return false;
    ensureRegistered(stack, name);
    return stack->push(name, arguments) != nullptr;
}

QCoro::Task<std::any> PageStack::pushAwaiting(QString name, QVariantList arguments)
{
    AppNavigator *stack = navigator();
    if (!stack)
        return page_result::wait(nullptr);
    ensureRegistered(stack, name);
    return stack->pushAwaiting(std::move(name), std::move(arguments));
}

bool PageStack::finishWith(std::any result)
{
    AppNavigator *stack = navigator();
    return stack && stack->popWith(std::move(result));
}

QVariantList PageStack::currentArguments()
{
    AppNavigator *stack = navigator();
    return stack ? stack->currentArguments() : QVariantList();
}

bool PageStack::replaceAll(const QString &name, const QVariantList &arguments)
{
    AppNavigator *stack = navigator();
    if (!stack)
        return false;
    ensureRegistered(stack, name);
    stack->replaceAllUntil(name, arguments);
    return true;
}

bool PageStack::back()
{
    AppNavigator *stack = navigator();
    return stack && stack->pop();
}

QString PageStack::current()
{
    AppNavigator *stack = navigator();
    return stack ? stack->currentRoute() : QString();
}
