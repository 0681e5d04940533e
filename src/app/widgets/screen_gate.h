#pragma once

#include "app/core/container.h"
#include "app/core/rx.h"
#include "app/widgets/screen_layouts.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>

class PermissionCheckerView;
class RxBase;

// The page of a screen whose right depends on what it holds: an entry that turns from a new
// document into an edit of a stored one needs the edit right. The gate over the layouts is made
// afresh, asking the rights again, each time one of the watched values changes; the controller
// keeps what was entered, the layouts are new. A screen that knows its right once is registered
// with ScreenLayouts instead.
//
//     AddSalesReturnView::AddSalesReturnView(QWidget *parent) : ScreenGate(parent)
//     {
//         guardEdit<AddSalesReturnController, AddSaleReturnLargescreenViewView,
//                   AddSaleReturnMobileViewView>(&AddSalesReturnController::isEdit);
//     }
//
// The layouts and the rights are called only while the controller they read lives: guard them
// with a QPointer where the controller may go first.
class ScreenGate : public QWidget
{
    Q_OBJECT
public:
    using Rights = std::function<QStringList()>;

    // Shows nothing until guard() is called (a screen opened without its controller).
    explicit ScreenGate(QWidget *parent = nullptr);

    // The gate of `rights()` over `layouts` (whose own permissions are not read), made now and
    // again whenever one of `watched` changes. Called once.
    void guard(std::initializer_list<const RxBase *> watched, Rights rights, ScreenLayouts layouts);
    // The same for the visit's entry controller `C` that turns into an edit: the right of
    // `C::getPermissions(edit)` over the `Large` and `Small` layouts made over the controller,
    // asked again when `edit` changes. Nothing shows without the controller.
    template<typename C, typename Large, typename Small = Large>
    void guardEdit(Rx<bool> C::*edit)
    {
        const QPointer<C> c = Container::find<C>();
        if (!c)
            return;
        guard({&((*c).*edit)},
              [c, edit] { return c ? C::getPermissions(((*c).*edit)()) : QStringList(); },
              {.large = [c](QWidget *parent) -> QWidget * {
                   return c ? new Large(*c, parent) : nullptr;
               },
               .small = [c](QWidget *parent) -> QWidget * {
                   return c ? new Small(*c, parent) : nullptr;
               }});
    }

    // The gate now shown; null while the rights name nothing (no gate is needed).
    PermissionCheckerView *gate() const;
    // The layout shown, while the user may see it.
    QWidget *layoutView() const;

private:
    void rebuild();

    Rights m_rights;
    ScreenLayouts m_layouts;
    QPointer<QWidget> m_page;
};
