// A job sheet of 200 log entries (status changes and notes over 40 days), 60 follow-up calls and
// 50 photos, handed to its page at 1366x768 with no network: the sheet's reply until the first
// frame is painted, and until the page is settled (the logs below the fold made on the turn
// after the first frame). The photos' addresses lead nowhere, so their squares show what a
// failed load shows; their decoding is the picture widget's own, off the UI thread. The counter
// "photos" is the photo squares made.
#include "app/core/container.h"
#include "app/modules/repair_details/controllers/repair_details_controller.h"
#include "app/modules/repair_details/views/repair_details_view.h"
#include "goal_report.h"

#include <QApplication>

#include <benchmark/benchmark.h>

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

    explicit Page(int photos)
        : sheet(bigSheet(photos))
    {
        controller->repairSettings.features[u"attachments"_s].isEnabled = true;
        Container::put(controller);
        view = new RepairDetailsView(RepairDetailsView::Layout::large);
        view->resize(1366, 768);
        view->show();
        QCoreApplication::processEvents();
    }
    ~Page()
    {
        delete view;
        Container::remove<RepairDetailsController>({}, true);
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            // The event loop deletes the panels a rebuild let go; here the bench does.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        view->repaint();
    }
    double count(const QString &name) const
    {
        return double(view->findChildren<QWidget *>(name).size());
    }
};

// The sheet's reply handed over until its first frame is painted.
void SheetFirstFrame(benchmark::State &state)
{
    Page page(int(state.range(0)));
    for (auto _ : state) {
        page.controller->jobSheet.update([&page](JobSheetModel &r) { r = page.sheet; });
        page.view->repaint();
        state.PauseTiming();
        // Untimed: what is made after the first frame, and the old panels deleted.
        page.settle();
        state.ResumeTiming();
    }
    state.counters["photos"] = page.count(u"attachmentThumb"_s);
}

// The same reply until the page is settled: the logs below the fold made and painted too.
void SheetSettled(benchmark::State &state)
{
    Page page(int(state.range(0)));
    for (auto _ : state) {
        page.controller->jobSheet.update([&page](JobSheetModel &r) { r = page.sheet; });
        page.view->repaint();
        page.settle();
    }
}

} // namespace

// The photos' share: the same sheet without them.
BENCHMARK(SheetFirstFrame)->Arg(50)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SheetSettled)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    goal_report::Keeping kept;
    benchmark::RunSpecifiedBenchmarks(&kept);
    goal_report::heading();
    goal_report::atMost("a sheet of 200 logs and 50 photos, to its first frame",
                        kept.time("SheetFirstFrame/50/real_time"), "ms", 16);
    benchmark::Shutdown();
    return 0;
}
