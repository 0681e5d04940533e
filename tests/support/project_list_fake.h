#pragma once

// The selected location's projects for the project pickers, read from the fake server's
// "project" as the projects' list reads its first page, for tests of screens outside the
// projects area that reach the list through ProjectListSource.

#include "app/core/provided.h"
#include "app/data/api/paged_list.h"
#include "app/helpers/project_list_source.h"

#include <memory>

namespace project_list {

class FakeProjects : public ProjectListSource
{
public:
    api::RecordList<ProjectModel> projects{[]() -> QCoro::Task<api::Result<QList<ProjectModel>>> {
        api::Query query;
        query.append({QStringLiteral("pageNo"), QStringLiteral("0")});
        api::Result<api::Page<ProjectModel>> page =
            co_await api::page<ProjectModel>(QStringLiteral("project"), std::move(query));
        if (!page)
            co_return page.error();
        co_return std::move(page->records);
    }};

    const api::RecordList<ProjectModel> &projectList() const override { return projects; }
    void loadProjectList() override { projects.loadOnce(); }
};

// Installs `fake` as the pickers' projects for the life of the returned guard.
inline std::shared_ptr<void> provideProjects(FakeProjects *fake)
{
    provided::provide<ProjectListSource>([fake] { return fake; });
    return std::shared_ptr<void>(nullptr, [](void *) { provided::provide<ProjectListSource>({}); });
}

} // namespace project_list
