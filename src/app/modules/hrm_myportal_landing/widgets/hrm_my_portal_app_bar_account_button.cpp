#include "app/modules/hrm_myportal_landing/widgets/hrm_my_portal_app_bar_account_button.h"

#include "app/helpers/account_button.h"
#include "app/helpers/account_logout_dialog.h"
#include "app/helpers/layout_support.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/color_helper.h"
#include "app/widgets/svg_picture.h"

#include <QMenu>
#include <QPainter>
#include <QPointer>

using namespace Qt::StringLiterals;

HrmMyPortalAppBarAccountButton::HrmMyPortalAppBarAccountButton(bool small, QWidget *parent)
    : QAbstractButton(parent)
    , m_small(small)
{
    initAppAssets();
    setObjectName(u"portalAccountButton"_s);
    setFixedSize(32, 32);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(u"Account"_s);
    connect(this, &QAbstractButton::clicked, this, &HrmMyPortalAppBarAccountButton::openMenu);
    layout_support::followTheme(this, [this] { update(); });
}

void HrmMyPortalAppBarAccountButton::openMenu()
{
    QMenu *menu = buildMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(mapToGlobal(QPoint(width() - menu->sizeHint().width(), height() + 18)));
}

QMenu *HrmMyPortalAppBarAccountButton::buildMenu(QWidget *parent) const
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(u"portalAccountMenu"_s);
    const QColor glyph = ThemeHelper::textColor();
    auto add = [&](const QString &icon, const QString &text, std::function<void()> action) {
        QAction *entry = menu->addAction(layout_support::icon(icon, glyph, 16, this), text);
        QObject::connect(entry, &QAction::triggered, menu, std::move(action));
    };
    add(u"notifications"_s, u"Notifications"_s, [] { PageStack::push(routes::notifications); });
    const bool dark = ThemeHelper::isDark();
    add(dark ? u"light_mode"_s : u"dark_mode"_s, dark ? u"Light Theme"_s : u"Dark Theme"_s, [] {
        if (auto *s = SessionState::instance())
            startTask(s->toggleDarkMode());
    });
    const QPointer<const HrmMyPortalAppBarAccountButton> self(this);
    const bool small = m_small;
    add(u"logout"_s, u"Logout"_s,
        [self, small] { AccountLogoutView::ask(self ? self->window() : nullptr, small); });
    return menu;
}

// A circle, white or the dark palette's third colour, with the theme's border; the account
// picture in its middle.
void HrmMyPortalAppBarAccountButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = ThemeHelper::isDark();
    p.setPen(QPen(getBorderColor(!dark, false), 1));
    p.setBrush(dark ? ThemeHelper::getDarkThemeColor(3) : ThemeHelper::roles().surface);
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    const QImage image = SvgPicture::renderAsset(AccountButton::faceAsset(dark), QSizeF(20, 20),
                                                 devicePixelRatioF());
    p.drawImage(QRectF((width() - 20) / 2.0, (height() - 20) / 2.0, 20, 20), image);
}
