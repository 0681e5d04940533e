#include "app/widgets/payment_account_dropdown_search.h"

#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;

static PickerMember<AccountModel> paymentAccountMember()
{
    return {
        .look = {.hint = u"Select Payment Account"_s,
                 .cap = std::nullopt,
                 .darkSurfaceTiles = true,
                 .width = OverlayWidth::dropDownSearch},
        .display = [](const AccountModel &a) { return a.name.value_or(QString()); },
        .tile =
            [](const AccountModel &a) {
                return PickerTile{
                    a.name.value_or(QString()), formatting::amount(a.balance.value_or(0)), {}};
            },
        .matches = [](const AccountModel &a, QStringView t) { return pickerContains(a.name, t); },
        .search = {},
        .same = {}};
}

PaymentAccountDropDownSearch::PaymentAccountDropDownSearch(QList<AccountModel> accounts,
                                                           PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::list, paymentAccountMember(), std::move(options), parent)
{
    setRecords(std::move(accounts));
}
