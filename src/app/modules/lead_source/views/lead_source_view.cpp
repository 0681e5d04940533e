#include "app/modules/lead_source/views/lead_source_view.h"

#include "app/modules/lead_source/controllers/lead_source_controller.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/tile_grid.h"

#include <QFrame>

using namespace Qt::StringLiterals;

namespace {

QWidget *sourceCard(const QPointer<LeadSourceController> &c, const LeadSourceModel &source)
{
    auto *card = new QFrame;
    card->setObjectName(u"leadSourceCard"_s);
    CustomText::Style muted = CustomText::style(12, 400);
    auto *status = new CustomSwitch(c && c->isOn(source), [c, source](bool) {
        if (c)
            startTask(c->statusChangeHandler(source));
    });
    status->setObjectName(u"leadSourceStatus"_s);
    auto *divider = new QFrame(card);
    divider->setFrameShape(QFrame::HLine);
    ui::setLayout(
        card,
        ui::column(
            {new CustomText(source.title.value_or(QString()), CustomText::style(16, 500), card),
             new CustomText(source.description.value_or(QString()), muted, card), divider,
             ui::row({new CustomText(u"Status"_s, CustomText::style(13, 400), card), ui::stretch(),
                      status})},
            ui::space::tight),
        {12, 10, 12, 10});
    return ui::bordered(card);
}

} // namespace

namespace lead_source {

grid::RecordColumns<LeadSourceModel> columns(const LeadSourceController *controller)
{
    using M = LeadSourceModel;
    const QPointer<const LeadSourceController> c(controller);
    grid::RecordColumns<M> cols;
    cols.id(0).serial(10);
    cols.add(u"Name"_s, &M::title, 22);
    cols.add(u"Logo"_s, u"logo"_s, 18,
             [](const M &s) { return LeadSourceController::textOrNone(s.logo); });
    cols.add(u"Description"_s, u"description"_s, 25,
             [](const M &s) { return LeadSourceController::textOrNone(s.description); });
    cols.drawn(
        {.title = u"Status"_s,
         .field = u"isActive"_s,
         .width = 10,
         .minWidth = 8,
         .alignment = Qt::AlignCenter},
        [c](const M &s) { return c && c->isOn(s) ? u"On"_s : u"Off"_s; },
        [c](const M &s, const QString &) {
            if (!s.id)
                return QList<grid::CellPiece>{};
            return QList<grid::CellPiece>{
                grid::CellPiece::checkBox(c && c->isOn(s), u"isActive"_s)};
        });
    return cols;
}

} // namespace lead_source

LeadSourceLargeView::LeadSourceLargeView(QWidget *parent)
    : ScreenBase(u"Lead Sources"_s, parent)
{
    auto *c = controller<LeadSourceController>();
    if (!c)
        return;
    m_grid = new RecordGrid<LeadSourceModel>(lead_source::columns(c));
    m_grid->setObjectName(u"leadSourceGrid"_s);
    const QPointer<LeadSourceController> guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            startTask(guarded->getData());
    });
    bindList(this, m_grid, &c->leadSourceCatalogue, {.exports = false});
    m_grid->setFilterRowVisible(true);
    m_grid->onAction(u"isActive"_s, this, [guarded](const LeadSourceModel &source) {
        if (guarded)
            startTask(guarded->statusChangeHandler(source));
    });
}

LeadSourceSmallView::LeadSourceSmallView(QWidget *parent)
    : ScreenBase(u"Lead Sources"_s, parent)
    , m_cards(new TileGrid)
{
    m_cards->setObjectName(u"leadSourceCards"_s);
    auto *c = controller<LeadSourceController>();
    m_c = c;
    if (!c)
        return;
    const QPointer<LeadSourceController> guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            startTask(guarded->getData());
    });
    m_cards->setColumns(1);
    m_cards->setSpacing(ui::space::normal);
    m_cards->setRowHeight([](qsizetype) { return 110; });
    m_cards->follow<LeadSourceModel>(
        c->leadSourceCatalogue,
        [guarded](const LeadSourceModel &source, qsizetype) -> QWidget * {
            return guarded ? sourceCard(guarded, source) : nullptr;
        },
        TileGrid::Rebuild::onEveryChange);
    setBody(m_cards);
    connect(&c->leadSourceCatalogue, &RxBase::changed, this, &LeadSourceSmallView::showState);
    connect(&c->leadSourceCatalogue.isLoading, &RxBase::changed, this,
            &LeadSourceSmallView::showState);
    connect(this, &ScreenBase::refreshRequested, this, [guarded] {
        if (guarded)
            startTask(guarded->getData());
    });
    showState();
}

void LeadSourceSmallView::showState()
{
    if (!m_c)
        return;
    const api::RecordList<LeadSourceModel> &list = m_c->leadSourceCatalogue;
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
