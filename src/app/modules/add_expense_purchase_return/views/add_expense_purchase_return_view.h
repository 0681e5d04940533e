#pragma once

#include "app/widgets/navigation_back.h"
#include "app/widgets/permission_checker_view.h"

#include <QPointer>
#include <QWidget>

#include <QCoroTask>

class AddExpensePurchaseReturnController;

// "/add-expense-purchase-return": the permission gate over the entry screen, the large layout
// from 768 logical pixels of width and the small one below; the question that keeps the lines
// from being thrown away by a stray back; the batch picker; and the save's steps after the
// entry: the split of the amount over projects, whose saving sends the return.
class AddExpensePurchaseReturnView
    : public QWidget
    , public BackRequestHandler
{
    Q_OBJECT
public:
    explicit AddExpensePurchaseReturnView(QWidget *parent = nullptr);

    bool handleBackRequest() override;
    // Leaves the screen: at once without lines, otherwise only after "All unsaved data will be
    // cleared" is answered Yes.
    static void requestLeave(QWidget *context);

    PermissionCheckerView *gate() const { return m_gate; }
    QWidget *layoutView() const;

private:
    void rebuild();
    QCoro::Task<> splitThenSave();

    QPointer<AddExpensePurchaseReturnController> m_controller;
    QPointer<PermissionCheckerView> m_gate;
};
