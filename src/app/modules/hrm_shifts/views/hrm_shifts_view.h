#pragma once

#include "app/data/models/hrm_shift_model.h"
#include "app/widgets/screen_base.h"

#include <QFrame>

class TileGrid;

// One shift on a small window: its name with the edit icon, its locations, and its in and out
// times.
class ShiftCardMobile : public QFrame
{
    Q_OBJECT
public:
    explicit ShiftCardMobile(const HrmShiftModel &shift, QWidget *parent = nullptr);
    // "Location : …" as shown.
    QString locationText() const;

private:
    QString m_locations;
};

// "Shifts": the shifts in a grid with an edit button per row (cards on a small window), refresh
// and "New" in the bar. Edits open the form on a copy of the row's shift.
class HrmShiftsView : public ScreenBase
{
    Q_OBJECT
public:
    explicit HrmShiftsView(bool small, QWidget *parent = nullptr);

    TileGrid *cards() const { return m_cards; }

private:
    TileGrid *m_cards = nullptr;
};

namespace hrm_shifts {
// Opens the shift form on a copy of `shift`.
void editShift(const HrmShiftModel &shift);
} // namespace hrm_shifts
