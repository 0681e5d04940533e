#include "app/widgets/permission_dropdown_search.h"

using namespace Qt::StringLiterals;

namespace {

PickerMember<UserRoleModel> permissionMember()
{
    return {.look = {.hint = u"Select Role"_s,
                     .emptyCount = 0,
                     .cap = 20,
                     .width = OverlayWidth::dropDownSearch,
                     .focus = FocusHandOver::toNext,
                     .textSize = 13},
            .display = [](const UserRoleModel &r) { return r.name.value_or(QString()); },
            .tile =
                [](const UserRoleModel &r) {
                    return PickerTile{r.name.value_or(QString()), {}, {}};
                },
            .matches = {},
            .search = {},
            .same = {}};
}

} // namespace

PermissionDropDownSearch::PermissionDropDownSearch(PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::list, permissionMember(), std::move(options), parent)
{}
