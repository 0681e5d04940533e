#include "app/helpers/project_dropdown_search.h"

#include "app/helpers/project_list_source.h"

using namespace Qt::StringLiterals;

namespace {

QList<ProjectModel> listedProjects()
{
    const ProjectListSource *source = provided::find<ProjectListSource>();
    return source ? source->projectList().get() : QList<ProjectModel>{};
}

PickerMember<ProjectModel> projectMember()
{
    // The whole page the list holds, in its order, for an empty field.
    return {.look = {.hint = u"Select Project"_s,
                     .emptyCount = 25,
                     .cap = std::nullopt,
                     .width = OverlayWidth::dropDownSearch},
            .display = [](const ProjectModel &p) { return p.name.value_or(QString()); },
            .tile =
                [](const ProjectModel &p) {
                    return PickerTile{p.name.value_or(QString()),
                                      p.customer ? p.customer->name.value_or(QString()) : QString(),
                                      {}};
                },
            .matches = {},
            .search = {},
            .same = {}};
}

} // namespace

ProjectDropDownSearch::ProjectDropDownSearch(PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::list, projectMember(), std::move(options), parent)
{
    setSource(&listedProjects);
    if (ProjectListSource *source = provided::find<ProjectListSource>()) {
        // A list that arrives while the options are open shows in them at once.
        QObject::connect(&source->projectList(), &RxBase::changed, this,
                         [this] { refreshOptions(); });
        source->loadProjectList();
    }
}
