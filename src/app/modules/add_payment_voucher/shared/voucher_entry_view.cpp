#include "app/modules/add_payment_voucher/shared/voucher_entry_view.h"

#include "app/modules/add_payment_voucher/shared/voucher_entry_controller.h"
#include "app/modules/add_payment_voucher/shared/voucher_entry_large_view.h"
#include "app/modules/add_payment_voucher/shared/voucher_entry_small_view.h"
#include "app/modules/add_payment_voucher/shared/voucher_line_steps.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/responsive_widget.h"

using namespace Qt::StringLiterals;

VoucherEntryView::VoucherEntryView(VoucherEntryController *controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
{
    setObjectName(u"voucherEntryView"_s);
    ui::setLayout(this, ui::column({}, 0));
    if (!m_controller)
        return;
    // The splits' dialogs stand over this screen's window.
    voucher_line_steps::install(*m_controller, this);
    rx::observe(this, {&m_controller->isEdit}, &VoucherEntryView::rebuild);
    rebuild();
}

void VoucherEntryView::rebuild()
{
    if (m_gate) {
        m_gate->hide();
        m_gate->deleteLater();
    }
    QPointer<VoucherEntryController> controller = m_controller;
    m_gate = new PermissionCheckerView(
        m_controller->permissions(),
        [controller]() -> QWidget * {
            if (!controller)
                return nullptr;
            return new ResponsiveWidget(
                [controller] { return new VoucherEntryLargeView(*controller); }, {},
                [controller] { return new VoucherEntrySmallView(*controller); });
        },
        true);
    ui::addItems(static_cast<QBoxLayout *>(layout()), {ui::Item(m_gate).grow(1)});
}

QWidget *VoucherEntryView::layoutView() const
{
    auto *responsive = m_gate ? qobject_cast<ResponsiveWidget *>(m_gate->child()) : nullptr;
    return responsive ? responsive->currentWidget() : nullptr;
}
