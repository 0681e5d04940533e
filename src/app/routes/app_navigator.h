#pragma once

#include "app/routes/page_result.h"

#include <QHash>
#include <QStackedWidget>
#include <QStringList>

#include <QCoroTask>

#include <any>
#include <functional>
#include <memory>
#include <optional>

// The top-level page stack. A page is made by the factory registered for its route name and
// receives the arguments of the call that opened it (typed by PageStack, kept erased here); a name
// without a factory gets a placeholder page that shows the name, so a route can be opened before
// its screen exists.
//
// Each page has a container scope: what is registered while the page is on top (its binding's
// controllers, and whatever its screen registers later) is deleted when the page leaves the
// stack, except permanent registrations.
class AppNavigator : public QStackedWidget
{
    Q_OBJECT
public:
    using PageFactory = std::function<QWidget *(const std::any &arguments)>;

    explicit AppNavigator(QWidget *parent = nullptr);
    ~AppNavigator() override;

    void registerRoute(const QString &name, PageFactory factory);
    bool hasRoute(const QString &name) const { return m_factories.contains(name); }

    // Pushing the route that is already on top does nothing and returns null, so a second press
    // of a button does not open its screen twice.
    QWidget *push(const QString &name, std::any arguments = {});
    // Pushes like push and waits until the page leaves the stack: the R it was closed with by
    // popWithResult, or nothing when it was closed any other way (pop, replace, the stack or
    // window going away), with a value of another type, or when nothing was pushed.
    template<typename R>
    QCoro::Task<std::optional<R>> pushForResult(QString name, std::any arguments = {})
    {
        return page_result::typed<R>(pushAwaiting(std::move(name), std::move(arguments)));
    }
    // Closes the page on top; the last page stays and the call returns false.
    bool pop();
    // Closes the page on top handing `result` to whoever pushed it with pushForResult<R>.
    template<typename R>
    bool popWithResult(R result)
    {
        return popWith(std::any(std::move(result)));
    }
    QWidget *replace(const QString &name, std::any arguments = {});
    // Closes pages from the top until the newest page named `until` is on top (every page when
    // `until` is empty or not on the stack), then opens `name` above it.
    QWidget *replaceAllUntil(const QString &name, std::any arguments = {},
                             const QString &until = {});

    QString currentRoute() const { return m_routes.isEmpty() ? QString() : m_routes.last(); }
    // The arguments the current page was opened with (empty for none); its controllers read
    // them through PageStack::arguments.
    const std::any &currentArguments() const;
    // Bottom first.
    QStringList routes() const { return m_routes; }

    // A page showing only the route's name.
    static QWidget *placeholderPage(const QString &name);

    // One step back, as Esc, Alt+Left or the mouse's back button ask it of any page above the
    // first: the page may take the step itself or refuse (BackRequestHandler). False when
    // nothing happened.
    bool requestBack();

protected:
    // Back requests that no page took reach the stack.
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

Q_SIGNALS:
    void currentRouteChanged(const QString &name);

private:
    QWidget *open(const QString &name, std::any arguments);
    QWidget *openOnTop(const QString &name, std::any arguments);
    // A closed page's result is handed over on the next turn of the event loop, after the
    // stack has settled, so a waiting caller may navigate at once.
    void closeTop(std::any result = {});
    // The untyped halves of pushForResult and popWithResult.
    QCoro::Task<std::any> pushAwaiting(QString name, std::any arguments);
    bool popWith(std::any result);
    friend class PageStack;

    QHash<QString, PageFactory> m_factories;
    QStringList m_routes;
    // Parallel to m_routes.
    QList<std::any> m_arguments;
    QList<quint64> m_scopes;
    // Parallel to m_routes; null for pages nobody waits on.
    QList<std::shared_ptr<NavigatorResult>> m_results;
};
