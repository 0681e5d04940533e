#include "app/widgets/cost_centre_dropdown_search.h"

#include "app/data/api/services/cost_centre_services.h"

using namespace Qt::StringLiterals;

static PickerMember<CostCentreModel> costCentreMember(std::shared_ptr<QString> category)
{
    return {.look = {.hint = u"Select Cost Centre"_s,
                     .titleLines = 2,
                     .outline = true,
                     .focus = FocusHandOver::toNext},
            .display = [](const CostCentreModel &c) { return c.name.value_or(QString()); },
            .tile =
                [](const CostCentreModel &c) {
                    return PickerTile{
                        c.name.value_or(QString()), c.description.value_or(QString()), {}};
                },
            .matches = {},
            .search =
                [category](QString trimmed) {
                    return CostCentreServices::getCostCenters(
                        {{u"search"_s, trimmed}, {u"parentCategory"_s, *category}});
                },
            .same = {},
            .tellsFailure = true};
}

CostCentreDropDownSearch::CostCentreDropDownSearch(QString parentCategoryId, PickerOptions options,
                                                   QWidget *parent)
    : CostCentreDropDownSearch(std::make_shared<QString>(std::move(parentCategoryId)),
                               std::move(options), parent)
{}

CostCentreDropDownSearch::CostCentreDropDownSearch(std::shared_ptr<QString> category,
                                                   PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::server, costCentreMember(category), std::move(options), parent)
    , m_category(std::move(category))
{}

void CostCentreDropDownSearch::setParentCategory(QString parentCategoryId)
{
    *m_category = std::move(parentCategoryId);
}
