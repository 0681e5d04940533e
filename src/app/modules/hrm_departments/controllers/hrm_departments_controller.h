#pragma once

#include "app/data/api/paged_list.h"
#include "app/data/models/hrm_department_model.h"

#include <QObject>

// The business's departments, one list for every HRM screen of the login (the department
// pickers, the department form's pictures). Loaded when first asked for and again by the page's
// refresh; it ends with the session, so another business never sees these.
class HrmDepartmentsController : public QObject
{
    Q_OBJECT
public:
    explicit HrmDepartmentsController(QObject *parent = nullptr);

    // The service names its own failure ("HRM Department Fetching Failed").
    api::RecordList<HrmDepartmentModel> departments;

    void getData() { departments.reload(); }

    // The keys a department's icon may name, in the form's order.
    static const QStringList &iconKeys();
    // The picture of an icon key: the support agent for "support" and for any key it does not
    // know (another case, an empty key).
    static QString getDepartmentIcon(const QString &key);
};
