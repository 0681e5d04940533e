#include "app/routes/placeholder_page.h"

#include "app/routes/app_navigator.h"
#include "app/theme/theme_data.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PlaceholderPage::PlaceholderPage(const QString &route, QWidget *parent)
    : ScreenBase(route, parent)
    , m_route(route)
    , m_text(new QLabel(u"This screen is not built yet."_s))
{
    setObjectName(u"placeholderPage"_s);
    QFont font = m_text->font();
    font.setPixelSize(18);
    font.setWeight(QFont::Medium);
    m_text->setFont(font);
    m_text->setAlignment(Qt::AlignCenter);
    auto *body = new QWidget;
    setPageSurface(body);
    auto *layout = new QVBoxLayout(body);
    layout->addWidget(m_text);
    setBody(body);
}

QString PlaceholderPage::shownText() const
{
    return m_text->text();
}

// Back leads somewhere only from a page of the window's stack with a page below it, or from a
// dialog; in the main layout's content area it would lead nowhere, so it is not offered there.
void PlaceholderPage::showEvent(QShowEvent *event)
{
    bool canGoBack = qobject_cast<QDialog *>(window()) != nullptr;
    if (auto *stack = qobject_cast<AppNavigator *>(parentWidget()))
        canGoBack = stack->routes().size() > 1;
    setBackVisible(canGoBack);
    ScreenBase::showEvent(event);
}
