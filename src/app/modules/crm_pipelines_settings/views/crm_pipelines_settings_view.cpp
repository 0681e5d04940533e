#include "app/modules/crm_pipelines_settings/views/crm_pipelines_settings_view.h"

#include "app/modules/crm_pipelines_settings/controllers/crm_pipelines_settings_controller.h"
#include "app/modules/crm_pipelines_settings/pipeline_icons.h"
#include "app/modules/crm_pipelines_settings/views/pipeline_dialogs.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/tile_grid.h"

#include <QFrame>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

void reloadWith(const QPointer<CrmPipelinesSettingsController> &c)
{
    if (c)
        startTask(c->getData());
}

void openEdit(const QPointer<CrmPipelinesSettingsController> &c, const PipeLineModel &pipeline,
              QWidget *context)
{
    pipeline_dialogs::openPipelineDialog(
        pipeline, [c] { reloadWith(c); }, context);
}

void openStages(const QPointer<CrmPipelinesSettingsController> &c, const PipeLineModel &pipeline,
                QWidget *context)
{
    pipeline_dialogs::openStagesDialog(
        pipeline, [c] { reloadWith(c); }, context);
}

void openCreate(const QPointer<CrmPipelinesSettingsController> &c, QWidget *context)
{
    pipeline_dialogs::openPipelineDialog(
        std::nullopt, [c] { reloadWith(c); }, context);
}

IconButtonV2 *cardButton(const QString &title, const QString &name)
{
    IconButtonV2::Options o;
    o.title = title;
    auto *button = new IconButtonV2(o);
    button->setObjectName(name);
    return button;
}

QWidget *pipelineCard(const QPointer<CrmPipelinesSettingsController> &c,
                      const PipeLineModel &pipeline, QWidget *context)
{
    auto *card = new QFrame;
    card->setObjectName(u"pipelineCard"_s);
    auto *icon = new QLabel(card);
    icon->setPixmap(QPixmap(pipeline_icons::resourceOf(pipeline.icon))
                        .scaledToHeight(20, Qt::SmoothTransformation));
    auto *edit = cardButton(u"Edit"_s, u"editPipeline"_s);
    auto *stages = cardButton(u"Manage Stages"_s, u"manageStages"_s);
    edit->setOnTap([c, pipeline, context] { openEdit(c, pipeline, context); });
    stages->setOnTap([c, pipeline, context] { openStages(c, pipeline, context); });
    auto *status = new CustomSwitch(pipeline.isActive.value_or(false), [c, pipeline](bool) {
        if (c)
            startTask(c->statusChangeHandler(pipeline));
    });
    status->setObjectName(u"pipelineStatus"_s);
    auto *divider = new QFrame(card);
    divider->setFrameShape(QFrame::HLine);
    const auto line = [card](const QString &caption, const std::optional<QString> &value) {
        return new CustomText(caption + value.value_or(QString()), CustomText::style(13, 400),
                              card);
    };
    ui::setLayout(
        card,
        ui::column({ui::row({icon,
                             new CustomText(pipeline.name.value_or(QString()),
                                            CustomText::style(16, 500), card),
                             ui::stretch()},
                            ui::space::normal),
                    ui::row({edit, stages, ui::stretch()}, ui::space::tight), divider,
                    line(u"Singular Name: "_s, pipeline.singularName),
                    line(u"Plural Name: "_s, pipeline.pluralName),
                    ui::row({new CustomText(u"Status"_s, CustomText::style(13, 400), card),
                             ui::stretch(), status})},
                   ui::space::tight),
        {12, 10, 12, 10});
    return ui::bordered(card);
}

} // namespace

namespace crm_pipelines_settings {

grid::RecordColumns<PipeLineModel> columns()
{
    using M = PipeLineModel;
    grid::RecordColumns<M> c;
    c.id(0).serial(10);
    c.drawn(
        {.title = u"Name"_s, .field = u"name"_s, .width = 24, .minWidth = 18},
        [](const M &p) { return p.name.value_or(QString()); },
        [](const M &p, const QString &text) {
            if (!p.id)
                return QList<grid::CellPiece>{};
            return QList<grid::CellPiece>{
                grid::CellPiece::picture(pipeline_icons::resourceOf(p.icon), {}, {20, 20}),
                grid::CellPiece::label(text + u' ')};
        });
    c.add(u"Plural Name"_s, u"pluralName"_s, 15,
          [](const M &p) { return CrmPipelinesSettingsController::nameOrNone(p.pluralName); });
    c.add(u"Singular Name"_s, u"singularName"_s, 15,
          [](const M &p) { return CrmPipelinesSettingsController::nameOrNone(p.singularName); });
    c.drawn(
        {.title = u"Status"_s,
         .field = u"isActive"_s,
         .width = 10,
         .minWidth = 8,
         .alignment = Qt::AlignCenter},
        [](const M &p) { return p.isActive.value_or(false) ? u"Active"_s : u"Inactive"_s; },
        [](const M &p, const QString &) {
            return QList<grid::CellPiece>{
                grid::CellPiece::checkBox(p.isActive.value_or(false), u"isActive"_s)};
        });
    c.actions(16, {grid::RowAction::edit(),
                   {.key = u"stages"_s,
                    .icon = u"settings"_s,
                    .fill = &ThemeRoles::primary,
                    .tip = u"Manage Stages"_s}});
    return c;
}

} // namespace crm_pipelines_settings

CrmPipelinesSettingsLargeView::CrmPipelinesSettingsLargeView(QWidget *parent)
    : ScreenBase(u"Pipelines"_s, parent)
    , m_grid(new RecordGrid<PipeLineModel>(crm_pipelines_settings::columns()))
{
    auto *c = controller<CrmPipelinesSettingsController>();
    if (!c)
        return;
    m_grid->setObjectName(u"pipelineGrid"_s);
    const QPointer<CrmPipelinesSettingsController> guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] { reloadWith(guarded); });
    addAction(u"Create Pipeline"_s, u"plus"_s, [this, guarded] { openCreate(guarded, this); });
    bindList(this, m_grid, &c->pipelines, {.exports = false});
    m_grid->setFilterRowVisible(true);
    m_grid->onAction(u"edit"_s, this,
                     [this, guarded](const PipeLineModel &p) { openEdit(guarded, p, this); });
    m_grid->onAction(u"stages"_s, this,
                     [this, guarded](const PipeLineModel &p) { openStages(guarded, p, this); });
    m_grid->onAction(u"isActive"_s, this, [guarded](const PipeLineModel &p) {
        if (guarded)
            startTask(guarded->statusChangeHandler(p));
    });
}

CrmPipelinesSettingsSmallView::CrmPipelinesSettingsSmallView(QWidget *parent)
    : ScreenBase(u"Pipelines"_s, parent)
    , m_cards(new TileGrid)
{
    m_cards->setObjectName(u"pipelineCards"_s);
    auto *c = controller<CrmPipelinesSettingsController>();
    m_c = c;
    if (!c)
        return;
    const QPointer<CrmPipelinesSettingsController> guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] { reloadWith(guarded); });
    addAction(u"Create Pipeline"_s, u"plus"_s, [this, guarded] { openCreate(guarded, this); });
    m_cards->setColumns(1);
    m_cards->setSpacing(ui::space::normal);
    m_cards->setRowHeight([](qsizetype) { return 170; });
    m_cards->follow<PipeLineModel>(
        c->pipelines,
        [this, guarded](const PipeLineModel &pipeline, qsizetype) -> QWidget * {
            return guarded ? pipelineCard(guarded, pipeline, this) : nullptr;
        },
        TileGrid::Rebuild::onEveryChange);
    setBody(m_cards);
    connect(&c->pipelines, &RxBase::changed, this, &CrmPipelinesSettingsSmallView::showState);
    connect(&c->pipelines.isLoading, &RxBase::changed, this,
            &CrmPipelinesSettingsSmallView::showState);
    connect(this, &ScreenBase::refreshRequested, this, [guarded] { reloadWith(guarded); });
    showState();
}

void CrmPipelinesSettingsSmallView::showState()
{
    if (!m_c)
        return;
    const api::RecordList<PipeLineModel> &list = m_c->pipelines;
    const std::optional<api::Error> &error = list.error();
    if (list.isLoading() && list.isEmpty())
        showLoading();
    else if (error && list.isEmpty())
        showError(api::failureText(*error));
    else if (list.isEmpty())
        showEmpty();
    else
        showContent();
}
