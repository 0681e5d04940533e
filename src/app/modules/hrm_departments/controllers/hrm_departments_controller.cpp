#include "app/modules/hrm_departments/controllers/hrm_departments_controller.h"

#include "app/data/api/services/hrm_services.h"

using namespace Qt::StringLiterals;

HrmDepartmentsController::HrmDepartmentsController(QObject *parent)
    : QObject(parent)
    , departments(&HrmServices::getDepartrments,
                  api::FailureToast::followedBy(hrm_failures::departments), this)
{}

const QStringList &HrmDepartmentsController::iconKeys()
{
    static const QStringList keys{u"support"_s, u"dev"_s, u"design"_s, u"sale"_s};
    return keys;
}

QString HrmDepartmentsController::getDepartmentIcon(const QString &key)
{
    if (key == u"dev"_s)
        return u":/assets/svg/dev_icon.svg"_s;
    if (key == u"design"_s)
        return u":/assets/svg/desinger.svg"_s;
    if (key == u"sale"_s)
        return u":/assets/svg/sale_man_icon.svg"_s;
    return u":/assets/svg/agent_icon.svg"_s;
}
