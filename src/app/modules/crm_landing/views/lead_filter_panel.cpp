#include "app/modules/crm_landing/views/lead_filter_panel.h"

#include "app/core/form_field.h"
#include "app/data/api/list_filter.h"
#include "app/modules/crm_landing/controllers/crm_board_controller.h"
#include "app/utils/date_periods.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/filter_panel.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString filterDayFormat = u"dd-MM-yyyy"_s;

// The panel's fields, kept as long as the panel.
class LeadFilterFields : public QObject
{
public:
    PeriodField addedOn{u"Added On"_s,
                        [](const DatePeriod::Range &range) { return DatePeriod::text(range); },
                        rule::hint(u"Select Date"_s)};
    std::vector<std::unique_ptr<TextField>> custom;
    FormGroup form;
};

} // namespace

namespace lead_filter_panel {

CustomDialogue *open(CrmBoardController *board, QWidget *context)
{
    if (!board)
        return nullptr;
    auto *fields = new LeadFilterFields;
    const lead_search::Filters &now = board->filters;
    const QDate from = QDate::fromString(now.createdFrom, filterDayFormat);
    const QDate to = QDate::fromString(now.createdTo, filterDayFormat);
    if (from.isValid() && to.isValid())
        fields->addedOn.setValue(DatePeriod::Range{from, to});
    bindPeriod(fields->addedOn);
    fields->form.add(fields->addedOn);
    for (const stage_item_model::DataLine &line : now.customFieldFilterLines) {
        auto field = std::make_unique<TextField>(line.key.value_or(QString()));
        field->setValue(line.value.value_or(QString()));
        fields->form.add(*field);
        fields->custom.push_back(std::move(field));
    }
    const QPointer guarded(board);
    const QPointer<LeadFilterFields> held(fields);
    CustomDialogue *panel = openFilterPanel(
        fields->form,
        [guarded, held] {
            if (!guarded || !held)
                return;
            lead_search::Filters &f = guarded->filters;
            const std::optional<DatePeriod::Range> &range = held->addedOn.value();
            f.createdFrom = range ? range->start.toString(filterDayFormat) : QString();
            f.createdTo = range ? range->end.toString(filterDayFormat) : QString();
            for (size_t i = 0;
                 i < held->custom.size() && qsizetype(i) < f.customFieldFilterLines.size(); ++i)
                f.customFieldFilterLines[qsizetype(i)].value = held->custom[i]->value();
            f.pageNo = 0;
            startTask(guarded->getStageItems());
        },
        [guarded] {
            if (!guarded)
                return;
            lead_search::Filters &f = guarded->filters;
            const lead_search::Filters cleared;
            f.searchText = cleared.searchText;
            f.addedByFilterId = cleared.addedByFilterId;
            f.createdFrom = cleared.createdFrom;
            f.createdTo = cleared.createdTo;
            f.contactFilterId = cleared.contactFilterId;
            f.staffFilterId = cleared.staffFilterId;
            f.stageActivityFrom = cleared.stageActivityFrom;
            f.stageActivityTo = cleared.stageActivityTo;
            f.columnFilters.clear();
            for (stage_item_model::DataLine &line : f.customFieldFilterLines)
                line.value = QString();
            f.selectedStageTabIndex = 0;
            f.pageNo = 0;
            Q_EMIT guarded->filtersReset();
            startTask(guarded->getStageItems());
        },
        context);
    if (panel)
        fields->setParent(panel);
    else
        delete fields;
    return panel;
}

} // namespace lead_filter_panel
