#include "app/modules/layout/views/layout_view.h"

#include "app/core/container.h"
#include "app/helpers/layout_support.h"
#include "app/helpers/syncing_overlay.h"
#include "app/modules/layout/controllers/layout_controller.h"
#include "app/modules/layout/views/side_menu.h"
#include "app/modules/layout/views/top_nav.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/local_navigator.h"
#include "app/routes/navigation_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/screen_size.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/circular_progress.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/responsive_widget.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

SessionState *layoutSession()
{
    return SessionState::instance();
}

// The progress ring around the application icon, on a translucent barrier.
class LoadingCover : public QWidget
{
public:
    explicit LoadingCover(QWidget *parent)
        : QWidget(parent)
        , m_ring(new CircularProgress(64, 3, this))
    {
        initAppAssets();
        m_icon = QImage(u":/assets/icons/icon.png"_s);
    }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        m_ring->move((width() - 64) / 2, (height() - 64) / 2);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.fillRect(rect(), ThemeHelper::roles().busyVeil);
        p.drawImage(QRectF(width() / 2.0 - 18, height() / 2.0 - 18, 36, 36), m_icon);
    }

private:
    CircularProgress *m_ring;
    QImage m_icon;
};

// The left panel of the large layout: the light or dark navigation background by mode, with a
// border line on its right in light mode.
class MenuPanel : public QWidget
{
public:
    explicit MenuPanel(QWidget *parent)
        : QWidget(parent)
    {
        layout_support::followTheme(this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const bool dark = ThemeHelper::isDark();
        p.fillRect(rect(), dark ? ThemeHelper::getNavBarDarkBgColor()
                                : ThemeHelper::getNavBarLightBgColor());
        if (!dark)
            p.fillRect(QRect(width() - 1, 0, 1, height()), ThemeHelper::colors().light.borderColor);
    }
};

QFont layoutPixelFont(const QWidget *widget, int size, QFont::Weight weight)
{
    QFont font = widget->font();
    font.setPixelSize(size);
    font.setWeight(weight);
    return font;
}

} // namespace

ContentArea::ContentArea(QWidget *parent)
    : QWidget(parent)
    , m_navigator(new LocalNavigator(this))
    , m_cover(new LoadingCover(this))
{
    m_cover->hide();
    if (SessionState *s = layoutSession())
        connect(&s->isLoading, &RxBase::changed, this, &ContentArea::refreshCover);
    refreshCover();
}

// The inventory list's own loading flag belongs to its feature; until that controller exposes
// it, the session's flag decides alone.
bool ContentArea::isCovered() const
{
    SessionState *s = layoutSession();
    return s && s->isLoading();
}

void ContentArea::refreshCover()
{
    m_cover->setVisible(isCovered());
    m_cover->raise();
}

void ContentArea::resizeEvent(QResizeEvent *)
{
    m_navigator->setGeometry(rect());
    m_cover->setGeometry(rect());
}

LayoutDrawer::LayoutDrawer(QWidget *parent)
    : QWidget(parent)
    , m_panel(new QWidget(this))
    , m_menu(new SideMenu(m_panel))
{
    auto *column = new QVBoxLayout(m_panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_menu);
    m_panel->setAutoFillBackground(false);
    hide();
    layout_support::followTheme(this, [this] { update(); });
}

void LayoutDrawer::open()
{
    m_open = true;
    setGeometry(parentWidget()->rect());
    show();
    raise();
}

void LayoutDrawer::close()
{
    m_open = false;
    hide();
}

void LayoutDrawer::resizeEvent(QResizeEvent *)
{
    m_panel->setGeometry(0, 0, qMin(304, width() * 85 / 100), height());
}

void LayoutDrawer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), ThemeHelper::roles().veil);
    p.fillRect(m_panel->geometry(), ThemeHelper::getNavBarBgColor());
}

void LayoutDrawer::mousePressEvent(QMouseEvent *event)
{
    if (!m_panel->geometry().contains(event->position().toPoint()))
        close();
}

LargeScreen::LargeScreen(ContentArea *content, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"largeScreen"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *panel = new MenuPanel(this);
    panel->setFixedWidth(260);
    auto *panelColumn = new QVBoxLayout(panel);
    panelColumn->setContentsMargins(0, 0, 1, 0);
    m_menu = new SideMenu(panel);
    panelColumn->addWidget(m_menu);
    row->addWidget(panel);

    auto *right = new QVBoxLayout;
    right->setSpacing(0);
    SessionState *s = layoutSession();
    m_topBar = topNav(parent, s ? &s->scaffoldKey : nullptr, this);
    right->addWidget(m_topBar);
    right->addWidget(content, 1);
    content->show();
    row->addLayout(right, 1);
}

SmallScreen::SmallScreen(LayoutController *controller, ContentArea *content, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"smallScreen"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    SessionState *s = layoutSession();
    m_topBar = topNav(parent, s ? &s->scaffoldKey : nullptr, this);
    column->addWidget(m_topBar);
    column->addWidget(content, 1);
    content->show();
    if (ResponsiveWidget::isSmallScreen(parent)) {
        m_bottomBar = new BottomBar(controller, this);
        column->addWidget(m_bottomBar);
    }
}

BottomBar::BottomBar(LayoutController *controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
{
    setObjectName(u"bottomBar"_s);
    setFixedHeight(64);
    setCursor(Qt::PointingHandCursor);
    if (controller)
        connect(&controller->selectedIndex, &RxBase::changed, this, [this] { update(); });
    layout_support::followTheme(this, [this] { update(); });
}

QStringList BottomBar::labels()
{
    return {u"Home"_s, u"Invoice"_s, u"Stock"_s, u"More"_s};
}

int BottomBar::selectedIndex() const
{
    return m_controller ? m_controller->selectedIndex() : 0;
}

QRect BottomBar::destinationRect(int index) const
{
    const int count = int(labels().size());
    const int left = width() * index / count;
    const int right = width() * (index + 1) / count;
    return {left, 0, right - left, height()};
}

void BottomBar::paintEvent(QPaintEvent *)
{
    static const QString icons[] = {u"home"_s, u"invoice"_s, u"stock"_s, u"more"_s};
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), ThemeHelper::getNavBarBgColor());
    QPen line(ThemeHelper::borderColor(), 0.5);
    p.setPen(line);
    p.drawLine(QPointF(0, 0.25), QPointF(width(), 0.25));
    const QStringList names = labels();
    for (int i = 0; i < names.size(); ++i) {
        const QRect slot = destinationRect(i);
        const bool selected = i == selectedIndex();
        const QRectF pill(slot.center().x() - 28, 8, 56, 28);
        if (selected) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::getSelectedIconBgColor());
            p.drawRoundedRect(pill, 14, 14);
        }
        const QColor colour =
            selected ? ThemeHelper::getSelectedIconColor() : ThemeHelper::getUnSelectedIconColor();
        p.drawPixmap(QPointF(pill.center().x() - 10, pill.center().y() - 10),
                     layout_support::icon(icons[i], colour, 20, this));
        p.setFont(layoutPixelFont(this, 12, selected ? QFont::Medium : QFont::Normal));
        p.setPen(selected ? ThemeHelper::getSelectedTitleColor()
                          : ThemeHelper::getUnSelectedTitleColor());
        p.drawText(QRect(slot.left(), 40, slot.width(), 18), Qt::AlignHCenter | Qt::AlignTop,
                   names.at(i));
    }
}

void BottomBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_controller)
        return;
    for (int i = 0; i < labels().size(); ++i) {
        if (destinationRect(i).contains(event->position().toPoint())) {
            m_controller->indexHandler(i);
            return;
        }
    }
}

LayoutView::LayoutView(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"layoutView"_s);
    m_content = new ContentArea(this);
    m_content->hide();
    m_responsive = new ResponsiveWidget(
        [this](QWidget *parent) { return new LargeScreen(m_content, parent); },
        [this](QWidget *parent) {
            return new SmallScreen(Container::find<LayoutController>(), m_content, parent);
        },
        [this](QWidget *parent) {
            return new SmallScreen(Container::find<LayoutController>(), m_content, parent);
        },
        this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_responsive);

    m_drawer = new LayoutDrawer(this);
    // The start-up checklist's cover lies above the layout and blurs it until the checklist
    // completes; it shows and hides itself.
    if (layoutSession()) {
        m_syncing = new SyncingOverlay(this);
        m_syncing->setBlurTarget(m_responsive);
    }

    if (SessionState *s = layoutSession()) {
        connect(&s->scaffoldKey, &ScaffoldKey::openDrawerRequested, this,
                [this] { m_drawer->open(); });
    }
    if (auto *navigation = Container::find<NavigationController>()) {
        connect(navigation, &NavigationController::closeDrawerRequested, this,
                &LayoutView::closeDrawerOnNarrowWindow);
    }

    // The page background: white in light mode, the theme's page colour in dark mode.
    auto paintBackground = [this] {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, ThemeHelper::roles().canvas);
        setPalette(palette);
        setAutoFillBackground(true);
    };
    paintBackground();
    layout_support::followTheme(this, paintBackground);

    dialog_keys::onKey(this, QKeySequence(Qt::ALT | Qt::Key_I), [this] { showInventory(); });
    dialog_keys::onKey(this, QKeySequence(Qt::ALT | Qt::Key_Space), [this] { showSearch(); });
    dialog_keys::onEscape(this, [this] { goBack(); });
}

QWidget *LayoutView::arrangement() const
{
    return m_responsive->currentWidget();
}

void LayoutView::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (m_drawer->isOpen())
        m_drawer->setGeometry(rect());
    if (m_syncing)
        m_syncing->raise();
}

namespace {

// A screen of the route table shown in a dialog as large as the window; the screen checks its
// own permissions (the inventory list asks for "View All Products").
void showRouteInDialog(QWidget *context, QStringView route)
{
    const PageEntry *entry = AppPages::find(route);
    if (!entry)
        return;
    DialogFrame::present(entry->page(), {.box = DialogFrame::share(1, 1)}, context);
}

} // namespace

void LayoutView::showInventory()
{
    showRouteInDialog(this, u"/inventry");
}

// A page rather than a dialog: the result it finds opens over it, and Esc comes back to it.
void LayoutView::showSearch()
{
    PageStack::push(routes::search);
}

// An open drawer is closed first, as a back step would close it.
void LayoutView::goBack()
{
    if (m_drawer->isOpen()) {
        m_drawer->close();
        return;
    }
    AppNavigator *navigator = PageStack::navigator();
    if (navigator && navigator->routes().size() > 1)
        navigator->pop();
}

void LayoutView::closeDrawerOnNarrowWindow()
{
    if (ResponsiveWidget::isSmallScreen(this) || ResponsiveWidget::isMediumScreen(this))
        m_drawer->close();
}
