// The product picker answering a reply of 500 products from a server on this machine: what the
// UI thread does once the reply has been decoded (on a worker) — the results taken, the options
// computed, the overlay placed and the tiles in view painted. The aim is one frame, 16 ms.
//
// Each iteration is one keystroke (a letter typed or taken back) and the search that follows
// the pause; only the work after the reply is timed (manual time). The counters say what the
// user waits in all (the 300 ms pause, the request and the decoding) and that every keystroke
// sent one request for the products that match, never the catalogue.
#include <QStringList> // app_config.h takes it from the precompiled header of the tree

#include "app/core/app_config.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "platform/memory_secure_store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHttpServer>
#include <QHttpServerResponder>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int replyProducts = 500;

// 500 products as the search answers them: unit, category and brand as records, one to three
// variation lines, a sixth not stock-managed, some out of stock.
QByteArray productReply()
{
    const QStringList goods{u"Basmati Rice"_s, u"Toor Dal"_s,      u"Coconut Oil"_s,
                            u"Tea Dust"_s,     u"Filter Coffee"_s, u"Cashew Nuts"_s};
    QByteArray body = R"({"success":true,"response":"Products fetched","data":[)";
    for (int n = 0; n < replyProducts; ++n) {
        QString lines;
        for (int l = 0; l <= n % 3; ++l)
            lines += u"%1{\"_id\":\"v%2-%3\",\"subSku\":\"A%2\",\"salePriceInc\":%4,"
                     "\"mrpInc\":%5,\"inStock\":%6}"_s.arg(l ? u","_s : QString())
                         .arg(n)
                         .arg(l)
                         .arg(20 + n % 400 + 0.5 * l)
                         .arg(30 + n % 400)
                         .arg(n % 7);
        body +=
            (n ? ","_ba : QByteArray()) +
            u"{\"_id\":\"p%1\",\"name\":\"%2 %3 g, pack of %4\",\"sku\":\"A%1\","
            "\"isStockManaged\":%5,\"inStock\":%6,\"isEnabled\":true,\"isVariable\":%7,"
            "\"isPriceFixed\":false,\"unit\":{\"_id\":\"u1\",\"name\":\"Numbers\","
            "\"shortName\":\"Nos\"},\"category\":{\"_id\":\"c1\",\"name\":\"Groceries\"},"
            "%8\"variationLines\":[%9]}"_s.arg(n)
                .arg(goods.at(n % goods.size()))
                .arg(250 * (1 + n % 4))
                .arg(1 + n % 12)
                .arg(n % 6 ? u"true"_s : u"false"_s)
                .arg(n % 9 - 2)
                .arg(n % 3 ? u"true"_s : u"false"_s)
                .arg(n % 5 ? u"\"brand\":{\"_id\":\"b1\",\"name\":\"Malabar Gold\"},"_s : QString())
                .arg(lines)
                .toUtf8();
    }
    return body + "]}";
}

struct ProductServer
{
    QHttpServer server;
    QByteArray body = productReply();
    int requests = 0;
    quint16 port = 0;

    ProductServer()
    {
        server.setMissingHandler([this](const QHttpServerRequest &, QHttpServerResponder &&r) {
            ++requests;
            r.write(body, "application/json");
        });
        port = server.listen(QHostAddress::LocalHost, 0);
    }
};

void key(QWidget *to, int code, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
}

void replyLaidOut(benchmark::State &state, const QString &design)
{
    static ProductServer server;
    AppConfig config;
    config.baseUrl = u"http://127.0.0.1:%1/api/v1"_s.arg(server.port);
    config.apiKey = u"bench"_s;
    AppConfig::setCurrent(config);
    SessionState::instance()->settings.update([&design](SettingsModel &s) {
        s.posSettings = SettingsModel::PosSettings{};
        s.posSettings->productDropdownSearchDesign = design;
    });

    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *picker = new ProductDropDownSearch;
    column->addWidget(picker);
    column->addStretch();
    window.resize(1366, 768);
    window.show();
    QApplication::setActiveWindow(&window);
    picker->lineEdit()->setFocus();
    QApplication::processEvents();

    QElapsedTimer clock;
    qint64 replyAt = -1;
    QObject::connect(picker, &SearchPickerBase::loadingChanged, picker, [&](bool loading) {
        if (!loading)
            replyAt = clock.nsecsElapsed();
    });
    key(picker->lineEdit(), 0, u"a"_s);
    bool typed = false;
    double waited = 0;
    const int before = server.requests;
    for (auto _ : state) {
        replyAt = -1;
        clock.start();
        if (typed)
            key(picker->lineEdit(), Qt::Key_Backspace, {});
        else
            key(picker->lineEdit(), 0, u"b"_s);
        typed = !typed;
        while (replyAt < 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The reply's handling ran inside the last event; the tiles in view are painted next.
        benchmark::DoNotOptimize(picker->overlay()->grab());
        const qint64 done = clock.nsecsElapsed();
        state.SetIterationTime(double(done - replyAt) / 1e9);
        waited += double(done) / 1e6;
        if (picker->optionCount() != replyProducts || !picker->overlayShown()) {
            state.SkipWithError("the reply was not offered");
            break;
        }
    }
    state.counters["keystroke_to_tiles_ms"] = waited / double(state.iterations());
    state.counters["requests_per_keystroke"] =
        double(server.requests - before) / double(state.iterations());
    state.counters["options"] = double(picker->optionCount());
}

void ModernTiles(benchmark::State &state)
{
    replyLaidOut(state, u"modern"_s);
}

void SimpleTiles(benchmark::State &state)
{
    replyLaidOut(state, u"simple"_s);
}

} // namespace

BENCHMARK(ModernTiles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(SimpleTiles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(appFont());
    SessionState::registerPermanent(std::make_unique<MemorySecureStore>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
