// "/repair-device-models" over 5,000 models in seven devices, its controller and screen in a
// 1366 x 768 window in the application's look: a page change until the window's next frame is
// painted; a device chosen in the filter panel (the server answers that device's 715 models),
// from another device's and from all 5,000, and "Reset" (all 5,000 again) until the page is shown
// and painted; a keystroke in the grid's
// own filter row until its page is painted. The server is a local one on a thread of its own,
// off the timed cores (as a remote server would be), so the filter's figures hold the round
// trip and the reply's decoding on the REST client's worker; "UI thread ms" is the window
// thread's own CPU time of it. One frame at 60 Hz is 16.7 ms. Each is timed twice: "frame:0"
// until a repaint of the whole window, "frame:1" until the frame the event loop paints (only
// what the change made dirty; "painted" counts its widgets). Under callgrind started with
// --collect-atstart=no, only the window thread's timed part is counted.
#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/modules/repair_device_models/controllers/repair_device_models_controller.h"
#include "app/modules/repair_device_models/views/repair_device_models_view.h"
#include "app/session/session_state.h"
#include "app/theme/built_in_themes.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/grid/master_grid.h"
#include "platform/memory_secure_store.h"

#include "bench_guard.h"
#include "list_bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

#include <benchmark/benchmark.h>

#include <array>
#include <thread>

#include <pthread.h>
#include <sched.h>
#include <time.h>
#include <valgrind/callgrind.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int modelCount = 5'000;
constexpr int deviceCount = 7;

QByteArray deviceId(int device)
{
    return "6650a7d" + QByteArray::number(device).rightJustified(17, '0');
}

// One model as the server lists it: its brand, device and, for most, a check list of four lines.
QByteArray modelJson(int i)
{
    const int device = i % deviceCount;
    QByteArray out = R"({"_id":"6650a7m)" + QByteArray::number(i).rightJustified(17, '0') +
                     R"(","name":"Model )" + QByteArray::number((qint64(i) * 7919) % modelCount) +
                     R"(","brand":{"_id":"6650a7b)" + QByteArray::number(i % 12) +
                     R"(","name":"Brand )" + QByteArray::number(i % 12) +
                     R"("},"device":{"_id":")" + deviceId(device) + R"(","name":"Device )" +
                     QByteArray::number(device) + R"("})";
    if (i % 5 != 0)
        out += R"(,"checkList":{"_id":"6650a7c)" + QByteArray::number(device) +
               R"(","name":"Checks )" + QByteArray::number(device) +
               R"(","checkLines":["Screen","Battery","Charging port","Speaker"]})";
    if (i % 3 != 0)
        out += R"(,"description":"Series )" + QByteArray::number(i % 40) + '"';
    return out + R"(,"createdAt":"2026-03-04T09:05:00.000Z"})";
}

struct Replies
{
    QByteArray all;
    std::array<QByteArray, deviceCount> byDevice;
};

const Replies &replies()
{
    static const Replies made = [] {
        Replies r;
        QByteArray all;
        std::array<QByteArray, deviceCount> parts;
        for (int i = 0; i < modelCount; ++i) {
            const QByteArray one = modelJson(i);
            QByteArray &part = parts[std::size_t(i % deviceCount)];
            all += (all.isEmpty() ? "" : ",") + one;
            part += (part.isEmpty() ? "" : ",") + one;
        }
        r.all = R"({"success":true,"data":[)" + all + "]}";
        for (int d = 0; d < deviceCount; ++d)
            r.byDevice[std::size_t(d)] =
                R"({"success":true,"data":[)" + parts[std::size_t(d)] + "]}";
        return r;
    }();
    return made;
}

// Moves the calling thread off the cores the program was started on (taskset), when there are
// others: what the server does must not take the cores the client is timed on.
void offTheTimedCores()
{
    cpu_set_t timed;
    CPU_ZERO(&timed);
    if (sched_getaffinity(0, sizeof(timed), &timed) != 0)
        return;
    cpu_set_t others;
    CPU_ZERO(&others);
    const int cores = int(std::thread::hardware_concurrency());
    for (int core = 0; core < cores; ++core) {
        if (!CPU_ISSET(core, &timed))
            CPU_SET(core, &others);
    }
    if (CPU_COUNT(&others) > 0)
        pthread_setaffinity_np(pthread_self(), sizeof(others), &others);
}

// GET "repair/model", filtered by "device" as the server filters it.
class ModelServer
{
public:
    ModelServer()
    {
        m_thread.start();
        m_context->moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            m_context,
            [this] {
                offTheTimedCores();
                m_server = new QHttpServer;
                m_server->setMissingHandler([](const QHttpServerRequest &request,
                                               QHttpServerResponder &&responder) {
                    if (!request.url().path().endsWith(u"/repair/model"_s)) {
                        responder.write(QHttpServerResponder::StatusCode::NotFound);
                        return;
                    }
                    const QString device = QUrlQuery(request.url()).queryItemValue(u"device"_s);
                    for (int d = 0; d < deviceCount; ++d) {
                        if (device.toLatin1() == deviceId(d)) {
                            responder.write(replies().byDevice[std::size_t(d)], "application/json");
                            return;
                        }
                    }
                    responder.write(replies().all, "application/json");
                });
                m_port = m_server->listen(QHostAddress::LocalHost, 0);
            },
            Qt::BlockingQueuedConnection);
    }
    ~ModelServer()
    {
        QMetaObject::invokeMethod(
            m_context, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_context->deleteLater();
        m_thread.quit();
        m_thread.wait();
    }
    QString baseUrl() const { return u"http://127.0.0.1:%1/api/v1"_s.arg(m_port); }

private:
    QThread m_thread;
    QObject *m_context = new QObject;
    QHttpServer *m_server = nullptr;
    quint16 m_port = 0;
};

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Counts the window thread's instructions while it lives, when callgrind runs with collection
// off at the start; nothing otherwise.
struct Counted
{
    Counted() { CALLGRIND_TOGGLE_COLLECT; }
    ~Counted() { CALLGRIND_TOGGLE_COLLECT; }
    Counted(const Counted &) = delete;
    Counted &operator=(const Counted &) = delete;
};

// The widgets painted while `counting`, once it is installed.
class PaintCount : public QObject
{
public:
    int widgets = 0;
    bool counting = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (counting && event->type() == QEvent::Paint)
            ++widgets;
        return false;
    }
};

// The screen open on the whole list, page 1 shown.
struct Screen
{
    RepairDeviceModelsController *controller = nullptr;
    QWidget window;
    RepairDeviceModelsView *view = nullptr;
    MasterGrid<RepairDeviceModelModel> *grid = nullptr;
    bool shown = false;

    Screen()
    {
        window.resize(1366, 768);
        // The controller asks for the list as it is made; the view shows it once it comes.
        controller = Container::put(new RepairDeviceModelsController);
        view = new RepairDeviceModelsView(&window);
        view->setGeometry(0, 0, 1366, 768);
        grid = view->grid();
        window.show();
        shown = grid && (grid->state().totalRows() > 0 || list_bench::untilShown(grid, [] {}));
        // Under valgrind the program runs some fifty times slower: the rows' dimming waits as
        // much longer, so the frames counted are those a step paints at full speed.
        if (RUNNING_ON_VALGRIND) {
            for (QTimer *timer : grid->view()->findChildren<QTimer *>()) {
                if (timer->interval() == GridTableView::dimDelayMs)
                    timer->setInterval(GridTableView::dimDelayMs * 50);
            }
        }
        // The window's first frames, and what its showing set off, are no step's.
        QElapsedTimer settling;
        settling.start();
        while (settling.elapsed() < (RUNNING_ON_VALGRIND ? 4000 : 200)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
    }
    ~Screen()
    {
        delete view;
        Container::remove<RepairDeviceModelsController>();
    }
    bool ready(benchmark::State &state) const
    {
        return shown && bench_guard::requireRows(state, grid->model()->rowCount());
    }
    // The page shown painted: the whole window again (frame:0), or the frame the event loop
    // paints, the update requests the change posted delivered (frame:1).
    void paint(const benchmark::State &state)
    {
        if (state.range(0) == 0) {
            window.repaint();
            return;
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // The filter's device, as the panel's picker holds it.
    void chooseDevice(int device)
    {
        RepairDeviceModel picked;
        picked.id = QString::fromLatin1(deviceId(device));
        picked.name = u"Device %1"_s.arg(device);
        controller->filterDevice = picked;
    }
};

// What a timed loop reports besides its time: the window thread's CPU a step, and what the
// event loop's frame painted.
struct Tally
{
    double uiMs = 0;
    PaintCount painted;

    explicit Tally(const benchmark::State &state)
    {
        if (state.range(0) != 0)
            qApp->installEventFilter(&painted);
    }
    ~Tally() { qApp->removeEventFilter(&painted); }
    Tally(const Tally &) = delete;
    Tally &operator=(const Tally &) = delete;

    void report(benchmark::State &state, const DataGrid *grid) const
    {
        const double steps = double(std::max<benchmark::IterationCount>(1, state.iterations()));
        state.counters["kept"] = double(grid->state().totalRows());
        state.counters["UI thread ms"] = uiMs / steps;
        if (state.range(0) != 0)
            state.counters["painted"] = double(painted.widgets) / steps;
    }
};

// `act` until its page is shown and painted, counted and its window-thread CPU added up.
template<typename Act>
bool timedStep(benchmark::State &state, Screen &screen, Tally &tally, Act act)
{
    const Counted counted;
    tally.painted.counting = true;
    const double before = threadCpuMs();
    const bool shown = list_bench::askedAndShown(state, screen.grid, act);
    if (shown)
        screen.paint(state);
    tally.uiMs += threadCpuMs() - before;
    tally.painted.counting = false;
    return shown;
}

// A page of 25 chosen in the pager until the window's next frame is painted.
void PageChange(benchmark::State &state)
{
    Screen screen;
    if (!screen.ready(state))
        return;
    Tally tally(state);
    int page = 1;
    for (auto _ : state) {
        page = page % 200 + 1;
        if (!timedStep(state, screen, tally, [&] { screen.grid->requestPage(page); }))
            return;
    }
    tally.report(state, screen.grid);
    bench_guard::requireRows(state, screen.grid->model()->rowCount());
}

// "Filter" with a device chosen, from the panel's button to that device's page shown and
// painted; the device changes each time, so every filter is a new ask.
void FilterByDevice(benchmark::State &state)
{
    Screen screen;
    if (!screen.ready(state))
        return;
    Tally tally(state);
    int device = 0;
    for (auto _ : state) {
        device = (device + 1) % deviceCount;
        screen.chooseDevice(device);
        if (!timedStep(state, screen, tally, [&] { screen.controller->loadModels(true); }))
            return;
    }
    tally.report(state, screen.grid);
    bench_guard::requireRows(state, screen.grid->model()->rowCount());
}

// The first "Filter" of an opening: from all 5,000 to one device's models, shown and painted
// ("Reset" to all before it untimed); the 5,000 shown before are let go in it.
void FilterFromAll(benchmark::State &state)
{
    Screen screen;
    if (!screen.ready(state))
        return;
    Tally tally(state);
    int device = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool reset = list_bench::askedAndShown(state, screen.grid,
                                                     [&] { screen.controller->resetFilter(); });
        screen.paint(state);
        device = (device + 1) % deviceCount;
        screen.chooseDevice(device);
        state.ResumeTiming();
        if (!reset ||
            !timedStep(state, screen, tally, [&] { screen.controller->loadModels(true); }))
            return;
    }
    tally.report(state, screen.grid);
    bench_guard::requireRows(state, screen.grid->model()->rowCount());
}

// "Reset" from a device's models back to all 5,000, shown and painted (the device's filter
// before it untimed).
void FilterReset(benchmark::State &state)
{
    Screen screen;
    if (!screen.ready(state))
        return;
    Tally tally(state);
    int device = 0;
    for (auto _ : state) {
        state.PauseTiming();
        device = (device + 1) % deviceCount;
        screen.chooseDevice(device);
        const bool filtered = list_bench::askedAndShown(
            state, screen.grid, [&] { screen.controller->loadModels(true); });
        screen.paint(state);
        state.ResumeTiming();
        if (!filtered ||
            !timedStep(state, screen, tally, [&] { screen.controller->resetFilter(); }))
            return;
    }
    tally.report(state, screen.grid);
    bench_guard::requireRows(state, screen.grid->model()->rowCount());
}

// One keystroke in the grid's filter row over the 5,000 once its pause has passed: "Model 12"
// grows by a letter, then starts again; until the page is painted.
void TypedFilterKeystroke(benchmark::State &state)
{
    Screen screen;
    if (!screen.ready(state))
        return;
    Tally tally(state);
    const QString typed = u"Model 12"_s;
    int length = 0;
    for (auto _ : state) {
        length = length % int(typed.size()) + 1;
        if (!timedStep(state, screen, tally, [&] {
                screen.grid->setFilterRows({{u"name"_s, u"Contains"_s, typed.left(length)}});
            }))
            return;
    }
    tally.report(state, screen.grid);
    bench_guard::requireRows(state, screen.grid->model()->rowCount());
}
// Under valgrind a run of a fixed number of steps and no others, so that the instructions
// counted are those steps' own (Google Benchmark's runs that estimate the count would be counted
// with them).
void steps(benchmark::internal::Benchmark *bench)
{
    bench->ArgName("frame")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    if (RUNNING_ON_VALGRIND)
        bench->Iterations(20);
}

} // namespace

BENCHMARK(PageChange)->Apply(steps);
BENCHMARK(FilterByDevice)->Apply(steps);
BENCHMARK(FilterFromAll)->Apply(steps);
BENCHMARK(FilterReset)->Apply(steps);
BENCHMARK(TypedFilterKeystroke)->Apply(steps);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    replies();
    {
        ModelServer server;
        AppConfig config;
        config.baseUrl = server.baseUrl();
        config.apiKey = u"key"_s;
        AppConfig::setCurrent(config);
        SessionState *session =
            SessionState::registerPermanent(std::make_unique<MemorySecureStore>());
        session->token = u"tok"_s;
        BusinessModel business;
        business.id = u"b1"_s;
        business.name = u"Shop b1"_s;
        session->business = business;
        Container::put(new ThemeConfigController(themeList().at(1), false),
                       {.tag = {}, .permanent = true});
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        Container::reset();
    }
    return 0;
}
