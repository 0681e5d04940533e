#pragma once

#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/project_stage_model.h"

#include <QObject>

#include <QCoroTask>

namespace grid {
template<typename R>
class RecordColumns;
} // namespace grid

// The business's project stages, loaded whole, for "/project-stages" and the stage pickers of
// the project and stage-group forms. One lives for the login once made (the projects' landing
// page, the list or a form); a failed load keeps the stages shown. The page size chosen in the
// grid is kept here, so it outlives the screen.
class ProjectStagesController : public QObject
{
    Q_OBJECT
public:
    explicit ProjectStagesController(QObject *parent = nullptr);

    // The login's list, made now when there is none.
    static ProjectStagesController *ofSession();

    api::RecordList<ProjectStageModel> stages;
    Rx<QString> pageSize{QStringLiteral("25")};

    QCoro::Task<> getData();
    // "S/n", "Name", "Description" and the row's buttons.
    static grid::RecordColumns<ProjectStageModel> columns();

    // The stage form, new or for the stage of `id` as loaded; the list loads again once the form
    // has gone, saved or not.
    void openNew();
    void openEdit(const QString &id);

private:
    void openForm(std::optional<ProjectStageModel> stage);
};
