#pragma once

#include "app/core/container.h"
#include "app/routes/page_result.h"
#include "app/routes/router.h"

#include <QList>
#include <QPointer>
#include <QPropertyAnimation>
#include <QStackedWidget>

class NavigationController;

// The layout's content area: a page stack whose pages come from the menu route switch
// (generateRoute) and fade in over 200 ms. It starts at "/dashboard" with the root "/" below it
// and follows NavigationController::navigateTo, which replaces its whole stack.
//
// The controllers the switch registers belong to the container scope that was active when the
// navigator was made (the layout page's), not to the nested pages, so they stay while the
// layout stays; a page-scoped route (isPageScoped) registers its own in a scope of its page, which
// ends when the page leaves the stack. The layout keeps one navigator and moves it between its
// large and compact arrangements, so the stack survives the change.
class LocalNavigator : public QStackedWidget
{
    Q_OBJECT
public:
    static constexpr int fadeDuration = 200;

    // Follows `controller`, or the registered NavigationController when null (none: it only
    // answers direct calls). A new navigator shows the dashboard, so the controller's
    // currentRoute is reset to "/dashboard".
    explicit LocalNavigator(QWidget *parent = nullptr, NavigationController *controller = nullptr);
    ~LocalNavigator() override;

    // The navigator that shows `page` (or the widget inside a page), or null.
    static LocalNavigator *of(const QWidget *page);

    QWidget *push(const QString &name);
    // Closes every page, then pushes `name`.
    QWidget *replaceAll(const QString &name);
    // Pushes like push and waits until the page leaves: the R it was closed with by
    // popWithResult, or nothing when it was closed any other way (pop, the whole stack replaced,
    // the navigator going away) or with a value of another type.
    template<typename R>
    QCoro::Task<std::optional<R>> pushForResult(QString name)
    {
        return page_result::typed<R>(pushAwaiting(std::move(name)));
    }
    // Closes the page on top; the last page stays and the call returns false.
    bool pop();
    // Closes the page on top handing `result` to whoever pushed it with pushForResult<R>.
    template<typename R>
    bool popWithResult(R result)
    {
        return popWith(std::any(std::move(result)));
    }

    // Bottom first.
    QStringList routes() const;
    QString currentRoute() const;

    // The fade of the page pushed last, while it runs.
    QPropertyAnimation *fade() const { return m_fade; }

Q_SIGNALS:
    void currentRouteChanged(const QString &name);

private:
    QWidget *showRoute(const NestedPageRoute &route, bool animate);
    void startFade(QWidget *page);
    QCoro::Task<std::any> pushAwaiting(QString name);
    static void closePageScope(Container::Scope scope);
    bool popWith(std::any result);

    quint64 m_scope;
    QList<RouteSettings> m_settings;
    // Parallel to m_settings; null for pages nobody waits on.
    QList<std::shared_ptr<NavigatorResult>> m_results;
    // Parallel to m_settings: the page's own container scope, 0 for pages in the layout's.
    QList<Container::Scope> m_pageScopes;
    QPointer<QPropertyAnimation> m_fade;
};
