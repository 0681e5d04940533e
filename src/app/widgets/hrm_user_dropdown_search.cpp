#include "app/widgets/hrm_user_dropdown_search.h"

using namespace Qt::StringLiterals;

namespace {

QString hrmUserName(const HrmUserModel &r)
{
    return r.firstName.value_or(QString()) + u' ' + r.lastName.value_or(QString());
}

PickerMember<HrmUserModel> hrmUserMember()
{
    return {.look = {.hint = u"Select HRM User"_s,
                     .emptyCount = 5,
                     .cap = 20,
                     .width = OverlayWidth::dropDownSearch,
                     .focus = FocusHandOver::stays,
                     .textSize = 13},
            .display = [](const HrmUserModel &r) { return hrmUserName(r); },
            .tile =
                [](const HrmUserModel &r) {
                    return PickerTile{hrmUserName(r), {}, {}};
                },
            .matches =
                [](const HrmUserModel &r, QStringView text) {
                    return pickerContains(r.firstName, text) || pickerContains(r.lastName, text);
                },
            .search = {},
            .same = {}};
}

} // namespace

HrmUserDropDownSearch::HrmUserDropDownSearch(PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::list, hrmUserMember(), std::move(options), parent)
{}
