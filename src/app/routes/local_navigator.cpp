#include "app/routes/local_navigator.h"

#include "app/core/container.h"
#include "app/routes/navigation_controller.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

using namespace Qt::StringLiterals;

LocalNavigator::LocalNavigator(QWidget *parent, NavigationController *controller)
    : QStackedWidget(parent)
    , m_scope(Container::activeScope())
{
    setObjectName(u"localNavigator"_s);
    if (!controller)
        controller = Container::find<NavigationController>();
    if (controller) {
        // The controller outlives layouts; after a new sign-in the menu must not keep marking
        // the entry of the previous session's content area.
        controller->currentRoute = u"/dashboard"_s;
        connect(controller, &NavigationController::routeRequested, this,
                [this](const QString &route) { replaceAll(route); });
    }
    // The initial route expanded root first: "/" shows the dashboard without reloading it, and
    // "/dashboard" above it reloads it. Neither fades in.
    Container::ScopeGuard scope(m_scope);
    showRoute(generateRoute({u"/"_s}), false);
    showRoute(generateRoute({u"/dashboard"_s}), false);
}

// Whoever still waits on a page gets no result rather than waiting for ever.
LocalNavigator::~LocalNavigator()
{
    for (const std::shared_ptr<NavigatorResult> &waiting : std::as_const(m_results))
        page_result::finishLater(waiting, {});
    for (const Container::Scope scope : std::as_const(m_pageScopes))
        closePageScope(scope);
}

void LocalNavigator::closePageScope(Container::Scope scope)
{
    if (scope != 0)
        Container::closeScope(scope);
}

LocalNavigator *LocalNavigator::of(const QWidget *page)
{
    for (QWidget *at = page ? page->parentWidget() : nullptr; at; at = at->parentWidget()) {
        if (auto *navigator = qobject_cast<LocalNavigator *>(at))
            return navigator;
    }
    return nullptr;
}

QWidget *LocalNavigator::push(const QString &name)
{
    const Container::Scope own = isPageScoped(name) ? Container::openScope() : 0;
    Container::ScopeGuard scope(own != 0 ? own : m_scope);
    QWidget *page = showRoute(generateRoute({name}), true);
    m_pageScopes.last() = own;
    return page;
}

// Closed pages are deleted later: the call may come from a handler of one of them.
QWidget *LocalNavigator::replaceAll(const QString &name)
{
    while (count() > 0) {
        QWidget *page = widget(count() - 1);
        removeWidget(page);
        page->deleteLater();
    }
    m_settings.clear();
    for (const Container::Scope scope : std::as_const(m_pageScopes))
        closePageScope(scope);
    m_pageScopes.clear();
    for (const std::shared_ptr<NavigatorResult> &waiting : std::as_const(m_results))
        page_result::finishLater(waiting, {});
    m_results.clear();
    return push(name);
}

QWidget *LocalNavigator::showRoute(const NestedPageRoute &route, bool animate)
{
    QWidget *page = route.screen;
    addWidget(page);
    m_settings.append(route.settings);
    m_results.append(nullptr);
    m_pageScopes.append(0);
    setCurrentWidget(page);
    if (animate)
        startFade(page);
    Q_EMIT currentRouteChanged(route.settings.name);
    return page;
}

QCoro::Task<std::any> LocalNavigator::pushAwaiting(QString name)
{
    QWidget *page = push(name);
    auto waiting = std::make_shared<NavigatorResult>();
    m_results[indexOf(page)] = waiting;
    return page_result::wait(std::move(waiting));
}

bool LocalNavigator::pop()
{
    return popWith({});
}

// The page is deleted later: the call may come from one of its handlers.
bool LocalNavigator::popWith(std::any result)
{
    if (count() < 2)
        return false;
    QWidget *page = widget(count() - 1);
    removeWidget(page);
    page->deleteLater();
    m_settings.removeLast();
    closePageScope(m_pageScopes.takeLast());
    page_result::finishLater(m_results.takeLast(), std::move(result));
    setCurrentIndex(count() - 1);
    Q_EMIT currentRouteChanged(currentRoute());
    return true;
}

// The effect is dropped when the fade ends: an opacity effect renders the whole page offscreen
// on every paint.
void LocalNavigator::startFade(QWidget *page)
{
    auto *effect = new QGraphicsOpacityEffect(page);
    effect->setOpacity(0.0);
    page->setGraphicsEffect(effect);
    auto *fade = new QPropertyAnimation(effect, "opacity", page);
    fade->setDuration(fadeDuration);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    connect(fade, &QPropertyAnimation::finished, page, [page, fade] {
        page->setGraphicsEffect(nullptr);
        fade->deleteLater();
    });
    m_fade = fade;
    fade->start();
}

QStringList LocalNavigator::routes() const
{
    QStringList names;
    for (const RouteSettings &settings : m_settings)
        names.append(settings.name);
    return names;
}

QString LocalNavigator::currentRoute() const
{
    return m_settings.isEmpty() ? QString() : m_settings.last().name;
}
