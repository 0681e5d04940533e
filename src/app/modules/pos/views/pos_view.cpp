#include "app/modules/pos/views/pos_view.h"

#include "app/core/container.h"
#include "app/modules/pos/controllers/pos_controller.h"
#include "app/modules/pos/views/pos_large_screen_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/start_task.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"

#include <QApplication>
#include <QBoxLayout>

#include <QCoroTask>

using namespace Qt::StringLiterals;

PosView::PosView(QWidget *parent)
    : QWidget(parent)
    , m_controller(Container::find<PosController>())
{
    setObjectName(u"posView"_s);
    ui::setLayout(this, ui::column({}, 0));
    if (!m_controller)
        return;
    rx::observe(this, {&m_controller->isEditMode}, &PosView::rebuild);
    rebuild();
}

void PosView::rebuild()
{
    if (m_gate) {
        m_gate->hide();
        m_gate->setParent(nullptr);
        m_gate->deleteLater();
    }
    QPointer<PosController> controller = m_controller;
    m_gate = new PermissionCheckerView(
        PosController::getPermissions(m_controller->isEditMode()), [controller]() -> QWidget * {
            if (!controller)
                return nullptr;
            // The keyboard screen serves the small and the medium widths as well.
            const auto screen = [controller] { return new PosLargeScreenView(*controller); };
            return new ResponsiveWidget(screen, {}, screen);
        });
    ui::addItems(static_cast<QBoxLayout *>(layout()), {ui::Item(m_gate).grow(1)});
}

QWidget *PosView::layoutView() const
{
    auto *responsive = m_gate ? qobject_cast<ResponsiveWidget *>(m_gate->child()) : nullptr;
    return responsive ? responsive->currentWidget() : nullptr;
}

bool PosView::handleBackRequest()
{
    requestLeave(this);
    return true;
}

void PosView::requestLeave(QWidget *context, std::function<void()> then)
{
    const auto leave = [then] {
        if (PageStack::current() == routes::pos)
            PageStack::back();
        if (then)
            then();
    };
    const PosController *controller = Container::find<PosController>();
    if (!controller || controller->saleLines.isEmpty()) {
        leave();
        return;
    }
    startTask(ConfirmationHelper::confirmationPopup(u"All unsaved data will be cleared"_s,
                                                    ConfirmationHelper::yesThen(leave),
                                                    ConfirmationHelper::closeWithNo(), context));
}
