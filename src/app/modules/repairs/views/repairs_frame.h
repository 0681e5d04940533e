#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>
#include <QStringList>

class CustomSideNavigationBar;
class LandingTabs;
class ModuleBottomBar;
class RepairsController;

// "/repairs": the repair module's frame over the controller's page index. Each page is made the
// first time it is shown and then kept. "Reports" and "Spare Orders" open their own screens and
// leave the index as it was, so coming back shows the page shown before.
class RepairsFrame : public ScreenBase
{
    Q_OBJECT
public:
    RepairsFrame(bool small, QWidget *parent = nullptr);

    // The side entries' and the bottom bar's titles (the job sheets' by the business's label).
    static QStringList sideTitles(const RepairsController *c);
    static QStringList bottomTitles(const RepairsController *c);

    QWidget *currentPage() const;
    CustomSideNavigationBar *sideMenu() const;
    ModuleBottomBar *bottomBar() const { return m_bottom; }
    // What a tap on the side entry or destination `index` does.
    void choose(int index);

private:
    QWidget *makePage(int page);
    void showPage();

    QPointer<RepairsController> m_c;
    bool m_small;
    LandingTabs *m_pages;
    ModuleBottomBar *m_bottom = nullptr;
};

// Large and medium windows: the side menu of five entries beside the page.
class RepairsLargescreenView : public RepairsFrame
{
    Q_OBJECT
public:
    explicit RepairsLargescreenView(QWidget *parent = nullptr)
        : RepairsFrame(false, parent)
    {}
};

// Small windows: the page over a bar of four destinations.
class RepairsMobileView : public RepairsFrame
{
    Q_OBJECT
public:
    explicit RepairsMobileView(QWidget *parent = nullptr)
        : RepairsFrame(true, parent)
    {}
};
