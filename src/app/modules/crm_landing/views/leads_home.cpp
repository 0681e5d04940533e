#include "app/modules/crm_landing/views/leads_home.h"

#include "app/core/rx.h"
#include "app/data/models/theme_colors.h"
#include "app/modules/crm_landing/controllers/crm_board_controller.h"
#include "app/modules/crm_landing/views/lead_dialog.h"
#include "app/modules/crm_landing/views/lead_filter_panel.h"
#include "app/modules/crm_landing/views/stage_widgets.h"
#include "app/modules/crm_pipelines_settings/views/pipeline_dialogs.h"
#include "app/routes/arguments/crm.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/appbar_icon_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/refresh_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/kanban_board.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QStringList leadRights{u"Manage CRM All Leads"_s, u"Manage CRM Own Leads"_s};

CustomText *homeText(const QString &shown, int size, int weight, QColor colour = {})
{
    CustomText::Style style = CustomText::style(size, weight);
    style.color = colour;
    return new CustomText(shown, style);
}

QString activeSingular(const CrmBoardController *c)
{
    const auto pipeline = c->getActivePipeLine();
    return pipeline ? pipeline->singularName.value_or(QString()) : QString();
}

QString activePlural(const CrmBoardController *c)
{
    const auto pipeline = c->getActivePipeLine();
    return pipeline ? pipeline->pluralName.value_or(QString()) : QString();
}

void openStages(CrmBoardController *c, QWidget *context)
{
    const auto pipeline = c->getActivePipeLine();
    if (!pipeline)
        return;
    const QPointer guarded(c);
    pipeline_dialogs::openStagesDialog(
        *pipeline,
        [guarded] {
            if (guarded)
                startTask(guarded->getPipelines());
        },
        context);
}

// One row of the pipelines list: its name, the active one bolder on a tint.
class PipelineRow : public TapArea
{
public:
    PipelineRow(const QString &name, bool active)
        : m_active(active)
    {
        setObjectName(u"pipelineRow"_s);
        setAccessibleName(name);
        auto *title = homeText(name, 13, active ? 600 : 400);
        ui::setLayout(this, ui::row({ui::Item(title).grow(1)}, 0));
        layout()->setContentsMargins(10, 10, 10, 10);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ThemeRoles &roles = ThemeHelper::roles();
        QPainter painter(this);
        if (m_active)
            painter.fillRect(rect(), roles.primaryTint10);
        painter.fillRect(QRect(0, height() - 1, width(), 1), roles.border);
    }

private:
    bool m_active;
};

// A stage's chip on a small window: rounded, filled with the primary colour when chosen.
class StageChip : public TapArea
{
public:
    StageChip(const QString &name, bool chosen)
        : m_chosen(chosen)
    {
        setObjectName(u"stageChip"_s);
        setAccessibleName(name);
        const ThemeRoles &roles = ThemeHelper::roles();
        auto *title = homeText(name, 12, chosen ? 500 : 400, chosen ? roles.onPrimary : QColor());
        ui::setLayout(this, ui::row({title}, 0));
        layout()->setContentsMargins(20, 5, 20, 5);
    }
    bool isChosen() const { return m_chosen; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ThemeRoles &roles = ThemeHelper::roles();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(roles.border, 1));
        painter.setBrush(m_chosen ? roles.primary : roles.surface);
        painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    }

private:
    bool m_chosen;
};

} // namespace

namespace leads_home {

void openLead(const StageItemModel &lead)
{
    PageStack::push(routes::leadDetail, {.id = lead.id.value_or(QString())});
}

std::function<void()> editAction(CrmBoardController *board, const StageItemModel &lead,
                                 const StageModel &stage, QWidget *context)
{
    const QPointer guarded(board);
    const QPointer<QWidget> at(context);
    return [guarded, at, lead, stage] {
        if (guarded)
            lead_dialog::open(guarded,
                              {.isEdit = true,
                               .lead = lead,
                               .pipeline = guarded->getActivePipeLine(),
                               .stage = stage},
                              {}, at);
    };
}

} // namespace leads_home

QWidget *leadsHomePage(CrmBoardController *board)
{
    const QPointer guarded(board);
    return screenPage(
        {.permissions = leadRights,
         .large = [guarded](QWidget *parent) { return new LeadsHomeLarge(guarded, parent); },
         .small = [guarded](QWidget *parent) { return new LeadsHomeSmall(guarded, parent); },
         .backArrow = false});
}

LeadsHomeLarge::LeadsHomeLarge(CrmBoardController *board, QWidget *parent)
    : QWidget(parent)
    , m_c(board)
    , m_pipelines(new QWidget)
    , m_pipelineRows(new QVBoxLayout)
    , m_name(homeText(QString(), 15, 500))
    , m_count(homeText(QString(), 12, 300, ThemeHelper::roles().onPrimary))
    , m_kanban(new KanbanBoard)
    , m_pager(new PaginationWidgetV2)
    , m_views(new QStackedWidget)
    , m_tablePage(new QWidget)
{
    setObjectName(u"leadsHomeLarge"_s);
    CrmBoardController *c = board;
    const QPointer guarded(board);

    // The pipelines at the left.
    auto *refreshPipelines = new RefreshButton([guarded] {
        if (guarded)
            startTask(guarded->getPipelines());
    });
    refreshPipelines->setObjectName(u"refreshPipelines"_s);
    m_pipelineRows->setContentsMargins(0, 0, 0, 0);
    m_pipelineRows->setSpacing(0);
    auto *rows = new QWidget;
    rows->setLayout(m_pipelineRows);
    m_pipelines->setObjectName(u"pipelineList"_s);
    ui::setLayout(m_pipelines,
                  ui::column({ui::row({ui::Item(homeText(u"Pipelines"_s, 15, 500)).grow(1),
                                       refreshPipelines}),
                              ui::divider(), rows, ui::stretch()}));
    m_pipelines->layout()->setContentsMargins(10, 10, 10, 10);

    // The active pipeline's toolbar.
    m_name->setObjectName(u"pipelineName"_s);
    m_count->setObjectName(u"leadCount"_s);
    auto *badge = ui::roundedFill([] { return ThemeHelper::roles().primary; }, 5);
    m_countBadge = badge;
    ui::setLayout(badge, ui::row({m_count}, 0));
    badge->layout()->setContentsMargins(8, 3, 8, 3);
    auto *refresh = new RefreshButton([guarded] {
        if (guarded)
            startTask(guarded->getStageItems());
    });
    refresh->setObjectName(u"refreshLeads"_s);
    m_filter = new AppbarIconButton({.onTap =
                                         [this] {
                                             if (m_c)
                                                 lead_filter_panel::open(m_c, this);
                                         },
                                     .icon = u"filter"_s});
    m_filter->setObjectName(u"Filter"_s);
    m_filter->setAccessibleName(u"Filter"_s);
    m_filter->setToolTip(u"Filter"_s);
    m_addStage = new IconButtonV2(
        {.title = QString(), .icon = u":/assets/icons/plus.svg"_s, .onTap = [this] {
             if (m_c)
                 openStages(m_c, this);
         }});
    m_addStage->setObjectName(u"addStage"_s);
    m_viewSwitch = new AppbarIconButton({.onTap =
                                             [this] {
                                                 if (m_c)
                                                     m_c->toggleViewMode();
                                             },
                                         .icon = u"table_bar"_s});
    m_viewSwitch->setObjectName(u"viewSwitch"_s);
    m_viewSwitch->setAccessibleName(u"Table"_s);
    // The table's exports, shown with the table only.
    m_pdf = new AppbarIconButton(
        {.onTap = [this] { startTask(exportTo(grid_export::ExportFormat::pdf)); },
         .icon = u"pdf"_s});
    m_pdf->setObjectName(u"exportPdf"_s);
    m_pdf->setAccessibleName(u"PDF"_s);
    m_pdf->setToolTip(u"PDF"_s);
    m_excel = new AppbarIconButton(
        {.onTap = [this] { startTask(exportTo(grid_export::ExportFormat::xlsx)); },
         .icon = u"excel"_s});
    m_excel->setObjectName(u"exportExcel"_s);
    m_excel->setAccessibleName(u"Excel"_s);
    m_excel->setToolTip(u"Excel"_s);
    auto *toolbar = ui::widget(ui::row({m_name, badge, ui::stretch(), refresh, m_filter, m_pdf,
                                        m_excel, m_viewSwitch, m_addStage},
                                       5),
                               QMargins(10, 10, 10, 10));

    // The board.
    m_kanban->setFactories(
        [this](int column) -> QWidget * {
            if (!m_c || column >= m_c->stages.size())
                return nullptr;
            const StageModel stage = m_c->stages.at(column);
            return new StageHeader(stage, activeSingular(m_c), [this, stage] {
                if (m_c)
                    lead_dialog::open(m_c,
                                      {.isEdit = false,
                                       .lead = std::nullopt,
                                       .pipeline = m_c->getActivePipeLine(),
                                       .stage = stage},
                                      {}, this);
            });
        },
        [this](int column, qsizetype index) -> KanbanBoard::Card {
            if (!m_c || column >= m_c->stages.size())
                return {};
            const StageModel &stage = m_c->stages.at(column);
            if (index >= stage.stageItemLines.size())
                return {};
            const StageItemModel &lead = stage.stageItemLines.at(index);
            auto *card = new StageItemCard(
                lead,
                stage_widgets::shownFields(lead, m_listFields,
                                           m_c->crmModuleSettings().leadSources),
                true, {.edit = leads_home::editAction(m_c, lead, stage, this), .changeStage = {}});
            return {card, card->handle()};
        },
        [this](int column, qsizetype index) {
            if (!m_c || column >= m_c->stages.size())
                return 120;
            const StageModel &stage = m_c->stages.at(column);
            if (index >= stage.stageItemLines.size())
                return 120;
            const StageItemModel &lead = stage.stageItemLines.at(index);
            const auto fields = stage_widgets::shownFields(lead, m_listFields,
                                                           m_c->crmModuleSettings().leadSources);
            return stage_widgets::cardHeight(lead, fields.size(), m_kanban->columnWidth());
        });
    connect(m_kanban, &KanbanBoard::cardMoved, this, [this](int from, qsizetype index, int to) {
        if (!m_c || from >= m_c->stages.size() || to >= m_c->stages.size())
            return;
        startTask(m_c->onDragStageItemToStageHandler(m_c->stages.at(from).id.value_or(QString()),
                                                     index,
                                                     m_c->stages.at(to).id.value_or(QString())));
    });
    connect(m_kanban, &KanbanBoard::cardReordered, this,
            [this](int column, qsizetype from, qsizetype slot) {
                if (!m_c || column >= m_c->stages.size())
                    return;
                m_c->onDragStageItemHandler(from, slot,
                                            m_c->stages.at(column).id.value_or(QString()));
            });
    // A tap opens the lead's own page.
    connect(m_kanban, &KanbanBoard::cardTapped, this, [this](int column, qsizetype index) {
        if (!m_c || column >= m_c->stages.size())
            return;
        const StageModel &stage = m_c->stages.at(column);
        if (index < stage.stageItemLines.size())
            leads_home::openLead(stage.stageItemLines.at(index));
    });
    connect(m_kanban->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (m_c)
            m_c->boardScroll = value;
    });

    m_pager->setObjectName(u"leadsPager"_s);
    connect(m_pager, &PaginationWidgetV2::pageChange, this, [guarded](int page, int size) {
        if (guarded)
            startTask(guarded->getData(page, size));
    });

    auto *details = new QWidget;
    details->setObjectName(u"pipelineDetails"_s);
    auto *boardPage =
        ui::widget(ui::column({ui::Item(m_kanban).grow(1),
                               ui::widget(ui::column({m_pager}, 0), QMargins(0, 0, 0, 0))},
                              0),
                   QMargins(10, 0, 10, 15));
    m_tablePage->setObjectName(u"leadsTablePage"_s);
    m_tablePage->setLayout(new QVBoxLayout);
    m_tablePage->layout()->setContentsMargins(10, 0, 10, 10);
    m_views->addWidget(boardPage);
    m_views->addWidget(m_tablePage);
    auto *boardHost = ui::widget(ui::column({m_views}, 0), QMargins(0, 0, 0, 0));
    ui::setLayout(details, ui::column({toolbar, ui::Item(boardHost).grow(1)}, 0));
    if (c)
        BusyOverlay::follow(boardHost, c->isLoading);

    auto *split = new QSplitter(Qt::Horizontal);
    split->setHandleWidth(4);
    split->addWidget(m_pipelines);
    split->addWidget(details);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 4);
    split->setSizes({200, 800});
    ui::setLayout(this, ui::column({split}, 0));

    if (!c)
        return;
    rx::observe(this, {&c->pipelines, &c->activePipelineIndex}, [this] { showPipelines(); });
    rx::observe(this, {&c->stages, &c->stageItems}, [this] {
        showBoard();
        showToolbar();
    });
    rx::observe(this, {&c->isStageUpdating, &c->updatingStageIds}, [this] { showBusyColumns(); });
    rx::observe(this, {&c->isKanbanMode, &c->activePipelineId}, [this] {
        showViewMode();
        showToolbar();
    });
    rx::observe(this, {&c->tableLeads}, [this] { showToolbar(); });
    showViewMode();
    rx::observe(this, {&c->activeFilterCount}, [this] {
        if (m_c)
            m_filter->setBadgeCount(m_c->activeFilterCount());
    });
    showPipelines();
    showBoard();
    showToolbar();
    m_filter->setBadgeCount(c->activeFilterCount());
}

QCoro::Task<QString> LeadsHomeLarge::exportTo(grid_export::ExportFormat format)
{
    if (!m_c || !m_table)
        co_return QString();
    grid::GridExportOptions options = exportOptions;
    const auto pipeline = m_c->getActivePipeLine();
    const QString name = pipeline ? pipeline->name.value_or(QString()).trimmed() : QString();
    options.title = name.isEmpty() ? u"Leads"_s : name + u" Leads"_s;
    // Everything the export needs is taken now: the table may go while the file is written.
    co_return co_await grid::exportGrid(m_table->state(), format, std::move(options));
}

void LeadsHomeLarge::showViewMode()
{
    if (!m_c)
        return;
    m_pdf->setVisible(!m_c->isKanbanMode());
    m_excel->setVisible(!m_c->isKanbanMode());
    // The table's stage tabs stand for the pipeline's name and count there.
    m_name->setVisible(m_c->isKanbanMode());
    m_countBadge->setVisible(m_c->isKanbanMode());
    m_viewSwitch->setAccessibleName(m_c->isKanbanMode() ? u"Table"_s : u"Board"_s);
    m_viewSwitch->setToolTip(m_viewSwitch->accessibleName());
    if (m_c->isKanbanMode()) {
        m_views->setCurrentIndex(0);
        if (m_table) {
            m_table->deleteLater();
            m_table = nullptr;
        }
        return;
    }
    // The table is made anew for the pipeline: its columns follow the pipeline's fields and
    // stages.
    QLayout *layout = m_tablePage->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
    const QStringList names = m_c->stagesQuickAccessTabsList();
    // The segments hold no choice of their own: a tap makes it the board's tab and reads the
    // table again for that stage. The row is this page's child, so `this` outlives it.
    auto *tabs = new SegmentedControlWithActions(
        QVariantList(names.cbegin(), names.cend()), m_c->filters.selectedStageTabIndex,
        [this](int index) {
            if (!m_c)
                return;
            if (auto *row = findChild<SegmentedControlWithActions *>(u"stageTabs"_s))
                row->setSelectedIndex(index);
            m_c->filters.selectedStageTabIndex = index;
            m_c->filters.pageNo = 0;
            startTask(m_c->getStageItems());
        });
    tabs->setObjectName(u"stageTabs"_s);
    auto *scroll = new QScrollArea;
    scroll->setWidget(tabs);
    scroll->setWidgetResizable(false);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedHeight(tabs->sizeHint().height() + 14);
    layout->addWidget(scroll);
    m_table = new RecordGrid<StageItemModel>(m_c->tableColumns());
    m_table->setObjectName(u"leadsTable"_s);
    // "Search" is what the lead search calls a cell that contains the text.
    m_table->setConditionTitles({.contains = u"Search"_s});
    m_table->setFilterRowVisible(true);
    m_table->follow(&m_c->tableLeads, {.keepsPage = true, .writes = &lead_search::tableSorting});
    m_table->setMode(RecordTableModel::Mode::select);
    m_table->onRecordActivated(this,
                               [](const StageItemModel &lead) { leads_home::openLead(lead); });
    layout->addWidget(m_table);
    m_views->setCurrentIndex(1);
}

void LeadsHomeLarge::showPipelines()
{
    while (QLayoutItem *item = m_pipelineRows->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    if (!m_c)
        return;
    const QPointer guarded(m_c);
    for (int i = 0; i < m_c->pipelines.size(); ++i) {
        auto *row = new PipelineRow(m_c->pipelines.at(i).name.value_or(QString()),
                                    i == m_c->activePipelineIndex());
        connect(row, &TapArea::tapped, this, [guarded, i] {
            if (guarded)
                startTask(guarded->changeActivePipeLineHandler(i));
        });
        m_pipelineRows->addWidget(row);
    }
}

void LeadsHomeLarge::showToolbar()
{
    if (!m_c)
        return;
    const auto pipeline = m_c->getActivePipeLine();
    m_name->setText(pipeline ? pipeline->name.value_or(QString()) : QString());
    m_count->setText(QString::number(m_c->stageItems.size()) + u' ' + activePlural(m_c));
    // A pipeline without stages says what to do about it.
    m_addStage->setTitle(m_c->stages.isEmpty() ? u"New Stages"_s : QString());
    m_pager->setValues({.from = int(m_c->from),
                        .to = int(m_c->to),
                        .totalDocs = m_c->totalDocs,
                        .currentPage = m_c->filters.pageNo,
                        .limit = QString::number(m_c->filters.limit),
                        .totalPages = int(m_c->totalPages)});
}

void LeadsHomeLarge::showBoard()
{
    if (!m_c)
        return;
    // Read once a showing: every card's height asks for them.
    m_listFields = m_c->listViewEnabledCustomFields();
    // A fifth of the page for a column, so that five stages stand side by side in the window.
    m_kanban->setColumnWidth(std::max(220, window()->width() / 5));
    QStringList ids;
    for (const StageModel &stage : m_c->stages())
        ids.append(stage.id.value_or(QString()));
    if (ids != m_columnIds) {
        m_columnIds = ids;
        m_kanban->setColumns(int(ids.size()));
    }
    for (int i = 0; i < m_c->stages.size(); ++i)
        m_kanban->setCardCount(i, m_c->stages.at(i).stageItemLines.size());
    showBusyColumns();
    m_kanban->setScrollOffset(m_c->boardScroll);
}

void LeadsHomeLarge::showBusyColumns()
{
    if (!m_c)
        return;
    const QStringList busy = m_c->isStageUpdating() ? m_c->updatingStageIds() : QStringList();
    for (int i = 0; i < m_columnIds.size(); ++i)
        m_kanban->setColumnBusy(i, busy.contains(m_columnIds.at(i)));
}

LeadsHomeSmall::LeadsHomeSmall(CrmBoardController *board, QWidget *parent)
    : QWidget(parent)
    , m_c(board)
    , m_name(homeText(QString(), 15, 500))
    , m_chips(new QWidget)
    , m_cards(new TileGrid)
{
    setObjectName(u"leadsHomeSmall"_s);
    m_name->setObjectName(u"pipelineName"_s);
    const QPointer guarded(board);
    const ThemeRoles &roles = ThemeHelper::roles();
    auto *pick = new RoundedIconButton({.icon = u":/assets/icons/chevron_down.svg"_s,
                                        .iconColor = roles.onPrimary,
                                        .bgColor = roles.primary,
                                        .splashColor = roles.primaryTint40,
                                        .onTap = [this] { openPipelineSheet(); },
                                        .iconSize = 14,
                                        .padding = 4});
    pick->setObjectName(u"pickPipeline"_s);
    pick->setAccessibleName(u"Pipelines"_s);
    auto *refresh = new RefreshButton([guarded] {
        if (guarded)
            startTask(guarded->getStageItems());
    });
    refresh->setObjectName(u"refreshLeads"_s);
    auto *addStage = new IconButtonV2(
        {.title = QString(), .icon = u":/assets/icons/plus.svg"_s, .onTap = [this] {
             if (m_c)
                 openStages(m_c, this);
         }});
    addStage->setObjectName(u"addStage"_s);
    auto *addLead =
        new RoundedIconButton({.icon = u":/assets/icons/plus.svg"_s,
                               .iconColor = roles.onPrimary,
                               .bgColor = roles.primary,
                               .splashColor = roles.primaryTint40,
                               .onTap =
                                   [this] {
                                       // A new lead of the active pipeline, in the
                                       // first stage unless the user picks another.
                                       if (m_c && m_c->getActivePipeLine())
                                           lead_dialog::open(m_c,
                                                             {.isEdit = false,
                                                              .lead = std::nullopt,
                                                              .pipeline = m_c->getActivePipeLine(),
                                                              .stage = std::nullopt},
                                                             {}, this);
                                   },
                               .iconSize = 16,
                               .padding = 8});
    addLead->setObjectName(u"addLead"_s);
    addLead->setAccessibleName(u"Create Lead"_s);
    auto *bar = ui::widget(ui::row({m_name, pick, ui::stretch(), refresh, addStage, addLead}, 5),
                           QMargins(10, 6, 10, 6));

    auto *chipRow = new QScrollArea;
    chipRow->setObjectName(u"stageChips"_s);
    chipRow->setFrameShape(QFrame::NoFrame);
    chipRow->setWidgetResizable(true);
    chipRow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipRow->setFixedHeight(48);
    chipRow->setWidget(m_chips);
    ui::setLayout(m_chips, new QHBoxLayout);
    m_chips->layout()->setContentsMargins(10, 8, 10, 8);
    m_chipRow = chipRow;

    m_cards->setObjectName(u"stageLeads"_s);
    m_cards->setFrameShape(QFrame::NoFrame);
    m_cards->setSpacing(10);
    m_cards->setRowHeight([this](qsizetype index) {
        const StageModel *stage = shownStage();
        if (!stage || index >= stage->stageItemLines.size())
            return 120;
        const StageItemModel &lead = stage->stageItemLines.at(index);
        const auto fields =
            stage_widgets::shownFields(lead, m_listFields, m_c->crmModuleSettings().leadSources);
        return stage_widgets::cardHeight(lead, fields.size(), m_cards->viewport()->width());
    });
    m_cards->setFactory([this](qsizetype index) -> QWidget * {
        const StageModel *stage = shownStage();
        if (!stage || index >= stage->stageItemLines.size())
            return nullptr;
        const StageItemModel &lead = stage->stageItemLines.at(index);
        const QPointer guarded(m_c);
        const QString parentId =
            lead.parentStage && lead.parentStage->id ? *lead.parentStage->id : lead.parent;
        const QString leadId = lead.id.value_or(QString());
        auto *card = new StageItemCard(
            lead,
            stage_widgets::shownFields(lead, m_listFields, m_c->crmModuleSettings().leadSources),
            false,
            {.edit = leads_home::editAction(m_c, lead, *stage, this),
             .changeStage = [this, guarded, parentId, leadId] {
                 if (guarded)
                     leads_home::openChangeStageSheet(guarded, parentId, leadId, this);
             }});
        card->setProperty("leadId", leadId);
        return card;
    });
    // A card tapped (not on its buttons) opens the lead's own page.
    connect(m_cards, &TileGrid::tileTapped, this, [](QWidget *tile) {
        StageItemModel lead;
        lead.id = tile->property("leadId").toString();
        leads_home::openLead(lead);
    });
    auto *body = ui::widget(ui::column({m_cards}, 0), QMargins(10, 10, 10, 10));
    ui::setLayout(this, ui::column({bar, ui::divider(), chipRow, ui::Item(body).grow(1)}, 0));
    if (!board)
        return;
    BusyOverlay::follow(body, board->isLoading);
    rx::observe(
        this,
        {&board->stages, &board->pipelines, &board->activePipelineIndex, &board->mobileStageIndex},
        [this] { showStages(); });
    showStages();
}

const StageModel *LeadsHomeSmall::shownStage() const
{
    if (!m_c)
        return nullptr;
    const int index = m_c->mobileStageIndex();
    return index >= 0 && index < m_c->stages.size() ? &m_c->stages.at(index) : nullptr;
}

void LeadsHomeSmall::showStages()
{
    if (!m_c)
        return;
    m_listFields = m_c->listViewEnabledCustomFields();
    const auto pipeline = m_c->getActivePipeLine();
    m_name->setText(pipeline ? pipeline->name.value_or(QString()) : QString());
    QLayout *chips = m_chips->layout();
    while (QLayoutItem *item = chips->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    const QPointer guarded(m_c);
    for (int i = 0; i < m_c->stages.size(); ++i) {
        auto *chip =
            new StageChip(m_c->stages.at(i).name.value_or(QString()), i == m_c->mobileStageIndex());
        connect(chip, &TapArea::tapped, this, [guarded, i] {
            if (guarded)
                guarded->mobileStageIndex.set(i);
        });
        chips->addWidget(chip);
    }
    static_cast<QHBoxLayout *>(chips)->addStretch(1);
    m_chipRow->setVisible(!m_c->stages.isEmpty());
    const StageModel *stage = shownStage();
    m_cards->setCount(stage ? stage->stageItemLines.size() : 0);
}

void LeadsHomeSmall::openPipelineSheet()
{
    if (!m_c)
        return;
    const QPointer guarded(m_c);
    QList<QWidget *> rows;
    rows.append(homeText(u"Pipelines"_s, 16, 500));
    for (int i = 0; i < m_c->pipelines.size(); ++i) {
        auto *row = new PipelineRow(m_c->pipelines.at(i).name.value_or(QString()),
                                    i == m_c->activePipelineIndex());
        connect(row, &TapArea::tapped, row, [guarded, row, i] {
            ui::closeSurface(row);
            if (guarded)
                startTask(guarded->changeActivePipeLineHandler(i));
        });
        rows.append(row);
    }
    DialogFrame::sheet(rows, this);
}

namespace leads_home {

void openChangeStageSheet(CrmBoardController *board, const QString &leadParent,
                          const QString &leadId, QWidget *context)
{
    const QPointer guarded(board);
    QList<QWidget *> rows;
    rows.append(homeText(u"Change Stage"_s, 16, 500));
    for (const StageModel &stage : board->stages()) {
        const QString stageId = stage.id.value_or(QString());
        auto *tile = new QRadioButton(stage.name.value_or(QString()));
        tile->setObjectName(u"stageTile"_s);
        tile->setChecked(stageId == leadParent);
        QObject::connect(
            tile, &QRadioButton::clicked, tile, [guarded, tile, stageId, leadParent, leadId] {
                ui::closeSurface(tile);
                if (!guarded || stageId == leadParent)
                    return;
                // The lead's place in its stage, found again: the board may have
                // changed while the sheet was open.
                qsizetype index = -1;
                for (const StageModel &s : guarded->stages()) {
                    if (s.id.value_or(QString()) != leadParent)
                        continue;
                    for (qsizetype i = 0; i < s.stageItemLines.size(); ++i) {
                        if (s.stageItemLines.at(i).id.value_or(QString()) == leadId)
                            index = i;
                    }
                }
                startTask(guarded->onDragStageItemToStageHandler(leadParent, index, stageId, true));
            });
        rows.append(tile);
    }
    DialogFrame::sheet(rows, context);
}

} // namespace leads_home
