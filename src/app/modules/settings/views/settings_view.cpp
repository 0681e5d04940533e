#include "app/modules/settings/views/settings_view.h"

#include "app/modules/settings/controllers/settings_controller.h"
#include "app/modules/settings/views/settings_section_page.h"
#include "app/routes/app_navigator.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/modal_layer.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/svg_picture.h"

#include <QDialog>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int drawerTileHeight = 48;
constexpr int drawerIconCircle = 32;

// The thin line between the list and the section, in the theme's border colour.
class SettingsListRule : public QWidget
{
public:
    SettingsListRule() { setFixedWidth(1); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), ThemeHelper::roles().border);
    }
};

QWidget *lockedSettingsPanel(SettingsController *controller)
{
    auto *lock = new SvgPicture(u":/assets/icons/lock.svg"_s, QSize(56, 56));
    lock->setTint([] { return ThemeHelper::primaryColor(); });
    auto *title =
        new CustomText(u"Settings are locked"_s, CustomText::style(18, 500, Qt::AlignCenter));
    CustomText::Style noteStyle = CustomText::style(13, 300, Qt::AlignCenter, 2);
    noteStyle.color = ThemeHelper::roles().muted;
    auto *note = new CustomText(u"Enter your 4 digit MPIN to open the settings."_s, noteStyle);
    QPointer<SettingsController> owner(controller);
    SaveButtonOptions unlockOptions;
    unlockOptions.title = u"Enter MPIN"_s;
    unlockOptions.onTap = [owner] {
        if (owner)
            startTask(owner->onReady());
    };
    auto *unlock = new SaveButton(unlockOptions);
    unlock->setObjectName(u"settingsUnlock"_s);
    auto *panel = ui::widget(ui::column({ui::stretch(), ui::aligned(lock, Qt::AlignHCenter), title,
                                         note, ui::gap(ui::space::normal),
                                         ui::aligned(unlock, Qt::AlignHCenter), ui::stretch(2)}));
    panel->setObjectName(u"settingsLocked"_s);
    return panel;
}

} // namespace

SettingsView::SettingsView(QWidget *parent)
    : ScreenBase(u"Settings"_s, parent)
    , m_controller(controller<SettingsController>())
{
    setObjectName(u"settingsView"_s);
    if (!m_controller)
        return;
    followLock();
    connect(&m_controller->isUnlocked, &RxBase::changed, this, &SettingsView::followLock);
}

void SettingsView::followLock()
{
    if (!m_controller)
        return;
    if (m_controller->isUnlocked() && !m_sections) {
        SettingsController *c = m_controller;
        m_sections = new ResponsiveWidget(
            [c](QWidget *parent) { return new SettingsLargeViewView(c, parent); }, {},
            [c](QWidget *parent) { return new SettingsSmallViewView(c, parent); });
        setBody(m_sections);
    } else if (!m_controller->isUnlocked() && !m_locked) {
        m_locked = lockedSettingsPanel(m_controller);
        setBody(m_locked);
    }
}

// Back leads somewhere only from the window's page stack with a page below (the route opened
// on its own); in the layout's content area it would lead nowhere. The MPIN is asked once the
// page is on screen.
void SettingsView::showEvent(QShowEvent *event)
{
    bool canGoBack = modal_layer::surfaceOf(this) != nullptr;
    if (auto *stack = qobject_cast<AppNavigator *>(parentWidget()))
        canGoBack = stack->routes().size() > 1;
    setBackVisible(canGoBack);
    ScreenBase::showEvent(event);
    if (std::exchange(m_readyAsked, true) || !m_controller)
        return;
    QTimer::singleShot(0, this, [this] {
        if (m_controller)
            startTask(m_controller->onReady());
    });
}

SettingsDrawerTile::SettingsDrawerTile(const SettingsDrawerModel &item, bool withArrow,
                                       QWidget *parent)
    : QAbstractButton(parent)
    , m_icon(item.icon)
    , m_withArrow(withArrow)
{
    setText(item.title);
    setAccessibleName(item.title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SettingsDrawerTile::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

QSize SettingsDrawerTile::sizeHint() const
{
    return {160, drawerTileHeight};
}

void SettingsDrawerTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ThemeRoles roles = ThemeHelper::roles();
    const bool dark = ThemeHelper::isDark();
    if (m_selected || underMouse() || hasFocus()) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_selected ? roles.primaryTint10 : ThemeHelper::withOpacity(roles.text, 0.06));
        p.drawRoundedRect(QRectF(rect()).adjusted(4, 2, -4, -2), 6, 6);
    }
    const QRectF circle(12, (height() - drawerIconCircle) / 2.0, drawerIconCircle,
                        drawerIconCircle);
    QColor iconColour = ThemeHelper::withOpacity(roles.primary, 0.7);
    if (m_selected) {
        p.setBrush(roles.primary);
        p.drawEllipse(circle);
        iconColour = roles.onPrimary;
    } else if (!dark || m_withArrow) {
        p.setPen(Qt::NoPen);
        p.setBrush(roles.subtle);
        p.drawEllipse(circle);
    }
    const int iconSide = 18;
    const QImage icon = SvgPicture::renderAsset(m_icon, QSizeF(iconSide, iconSide),
                                                devicePixelRatioF(), iconColour);
    p.drawImage(QRectF(circle.center().x() - iconSide / 2.0, circle.center().y() - iconSide / 2.0,
                       iconSide, iconSide),
                icon);

    QFont font = this->font();
    font.setPixelSize(14);
    font.setWeight(m_selected ? QFont::Medium : QFont::Normal);
    p.setFont(font);
    p.setPen(roles.text);
    const int textLeft = int(circle.right()) + 12;
    const int arrowRoom = m_withArrow ? 36 : 8;
    const QRect textBox(textLeft, 0, width() - textLeft - arrowRoom, height());
    p.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(font).elidedText(text(), Qt::ElideRight, textBox.width()));
    if (m_withArrow) {
        const QImage arrow =
            SvgPicture::renderAsset(u":/assets/icons/chevron_right.svg"_s, QSizeF(18, 18),
                                    devicePixelRatioF(), roles.muted);
        p.drawImage(QRectF(width() - 30, (height() - 18) / 2.0, 18, 18), arrow);
    }
}

SettingsLargeViewView::SettingsLargeViewView(SettingsController *controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_stack(new QStackedWidget)
{
    setObjectName(u"settingsLargeView"_s);
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(2);
    for (qsizetype i = 0; i < controller->drawerItems.size(); ++i) {
        auto *tile = new SettingsDrawerTile(controller->drawerItems.at(i), false, list);
        connect(tile, &QAbstractButton::clicked, this, [this, i] {
            if (m_controller)
                m_controller->selectSection(int(i));
        });
        column->addWidget(tile);
        m_tiles.append(tile);
    }
    column->addStretch();
    auto *divider = new SettingsListRule;

    auto *card = new QFrame;
    setSurface(card, 2, 10);
    ui::setLayout(
        card,
        ui::row({ui::Item(ui::scrolling(list)).grow(1), divider, ui::Item(m_stack).grow(4)}, 0));
    ui::setLayout(this, ui::column({card}));

    m_shown = m_before = controller->selectedIndex();
    showSelected();
    connect(&controller->selectedIndex, &RxBase::changed, this, [this] {
        if (!m_controller)
            return;
        m_before = m_shown;
        m_shown = m_controller->selectedIndex();
        showSelected();
    });
}

QWidget *SettingsLargeViewView::currentSection() const
{
    return m_stack->currentWidget();
}

// A protected section refused to this user shows the access page; its back arrow returns to the
// section shown before it.
void SettingsLargeViewView::showSelected()
{
    if (!m_controller)
        return;
    const int index = m_controller->selectedIndex();
    for (qsizetype i = 0; i < m_tiles.size(); ++i)
        m_tiles.at(i)->setSelected(i == index);
    QWidget *page = m_pages.value(index);
    if (!page) {
        page = settings_pages::make(m_controller->drawerItems.at(index));
        if (auto *guard = qobject_cast<PermissionCheckerView *>(page)) {
            guard->setBackHandler([this] {
                if (m_controller)
                    m_controller->selectSection(m_before == m_shown ? 0 : m_before);
            });
        }
        m_pages.insert(index, page);
        m_stack->addWidget(page);
    }
    m_stack->setCurrentWidget(page);
}

SettingsSmallViewView::SettingsSmallViewView(SettingsController *controller, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"settingsSmallView"_s);
    auto *card = new QFrame;
    setSurface(card, 2, 10);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(0, 6, 0, 6);
    column->setSpacing(0);
    QPointer<SettingsController> owner(controller);
    for (qsizetype i = 0; i < controller->drawerItems.size(); ++i) {
        const SettingsDrawerModel &item = controller->drawerItems.at(i);
        auto *tile = new SettingsDrawerTile(item, true, card);
        const SettingsSection section = item.section;
        connect(tile, &QAbstractButton::clicked, this, [owner, i, section] {
            if (!owner)
                return;
            owner->selectSection(int(i));
            PageStack::push(settings_pages::sectionPage, section);
        });
        column->addWidget(tile);
        m_tiles.append(tile);
    }
    ui::setLayout(this, ui::column({ui::gap(ui::space::tight), card, ui::stretch()}));
}
