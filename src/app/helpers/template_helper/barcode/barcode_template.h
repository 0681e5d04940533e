#pragma once

#include "app/data/models/template_model.h"
#include "app/helpers/barcode_item_model.h"
#include "app/helpers/template_helper/legacy_documents.h"

#include <QCoro/QCoroTask>
#include <QFuture>
#include <QList>

// Product labels from a version-1 label template ("Barcode" with its nodes in `widgetLines`):
// each item's label as many times as its label count asks, the template's nodes drawn by the
// version-1 renderer with the item's placeholders. This is where the print entry hands every
// version-1 label template. Until the label engine of its own lays them out, the labels go onto
// the version-2 label sheet in the template's page format (its margins, gaps and cells).
namespace template_v1 {

QCoro::Task<InvoiceDesign> getBarcodeTemplate(TemplateModel templateModel,
                                              QList<BarcodeItemModel> items);

using BarcodeLabelSnapshot = DocumentSnapshot<QList<BarcodeItemModel>>;

// Lays the labels out and writes them, on the calling thread; no label at all is an error.
InvoiceDesign buildDesign(const BarcodeLabelSnapshot &snapshot);
// The same on a worker thread.
QFuture<InvoiceDesign> writeDesign(BarcodeLabelSnapshot snapshot);

} // namespace template_v1
