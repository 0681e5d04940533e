#include "app/widgets/hrm_department_dropdown_search.h"

using namespace Qt::StringLiterals;

namespace {

PickerMember<HrmDepartmentModel> hrmDepartmentMember()
{
    return {.look = {.hint = u"Select Department"_s,
                     .emptyCount = 5,
                     .cap = 20,
                     .width = OverlayWidth::dropDownSearch,
                     .focus = FocusHandOver::stays,
                     .textSize = 13},
            .display = [](const HrmDepartmentModel &r) { return r.name.value_or(QString()); },
            .tile =
                [](const HrmDepartmentModel &r) {
                    return PickerTile{r.name.value_or(QString()), {}, {}};
                },
            .matches = {},
            .search = {},
            .same = {}};
}

} // namespace

HrmDepartmentDropDownSearch::HrmDepartmentDropDownSearch(PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::list, hrmDepartmentMember(), std::move(options), parent)
{}
