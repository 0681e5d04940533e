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

void PageStack::provide(const QString &name, Builder builder)
{
    providedPages().emplace(name, std::move(builder));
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
    // The builder is looked up at each opening: a page provided again (a new visit's, over its
    // own controller) replaces the earlier one, whose captures may be gone by then.
    navigator->registerRoute(name, [name](const QVariantList &arguments) -> QWidget * {
        // A copy: the builder may provide a page itself while it runs.
        const Builder builder = providedPages().value(name);
        return builder ? builder(arguments) : nullptr;
    });
    return true;
}

bool PageStack::push(QStringView name, const QVariantList &arguments)
{
    AppNavigator *stack = navigator();
    const QString route = name.toString();
    if (!stack || !ensureRegistered(stack, route))
        return false;
    return stack->push(route, arguments) != nullptr;
}

QCoro::Task<std::any> PageStack::pushAwaiting(QString name, QVariantList arguments)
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

QVariantList PageStack::currentArguments()
{
    AppNavigator *stack = navigator();
    return stack ? stack->currentArguments() : QVariantList();
}

bool PageStack::replaceAll(QStringView name, const QVariantList &arguments)
{
    AppNavigator *stack = navigator();
    const QString route = name.toString();
    if (!stack || !ensureRegistered(stack, route))
        return false;
    stack->replaceAllUntil(route, arguments);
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
