#pragma once

#include "app/helpers/template_values/template_document.h"
#include "app/helpers/template_values/template_value_context.h"

#include <QString>

#include <optional>

// What a node of a version-2 template adds to its text: the form that owns a custom field, and
// the copy kind an invoice print asked for.
struct TemplateValueOptions
{
    std::optional<QString> customFieldValueRef = {};
    std::optional<QString> printType = {};
};

// The text a node of a version-2 template prints: a "General" value has the placeholders of the
// template type's document replaced ("Invoice" and "InvoicePos" a sale, "JobSheet" a job sheet,
// "Barcode" a label line, "PurchaseVoucher" a purchase, "Voucher" a voucher, "KOT" and "KotPos" a
// ticket, "JobSheetLabel" a job-sheet label); a "Custom Field" value is the id of the custom
// field whose value prints. Any other template type prints nothing. Throws WrongDocumentError
// when the document is not of the type's kind.
QString getValue(const TemplateValueContext &context, const QString &text,
                 const QString &templateType, const TemplateDocument &document,
                 const QString &valueType = QStringLiteral("General"),
                 const TemplateValueOptions &options = {});
QString getValue(const QString &text, const QString &templateType, const TemplateDocument &document,
                 const QString &valueType = QStringLiteral("General"),
                 const TemplateValueOptions &options = {});

// The value of the custom field `id` of the document: a job sheet's own, an invoice's or a
// job-sheet label's through its job sheet when `reference` is "jobSheet"; the empty text for
// anything else, a field the job sheet has no line for included.
QString getCustomFieldValue(const QString &id, const QString &templateType,
                            const QString &reference, const TemplateDocument &document);
