// A lead of 500 activity log entries over 30 days (each with a field change) and 100 calls, on
// the lead's page at 1366x768, no network: the lead handed to the page until its first frame is
// painted (the Activity tab), and the Call tab chosen until its frame. The counters: "first",
// the entry cards made for the first frame; "cards", those the page holds once settled.
#include "app/core/container.h"
#include "app/modules/lead_detail/controllers/lead_detail_controller.h"
#include "app/modules/lead_detail/views/lead_detail_view.h"
#include "goal_report.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

StageItemModel bigLead()
{
    StageItemModel lead;
    lead.id = u"L1"_s;
    lead.name = u"Printer AMC enquiry"_s;
    lead.parent = u"S2"_s;
    StageModel stage;
    stage.id = u"S2"_s;
    stage.name = u"Talking"_s;
    lead.parentStage = stage;
    for (int s = 0; s < 5; ++s) {
        StageModel line;
        line.id = u"S%1"_s.arg(s);
        line.name = u"Stage %1"_s.arg(s);
        lead.pipeLineStages.append(line);
    }
    UserModel ravi;
    ravi.name = u"Ravi"_s;
    const QDateTime start = QDateTime::currentDateTime();
    for (int i = 0; i < 500; ++i) {
        RepairLogModel entry;
        entry.title = u"Field updated"_s;
        entry.status = u"Talking"_s;
        entry.subTitle = u"by Ravi"_s;
        entry.description = u"Customer asked for a quote on the yearly contract %1"_s.arg(i);
        entry.user = ravi;
        entry.date = DateTimeValue::local(start.addSecs(-i * 5000));
        repair_log_model::Change change;
        change.fieldName = u"Budget"_s;
        change.type = u"Updated"_s;
        change.oldValue = QString::number(i * 10);
        change.newValue = QString::number(i * 10 + 5);
        entry.changes = {change};
        lead.logs.append(entry);
    }
    for (int i = 0; i < 100; ++i) {
        CrmFollowUpLogModel call;
        call.id = u"CL%1"_s.arg(i);
        call.addedBy = ravi;
        call.direction = i % 2 ? u"Incoming"_s : u"Outgoing"_s;
        call.outcome = u"Answered"_s;
        call.description = u"Talked about the price"_s;
        call.date = DateTimeValue::local(start.addSecs(-i * 20000));
        lead.callLogs.append(call);
    }
    return lead;
}

struct Page
{
    LeadDetailController *controller = new LeadDetailController(std::nullopt);
    LeadDetailView *view = nullptr;
    const StageItemModel lead = bigLead();

    Page()
    {
        Container::put(controller);
        view = new LeadDetailView(false);
        view->resize(1366, 768);
        view->show();
        QCoreApplication::processEvents();
    }
    ~Page()
    {
        delete view;
        Container::remove<LeadDetailController>({}, true);
    }
    void paint()
    {
        QCoreApplication::processEvents();
        // The event loop deletes the pages a rebuild let go; here the bench does.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        view->repaint();
    }
    double cards() const { return double(view->findChildren<QWidget *>(u"lineCard"_s).size()); }
};

// The lead handed over (a reload's reply) until the Activity tab's first frame is painted.
void LeadShown(benchmark::State &state)
{
    Page page;
    double first = 0;
    for (auto _ : state) {
        page.controller->leadData.update([&page](StageItemModel &r) { r = page.lead; });
        page.view->repaint();
        state.PauseTiming();
        first = page.cards();
        // Untimed: what is made after the first frame, and the old page deleted.
        page.paint();
        page.paint();
        state.ResumeTiming();
    }
    state.counters["first"] = first;
    state.counters["cards"] = page.cards();
}

// The Call tab chosen on the shown lead until its frame is painted.
void CallTabChosen(benchmark::State &state)
{
    Page page;
    page.controller->leadData.update([&page](StageItemModel &r) { r = page.lead; });
    page.paint();
    int tab = 0;
    for (auto _ : state) {
        tab = tab == 2 ? 0 : 2;
        page.controller->segmentIndex.set(tab);
        page.paint();
    }
}

} // namespace

BENCHMARK(LeadShown)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CallTabChosen)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    goal_report::Keeping kept;
    benchmark::RunSpecifiedBenchmarks(&kept);
    goal_report::heading();
    goal_report::atMost("a lead of 500 log entries, to its first frame",
                        kept.time("LeadShown/real_time"), "ms", 16);
    goal_report::atMost("the Call tab chosen, to its frame", kept.time("CallTabChosen/real_time"),
                        "ms", 16);
    benchmark::Shutdown();
    return 0;
}
