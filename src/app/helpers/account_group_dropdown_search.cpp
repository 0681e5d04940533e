#include "app/helpers/account_group_dropdown_search.h"

#include "app/helpers/account_group_source.h"
#include "app/helpers/settings_getters.h"

using namespace Qt::StringLiterals;

namespace {

QList<AccountGroupModel> groupsOffered()
{
    return isAccountGroupEnabled() ? accountGroupsOnHand() : QList<AccountGroupModel>();
}

PickerMember<AccountGroupModel> accountGroupMember()
{
    return {.look = {.hint = u"Select Group"_s,
                     .emptyCount = 20,
                     .width = OverlayWidth::dropDownSearch,
                     .focus = FocusHandOver::toNext,
                     .textSize = 13},
            .display = [](const AccountGroupModel &g) { return g.name.value_or(QString()); },
            .tile =
                [](const AccountGroupModel &g) {
                    return PickerTile{g.name.value_or(QString()), {}, {}};
                },
            .matches = {},
            .search = {},
            .same = {}};
}

} // namespace

AccountGroupDropDownSearch::AccountGroupDropDownSearch(PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::list, accountGroupMember(), std::move(options), parent)
{
    setObjectName(u"accountGroupPicker"_s);
    setSource(&groupsOffered);
}
