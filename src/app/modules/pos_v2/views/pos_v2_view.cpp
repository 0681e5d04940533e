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

#include <QPointer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

PosV2View::PosV2View(QWidget *parent)
    : ScreenGate(parent)
{
    setObjectName(u"posV2View"_s);
    QPointer<PosV2Controller> c = Container::find<PosV2Controller>();
    if (!c)
        return;
    // An order switch changes the right and the layout from inside the layout's own handler: the
    // old layout leaves the screen at once and goes once that handler has returned.
    guard({&c->isEditMode, &c->isOrderMode, &c->isEditOrder, &c->posLayout},
          [c] {
              return c ? PosV2Controller::getPermissions(c->isEditMode(), c->isOrderMode(),
                                                         c->isEditOrder())
                       : QStringList();
          },
          {.large = [c](QWidget *parent) -> QWidget * {
              return c ? getPosLayout(c->posLayout(), *c, parent) : nullptr;
          }});
}

QWidget *PosV2View::getPosLayout(qint64 posLayout, PosV2Controller &controller, QWidget *parent)
{
    if (posLayout == 3)
        return new PosLayout3View(controller, parent);
    if (posLayout == 2)
        return new PosLayout2View(controller, parent);
    return new PosLayout1View(controller, parent);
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
    : ResponsiveWidget(
          [&controller](QWidget *parent) {
              return new PosV2MediumScreenView(controller, 4, parent);
          },
          [&controller](QWidget *parent) {
              return new PosV2MediumScreenView(controller, 3, parent);
          },
          [&controller](QWidget *parent) { return new PosV2MobileView(controller, parent); },
          parent)
{
    setObjectName(u"posLayout1View"_s);
}
