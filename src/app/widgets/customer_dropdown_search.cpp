#include "app/widgets/customer_dropdown_search.h"

#include "app/data/api/services/master_services.h"
#include "app/data/api/session_location.h"
#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;

PickerTile CustomerDropDownSearch::accountTile(const AccountModel &account)
{
    const QString type = account.type.value_or(QString());
    const bool party = type == u"sundry-debtors"_s || type == u"sundry-creditors"_s;
    const QString phone = account.phone ? QString::number(*account.phone) : QString();
    return {account.name.value_or(QString()), party ? phone : type,
            formatting::amount(account.balance.value_or(0))};
}

static PickerMember<AccountModel> customerMember(const QStringList &types)
{
    return {.look = {.hint = u"Select Account"_s, .titleLines = 2, .outline = true},
            .display = [](const AccountModel &a) { return a.name.value_or(QString()); },
            .tile = &CustomerDropDownSearch::accountTile,
            .matches = {},
            .search =
                [types](QString trimmed) {
                    return MasterServices::searchAccounts(
                        api::selectedLocationId(),
                        {{u"search"_s, trimmed}, {u"type"_s, types.join(u',')}});
                },
            .same = {},
            .tellsFailure = true};
}

CustomerDropDownSearch::CustomerDropDownSearch(QStringList accountTypes, PickerOptions options,
                                               QWidget *parent)
    : SearchPicker(PickerKind::server, customerMember(accountTypes), std::move(options), parent)
{}
