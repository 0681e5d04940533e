#include "app/modules/home/home_view.h"

#include "app/widgets/titled_page.h"

#include <tuple>

using namespace Qt::StringLiterals;

HomeView::HomeView(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"homeView"_s);
    std::tie(m_title, m_body) = heldPage(this, u"Home"_s);
}
