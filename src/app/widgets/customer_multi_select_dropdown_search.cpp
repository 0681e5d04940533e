#include "app/widgets/customer_multi_select_dropdown_search.h"

#include "app/data/api/services/master_services.h"
#include "app/data/api/session_location.h"

using namespace Qt::StringLiterals;

static PickerMember<AccountModel> customerMultiSelectMember()
{
    return {
        .look = {.hint = u"Select Account"_s, .outline = true, .maxHeight = 200, .textSize = 14},
        .display = [](const AccountModel &a) { return a.name.value_or(QString()); },
        .tile =
            [](const AccountModel &a) {
                return PickerTile{a.name.value_or(QString()),
                                  a.phone ? QString::number(*a.phone) : QString(),
                                  {},
                                  AvatharHelper::account(a)};
            },
        .matches = {},
        .search =
            [](QString trimmed) {
                return MasterServices::searchAccounts(api::selectedLocationId(),
                                                      {{u"search"_s, trimmed}, {u"type"_s, {}}});
            },
        .same = [](const AccountModel &a, const AccountModel &b) { return a.id == b.id; },
        .tellsFailure = true};
}

CustomerMultiSelectDropdownSearch::CustomerMultiSelectDropdownSearch(RxList<AccountModel> *selected,
                                                                     PickerOptions options,
                                                                     QWidget *parent)
    : SearchPicker(PickerKind::server, customerMultiSelectMember(), std::move(options), parent,
                   true)
{
    bindSelection(selected);
}
