#include "app/widgets/landing_tabs.h"

#include "app/widgets/custom_side_navigation_bar.h"

#include <QLayout>
#include <QVBoxLayout>

#include <algorithm>

LandingTabs::LandingTabs(int count, std::function<QWidget *(int tab)> make, QWidget *parent)
    : QStackedWidget(parent)
    , m_make(std::move(make))
{
    // An empty stand-in a tab until its page is first chosen keeps the positions the tabs'.
    for (int i = 0; i < std::max(count, 1); ++i) {
        m_made.append(nullptr);
        addWidget(new QWidget);
    }
}

void LandingTabs::setSideMenu(QWidget *host, QList<SideEntry> entries, bool expanded,
                              std::function<void(int tab)> choose, const QString &objectName)
{
    m_sideHost = host;
    m_entries = std::move(entries);
    m_expanded = expanded;
    m_choose = std::move(choose);
    m_sideName = objectName;
    if (!host->layout()) {
        auto *column = new QVBoxLayout(host);
        column->setContentsMargins(0, 0, 0, 0);
    }
    rebuildSideMenu();
}

QWidget *LandingTabs::page(int tab)
{
    tab = std::clamp(tab, 0, int(m_made.size()) - 1);
    if (m_made[tab])
        return m_made[tab];
    QWidget *made = m_make ? m_make(tab) : nullptr;
    if (!made)
        made = new QWidget;
    QWidget *old = widget(tab);
    insertWidget(tab, made);
    removeWidget(old);
    old->deleteLater();
    m_made[tab] = made;
    return made;
}

void LandingTabs::showTab(int tab)
{
    m_shown = std::clamp(tab, 0, int(m_made.size()) - 1);
    setCurrentWidget(page(m_shown));
    if (m_sideHost)
        rebuildSideMenu();
}

void LandingTabs::rebuildSideMenu()
{
    QList<CustomSideMenuItem *> items;
    for (const SideEntry &entry : std::as_const(m_entries)) {
        const int tab = entry.tab;
        const std::function<void(int)> choose = m_choose;
        auto *item = new CustomSideMenuItem(
            entry.title, entry.icon,
            [choose, tab] {
                if (choose)
                    choose(tab);
            },
            tab == m_shown, m_expanded);
        item->setObjectName(QStringLiteral("sideMenu:") + entry.title);
        items.append(item);
    }
    auto *side = new CustomSideNavigationBar(items, m_expanded);
    side->setObjectName(m_sideName);
    QLayout *host = m_sideHost->layout();
    while (QLayoutItem *item = host->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    host->addWidget(side);
    m_side = side;
}
