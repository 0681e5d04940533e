#include "app/widgets/report_frame/report_columns.h"

using namespace Qt::StringLiterals;

namespace report_frame {

grid::GridColumn textColumn(QString title, QString field, double width, bool frozen,
                            grid::FooterKind footer)
{
    return {.title = std::move(title),
            .field = std::move(field),
            .width = width,
            .minWidth = width,
            .frozen = frozen,
            .footer = footer};
}

grid::GridColumn figureColumn(QString title, QString field, double width, QString pattern, bool sum)
{
    return {.title = std::move(title),
            .field = std::move(field),
            .type = grid::ColumnType::number,
            .pattern = std::move(pattern),
            .width = width,
            .minWidth = width,
            .footer = sum ? grid::FooterKind::sum : grid::FooterKind::none};
}

grid::GridColumn dateColumn(QString title, QString field, double width)
{
    return {.title = std::move(title),
            .field = std::move(field),
            .type = grid::ColumnType::date,
            .pattern = u"dd-MM-yyyy"_s,
            .width = width,
            .minWidth = width};
}

grid::GridColumn keyColumn()
{
    return {.title = u"ID"_s, .field = u"id"_s, .width = 5, .minWidth = 5, .hidden = true};
}

QString queryValue(const api::Query &query, const QString &key)
{
    for (const auto &[name, value] : query) {
        if (name == key)
            return value;
    }
    return {};
}

} // namespace report_frame
