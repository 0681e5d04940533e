#include "app/helpers/account_button.h"

#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/account_logout_dialog.h"
#include "app/helpers/feature_acts.h"
#include "app/helpers/financial_year_helper.h"
#include "app/helpers/layout_support.h"
#include "app/helpers/settings_getters.h"
#include "app/routes/navigation_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/color_helper.h"
#include "app/widgets/svg_picture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QWidgetAction>

using namespace Qt::StringLiterals;

namespace {

QString userName()
{
    if (auto *session = SessionState::instance())
        return session->user().name.value_or(session->user().userName.value_or(QString()));
    return {};
}

// The financial-year entry: "Switch F.Y" over the year in green, on two lines, which a menu
// action cannot draw. The action keeps the one-line text for assistive tools and lookups.
class AccountMenuYearRow : public QWidget
{
public:
    AccountMenuYearRow(QWidgetAction *entry, const QString &year, QWidget *parent)
        : QWidget(parent)
        , m_entry(entry)
    {
        setObjectName(u"financialYearRow"_s);
        setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(this);
        // Lined up with the icons and texts of the one-line entries above and below.
        row->setContentsMargins(4, 4, 20, 4);
        row->setSpacing(20);
        auto *icon = new QLabel(this);
        icon->setPixmap(layout_support::icon(u"calendar"_s, ThemeHelper::textColor(), 16, this));
        row->addWidget(icon);
        auto *column = new QVBoxLayout;
        column->setSpacing(0);
        column->addWidget(new QLabel(u"Switch F.Y"_s, this));
        auto *name = new QLabel(u"("_s + year + u')', this);
        name->setObjectName(u"financialYearName"_s);
        QFont small = name->font();
        small.setPixelSize(12);
        name->setFont(small);
        // Green while the entry can be chosen; a disabled entry greys it like the rest.
        QPalette green = name->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            green.setColor(group, QPalette::WindowText, ThemeHelper::roles().success);
        name->setPalette(green);
        column->addWidget(name);
        row->addLayout(column, 1);
        // Walked onto with the arrow keys (or the mouse) it shows as the current entry, as the
        // one-line entries do; moving on to another clears it.
        if (auto *menu = qobject_cast<QMenu *>(parent)) {
            connect(menu, &QMenu::hovered, this,
                    [this](QAction *action) { setCurrent(action == m_entry); });
            connect(menu, &QMenu::aboutToHide, this, [this] { setCurrent(false); });
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_current)
            return;
        QPainter p(this);
        QStyleOptionMenuItem option;
        option.initFrom(this);
        option.rect = rect();
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.state |= QStyle::State_Selected;
        if (!m_entry->isEnabled())
            option.state &= ~QStyle::State_Enabled;
        // The style's highlight of a menu entry, without text: the labels stay on top.
        style()->drawControl(QStyle::CE_MenuItem, &option, &p, parentWidget());
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()) ||
            !m_entry->isEnabled())
            return;
        if (auto *menu = qobject_cast<QMenu *>(parentWidget()))
            menu->close();
        m_entry->trigger();
    }

private:
    void setCurrent(bool current)
    {
        if (current == m_current)
            return;
        m_current = current;
        update();
    }

    QWidgetAction *m_entry;
    bool m_current = false;
};

QWidgetAction *yearEntry(QMenu *menu, const QString &year, bool enabled)
{
    auto *entry = new QWidgetAction(menu);
    entry->setText(u"Switch F.Y (%1)"_s.arg(year));
    entry->setDefaultWidget(new AccountMenuYearRow(entry, year, menu));
    entry->setEnabled(enabled);
    QObject::connect(entry, &QAction::triggered, menu, [] { FinancialYearHelper::switchFY(); });
    return entry;
}

} // namespace

AccountButton::AccountButton(bool mobile, QList<int> disabled, int size, QWidget *parent)
    : AccountButton(mobile, std::move(disabled), Face{size, size, {}, mobile ? 0 : 10, {}}, parent)
{}

AccountButton::AccountButton(bool mobile, QList<int> disabled, Face face, QWidget *parent)
    : QAbstractButton(parent)
    , m_mobile(mobile)
    , m_disabled(std::move(disabled))
    , m_face(std::move(face))
{
    initAppAssets();
    setFixedSize(m_face.width, m_face.height);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(u"Account"_s);
    connect(this, &QAbstractButton::clicked, this, &AccountButton::openMenu);
    layout_support::followTheme(this, [this] { update(); });
    if (auto *session = SessionState::instance())
        connect(&session->user, &RxBase::changed, this, [this] { update(); });
}

// The record holds the number as one integer, with its dial code in front or, for a number saved
// without it, the ten national digits alone: "+91 9876543210" either way.
QString AccountButton::phoneText(qint64 phone, const QString &dialCode)
{
    constexpr int nationalDigits = 10;
    const QString digits = QString::number(phone);
    if (digits.size() <= nationalDigits)
        return u"+"_s + dialCode + u' ' + digits;
    return u"+"_s + digits.left(digits.size() - nationalDigits) + u' ' +
           digits.right(nationalDigits);
}

QString AccountButton::faceAsset(bool dark)
{
    return dark ? u":/assets/svg/user_light.svg"_s : u":/assets/svg/user_dark.svg"_s;
}

// A box of the screen: white, or the dark palette's third colour, with the theme's border; the
// user picture in its middle.
void AccountButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = ThemeHelper::isDark();
    p.setPen(QPen(getBorderColor(!dark, false), 1));
    p.setBrush(dark ? ThemeHelper::getDarkThemeColor(3) : QColor(Qt::white));
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const int radius = m_face.radius.value_or(0);
    if (m_mobile && radius <= 0)
        p.drawEllipse(box);
    else
        p.drawRoundedRect(box, radius, radius);

    if (m_mobile && !m_face.icon.isNull()) {
        const QRect place((width() - 20) / 2, (height() - 20) / 2, 20, 20);
        m_face.icon.paint(&p, place);
        return;
    }
    // The small face shows the picture at 20; the large one at `iconSize`, else its own size.
    QSizeF glyph(20, 20);
    if (!m_mobile) {
        glyph = m_face.iconSize ? QSizeF(*m_face.iconSize, *m_face.iconSize)
                                : QSizeF(QSvgRenderer(faceAsset(dark)).defaultSize());
    }
    const QImage image = SvgPicture::renderAsset(faceAsset(dark), glyph, devicePixelRatioF());
    p.drawImage(
        QRectF(QPointF((width() - glyph.width()) / 2.0, (height() - glyph.height()) / 2.0), glyph),
        image);
}

void AccountButton::openMenu()
{
    QMenu *menu = buildMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(mapToGlobal(QPoint(width() - menu->sizeHint().width(), height() + 6)));
}

QMenu *AccountButton::buildMenu(QWidget *parent) const
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(u"accountMenu"_s);
    SessionState *session = SessionState::instance();

    // Header: the user's name and, below it, the telephone number.
    auto *header = new QWidget(menu);
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(20, 8, 20, 8);
    column->setSpacing(2);
    // A user who signed up has no name until the registration gives one: no empty line then.
    if (const QString shownName = userName(); !shownName.isEmpty()) {
        auto *name = new QLabel(shownName, header);
        QFont nameFont = name->font();
        nameFont.setPixelSize(14);
        nameFont.setWeight(QFont::DemiBold);
        name->setFont(nameFont);
        column->addWidget(name);
    }
    const auto number = session ? session->user().phone : std::nullopt;
    if (number) {
        auto *phone = new QLabel(AccountButton::phoneText(*number, defaultCountryCode()), header);
        QFont phoneFont = phone->font();
        phoneFont.setPixelSize(12);
        phone->setFont(phoneFont);
        column->addWidget(phone);
    }
    auto *headerAction = new QWidgetAction(menu);
    headerAction->setDefaultWidget(header);
    menu->addAction(headerAction);
    menu->addSeparator();

    const QColor glyph = ThemeHelper::textColor();
    auto add = [&](const QString &icon, const QString &text, int largeNo, int mobileNo,
                   std::function<void()> action) {
        QAction *entry = menu->addAction(layout_support::icon(icon, glyph, 16, this), text);
        const int number = m_mobile ? mobileNo : largeNo;
        entry->setEnabled(!m_disabled.contains(number));
        QObject::connect(entry, &QAction::triggered, menu, std::move(action));
        return entry;
    };

    add(u"notifications"_s, u"Notifications"_s, 4, 4,
        [] { PageStack::push(routes::notifications); });
    add(u"business"_s, u"My Business"_s, 3, 3, [] { PageStack::push(routes::subscription); });
    // Help needs no right and no connection: the pages are the program's own.
    // "&&": a lone "&" would mark the next letter as the entry's shortcut key.
    add(u"help"_s, u"Help && Support"_s, 0, 0, [] { PageStack::push(routes::helpSupport); });
    if (m_mobile) {
        add(u"settings"_s, u"Settings"_s, 0, 5, [] {
            if (auto *navigation = Container::find<NavigationController>())
                navigation->navigateTo(u"/settings"_s);
        });
    }
    const bool dark = ThemeHelper::isDark();
    add(dark ? u"light_mode"_s : u"dark_mode"_s, dark ? u"Light Theme"_s : u"Dark Theme"_s, 1, 1,
        [] {
            if (auto *s = SessionState::instance())
                s->toggleDarkMode();
        });
    add(u"switch"_s, u"Switch Business"_s, 5, 6, [] {
        if (auto *switching = provided::find<BusinessSwitching>())
            switching->switchToBusinessDialog();
    });
    if (!isPlaygroundModeActive() && isPlaygroundEnabled()) {
        add(u"playground"_s, u"Switch To Playground"_s, 7, 8, [] {
            if (auto *playground = provided::find<PlaygroundEntry>())
                playground->initHandler(nullptr);
        });
    }
    const QString year = session ? session->financialYear().name.value_or(u"N/A"_s) : u"N/A"_s;
    menu->addAction(yearEntry(menu, year, !m_disabled.contains(m_mobile ? 7 : 6)));
    add(u"logout"_s, u"Logout"_s, 2, 2, [this] { AccountLogoutView::ask(window(), m_mobile); });
    return menu;
}
