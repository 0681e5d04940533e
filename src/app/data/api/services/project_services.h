#pragma once

#include "app/data/api/failure_toast.h"
#include "app/data/api/paged.h"
#include "app/data/models/project_group_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/project_stage_group_model.h"
#include "app/data/models/project_stage_model.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <boost/json/object.hpp>

// Every REST call of projects and their groups, stages and stage groups. A reply counts only
// when its "success" is true: a read (or a write that answers a record) the server refused is a
// refusal (api::isAnsweredRefusal), a write answered with "success" other than true is false.
// Nothing is told here: the screen tells a failed call by the client's text and then what failed
// (project_failures), a refusal by what failed alone; a false write stands for itself. Ids and
// the location go into paths percent-encoded.
namespace project_failures {
inline const QString projects = QStringLiteral("Projects Fetching Failed");
inline const QString deleted = QStringLiteral("Project Delete Failed");
inline const QString project = QStringLiteral("Project Data Fetching Failed");
inline const QString report = QStringLiteral("Project Report Fetching Failed");
inline const QString groups = QStringLiteral("Project Groups Fetching Failed");
inline const QString groupAdded = QStringLiteral("Project Groups Adding Failed");
inline const QString groupEdited = QStringLiteral("Project Groups Edit Failed");
inline const QString stageGroups = QStringLiteral("Project Stage Group Fetching Failed");
inline const QString stages = QStringLiteral("Project Stage Fetching Failed");
inline const QString projectAdded = QStringLiteral("Project Adding Failed");
inline const QString projectUpdated = QStringLiteral("Projects Update Failed");
inline const QString stageCreated = QStringLiteral("Create Project Stage Failed");
inline const QString stageUpdated = QStringLiteral("Update Project Stage Failed");
inline const QString stageGroupCreated = QStringLiteral("Create Project Stage Group Failed");
inline const QString stageGroupUpdated = QStringLiteral("Update Project Stage Group Failed");

// How a screen tells a failure of the call `what` names.
inline api::FailureToast told(const QString &what)
{
    return api::FailureToast::followedBy(what).refusalAs(what);
}
} // namespace project_failures

class ProjectServices
{
public:
    // GET "project?<query>": one page of projects.
    static QCoro::Task<api::Result<api::Page<ProjectModel>>> getAllProjects(api::Query query);
    // DELETE "project/delete/<id>".
    static QCoro::Task<api::Result<bool>> deleteProject(QString id);
    static QCoro::Task<api::Result<ProjectModel>> getProjectDetails(QString id);
    // The report's "data" as it came.
    static QCoro::Task<api::Result<boost::json::object>> getProjectReport(QString id);
    static QCoro::Task<api::Result<QList<ProjectGroupModel>>> getAllProjectGroups();
    // The group the server sends back, not the one sent.
    static QCoro::Task<api::Result<ProjectGroupModel>> createProjectGroups(QByteArray body);
    static QCoro::Task<api::Result<ProjectGroupModel>> editProjectGroups(QByteArray body);
    // GET "project/app/dashboard/report?location=<selected location>": its "data" as it came
    // (its screen tells a failure in the client's text alone).
    static QCoro::Task<api::Result<boost::json::object>> getDashboardData();
    static QCoro::Task<api::Result<QList<ProjectStageGroupModel>>> getStageGroups();
    static QCoro::Task<api::Result<QList<ProjectStageModel>>> getStages();
    static QCoro::Task<api::Result<ProjectModel>> createProject(QByteArray body);
    static QCoro::Task<api::Result<ProjectModel>> updateProjects(QByteArray body);
    static QCoro::Task<api::Result<bool>> createStage(QByteArray body);
    static QCoro::Task<api::Result<bool>> updateStage(QString id, QByteArray body);
    static QCoro::Task<api::Result<bool>> createStageGroup(QByteArray body);
    static QCoro::Task<api::Result<bool>> updateStageGroup(QString id, QByteArray body);
};
