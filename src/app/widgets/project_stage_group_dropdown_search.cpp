#include "app/widgets/project_stage_group_dropdown_search.h"

using namespace Qt::StringLiterals;

namespace {

PickerMember<ProjectStageGroupModel> projectStageGroupMember()
{
    return {.look = {.hint = u"Select A Stage Group"_s,
                     .emptyCount = 5,
                     .cap = 20,
                     .width = OverlayWidth::dropDownSearch,
                     .focus = FocusHandOver::stays,
                     .textSize = 13},
            .display = [](const ProjectStageGroupModel &r) { return r.name.value_or(QString()); },
            .tile =
                [](const ProjectStageGroupModel &r) {
                    return PickerTile{r.name.value_or(QString()), {}, {}};
                },
            .matches = {},
            .search = {},
            .same = {}};
}

} // namespace

ProjectStageGroupDropDownSearch::ProjectStageGroupDropDownSearch(PickerOptions options,
                                                                 QWidget *parent)
    : SearchPicker(PickerKind::list, projectStageGroupMember(), std::move(options), parent)
{}
