#include "app/widgets/project_stage_dropdown_search.h"

using namespace Qt::StringLiterals;

namespace {

PickerMember<ProjectStageModel> projectStageMember()
{
    return {.look = {.hint = u"Select Project Stage"_s,
                     .emptyCount = 5,
                     .cap = 20,
                     .width = OverlayWidth::dropDownSearch,
                     .focus = FocusHandOver::toNext,
                     .textSize = 13},
            .display = [](const ProjectStageModel &r) { return r.name.value_or(QString()); },
            .tile =
                [](const ProjectStageModel &r) {
                    return PickerTile{
                        r.name.value_or(QString()), r.description.value_or(QString()), {}};
                },
            .matches = {},
            .search = {},
            .same = {}};
}

} // namespace

ProjectStageDropDownSearch::ProjectStageDropDownSearch(PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::list, projectStageMember(), std::move(options), parent)
{}
