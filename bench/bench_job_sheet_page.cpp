// A job sheet of 200 log entries (status changes and notes over 40 days), 60 follow-up calls, 50
// photos, 8 parts used, 10 notes and an intake check list of 8 lines, handed to its page at
// 1366x768 in the application's look (its style sheet, palette and font) with no network: the
// sheet's reply until the first frame is painted (the same reply again, as Refresh brings, and
// one with a note added, as an action's reload does), and until the page is settled (the logs
// below the fold made on the turn after the first frame). The first frame is what the event loop
// does before it paints: the panels of the page before deleted (the loop deletes what a reload
// let go before it paints), the page's new panels shown (a widget put into a shown page shows on
// the loop's next turn), their layouts made, then the paint; a frame that shows no panel fails the
// bench instead of timing an empty page. The photos' addresses lead nowhere, so their squares show
// what a failed load shows; their decoding is the picture widget's own, off the UI thread. The
// counter "photos" is the photo squares made.
#include "app/core/container.h"
#include "app/modules/repair_details/controllers/repair_details_controller.h"
#include "app/modules/repair_details/views/repair_details_view.h"
#include "app/theme/built_in_themes.h"
#include "app/theme/theme_config_controller.h"
#include "goal_report.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

JobSheetModel bigSheet(int photoCount)
{
    JobSheetModel sheet;
    sheet.id = u"J1"_s;
    sheet.jobSheetNo = u"JS-0200"_s;
    sheet.status = u"In Progress"_s;
    sheet.isInvoiced = false;
    AccountModel customer;
    customer.id = u"C1"_s;
    customer.name = u"Fathima Traders"_s;
    sheet.customer = customer;
    UserModel ravi;
    ravi.name = u"Ravi"_s;
    const QDateTime start = QDateTime::currentDateTime();
    QList<RepairLogModel> logs;
    for (int i = 0; i < 200; ++i) {
        RepairLogModel log;
        log.id = u"L%1"_s.arg(i);
        log.type = i % 4 == 0 ? u"StatusChangeLog"_s : u"NoteLog"_s;
        log.status = u"In Progress"_s;
        log.title = u"Checked the board %1"_s.arg(i);
        log.description = u"Cleaned the contacts and ran the test again"_s;
        log.user = ravi;
        // Oldest first, as the server sends them.
        log.date = DateTimeValue::local(start.addSecs(-(200 - i) * 17'000));
        logs.append(log);
    }
    sheet.logs = logs;
    QList<CrmFollowUpLogModel> calls;
    for (int i = 0; i < 60; ++i) {
        CrmFollowUpLogModel call;
        call.id = u"F%1"_s.arg(i);
        call.addedBy = ravi;
        call.direction = i % 2 ? u"Incoming"_s : u"Outgoing"_s;
        call.outcome = u"Answered"_s;
        call.description = u"Told the customer about the part"_s;
        call.date = DateTimeValue::local(start.addSecs(-(60 - i) * 50'000));
        calls.append(call);
    }
    sheet.followUpLogs = calls;
    // The panels above the fold hold something too: parts used, notes and an intake check list.
    QList<SparesUsedModel> spares;
    for (int i = 0; i < 8; ++i) {
        SparesUsedModel spare;
        spare.id = u"S%1"_s.arg(i);
        ProductModel item;
        item.id = u"P%1"_s.arg(i);
        item.name = u"Display assembly %1"_s.arg(i);
        spare.item = item;
        spare.qty = 1 + i % 3;
        spare.cost = 400.0 + 25 * i;
        spare.salePrice = 650.0 + 40 * i;
        spare.partNumber = u"PN-%1"_s.arg(1000 + i);
        spare.currentStatus = i % 2 ? u"Approved"_s : u"Used"_s;
        spare.requestedBy = ravi;
        spares.append(spare);
    }
    sheet.sparesUsed = spares;
    for (int i = 0; i < 10; ++i) {
        CrmNoteModel note;
        note.id = u"N%1"_s.arg(i);
        note.title = u"Customer asked %1"_s.arg(i);
        note.description = u"Wants the old screen back with the device"_s;
        note.isPrivate = i % 3 == 0;
        note.addedBy = ravi;
        note.date = DateTimeValue::local(start.addSecs(-(10 - i) * 40'000));
        sheet.notes.append(note);
    }
    QList<job_sheet_model::CheckList> checks;
    for (const QString &line : {u"Screen"_s, u"Battery"_s, u"Charging port"_s, u"Speaker"_s,
                                u"Microphone"_s, u"Camera"_s, u"Buttons"_s, u"Wi-Fi"_s}) {
        job_sheet_model::CheckList check;
        check.title = line;
        check.value = line.size() % 2 == 0;
        checks.append(check);
    }
    sheet.checkList = checks;
    QList<QString> photos;
    for (int i = 0; i < photoCount; ++i)
        photos.append(u"http://127.0.0.1:9/photo-%1.jpg"_s.arg(i));
    sheet.attachments = photos;
    return sheet;
}

struct Page
{
    RepairDetailsController *controller = new RepairDetailsController(std::nullopt);
    RepairDetailsView *view = nullptr;
    const JobSheetModel sheet;

    // `awaiting`: opened as a route opens it, its first load out (the loading state shown) until
    // handOver() brings the reply.
    explicit Page(int photos, bool awaiting = false)
        : sheet(bigSheet(photos))
    {
        if (awaiting)
            controller->jobSheet.isLoading = true;
        controller->repairSettings.features[u"attachments"_s].isEnabled = true;
        controller->repairSettings.features[u"preRepairCheckList"_s].isEnabled = true;
        Container::put(controller);
        view = new RepairDetailsView(RepairDetailsView::Layout::large);
        view->resize(1366, 768);
        view->show();
        // The empty page settled first: its blocks made after its first frame would otherwise
        // be made inside the first timed reply.
        settle();
    }
    ~Page()
    {
        delete view;
        Container::remove<RepairDetailsController>({}, true);
    }
    // The reply handed to the page until its frame is painted: the panels the reload let go
    // deleted (the event loop deletes them before it paints), the queued shows of the new panels,
    // the layout passes they ask for (a nested layout asks its parent's on the next pass), then
    // the paint. What the paint starts (the blocks made after the first frame) waits
    // for settle(). False when the frame showed no panel. Kept out of line, so that a profiler
    // can count this alone (callgrind's --toggle-collect='*Page::handOver*').
    [[gnu::noinline]] bool handOver(const JobSheetModel &reply)
    {
        controller->jobSheet.update([&reply](JobSheetModel &r) { r = reply; });
        // The load is over once its record is in place.
        controller->jobSheet.isLoading = false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        for (int i = 0; i < 4; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        view->repaint();
        for (const QWidget *summary : view->findChildren<QWidget *>(u"jobSheetInfo"_s))
            if (!summary->visibleRegion().isEmpty())
                return true;
        return false;
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            // The event loop deletes the panels a rebuild let go; here the bench does.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        view->repaint();
        // What that paint asked for (layout passes, blocks made after it) is done too, as the
        // event loop does it before the next reply comes: the next reply meets a settled page.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    double count(const QString &name) const
    {
        return double(view->findChildren<QWidget *>(name).size());
    }
};

// Times `sheet` handed over until the frame that shows it, each round; the page is settled
// (what is made after that frame) untimed between rounds. False when a frame showed no panel.
bool handOverEachRound(benchmark::State &state, Page &page,
                       const std::function<const JobSheetModel &()> &sheet)
{
    for (auto _ : state) {
        const bool shown = page.handOver(sheet());
        state.PauseTiming();
        if (!shown) {
            state.SkipWithError("the frame showed no panel");
            return false;
        }
        page.settle();
        state.ResumeTiming();
    }
    return true;
}

// How long a fixed piece of drawing takes, in ms: the pace the machine runs this process at.
// On the shared virtual machine this bench is measured on, a whole process now and then runs
// about 1.4 times slower than the next one (the same instructions, the same page faults, the
// page's frame and this drawing slower alike), so figures from different processes compare
// only at about the same pace. The drawing is the raster engine's own code, the same in every
// build, so that the pace does not move with where a build places its own code.
double pace()
{
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const auto start = std::chrono::steady_clock::now();
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::darkGray, 1));
        for (int i = 0; i < 40; ++i) {
            painter.setBrush(QColor::fromHsv(i % 360, 120, 220));
            painter.drawRoundedRect(QRectF(i % 37, i % 53, 300.5, 280.5), 10, 10);
        }
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The sheet's reply handed over until its first frame is painted.
void SheetFirstFrame(benchmark::State &state)
{
    Page page(int(state.range(0)));
    handOverEachRound(state, page, [&page]() -> const JobSheetModel & { return page.sheet; });
    state.counters["photos"] = page.count(u"attachmentThumb"_s);
}

// A page opened as a route opens it: its first load out, the loading state shown and settled,
// then the event loop left to itself for the wait the range gives (in ms; 0: the reply is there
// as soon as the loading state is; 50: a reply over a real network; -1: as long as the page
// finds work to do meanwhile), then the reply handed over and its first frame timed. One
// round, and alone in its process (--benchmark_filter): the first frame of the program is the
// one that draws much for the first time, and a second round would draw it again. The counter
// "longest_turn_us" is the longest turn of the loop during the wait: how long a key pressed
// then waits at most; "pace_ms" the machine's pace just before the reply (see pace()).
void SheetOpened(benchmark::State &state)
{
    Page page(50, true);
    const auto wait = std::chrono::milliseconds(state.range(0));
    double longest = 0;
    const auto start = std::chrono::steady_clock::now();
    // -1: as long as the page has work of its own to do while it waits.
    const auto waiting = [&] {
        if (state.range(0) < 0)
            return page.view->findChild<QObject *>(u"firstFrameWarmUp"_s) != nullptr;
        return std::chrono::steady_clock::now() - start < wait;
    };
    while (waiting()) {
        const auto turn = std::chrono::steady_clock::now();
        QCoreApplication::processEvents();
        longest = std::max(longest, std::chrono::duration<double, std::micro>(
                                        std::chrono::steady_clock::now() - turn)
                                        .count());
    }
    state.counters["wait_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.counters["pace_ms"] = pace();
    for (auto _ : state) {
        if (!page.handOver(page.sheet))
            state.SkipWithError("the frame showed no panel");
    }
    state.counters["longest_turn_us"] = longest;
}

// The same reply over a page already showing it, settled: what every round but the first of the
// benchmark above times. The page is given the sheet before the loop without handOver(), so that
// a profiler counting handOver() alone counts reloads only.
void SheetReloaded(benchmark::State &state)
{
    Page page(int(state.range(0)));
    page.controller->jobSheet.update([&page](JobSheetModel &r) { r = page.sheet; });
    page.settle();
    handOverEachRound(state, page, [&page]() -> const JobSheetModel & { return page.sheet; });
}

// The reply after a note was added (the action's reload): one part of the sheet changed, the
// logs and photos did not.
void SheetNoteAdded(benchmark::State &state)
{
    Page page(int(state.range(0)));
    JobSheetModel sheet = page.sheet;
    int added = 0;
    handOverEachRound(state, page, [&sheet, &added]() -> const JobSheetModel & {
        CrmNoteModel note;
        note.id = u"added-%1"_s.arg(++added);
        note.title = u"Added %1"_s.arg(added);
        note.description = u"Told the customer"_s;
        sheet.notes.prepend(note);
        return sheet;
    });
}

// The same reply until the page is settled: the logs below the fold made and painted too.
void SheetSettled(benchmark::State &state)
{
    Page page(int(state.range(0)));
    for (auto _ : state) {
        page.handOver(page.sheet);
        page.settle();
    }
}

} // namespace

// The photos' share: the same sheet without them.
BENCHMARK(SheetFirstFrame)->Arg(50)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SheetOpened)
    ->Arg(0)
    ->Arg(5)
    ->Arg(50)
    ->Arg(-1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(SheetReloaded)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SheetNoteAdded)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SheetSettled)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The application's own look: its style sheet, palette and font decide what a frame costs.
    Container::put(new ThemeConfigController(themeList().at(1), false),
                   {.tag = {}, .permanent = true});
    benchmark::Initialize(&argc, argv);
    goal_report::Keeping kept;
    benchmark::RunSpecifiedBenchmarks(&kept);
    goal_report::heading();
    goal_report::atMost("a sheet of 200 logs and 50 photos, to its first frame",
                        kept.time("SheetFirstFrame/50/real_time"), "ms", 16);
    benchmark::Shutdown();
    Container::reset();
    return 0;
}
