#pragma once

#include "app/widgets/permission_checker_view.h"

#include <QPointer>
#include <QWidget>

class AddSalesReturnController;

// "/add-sales-return": the permission gate over the entry screen, which is the large layout from
// 768 logical pixels of width and the small one below. The gate is asked again when the screen
// turns from a new return into an edit, which needs its own right.
class AddSalesReturnView : public QWidget
{
    Q_OBJECT
public:
    explicit AddSalesReturnView(QWidget *parent = nullptr);

    PermissionCheckerView *gate() const { return m_gate; }
    // The layout shown, while the user may see it.
    QWidget *layoutView() const;

private:
    void rebuild();

    QPointer<AddSalesReturnController> m_controller;
    QPointer<PermissionCheckerView> m_gate;
};
