#include "app/widgets/grid/record_columns.h"

void grid::detail::applyLooks(GridColumn &column, look::Looks looks)
{
    using namespace look;
    if (looks & centre)
        column.alignment = Qt::AlignCenter;
    if (looks & right)
        column.alignment = Qt::AlignRight | Qt::AlignVCenter;
    if (looks & (money | number)) {
        column.type = ColumnType::number;
        column.pattern = looks & money ? QStringLiteral("#,###.##") : QStringLiteral("#,###");
    }
    if (looks & date) {
        column.type = ColumnType::date;
        column.pattern = QStringLiteral("dd-MM-yyyy");
    }
    if (looks & paisa) {
        column.type = ColumnType::number;
        column.pattern = QStringLiteral("0.00");
    }
    if (looks & total)
        column.footer = FooterKind::sum;
    if (looks & totalLabel)
        column.footer = FooterKind::label;
    column.frozen = looks & frozen;
    column.hidden = looks & hidden;
    column.noMenu = looks & noMenu;
    column.noFilter = looks & noFilter;
}
