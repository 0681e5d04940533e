#include "app/modules/masters/masters_view.h"

#include "app/widgets/titled_page.h"

#include <tuple>

using namespace Qt::StringLiterals;

MastersView::MastersView(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"mastersView"_s);
    std::tie(m_title, m_body) = heldPage(this, u"Masters View"_s);
}
