#include "app/modules/bookings/views/booking_actions.h"

#include "app/modules/bookings/controllers/bookings_controller.h"
#include "app/utils/start_task.h"
#include "app/widgets/grid/grid_export_action.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

#include <QCoreApplication>
#include <QPointer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<> exportBookings(QPointer<BookingsController> controller,
                             grid_export::ExportFormat format)
{
    if (!controller)
        co_return;
    const GridState state = grid::stateOf(BookingsController::columns(), controller->bookings());
    grid::GridExportOptions options;
    options.title = u"Bookings"_s;
    co_await grid::exportGrid(state, format, options);
}

} // namespace

void booking_views::addExports(ScreenBase *screen, BookingsController *controller)
{
    const QPointer<BookingsController> c(controller);
    screen->addAction(u"PDF"_s, u"pdf"_s,
                      [c] { startTask(exportBookings(c, grid_export::ExportFormat::pdf)); },
                      {.fold = u"filter"_s, .sheetTitle = u"Export to PDF"_s});
    screen->addAction(u"Excel"_s, u"excel"_s,
                      [c] { startTask(exportBookings(c, grid_export::ExportFormat::xlsx)); },
                      {.fold = u"filter"_s, .sheetTitle = u"Export to Excel"_s});
}

void booking_views::addSwitchAndNew(ScreenBase *screen, BookingsController *controller,
                                    bool withSwitch)
{
    const QPointer<BookingsController> c(controller);
    if (withSwitch) {
        const bool calendar = controller->viewMode() != 0;
        screen->addAction(calendar ? u"Grid"_s : u"Calendar"_s,
                          calendar ? u"menu"_s : u"calendar"_s, [c] {
                              if (c)
                                  c->toggleViewMode();
                          });
    }
    screen->addAction(u"New"_s, u"plus"_s,
                      [c] {
                          if (c)
                              c->newBookingHandler();
                      },
                      {.ownButton = true});
}
