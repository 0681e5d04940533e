#pragma once

#include "app/core/form_field.h"
#include "app/data/api/list_filter.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/project_model.h"
#include "app/helpers/project_list_source.h"

#include <QObject>

#include <QCoroTask>

namespace grid {
template<typename R>
class RecordColumns;
struct ConditionTitles;
} // namespace grid

// The projects of the selected location a page at a time: the filter panel's search, customer,
// status and priority, the grid's sort and column filters, all applied by the server. A load
// waits for the changes to pause (reloadPause), so a burst of them sends one request, as things
// stand at the last; only the latest reply is shown and ends the busy state. The project pickers
// of other areas read the first page of the location through ProjectListSource.
class ProjectsViewController
    : public QObject
    , public ProjectListSource
{
    Q_OBJECT
public:
    static constexpr int reloadPause = 500; // ms
    static constexpr int defaultPageSize = 25;
    static inline constexpr QStringView viewPermission = u"View All Projects";

    explicit ProjectsViewController(QObject *parent = nullptr);

    // "Pending", "Processing", "Completed"; "Low", "Normal", "Medium", "High".
    static const QStringList &statusList();
    static const QStringList &priorityList();

    // "project?location=…&limit=…&pageNo=…", then the panel's keys that are set, the sort and
    // the column filters (project_query::queryOrder).
    api::PagedList<ProjectModel> projects;
    TextField search;
    // Among the sundry debtors and creditors; its id is what the list is narrowed to.
    PickerField<AccountModel> customer;
    ChoiceField status;
    ChoiceField priority;
    // "Filter" is filterHandler; "Reset" has emptied the fields, then resetFilterHandler.
    api::ListFilter filter;

    static grid::RecordColumns<ProjectModel> columns();
    // The server's names of the comparisons: "Search" for a cell that contains the text.
    static grid::ConditionTitles conditionTitles();

    // The project pickers' list: the first page of the location, loaded when a picker first
    // asks, again only after a load that failed.
    const api::RecordList<ProjectModel> &projectList() const override { return m_pickerList; }
    void loadProjectList() override;
    // The pickers' list again, for the location now selected, when one was asked for already.
    void followLocation();

    // The page on screen again, with the panel as it stands now.
    void getData();
    // The pager: page `page` (from 0) of `size` projects.
    void getDataByPage(int page, int size);
    // The first page of 25.
    void filterHandler();
    // The panel's fields emptied; the first page, of the page size chosen.
    void resetFilterHandler();

    // "/project-detail" of the project.
    static void openDetail(const ProjectModel &project);
    // "/add-project" for `project`, which loads the first page of 25 again when it closes.
    void openEdit(const ProjectModel &project);
    // "/add-project" for a new project; the page on screen loads again when it closes, unless
    // `reloads` is off (the small window's add button, the dashboard's "New Project").
    void openNew(bool reloads = true);
    // "Are you sure you want to remove <name>"; Yes asks the server, and once it has removed the
    // project, "Project Deleted Successfully" and the page again. A refusal keeps the page.
    QCoro::Task<bool> deleteProjectHandler(ProjectModel project);

private:
    api::Query ownKeys() const;

    api::RecordList<ProjectModel> m_pickerList;
};
