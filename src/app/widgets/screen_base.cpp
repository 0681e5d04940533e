#include "app/widgets/screen_base.h"

#include "app/core/type_name.h"
#include "app/theme/theme_data.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/mobile_bottom_sheet_option_tile.h"
#include "app/widgets/navigation_back.h"
#include "app/widgets/option_menu.h"
#include "app/widgets/responsive_widget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStackedLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The bar's measures, as every top bar of the application draws them.
constexpr int screenBarHeight = 55;

ScreenBase::MissingControllerHandler &missingControllerHandler()
{
    static ScreenBase::MissingControllerHandler handler;
    return handler;
}

} // namespace

ScreenBase::ScreenBase(const QString &title, QWidget *parent)
    : QWidget(parent)
{
    initLookAssets();
    auto *column = new QVBoxLayout(this);
    m_column = column;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *bar = new QFrame(this);
    m_bar = bar;
    bar->setObjectName(u"screenTitleBar"_s);
    setThemeRole(bar, u"appBar"_s);
    bar->setFixedHeight(screenBarHeight);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 0, 16, 1);
    row->setSpacing(12);
    m_back = new QToolButton(bar);
    m_back->setObjectName(u"appBarBack"_s);
    m_back->setAccessibleName(u"Back"_s);
    m_back->setToolTip(u"Back"_s);
    m_back->setCursor(Qt::PointingHandCursor);
    setThemeRole(m_back, u"back"_s);
    connect(m_back, &QToolButton::clicked, this, &ScreenBase::goBack);
    row->addWidget(m_back);
    m_title = getAppBarTitle(title, bar);
    row->addWidget(m_title, 1, Qt::AlignVCenter);
    m_actionRow = new QHBoxLayout;
    m_actionRow->setSpacing(8);
    row->addLayout(m_actionRow);
    column->addWidget(bar);

    m_stack = new QStackedLayout;
    column->addLayout(m_stack, 1);
    m_body = new QWidget(this);
    m_stack->addWidget(m_body);
    m_panel = new GridStatePanel(GridStatePanel::LoadingLook::spinner, this);
    // In place of the body, not over a grid's rows: it keeps the page's own background.
    m_panel->setAutoFillBackground(false);
    m_stack->addWidget(m_panel);
    connect(m_panel, &GridStatePanel::retryRequested, this, [this] { refresh(); });
}

void ScreenBase::setTitle(const QString &title)
{
    m_title->setText(title);
}

void ScreenBase::setTitleAlignment(Qt::Alignment alignment)
{
    CustomText::Style look = m_title->style();
    look.align = alignment;
    m_title->setStyle(look);
}

QString ScreenBase::title() const
{
    return m_title->text();
}

void ScreenBase::setTitleBarVisible(bool visible)
{
    m_bar->setVisible(visible);
}

void ScreenBase::setBackVisible(bool visible)
{
    m_back->setVisible(visible);
}

void ScreenBase::goBack()
{
    if (m_onBack)
        m_onBack();
    else
        navigateBack(this);
}

bool ScreenBase::offersBack() const
{
    return m_back->isVisibleTo(this) || (m_backControl && m_backControl->isVisibleTo(this));
}

bool ScreenBase::handleBackRequest()
{
    if (!offersBack())
        return false;
    goBack();
    return true;
}

void ScreenBase::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && offersBack()) {
        event->accept();
        goBack();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ScreenBase::addTrailing(QWidget *widget)
{
    widget->setParent(m_bar);
    m_bar->layout()->addWidget(widget);
}

void ScreenBase::addControl(QWidget *widget)
{
    widget->setParent(m_bar);
    m_actionRow->addWidget(widget);
    m_controls.append(widget);
    widget->setVisible(!m_small);
}

void ScreenBase::addLeading(QWidget *widget)
{
    widget->setParent(m_bar);
    auto *row = static_cast<QHBoxLayout *>(m_bar->layout());
    row->insertWidget(row->indexOf(m_title), widget);
}

void ScreenBase::addAction(const QString &title, const QString &icon, std::function<void()> onTap)
{
    addAction(title, icon, std::move(onTap), SmallLook{});
}

void ScreenBase::addAction(const QString &title, const QString &icon, std::function<void()> onTap,
                           SmallLook small)
{
    auto *button = new AppBarButton(title, icon, onTap, {}, m_bar);
    button->setObjectName(u"screenAction"_s);
    m_actionRow->addWidget(button);
    m_actions.append({title, icon, std::move(onTap), button, std::move(small)});
    updateActions();
}

QWidget *ScreenBase::smallActionButton(const QString &titleOrFold) const
{
    for (const Action &action : m_actions) {
        if (action.title == titleOrFold && action.smallButton && action.smallButton->isVisible())
            return action.smallButton;
    }
    for (const auto &[fold, button] : m_folds) {
        if (fold == titleOrFold && button->isVisible())
            return button;
    }
    return nullptr;
}

QStringList ScreenBase::actionTitles() const
{
    QStringList titles;
    for (const Action &action : m_actions)
        titles.append(action.title);
    return titles;
}

QWidget *ScreenBase::actionMenuButton() const
{
    return m_more;
}

void ScreenBase::setActionShown(const QString &title, bool shown)
{
    for (Action &action : m_actions) {
        if (action.title == title)
            action.shown = shown;
    }
    updateActions();
}

QWidget *ScreenBase::actionButtonAt(qsizetype index) const
{
    if (index < 0 || index >= m_actions.size())
        return nullptr;
    return m_actions[index].button;
}

void ScreenBase::setActionShownAt(qsizetype index, bool shown)
{
    if (index < 0 || index >= m_actions.size() || m_actions[index].shown == shown)
        return;
    m_actions[index].shown = shown;
    updateActions();
}

// One action keeps its own disc on a small window; two or more fold into the sheet's button.
void ScreenBase::updateActions()
{
    for (const Action &action : std::as_const(m_actions))
        action.button->setVisible(!m_small && action.onLargeWindow());
    for (const QPointer<QWidget> &control : std::as_const(m_controls)) {
        if (control)
            control->setVisible(!m_small);
    }
    QList<const Action *> small;
    for (const Action &action : std::as_const(m_actions)) {
        if (action.onSmallWindow())
            small.append(&action);
    }
    const bool grouped = std::any_of(small.cbegin(), small.cend(), [](const Action *a) {
        return !a->small.fold.isEmpty() || a->small.ownButton;
    });
    if (grouped) {
        // Each button is made once, in the order of the actions, where the first of its
        // actions stands.
        QStringList foldsShown;
        for (Action &action : m_actions) {
            const QString &fold = action.small.fold;
            const bool folded = std::any_of(m_folds.cbegin(), m_folds.cend(),
                                            [&fold](const auto &f) { return f.first == fold; });
            if (fold.isEmpty() && !action.smallButton) {
                action.smallButton = new AppBarButtonMobile(action.icon, action.onTap, m_bar);
                action.smallButton->setAccessibleName(action.title);
                m_actionRow->addWidget(action.smallButton);
            } else if (!fold.isEmpty() && !folded) {
                auto *button = new AppBarButtonMobile(
                    fold, [this, fold] { openActionSheet(fold); }, m_bar);
                button->setAccessibleName(fold);
                m_folds.append({fold, button});
                m_actionRow->addWidget(button);
            }
            if (action.onSmallWindow() && !fold.isEmpty())
                foldsShown.append(fold);
        }
        for (const Action &action : std::as_const(m_actions)) {
            if (action.smallButton)
                action.smallButton->setVisible(m_small && action.small.fold.isEmpty() &&
                                               action.onSmallWindow());
        }
        for (const auto &[fold, button] : std::as_const(m_folds))
            button->setVisible(m_small && foldsShown.contains(fold));
        if (m_more)
            m_more->setVisible(false);
        if (m_single)
            m_single->setVisible(false);
        return;
    }
    for (const Action &action : std::as_const(m_actions)) {
        if (action.smallButton)
            action.smallButton->setVisible(false);
    }
    for (const auto &[fold, button] : std::as_const(m_folds))
        button->setVisible(false);
    const bool fold = m_small && small.size() > 1;
    const bool single = m_small && small.size() == 1;
    if (fold && !m_more) {
        m_more = new AppBarButtonMobile(
            u"more"_s, [this] { openActionSheet(); }, m_bar);
        m_more->setObjectName(u"screenActionMenu"_s);
        m_more->setAccessibleName(u"Actions"_s);
        m_actionRow->addWidget(m_more);
    }
    if (m_more)
        m_more->setVisible(fold);
    if (single && !m_single) {
        const Action *only = small.constFirst();
        m_single = new AppBarButtonMobile(only->icon, only->onTap, m_bar);
        m_single->setAccessibleName(only->title);
        m_actionRow->addWidget(m_single);
    }
    if (m_single)
        m_single->setVisible(single);
}

BottomSheetMobile *ScreenBase::openActionSheet(const QString &fold)
{
    QList<MenuOption> options;
    for (const Action &action : std::as_const(m_actions)) {
        if ((!fold.isEmpty() && action.small.fold != fold) || !action.onSmallWindow())
            continue;
        options.append({action.small.sheetTitle.isEmpty() ? action.title : action.small.sheetTitle,
                        action.icon, action.onTap});
    }
    return openOptionSheet(this, options);
}

void ScreenBase::setHeader(QWidget *header)
{
    if (m_header) {
        m_column->removeWidget(m_header);
        m_header->deleteLater();
    }
    m_header = header;
    if (header)
        m_column->insertWidget(1, header);
}

void ScreenBase::setFooter(QWidget *footer)
{
    if (m_footer) {
        m_column->removeWidget(m_footer);
        m_footer->hide();
        m_footer->deleteLater();
    }
    m_footer = footer;
    if (footer)
        m_column->addWidget(footer);
}

void ScreenBase::setBody(QWidget *body)
{
    if (body == m_body)
        return;
    QWidget *old = m_body;
    m_body = body;
    if (isVisible()) {
        const bool showing = m_stack->currentWidget() == old;
        m_stack->removeWidget(old);
        m_stack->insertWidget(0, body);
        if (showing)
            m_stack->setCurrentWidget(body);
    } else {
        // Off screen the body takes the old one's place rather than being switched to: the
        // stack shows the page it switches to, which styles its whole tree there and then, and
        // Qt styles it all over again when the page is placed. Put in its place it shows, and is
        // styled once, with the page.
        const bool showing = m_stack->currentWidget() == old;
        delete m_stack->replaceWidget(old, body);
        if (!showing)
            body->hide();
        old->hide();
        m_stack->invalidate();
    }
    old->deleteLater();
}

void ScreenBase::setGrid(DataGrid *grid)
{
    m_grid = grid;
}

DataGrid *ScreenBase::grid() const
{
    return m_grid;
}

void ScreenBase::showContent()
{
    setState(State::content);
}

void ScreenBase::showLoading()
{
    setState(State::loading);
}

void ScreenBase::showEmpty()
{
    setState(State::empty);
}

void ScreenBase::showError(const QString &text)
{
    m_panel->setErrorText(text);
    setState(State::error);
}

void ScreenBase::setState(State state)
{
    m_state = state;
    switch (state) {
    case State::content: m_stack->setCurrentWidget(m_body); return;
    case State::loading: m_panel->showKind(GridStatePanel::Kind::loading); break;
    case State::empty: m_panel->showKind(GridStatePanel::Kind::empty); break;
    case State::error: m_panel->showKind(GridStatePanel::Kind::error); break;
    }
    m_stack->setCurrentWidget(m_panel);
}

void ScreenBase::refresh()
{
    showContent();
    if (m_grid)
        m_grid->refresh();
    Q_EMIT refreshRequested();
}

void ScreenBase::bindBusy(const Rx<bool> &busy)
{
    delete m_busy;
    m_busy = BusyOverlay::follow(this, busy);
}

void ScreenBase::setDefaultFocus(QWidget *widget)
{
    m_defaultFocus = widget;
    if (widget && isVisible())
        widget->setFocus(Qt::OtherFocusReason);
}

void ScreenBase::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // After the show has settled, so that a page stack's own focus handling does not take it
    // back.
    QTimer::singleShot(0, this, [this] {
        if (m_defaultFocus && m_defaultFocus->isVisible())
            m_defaultFocus->setFocus(Qt::OtherFocusReason);
    });
}

void ScreenBase::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool small =
        ResponsiveWidget::variantForWidth(width(), true) == ResponsiveWidget::Variant::small;
    if (small == m_small)
        return;
    m_small = small;
    updateActions();
    Q_EMIT smallChanged(small);
}

ScreenBase::MissingControllerHandler
ScreenBase::setMissingControllerHandler(MissingControllerHandler handler)
{
    return std::exchange(missingControllerHandler(), std::move(handler));
}

// A screen that runs on without its controller would only crash later, further from the cause.
void ScreenBase::reportMissingController(const std::type_info &type)
{
    const QString message = u"controller "_s + typeName(type) + u" not registered by this route"_s;
    if (const MissingControllerHandler &handler = missingControllerHandler()) {
        handler(message);
        return;
    }
    // The toolkit's message handler writes it to the log before the program stops.
    qFatal("%s", qPrintable(message));
}
