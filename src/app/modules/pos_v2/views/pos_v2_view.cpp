#include "app/modules/pos_v2/views/pos_v2_view.h"

#include "app/core/container.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/layouts/layout2/pos_layout2_view.h"
#include "app/modules/pos_v2/views/layouts/layout3/pos_layout3_view.h"
#include "app/modules/pos_v2/views/pos_v2_medium_screen_view.h"
#include "app/modules/pos_v2/views/pos_v2_mobile_view.h"
#include "app/routes/page_stack.h"
#include "app/utils/start_task.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/permission_checker_view.h"

#include <QBoxLayout>
#include <QCoroTask>

using namespace Qt::StringLiterals;

PosV2View::PosV2View(QWidget *parent)
    : QWidget(parent)
    , m_controller(Container::find<PosV2Controller>())
{
    setObjectName(u"posV2View"_s);
    ui::setLayout(this, ui::column({}, 0));
    if (!m_controller)
        return;
    rx::observe(this,
                {&m_controller->isEditMode, &m_controller->isOrderMode, &m_controller->isEditOrder,
                 &m_controller->posLayout},
                &PosV2View::rebuild);
    rebuild();
}

void PosV2View::rebuild()
{
    // The old layout may be running the handler that changed the mode (the order switch): it
    // leaves the screen now and goes once that handler has returned.
    if (m_gate) {
        m_gate->hide();
        m_gate->setParent(nullptr);
        m_gate->deleteLater();
    }
    PosV2Controller &c = *m_controller;
    const QStringList permissions =
        PosV2Controller::getPermissions(c.isEditMode(), c.isOrderMode(), c.isEditOrder());
    QPointer<PosV2Controller> controller = m_controller;
    m_gate = new PermissionCheckerView(permissions, [controller]() -> QWidget * {
        return controller ? getPosLayout(controller->posLayout(), *controller) : nullptr;
    });
    ui::addItems(static_cast<QBoxLayout *>(layout()), {ui::Item(m_gate).grow(1)});
}

QWidget *PosV2View::layoutView() const
{
    return m_gate ? m_gate->child() : nullptr;
}

QWidget *PosV2View::getPosLayout(qint64 posLayout, PosV2Controller &controller)
{
    if (posLayout == 3)
        return new PosLayout3View(controller);
    if (posLayout == 2)
        return new PosLayout2View(controller);
    return new PosLayout1View(controller);
}

bool PosV2View::handleBackRequest()
{
    requestLeave(this);
    return true;
}

void PosV2View::requestLeave(QWidget *context, std::function<void()> then)
{
    const auto leave = [then] {
        PageStack::back();
        if (then)
            then();
    };
    const PosV2Controller *controller = Container::find<PosV2Controller>();
    if (!controller || controller->cartLines.isEmpty()) {
        leave();
        return;
    }
    startTask(ConfirmationHelper::confirmationPopup(u"All unsaved data will be cleared"_s,
                                                    ConfirmationHelper::yesThen(leave),
                                                    ConfirmationHelper::closeWithNo(), context));
}

PosLayout1View::PosLayout1View(PosV2Controller &controller, QWidget *parent)
    : ResponsiveWidget([&controller] { return new PosV2MediumScreenView(controller, 4); },
                       [&controller] { return new PosV2MediumScreenView(controller, 3); },
                       [&controller] { return new PosV2MobileView(controller); }, parent)
{
    setObjectName(u"posLayout1View"_s);
}
