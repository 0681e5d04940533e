#pragma once

#include "app/data/api/paged_list.h"
#include "app/data/models/hrm_shift_model.h"

#include <QObject>

// The business's work shifts, one list for every HRM screen of the login. Loaded when first
// asked for and again by the page's refresh; it ends with the session, so a switch of business
// never offers the old business's shifts.
class HrmShiftsController : public QObject
{
    Q_OBJECT
public:
    explicit HrmShiftsController(QObject *parent = nullptr);

    // The service names its own failure ("HRM Shift Fetching Failed").
    api::RecordList<HrmShiftModel> shifts;

    void getData() { shifts.reload(); }
    // A shift saved by the form takes the list's record's place, so the pickers and cards show
    // what was stored without a reload.
    void applySaved(const HrmShiftModel &shift);

    // The names of the shift's locations joined with ", " ("N/A" for an id of no location of
    // the business); empty for none.
    static QString locationNames(const HrmShiftModel &shift);
};
