#pragma once

#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/project_stage_group_model.h"

#include <QObject>

#include <QCoroTask>

namespace grid {
template<typename R>
class RecordColumns;
} // namespace grid

// The business's stage groups, loaded whole, for "/project-stage-groups" and the project form's
// stage-group picker. One lives for the login once made (the projects' landing page, the list or
// the project form); a failed load keeps the groups shown. The page size chosen in the
// grid is kept here, so it outlives the screen.
class ProjectStageGroupsController : public QObject
{
    Q_OBJECT
public:
    explicit ProjectStageGroupsController(QObject *parent = nullptr);

    // The login's list, made now when there is none.
    static ProjectStageGroupsController *ofSession();

    api::RecordList<ProjectStageGroupModel> groups;
    Rx<QString> pageSize{QStringLiteral("25")};

    QCoro::Task<> getData();
    // "S/n", "Name", "Total Stage" (the names of its stages, in order) and the row's buttons.
    static grid::RecordColumns<ProjectStageGroupModel> columns();
    static QString stageNames(const ProjectStageGroupModel &group);

    // The stage-group form, new or for the group of `id` as loaded; the list loads again once the
    // form
    // has gone, saved or not.
    void openNew();
    void openEdit(const QString &id);

private:
    void openForm(std::optional<ProjectStageGroupModel> group);
};
