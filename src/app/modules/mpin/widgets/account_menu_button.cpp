#include "app/modules/mpin/widgets/account_menu_button.h"

#include "app/core/container.h"
#include "app/modules/mpin/helpers/session_actions.h"
#include "app/modules/mpin/mpin_constants.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/svg_picture.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

LogoutDialog::LogoutDialog(QWidget *parent)
    : QDialog(parent)
{
    MpinLook::initAssets();
    setModal(true);
    setFixedWidth(500);
    setWindowTitle(u"Logout"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(10);
    auto *picture = new SvgPicture(u":/mpin/images/exit.svg"_s, QSize(64, 64), this);
    picture->setTint([] { return ThemeHelper::primaryColor(); });
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addWidget(new CustomText(u"Do you want to save this account?"_s,
                                     CustomText::style(18, 500, Qt::AlignHCenter), this));
    CustomText::Style note = CustomText::style(12, 400, Qt::AlignHCenter, 2);
    note.color = ThemeHelper::roles().muted;
    column->addWidget(new CustomText(
        u"By saving your session.\n You will be able to login faster next time"_s, note, this));
    auto *buttons = new QHBoxLayout;
    m_cancel = new QPushButton(u"Cancel"_s, this);
    m_no = new QPushButton(u"No"_s, this);
    m_yes = new QPushButton(u"Yes"_s, this);
    m_yes->setDefault(true);
    for (QPushButton *button : {m_cancel, m_no, m_yes}) {
        button->setMinimumHeight(40);
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_no, &QPushButton::clicked, this, [this] {
        accept();
        SessionActions::logout(false);
    });
    connect(m_yes, &QPushButton::clicked, this, [this] {
        accept();
        SessionActions::logout(true);
    });
}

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
            QCoro::connect(session->toggleDarkMode(), session, [](bool) {});
    });
    m_menu->addAction(u"Switch Business"_s, this, [] { SessionActions::switchBusiness(); });
    m_menu->addAction(u"Logout"_s, this, [this] {
        auto *dialog = new LogoutDialog(window());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
}

void AccountMenuButton::openMenu()
{
    refreshEntries();
    m_menu->popup(mapToGlobal(QPoint(width() - m_menu->sizeHint().width(), 50)));
}
