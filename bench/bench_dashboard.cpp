// The dashboard over a report of 7 days, 20 top customers, 20 top products and 12 expense
// lines: the reply read into its record (what runs on the worker), the large layout's first
// paint with the figures in place, the same page until what it builds after that frame is
// painted too, and a reload (new figures into a shown page) until its frame is painted. The
// charts are the Qt Charts module's, opened before the first run.
//
// FirstPaint and Settled show the large layout as a window of its own and repaint all of it for
// each frame. The program shows the page in its page stack, a window already shown: the
// InStack pair does that, and lets the event loop paint each frame, only what changed in it.
#include "app/core/container.h"
#include "app/data/json/codec.h"
#include "app/data/json/local_zone.h"
#include "app/data/models/dashboard_report_model.h"
#include "app/modules/dashboard/controllers/dashboard_controller.h"
#include "app/modules/dashboard/views/dashboard_view.h"
#include "app/session/session_state.h"
#include "app/theme/built_in_themes.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/charts/chart_library.h"
#include "app/widgets/deferred_widget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

std::string reportText(int seed)
{
    std::string days, customers, products, lines;
    for (int d = 0; d < 7; ++d) {
        days += (d ? "," : "") + std::string("{\"date\":\"2025-03-0") + std::to_string(d + 1) +
                "\",\"sales\":" + std::to_string(1000 + (d * 733 + seed) % 4000) + "}";
    }
    for (int i = 0; i < 20; ++i) {
        customers += (i ? "," : "") + std::string("{\"_id\":\"c") + std::to_string(i) +
                     "\",\"name\":\"Customer " + std::to_string(i) +
                     "\",\"phone\":9847012345,\"totalAmount\":" + std::to_string(9000 - i * 97) +
                     "}";
        products += (i ? "," : "") + std::string("{\"_id\":\"p") + std::to_string(i) +
                    "\",\"productName\":\"Malabar Tea Dust 500 g\",\"sku\":\"SKU-" +
                    std::to_string(i) + "\",\"quantity\":" + std::to_string(40 - i) +
                    ",\"totalAmount\":" + std::to_string(5000 - i * 71) + "}";
    }
    for (int i = 0; i < 12; ++i) {
        lines += (i ? "," : "") + std::string("{\"totalPayments\":") + std::to_string(100 * i) +
                 ",\"toAccount\":\"e" + std::to_string(i) + "\",\"toAccountName\":\"Expense " +
                 std::to_string(i) + "\",\"percentage\":" + std::to_string(100.0 / 12) + "}";
    }
    return "{\"totalSales\":{\"sales\":" + std::to_string(15000 + seed) +
           ",\"dues\":\"250.5\"},\"totalPurchases\":{\"purchases\":800,\"dues\":120},"
           "\"sevenDaysSalesReport\":[" +
           days + "],\"sevenDaysTopData\":{\"topCustomers\":[" + customers + "],\"topProducts\":[" +
           products +
           "]},\"revenueFlow\":{\"totalCashDr\":700,\"totalBankDr\":\"300\",\"totalCashCr\":50,"
           "\"totalBankCr\":25,\"currentCashBalance\":1200,\"currentBankBalance\":5000.75,"
           "\"totalPayableAmount\":420,\"totalReceivableAmount\":610,\"grossProfit\":90,"
           "\"netProfit\":40,\"expenseLines\":[" +
           lines + "]}}";
}

const std::string &report(int seed)
{
    static const std::string first = reportText(0);
    static const std::string second = reportText(1);
    return seed ? second : first;
}

void ReportRead(benchmark::State &state)
{
    for (auto _ : state) {
        const boost::json::object data = codec::parseObject(report(0));
        benchmark::DoNotOptimize(dashboardReportFromJson(data));
    }
}

DashboardController *controller()
{
    return Container::find<DashboardController>();
}

// Until the first frame is painted; what the page builds after that frame is left to finish
// outside the measure.
void FirstPaint(benchmark::State &state)
{
    controller()->assignValues(dashboardReportFromJson(codec::parseObject(report(0))));
    for (auto _ : state) {
        auto view = std::make_unique<DashboardLargeScreenView>(controller());
        view->resize(1366, 768);
        view->show();
        view->repaint();
        state.PauseTiming();
        QCoreApplication::processEvents();
        view.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// Until the whole page, what comes after the first frame included, is built and painted.
void Settled(benchmark::State &state)
{
    controller()->assignValues(dashboardReportFromJson(codec::parseObject(report(0))));
    for (auto _ : state) {
        auto view = std::make_unique<DashboardLargeScreenView>(controller());
        view->resize(1366, 768);
        view->show();
        view->repaint();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        view->repaint();
        // The page's deletion is not its showing (leaving the dashboard deletes it): untimed,
        // as in FirstPaint.
        state.PauseTiming();
        view.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// Counts the frames of a window, and tells the first one that starts with every deferred panel
// of the page made and shown: once it is painted, the page is settled.
class FrameWatch : public QObject
{
public:
    explicit FrameWatch(QWidget *window) { window->installEventFilter(this); }

    void watch(const QList<DeferredWidget *> &places)
    {
        m_places.clear();
        for (DeferredWidget *place : places)
            m_places.append(place);
        frames = 0;
        settled = false;
    }

    int frames = 0;
    bool settled = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest) {
            ++frames;
            settled = settled || std::all_of(m_places.cbegin(), m_places.cend(), [](auto &place) {
                          return place && place->content() && place->content()->isVisible();
                      });
        }
        return false;
    }

private:
    QList<QPointer<DeferredWidget>> m_places;
};

// The page as the route's factory makes it, put into a kept, shown page stack the size of the
// window as the navigator puts it, and the event loop run until `done`. Its removal and
// deletion are left out of the time: leaving the dashboard deletes the page, showing it does
// not.
//
// Beside the total, "longest turn" is the longest single turn of the event loop from the page's
// making to `done` (the making itself, in the navigator's turn, is one): the frame the user
// waits on longest. Each page's longest turn, wall time, the median of the run's pages.
template<typename Done>
void showInStack(benchmark::State &state, Done done)
{
    controller()->assignValues(dashboardReportFromJson(codec::parseObject(report(0))));
    // The stack stands in a window on the page background that the program's layout fills, as
    // the navigator's does: shown as a window of its own, the stack was both the window and the
    // first widget marked for repainting when a page came in, and Qt painted that frame twice
    // (once for the window, once for the page's widgets marked after it).
    QWidget window;
    auto *surface = new QWidget(&window);
    surface->setAutoFillBackground(true);
    auto *stack = new QStackedWidget(surface);
    for (QWidget *holder : {&window, surface}) {
        auto *fill = new QVBoxLayout(holder);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(holder == &window ? surface : stack);
    }
    window.resize(1366, 768);
    window.show();
    QCoreApplication::processEvents();
    FrameWatch watch(&window);
    std::vector<qint64> longestTurns;
    QElapsedTimer turnClock;
    for (auto _ : state) {
        turnClock.start();
        auto *page = new DashboardView;
        stack->addWidget(page);
        stack->setCurrentWidget(page);
        qint64 longest = turnClock.nsecsElapsed();
        state.PauseTiming();
        const QList<DeferredWidget *> places = page->findChildren<DeferredWidget *>();
        watch.watch(places);
        state.ResumeTiming();
        // A bound for a page that never settles: the bench fails rather than spins.
        int turns = 0;
        while (!done(watch) && ++turns < 10000) {
            turnClock.start();
            QCoreApplication::processEvents();
            longest = std::max(longest, turnClock.nsecsElapsed());
        }
        state.PauseTiming();
        longestTurns.push_back(longest);
        if (places.isEmpty() || turns == 10000)
            state.SkipWithError(places.isEmpty() ? "the page has no deferred panels: not the "
                                                   "dashboard's large layout"
                                                 : "the page did not settle");
        QCoreApplication::processEvents();
        stack->removeWidget(page);
        delete page;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (!longestTurns.empty()) {
        const auto middle = longestTurns.begin() + qsizetype(longestTurns.size() / 2);
        std::nth_element(longestTurns.begin(), middle, longestTurns.end());
        state.counters["longest turn ms"] = double(*middle) / 1e6;
    }
}

// Until the stack's first frame with the page is painted.
void FirstPaintInStack(benchmark::State &state)
{
    showInStack(state, [](const FrameWatch &watch) { return watch.frames > 0; });
}

// Until the frame that shows every deferred panel is painted.
void SettledInStack(benchmark::State &state)
{
    showInStack(state, [](const FrameWatch &watch) { return watch.settled; });
}

void Reload(benchmark::State &state)
{
    const DashboardReport reports[] = {dashboardReportFromJson(codec::parseObject(report(0))),
                                       dashboardReportFromJson(codec::parseObject(report(1)))};
    DashboardLargeScreenView view(controller());
    view.resize(1366, 768);
    view.show();
    QCoreApplication::processEvents();
    int next = 0;
    for (auto _ : state) {
        controller()->assignValues(reports[next]);
        next = 1 - next;
        QCoreApplication::processEvents();
        view.repaint();
    }
}

} // namespace

BENCHMARK(ReportRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(Settled)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstPaintInStack)->Unit(benchmark::kMillisecond);
BENCHMARK(SettledInStack)->Unit(benchmark::kMillisecond);
BENCHMARK(Reload)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program's main does: the dates shown are converted without a look at the zone
    // file each time.
    pinLocalZone();
    QApplication app(argc, argv);
    SessionState *session = SessionState::registerPermanent();
    UserModel admin;
    admin.id = u"u1"_s;
    admin.admin = true;
    session->user = admin;
    Container::put(new ThemeConfigController(themeList().at(1), false),
                   {.tag = {}, .permanent = true});
    Container::put(new DashboardController);
    if (!charts::library())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
