// A switch of a settings section flipped, from the screen's record to the next painted frame:
// the card shows the new value, and no other card of the page is made again or painted. And a
// section chosen again in the list: its page is the one made on its first choice.
#include "app/core/container.h"
#include "app/modules/settings/controllers/settings_controller.h"
#include "app/modules/settings/settings_screens.h"
#include "app/modules/settings/views/settings_view.h"
#include "app/session/session_state.h"
#include "app/theme/built_in_themes.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/tooggle_swich_card_v2.h"
#include "platform/memory_secure_store.h"

#include <QApplication>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Counts the paint events of every switch card's face below the window.
class PaintCounter : public QObject
{
public:
    int painted = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<TooggleSwichTile *>(watched))
            ++painted;
        return false;
    }
};

// The settings page's controller as its route registers it, and its list beside the sections.
struct SettingsPage
{
    SettingsController &controller = *Container::put(new SettingsController);
    QWidget window;
    SettingsLargeViewView *list = nullptr;

    SettingsPage()
    {
        auto *column = new QVBoxLayout(&window);
        list = new SettingsLargeViewView(&controller);
        column->addWidget(list);
        window.resize(1366, 768);
        window.show();
        QCoreApplication::processEvents();
    }
    ~SettingsPage() { Container::remove<SettingsController>(); }
    void choose(SettingsSection section)
    {
        controller.selectSection(controller.indexOf(section));
        QCoreApplication::processEvents();
    }
};

void FlipRedrawsItsCard(benchmark::State &state)
{
    SettingsPage page;
    page.choose(SettingsSection::inventory);
    const qsizetype cards = page.window.findChildren<TooggleSwichTile *>().size();
    PaintCounter counter;
    for (TooggleSwichTile *tile : page.window.findChildren<TooggleSwichTile *>())
        tile->installEventFilter(&counter);
    bool on = false;
    for (auto _ : state) {
        on = !on;
        page.controller.settingsData().update(
            [on](BusinessSettings &b) { b.inventorySettings.isMrpDisabled = on; });
        QCoreApplication::processEvents();
    }
    state.counters["cards painted per flip"] = double(counter.painted) / double(state.iterations());
    state.counters["cards made"] =
        double(page.window.findChildren<TooggleSwichTile *>().size() - cards);
}

void ChooseAKeptSection(benchmark::State &state)
{
    SettingsPage page;
    page.choose(SettingsSection::inventory);
    page.choose(SettingsSection::tax);
    bool inventory = false;
    for (auto _ : state) {
        inventory = !inventory;
        page.choose(inventory ? SettingsSection::inventory : SettingsSection::tax);
        page.window.repaint();
    }
    state.counters["pages made"] = double(page.list->madeSections().size());
}

} // namespace

BENCHMARK(FlipRedrawsItsCard)->Unit(benchmark::kMicrosecond);
BENCHMARK(ChooseAKeptSection)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SessionState::registerPermanent(std::make_unique<MemorySecureStore>());
    Container::put(new ThemeConfigController(themeList().at(1), false),
                   {.tag = {}, .permanent = true});
    registerSettingsScreens();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Container::reset();
    return 0;
}
