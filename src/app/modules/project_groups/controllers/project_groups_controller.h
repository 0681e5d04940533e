#pragma once

#include "app/data/api/paged_list.h"
#include "app/data/models/project_group_model.h"

#include <QObject>

#include <QCoroTask>

namespace grid {
template<typename R>
class RecordColumns;
} // namespace grid

// The business's project groups, loaded whole, for "/project-groups" and the project form's group
// list. One lives for the login once made; a failed load keeps the groups shown.
class ProjectGroupsController : public QObject
{
    Q_OBJECT
public:
    static inline constexpr QStringView permission = u"Project Management";

    explicit ProjectGroupsController(QObject *parent = nullptr);

    static ProjectGroupsController *ofSession();

    api::RecordList<ProjectGroupModel> groups;

    QCoro::Task<> getData();
    // "S/n", "Name", "Description" and the row's edit button.
    static grid::RecordColumns<ProjectGroupModel> columns();

    // The group form, new or for the group of `id` as loaded; the groups load again once the
    // form has gone, saved or not.
    void openNew();
    void openEdit(const QString &id);

private:
    void openForm(std::optional<ProjectGroupModel> group);
};
