#pragma once

#include "app/data/models/job_sheet_model.h"
#include "app/helpers/template_values/template_value_context.h"

#include <QString>

// A job-sheet template's text with the placeholders of the job sheet replaced; the job-sheet
// labels print through it too.
QString getJobSheetValue(const TemplateValueContext &context, const QString &text,
                         const JobSheetModel &jobSheet);
QString getJobSheetValue(const QString &text, const JobSheetModel &jobSheet);

// The composed lines of a job sheet, which the invoice of a repair prints as well.
namespace template_values {

// "Display -Yes, Speaker -No, Camera -N/A".
QString checkLines(const QList<job_sheet_model::CheckList> &list);
// "Battery x1, Screen x2".
QString partLines(const std::optional<QList<SparesUsedModel>> &spares);
// "Charger, Cover".
QString accessoryNames(const QList<job_sheet_model::Accessories> &accessories);
// "Charger (A12)" and "Cover" on lines of their own.
QString accessoryLines(const QList<job_sheet_model::Accessories> &accessories);
// A job sheet's lists are absent until the server sends them: nothing to print.
inline QString checkLines(const std::optional<QList<job_sheet_model::CheckList>> &list)
{
    return list ? checkLines(*list) : QString();
}
inline QString accessoryNames(const std::optional<QList<job_sheet_model::Accessories>> &list)
{
    return list ? accessoryNames(*list) : QString();
}
inline QString accessoryLines(const std::optional<QList<job_sheet_model::Accessories>> &list)
{
    return list ? accessoryLines(*list) : QString();
}
// The customer's complaints, a line for each comma-separated piece.
QString problemLines(const std::optional<QString> &problems);

} // namespace template_values
