#include "app/modules/hrm_shifts/controllers/shift_columns.h"

#include "app/modules/hrm_shifts/controllers/hrm_shifts_controller.h"

using namespace Qt::StringLiterals;

grid::RecordColumns<HrmShiftModel> hrm_shifts::shiftColumns()
{
    using namespace grid::look;
    using M = HrmShiftModel;
    grid::RecordColumns<M> c;
    c.id(0);
    grid::GridColumn serial = grid::serialColumn(5);
    serial.alignment = Qt::AlignCenter;
    c.add(serial);
    c.add(u"Name"_s, &M::name, 10, frozen);
    c.add(u"Locations"_s, u"locations"_s, 10, &HrmShiftsController::locationNames, frozen);
    c.add(u"In Time"_s, &M::inTime, 5, frozen);
    c.add(u"Out Time"_s, &M::outTime, 5, frozen);
    c.actions(10, {grid::RowAction::edit()});
    return c;
}
