#include "app/modules/hrm_shifts/controllers/hrm_shifts_controller.h"

#include "app/data/api/services/hrm_services.h"
#include "app/helpers/location_helper.h"

using namespace Qt::StringLiterals;

HrmShiftsController::HrmShiftsController(QObject *parent)
    : QObject(parent)
    , shifts(&HrmServices::getShifts, api::FailureToast::followedBy(hrm_failures::shifts), this)
{}

void HrmShiftsController::applySaved(const HrmShiftModel &shift)
{
    if (!shift.id)
        return;
    shifts.update([&shift](QList<HrmShiftModel> &records) {
        for (HrmShiftModel &record : records) {
            if (record.id == shift.id) {
                record = shift;
                return;
            }
        }
    });
}

QString HrmShiftsController::locationNames(const HrmShiftModel &shift)
{
    QStringList names;
    for (const QString &id : shift.locations)
        names.append(getLocationNameFromId(id));
    return names.join(u", "_s);
}
