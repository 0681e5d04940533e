#include "app/modules/day_book/day_book_screens.h"

#include "app/modules/day_book/controllers/day_book_controller.h"
#include "app/modules/day_book/views/day_book_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerDayBookScreens()
{
    AppPages::provideScreen(
        routes::dayBook,
        {.permissions = DayBookController::viewPermissions,
         .large = [](QWidget *parent) { return new DayBookLargescreenView(parent); },
         .small = [](QWidget *parent) { return new DayBookSmallscreenView(parent); }},
        {ControllerKind::of<DayBookController>()});
}
