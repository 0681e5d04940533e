// The HRM dashboard over a day of 5,000 attendance records against a page of 25 staff: the
// day's reply read into its records (what runs on the worker), the headcount set against the
// page (the worker's one pass), and a reload of a shown dashboard (the figures, the rows in
// view and the pie) until its frame is painted. The charts are the Qt Charts module's, opened
// before the first run.
#include "app/core/container.h"
#include "app/data/api/paged.h"
#include "app/data/json/codec.h"
#include "app/modules/hrm_landing/controllers/attendance_stats.h"
#include "app/modules/hrm_landing/controllers/hrm_landing_controller.h"
#include "app/modules/hrm_landing/views/hrm_dashboard_view.h"
#include "app/session/session_state.h"
#include "app/theme/built_in_themes.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/charts/chart_library.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int records = 5000;
constexpr int staffOnPage = 25;

std::string dayText()
{
    std::string docs;
    for (int i = 0; i < records; ++i) {
        const int member = i % 2000;
        docs += (i ? "," : "") + std::string("{\"_id\":\"a") + std::to_string(i) +
                "\",\"user\":{\"_id\":\"m" + std::to_string(member) +
                "\",\"firstName\":\"Staff\",\"lastName\":\"" + std::to_string(member) +
                "\",\"uId\":\"E-" + std::to_string(member) +
                "\",\"phone\":9847012345},\"date\":\"2026-12-28T00:00:00.000\","
                "\"isCompleted\":" +
                (i % 3 ? "true" : "false") + ",\"isAbsent\":" + (i % 17 ? "false" : "true") +
                (i % 5 ? ",\"punchInTime\":\"2026-12-28T09:05:00.000\"" : "") +
                ",\"totalSalary\":600,\"noOfShifts\":1}";
    }
    return "{\"success\":true,\"data\":{\"docs\":[" + docs +
           "],\"totalDocs\":" + std::to_string(records) + ",\"limit\":" + std::to_string(records) +
           ",\"pageNo\":0}}";
}

const boost::json::object &dayReply()
{
    static const boost::json::object reply = codec::parseObject(dayText());
    return reply;
}

const QList<HrmAttendanceModel> &day()
{
    static const QList<HrmAttendanceModel> read =
        api::detail::readDataPage<HrmAttendanceModel>(dayReply()).records;
    return read;
}

QList<HrmUserModel> page()
{
    QList<HrmUserModel> staff;
    for (int i = 0; i < staffOnPage; ++i) {
        HrmUserModel m;
        m.id = u"m"_s + QString::number(i * 97);
        m.firstName = u"Staff"_s;
        m.lastName = QString::number(i);
        staff.append(m);
    }
    return staff;
}

void DayRead(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(api::detail::readDataPage<HrmAttendanceModel>(dayReply()));
}

void Tally(benchmark::State &state)
{
    const QList<HrmUserModel> staff = page();
    const QList<HrmAttendanceModel> &today = day();
    for (auto _ : state)
        benchmark::DoNotOptimize(hrm_attendance::tally(staff, today));
}

// New figures and rows into a shown dashboard, until its frame is painted.
void Reload(benchmark::State &state)
{
    HrmLandingController controller;
    const QList<HrmUserModel> staff = page();
    const hrm_attendance::Tally tally = hrm_attendance::tally(staff, day());
    HrmDashBoardView view(&controller, false);
    view.resize(1366, 768);
    view.show();
    QCoreApplication::processEvents();
    QList<HrmAttendanceModel> present;
    for (const HrmAttendanceModel &r : day()) {
        if (r.punchInTime)
            present.append(r);
    }
    const QList<HrmAttendanceModel> halves[] = {present, present.mid(0, present.size() / 2)};
    int next = 0;
    for (auto _ : state) {
        controller.present.assign(halves[next]);
        controller.absentStaff.assign(tally.absent);
        AttendanceStats stats = tally.stats;
        stats.present += next;
        stats.total += next;
        controller.stats = stats;
        next = 1 - next;
        QCoreApplication::processEvents();
        view.repaint();
    }
}

} // namespace

BENCHMARK(DayRead)->Unit(benchmark::kMillisecond);
BENCHMARK(Tally)->Unit(benchmark::kMicrosecond);
BENCHMARK(Reload)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SessionState::registerPermanent();
    Container::put(new ThemeConfigController(themeList().at(1), false),
                   {.tag = {}, .permanent = true});
    if (!charts::library())
        return 1;
    (void)day();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
