#include "app/widgets/cost_category_dropdown_search.h"

#include "app/data/api/services/cost_centre_services.h"

using namespace Qt::StringLiterals;

static PickerMember<CostCategoryModel> costCategoryMember()
{
    return {.look = {.hint = u"Select Cost Category"_s, .titleLines = 2, .outline = true},
            .display = [](const CostCategoryModel &c) { return c.name.value_or(QString()); },
            .tile =
                [](const CostCategoryModel &c) {
                    return PickerTile{
                        c.name.value_or(QString()), c.description.value_or(QString()), {}};
                },
            .matches = {},
            .search =
                [](QString trimmed) {
                    return CostCentreServices::getCostCategories({{u"search"_s, trimmed}});
                },
            .same = {},
            .tellsFailure = true};
}

CostCategoryDropDownSearch::CostCategoryDropDownSearch(PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::server, costCategoryMember(), std::move(options), parent)
{}
