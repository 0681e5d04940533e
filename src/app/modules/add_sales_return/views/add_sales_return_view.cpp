#include "app/modules/add_sales_return/views/add_sales_return_view.h"

#include "app/modules/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/modules/add_sales_return/views/add_sale_return_large_view.h"
#include "app/modules/add_sales_return/views/add_sale_return_mobile_view.h"

using namespace Qt::StringLiterals;

AddSalesReturnView::AddSalesReturnView(QWidget *parent)
    : ScreenGate(parent)
{
    setObjectName(u"addSalesReturnView"_s);
    guardEdit<AddSalesReturnController, AddSaleReturnLargescreenViewView,
              AddSaleReturnMobileViewView>(&AddSalesReturnController::isEdit);
}
