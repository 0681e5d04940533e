#pragma once

#include "app/data/models/booking_model.h"
#include "app/widgets/screen_base.h"

#include <QDate>

class CustomText;
class QGridLayout;

// The bookings of the page on a month of days: each day shows its bookings as tiles coloured by
// their status (the first three, then how many more), and a tap on a tile opens that booking in
// the entry. The title bar is the grid's, its view switch leading back to the grid; the month
// moves back and on, and "Today" comes back to this month.
class BookingsCalendarView : public ScreenBase
{
    Q_OBJECT
public:
    explicit BookingsCalendarView(QWidget *parent = nullptr);

    // The month shown, and the tiles of a day as their texts (for the tests).
    QDate shownMonth() const { return m_month; }
    QStringList tilesOn(QDate day) const;
    // The tile of a booking, while its day is shown.
    QWidget *tileOf(const QString &bookingId) const;

    // How many of a day's bookings show as tiles.
    static constexpr int tilesPerDay = 3;

private:
    void rebuild();

    QDate m_month;
    CustomText *m_title = nullptr;
    QWidget *m_days = nullptr;
    QGridLayout *m_grid = nullptr;
};
