#include "app/helpers/table_dropdown_search.h"

#include "app/helpers/picker_sources.h"

using namespace Qt::StringLiterals;

namespace {

QList<TableModel> registeredTables()
{
    const TableListSource *source = provided::find<TableListSource>();
    return source ? source->allTableList() : QList<TableModel>{};
}

PickerMember<TableModel> tableMember()
{
    return {.look = {.hint = u"Select a table"_s,
                     .emptyCount = 10,
                     .cap = std::nullopt,
                     .focus = FocusHandOver::stays},
            .display = [](const TableModel &t) { return t.name.value_or(QString()); },
            .tile =
                [](const TableModel &t) {
                    return PickerTile{t.name.value_or(QString()), {}, {}};
                },
            .matches = {},
            .search = {},
            .same = {}};
}

} // namespace

TableDropDownSearch::TableDropDownSearch(PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::list, tableMember(), std::move(options), parent)
{
    setSource(&registeredTables);
}
