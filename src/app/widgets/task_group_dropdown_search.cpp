#include "app/widgets/task_group_dropdown_search.h"

using namespace Qt::StringLiterals;

namespace {

PickerMember<TaskGroupModel> taskGroupMember()
{
    return {.look = {.hint = u"Select Task Group"_s,
                     .emptyCount = 5,
                     .cap = 20,
                     .width = OverlayWidth::dropDownSearch,
                     .focus = FocusHandOver::toNext,
                     .textSize = 13},
            .display = [](const TaskGroupModel &r) { return r.name.value_or(QString()); },
            .tile =
                [](const TaskGroupModel &r) {
                    return PickerTile{r.name.value_or(QString()), {}, {}};
                },
            .matches = {},
            .search = {},
            .same = {}};
}

} // namespace

TaskGroupDropDownSearch::TaskGroupDropDownSearch(PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::list, taskGroupMember(), std::move(options), parent)
{}
