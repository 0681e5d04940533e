#include "app/helpers/design_studio/utils/get_template.h"

#include "app/helpers/design_studio/template_helper/invoice/document_design.h"
#include "app/utils/log.h"

using namespace Qt::StringLiterals;

namespace design_studio {

namespace studio_dispatch {

using TemplateHelper::DocumentKind;

// The document a type prints; a sale for every type outside the list.
DocumentKind kindFor(const QString &type)
{
    if (type == u"JobSheet"_s)
        return DocumentKind::JobSheet;
    if (type == u"Barcode"_s)
        return DocumentKind::LabelItem;
    if (type == u"PurchaseVoucher"_s)
        return DocumentKind::Purchase;
    if (type == u"Voucher"_s)
        return DocumentKind::Voucher;
    if (type == u"KOT"_s)
        return DocumentKind::Kot;
    if (type == u"JobSheetLabel"_s)
        return DocumentKind::JobSheetLabel;
    return DocumentKind::Sale;
}

QString wrongDocument(const TemplateModel &templateModel, const PrintDocument &document)
{
    const QString type = templateModel.type.value_or(QString());
    return TemplateHelper::wrongDocumentError({{}, kindFor(type), false}, type, document);
}

} // namespace studio_dispatch

QCoro::Task<invoice_v2::InvoiceDesign> getTemplate(TemplateModel templateModel,
                                                   PrintDocument document)
{
    using namespace invoice_v2;
    if (const QString error = studio_dispatch::wrongDocument(templateModel, document);
        !error.isEmpty())
        co_return InvoiceDesign{{}, error};
    const QString type = templateModel.type.value_or(QString());
    if (type == u"Invoice"_s)
        co_return co_await getInvoiceDesign(
            std::move(templateModel), std::get<SaleModel>(std::move(document)), u"customer"_s);
    if (type == u"JobSheet"_s)
        co_return co_await getJobSheetTemplate(std::move(templateModel),
                                               std::get<JobSheetModel>(std::move(document)));
    if (type == u"Barcode"_s)
        co_return co_await getBarcodeTemplate(
            std::move(templateModel), std::get<QList<BarcodeItemModel>>(std::move(document)));
    if (type == u"PurchaseVoucher"_s)
        co_return co_await getPurchaseTemplate(std::move(templateModel),
                                               std::get<PurchaseModel>(std::move(document)));
    if (type == u"Voucher"_s)
        co_return co_await getVoucherTemplate(std::move(templateModel),
                                              std::get<VoucherModel>(std::move(document)));
    if (type == u"KOT"_s)
        co_return co_await getKotTemplate(std::move(templateModel),
                                          std::get<KotModel>(std::move(document)));
    if (type == u"JobSheetLabel"_s)
        co_return co_await getJobSheetLabelTemplate(
            std::move(templateModel), std::get<QList<BarcodeJobSheetModel>>(std::move(document)));
    // Every other type prints the sale through the invoice builder. A kitchen-ticket type would
    // have its values looked up on a ticket, which a sale is not: they are read as a receipt's.
    if (type == u"KotPos"_s)
        templateModel.type = u"InvoicePos"_s;
    co_return co_await getInvoiceDesign(std::move(templateModel),
                                        std::get<SaleModel>(std::move(document)));
}

PreviewPages getScreenTemplate(const TemplateModel &templateModel, const PrintDocument &document)
{
    static const QStringList previewed{u"Invoice"_s,         u"JobSheet"_s, u"Barcode"_s,
                                       u"PurchaseVoucher"_s, u"Voucher"_s,  u"KOT"_s,
                                       u"JobSheetLabel"_s};
    const QString type = templateModel.type.value_or(QString());
    if (!previewed.contains(type))
        return {};
    if (const QString error = studio_dispatch::wrongDocument(templateModel, document);
        !error.isEmpty()) {
        writeLog(u"[WARNING] No preview: "_s + error);
        return {};
    }
    if (type == u"Invoice"_s)
        return getScreenInvoiceDesign(templateModel, std::get<SaleModel>(document));
    if (type == u"JobSheet"_s)
        return getScreenJobSheetTemplate(templateModel, std::get<JobSheetModel>(document));
    if (type == u"Barcode"_s)
        return getScreenBarcodeTemplate(templateModel, std::get<QList<BarcodeItemModel>>(document));
    if (type == u"PurchaseVoucher"_s)
        return getScreenPurchaseVoucherTemplate(templateModel, std::get<PurchaseModel>(document));
    if (type == u"Voucher"_s)
        return getScreenVoucherTemplate(templateModel, std::get<VoucherModel>(document));
    if (type == u"KOT"_s)
        return getScreenKotTemplate(templateModel, std::get<KotModel>(document));
    return getScreenJobSheetLabelTemplate(templateModel,
                                          std::get<QList<BarcodeJobSheetModel>>(document));
}

} // namespace design_studio
