#pragma once

#include <QWidget>

class DashboardCardHrm;
class HrmLandingController;
class PieChartHrm;
class QStackedWidget;
class TileGrid;

// Today's headcount: the four figure cards, the staff present today, the strength pie, the
// staff absent today and the leave panel (always empty: the server keeps no leave yet). It only
// reads the landing's state and follows it; the rows are built for what is in view only, so a
// day of thousands of records costs one screenful. The small layout stacks the same panels
// with cards in place of the tables.
class HrmDashBoardView : public QWidget
{
    Q_OBJECT
public:
    HrmDashBoardView(HrmLandingController *controller, bool small, QWidget *parent = nullptr);

    QList<DashboardCardHrm *> cards() const { return m_cards; }
    PieChartHrm *pie() const { return m_pie; }
    TileGrid *presentRows() const { return m_present; }
    TileGrid *absentRows() const { return m_absent; }
    // Whether each panel shows its rows (or its "no data" text), and the strength its pie.
    bool showsPresent() const;
    bool showsAbsent() const;
    bool showsPie() const;

private:
    void refresh();

    HrmLandingController *m_controller;
    QList<DashboardCardHrm *> m_cards;
    TileGrid *m_present;
    TileGrid *m_absent;
    QStackedWidget *m_presentPages;
    QStackedWidget *m_absentPages;
    QStackedWidget *m_strengthPages;
    PieChartHrm *m_pie;
};
