#pragma once

#include "app/data/models/template_model.h"
#include "app/helpers/barcode_item_model.h"
#include "app/helpers/design_studio/template_helper/pdf/label_sheet.h"
#include "app/helpers/template_helper/legacy_documents.h"

#include <QCoro/QCoroTask>
#include <QFuture>
#include <QList>

// Product labels from a version-1 label template ("Barcode" with its nodes in `widgetLines`):
// each item's label as many times as its label count asks, the template's nodes drawn by the
// version-1 renderer with the item's placeholders. This is where the print entry hands every
// version-1 label template.
namespace template_v1 {

// Where a version-1 template puts its labels, or why it cannot: the cells of a page come from
// the template's own counts, which a sheet of paper must state and none may be below 1; paper
// paddings are millimetres, while roll and "Custom" margins and the "Custom" gaps are points
// (stored templates were designed so). An unknown paper is A4 and "Roll58" a 58 mm roll rather
// than a document without pages. No label at all is refused before anything is laid out.
struct BarcodeSheet
{
    design_studio::LabelSheet sheet;
    QString error; // empty when the sheet can be printed
};

BarcodeSheet barcodeSheet(const TemplateModel &templateModel, const QList<qint64> &labelCounts);

QCoro::Task<InvoiceDesign> getBarcodeTemplate(TemplateModel templateModel,
                                              QList<BarcodeItemModel> items);

using BarcodeLabelSnapshot = DocumentSnapshot<QList<BarcodeItemModel>>;

// Lays the labels out and writes them, on the calling thread; no label at all is an error.
InvoiceDesign buildDesign(const BarcodeLabelSnapshot &snapshot);
// The same on a worker thread.
QFuture<InvoiceDesign> writeDesign(BarcodeLabelSnapshot snapshot);

} // namespace template_v1
