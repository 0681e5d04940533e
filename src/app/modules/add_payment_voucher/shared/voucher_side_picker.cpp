#include "app/modules/add_payment_voucher/shared/voucher_side_picker.h"

#include "app/modules/add_payment_voucher/shared/voucher_line.h"

using namespace Qt::StringLiterals;

SearchPicker<QString> *voucherSidePicker(PickerOptions options)
{
    const auto name = [](const QString &side) {
        return side == voucher_line::credit ? u"Credit"_s : u"Debit"_s;
    };
    PickerMember<QString> member{
        .look = {.hint = u"Credit"_s, .emptyCount = 2, .cap = std::nullopt},
        .display = name,
        .tile =
            [name](const QString &side) {
                return PickerTile{name(side), {}, {}};
            },
        .matches = [](const QString &, QStringView) { return true; },
        .search = {},
        .same = {}};
    auto *picker = new SearchPicker<QString>(PickerKind::list, std::move(member), options);
    picker->setRecords({voucher_line::debit.toString(), voucher_line::credit.toString()});
    return picker;
}
