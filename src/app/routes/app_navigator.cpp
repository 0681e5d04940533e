#include "app/routes/app_navigator.h"

#include "app/core/container.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AppNavigator::AppNavigator(QWidget *parent)
    : QStackedWidget(parent)
{}

// The pages' controllers go before the pages themselves, as when they are closed one by one.
AppNavigator::~AppNavigator()
{
    while (!m_scopes.isEmpty())
        Container::closeScope(m_scopes.takeLast());
}

void AppNavigator::registerRoute(const QString &name, PageFactory factory)
{
    m_factories.insert(name, std::move(factory));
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

QWidget *AppNavigator::open(const QString &name, const QVariantList &arguments)
{
    const Container::Scope scope = Container::openScope();
    Container::setActiveScope(scope);
    m_scopes.append(scope);
    m_arguments.append(arguments);
    const auto factory = m_factories.constFind(name);
    QWidget *page = factory != m_factories.constEnd() ? (*factory)(arguments) : nullptr;
    if (!page)
        page = placeholderPage(name);
    addWidget(page);
    m_routes.append(name);
    setCurrentWidget(page);
    return page;
}

// Pages are deleted later: the call may come from a handler of the page being closed.
void AppNavigator::closeTop()
{
    QWidget *page = widget(count() - 1);
    removeWidget(page);
    page->deleteLater();
    m_routes.removeLast();
    m_arguments.removeLast();
    Container::closeScope(m_scopes.takeLast());
}

QWidget *AppNavigator::push(const QString &name, const QVariantList &arguments)
{
    if (!m_routes.isEmpty() && m_routes.last() == name)
        return nullptr;
    return openOnTop(name, arguments);
}

QWidget *AppNavigator::openOnTop(const QString &name, const QVariantList &arguments)
{
    QWidget *page = open(name, arguments);
    Q_EMIT currentRouteChanged(name);
    return page;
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

QWidget *AppNavigator::replace(const QString &name, const QVariantList &arguments)
{
    if (!m_routes.isEmpty())
        closeTop();
    return openOnTop(name, arguments);
}

QWidget *AppNavigator::replaceAllUntil(const QString &name, const QVariantList &arguments,
                                       const QString &until)
{
    const qsizetype keep = until.isEmpty() ? 0 : m_routes.lastIndexOf(until) + 1;
    while (m_routes.size() > keep)
        closeTop();
    return openOnTop(name, arguments);
}
