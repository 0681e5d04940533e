// The "Syncing Data" cover over a list screen's table (30 rows of 10 columns) in a 1366 x 768
// window, with the product logo as its mark: one frame of the mark's pulse (the mark rescaled
// and its box repainted, as the animation does about 60 times a second). The pulse's CPU a
// second is the frame's CPU time 60 times over. The bench fails when the mark was not painted.
#include "app/core/container.h"
#include "app/helpers/startup_helper.h"
#include "app/helpers/syncing_overlay.h"
#include "app/session/userstate_controller.h"
#include "app/theme/built_in_themes.h"
#include "app/theme/theme_config_controller.h"
#include "platform/memory_secure_store.h"

#include "bench_guard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

struct Covered
{
    std::unique_ptr<QWidget> window;
    QTableWidget *table = nullptr;
    SyncingOverlay *overlay = nullptr;
};

Covered &covered()
{
    static Covered shown = [] {
        Covered made;
        made.window = std::make_unique<QWidget>();
        made.window->resize(1366, 768);
        auto *content = new QWidget(made.window.get());
        auto *column = new QVBoxLayout(content);
        made.table = new QTableWidget(30, 10, content);
        for (int row = 0; row < 30; ++row) {
            for (int col = 0; col < 10; ++col)
                made.table->setItem(
                    row, col,
                    new QTableWidgetItem(
                        u"INV-%1 · ₹ %2"_s.arg(1000 + row).arg((row * 37 + col * 11) % 9000)));
        }
        column->addWidget(made.table);
        content->resize(made.window->size());
        made.overlay = new SyncingOverlay(made.window.get());
        made.overlay->setBlurTarget(content);

        StartupControllerModel checklist;
        checklist.isCompleted = false;
        checklist.isError = false;
        checklist.isLoading = true;
        for (const QString &status : {u"loading"_s, u"Pending"_s, u"Pending"_s})
            checklist.itemLines.append(
                ItemLine{StartupHelper::stepNames().at(checklist.itemLines.size()), status});
        auto *session = Container::find<UserstateController>();
        // An empty logo path shows the product logo.
        session->settings.update([](SettingsModel &settings) { settings.logoPath = QString(); });
        session->startupModel = checklist;
        made.window->show();
        QElapsedTimer settling;
        settling.start();
        while (settling.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The frames are made here, one by one, rather than by the animation's timer.
        made.overlay->findChild<QVariantAnimation *>()->pause();
        return made;
    }();
    return shown;
}

// Counts the paint events the mark receives.
class Paints : public QObject
{
public:
    explicit Paints(QWidget *widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }
    std::int64_t count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

void PulseFrame(benchmark::State &state)
{
    Covered &shown = covered();
    SyncingMark *mark = shown.overlay->mark();
    auto *paints = new Paints(mark);
    int step = 0;
    for (auto _ : state) {
        // 1.0 up to 1.2 and down again, in frames of a 60 Hz second.
        const int at = step++ % 120;
        mark->setScale(1.0 + 0.2 * (at < 60 ? at : 120 - at) / 60.0);
        mark->repaint();
    }
    bench_guard::requireRows(state, paints->count, "the mark was not painted");
    delete paints;
}
BENCHMARK(PulseFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    UserstateController::registerPermanent(std::make_unique<MemorySecureStore>());
    Container::put(new ThemeConfigController(themeList().at(1), false),
                   {.tag = {}, .permanent = true});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    covered().window.reset();
    return 0;
}
