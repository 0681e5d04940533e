#include "app/modules/layout/views/top_nav.h"

#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/account_button.h"
#include "app/helpers/feature_acts.h"
#include "app/helpers/layout_support.h"
#include "app/modules/layout/widgets/whatsapp_status_button.h"
#include "app/routes/app_pages.h"
#include "app/routes/navigation_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/screen_size.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/buttons/appbar_icon_button.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/snackbar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

// The local WhatsApp bot is switched on in this computer's settings.
bool localWhatsappBotEnabled()
{
    const auto *session = SessionState::instance();
    if (!session)
        return false;
    const auto &notification = session->settings().notification;
    return notification && notification->whatsApp &&
           notification->whatsApp->isBotActive.value_or(false);
}

// The bar's menu button: the menu icon, no frame; opens the layout's drawer.
class MenuButton : public QAbstractButton
{
public:
    MenuButton(int width, QWidget *parent)
        : QAbstractButton(parent)
    {
        setFixedSize(width, 40);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(u"Menu"_s);
        layout_support::followTheme(this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawPixmap(QPointF((width() - 24) / 2.0, (height() - 24) / 2.0),
                     layout_support::icon(u"menu"_s, ThemeHelper::textColor(), 24, this));
    }
};

// "Search here..." with the search icon: a tap only says that the box cannot be used (the
// search screen is opened with Alt+Space).
class SearchBox : public QAbstractButton
{
public:
    explicit SearchBox(QWidget *parent)
        : QAbstractButton(parent)
    {
        setText(u"Search here..."_s);
        setAccessibleName(text());
        setFixedHeight(33);
        setMinimumWidth(120);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        connect(this, &QAbstractButton::clicked, this, [] { PageStack::push(routes::search); });
        layout_support::followTheme(this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool dark = ThemeHelper::isDark();
        p.setPen(QPen(ThemeHelper::borderColor(), 1));
        const ThemeRoles roles = ThemeHelper::roles();
        p.setBrush(roles.raised);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        QFont font = this->font();
        font.setPixelSize(13);
        font.setWeight(QFont::Normal);
        p.setFont(font);
        p.setPen(dark ? roles.text : roles.muted);
        p.drawText(rect().adjusted(10, 0, -34, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
        p.drawPixmap(QPointF(width() - 28, (height() - 18) / 2.0),
                     layout_support::icon(u"search"_s, ThemeHelper::primaryColor(), 18, this));
    }
};

// The business logo in a box 40 high with rounded corners; a tap opens the drawer.
class LogoButton : public QAbstractButton
{
public:
    explicit LogoButton(QWidget *parent)
        : QAbstractButton(parent)
    {
        setFixedHeight(40);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(u"Business logo"_s);
        refresh();
        layout_support::followTheme(this, [this] { refresh(); });
        if (auto *s = SessionState::instance())
            connect(&s->settings, &RxBase::changed, this, [this] { refresh(); });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 10, 10);
        p.setClipPath(clip);
        const QSizeF size = m_logo.deviceIndependentSize();
        p.drawPixmap(QPointF(0, (height() - size.height()) / 2.0), m_logo);
    }

private:
    void refresh()
    {
        m_logo = layout_support::businessLogo(32, this);
        setFixedWidth(qMin(140, qCeil(m_logo.deviceIndependentSize().width())));
        update();
    }

    QPixmap m_logo;
};

QHBoxLayout *barRow(QFrame *bar)
{
    setThemeRole(bar, u"appBar"_s);
    bar->setFixedHeight(55);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 16, 1);
    row->setSpacing(0);
    return row;
}

void openSettings()
{
    if (auto *navigation = Container::find<NavigationController>())
        navigation->navigateTo(u"/settings"_s);
}

// The attendance QR belongs to the human-resources screens; until they are built the button
// says so instead of doing nothing.
void showHrmQr()
{
    if (auto *qr = provided::find<AttendanceQr>())
        qr->getQrCodeHandler();
    else
        snackbarV2(AlertType::info, u"The attendance QR is not available yet"_s);
}

// The POS screens start from fresh controllers: registered ones are removed first.
void openFreshPos(QStringView route)
{
    AppPages::removeControllersOf(route);
    PageStack::push(route);
}

} // namespace

bool canShowHrmQr()
{
    return SessionState::granted({u"Manage HRM Module"_s, u"Generate HRM QR"_s});
}

QFrame *topNav(QWidget *context, ScaffoldKey *scaffoldKey, QWidget *parent)
{
    if (ResponsiveWidget::isSmallScreen(context))
        return new AppBarSmallScreen(scaffoldKey, parent);
    return new AppBarLargeScreen(ResponsiveWidget::isMediumScreen(context), scaffoldKey, parent);
}

AppBarLargeScreen::AppBarLargeScreen(bool withMenuButton, ScaffoldKey *scaffoldKey, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"appBarLargeScreen"_s);
    QHBoxLayout *row = barRow(this);
    if (withMenuButton) {
        auto *menu = new MenuButton(50, this);
        connect(menu, &QAbstractButton::clicked, this, [scaffoldKey] {
            if (scaffoldKey)
                scaffoldKey->openDrawer();
        });
        m_menu = menu;
        row->addWidget(menu);
    } else {
        row->addSpacing(16);
    }
    m_search = new SearchBox(this);
    row->addWidget(m_search, 1);
    row->addSpacing(15);

    QList<QWidget *> items;
    if (canShowHrmQr())
        items.append(new AppBarButton(u"Get QR"_s, u"qr"_s, showHrmQr, {}, this));
    items.append(new AppBarButton(
        u"Tables"_s, u"tables"_s, [] { PageStack::push(routes::tables); }, {}, this));
    items.append(new AppBarButton(
        u"Repair"_s, u"repairs"_s, [] { PageStack::push(routes::repairs); }, {}, this));
    items.append(new AppBarButton(
        u"Projects"_s, u"projects"_s, [] { PageStack::push(routes::projectLanding); }, {}, this));
    items.append(new AppBarButton(
        u"Sale"_s, u"shop"_s, [] { openFreshPos(routes::pos); }, {}, this));
    items.append(new AppBarButton(
        u"POS"_s, u"shop"_s, [] { openFreshPos(routes::posV2); }, {}, this));
    if (localWhatsappBotEnabled())
        items.append(new WhatsappStatusButton(true, this));
    auto *settings = new AppbarIconButton(u"settings"_s, openSettings, this);
    settings->setAccessibleName(u"Settings"_s);
    m_settings = settings;
    items.append(settings);
    items.append(new AccountButtonLarge({}, 32, this));
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            row->addSpacing(15);
        row->addWidget(items.at(i));
    }
}

QAbstractButton *AppBarLargeScreen::button(const QString &label) const
{
    for (auto *button : findChildren<AppBarButton *>()) {
        if (button->text() == label)
            return button;
    }
    return nullptr;
}

AppBarSmallScreen::AppBarSmallScreen(ScaffoldKey *scaffoldKey, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"appBarSmallScreen"_s);
    QHBoxLayout *row = barRow(this);
    row->setContentsMargins(4, 0, 10, 1);
    auto open = [scaffoldKey] {
        if (scaffoldKey)
            scaffoldKey->openDrawer();
    };
    m_menu = new MenuButton(30, this);
    connect(m_menu, &QAbstractButton::clicked, this, open);
    row->addWidget(m_menu);
    row->addSpacing(10);
    m_logo = new LogoButton(this);
    connect(m_logo, &QAbstractButton::clicked, this, open);
    row->addWidget(m_logo);
    row->addStretch(1);

    QList<QWidget *> items;
    if (canShowHrmQr())
        items.append(new AppBarButtonMobile(u"qr"_s, showHrmQr, this));
    items.append(new AppBarButtonMobile(
        u"tables"_s, [] { PageStack::push(routes::tables); }, this));
    items.append(new AppBarButtonMobile(
        u"projects"_s, [] { PageStack::push(routes::projectLanding); }, this));
    items.append(new AppBarButtonMobile(
        u"repairs"_s, [] { PageStack::push(routes::repairs); }, this));
    // The small bar keeps a registered POS controller, unlike the large bar's "POS".
    items.append(new AppBarButtonMobile(
        u"cart"_s, [] { PageStack::push(routes::posV2); }, this));
    if (localWhatsappBotEnabled())
        items.append(new WhatsappStatusButton(false, this));
    items.append(new AccountButtonMobile({}, 32, this));
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            row->addSpacing(10);
        row->addWidget(items.at(i));
    }
}

QAbstractButton *AppBarSmallScreen::button(const QString &icon) const
{
    for (auto *button : findChildren<AppBarButtonMobile *>()) {
        if (button->iconName() == icon)
            return button;
    }
    return nullptr;
}
