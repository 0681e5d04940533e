#include "app/modules/crm_landing/controllers/lead_search.h"

#include "app/data/api/url_encode.h"

#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lead_search {

namespace {

QString joinedStageIds(const QList<StageModel> &stages)
{
    QStringList ids;
    for (const StageModel &stage : stages)
        ids.append(stage.id.value_or(QString()));
    return ids.join(u',');
}

} // namespace

QStringList stageTabs(const QList<StageModel> &stages)
{
    QStringList tabs{u"All"_s};
    for (const StageModel &stage : stages)
        tabs.append(stage.name.value_or(QString()));
    return tabs;
}

QString piece(const QString &text)
{
    return UrlEncode::component(text);
}

Built build(const Filters &filters, const QList<StageModel> &stages, bool isGlobalSearch)
{
    Built out;
    out.selectedStageTabIndex = filters.selectedStageTabIndex;
    if (isGlobalSearch && !filters.searchText.isEmpty()) {
        out.query.append({u"search"_s, filters.searchText});
        out.query.append({u"parent"_s, joinedStageIds(stages)});
        out.selectedStageTabIndex = 0;
        out.activeFilterCount = 1;
        return out;
    }

    int count = 0;
    api::Query &q = out.query;
    q.append({u"isKanbanMode"_s, filters.isKanbanMode ? u"true"_s : u"false"_s});
    q.append({u"pageNo"_s, QString::number(filters.pageNo)});
    q.append({u"limit"_s, QString::number(filters.limit)});

    // A tab of a name two stages share stands for the first of them.
    const QStringList tabs = stageTabs(stages);
    const int tab = filters.selectedStageTabIndex;
    const StageModel *chosen = nullptr;
    if (tab > 0 && tab < tabs.size()) {
        const auto it = std::find_if(stages.cbegin(), stages.cend(), [&](const StageModel &s) {
            return s.name.value_or(QString()) == tabs.at(tab);
        });
        if (it != stages.cend())
            chosen = &*it;
    }
    if (chosen) {
        q.append({u"parent"_s, chosen->id.value_or(QString())});
        ++count;
    } else {
        q.append({u"parent"_s, joinedStageIds(stages)});
    }

    const auto sendIfSet = [&](const QString &key, const QString &value) {
        if (value.isEmpty())
            return;
        q.append({key, value});
        ++count;
    };
    sendIfSet(u"search"_s, filters.searchText);
    sendIfSet(u"addedBy"_s, filters.addedByFilterId);
    if (!filters.createdFrom.isEmpty() && !filters.createdTo.isEmpty()) {
        q.append({u"createdFrom"_s, filters.createdFrom});
        q.append({u"createdTo"_s, filters.createdTo});
        ++count;
    }
    sendIfSet(u"contact"_s, filters.contactFilterId);
    sendIfSet(u"staff"_s, filters.staffFilterId);
    if (filters.sort) {
        q.append({u"sort"_s, piece(filters.sort->field) + u':' +
                                 (filters.sort->ascending ? u"ascending"_s : u"descending"_s)});
    }
    if (!filters.stageActivityFrom.isEmpty() && !filters.stageActivityTo.isEmpty()) {
        q.append({u"stageActivityFrom"_s, filters.stageActivityFrom});
        q.append({u"stageActivityTo"_s, filters.stageActivityTo});
        ++count;
    }
    if (!filters.columnFilters.isEmpty()) {
        QStringList entries;
        for (const ColumnFilter &f : filters.columnFilters)
            entries.append(piece(f.field) + u':' + piece(f.typeTitle) + u':' + piece(f.value));
        q.append({u"filter"_s, entries.join(u',')});
    }
    QStringList custom;
    for (const stage_item_model::DataLine &line : filters.customFieldFilterLines) {
        const QString value = line.value.value_or(QString());
        if (value.isEmpty())
            continue;
        custom.append(piece(line.customFieldId.value_or(QString())) + u':' + piece(value) + u':' +
                      piece(line.customFieldType.value_or(QString())));
        ++count;
    }
    if (!custom.isEmpty())
        q.append({u"customFields"_s, custom.join(u',')});

    out.activeFilterCount = count;
    return out;
}

api::Query tableSorting(const grid::GridPageRequest &request)
{
    api::Query q;
    if (request.sort && !request.sort->field.isEmpty() &&
        request.sort->order != grid::SortOrder::none) {
        q.append(
            {u"sort"_s, piece(request.sort->field) + u':' +
                            (request.sort->order == grid::SortOrder::descending ? u"descending"_s
                                                                                : u"ascending"_s)});
    }
    QStringList entries;
    for (const grid::GridFilterRow &f : request.filters)
        entries.append(piece(f.field) + u':' + piece(f.op) + u':' + piece(f.value));
    if (!entries.isEmpty())
        q.append({u"filter"_s, entries.join(u',')});
    return q;
}

void readTablePage(Filters &filters, const api::Query &query)
{
    filters.isKanbanMode = false;
    filters.sort.reset();
    filters.columnFilters.clear();
    // Every piece was escaped, so a raw ":" or "," is always a separator.
    const auto plain = [](const QString &text) { return QUrl::fromPercentEncoding(text.toUtf8()); };
    for (const auto &[key, value] : query) {
        if (key == u"pageNo"_s) {
            filters.pageNo = value.toInt();
        } else if (key == u"limit"_s) {
            filters.limit = value.toInt();
        } else if (key == u"sort"_s) {
            const qsizetype colon = value.lastIndexOf(u':');
            if (colon > 0)
                filters.sort =
                    SortedColumn{plain(value.left(colon)), value.mid(colon + 1) != u"descending"_s};
        } else if (key == u"filter"_s) {
            for (const QString &entry : value.split(u',', Qt::SkipEmptyParts)) {
                const QStringList parts = entry.split(u':');
                if (parts.size() == 3)
                    filters.columnFilters.append(
                        {plain(parts.at(0)), plain(parts.at(1)), plain(parts.at(2))});
            }
        }
    }
}

qsizetype splitOverStages(QList<StageModel> &stages, const QList<StageItemModel> &leads)
{
    qsizetype first = -1;
    for (qsizetype i = 0; i < stages.size(); ++i) {
        StageModel &stage = stages[i];
        QList<StageItemModel> lines;
        if (stage.id) {
            for (const StageItemModel &lead : leads) {
                if (lead.parent == *stage.id)
                    lines.append(lead);
            }
        }
        std::stable_sort(lines.begin(), lines.end(),
                         [](const StageItemModel &a, const StageItemModel &b) {
                             return a.sortIndex.value_or(0) < b.sortIndex.value_or(0);
                         });
        if (first < 0 && !lines.isEmpty())
            first = i;
        stage.stageItemLines = std::move(lines);
    }
    return first;
}

qsizetype positionAfterRemoval(qsizetype oldIndex, qsizetype newIndex)
{
    return oldIndex < newIndex ? newIndex - 1 : newIndex;
}

} // namespace lead_search
