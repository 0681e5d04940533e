#pragma once

#include <QList>
#include <QPointer>
#include <QStackedWidget>
#include <QString>

#include <functional>

class CustomSideNavigationBar;

// The pages of a module landing's tabs (CRM, human resources): each made the first time its
// tab is chosen, then kept, so a page's state lives as long as the landing. On a large window
// the landing's side bar goes in `sideHost` and is made anew, with the chosen entry marked,
// every time a tab is shown; a small window's foot bar stays the landing's own.
class LandingTabs : public QStackedWidget
{
    Q_OBJECT
public:
    // One entry of the side bar: its title, an SVG asset, and the tab it shows.
    struct SideEntry
    {
        QString title;
        QString icon;
        int tab;
    };

    // `make` gives the page of a tab (0 to count - 1) when it is first chosen.
    LandingTabs(int count, std::function<QWidget *(int tab)> make, QWidget *parent = nullptr);

    // The side bar: `entries` in order in `host`, titled beside their icons when `expanded`;
    // an entry chosen calls `choose` with its tab. Each entry is named "sideMenu:<title>".
    void setSideMenu(QWidget *host, QList<SideEntry> entries, bool expanded,
                     std::function<void(int tab)> choose, const QString &objectName);

    // The page of a tab, made now if it was not yet; a tab outside the range is the last one.
    QWidget *page(int tab);
    // Whether the page of `tab` has been made.
    bool isMade(int tab) const { return tab >= 0 && tab < m_made.size() && m_made[tab]; }
    // Shows `tab` (clamped to the range), making its page if needed, and marks it on the side
    // bar.
    void showTab(int tab);
    int shownTab() const { return m_shown; }
    CustomSideNavigationBar *sideMenu() const { return m_side; }

private:
    void rebuildSideMenu();

    std::function<QWidget *(int)> m_make;
    QList<QWidget *> m_made;
    int m_shown = 0;
    QPointer<QWidget> m_sideHost;
    QList<SideEntry> m_entries;
    bool m_expanded = false;
    std::function<void(int)> m_choose;
    QString m_sideName;
    QPointer<CustomSideNavigationBar> m_side;
};
