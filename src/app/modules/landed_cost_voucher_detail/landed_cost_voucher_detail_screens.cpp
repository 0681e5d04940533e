#include "app/modules/landed_cost_voucher_detail/landed_cost_voucher_detail_screens.h"

#include "app/modules/landed_cost_voucher_detail/controllers/landed_cost_voucher_detail_controller.h"

#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/screen_base.h"

using namespace Qt::StringLiterals;

namespace {

// The voucher tapped in the list is not shown yet: the page says it is there and goes back.
class LandedCostVoucherDetailView : public ScreenBase
{
public:
    LandedCostVoucherDetailView()
        : ScreenBase(u"LandedCostVoucherDetailView"_s)
    {
        setObjectName(u"landedCostVoucherDetail"_s);
        setTitleAlignment(Qt::AlignCenter);
        setBody(ui::widget(ui::column({ui::stretch(),
                                       new CustomText(u"LandedCostVoucherDetailView is working"_s,
                                                      CustomText::style(20, 400, Qt::AlignCenter)),
                                       ui::stretch()})));
    }
};

} // namespace

void registerLandedCostVoucherDetailScreens()
{
    AppPages::provideScreen(routes::landedCostVoucherDetail,
                            [] { return new LandedCostVoucherDetailView; },
                            {ControllerKind::of<LandedCostVoucherDetailController>()});
}
