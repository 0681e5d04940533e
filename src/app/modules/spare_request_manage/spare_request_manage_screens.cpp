#include "app/modules/spare_request_manage/spare_request_manage_screens.h"

#include "app/modules/spare_request_manage/controllers/spare_request_manage_controller.h"
#include "app/modules/spare_request_manage/views/spare_request_manage_small_view.h"
#include "app/modules/spare_request_manage/views/spare_request_manage_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/widgets/screen_layouts.h"

void registerSpareRequestManageScreens()
{
    // A grid from 768 logical pixels, cards over a pager below.
    AppPages::provideScreen(
        routes::spareRequestManage,
        ScreenLayouts{
            .large = [](QWidget *parent) { return new SpareRequestManageView(parent); },
            .small = [](QWidget *parent) { return new SpareRequestManageSmallView(parent); }},
        {ControllerKind::of<SpareRequestManageController>()});
}
