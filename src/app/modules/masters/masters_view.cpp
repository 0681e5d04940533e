#include "app/modules/masters/masters_view.h"

#include "app/theme/theme_data.h"
#include "app/widgets/custom_text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MastersView::MastersView(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"mastersView"_s);
    setPageSurface(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *bar = new QFrame(this);
    setThemeRole(bar, u"appBar"_s);
    bar->setFixedHeight(55);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 0, 16, 1);
    m_title =
        new CustomText(u"Masters View"_s, CustomText::style(15, 500, Qt::AlignCenter, 1), bar);
    row->addWidget(m_title, 1);
    column->addWidget(bar);
    m_body = new CustomText(u"soon"_s, CustomText::style(20, 400, Qt::AlignCenter), this);
    column->addStretch(1);
    column->addWidget(m_body);
    column->addStretch(1);
}
