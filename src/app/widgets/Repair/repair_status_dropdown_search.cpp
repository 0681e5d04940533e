#include "app/widgets/Repair/repair_status_dropdown_search.h"

using namespace Qt::StringLiterals;

namespace {

PickerMember<RepairStatusModel> repairStatusMember()
{
    return {.look = {.hint = u"Select Status"_s,
                     .emptyCount = 5,
                     .cap = 20,
                     .width = OverlayWidth::dropDownSearch,
                     .focus = FocusHandOver::stays,
                     .textSize = 14},
            .display = [](const RepairStatusModel &r) { return r.name.value_or(QString()); },
            .tile =
                [](const RepairStatusModel &r) {
                    return PickerTile{r.name.value_or(QString()), {}, {}};
                },
            .matches = {},
            .search = {},
            .same = {}};
}

} // namespace

RepairStatusDropDownSearch::RepairStatusDropDownSearch(PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::list, repairStatusMember(), std::move(options), parent)
{}

void RepairStatusDropDownSearch::onNameSelected(std::function<void(const QString &)> callback)
{
    onSelected([callback = std::move(callback)](const RepairStatusModel &status) {
        callback(status.name.value_or(QString()));
    });
}
