#pragma once

#include "app/widgets/navigation_back.h"
#include "app/widgets/permission_checker_view.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class AddPurchaseController;

// "/add-purchase": the permission gate over the entry screen, which is the large layout from
// 768 logical pixels of width and the small one below; and the question that keeps a purchase's
// lines from being thrown away by a stray back. The gate is asked again when the screen turns
// from a new purchase into an edit, which needs its own right.
class AddPurchaseView
    : public QWidget
    , public BackRequestHandler
{
    Q_OBJECT
public:
    explicit AddPurchaseView(QWidget *parent = nullptr);

    // Every back (key, mouse, the layouts' arrows) goes through the question.
    bool handleBackRequest() override;
    // Leaves the screen: at once without lines, otherwise only after "All unsaved data will be
    // cleared" is answered Yes.
    static void requestLeave(QWidget *context);

    PermissionCheckerView *gate() const { return m_gate; }
    // The layout shown, while the user may see it.
    QWidget *layoutView() const;

private:
    void rebuild();

    QPointer<AddPurchaseController> m_controller;
    QPointer<PermissionCheckerView> m_gate;
};
