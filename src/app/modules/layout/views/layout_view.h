#pragma once

#include <QFrame>
#include <QPointer>

class AppBarLargeScreen;
class BottomBar;
class LayoutController;
class LocalNavigator;
class QShortcut;
class ResponsiveWidget;
class SideMenu;
class SyncingOverlay;

// The content area of both layouts: the nested navigator under a loading cover (a translucent
// barrier with a progress ring around the application icon) while the session is busy.
class ContentArea : public QWidget
{
    Q_OBJECT
public:
    explicit ContentArea(QWidget *parent = nullptr);

    LocalNavigator *navigator() const { return m_navigator; }
    bool isCovered() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refreshCover();

    LocalNavigator *m_navigator;
    QWidget *m_cover;
};

// The side drawer of the layout: a barrier over the page and the side menu sliding in from
// the left. A press on the barrier closes it.
class LayoutDrawer : public QWidget
{
    Q_OBJECT
public:
    explicit LayoutDrawer(QWidget *parent);

    void open();
    void close();
    bool isOpen() const { return m_open; }
    SideMenu *menu() const { return m_menu; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_panel;
    SideMenu *m_menu;
    bool m_open = false;
};

// The large layout (windows from 1366 logical pixels): the side menu as a 260-pixel panel on
// the left, and the top bar over the content area on the right.
class LargeScreen : public QWidget
{
    Q_OBJECT
public:
    LargeScreen(ContentArea *content, QWidget *parent = nullptr);

    SideMenu *sideMenu() const { return m_menu; }
    QWidget *topBar() const { return m_topBar; }

private:
    SideMenu *m_menu;
    QWidget *m_topBar;
};

// The compact layout (narrower windows): the top bar, the content area and, below 768
// logical pixels, the bottom bar.
class SmallScreen : public QWidget
{
    Q_OBJECT
public:
    SmallScreen(LayoutController *controller, ContentArea *content, QWidget *parent = nullptr);

    QWidget *topBar() const { return m_topBar; }
    // Null on a medium window.
    BottomBar *bottomBar() const { return m_bottomBar; }

private:
    QWidget *m_topBar;
    BottomBar *m_bottomBar = nullptr;
};

// The bottom bar of small windows: "Home", "Invoice", "Stock", "More". Choosing destination i
// calls LayoutController::indexHandler(i); the selection follows selectedIndex.
class BottomBar : public QWidget
{
    Q_OBJECT
public:
    explicit BottomBar(LayoutController *controller, QWidget *parent = nullptr);

    static QStringList labels();
    int selectedIndex() const;
    // The rectangle of destination `index`, for tests and accessibility.
    QRect destinationRect(int index) const;

    QSize sizeHint() const override { return {400, 64}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPointer<LayoutController> m_controller;
};

// The page of "/layout": the frame of every signed-in business user's work. It covers itself
// with the "Syncing Data" panel while the start-up checklist runs, then shows the large or the
// compact layout by the window's width, with one content area whose nested navigator keeps its
// stack across the change. Alt+I shows the inventory list in a window-sized dialog and Alt+Space
// opens the global search; Esc goes back one step on the top-level navigator when it can.
class LayoutView : public QFrame
{
    Q_OBJECT
public:
    explicit LayoutView(QWidget *parent = nullptr);

    ContentArea *content() const { return m_content; }
    ResponsiveWidget *responsive() const { return m_responsive; }
    LayoutDrawer *drawer() const { return m_drawer; }
    SyncingOverlay *syncing() const { return m_syncing; }
    // The arrangement shown now (LargeScreen or SmallScreen).
    QWidget *arrangement() const;

    // The shortcut actions.
    void showInventory();
    void showSearch();
    void goBack();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void closeDrawerOnNarrowWindow();

    ContentArea *m_content;
    ResponsiveWidget *m_responsive;
    LayoutDrawer *m_drawer;
    SyncingOverlay *m_syncing = nullptr;
};
