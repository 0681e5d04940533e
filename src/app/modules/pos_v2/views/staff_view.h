#pragma once

#include <QPointer>
#include <QWidget>

class PosV2Controller;
class UserDropDownSearch;

// The order's service staff: "Staff" over a picker of the active users; the choice becomes the
// bill's staff.
class StaffView : public QWidget
{
    Q_OBJECT
public:
    explicit StaffView(PosV2Controller &controller, QWidget *parent = nullptr);

    UserDropDownSearch *picker() const { return m_picker; }

private:
    UserDropDownSearch *m_picker = nullptr;
};

// The staff picker that both the order options and the save-order dialog show: the active users,
// bound to the controller's staff name, the choice made the bill's staff. An empty `hint`
// keeps the picker's own.
UserDropDownSearch *makeStaffPicker(PosV2Controller &controller, const QString &hint,
                                    QWidget *parent);
