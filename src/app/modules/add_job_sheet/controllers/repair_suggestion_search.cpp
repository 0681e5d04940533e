#include "app/modules/add_job_sheet/controllers/repair_suggestion_search.h"

#include "app/core/container.h"
#include "app/modules/repair_complaints/controllers/repair_suggestions_controller.h"
#include "app/modules/repair_conditions/controllers/repair_conditions_controller.h"

QList<RepairSuggestionModel> matchingRepairSuggestions(const QString &type, const QString &text)
{
    RepairSuggestionsController *master = nullptr;
    if (type == u"complaints")
        master = Container::find<RepairComplaintsController>();
    else if (type == u"conditions")
        master = Container::find<RepairConditionsController>();
    if (!master)
        return {};
    const QList<RepairSuggestionModel> all = master->dataList();
    if (text.isEmpty())
        return all;
    QList<RepairSuggestionModel> found;
    for (const RepairSuggestionModel &s : all) {
        if (s.title.value_or(QString()).contains(text, Qt::CaseInsensitive))
            found.append(s);
    }
    return found;
}
