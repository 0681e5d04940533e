#include "app/modules/mpin/views/mpin_view_wrapper.h"

#include "app/modules/mpin/views/mpin_view.h"
#include "app/modules/mpin/widgets/account_menu_button.h"
#include "app/theme/screen_size.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/responsive_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QResizeEvent>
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
    barRow->addWidget(new CustomText(u"MPIN"_s, CustomText::style(16, 600), bar), 0,
                      Qt::AlignVCenter);
    barRow->addStretch();
    m_account = new AccountMenuButton(bar);
    barRow->addWidget(m_account);
    column->addWidget(bar);

    m_pad = new MpinView(this);
    m_pad->setObjectName(u"mpinPad"_s);
    setSurface(m_pad, 2, 15);
    column->addWidget(m_pad, 1, Qt::AlignCenter);
    followWidth();
}

// The card of 450 x 675 from the small-window width up, the whole page below it; decided by
// the width the page has, which it knows only once it is laid out.
void MpinViewWrapper::followWidth()
{
    const bool small = width() < mediumScreenMinWidth;
    auto *column = static_cast<QVBoxLayout *>(layout());
    if (small) {
        m_pad->setMinimumSize(0, 0);
        m_pad->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        column->setAlignment(m_pad, {});
    } else {
        m_pad->setFixedSize(450, 675);
        column->setAlignment(m_pad, Qt::AlignCenter);
    }
}

void MpinViewWrapper::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    followWidth();
}

void MpinViewWrapper::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}
