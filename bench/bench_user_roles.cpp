// The role editor's permission search over the whole catalogue: a keystroke in "Search
// Permission..." until the matching switch cards are shown, the others hidden, and the window
// repainted, on a large window (1366 x 768, two cards a row) and a small one (700 x 900, one a
// row). The strokes type "stock" and take it back again letter by letter, so they run from the
// whole catalogue (every group shown) to a few cards and back. One frame at 60 Hz is 16.7 ms.
#include "app/core/container.h"
#include "app/modules/user_roles/controllers/add_new_role_controller.h"
#include "app/modules/user_roles/views/user_roles_view.h"
#include "app/theme/built_in_themes.h"
#include "app/theme/theme_config_controller.h"
#include "app/utils/user_role_item_model.h"
#include "app/widgets/form_view.h"
#include "entry_screen_bench.h"
#include "goal_report.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace {

void SearchKeystroke(benchmark::State &state, bool small)
{
    auto *controller = Container::put(new AddNewRoleController(std::nullopt));
    {
        AddNewRoleView view(small);
        view.resize(small ? QSize(700, 900) : QSize(1366, 768));
        view.show();
        QCoreApplication::processEvents();
        auto *search = view.findChild<FormView *>(u"permissionSearch"_s);
        auto *field =
            search ? qobject_cast<QLineEdit *>(search->inputOf(&controller->searchQuery)) : nullptr;
        if (!field) {
            state.SkipWithError("the permission search field is not built");
        } else {
            field->setFocus();
            const QString word = u"stock"_s;
            const int keys[] = {Qt::Key_S, Qt::Key_T, Qt::Key_O, Qt::Key_C, Qt::Key_K};
            // Once untimed: the word narrows the cards, and taking it back shows them all.
            for (int at = 0; at < 5; ++at)
                entry_bench::press(field, keys[at], word.mid(at, 1));
            QCoreApplication::processEvents();
            const qsizetype fewest = view.shownPermissions().size();
            for (int at = 0; at < 5; ++at)
                entry_bench::press(field, Qt::Key_Backspace, {});
            QCoreApplication::processEvents();
            const qsizetype all = view.shownPermissions().size();
            int stroke = 0;
            double slowest = 0;
            // Each stroke's time by its place in the cycle: the first letter narrows the whole
            // catalogue, the last Backspace shows it all again.
            double spent[10] = {};
            int made[10] = {};
            // Of all strokes, the share of the painting: what the cards' shapes cost against
            // showing, hiding and laying them out.
            double painting = 0;
            double total = 0;
            double paintedAt[10] = {};
            for (auto _ : state) {
                const auto start = std::chrono::steady_clock::now();
                // Strokes 0-4 type a letter, 5-9 take one back.
                const int at = stroke % 10;
                if (at < 5)
                    entry_bench::press(field, keys[at], word.mid(at, 1));
                else
                    entry_bench::press(field, Qt::Key_Backspace, {});
                ++stroke;
                QCoreApplication::processEvents();
                const auto laidOut = std::chrono::steady_clock::now();
                view.repaint();
                const auto end = std::chrono::steady_clock::now();
                const double ms = std::chrono::duration<double, std::milli>(end - start).count();
                const double painted =
                    std::chrono::duration<double, std::milli>(end - laidOut).count();
                painting += painted;
                paintedAt[at] += painted;
                total += ms;
                slowest = std::max(slowest, ms);
                spent[at] += ms;
                ++made[at];
            }
            if (fewest == 0 || fewest >= all || all != permissionsList().size())
                state.SkipWithError("the search did not narrow the cards and show them all again");
            state.counters["entries"] = double(permissionsList().size());
            state.counters["shown for stock"] = double(fewest);
            state.counters["slowest ms"] = slowest;
            state.counters["painted share"] = total > 0 ? painting / total : 0;
            // The Backspace that shows most of the catalogue again: the slow stroke.
            if (made[8])
                state.counters["back to 's' painted ms"] = paintedAt[8] / made[8];
            // Named by the search text the stroke leaves: "s" typed, "back to s" by a Backspace
            // ("back to ''": the whole catalogue again).
            for (int at = 0; at < 10; ++at)
                if (made[at]) {
                    const QString left = word.left(at < 5 ? at + 1 : 9 - at);
                    const QString name = at < 5 ? left : u"back to '"_s + left + u"'"_s;
                    state.counters[QString(name + u" ms"_s).toStdString()] = spent[at] / made[at];
                }
        }
    }
    Container::remove<AddNewRoleController>();
}

} // namespace

BENCHMARK_CAPTURE(SearchKeystroke, large, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchKeystroke, small, true)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The application's own look: its style sheet, palette and font decide what showing and
    // painting a card costs.
    Container::put(new ThemeConfigController(themeList().at(1), false),
                   {.tag = {}, .permanent = true});
    benchmark::Initialize(&argc, argv);
    goal_report::Keeping kept;
    benchmark::RunSpecifiedBenchmarks(&kept);
    goal_report::heading();
    for (const std::string layout : {"large", "small"}) {
        const std::string run = "SearchKeystroke/" + layout;
        goal_report::atMost(layout + ": a keystroke, the mean of the ten", kept.time(run), "ms",
                            16);
        // Every kind of stroke must keep to the frame, the slowest kind included.
        double slowest = -1;
        std::string which;
        const auto found = kept.counters.find(run);
        if (found != kept.counters.end())
            for (const auto &[name, value] : found->second)
                if (name.ends_with("' ms") || (name.size() < 9 && name.ends_with(" ms")))
                    if (value > slowest) {
                        slowest = value;
                        which = name.substr(0, name.size() - 3);
                    }
        goal_report::atMost(layout + ": the slowest stroke (" + which + ")", slowest, "ms", 16);
    }
    benchmark::Shutdown();
    Container::reset();
    return 0;
}
