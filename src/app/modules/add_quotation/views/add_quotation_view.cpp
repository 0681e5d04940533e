#include "app/modules/add_quotation/views/add_quotation_view.h"

#include "app/core/container.h"
#include "app/modules/add_quotation/controllers/add_quotation_controller.h"
#include "app/modules/add_quotation/views/add_quotation_large_screen_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

#include <QPointer>

using namespace Qt::StringLiterals;

AddQuotationView::AddQuotationView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"addQuotationView"_s);
    QPointer<AddQuotationController> controller(Container::find<AddQuotationController>());
    ui::setLayout(this, ui::column({}, 0));
    if (!controller)
        return;
    auto *responsive = new ResponsiveWidget(
        [controller](QWidget *parent) -> QWidget * {
            return controller ? new AddQuotationLargeScreenView(*controller, parent) : nullptr;
        },
        {}, [](QWidget *parent) { return new SwitchToDesktopModView(false, parent); });
    ui::addItems(static_cast<QBoxLayout *>(layout()), {ui::Item(responsive).grow(1)});
}
