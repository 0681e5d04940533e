// The spare orders' "All" over 5,000 spare requests, every row on one page of the real page's
// grid (1366 x 768, theme 1): the list handed to the page until it is shown, a frame painted
// while it scrolls a screenful at a time (the status chips and each row's buttons drawn), and a
// keystroke in the "Name" filter of the grid's own filter row until its page is shown.
#include "app/core/container.h"
#include "app/modules/spare_request_manage/controllers/spare_request_manage_controller.h"
#include "app/modules/spare_request_manage/views/spare_request_manage_view.h"
#include "app/session/session_state.h"
#include "app/theme/built_in_themes.h"
#include "app/theme/theme_config_controller.h"
#include "platform/memory_secure_store.h"

#include "bench_guard.h"
#include "list_bench.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int requestCount = 5'000;

const QList<SpareRequestModel> &requests()
{
    static const QList<SpareRequestModel> list = [] {
        static const QStringList statuses{u"Requested"_s, u"Approved"_s,
                                          u"Allotted"_s,  u"Received By Technician"_s,
                                          u"Used"_s,      u"Returned By Technician"_s,
                                          u"Rejected"_s,  u"Return Received"_s};
        QList<SpareRequestModel> out;
        out.reserve(requestCount);
        for (int i = 0; i < requestCount; ++i) {
            SpareRequestModel r;
            r.id = u"6650ae%1"_s.arg(i, 18, 16, QChar(u'0'));
            r.jobSheetNo = u"JS-%1"_s.arg(1000 + i / 3);
            r.jobSheetId = u"6650af%1"_s.arg(i / 3, 18, 16, QChar(u'0'));
            spare_request_model::Item item;
            item.id = u"6650b0%1"_s.arg(i % 400, 18, 16, QChar(u'0'));
            item.name = u"Part %1 Display"_s.arg(i % 400);
            r.item = item;
            r.quantity = 1 + i % 3;
            r.date = DateTimeValue(QDateTime(QDate(2026, 12, 1 + i % 28), QTime(10, i % 60)));
            UserModel servicer;
            servicer.id = u"u%1"_s.arg(i % 7);
            servicer.name = u"Technician %1"_s.arg(i % 7);
            r.servicer = servicer;
            if (i % 3 == 0) {
                UserModel advisor;
                advisor.id = u"a%1"_s.arg(i % 5);
                advisor.name = u"Advisor %1"_s.arg(i % 5);
                r.advisor = advisor;
            }
            r.status = statuses.at(i % statuses.size());
            out.append(r);
        }
        return out;
    }();
    return list;
}

// The page in a window of the large layout, its controller holding the requests on "All".
struct Page
{
    SpareRequestManageController *controller = Container::put(new SpareRequestManageController);
    QWidget window;
    SpareRequestManageView *view;

    Page()
    {
        window.resize(1366, 768);
        view = new SpareRequestManageView(&window);
        view->grid()->setPageSize(0);
        view->setGeometry(0, 0, 1366, 768);
        window.show();
        QCoreApplication::processEvents();
    }
    ~Page() { Container::reset(); }

    bool fill()
    {
        return list_bench::untilShown(view->grid(), [this] {
            controller->spareRequestList.update(
                [](QList<SpareRequestModel> &all) { all = requests(); });
        });
    }
};

// From the reply's requests handed to the grid until the page is on screen (rows are made on a
// worker past a few thousand, so this is wall time). Each reply differs from the one before by
// its last request, so that each is news to the page.
void AllShown(benchmark::State &state)
{
    Page page;
    bool whole = false;
    for (auto _ : state) {
        whole = !whole;
        // Handed to the page's grid as its list hands a reply over (the list's own load has
        // failed here, there being no server, and a failed list shows its error instead).
        QList<SpareRequestModel> reply = requests();
        if (!whole)
            reply.removeLast();
        const bool shown = list_bench::untilShown(page.view->grid(), [&page, &reply] {
            page.view->grid()->setRecords(std::move(reply));
        });
        if (!shown) {
            bench_guard::requireRows(state, 0, "the list was never shown");
            return;
        }
        benchmark::DoNotOptimize(page.view->grid()->recordAt(0));
    }
    bench_guard::requireRows(state, page.view->grid()->model()->rowCount());
}

// One frame of "All" while it scrolls down a screenful at a time.
void AllScrolledFrame(benchmark::State &state)
{
    Page page;
    if (!page.fill())
        return;
    list_bench::scrolledFrames(state, page.window, page.view->grid());
}

// One keystroke in the "Name" filter until the page is shown: "Part 1" grown to "Part 12"
// (143 of 5,000 kept), then the "2" taken away again.
void NameFilterKeystroke(benchmark::State &state)
{
    Page page;
    if (!page.fill() || !bench_guard::requireRows(state, page.view->grid()->model()->rowCount()))
        return;
    bool longer = false;
    qint64 kept = 0;
    for (auto _ : state) {
        longer = !longer;
        if (!list_bench::askedAndShown(state, page.view->grid(), [&] {
                page.view->grid()->setFilterRows(
                    {{u"spareName"_s, u"Contains"_s, longer ? u"Part 12"_s : u"Part 1"_s}});
            }))
            break;
        if (longer)
            kept = page.view->grid()->model()->rowCount();
    }
    state.counters["kept"] = double(kept);
}

} // namespace

BENCHMARK(AllShown)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AllScrolledFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(NameFilterKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SessionState::registerPermanent(std::make_unique<MemorySecureStore>());
    Container::put(new ThemeConfigController(themeList().at(1), false),
                   {.tag = {}, .permanent = true});
    requests();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Container::reset();
    return 0;
}
