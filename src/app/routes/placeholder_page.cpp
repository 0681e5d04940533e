#include "app/routes/placeholder_page.h"

#include "app/theme/theme_data.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PlaceholderPage::PlaceholderPage(const QString &route, QWidget *parent)
    : QFrame(parent)
    , m_route(route)
    , m_text(new QLabel(route, this))
{
    setObjectName(u"placeholderPage"_s);
    setPageSurface(this);
    QFont font = m_text->font();
    font.setPixelSize(18);
    font.setWeight(QFont::Medium);
    m_text->setFont(font);
    m_text->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
}

QString PlaceholderPage::shownText() const
{
    return m_text->text();
}
