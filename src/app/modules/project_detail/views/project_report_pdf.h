#pragma once

#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/project_model.h"
#include "app/utils/pdf/pdf_document.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

#include <QCoroTask>

namespace project_report {

// What the report prints, copied from the page when the user asks for it: the worker lays it
// out while the page goes on changing.
struct Shown
{
    ProjectModel project;
    QList<LedgerAioItemModel> items; // oldest first, as the page lists them
    QDateTime printedAt;
};

} // namespace project_report

// A project's report on A4 portrait, one flow over as many sheets as it takes: the project's
// heading with its priority and status, the client, its information and the task checks side by
// side, the description, the money summary as the page shows it ("Adjustments" included when
// above 0, and the due's line naming them), then the related entries, each with this project's
// share, the table breaking between rows. Every sheet's foot reads "Orvane", its number and the
// moment of printing. The bundled Questrial face is embedded and the streams left uncompressed.
class ProjectReportPdf
{
public:
    static pdf::Document document(const project_report::Shown &shown, const QString &family);
    // Laid out and written on a worker; empty bytes when the typeface cannot be read or the
    // layout gives no file.
    static QCoro::Task<QByteArray> generate(project_report::Shown shown);
};
