#include "app/routes/app_navigator.h"

#include "app/core/container.h"
#include "app/routes/page_stack.h"
#include "app/widgets/navigation_back.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The shared widgets' back step (a page's back arrow, Esc, a Cancel without its own action)
// reaches the window's stack through the handler installed here; the widgets cannot name it.
AppNavigator::AppNavigator(QWidget *parent)
    : QStackedWidget(parent)
{
    setTopLevelBackHandler([] { PageStack::back(); });
}

// The pages' controllers go before the pages themselves, as when they are closed one by one.
// Callers still waiting on a page get no result rather than waiting for ever.
AppNavigator::~AppNavigator()
{
    while (!m_scopes.isEmpty())
        Container::closeScope(m_scopes.takeLast());
    for (const std::shared_ptr<NavigatorResult> &waiting : std::as_const(m_results))
        page_result::finishLater(waiting, {});
}

void AppNavigator::registerRoute(const QString &name, PageFactory factory)
{
    m_factories.emplace(name, std::move(factory));
}

QWidget *AppNavigator::placeholderPage(const QString &name)
{
    auto *page = new QWidget;
    page->setObjectName(u"placeholder"_s);
    auto *layout = new QVBoxLayout(page);
    auto *label = new QLabel(name, page);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return page;
}

bool AppNavigator::requestBack()
{
    if (m_routes.size() <= 1)
        return false;
    if (auto *page = dynamic_cast<BackRequestHandler *>(currentWidget())) {
        if (page->handleBackRequest())
            return true;
    }
    return pop();
}

void AppNavigator::keyPressEvent(QKeyEvent *event)
{
    if (isBackRequest(event) && m_routes.size() > 1) {
        event->accept();
        requestBack();
        return;
    }
    QStackedWidget::keyPressEvent(event);
}

void AppNavigator::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::BackButton && m_routes.size() > 1) {
        event->accept();
        requestBack();
        return;
    }
    QStackedWidget::mousePressEvent(event);
}

const std::any &AppNavigator::currentArguments() const
{
    static const std::any none;
    return m_arguments.isEmpty() ? none : m_arguments.last();
}

QWidget *AppNavigator::open(const QString &name, std::any arguments)
{
    const Container::Scope scope = Container::openScope();
    Container::setActiveScope(scope);
    m_scopes.append(scope);
    m_arguments.append(std::move(arguments));
    m_results.append(nullptr);
    // The route is on top while its page is made: the page's controllers read its arguments.
    m_routes.append(name);
    const auto factory = m_factories.constFind(name);
    QWidget *page = factory != m_factories.constEnd() ? (*factory)(m_arguments.last()) : nullptr;
    if (!page)
        page = placeholderPage(name);
    addWidget(page);
    setCurrentWidget(page);
    return page;
}

// Pages are deleted later: the call may come from a handler of the page being closed.
void AppNavigator::closeTop(std::any result)
{
    QWidget *page = widget(count() - 1);
    removeWidget(page);
    page->deleteLater();
    m_routes.removeLast();
    m_arguments.removeLast();
    Container::closeScope(m_scopes.takeLast());
    page_result::finishLater(m_results.takeLast(), std::move(result));
}

QWidget *AppNavigator::push(const QString &name, std::any arguments)
{
    if (!m_routes.isEmpty() && m_routes.last() == name)
        return nullptr;
    return openOnTop(name, std::move(arguments));
}

QWidget *AppNavigator::openOnTop(const QString &name, std::any arguments)
{
    QWidget *page = open(name, std::move(arguments));
    Q_EMIT currentRouteChanged(name);
    return page;
}

// The navigator may go before the page is closed; the result object outlives it, and the
// destructor finishes it. Nothing of the navigator is touched after the wait.
QCoro::Task<std::any> AppNavigator::pushAwaiting(QString name, std::any arguments)
{
    QWidget *page = push(name, std::move(arguments));
    std::shared_ptr<NavigatorResult> waiting;
    if (page) {
        waiting = std::make_shared<NavigatorResult>();
        m_results[indexOf(page)] = waiting;
    }
    return page_result::wait(std::move(waiting));
}

bool AppNavigator::pop()
{
    if (m_routes.size() < 2)
        return false;
    closeTop();
    Container::setActiveScope(m_scopes.last());
    setCurrentIndex(count() - 1);
    Q_EMIT currentRouteChanged(currentRoute());
    return true;
}

bool AppNavigator::popWith(std::any result)
{
    if (m_routes.size() < 2)
        return false;
    closeTop(std::move(result));
    Container::setActiveScope(m_scopes.last());
    setCurrentIndex(count() - 1);
    Q_EMIT currentRouteChanged(currentRoute());
    return true;
}

QWidget *AppNavigator::replace(const QString &name, std::any arguments)
{
    if (!m_routes.isEmpty())
        closeTop();
    return openOnTop(name, std::move(arguments));
}

QWidget *AppNavigator::replaceAllUntil(const QString &name, std::any arguments,
                                       const QString &until)
{
    const qsizetype keep = until.isEmpty() ? 0 : m_routes.lastIndexOf(until) + 1;
    while (m_routes.size() > keep)
        closeTop();
    return openOnTop(name, std::move(arguments));
}
