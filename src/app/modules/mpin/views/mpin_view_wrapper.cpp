#include "app/modules/mpin/views/mpin_view_wrapper.h"

#include "app/modules/mpin/views/mpin_view.h"
#include "app/modules/mpin/widgets/account_menu_button.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/responsive_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MpinViewWrapper::MpinViewWrapper(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"MpinViewWrapper"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *bar = new QFrame(this);
    bar->setObjectName(u"mpinAppBar"_s);
    bar->setFixedHeight(55);
    setThemeRole(bar, u"edgeBottom"_s);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(15, 0, 15, 0);
    barRow->addWidget(new CustomText(u"MPIN"_s, CustomText::style(16, 600), bar));
    barRow->addStretch();
    m_account = new AccountMenuButton(bar);
    barRow->addWidget(m_account);
    column->addWidget(bar);

    m_pad = new MpinView(this);
    m_pad->setObjectName(u"mpinPad"_s);
    setCorners(m_pad, 15);
    const bool small = ResponsiveWidget::isSmallScreen(this);
    if (small) {
        column->addWidget(m_pad, 1);
    } else {
        m_pad->setFixedSize(450, 675);
        column->addStretch();
        column->addWidget(m_pad, 0, Qt::AlignHCenter);
        column->addStretch();
    }
}

void MpinViewWrapper::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}
