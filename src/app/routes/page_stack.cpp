#include "app/routes/page_stack.h"

#include "app/main_window.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"

#include <QDebug>
#include <QHash>

using namespace Qt::StringLiterals;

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

void PageStack::provide(QStringView name, std::function<QWidget *()> builder)
{
    provideErased(name.toString(), [builder = std::move(builder)](const std::any &) {
        return builder ? builder() : nullptr;
    });
}

void PageStack::provideErased(const QString &name, Builder builder)
{
    providedPages().insert(name, builder);
}

// Provided pages join the navigator the first time they are opened on it; a route of the table
// is registered already and is left alone. Any other name would open the navigator's blank
// placeholder, which hides a misspelt name until someone taps through to it.
// The navigator is given a page that asks for the builder when it opens: a screen provides its
// page again on every visit, over that visit's state, and the first builder's state may be gone.
bool PageStack::ensureRegistered(AppNavigator *navigator, const QString &name)
{
    if (navigator->hasRoute(name) || AppPages::find(name))
        return true;
    if (!providedPages().contains(name)) {
        qCritical().noquote() << u"No route or page"_s << name << u"to open"_s;
        return false;
    }
    navigator->registerRoute(name, [name](const std::any &arguments) -> QWidget * {
        // A copy: the builder may provide a page itself while it runs.
        const Builder builder = providedPages().value(name);
        return builder ? builder(arguments) : nullptr;
    });
    return true;
}

bool PageStack::pushErased(QStringView name, std::any arguments)
{
    AppNavigator *stack = navigator();
    const QString route = name.toString();
    if (!stack || !ensureRegistered(stack, route))
        return false;
    return stack->push(route, std::move(arguments)) != nullptr;
}

const std::any *PageStack::currentArguments(QStringView name)
{
    AppNavigator *stack = navigator();
    if (!stack || stack->currentRoute() != name)
        return nullptr;
    return &stack->currentArguments();
}

QCoro::Task<std::any> PageStack::pushAwaiting(QString name, std::any arguments)
{
    AppNavigator *stack = navigator();
    if (!stack || !ensureRegistered(stack, name))
        return page_result::wait(nullptr);
    return stack->pushAwaiting(std::move(name), std::move(arguments));
}

bool PageStack::finishWith(std::any result)
{
    AppNavigator *stack = navigator();
    return stack && stack->popWith(std::move(result));
}

bool PageStack::replaceAllErased(QStringView name, std::any arguments)
{
    AppNavigator *stack = navigator();
    const QString route = name.toString();
    if (!stack || !ensureRegistered(stack, route))
        return false;
    stack->replaceAllUntil(route, std::move(arguments));
    return true;
}

bool PageStack::replaceErased(QStringView name, std::any arguments)
{
    AppNavigator *stack = navigator();
    const QString route = name.toString();
    if (!stack || !ensureRegistered(stack, route))
        return false;
    return stack->replace(route, std::move(arguments)) != nullptr;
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
