#include "app/widgets/bom_dropdown_search.h"

using namespace Qt::StringLiterals;

namespace {

PickerMember<BillOfMaterialModel> bomMember()
{
    return {
        .look = {.hint = u"Select B.O.M"_s,
                 .emptyCount = 5,
                 .cap = 20,
                 .width = OverlayWidth::dropDownSearch,
                 .focus = FocusHandOver::toNext,
                 .textSize = 13},
        .display = [](const BillOfMaterialModel &r) { return r.name.value_or(QString()); },
        .tile =
            [](const BillOfMaterialModel &r) {
                return PickerTile{r.name.value_or(QString()), r.narration.value_or(QString()), {}};
            },
        .matches = {},
        .search = {},
        .same = {}};
}

} // namespace

BomDropDownSearch::BomDropDownSearch(PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::list, bomMember(), std::move(options), parent)
{}

BomDropDownSearchMobile::BomDropDownSearchMobile(PickerOptions options, QWidget *parent)
    : SearchPicker(
          PickerKind::list,
          [] {
              PickerMember<BillOfMaterialModel> m = bomMember();
              m.look.width = OverlayWidth::window95;
              return m;
          }(),
          std::move(options), parent)
{}
