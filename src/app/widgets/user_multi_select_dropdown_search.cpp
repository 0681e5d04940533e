#include "app/widgets/user_multi_select_dropdown_search.h"

using namespace Qt::StringLiterals;

bool UserMultiSelectDropdownSearch::sameUser(const UserModel &a, const UserModel &b)
{
    if (a.id || b.id)
        return a.id == b.id;
    return a == b;
}

bool UserMultiSelectDropdownSearch::userMatches(const UserModel &user, QStringView text)
{
    return pickerContains(user.name, text) ||
           (user.phone && QString::number(*user.phone).contains(text, Qt::CaseInsensitive));
}

static PickerMember<UserModel> userMultiSelectMember()
{
    return {.look = {.hint = u"Select Staff"_s,
                     .cap = std::nullopt,
                     .outline = true,
                     .maxHeight = 200,
                     .textSize = 14},
            .display = [](const UserModel &u) { return u.name.value_or(QString()); },
            .tile =
                [](const UserModel &u) {
                    return PickerTile{u.name.value_or(QString()),
                                      u.phone ? QString::number(*u.phone) : QString(),
                                      {},
                                      AvatharHelper::user(u, 32, 14)};
                },
            .matches = &UserMultiSelectDropdownSearch::userMatches,
            .search = {},
            .same = &UserMultiSelectDropdownSearch::sameUser};
}

UserMultiSelectDropdownSearch::UserMultiSelectDropdownSearch(QList<UserModel> users,
                                                             RxList<UserModel> *selected,
                                                             PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::list, userMultiSelectMember(), std::move(options), parent, true)
{
    bindSelection(selected);
    setRecords(std::move(users));
}
