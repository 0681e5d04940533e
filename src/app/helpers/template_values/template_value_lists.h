#pragma once

#include "app/data/models/invoice_value_model.h"

#include <QList>
#include <QString>

// The placeholders the template designers offer, one fixed list per kind of document, in the
// order the picker shows them. Each is built on first use and never changes.
const QList<TemplateValueModel> &invoiceValueList();
const QList<TemplateValueModel> &jobsheetValueList();
const QList<TemplateValueModel> &purchaseValueList();
const QList<TemplateValueModel> &voucherValueList();
const QList<TemplateValueModel> &kotValueList();
const QList<TemplateValueModel> &barcodeValueList();

// The list a template of the type offers: the job sheet's for job sheets and their labels, the
// invoice's for invoices and any type without a list of its own.
const QList<TemplateValueModel> &templateValueListFor(const QString &templateType);

// `value` where `catalogue` holds it as a key, as a value picker is to start with; otherwise
// nothing (a placeholder the catalogue does not offer is kept in the node, not shown).
QString knownValue(const QList<TemplateValueModel> &catalogue, const QString &value);
