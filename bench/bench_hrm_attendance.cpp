// The attendance list's page of 1,000 days: the server's reply read into its days (what runs on
// the worker, off the UI thread), the UI thread's share of showing them (a page this size has
// its rows made there, with the footer's sums and the absent count), and the grid painted once
// per frame while it scrolls down a screenful at a time.
#include "app/data/api/paged.h"
#include "app/data/json/codec.h"
#include "app/modules/hrm_attendance/controllers/hrm_attendance_controller.h"
#include "list_bench.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int days = 1'000;

std::string two(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// A day as the server sends it: the member, the shift, two punches, the figures; every 13th
// day absent without punches, every 7th not completed.
std::string dayJson(int i)
{
    const int member = i % 40;
    const std::string date = "2026-" + two(1 + (i / 28) % 12) + "-" + two(1 + i % 28);
    const bool absent = i % 13 == 0;
    std::string day = "{\"_id\":\"d" + std::to_string(i) + "\",\"business\":\"b1\"," +
                      "\"location\":\"L1\",\"user\":{\"_id\":\"m" + std::to_string(member) +
                      "\",\"firstName\":\"Staff\",\"lastName\":\"" + std::to_string(member) +
                      "\",\"uId\":\"E-" + std::to_string(member) +
                      "\",\"phone\":9847012345},\"date\":\"" + date + "T00:00:00.000\"," +
                      "\"shift\":{\"_id\":\"s1\",\"name\":\"Day\",\"inTime\":\"09:00\"," +
                      "\"outTime\":\"18:00\",\"lateMinutesAllowed\":10},";
    if (absent) {
        day += "\"punchLines\":[],\"isAbsent\":true,\"isCompleted\":false,\"totalSalary\":0,"
               "\"baseSalary\":0,\"bonusAmount\":0,\"deductionAmount\":0,\"noOfShifts\":0,"
               "\"lateMinutes\":0,\"overTimeMinutes\":0,\"totalWorkMinutes\":0}";
        return day;
    }
    const std::string in = date + "T09:" + two(i % 20) + ":00.000";
    const std::string out = date + "T18:" + two(i % 45) + ":00.000";
    day += "\"punchLines\":[{\"_id\":\"p" + std::to_string(2 * i) +
           "\",\"type\":\"In\",\"mode\":\"manual\",\"date\":\"" + in + "\"},{\"_id\":\"p" +
           std::to_string(2 * i + 1) + "\",\"type\":\"Out\",\"mode\":\"manual\",\"date\":\"" + out +
           "\"}],\"punchInTime\":\"" + in + "\",\"punchOutTime\":\"" + out +
           "\",\"isAbsent\":false,\"isCompleted\":" + (i % 7 ? "true" : "false") +
           ",\"totalSalary\":" + std::to_string(600 + i % 50) + ".5,\"baseSalary\":600," +
           "\"bonusAmount\":" + std::to_string(i % 50) + ".5,\"deductionAmount\":0," +
           "\"noOfShifts\":1,\"lateMinutes\":" + std::to_string(i % 20) +
           ",\"overTimeMinutes\":" + std::to_string(i % 45) +
           ",\"totalWorkMinutes\":" + std::to_string(540 + i % 45 - i % 20) + "}";
    return day;
}

const std::string &replyText()
{
    static const std::string text = [] {
        std::string docs;
        for (int i = 0; i < days; ++i)
            docs += (i ? "," : "") + dayJson(i);
        return "{\"success\":true,\"data\":{\"docs\":[" + docs +
               "],\"totalDocs\":" + std::to_string(days) + ",\"limit\":" + std::to_string(days) +
               ",\"totalPages\":1,\"pageNo\":0,\"from\":1,\"to\":" + std::to_string(days) + "}}";
    }();
    return text;
}

const QList<HrmAttendanceModel> &page()
{
    static const QList<HrmAttendanceModel> read =
        api::detail::readDataPage<HrmAttendanceModel>(codec::parseObject(replyText())).records;
    return read;
}

const grid::RecordColumns<HrmAttendanceModel> &columns()
{
    static const grid::RecordColumns<HrmAttendanceModel> c = HrmAttendanceController::columns();
    return c;
}

const QList<grid::GridRow> &rows()
{
    static const QList<grid::GridRow> made = columns().rows(page(), 1);
    return made;
}

// What the worker does with the reply: its text parsed and its 1,000 days read.
void PageDecoded(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            api::detail::readDataPage<HrmAttendanceModel>(codec::parseObject(replyText())));
}

// The rows alone: the part of the UI thread's share that grows with the columns' texts (dates,
// clocks, coloured pieces).
void RowsMade(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(columns().rows(page(), 1));
}

struct Screen : list_bench::ServerPageScreen<HrmAttendanceModel>
{
    Screen()
        : ServerPageScreen(columns(), rows(), page())
    {}
};

// The days handed to the grid: their rows made and shown with the footer, the UI thread's
// share of a page below the size whose rows are made on a worker; the goal is one frame.
void ShownOnTheUiThread(benchmark::State &state)
{
    Screen screen;
    if (!bench_guard::requireRows(state, screen.grid->model()->rowCount()))
        return;
    for (auto _ : state) {
        Screen::showOn(screen.grid, columns().rows(page(), 1), page());
        benchmark::DoNotOptimize(screen.grid->footerText(8));
    }
}

// The grid with its footer painted once per frame while it scrolls down a screenful at a time.
void ScrolledFrame(benchmark::State &state)
{
    Screen screen;
    list_bench::scrolledFrames(state, screen.window, screen.grid);
}

} // namespace

BENCHMARK(PageDecoded)->Unit(benchmark::kMillisecond);
BENCHMARK(RowsMade)->Unit(benchmark::kMillisecond);
BENCHMARK(ShownOnTheUiThread)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrolledFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return list_bench::runWithWidgets(argc, argv, [] { rows(); });
}
