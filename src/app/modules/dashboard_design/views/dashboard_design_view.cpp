#include "app/modules/dashboard_design/views/dashboard_design_view.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/responsive_widget.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

QColor blockColour(const QString &layoutId)
{
    return layoutId == u"2" ? ThemeHelper::roles().danger : ThemeHelper::roles().warning;
}

// Tiles in rows that wrap at the dialog's width.
QWidget *wrapping(const QList<QWidget *> &tiles, int perRow, int gap)
{
    auto *host = new QWidget;
    auto *column = ui::column({}, gap);
    QHBoxLayout *row = nullptr;
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        if (i % perRow == 0) {
            row = ui::row({}, gap);
            column->addLayout(row);
        }
        row->addWidget(tiles.at(i));
    }
    if (row)
        row->addStretch();
    column->addStretch();
    ui::setLayout(host, column);
    return ui::scrolling(host);
}

} // namespace

DesignSlot::DesignSlot(Look look, QWidget *parent)
    : TapArea(parent)
    , m_look(look)
{
    setObjectName(look == Look::container ? u"emptyContainer"_s : u"addRowBox"_s);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(40, 40);
    if (look == Look::addRow)
        setFixedHeight(150);
}

void DesignSlot::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ThemeRoles roles = ThemeHelper::roles();
    QPen pen(m_look == Look::container ? roles.danger : roles.muted, hasFocus() ? 2 : 1.5,
             Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    QFont font = this->font();
    font.setPixelSize(std::min(48, height() / 2));
    p.setFont(font);
    p.setPen(roles.muted);
    p.drawText(rect(), Qt::AlignCenter, u"+"_s);
}

DesignPreview::DesignPreview(const DashboardWidgetModel &entry, QWidget *parent)
    : TapArea(parent)
    , m_entry(entry)
{
    setObjectName(entry.kind == u"childWidget" ? u"blockPreview"_s : u"layoutPreview"_s);
    setAccessibleName(entry.layout);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(200, 80);
}

void DesignPreview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (m_entry.kind == u"childWidget") {
        p.setBrush(blockColour(m_entry.layout));
        p.drawRoundedRect(QRectF(rect()), 10, 10);
        return;
    }
    const QList<int> shares = DashboardDesignController::layoutShares(m_entry.layout);
    int total = 0;
    for (int share : shares)
        total += share;
    const double gap = 5;
    const double room = width() - gap * (shares.size() - 1);
    double x = 0;
    p.setBrush(ThemeHelper::roles().success);
    for (int share : shares) {
        const double w = room * share / total;
        p.drawRoundedRect(QRectF(x, 0, w, height()), 8, 8);
        x += w + gap;
    }
    if (hasFocus()) {
        p.setPen(QPen(ThemeHelper::roles().text, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
}

DashboardDesignView::DashboardDesignView(QWidget *parent)
    : ScreenBase(u"Dashboard Design"_s, parent)
    , m_controller(controller<DashboardDesignController>())
{
    setObjectName(u"dashboardDesignView"_s);
    setTitleAlignment(Qt::AlignCenter);
    auto *responsive = new ResponsiveWidget(
        [this](QWidget *parent) { return largeScreen(parent); }, {},
        [this](QWidget *parent) {
            setTitle(u"DashboardDesignView"_s);
            auto *notice = new CustomText(u"DashboardDesignView is working"_s,
                                          CustomText::style(16, 500, Qt::AlignCenter));
            return ui::widget(ui::column({ui::stretch(), notice, ui::stretch()}), {}, parent);
        });
    setBody(responsive);
    if (m_controller)
        connect(&m_controller->design, &RxBase::changed, this, &DashboardDesignView::rebuild);
}

QWidget *DashboardDesignView::largeScreen(QWidget *parent)
{
    setTitle(u"Dashboard Design"_s);
    auto *host = new QWidget;
    auto *rows = new QWidget;
    m_rows = ui::column({}, 20);
    ui::setLayout(rows, m_rows);
    auto *add = new DesignSlot(DesignSlot::Look::addRow);
    connect(add, &TapArea::tapped, this, &DashboardDesignView::showAddParentRowDialog);
    ui::setLayout(host, ui::column({rows, add, ui::stretch()}, 20), QMargins(15, 15, 15, 15));
    rebuild();
    return ui::scrolling(host, parent);
}

void DashboardDesignView::rebuild()
{
    if (!m_rows || !m_controller)
        return;
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        // The slot tapped to change the design is still in its handler.
        if (QWidget *row = item->widget()) {
            row->hide();
            row->setParent(nullptr);
            row->deleteLater();
        }
        delete item;
    }
    const QList<DashboardWidgetModel> &rows = m_controller->design().items;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        auto *frame = new QFrame;
        frame->setObjectName(u"designRow"_s);
        setSurface(frame, 2, 10);
        frame->setFixedHeight(std::max(120, int(window()->height() * 0.3)));
        ui::setLayout(frame, ui::row({node(rows.at(i), {int(i)})}), QMargins(20, 20, 20, 20));
        m_rows->addWidget(frame);
    }
}

// A row or container lays its children side by side by their shares; an empty container is
// a slot that opens the library; a block fills its place in its colour.
QWidget *DashboardDesignView::node(const DashboardWidgetModel &model,
                                   const DashboardDesignController::Path &path)
{
    if (model.kind == u"childWidget") {
        const QString id = model.layout;
        auto *block = ui::roundedFill([id] { return blockColour(id); }, 10);
        block->setObjectName(u"designBlock"_s);
        block->setAccessibleName(id);
        return block;
    }
    if (model.children.isEmpty() && model.kind == u"childContainer") {
        auto *slot = new DesignSlot(DesignSlot::Look::container);
        connect(slot, &TapArea::tapped, this, [this, path] { showDashboardWidgetLibrary(path); });
        return slot;
    }
    auto *host = new QWidget;
    host->setObjectName(model.kind == u"parentContainer" ? u"designRowContent"_s
                                                         : u"designContainer"_s);
    auto *row = ui::row({}, 10);
    for (qsizetype i = 0; i < model.children.size(); ++i) {
        const DashboardWidgetModel &child = model.children.at(i);
        DashboardDesignController::Path childPath = path;
        childPath.append(int(i));
        QWidget *made = node(child, childPath);
        made->setProperty("share", child.weight);
        row->addWidget(made, std::max(1, child.weight));
    }
    ui::setLayout(host, row);
    return host;
}

void DashboardDesignView::showAddParentRowDialog()
{
    if (!m_controller)
        return;
    QPointer<DashboardDesignController> owner = m_controller;
    QList<QWidget *> previews;
    for (const DashboardWidgetModel &entry : m_controller->layoutPalette) {
        auto *preview = new DesignPreview(entry);
        connect(preview, &TapArea::tapped, preview, [owner, preview] {
            if (owner)
                owner->addLayoutHandler(preview->entry().layout, true);
            CustomDialogue::closeWith(preview, {});
        });
        previews.append(preview);
    }
    auto *caption = new CustomText(u"Add Layout"_s, CustomText::style(18, 600));
    auto *view = ui::widget(ui::column({caption, wrapping(previews, 3, 50)}, ui::space::large),
                            QMargins(20, 20, 20, 20));
    view->setObjectName(u"addLayoutDialog"_s);
    DialogFrame::present(view, {.box = DialogFrame::share(0.5, 0.5)}, this);
}

void DashboardDesignView::showDashboardWidgetLibrary(
    const DashboardDesignController::Path &container)
{
    if (!m_controller)
        return;
    QPointer<DashboardDesignController> owner = m_controller;
    QList<QWidget *> blocks;
    for (const DashboardWidgetModel &entry : m_controller->blockPalette) {
        auto *preview = new DesignPreview(entry);
        connect(preview, &TapArea::tapped, preview, [owner, preview, container] {
            if (owner)
                owner->addWidgetHandler(preview->entry().layout, container);
            CustomDialogue::closeWith(preview, {});
        });
        blocks.append(preview);
    }
    QList<QWidget *> layouts;
    for (const DashboardWidgetModel &entry : m_controller->layoutPalette) {
        auto *preview = new DesignPreview(entry);
        connect(preview, &TapArea::tapped, preview, [owner, preview, container] {
            if (owner)
                owner->addLayoutHandler(preview->entry().layout, false, container);
            CustomDialogue::closeWith(preview, {});
        });
        layouts.append(preview);
    }
    auto *pages = new QStackedWidget;
    pages->addWidget(wrapping(blocks, 3, 50));
    pages->addWidget(wrapping(layouts, 3, 50));
    pages->setCurrentIndex(m_controller->libraryTab());

    auto *tabs = ui::row({}, ui::space::normal);
    QList<IconButtonV2 *> tabButtons;
    for (const auto &[index, title] : {std::pair{0, u"Widgets"_s}, std::pair{1, u"Layout"_s}}) {
        IconButtonV2Options look;
        look.title = title;
        look.horizontalPadding = 16;
        auto *tab = new IconButtonV2(look);
        tab->setObjectName(u"libraryTab"_s + title);
        const bool chosen = m_controller->libraryTab() == index;
        tab->setColors(chosen ? ThemeHelper::primaryColor() : QColor(),
                       chosen ? ThemeHelper::roles().onPrimary : QColor());
        tabs->addWidget(tab);
        tabButtons.append(tab);
    }
    tabs->addStretch();
    for (qsizetype i = 0; i < tabButtons.size(); ++i) {
        IconButtonV2 *tab = tabButtons.at(i);
        const QList<IconButtonV2 *> all = tabButtons;
        tab->setOnTap([owner, pages, all, i] {
            if (owner)
                owner->libraryTab = int(i);
            pages->setCurrentIndex(int(i));
            for (qsizetype j = 0; j < all.size(); ++j)
                all.at(j)->setColors(j == i ? ThemeHelper::primaryColor() : QColor(),
                                     j == i ? ThemeHelper::roles().onPrimary : QColor());
        });
    }
    auto *view = ui::widget(ui::column({tabs, ui::Item(pages).grow(1)}, ui::space::large),
                            QMargins(20, 20, 20, 20));
    view->setObjectName(u"widgetLibraryDialog"_s);
    DialogFrame::present(view, {.box = DialogFrame::share(0.8, 0.7)}, this);
}
