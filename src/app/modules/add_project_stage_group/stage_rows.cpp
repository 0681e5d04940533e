#include "app/modules/add_project_stage_group/stage_rows.h"

#include "app/utils/formatting.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace stage_rows {

QString capped(const QString &typed)
{
    const std::optional<double> value = percentageOf(typed);
    return value && *value > 100 ? u"100"_s : typed;
}

std::optional<double> percentageOf(const QString &typed)
{
    // Digits with at most one point, as the cell lets them be typed: "." alone is no number.
    static const QRegularExpression number(u"^(\\d+\\.?\\d*|\\.\\d+)$"_s);
    if (!number.match(typed).hasMatch())
        return std::nullopt;
    return typed.toDouble();
}

QString percentageText(const StageRow &row)
{
    return formatting::plainNumber(row.percentage);
}

QString taskTitles(const StageRow &row)
{
    QStringList titles;
    for (const Task &task : row.tasks)
        titles.append(task.title.value_or(QString()));
    return titles.join(u", "_s);
}

QString stageName(const StageRow &row)
{
    return row.stage.name.value_or(QString());
}

bool holdsStage(const QList<StageRow> &rows, const std::optional<QString> &id)
{
    if (!id || id->isEmpty())
        return false;
    for (const StageRow &row : rows) {
        if (row.stage.id == id)
            return true;
    }
    return false;
}

} // namespace stage_rows
