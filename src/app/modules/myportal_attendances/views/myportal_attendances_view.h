#pragma once

#include "app/widgets/screen_base.h"

class MyportalAttendancesController;
class PaginationWidgetV2;
class QVBoxLayout;

// The employee's own days on a small window: a card per day under "Attendance", the pager
// under them, a reload and the filter sheet of the period.
class MyportalAttendancesSmallscreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit MyportalAttendancesSmallscreenView(QWidget *parent = nullptr);

    PaginationWidgetV2 *pager() const { return m_pager; }
    // The filter sheet: "Date:" with the period, the period chooser, "Reset" and "Filter".
    QWidget *openFilter();

private:
    void showDays();

    MyportalAttendancesController *m_c;
    QVBoxLayout *m_cards;
    PaginationWidgetV2 *m_pager;
};
