#pragma once

#include "app/data/api/base_api.h"
#include "app/data/models/stage_item_model.h"
#include "app/widgets/grid/grid_types.h"

#include <QList>
#include <QString>

#include <optional>

// The lead search of the CRM board: the query of "crm/lead/search" built from the board's
// filters, and the page of leads it brings split over the stages of the active pipeline.
namespace lead_search {

// One column filter of the leads table: the column's field ("name", "cf.<id>", "all"), the title
// of the filter type ("Search", "Equals", ...) and the typed value.
struct ColumnFilter
{
    QString field;
    QString typeTitle;
    QString value;
};

struct SortedColumn
{
    QString field;
    bool ascending = true;
};

// What the board searches with; an empty text is a filter not set.
struct Filters
{
    bool isKanbanMode = true;
    int pageNo = 0;
    int limit = 25;
    int selectedStageTabIndex = 0; // 0 is "All"; an index without a tab counts as "All"
    QString searchText;
    QString addedByFilterId;
    QString createdFrom; // "dd-MM-yyyy"; the range is sent only with both ends
    QString createdTo;
    QString contactFilterId;
    QString staffFilterId;
    std::optional<SortedColumn> sort;
    QString stageActivityFrom;
    QString stageActivityTo;
    QList<ColumnFilter> columnFilters;
    QList<stage_item_model::DataLine> customFieldFilterLines;
};

struct Built
{
    api::Query query;
    int activeFilterCount = 0;
    // The stage tab the search leaves selected: a global search shows every stage.
    int selectedStageTabIndex = 0;
};

// "All" followed by the name of each stage (an empty text for a stage without one).
QStringList stageTabs(const QList<StageModel> &stages);

// The query of one lead search. A global search with a text sends the text and every stage
// alone; otherwise the view mode, the page, the stages and every filter set, each counted as
// the Filter button's badge counts them.
Built build(const Filters &filters, const QList<StageModel> &stages, bool isGlobalSearch);

// One entry of a list the server splits on "," and ":": pieces a user typed are escaped, so
// that a "," or ":" in them stays inside their own piece once the query is read.
QString piece(const QString &text);

// The leads table's sort and column filters as the grid asks for them, under "sort" and "filter"
// with each piece escaped as the lead search sends it.
api::Query tableSorting(const grid::GridPageRequest &request);
// The table's page, sort and column filters read back from a query of the table's list
// ("pageNo", "limit", tableSorting's keys) into `filters`, in table mode.
void readTablePage(Filters &filters, const api::Query &query);

// Gives each stage the leads of `leads` whose parent it is, by ascending sortIndex (unset is
// 0; leads of equal index keep the page's order). Returns the position of the first stage that
// received a lead, or -1.
qsizetype splitOverStages(QList<StageModel> &stages, const QList<StageItemModel> &leads);

// Where a lead dragged from `oldIndex` to drop place `newIndex` (counted with the lead still in
// its list) stands once taken out and put back.
qsizetype positionAfterRemoval(qsizetype oldIndex, qsizetype newIndex);

} // namespace lead_search
