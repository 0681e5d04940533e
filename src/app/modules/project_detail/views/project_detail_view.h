#pragma once

#include "app/widgets/detail_page.h"

#include <QPointer>

class ProjectDetailController;

// A project's page: its information, client and stages, the money summary with the accounts'
// totals, and the related entries, each opening its document. A large window shows the
// "Summary" and "Transaction" tabs beside the "Project Info" panel; a small one the "Info",
// "Summary" and "Transaction" tabs. The tab shown is the page's own and survives the rebuilds a
// reload makes.
class ProjectDetailView : public DetailPage
{
    Q_OBJECT
public:
    explicit ProjectDetailView(bool small, QWidget *parent = nullptr);

    int tab() const { return m_tab; }
    void setTab(int tab);

private:
    void build(DetailPage &page, bool small);

    QPointer<ProjectDetailController> m_controller;
    int m_tab = 0;
};

// The route's page: the gate "View Project Reports" over the two layouts.
QWidget *projectDetailPage();
