#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/project_stage_model.h"
#include "app/routes/arguments/projects.h"
#include "app/routes/page_stack.h"

#include <QObject>

#include <QCoroTask>

// "/add-project-stage": a stage's name and description, new or edited. The stages list reloads
// once the page has gone, saved or not.
class AddProjectStageController : public QObject
{
    Q_OBJECT
public:
    explicit AddProjectStageController(const std::optional<route_args::AddProjectStage> &arguments =
                                           PageStack::arguments(routes::addProjectStage),
                                       QObject *parent = nullptr);

    Rx<bool> isLoading{false};
    bool isEdit() const { return m_isEdit; }

    TextField name{QStringLiteral("Name"), rule::required, rule::hint(QStringLiteral("Name"))};
    TextField description{QStringLiteral("Description"), rule::hint(QStringLiteral("Description"))};
    FormGroup form{name, description};

    // "Edit Project Stage" or "Add New Project Stage".
    QString title() const;
    // `name`, `description`, as typed.
    QByteArray body() const;
    // A stage without a name is refused under its field; else sent, and once the server has
    // kept it the page leaves and says so. A failure keeps the page as typed.
    QCoro::Task<bool> save();
    QCoro::Task<> saveHandler() { co_await save(); }

private:
    bool m_isEdit = false;
    ProjectStageModel m_stage;
};
