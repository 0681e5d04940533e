#pragma once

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
// when its "success" is true. A read that fails is told by the client's text and then the
// call's own ("Projects Fetching Failed"); a write answered with "success" other than true is
// false, told by nothing more. Ids and the location go into paths percent-encoded.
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
    // GET "project/app/dashboard/report?location=<selected location>": its "data" as it came.
    // Told by the client's text alone.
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
