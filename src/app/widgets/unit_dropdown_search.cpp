#include "app/widgets/unit_dropdown_search.h"

#include "app/data/api/services/product_services.h"

using namespace Qt::StringLiterals;

namespace {

PickerMember<UnitModel> unitMember()
{
    return {.look = {.hint = u"Select Unit"_s,
                     .titleLines = 2,
                     .outline = true,
                     .darkSurfaceTiles = true,
                     .elevation = 1},
            .display = [](const UnitModel &u) { return u.name.value_or(QString()); },
            .tile =
                [](const UnitModel &u) {
                    return PickerTile{u.name.value_or(QString()), u.name.value_or(QString()),
                                      u.shortName.value_or(QString())};
                },
            .matches = {},
            .search = [](QString text) { return pickerPage(ProductServices::getUnits(text)); },
            .same = {},
            .tellsFailure = true};
}

} // namespace

UnitDropDownSearch::UnitDropDownSearch(PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::server, unitMember(), std::move(options), parent)
{}
