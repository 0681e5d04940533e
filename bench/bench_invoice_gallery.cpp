// The template gallery's tab switch with 200 templates that have thumbnails: the list of the new
// type replaces the old, and the cards in view are made (only those: the grid builds the rows it
// shows and one either side) on a large window.
#include "app/core/container.h"
#include "app/modules/invoice_gallery/controllers/invoice_gallery_controller.h"
#include "app/modules/invoice_gallery/views/invoice_gallery_view.h"
#include "app/widgets/tile_grid.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

QList<TemplateModel> designs(const QString &type, int n)
{
    QList<TemplateModel> out;
    for (int i = 0; i < n; ++i) {
        TemplateModel t;
        t.id = u"%1-%2"_s.arg(type).arg(i);
        t.title = u"%1 design %2"_s.arg(type).arg(i);
        t.type = type;
        t.version = 2;
        t.isDefault = i == 0;
        // An address nothing answers: the card shows its loading box, as before a picture comes.
        t.thumbnail = u"http://127.0.0.1:9/thumbs/%1-%2.png"_s.arg(type).arg(i);
        out.append(t);
    }
    return out;
}

void TabSwitched(benchmark::State &state)
{
    auto *c = new InvoiceGalleryController(GallerySamples{});
    Container::put(c);
    InvoiceGalleryLargeScreenView view;
    view.resize(1366, 768);
    view.show();
    // The first load (to no server) ends before the measured switches.
    QElapsedTimer settle;
    settle.start();
    while ((c->isLoading() || settle.elapsed() < 200) && settle.elapsed() < 5000)
        QCoreApplication::processEvents();
    const QList<TemplateModel> invoices = designs(u"Invoice"_s, 200);
    const QList<TemplateModel> receipts = designs(u"InvoicePos"_s, 200);
    bool flip = false;
    qsizetype built = 0;
    for (auto _ : state) {
        c->ownTemplates.assign((flip = !flip) ? receipts : invoices);
        // The grid makes its tiles on the next turn of the event loop, before the frame.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        built = view.grid()->builtTiles().size();
    }
    state.counters["cards"] = double(built);
    Container::reset();
}

} // namespace

BENCHMARK(TabSwitched)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
