#include "app/widgets/hrm_shift_dropdown_search.h"

using namespace Qt::StringLiterals;

namespace {

PickerMember<HrmShiftModel> hrmShiftMember()
{
    return {.look = {.hint = u"Select Shift"_s,
                     .emptyCount = 5,
                     .cap = 20,
                     .width = OverlayWidth::dropDownSearch,
                     .focus = FocusHandOver::stays,
                     .textSize = 13},
            .display = [](const HrmShiftModel &r) { return r.name.value_or(QString()); },
            .tile =
                [](const HrmShiftModel &r) {
                    return PickerTile{r.name.value_or(QString()), {}, {}};
                },
            .matches = {},
            .search = {},
            .same = {}};
}

} // namespace

HrmShiftDropDownSearch::HrmShiftDropDownSearch(PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::list, hrmShiftMember(), std::move(options), parent)
{}
