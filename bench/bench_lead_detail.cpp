// A lead of 500 activity log entries over 30 days (each with a field change) and 100 calls, on
// the lead's page at 1366x768 in the application's look (its style sheet, palette and font), no
// network: the lead handed to the page until its first frame is painted (the Activity tab), and
// the Call tab chosen until its frame. The first frame is what the event loop does before it
// paints: the old page's cards deleted (the loop deletes what a rebuild let go before it paints),
// the page's new cards shown (a widget put into a shown page shows on the loop's next turn), their
// layouts made, then the paint; a frame that shows no card fails the bench instead of timing an
// empty page. What that frame starts (the entries below the fold) is untimed. The counters:
// "first", the entry cards the first frame shows; "cards", those the page holds once settled.
#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/modules/lead_detail/controllers/lead_detail_controller.h"
#include "app/modules/lead_detail/views/lead_detail_view.h"
#include "app/theme/built_in_themes.h"
#include "app/theme/theme_config_controller.h"
#include "goal_report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

#include <functional>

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

// The page shows a lead only once a reply has brought one: the first load is answered by a
// local server with a small lead, the big one then handed over as a reload's reply would be.
bool loadOnce(LeadDetailController *controller)
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        return false;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
        QTcpSocket *socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            if (!socket->readAll().contains("\r\n\r\n"))
                return;
            const QByteArray body =
                R"({"success":true,"data":{"_id":"L1","name":"Printer AMC enquiry","parent":"S2"}})";
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    });
    AppConfig config = AppConfig::current();
    config.baseUrl = u"http://127.0.0.1:%1/api/v1"_s.arg(server.serverPort());
    AppConfig::setCurrent(config);
    controller->getData(u"L1"_s);
    QElapsedTimer waited;
    waited.start();
    while (!controller->leadData.hasLoaded() && waited.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (const std::optional<api::Error> &failed = controller->leadData.error())
        qWarning() << "the first load failed:" << failed->status << failed->detail;
    return controller->leadData.hasLoaded();
}

struct Page
{
    LeadDetailController *controller = new LeadDetailController(std::nullopt);
    LeadDetailView *view = nullptr;
    const StageItemModel lead = bigLead();
    bool loaded = false;

    Page()
    {
        Container::put(controller);
        view = new LeadDetailView(false);
        view->resize(1366, 768);
        view->show();
        loaded = loadOnce(controller);
        settle();
    }
    ~Page()
    {
        delete view;
        Container::remove<LeadDetailController>({}, true);
    }
    // The change made (by `change`) until its frame is painted: the cards a rebuild let go
    // deleted (the event loop deletes them before it paints), the queued shows of the new cards,
    // the layout passes they ask for (a nested layout asks its parent's on the next pass), then the
    // paint. False when the frame showed no card. Kept out of line, so that a profiler can count
    // this alone (callgrind's --toggle-collect='*Page::toFrame*').
    [[gnu::noinline]] bool toFrame(const std::function<void()> &change)
    {
        change();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        for (int i = 0; i < 4; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        view->repaint();
        return shownCards() > 0;
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            // The event loop deletes the pages a rebuild let go; here the bench does.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        view->repaint();
        // What that paint asked for (layout passes, entries made after it) is done too, as the
        // event loop does it before the next reply or click: the next round meets a settled
        // page.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The cards the page holds: those of the page a rebuild let go stand off the page until
    // deleted.
    double shownCards() const
    {
        int shown = 0;
        const QWidget *page = view->content();
        for (const QWidget *card : view->findChildren<QWidget *>(u"lineCard"_s)) {
            const QRect at(card->mapTo(page, QPoint(0, 0)), card->size());
            shown += card->isVisible() && card->width() > 0 && at.intersects(page->rect()) ? 1 : 0;
        }
        return shown;
    }
};

// The lead handed over (a reload's reply) until the Activity tab's first frame is painted.
void LeadShown(benchmark::State &state)
{
    Page page;
    if (!page.loaded) {
        state.SkipWithError("the first load did not come");
        return;
    }
    double first = 0;
    for (auto _ : state) {
        const bool shown = page.toFrame([&page] {
            page.controller->leadData.update([&page](StageItemModel &r) { r = page.lead; });
        });
        state.PauseTiming();
        if (!shown) {
            state.SkipWithError("the frame showed no card");
            break;
        }
        first = page.shownCards();
        // Untimed: what is made after the first frame.
        page.settle();
        state.ResumeTiming();
    }
    state.counters["first"] = first;
    state.counters["cards"] = page.shownCards();
}

// The Call tab chosen on the shown lead until its frame is painted; every other round the
// Activity tab is chosen back, untimed.
void CallTabChosen(benchmark::State &state)
{
    Page page;
    if (!page.loaded) {
        state.SkipWithError("the first load did not come");
        return;
    }
    page.controller->leadData.update([&page](StageItemModel &r) { r = page.lead; });
    page.settle();
    for (auto _ : state) {
        const bool shown = page.toFrame([&page] { page.controller->segmentIndex.set(2); });
        state.PauseTiming();
        if (!shown) {
            state.SkipWithError("the frame showed no card");
            break;
        }
        page.settle();
        page.controller->segmentIndex.set(0);
        page.settle();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(LeadShown)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CallTabChosen)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    goal_report::atMost("a lead of 500 log entries, to its first frame",
                        kept.time("LeadShown/real_time"), "ms", 16);
    goal_report::atMost("the Call tab chosen, to its frame", kept.time("CallTabChosen/real_time"),
                        "ms", 16);
    benchmark::Shutdown();
    Container::reset();
    return 0;
}
