#include "app/modules/mpin/widgets/account_menu_button.h"

#include "app/core/container.h"
#include "app/helpers/account_logout_dialog.h"
#include "app/modules/mpin/helpers/session_actions.h"
#include "app/modules/mpin/mpin_constants.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/svg_picture.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AccountMenuButton::AccountMenuButton(QWidget *parent)
    : QToolButton(parent)
    , m_menu(new QMenu(this))
{
    MpinLook::initAssets();
    setFixedSize(35, 35);
    setIcon(QIcon(u":/mpin/images/user.svg"_s));
    setIconSize(QSize(20, 20));
    setToolTip(u"Account"_s);
    setThemeRole(this, u"account"_s);
    connect(this, &QToolButton::clicked, this, &AccountMenuButton::openMenu);
    refreshEntries();
}

void AccountMenuButton::refreshEntries()
{
    m_menu->clear();
    const bool dark = ThemeHelper::isDark();
    m_menu->addAction(dark ? u"Light Theme"_s : u"Dark Theme"_s, this, [] {
        if (auto *session = SessionState::instance())
            startTask(session->toggleDarkMode());
    });
    m_menu->addAction(u"Switch Business"_s, this, [] { SessionActions::switchBusiness(); });
    m_menu->addAction(u"Logout"_s, this, [this] {
        AccountLogoutView::ask(window(), ResponsiveWidget::isSmallScreen(window()));
    });
}

void AccountMenuButton::openMenu()
{
    refreshEntries();
    m_menu->popup(mapToGlobal(QPoint(width() - m_menu->sizeHint().width(), 50)));
}
