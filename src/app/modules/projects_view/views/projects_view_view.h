#pragma once

#include "app/data/models/project_model.h"
#include "app/widgets/screen_base.h"

#include <QFrame>

class CardListBinding;
template<typename R>
class RecordGrid;
class ProjectsViewController;
class RoundedIconButton;

// "/projects-view" and the landing page's "Projects" tab: the list behind "View All Projects",
// the grid on a large window and the cards on a small one. `backArrow` is off where the page
// stands inside another's content.
QWidget *projectsViewPage(ProjectsViewController *controller, bool backArrow = true);

// The page of projects with its sort and column filters, "Filter", "New Project", Refresh and
// each row's view, edit and delete; the name opens the project.
class ProjectViewLargeScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit ProjectViewLargeScreenView(ProjectsViewController *c, QWidget *parent = nullptr);

    RecordGrid<ProjectModel> *table() const { return m_table; }

private:
    RecordGrid<ProjectModel> *m_table;
};

// A card per project over the pager; Refresh and "Filter" load the first page of 25; the add
// button floats over the bottom right.
class ProjectsViewMobileView : public ScreenBase
{
    Q_OBJECT
public:
    explicit ProjectsViewMobileView(ProjectsViewController *c, QWidget *parent = nullptr);

    CardListBinding *cards() const { return m_cards; }
    RoundedIconButton *addButton() const { return m_add; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    CardListBinding *m_cards;
    RoundedIconButton *m_add;
};

// One project on a small window: its name with view and edit, the client, the team, the status
// and priority chips, and its deadline in the warning colour.
class ProjectCardMobile : public QFrame
{
    Q_OBJECT
public:
    ProjectCardMobile(const ProjectModel &project, ProjectsViewController *c,
                      QWidget *parent = nullptr);

    // "Client Name:   Ravi Nair", "Team:   Anil", "Dead-End: 20-12-2026".
    static QString clientLine(const ProjectModel &project);
    static QString teamLine(const ProjectModel &project);
    static QString deadlineLine(const ProjectModel &project);

protected:
    void paintEvent(QPaintEvent *event) override;
};
