// The CRM board of 10 stages holding 500 leads (50 a stage) at 1366x768, no network: a card
// dragged across the columns, each pointer move timed to its painted frame; the page of leads
// handed to the columns again (a reload) to its frame; and how many cards exist, which only the
// cards in view should be. The board is the landing's own large layout over its controller.
#include "app/core/container.h"
#include "app/modules/crm_landing/controllers/crm_board_controller.h"
#include "app/modules/crm_landing/views/leads_home.h"
#include "app/widgets/kanban_board.h"
#include "app/widgets/tile_grid.h"
#include "goal_report.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int stageCount = 10;
constexpr int leadsPerStage = 50;

PipeLineModel pipeline()
{
    PipeLineModel p;
    p.id = u"P1"_s;
    p.name = u"Walk-in enquiries"_s;
    p.singularName = u"Enquiry"_s;
    p.pluralName = u"Enquiries"_s;
    for (int s = 0; s < stageCount; ++s) {
        StageModel stage;
        stage.id = u"S%1"_s.arg(s);
        stage.name = u"Stage %1"_s.arg(s + 1);
        stage.type = s == stageCount - 1 ? u"Closed Won"_s : u"Open"_s;
        stage.color = u"0xFF7c5ee9"_s;
        p.stageLines.append(stage);
    }
    return p;
}

QList<StageModel> stagesWithLeads()
{
    QList<StageModel> stages = pipeline().stageLines;
    for (int s = 0; s < stageCount; ++s) {
        for (int i = 0; i < leadsPerStage; ++i) {
            StageItemModel lead;
            lead.id = u"L%1-%2"_s.arg(s).arg(i);
            lead.name = u"Printer AMC enquiry %1"_s.arg(i);
            lead.parent = u"S%1"_s.arg(s);
            lead.sortIndex = i;
            lead.tags = {u"hot"_s};
            CrmContactModel contact;
            contact.firstName = u"Asha"_s;
            contact.lastName = u"Rao"_s;
            contact.phone = 9876543210;
            lead.contact = contact;
            UserModel staff;
            staff.name = u"Ravi"_s;
            lead.staff = staff;
            stages[s].stageItemLines.append(lead);
        }
    }
    return stages;
}

struct Board
{
    CrmBoardController *controller;
    LeadsHomeLarge *page;

    Board()
    {
        CrmBoardController *made = CrmBoardController::make();
        Container::put<CrmLandingController>(made);
        controller = made;
        controller->pipelines.assign({pipeline()});
        controller->stages.assign(stagesWithLeads());
        page = new LeadsHomeLarge(controller);
        page->resize(1366, 768);
        page->show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    ~Board()
    {
        delete page;
        Container::remove<CrmLandingController>({}, true);
    }
    KanbanBoard *kanban() const { return page->kanban(); }
    qsizetype builtCards() const
    {
        qsizetype built = 0;
        for (int c = 0; c < kanban()->columnCount(); ++c)
            built += kanban()->cardsOf(c)->builtTiles().size();
        return built;
    }
};

// The pointer's events as the widget under it receives them, the left button held.
void pointer(QEvent::Type type, QWidget *grip, QPoint at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, grip->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(grip, &event);
}

void move(QWidget *grip, QPoint boardPoint, KanbanBoard *kanban)
{
    pointer(QEvent::MouseMove, grip, grip->mapFrom(kanban, boardPoint));
}

// A card held and carried across the row of columns and back, one pointer move a step, each
// step to its painted frame.
void DragAcrossColumns(benchmark::State &state)
{
    Board board;
    KanbanBoard *kanban = board.kanban();
    QWidget *card = kanban->cardAt(0, 1);
    QWidget *grip = card ? card->findChild<QWidget *>(u"leadName"_s) : nullptr;
    if (!grip) {
        state.SkipWithError("no card to drag");
        return;
    }
    pointer(QEvent::MouseButtonPress, grip, grip->rect().center());
    const QPoint start = grip->mapTo(kanban, grip->rect().center());
    const int span = kanban->viewport()->width() - 80;
    int step = 0;
    for (auto _ : state) {
        const int x = 40 + (step * 37) % span;
        ++step;
        move(grip, QPoint(x, start.y() + (step % 7) * 11), kanban);
        kanban->viewport()->repaint();
    }
    pointer(QEvent::MouseButtonRelease, grip, grip->rect().center());
    state.counters["built"] = double(board.builtCards());
}

// The page of leads given to the columns again, as a reload or a live update does, to the
// frame that shows it.
void PageHandedToTheColumns(benchmark::State &state)
{
    Board board;
    const QList<StageModel> stages = stagesWithLeads();
    for (auto _ : state) {
        board.controller->stages.assign(stages);
        QCoreApplication::processEvents();
        board.page->repaint();
    }
    state.counters["built"] = double(board.builtCards());
}

} // namespace

BENCHMARK(DragAcrossColumns)->Unit(benchmark::kMillisecond);
BENCHMARK(PageHandedToTheColumns)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    goal_report::Keeping kept;
    benchmark::RunSpecifiedBenchmarks(&kept);
    goal_report::heading();
    goal_report::atMost("a pointer move of a drag, to its frame", kept.time("DragAcrossColumns"),
                        "ms", 16);
    goal_report::atMost("cards made while dragging (10 columns of 50)",
                        kept.counter("DragAcrossColumns", "built"), "", 60);
    goal_report::atMost("the page given to the columns, to its frame",
                        kept.time("PageHandedToTheColumns"), "ms", 16);
    benchmark::Shutdown();
    return 0;
}
