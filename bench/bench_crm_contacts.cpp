// A server page of 1,000 CRM contacts (names, phone, mail, the adder, two custom fields each):
// the reply read into records as the REST client's worker reads it, then the contacts grid of a
// 1366 x 768 window and the cards of a 700 x 900 one, each frame scrolling a screenful and
// painting the window's next frame. One frame at 60 Hz is 16.7 ms.
#include "app/core/container.h"
#include "app/data/api/paged.h"
#include "app/modules/crm_contacts/controllers/crm_contacts_controller.h"
#include "app/modules/crm_contacts/views/contact_card.h"
#include "app/theme/built_in_themes.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/card_list.h"
#include "app/widgets/screen_base.h"
#include "app/widgets/tile_grid.h"
#include "list_bench.h"

#include <QScrollBar>

#include <boost/json.hpp>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int contactCount = 1'000;

std::string contactJson(int n)
{
    const std::string i = std::to_string(n);
    return R"({"_id":"6650a20c)" + std::string(16 - std::min<size_t>(16, i.size()), '0') + i +
           R"(","uId":"CON-G)" + i + R"(","firstName":"Anitha )" + i +
           R"(","lastName":"Menon","email":)" +
           (n % 4 ? "\"anitha" + i + "@example.in\"" : "null") + R"(,"phone":)" +
           (n % 6 ? std::to_string(9500000000LL + n * 6113) : "null") +
           R"(,"addedBy":{"_id":"U1","name":"Anil Kumar","phone":9847100000},)"
           R"("createdAt":"2026-04-02T05:00:00.000Z","tags":["retail"],)"
           R"("dataLines":[{"customFieldId":"F1","customFieldType":"text","key":"GSTIN",)"
           R"("value":"32AAB)" +
           i +
           R"(C1Z5","group":"general","sortIndex":0},)"
           R"({"customFieldId":"F2","customFieldType":"numerical","key":"Employees","value":")" +
           std::to_string(n % 40) +
           R"(","group":"additional","sortIndex":0}],)"
           R"("stageItems":[],"notes":[],"logs":[],"callLogs":[],"meetings":[]})";
}

const std::string &replyText()
{
    static const std::string text = [] {
        std::string docs;
        for (int n = 0; n < contactCount; ++n) {
            if (n)
                docs += ',';
            docs += contactJson(n);
        }
        return R"({"success":true,"data":{"docs":[)" + docs +
               R"(],"totalDocs":1000,)"
               R"("totalPages":1,"limit":1000,"pageNo":0,"from":1,"to":1000}})";
    }();
    return text;
}

const QList<CrmContactModel> &contacts()
{
    static const QList<CrmContactModel> made =
        api::detail::readDataPage<CrmContactModel>(boost::json::parse(replyText()).as_object())
            .records;
    return made;
}

// The reply's text read into the page's records: what the worker does, off the UI thread.
void ReadPage(benchmark::State &state)
{
    for (auto _ : state) {
        const api::Page<CrmContactModel> page =
            api::detail::readDataPage<CrmContactModel>(boost::json::parse(replyText()).as_object());
        benchmark::DoNotOptimize(page.records.size());
    }
    state.counters["contacts"] = double(contactCount);
    state.counters["reply kB"] = double(replyText().size()) / 1024.0;
}

struct GridScreen : list_bench::ServerPageScreen<CrmContactModel>
{
    static const grid::RecordColumns<CrmContactModel> &columns()
    {
        static const grid::RecordColumns<CrmContactModel> c = CrmContactsController::columns();
        return c;
    }
    static const QList<grid::GridRow> &rows()
    {
        static const QList<grid::GridRow> made = columns().rows(contacts());
        return made;
    }
    GridScreen()
        : ServerPageScreen(columns(), rows(), contacts())
    {
        QCoreApplication::processEvents();
    }
};

void GridScroll(benchmark::State &state)
{
    GridScreen screen;
    list_bench::scrolledFrames(state, screen.window, screen.grid);
}

QCoro::Task<api::Result<api::Page<CrmContactModel>>> wholePage(api::Query)
{
    api::Page<CrmContactModel> page;
    page.records = contacts();
    page.totalDocs = contactCount;
    page.totalPages = 1;
    page.limit = contactCount;
    co_return page;
}

// The cards as the small Contacts tab binds them, a screenful scrolled a frame.
void CardScroll(benchmark::State &state)
{
    api::PagedList<CrmContactModel> list{&wholePage, {}};
    ScreenBase page{u"Contacts"_s};
    const auto card = [](const CrmContactModel &c, qsizetype) { return new ContactCard(c, [] {}); };
    CardListBinding *cards = bindCards(&page, &list, CardMakers<CrmContactModel>{card, card});
    page.resize(700, 900);
    page.show();
    list.reload();
    while (list.isLoading())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    TileGrid *tiles = cards->tiles();
    if (!tiles || !bench_guard::requireRows(state, list.size(), "no cards"))
        return;
    QScrollBar *bar = tiles->verticalScrollBar();
    const int screenful = tiles->viewport()->height();
    for (auto _ : state) {
        const int to = bar->value() + screenful;
        bar->setValue(to > bar->maximum() ? 0 : to);
        QCoreApplication::processEvents();
        tiles->viewport()->repaint();
    }
    state.counters["cards built"] = double(tiles->builtTiles().size());
}

} // namespace

BENCHMARK(ReadPage)->Unit(benchmark::kMillisecond);
BENCHMARK(GridScroll)->Unit(benchmark::kMillisecond);
BENCHMARK(CardScroll)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return list_bench::runWithWidgets(argc, argv, [] {
        Container::put(new ThemeConfigController(themeList().at(1), false),
                       {.tag = {}, .permanent = true});
        contacts();
        GridScreen::rows();
    });
}
