#pragma once

#include "app/core/container.h"
#include "app/widgets/navigation_back.h"
#include "app/widgets/screen_gate.h"

#include <QPointer>
#include <QStringList>

#include <functional>

class PurchaseEntryCore;

// What every purchase-family entry screen does alike around its layouts: the gate of its right
// over the large layout from 768 logical pixels of width and the small one below (a user without
// the right sees the denial page with its back arrow), asked again when the screen turns from a
// new document into an edit, which needs its own right; and the question that keeps the lines
// from being thrown away by a stray back. The controller is the one type that knows its rights,
// so that part is the template below.
class EntryGateHost
    : public ScreenGate
    , public BackRequestHandler
{
public:
    // Every back (key, mouse, the layouts' arrows) goes through the question.
    bool handleBackRequest() override;

protected:
    using Layout = ScreenLayouts::Layout;
    using Rights = QStringList (*)(bool edit);
    EntryGateHost(const QString &objectName, PurchaseEntryCore *entry, Rights rights, Layout large,
                  Layout small, QWidget *parent);

    // Leaves the screen: at once without lines, otherwise only after "All unsaved data will be
    // cleared" is answered Yes. Only the lines count: a supplier, dates or charges without a line
    // are left without asking.
    static void leave(const PurchaseEntryCore *entry, QWidget *context);

private:
    QPointer<PurchaseEntryCore> m_entry;
};

template<class Controller>
class EntryGateView : public EntryGateHost
{
public:
    static void requestLeave(QWidget *context) { leave(Container::find<Controller>(), context); }

protected:
    using ControllerLayout = std::function<QWidget *(Controller &, QWidget *parent)>;
    // The layout that takes nothing but the controller.
    template<class View>
    static QWidget *layoutOver(Controller &controller, QWidget *parent)
    {
        return new View(controller, parent);
    }

    EntryGateView(const QString &objectName, ControllerLayout large, ControllerLayout small,
                  QWidget *parent)
        : EntryGateView(objectName, Container::find<Controller>(), std::move(large),
                        std::move(small), parent)
    {}

    QPointer<Controller> m_controller;

private:
    EntryGateView(const QString &objectName, Controller *controller, ControllerLayout large,
                  ControllerLayout small, QWidget *parent)
        : EntryGateHost(objectName, controller, &Controller::getPermissions,
                        over(controller, std::move(large)), over(controller, std::move(small)),
                        parent)
        , m_controller(controller)
    {}

    // The layout is made each time the gate opens, and not at all once the controller is gone.
    static Layout over(Controller *controller, ControllerLayout make)
    {
        return [guarded = QPointer<Controller>(controller), make](QWidget *parent) -> QWidget * {
            return guarded ? make(*guarded, parent) : nullptr;
        };
    }
};
