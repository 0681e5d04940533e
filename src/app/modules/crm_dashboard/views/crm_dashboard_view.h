#pragma once

#include <QPointer>
#include <QWidget>

class CrmDashboardController;
class DashboardCardHrm;
class PieChartCrm;
class QStackedWidget;
class QVBoxLayout;

// "/crm-dashboard" and the CRM landing's Dashboard tab: the six counters (two rows of three on a
// large window, a grid of two columns on a small one), the recent contacts ("No CRM Contacts
// Found" without any) and the leads' split under "Strength" ("No data found" while open, won
// and lost are all 0). "New Contact" opens the contact form, "View All" the Contacts tab.
class CrmDashboardView : public QWidget
{
    Q_OBJECT
public:
    CrmDashboardView(CrmDashboardController *c, bool small, QWidget *parent = nullptr);

    QList<DashboardCardHrm *> cards() const { return m_cards; }
    PieChartCrm *pie() const { return m_pie; }
    // "pie" or "none" under "Strength"; the recent contacts' names, or "none".
    bool showsPie() const;
    QStringList recentNames() const;

private:
    void refresh();
    void showRecent();

    QPointer<CrmDashboardController> m_c;
    bool m_small;
    QList<DashboardCardHrm *> m_cards;
    QStackedWidget *m_strength;
    PieChartCrm *m_pie;
    QStackedWidget *m_recentPages;
    QVBoxLayout *m_recent;
    QWidget *m_recentPanel = nullptr;
};

QWidget *crmDashboardPage(CrmDashboardController *controller);
