#include "app/widgets/project_dropdown_search.h"

#include "app/data/api/services/project_services.h"
#include "app/data/api/session_location.h"

using namespace Qt::StringLiterals;

namespace {

PickerMember<ProjectModel> projectMember()
{
    return {.look = {.hint = u"Select Project"_s,
                     .width = OverlayWidth::dropDownSearch,
                     .trimSearch = false},
            .display = [](const ProjectModel &p) { return p.name.value_or(QString()); },
            .tile =
                [](const ProjectModel &p) {
                    return PickerTile{p.name.value_or(QString()),
                                      p.customer ? p.customer->name.value_or(QString()) : QString(),
                                      {}};
                },
            .matches = {},
            .search =
                [](QString text) {
                    return ProjectServices::getAllProjects(
                        {{u"search"_s, text}, {u"location"_s, api::selectedLocationId()}});
                },
            .same = {}};
}

} // namespace

ProjectDropDownSearch::ProjectDropDownSearch(PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::server, projectMember(), std::move(options), parent)
{}
