#include "app/widgets/variation_dropdown_search.h"

using namespace Qt::StringLiterals;

namespace {

PickerMember<VariationModel> variationMember()
{
    return {.look = {.hint = u"Please select a variation"_s,
                     .emptyCount = 3,
                     .cap = std::nullopt,
                     .width = OverlayWidth::dropDownSearch},
            .display = [](const VariationModel &v) { return v.name.value_or(QString()); },
            .tile =
                [](const VariationModel &v) {
                    return PickerTile{v.name.value_or(QString()), v.itemLines.join(u','),
                                      v.isFixed.value_or(false) ? u"Fixed"_s : u"Any"_s};
                },
            .matches = {},
            .search = {},
            .same = {}};
}

} // namespace

VariationDropDownSearch::VariationDropDownSearch(PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::list, variationMember(), std::move(options), parent)
{}
