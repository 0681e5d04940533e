#include "app/modules/add_sales_return/views/add_sales_return_view.h"

#include "app/core/container.h"
#include "app/modules/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/modules/add_sales_return/views/add_sale_return_large_view.h"
#include "app/modules/add_sales_return/views/add_sale_return_mobile_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"

using namespace Qt::StringLiterals;

AddSalesReturnView::AddSalesReturnView(QWidget *parent)
    : QWidget(parent)
    , m_controller(Container::find<AddSalesReturnController>())
{
    setObjectName(u"addSalesReturnView"_s);
    ui::setLayout(this, ui::column({}, 0));
    if (!m_controller)
        return;
    rx::observe(this, {&m_controller->isEdit}, &AddSalesReturnView::rebuild);
    rebuild();
}

void AddSalesReturnView::rebuild()
{
    if (m_gate) {
        m_gate->hide();
        m_gate->deleteLater();
    }
    QPointer<AddSalesReturnController> controller = m_controller;
    m_gate = new PermissionCheckerView(
        AddSalesReturnController::getPermissions(m_controller->isEdit()),
        [controller]() -> QWidget * {
            if (!controller)
                return nullptr;
            return new ResponsiveWidget(
                [controller] { return new AddSaleReturnLargescreenViewView(*controller); }, {},
                [controller] { return new AddSaleReturnMobileViewView(*controller); });
        });
    ui::addItems(static_cast<QBoxLayout *>(layout()), {ui::Item(m_gate).grow(1)});
}

QWidget *AddSalesReturnView::layoutView() const
{
    auto *responsive = m_gate ? qobject_cast<ResponsiveWidget *>(m_gate->child()) : nullptr;
    return responsive ? responsive->currentWidget() : nullptr;
}
