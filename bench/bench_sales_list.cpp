// The sales list's cards over "All" of 50,000 sales (a page answered at once, no network): the
// page handed to the cards, a scroll by a screenful with its painted frame, and a filter change
// from the request to the first cards of the answer painted. The cards are the screen's own,
// three a row on a large window; only those in view are built. The drafts list the same way:
// "All" of 50,000 drafts handed to its cards, two a row, and a scroll by a screenful.
#include "app/core/container.h"
#include "app/data/api/list_filter.h"
#include "app/data/json/local_zone.h"
#include "app/modules/draft_sales/controllers/draft_sales_controller.h"
#include "app/modules/draft_sales/widgets/draft_cards.h"
#include "app/modules/sales/controllers/sales_controller.h"
#include "app/modules/sales/widgets/sale_cards.h"
#include "app/widgets/card_list.h"
#include "app/widgets/screen_base.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int saleCount = 50'000;

SaleModel makeSale(int i)
{
    SaleModel sale;
    sale.id = u"6650a5%1"_s.arg(i, 18, 16, QChar(u'0'));
    sale.invoiceNo = u"INV-%1"_s.arg(i, 6, 10, QChar(u'0'));
    sale.location = u"L1"_s;
    sale.saleType = u"Sales"_s;
    sale.status = u"final"_s;
    sale.isPaid = i % 4 != 0;
    sale.paymentStatus = sale.isPaid ? u"paid"_s : u"due"_s;
    sale.finalTotal = 100.0 + (i * 37) % 9000;
    sale.dueAmount = sale.isPaid ? 0 : sale.finalTotal / 2;
    sale.gstType = i % 3 ? u"LGST"_s : u"IGST"_s;
    sale.saleReturnTotal = i % 7 == 0 ? 10.0 : 0.0;
    sale.saleDate =
        DateTimeValue::local(QDateTime(QDate(2026, 1, 1).addDays(i % 365), QTime(10, 0)));
    AccountModel customer;
    customer.name = i % 2 ? u"Rahul Nair"_s : u"Fathima Traders"_s;
    sale.customer = customer;
    return sale;
}

const QList<SaleModel> &allSales()
{
    static const QList<SaleModel> list = [] {
        QList<SaleModel> out;
        out.reserve(saleCount);
        for (int i = 0; i < saleCount; ++i)
            out.append(makeSale(i));
        return out;
    }();
    return list;
}

QCoro::Task<api::Result<api::Page<SaleModel>>> everySale(api::Query)
{
    api::Page<SaleModel> page;
    page.records = allSales();
    page.totalDocs = saleCount;
    page.totalPages = 1;
    page.limit = saleCount;
    co_return page;
}

// The drafts as the server keeps them: no number, a part paid on some. Made once, as the sales
// are, so that the loop times the screen and not the making of 50,000 records.
const QList<SaleModel> &allDrafts()
{
    static const QList<SaleModel> list = [] {
        QList<SaleModel> out = allSales();
        for (SaleModel &draft : out) {
            draft.status = u"draft"_s;
            draft.invoiceNo.reset();
        }
        return out;
    }();
    return list;
}

QCoro::Task<api::Result<api::Page<SaleModel>>> everyDraft(api::Query)
{
    api::Page<SaleModel> page;
    page.records = allDrafts();
    page.totalDocs = saleCount;
    page.totalPages = 1;
    page.limit = saleCount;
    co_return page;
}

CardMakers<SaleModel> saleCards()
{
    auto *controller = Container::put(new SalesController);
    return {.large = [controller](const SaleModel &s,
                                  qsizetype) { return new SaleCardLarge(s, controller); },
            .small = [controller](const SaleModel &s,
                                  qsizetype) { return new SaleCardMobile(s, controller); },
            .refill = [](QWidget *card, const SaleModel &s,
                         qsizetype) { return sale_cards::refillCard(card, s); }};
}

CardMakers<SaleModel> draftCards()
{
    auto *controller = Container::put(new DraftSalesController);
    return {
        [controller](const SaleModel &d, qsizetype) { return new DraftCardLarge(d, controller); },
        [controller](const SaleModel &d, qsizetype) { return new DraftCardMobile(d, controller); }};
}

// The screen as SalesView (or DraftSalesView, two cards a row) makes it, over a list answered
// at once.
struct Screen
{
    api::PagedList<SaleModel> list;
    ScreenBase page{u"Sales"_s};
    CardListBinding *cards;

    explicit Screen(bool drafts = false)
        : list(drafts ? &everyDraft : &everySale, {})
    {
        cards = bindCards(&page, &list, drafts ? draftCards() : saleCards(),
                          {.largeColumns = drafts ? 2 : 3});
        page.resize(1366, 768);
        page.show();
        settle();
    }
    ~Screen() { Container::reset(); }
    void settle()
    {
        while (list.isLoading())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    TileGrid *tiles() const { return cards->tiles(); }
};

// All 50,000 sales (or drafts) handed to the cards: the page shown, the first screenful built
// and painted.
void PageHandedToTheCards(benchmark::State &state)
{
    Screen screen(state.range(0) != 0);
    for (auto _ : state) {
        screen.list.reload();
        screen.settle();
        screen.page.repaint();
    }
    state.counters["built"] = double(screen.tiles()->builtTiles().size());
}

// A scroll by a screenful, the cards coming into view built and the frame painted.
void ScrollAScreenful(benchmark::State &state)
{
    Screen screen(state.range(0) != 0);
    QScrollBar *bar = screen.tiles()->verticalScrollBar();
    for (auto _ : state) {
        bar->setValue((bar->value() + screen.tiles()->viewport()->height()) % bar->maximum());
        QCoreApplication::processEvents();
        screen.tiles()->viewport()->repaint();
    }
    state.counters["built"] = double(screen.tiles()->builtTiles().size());
}

// A wheel notch (three steps of the list), the cards coming into view built and the frame
// painted: what one turn of the wheel costs.
void ScrollAWheelNotch(benchmark::State &state)
{
    Screen screen;
    QScrollBar *bar = screen.tiles()->verticalScrollBar();
    const int notch = 3 * bar->singleStep();
    for (auto _ : state) {
        bar->setValue((bar->value() + notch) % bar->maximum());
        QCoreApplication::processEvents();
        screen.tiles()->viewport()->repaint();
    }
}

// A filter change: the request, the answer and the cards of its first screenful painted.
void FilterChange(benchmark::State &state)
{
    Screen screen;
    TextField search{u"Invoice No"_s};
    const api::ListFilter filter(screen.list, {{search, u"search"_s}}, {.samePage = true});
    int n = 0;
    for (auto _ : state) {
        search = QString::number(++n);
        filter.apply();
        screen.settle();
        screen.page.repaint();
    }
}

} // namespace

// 0: the sales, 1: the drafts.
BENCHMARK(PageHandedToTheCards)->ArgName("drafts")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollAScreenful)->ArgName("drafts")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollAWheelNotch)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterChange)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    pinLocalZone();
    QApplication app(argc, argv);
    allSales();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
