#pragma once

#include "app/widgets/permission_checker_view.h"

#include <QPointer>
#include <QWidget>

class VoucherEntryController;

// The page of a payment or receipt voucher: the permission gate over the entry, which is the
// large layout from 768 logical pixels of width and the small one below. The gate is asked again
// when the entry turns into an edit, which needs the kind's edit right.
class VoucherEntryView : public QWidget
{
    Q_OBJECT
public:
    explicit VoucherEntryView(VoucherEntryController *controller, QWidget *parent = nullptr);

    PermissionCheckerView *gate() const { return m_gate; }
    // The layout shown, while the user may see it.
    QWidget *layoutView() const;

private:
    void rebuild();

    QPointer<VoucherEntryController> m_controller;
    QPointer<PermissionCheckerView> m_gate;
};
