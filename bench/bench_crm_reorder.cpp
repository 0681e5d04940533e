// The CRM's two reorderable lists at their longest: "Manage Stages" over a pipeline of 200 stages
// and "Edit Contact Fields" over 200 fields on the form, each docked in a 1366 x 768 window.
// While a row's handle is dragged, every pointer move that crosses into another row's slot until
// the window has painted its next frame (the drop line moved); and a drop, from the release until
// the rows in their new order are painted and the old ones deleted. One frame at 60 Hz is
// 16.7 ms. The dialogs' own loads fail at once (the server address is a closed port), so the
// lists hold only the rows given here.
#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/modules/crm_pipelines_settings/controllers/customize_field_controllers.h"
#include "app/modules/crm_pipelines_settings/controllers/pipeline_stages_controller.h"
#include "app/modules/crm_pipelines_settings/views/field_editors.h"
#include "app/modules/crm_pipelines_settings/views/pipeline_dialogs.h"
#include "app/theme/built_in_themes.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/reorder_list.h"
#include "bench_guard.h"
#include "goal_report.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QPointer>

#include <benchmark/benchmark.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int rows = 200;

// Counts the paint events the list itself takes (the drop line is drawn there).
class PaintCounter : public QObject
{
public:
    int painted = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++painted;
        return false;
    }
};

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void mouse(QWidget *handle, QEvent::Type type, QPoint global)
{
    const bool held = type != QEvent::MouseButtonRelease;
    QMouseEvent event(type, QPointF(handle->mapFromGlobal(global)), QPointF(global),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &event);
}

// One of the two dialogs open over a window, its list found and filled.
struct DialogScreen
{
    QWidget window;
    QPointer<CustomDialogue> dialog;
    ReorderList *list = nullptr;

    DialogScreen(const std::function<CustomDialogue *(QWidget *)> &open, const QString &listName,
                 const std::function<void(CustomDialogue *)> &fill)
    {
        window.resize(1366, 768);
        window.show();
        QCoreApplication::processEvents();
        dialog = open(&window);
        // The dialog's load of its own rows fails against the closed port; the rows come after.
        QDeadlineTimer deadline(500);
        while (!deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        fill(dialog);
        settle();
        list = dialog ? dialog->findChild<ReorderList *>(listName) : nullptr;
    }
    ~DialogScreen()
    {
        delete dialog;
        settle();
    }

    // The middles' heights (in the list) of the rows that lie in the dialog's view, so each move
    // lands in another row's slot.
    QList<int> rowTopsInView() const
    {
        QList<int> tops;
        const QRect seen = list->visibleRegion().boundingRect();
        for (qsizetype i = 0; i < list->rowCount(); ++i) {
            const QRect row = list->rowAt(i)->geometry();
            if (seen.contains(QPoint(seen.left() + 1, row.top() + 2)))
                tops.append(row.top() + 2);
        }
        return tops;
    }
};

void dragFrames(benchmark::State &state, DialogScreen &screen)
{
    if (!screen.list ||
        !bench_guard::requireRows(state, screen.list->rowCount(), "the list shows no rows"))
        return;
    const QList<int> tops = screen.rowTopsInView();
    if (tops.size() < 3) {
        state.SkipWithError("fewer than three rows in view");
        return;
    }
    PaintCounter counter;
    screen.list->installEventFilter(&counter);
    QWidget *handle = screen.list->handleAt(0);
    mouse(handle, QEvent::MouseButtonPress, handle->mapToGlobal(handle->rect().center()));
    settle();
    int step = 0;
    int moves = 0;
    for (auto _ : state) {
        // Down the rows in view and round again: every move crosses into another slot.
        const int y = tops.at(1 + step++ % (tops.size() - 1));
        mouse(handle, QEvent::MouseMove, screen.list->mapToGlobal(QPoint(20, y)));
        QCoreApplication::processEvents();
        ++moves;
    }
    mouse(handle, QEvent::MouseButtonRelease, handle->mapToGlobal(handle->rect().center()));
    screen.list->removeEventFilter(&counter);
    state.counters["rows"] = double(screen.list->rowCount());
    state.counters["rows in view"] = double(tops.size());
    state.counters["paints a move"] = moves ? double(counter.painted) / moves : 0;
    if (counter.painted == 0)
        state.SkipWithError("the list never painted: no frame was timed");
}

// The first row dropped below the third: the list is made again in its new order.
void drops(benchmark::State &state, DialogScreen &screen, const char *listName)
{
    if (!screen.list ||
        !bench_guard::requireRows(state, screen.list->rowCount(), "the list shows no rows"))
        return;
    for (auto _ : state) {
        ReorderList *list = screen.dialog->findChild<ReorderList *>(QString::fromLatin1(listName));
        QWidget *handle = list->handleAt(0);
        const QPoint at = list->mapToGlobal(QPoint(20, list->rowAt(3)->geometry().top() + 2));
        mouse(handle, QEvent::MouseButtonPress, handle->mapToGlobal(handle->rect().center()));
        mouse(handle, QEvent::MouseMove, at);
        mouse(handle, QEvent::MouseButtonRelease, at);
        settle();
    }
    state.counters["rows"] = double(screen.list->rowCount());
}

QList<StageModel> stages()
{
    QList<StageModel> out;
    const QStringList types{u"Open"_s, u"Closed Won"_s, u"Closed Lost"_s};
    for (int i = 0; i < rows; ++i) {
        StageModel s;
        s.id = u"S%1"_s.arg(i);
        s.parent = u"P1"_s;
        s.name = u"Stage %1"_s.arg(i + 1);
        s.type = types.at(i < rows - 2 ? 0 : i - rows + 3);
        s.color = i % 3 ? u"0xFF7c5ee9"_s : u"0xFF12B886"_s;
        s.sortIndex = i;
        out.append(s);
    }
    return out;
}

QList<CustomFieldWidgetModel> fields()
{
    QList<CustomFieldWidgetModel> out;
    const QStringList types{u"text"_s, u"number"_s, u"select"_s, u"textarea"_s};
    for (int i = 0; i < rows; ++i) {
        CustomFieldWidgetModel f;
        f.id = u"F%1"_s.arg(i);
        f.title = u"Field %1"_s.arg(i + 1);
        f.type = types.at(i % types.size());
        f.ref = u"crmContact"_s;
        out.append(f);
    }
    return out;
}

DialogScreen stagesScreen()
{
    PipeLineModel pipeline;
    pipeline.id = u"P1"_s;
    pipeline.name = u"Sales"_s;
    return DialogScreen(
        [pipeline](QWidget *context) {
            return pipeline_dialogs::openStagesDialog(pipeline, {}, context);
        },
        u"stageRows"_s,
        [](CustomDialogue *dialog) {
            if (auto *c = dialog ? dialog->findChild<PipelineStagesController *>() : nullptr)
                c->stages.assign(stages());
        });
}

DialogScreen fieldsScreen()
{
    return DialogScreen(
        [](QWidget *context) {
            return field_editors::openContactFieldEditor(fields(), {}, context);
        },
        u"generalLines"_s, [](CustomDialogue *) {});
}

void StagesDragFrame(benchmark::State &state)
{
    DialogScreen screen = stagesScreen();
    dragFrames(state, screen);
}

void StagesDrop(benchmark::State &state)
{
    DialogScreen screen = stagesScreen();
    drops(state, screen, "stageRows");
}

void FieldsDragFrame(benchmark::State &state)
{
    DialogScreen screen = fieldsScreen();
    dragFrames(state, screen);
}

void FieldsDrop(benchmark::State &state)
{
    DialogScreen screen = fieldsScreen();
    drops(state, screen, "generalLines");
}

} // namespace

BENCHMARK(StagesDragFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(StagesDrop)->Unit(benchmark::kMillisecond);
BENCHMARK(FieldsDragFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(FieldsDrop)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppConfig config = AppConfig::current();
    config.baseUrl = u"http://127.0.0.1:9/api/v1"_s;
    AppConfig::setCurrent(config);
    // The application's own look: its style sheet, palette and font decide what painting a row
    // costs.
    Container::put(new ThemeConfigController(themeList().at(1), false),
                   {.tag = {}, .permanent = true});
    benchmark::Initialize(&argc, argv);
    goal_report::Keeping kept;
    benchmark::RunSpecifiedBenchmarks(&kept);
    goal_report::heading();
    goal_report::atMost("stages: a drag's move to its painted frame", kept.time("StagesDragFrame"),
                        "ms", 16);
    goal_report::atMost("fields: a drag's move to its painted frame", kept.time("FieldsDragFrame"),
                        "ms", 16);
    goal_report::atMost("stages: a drop to the rows painted in order", kept.time("StagesDrop"),
                        "ms", 16);
    goal_report::atMost("fields: a drop to the rows painted in order", kept.time("FieldsDrop"),
                        "ms", 16);
    benchmark::Shutdown();
    Container::reset();
    return 0;
}
