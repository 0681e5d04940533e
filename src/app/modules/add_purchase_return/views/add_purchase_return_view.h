#pragma once

#include "app/widgets/navigation_back.h"
#include "app/widgets/permission_checker_view.h"

#include <QPointer>
#include <QWidget>

class AddPurchaseReturnController;

// "/add-purchase-return": the permission gate over the entry screen, the large layout from 768
// logical pixels of width and the small one below; and the question that keeps a return's lines
// from being thrown away by a stray back.
class AddPurchaseReturnView
    : public QWidget
    , public BackRequestHandler
{
    Q_OBJECT
public:
    explicit AddPurchaseReturnView(QWidget *parent = nullptr);

    bool handleBackRequest() override;
    // Leaves the screen: at once without lines, otherwise only after "All unsaved data will be
    // cleared" is answered Yes.
    static void requestLeave(QWidget *context);

    PermissionCheckerView *gate() const { return m_gate; }
    QWidget *layoutView() const;

private:
    void rebuild();

    QPointer<AddPurchaseReturnController> m_controller;
    QPointer<PermissionCheckerView> m_gate;
};
