#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class CustomDialogue;
class QGridLayout;
class RepairDashboardController;
class SharePie;
class QStackedLayout;
namespace charts {
class LineChart;
}

// The repairs dashboard: the greeting and the period, a card per status (5, 3 or 2 a row by the
// window), the sheets entered per day, each status's share, and per servicer the counts for
// those who see every job sheet. A tapped card opens the job sheets of that status.
class RepairDashBoard : public ScreenBase
{
    Q_OBJECT
public:
    explicit RepairDashBoard(QWidget *parent = nullptr);

    // The status cards a row at this width.
    static int cardColumns(int width);
    SharePie *pie() const { return m_pie; }
    charts::LineChart *chart() const { return m_chart; }
    // What a tapped card does; the job sheets' filter unless a test puts its own.
    std::function<void(const QString &status)> onStatus;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showCards();
    void showDays();
    void showShares();
    void showStaff();

    QPointer<RepairDashboardController> m_controller;
    QGridLayout *m_cards;
    QGridLayout *m_staff;
    QStackedLayout *m_days;
    QStackedLayout *m_shares;
    SharePie *m_pie;
    charts::LineChart *m_chart = nullptr;
    int m_columns = 0;
};

// Until the repairs' frame holds it as its first page: the dashboard over the window, its
// controller registered on the first opening.
CustomDialogue *openRepairDashboard(QWidget *context);
