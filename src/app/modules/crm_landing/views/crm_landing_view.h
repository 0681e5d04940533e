#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class CrmBoardController;
class CustomSideNavigationBar;
class LandingTabs;
class ModuleBottomBar;
class QLineEdit;

// "/crm-landing": the CRM's tabs (Dashboard, the pipelines' board, Contacts, Reminders,
// Settings) behind one navigation control, the side bar of icons on a large window and the bar
// along the foot on a small one, under the CRM top bar with the lead search. Each tab's page is
// made the first time it is chosen; the tab shown is the board controller's, so a window
// resized across the small width keeps it.
class CrmLandingView : public ScreenBase
{
    Q_OBJECT
public:
    explicit CrmLandingView(bool small, QWidget *parent = nullptr);

    QWidget *page(int tab);
    QWidget *currentPage() const;
    QLineEdit *searchField() const { return m_search; }
    CustomSideNavigationBar *sideMenu() const;
    ModuleBottomBar *bottomBar() const { return m_bottom; }

    // The side entries' and the bottom tabs' titles, in tab order.
    static QStringList sideTitles();
    static QStringList bottomTitles();

private:
    QWidget *makePage(int tab);
    void showTab();
    void submitSearch();

    QPointer<CrmBoardController> m_c;
    bool m_small;
    LandingTabs *m_pages;
    QLineEdit *m_search = nullptr;
    ModuleBottomBar *m_bottom = nullptr;
};
