#pragma once

#include "app/widgets/screen_base.h"

class HrmMyportalLandingController;
class HrmMyPortalAppBarAccountButton;
class LandingTabs;
class ModuleBottomBar;
class QLabel;

// The portal on a small window: the business logo, a reload of the home page and the account
// button over the page chosen in the bottom bar ("Dashboard", "Staff", "Attendance",
// "Settings"). Each page is made when first chosen and kept.
class HrmMyportalLandingSmallscreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit HrmMyportalLandingSmallscreenView(QWidget *parent = nullptr);

    ModuleBottomBar *bottomBar() const { return m_bottom; }
    LandingTabs *pages() const { return m_pages; }
    HrmMyPortalAppBarAccountButton *accountButton() const { return m_account; }

    // The page of the bottom bar's `index`; the stand-alone pages are shown in the frame.
    static QWidget *makePage(int index);

    // Back from another page is the home page; the home page is the employee's only page.
    bool handleBackRequest() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showPage();

    HrmMyportalLandingController *m_c;
    LandingTabs *m_pages;
    ModuleBottomBar *m_bottom;
    HrmMyPortalAppBarAccountButton *m_account;
    QLabel *m_logo;
};

// The portal on a medium or large window offers no pages: "HRM" and the account button over
// the invitation to use the full application.
class HrmMyportalLandingLargescreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit HrmMyportalLandingLargescreenView(QWidget *parent = nullptr);

    HrmMyPortalAppBarAccountButton *accountButton() const { return m_account; }

private:
    HrmMyPortalAppBarAccountButton *m_account;
};
