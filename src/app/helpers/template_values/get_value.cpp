#include "app/helpers/template_values/get_value.h"

#include "app/helpers/template_values/document_values.h"
#include "app/helpers/template_values/invoice_values.h"
#include "app/helpers/template_values/job_sheet_values.h"

using namespace Qt::StringLiterals;

namespace get_value_impl {

template<typename R>
const R &documentAs(const TemplateDocument &document, const QString &templateType, const char *kind)
{
    if (const auto *held = std::get_if<std::reference_wrapper<const R>>(&document))
        return held->get();
    throw WrongDocumentError("Template type \"" + templateType.toStdString() + "\" prints " + kind +
                             ", not the document given");
}

QString jobSheetField(const QString &id, const JobSheetModel *sheet)
{
    if (!sheet)
        return {};
    if (!sheet->dataLines)
        return {};
    for (const stage_item_model::DataLine &line : *sheet->dataLines) {
        if (line.customFieldId == id)
            return line.value.value_or(QString());
    }
    return {};
}

} // namespace get_value_impl

using namespace get_value_impl;

QString getCustomFieldValue(const QString &id, const QString &templateType,
                            const QString &reference, const TemplateDocument &document)
{
    if (templateType == u"Invoice") {
        const SaleModel &sale = documentAs<SaleModel>(document, templateType, "a sale");
        if (reference != u"jobSheet")
            return {};
        return jobSheetField(id, sale.jobSheetData ? &*sale.jobSheetData : nullptr);
    }
    if (templateType == u"JobSheet") {
        // The lookup never fails the document: another record has no job-sheet fields.
        const auto *sheet = std::get_if<std::reference_wrapper<const JobSheetModel>>(&document);
        return jobSheetField(id, sheet ? &sheet->get() : nullptr);
    }
    if (templateType == u"JobSheetLabel") {
        const BarcodeJobSheetModel &label =
            documentAs<BarcodeJobSheetModel>(document, templateType, "a job-sheet label");
        if (reference != u"jobSheet")
            return {};
        return jobSheetField(id, &label.labelJobSheet);
    }
    return {};
}

QString getValue(const TemplateValueContext &context, const QString &text,
                 const QString &templateType, const TemplateDocument &document,
                 const QString &valueType, const TemplateValueOptions &options)
{
    if (valueType == u"Custom Field")
        return getCustomFieldValue(text, templateType,
                                   options.customFieldValueRef.value_or(QString()), document);
    if (templateType == u"Invoice" || templateType == u"InvoicePos")
        return getInvoiceValue(context, text,
                               documentAs<SaleModel>(document, templateType, "a sale"),
                               options.printType.value_or(QString()));
    if (templateType == u"JobSheet")
        return getJobSheetValue(context, text,
                                documentAs<JobSheetModel>(document, templateType, "a job sheet"));
    if (templateType == u"Barcode")
        return getBarcodeValue(
            context, text, documentAs<BarcodeItemModel>(document, templateType, "a product label"));
    if (templateType == u"PurchaseVoucher")
        return getPurchaseValue(context, text,
                                documentAs<PurchaseModel>(document, templateType, "a purchase"));
    if (templateType == u"Voucher")
        return getVoucherValue(context, text,
                               documentAs<VoucherModel>(document, templateType, "a voucher"));
    if (templateType == u"KOT" || templateType == u"KotPos")
        return getKOTValue(context, text,
                           documentAs<KotModel>(document, templateType, "a kitchen order ticket"));
    if (templateType == u"JobSheetLabel")
        return getJobSheetValue(
            context, text,
            documentAs<BarcodeJobSheetModel>(document, templateType, "a job-sheet label")
                .labelJobSheet);
    return {};
}

QString getValue(const QString &text, const QString &templateType, const TemplateDocument &document,
                 const QString &valueType, const TemplateValueOptions &options)
{
    return getValue(TemplateValueContext::fromSession(), text, templateType, document, valueType,
                    options);
}
