#include "app/modules/layout/views/side_menu.h"

#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/helpers/layout_support.h"
#include "app/helpers/location_dropdown.h"
#include "app/helpers/location_helper.h"
#include "app/helpers/settings_getters.h"
#include "app/routes/navigation_controller.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/session/side_menu_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

SessionState *menuSession()
{
    return SessionState::instance();
}

NavigationController *navigation()
{
    return Container::find<NavigationController>();
}

QString currentRoute()
{
    NavigationController *nav = navigation();
    return nav ? nav->currentRoute() : QString();
}

QColor withAlpha(QColor colour, qreal alpha)
{
    colour.setAlphaF(colour.alphaF() * alpha);
    return colour;
}

QFont menuPixelFont(const QWidget *widget, int size, QFont::Weight weight)
{
    QFont font = widget->font();
    font.setPixelSize(size);
    font.setWeight(weight);
    return font;
}

// The header of an entry: margin 8 left and right, rounded corners, the icon in a disc of 33
// and the title; a group also draws its arrow.
class EntryHeader : public QAbstractButton
{
public:
    EntryHeader(const SideMenuItem *item, QWidget *parent)
        : QAbstractButton(parent)
        , m_item(item)
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        setText(item->entry().title);
        setAccessibleName(item->entry().title);
        setFixedHeight(46);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool selected = m_item->isSelected();
        const QRectF box = QRectF(rect()).adjusted(8, 2, -8, -2);
        if (selected) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::getSelectedTitleBgColor());
            p.drawRoundedRect(box, 10, 10);
        } else if (underMouse()) {
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(ThemeHelper::getSelectedTitleBgColor(), 0.45));
            p.drawRoundedRect(box, 10, 10);
        }
        const QRectF disc(box.left() + 8, box.center().y() - 16.5, 33, 33);
        p.setPen(Qt::NoPen);
        p.setBrush(selected ? ThemeHelper::getSelectedIconBgColor()
                            : ThemeHelper::getUnSelectedIconBgColor());
        p.drawEllipse(disc);
        const QColor iconColour =
            selected ? ThemeHelper::getSelectedIconColor() : ThemeHelper::getUnSelectedIconColor();
        p.drawPixmap(QPointF(disc.center().x() - 9, disc.center().y() - 9),
                     layout_support::icon(m_item->entry().icon, iconColour, 18, this));
        const QColor titleColour = selected ? ThemeHelper::getSelectedTitleColor()
                                            : ThemeHelper::getUnSelectedTitleColor();
        qreal right = box.right() - 8;
        if (m_item->entry().hasSubMenu) {
            const bool open = m_item->isExpanded();
            const QColor arrow =
                open ? ThemeHelper::getUnSelectedTitleColor() : ThemeHelper::roles().control;
            const QPixmap glyph = layout_support::icon(
                open ? u"chevron_down"_s : u"chevron_right"_s, arrow, 18, this);
            p.drawPixmap(QPointF(right - 18, box.center().y() - 9), glyph);
            right -= 24;
        }
        p.setFont(menuPixelFont(this, 14, QFont::Normal));
        p.setPen(titleColour);
        const QRectF titleBox(disc.right() + 12, box.top(), right - disc.right() - 12,
                              box.height());
        p.drawText(titleBox, Qt::AlignVCenter | Qt::AlignLeft,
                   p.fontMetrics().elidedText(text(), Qt::ElideRight, int(titleBox.width())));
    }

private:
    const SideMenuItem *m_item;
};

Rx<bool> *expansionOf(Rx<bool> SideMenuState::*member)
{
    return member ? &(SideMenuState::instance()->*member) : nullptr;
}

} // namespace

QList<SideMenuEntry> sideMenuEntries(const BusinessSettings &settings)
{
    using T = MenuTarget;
    QList<SubMenuEntry> accounts{
        {u"All Accounts"_s, u"/accounts"_s, T::content},
        {u"Customers/Suppliers"_s, u"/customers-suppliers"_s, T::content},
        {u"Payment Accounts"_s, u"/payment-accounts"_s, T::content},
    };
    if (settings.accountingSettings.isAccountGroupEnabled)
        accounts.append({u"Groups"_s, u"/account-groups"_s, T::page});
    if (settings.accountingSettings.isCostCenterEnabled)
        accounts.append({u"Cost Centre"_s, u"/cost-centre-list"_s, T::page});

    const QList<SubMenuEntry> sales{
        {u"Sales"_s, u"/sales"_s, T::content},
        {u"Order"_s, u"/orders"_s, T::page},
        {u"Drafts"_s, u"/draft-sales"_s, T::content},
        {u"Quotation"_s, u"/quotations"_s, T::content},
        {u"Sale-Returns"_s, u"/sale-returns"_s, T::content},
        {u"All Sales"_s, u"/all-sales"_s, T::page},
    };
    const QList<SubMenuEntry> purchases{
        {u"All Purchases"_s, u"/purchases"_s, T::content},
        {u"Purchase Returns"_s, u"/purchase-returns"_s, T::content},
        {u"Expense Purchase"_s, u"/expense-purchases"_s, T::page},
        {u"E. Purchase Returns"_s, u"/expense-purchase-returns"_s, T::page},
        {u"Landed Cost (V)"_s, u"/landed-cost-vouchers"_s, T::page},
    };
    QList<SubMenuEntry> inventory{
        {u"All Products"_s, u"/inventry"_s, T::content},
        {u"Category"_s, u"CategoryView"_s, T::view},
        {u"Print Label"_s, u"/print-labels"_s, T::page},
        {u"Brands"_s, u"BrandsView"_s, T::view},
        {u"Variations"_s, u"/variations"_s, T::page},
    };
    if (settings.inventorySettings.isPriceGroupEnabled)
        inventory.append({u"Price Groups"_s, u"/price-groups"_s, T::content});
    inventory.append({u"Stock Journal"_s, u"/stock-journal"_s, T::page});
    inventory.append({u"Physical Stock (V)"_s, u"/stock-adjustments"_s, T::page});
    // The transfers themselves, beside the orders that plan them.
    inventory.append({u"Stock Transfers (V)"_s, u"/stock-transfer"_s, T::page});
    if (settings.inventorySettings.isStockTransferEnabled)
        inventory.append({u"Stock Transfer"_s, u"/stock-transfer-order"_s, T::page});

    auto plain = [](QString title, QString icon, QString route, bool page) {
        SideMenuEntry e;
        e.title = std::move(title);
        e.icon = std::move(icon);
        e.route = std::move(route);
        e.opensPage = page;
        return e;
    };
    auto group = [&](QString title, QString icon, QString route, QList<SubMenuEntry> subs,
                     Rx<bool> SideMenuState::*expansion) {
        SideMenuEntry e = plain(std::move(title), std::move(icon), std::move(route), false);
        e.hasSubMenu = true;
        e.subMenu = std::move(subs);
        e.expansionController = expansion;
        return e;
    };

    return {
        plain(u"Dashboard"_s, u"dashboard"_s, u"/dashboard"_s, false),
        group(u"Accounts"_s, u"accounts"_s, u"/accounts"_s, accounts,
              &SideMenuState::accountsMenuController),
        plain(u"Production"_s, u"production"_s, u"/manufacturing-model"_s, true),
        plain(u"Bookings"_s, u"bookings"_s, u"/bookings"_s, true),
        group(u"Sales"_s, u"sales"_s, u"/sales"_s, sales, &SideMenuState::salesMenuController),
        group(u"Purchases"_s, u"purchases"_s, u"/purchases"_s, purchases,
              &SideMenuState::purchasesMenuController),
        group(u"Inventory"_s, u"inventory"_s, u"/inventry"_s, inventory,
              &SideMenuState::inventoryMenuController),
        plain(u"Reports"_s, u"reports"_s, u"/reports-landing-page"_s, false),
        plain(u"Payments"_s, u"payments"_s, u"/payments"_s, false),
        plain(u"Receipts"_s, u"receipts"_s, u"/receipts"_s, false),
        plain(u"Journal"_s, u"journal"_s, u"/journal"_s, false),
        plain(u"Users"_s, u"users"_s, u"/users"_s, false),
        plain(u"CRM"_s, u"crm"_s, u"/crm-landing"_s, true),
        plain(u"Task"_s, u"tasks"_s, u"/task"_s, true),
        plain(u"Projects"_s, u"projects"_s, u"/project-landing"_s, true),
        plain(u"HRM"_s, u"staff"_s, u"/hrm-landing"_s, true),
        plain(u"Locations"_s, u"locations"_s, u"/my-locations"_s, true),
        plain(u"Settings"_s, u"settings"_s, u"/settings"_s, false),
    };
}

void openMenuTarget(const QString &route, MenuTarget where)
{
    switch (where) {
    case MenuTarget::content:
        if (NavigationController *nav = navigation())
            nav->navigateTo(route);
        return;
    case MenuTarget::page:
    case MenuTarget::view: PageStack::push(route); return;
    }
}

SideMenuItem::SideMenuItem(SideMenuEntry entry, QWidget *parent)
    : QWidget(parent)
    , m_entry(std::move(entry))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = new EntryHeader(this, this);
    column->addWidget(m_header);
    connect(m_header, &QAbstractButton::clicked, this, &SideMenuItem::onHeaderClicked);

    if (m_entry.hasSubMenu) {
        m_subColumn = new QWidget(this);
        auto *subs = new QVBoxLayout(m_subColumn);
        subs->setContentsMargins(57, 0, 8, 7);
        subs->setSpacing(0);
        for (const SubMenuEntry &sub : std::as_const(m_entry.subMenu)) {
            auto *item = new SideMenuSubItem(sub, m_entry.route, m_subColumn);
            subs->addWidget(item);
            m_subItems.append(item);
            connect(item, &QAbstractButton::clicked, this,
                    [sub] { openMenuTarget(sub.route, sub.where); });
        }
        column->addWidget(m_subColumn);
        if (Rx<bool> *expansion = expansionOf(m_entry.expansionController))
            connect(expansion, &RxBase::changed, this, &SideMenuItem::refresh);
    }
    if (NavigationController *nav = navigation())
        connect(&nav->currentRoute, &RxBase::changed, this, &SideMenuItem::refresh);
    layout_support::followTheme(this, [this] { refresh(); });
    refresh();
}

bool SideMenuItem::isSelected() const
{
    return currentRoute() == m_entry.route;
}

bool SideMenuItem::isExpanded() const
{
    const Rx<bool> *expansion = expansionOf(m_entry.expansionController);
    return expansion && expansion->get();
}

void SideMenuItem::refresh()
{
    if (m_subColumn)
        m_subColumn->setVisible(isExpanded());
    m_header->update();
    for (SideMenuSubItem *sub : std::as_const(m_subItems))
        sub->update();
}

// A group's header only opens and closes it; opening one closes the others. A plain entry
// closes every group, then opens its screen.
void SideMenuItem::onHeaderClicked()
{
    if (m_entry.hasSubMenu) {
        Rx<bool> *expansion = expansionOf(m_entry.expansionController);
        if (!expansion)
            return;
        const bool open = !expansion->get();
        expansion->set(open);
        if (open)
            handleCollapseOnTap(m_entry.title);
        return;
    }
    handleCollapseOnTap(QString());
    openMenuTarget(m_entry.route, m_entry.opensPage ? MenuTarget::page : MenuTarget::content);
}

void SideMenuItem::handleCollapseOnTap(const QString &title)
{
    SideMenuState *s = SideMenuState::instance();
    const std::pair<QString, Rx<bool> *> groups[] = {
        {u"Sales"_s, &s->salesMenuController},
        {u"Purchases"_s, &s->purchasesMenuController},
        {u"Inventory"_s, &s->inventoryMenuController},
        {u"Accounts"_s, &s->accountsMenuController},
    };
    for (const auto &[name, expansion] : groups) {
        if (expansion->get() && title != name)
            expansion->set(false);
    }
}

SideMenuSubItem::SideMenuSubItem(const SubMenuEntry &entry, const QString &groupRoute,
                                 QWidget *parent)
    : QAbstractButton(parent)
    , m_entry(entry)
    , m_groupRoute(groupRoute)
{
    setText(entry.title);
    setAccessibleName(entry.title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

QColor SideMenuSubItem::textColour() const
{
    return currentRoute() == m_groupRoute ? ThemeHelper::getSelectedTitleColor()
                                          : ThemeHelper::getUnSelectedTitleColor();
}

QSize SideMenuSubItem::sizeHint() const
{
    return {120, QFontMetrics(menuPixelFont(this, 13, QFont::Normal)).height() + 14};
}

void SideMenuSubItem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QFont font = menuPixelFont(this, 13, QFont::Normal);
    font.setUnderline(underMouse());
    p.setFont(font);
    p.setPen(textColour());
    p.drawText(rect(), Qt::AlignVCenter | Qt::AlignLeft,
               p.fontMetrics().elidedText(text(), Qt::ElideRight, width()));
}

namespace {

// The line under the header: the light navigation palette's other-widget colour in light
// mode, none in dark mode.
class MenuHeader : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (ThemeHelper::isDark())
            return;
        QPainter p(this);
        p.fillRect(QRect(0, height() - 1, width(), 1),
                   ThemeHelper::colors().navBarLight.otherWidgetBgColor);
    }
};

// The "Playground Mode" pill: primary colour, corners of radius 15, white icon and text.
class PlaygroundPill : public QWidget
{
public:
    using QWidget::QWidget;
    QSize sizeHint() const override
    {
        const QFontMetrics metrics(menuPixelFont(this, 12, QFont::Normal));
        return {10 + 16 + 6 + metrics.horizontalAdvance(text()) + 10,
                qMax(16, metrics.height()) + 10};
    }
    static QString text() { return u"Playground Mode"_s; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::primaryColor());
        p.drawRoundedRect(QRectF(rect()), 15, 15);
        p.drawPixmap(
            QPointF(10, (height() - 16) / 2.0),
            layout_support::icon(u"playground"_s, ThemeHelper::roles().onPrimary, 16, this));
        p.setFont(menuPixelFont(this, 12, QFont::Normal));
        p.setPen(ThemeHelper::roles().onPrimary);
        p.drawText(rect().adjusted(32, 0, -10, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
    }
};

} // namespace

SideMenu::SideMenu(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new MenuHeader(this);
    header->setFixedHeight(55);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(8, 8, 8, 7);
    m_logo = new QLabel(header);
    m_logo->setAlignment(Qt::AlignCenter);
    m_logo->setFixedHeight(40);
    headerRow->addWidget(m_logo, 0, Qt::AlignCenter);
    column->addWidget(header);

    column->addSpacing(5);
    m_locations = new LocationDropDown(
        [](const LocationModel &location) {
            if (location.id)
                switchLocationHelper(location);
        },
        {[] { return ThemeHelper::colors().navBar(ThemeHelper::isDark()).otherWidgetBgColor; },
         [] { return ThemeHelper::getSelectedTitleColor(); },
         [] { return ThemeHelper::getUnSelectedTitleColor(); }},
        false, this);
    m_locations->setFixedHeight(40);
    auto *pickerRow = new QHBoxLayout;
    pickerRow->setContentsMargins(6, 6, 6, 6);
    pickerRow->addWidget(m_locations);
    column->addLayout(pickerRow);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    // The thin thumb of the menu list.
    setThemeRole(m_scroll->verticalScrollBar(), u"thin"_s);
    auto *list = new QWidget(m_scroll);
    list->setAutoFillBackground(false);
    m_entries = new QVBoxLayout(list);
    m_entries->setContentsMargins(0, 6, 0, 6);
    m_entries->setSpacing(0);
    m_scroll->setWidget(list);
    // setWidget() turns the list's background filling on; the panel's colour must show.
    list->setAutoFillBackground(false);
    column->addWidget(m_scroll, 1);

    column->addSpacing(5);
    m_playground = new PlaygroundPill(this);
    column->addWidget(m_playground, 0, Qt::AlignHCenter);
    column->addSpacing(5);
    m_version = new QLabel(versionLine(), this);
    m_support = new QLabel(u"Support: "_s + AppConfig::current().supportPhone, this);
    for (QLabel *line : {m_version, m_support}) {
        line->setAlignment(Qt::AlignCenter);
        line->setFont(menuPixelFont(this, 12, QFont::DemiBold));
        column->addWidget(line);
        column->addSpacing(5);
    }
    // Without a configured number the line would end in nothing.
    m_support->setVisible(!AppConfig::current().supportPhone.isEmpty());
    column->addSpacing(13);

    rebuildEntries();
    refreshLogo();
    refreshLocations();
    refreshFooter();
    if (SessionState *s = menuSession()) {
        connect(&s->businessSettings, &RxBase::changed, this, &SideMenu::rebuildEntries);
        connect(&s->settings, &RxBase::changed, this, &SideMenu::refreshLogo);
        connect(&s->business, &RxBase::changed, this, [this] {
            refreshLocations();
            refreshFooter();
        });
        rx::observe(this, {&s->locations, &s->selectedLocation}, &SideMenu::refreshLocations);
    }
    layout_support::followTheme(this, [this] {
        refreshLogo();
        refreshFooter();
        m_locations->update();
    });
}

QString SideMenu::versionLine()
{
    return u"Orvane KESTRA-2 2.4.1"_s;
}

SideMenuItem *SideMenu::item(const QString &title) const
{
    for (SideMenuItem *item : m_items) {
        if (item->entry().title == title)
            return item;
    }
    return nullptr;
}

QStringList SideMenu::footerTexts() const
{
    QStringList lines;
    if (!m_playground->isHidden())
        lines.append(PlaygroundPill::text());
    lines << m_version->text();
    if (!m_support->isHidden())
        lines << m_support->text();
    return lines;
}

void SideMenu::rebuildEntries()
{
    for (SideMenuItem *item : std::as_const(m_items))
        delete item;
    m_items.clear();
    while (QLayoutItem *rest = m_entries->takeAt(0))
        delete rest;
    SessionState *s = menuSession();
    const QList<SideMenuEntry> entries =
        sideMenuEntries(s ? s->businessSettings() : BusinessSettings{});
    for (const SideMenuEntry &entry : entries) {
        auto *item = new SideMenuItem(entry, m_entries->parentWidget());
        m_entries->addWidget(item);
        m_items.append(item);
    }
    m_entries->addStretch(1);
}

void SideMenu::refreshLogo()
{
    m_logo->setPixmap(layout_support::businessLogo(40, this));
}

void SideMenu::refreshLocations()
{
    SessionState *s = menuSession();
    if (!s)
        return;
    m_locations->setLocations(s->business().locations.value_or(s->locations()));
    m_locations->setSelected(s->selectedLocation());
}

void SideMenu::refreshFooter()
{
    m_playground->setVisible(isPlaygroundModeActive());
    QPalette palette = m_version->palette();
    const QColor faded = withAlpha(ThemeHelper::getUnSelectedTitleColor(), 0.5);
    palette.setColor(QPalette::WindowText, faded);
    m_version->setPalette(palette);
    m_support->setPalette(palette);
}
