#include "app/modules/add_sales_return/views/add_sales_return_view.h"

#include "app/core/container.h"
#include "app/modules/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/modules/add_sales_return/views/add_sale_return_large_view.h"
#include "app/modules/add_sales_return/views/add_sale_return_mobile_view.h"

#include <QPointer>

using namespace Qt::StringLiterals;

AddSalesReturnView::AddSalesReturnView(QWidget *parent)
    : ScreenGate(parent)
{
    setObjectName(u"addSalesReturnView"_s);
    QPointer<AddSalesReturnController> c = Container::find<AddSalesReturnController>();
    if (!c)
        return;
    guard({&c->isEdit},
          [c] { return c ? AddSalesReturnController::getPermissions(c->isEdit()) : QStringList(); },
          {.large = [c]() -> QWidget * {
               return c ? new AddSaleReturnLargescreenViewView(*c) : nullptr;
           },
           .small = [c]() -> QWidget * {
               return c ? new AddSaleReturnMobileViewView(*c) : nullptr;
           }});
}
