// The HRM landing's Staff tab over a page of 1,000 staff, each with a photo of their own (a
// 400 x 400 JPEG) that a local server on its own thread (and off the timed cores) serves: the grid
// of a 1366 x 768 window (rows 80 high, the name beside a 40-pixel round photo) and the cards of a
// 700 x 900 one. Each frame scrolls a screenful and paints the window's next frame: the first time
// through, when the photos coming into view are asked for and arrive (decoded and cut to their
// circles on workers) between the frames, and again once every photo is kept. One frame at 60 Hz is
// 16.7 ms.
#include "app/core/container.h"
#include "app/modules/hrm_landing/controllers/staff_columns.h"
#include "app/modules/hrm_landing/widgets/staff_card_mobile.h"
#include "app/theme/built_in_themes.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/card_list.h"
#include "app/widgets/photo_circles.h"
#include "app/widgets/screen_base.h"
#include "goal_report.h"
#include "list_bench.h"

#include <QApplication>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QThread>

#include <benchmark/benchmark.h>

#include <memory>
#include <thread>

#include <pthread.h>
#include <sched.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int staffCount = 1'000;

// A face-like picture of its own for each member: a coloured ground, a head and shoulders.
QByteArray photoOf(int n)
{
    QImage picture(400, 400, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv((n * 37) % 360, 90, 200));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv((n * 53) % 360, 120, 120));
    painter.drawEllipse(QRectF(130, 70, 140, 170));
    painter.drawRoundedRect(QRectF(70, 260, 260, 200), 80, 80);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 85);
    return bytes;
}

const QList<QByteArray> &photos()
{
    static const QList<QByteArray> made = [] {
        QList<QByteArray> out;
        out.reserve(staffCount);
        for (int n = 0; n < staffCount; ++n)
            out.append(photoOf(n));
        return out;
    }();
    return made;
}

// Moves the calling thread off the cores the program was started on (taskset), when there are
// others: what a remote server does must not take the cores the client is timed on.
void offTheTimedCores()
{
    cpu_set_t timed;
    CPU_ZERO(&timed);
    if (sched_getaffinity(0, sizeof(timed), &timed) != 0)
        return;
    cpu_set_t others;
    CPU_ZERO(&others);
    const int cores = int(std::thread::hardware_concurrency());
    for (int core = 0; core < cores; ++core) {
        if (!CPU_ISSET(core, &timed))
            CPU_SET(core, &others);
    }
    if (CPU_COUNT(&others) > 0)
        pthread_setaffinity_np(pthread_self(), sizeof(others), &others);
}

// The photos served from a thread of their own, on other cores than the timed ones, so serving
// them costs the window's thread nothing a real server would not.
class PhotoServer
{
public:
    PhotoServer()
    {
        m_thread.start();
        m_context->moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            m_context,
            [this] {
                offTheTimedCores();
                m_server = new QHttpServer;
                m_server->setMissingHandler(
                    [](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                        const QString path = request.url().path();
                        bool number = false;
                        const int n = path.section(u'/', -1).section(u'.', 0, 0).toInt(&number);
                        if (!number || n < 0 || n >= photos().size()) {
                            responder.write(QHttpServerResponder::StatusCode::NotFound);
                            return;
                        }
                        responder.write(photos().at(n), "image/jpeg");
                    });
                m_port = m_server->listen(QHostAddress::LocalHost, 0);
            },
            Qt::BlockingQueuedConnection);
    }
    ~PhotoServer()
    {
        QMetaObject::invokeMethod(
            m_context, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_context->deleteLater();
        m_thread.quit();
        m_thread.wait();
    }
    QString urlOf(int n) const { return u"http://127.0.0.1:%1/photos/%2.jpg"_s.arg(m_port).arg(n); }

private:
    QThread m_thread;
    QObject *m_context = new QObject;
    QHttpServer *m_server = nullptr;
    quint16 m_port = 0;
};

PhotoServer &server()
{
    static PhotoServer serving;
    return serving;
}

HrmUserModel makeStaff(int n)
{
    HrmUserModel m;
    m.id = u"6650c1%1"_s.arg(n, 18, 16, QChar(u'0'));
    m.firstName = u"Staff %1"_s.arg(n + 1);
    m.lastName = n % 2 ? u"Kumar"_s : u"Nair"_s;
    m.uId = u"%1"_s.arg(4'100'000'000LL + n);
    HrmDepartmentModel department;
    department.name = n % 3 ? u"Sales"_s : u"Accounts"_s;
    m.department = department;
    HrmShiftModel shift;
    shift.name = n % 2 ? u"Morning"_s : u"Evening"_s;
    m.shift = shift;
    m.phone = 9'847'000'000LL + n;
    m.mailId = u"staff%1@example.in"_s.arg(n);
    m.isActive = n % 9 != 0;
    m.image = server().urlOf(n);
    return m;
}

const QList<HrmUserModel> &staff()
{
    static const QList<HrmUserModel> list = list_bench::made(staffCount, &makeStaff);
    return list;
}

// Counts the photos that come ready, and waits for the rest of a pass.
struct Arrivals
{
    int ready = 0;
    QMetaObject::Connection counting = QObject::connect(
        &PhotoCircles::instance(), &PhotoCircles::ready, [this](const QString &) { ++ready; });
    ~Arrivals() { QObject::disconnect(counting); }
    void awaitAll()
    {
        QDeadlineTimer deadline(60'000);
        while (ready < staffCount && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
};

// Screenfuls scrolled one a frame, down the list and round again; the frame is the window's
// next paint after the photos that arrived meanwhile were taken in. `cached`: the whole list is
// scrolled through once first and every photo awaited.
void scrolledFrames(benchmark::State &state, QAbstractScrollArea *area, bool cached)
{
    QScrollBar *bar = area->verticalScrollBar();
    const int screenful = area->viewport()->height();
    const auto next = [bar, screenful] {
        const int to = bar->value() + screenful;
        bar->setValue(to > bar->maximum() ? 0 : to);
        QCoreApplication::processEvents();
    };
    Arrivals arrivals;
    if (cached) {
        for (int at = 0; at <= bar->maximum(); at += screenful) {
            bar->setValue(at);
            QCoreApplication::processEvents();
            area->viewport()->repaint();
        }
        arrivals.awaitAll();
        bar->setValue(0);
        QCoreApplication::processEvents();
    }
    const int before = arrivals.ready;
    for (auto _ : state) {
        next();
        area->viewport()->repaint();
    }
    state.counters["photos arrived"] = double(arrivals.ready - before);
    state.counters["screenful px"] = double(screenful);
}

struct GridScreen : list_bench::ServerPageScreen<HrmUserModel>
{
    static const grid::RecordColumns<HrmUserModel> &columns()
    {
        static const grid::RecordColumns<HrmUserModel> c = hrm_landing::staffColumns();
        return c;
    }
    static const QList<grid::GridRow> &rows()
    {
        static const QList<grid::GridRow> made = columns().rows(staff());
        return made;
    }
    GridScreen()
        : ServerPageScreen(columns(), rows(), staff())
    {
        // As the Staff tab styles its grid.
        grid->setStyleOptions({.borderRadius = 0, .rowHeight = 80});
        QCoreApplication::processEvents();
    }
};

// The cards as the small Staff tab binds them, over a list answered at once.
QCoro::Task<api::Result<api::Page<HrmUserModel>>> wholePage(api::Query)
{
    api::Page<HrmUserModel> page;
    page.records = staff();
    page.totalDocs = staffCount;
    page.totalPages = 1;
    page.limit = staffCount;
    co_return page;
}

struct CardScreen
{
    api::PagedList<HrmUserModel> list{&wholePage, {}};
    ScreenBase page{u"Staffs"_s};
    CardListBinding *cards = nullptr;

    CardScreen()
    {
        const auto card = [](const HrmUserModel &m, qsizetype) {
            return new StaffCardMobile(
                m, [] {}, [] {});
        };
        cards = bindCards(&page, &list, CardMakers<HrmUserModel>{card, card});
        page.resize(700, 900);
        page.show();
        while (list.isLoading())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

void GridScroll(benchmark::State &state)
{
    const bool cached = state.range(0) != 0;
    PhotoCircles::instance().forget();
    GridScreen screen;
    if (!bench_guard::requireRows(state, screen.grid->model()->rowCount()))
        return;
    scrolledFrames(state, screen.grid->view(), cached);
}

void CardScroll(benchmark::State &state)
{
    const bool cached = state.range(0) != 0;
    PhotoCircles::instance().forget();
    CardScreen screen;
    TileGrid *tiles = screen.cards->tiles();
    if (!tiles || !bench_guard::requireRows(state, screen.list.size(), "no cards"))
        return;
    scrolledFrames(state, tiles, cached);
    state.counters["cards built"] = double(tiles->builtTiles().size());
}

} // namespace

// The first pass runs a little less than once down the list, so every frame shows rows whose
// photos were never asked for.
BENCHMARK(GridScroll)->ArgName("cached")->Arg(0)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(GridScroll)->ArgName("cached")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CardScroll)->ArgName("cached")->Arg(0)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(CardScroll)->ArgName("cached")->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Container::put(new ThemeConfigController(themeList().at(1), false),
                   {.tag = {}, .permanent = true});
    staff();
    photos();
    benchmark::Initialize(&argc, argv);
    goal_report::Keeping kept;
    benchmark::RunSpecifiedBenchmarks(&kept);
    goal_report::heading();
    goal_report::atMost("grid: a screenful, photos arriving",
                        kept.time("GridScroll/cached:0/iterations:100"), "ms", 16);
    goal_report::atMost("grid: a screenful, photos kept", kept.time("GridScroll/cached:1"), "ms",
                        16);
    goal_report::atMost("cards: a screenful, photos arriving",
                        kept.time("CardScroll/cached:0/iterations:100"), "ms", 16);
    goal_report::atMost("cards: a screenful, photos kept", kept.time("CardScroll/cached:1"), "ms",
                        16);
    benchmark::Shutdown();
    Container::reset();
    return 0;
}
