#include "app/helpers/template_helper/preview_documents.h"

#include "app/helpers/design_studio/template_helper/pdf/render_rules.h"
#include "app/helpers/template_helper/preview_node_renderer.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/utils/log.h"

using namespace Qt::StringLiterals;

namespace legacy_preview_documents {

using TemplateHelper::PreviewAssets;
using TemplateHelper::PreviewPages;

std::vector<pdf::ElementPtr> rootNodes(const TemplateModel &templateModel,
                                       const TemplateDocument &document,
                                       const design_studio::RenderPage &page,
                                       const PreviewAssets &assets)
{
    std::vector<pdf::ElementPtr> nodes;
    nodes.reserve(size_t(templateModel.widgetLines.size()));
    for (const TemplateWidgetModel &node : templateModel.widgetLines)
        nodes.push_back(TemplateHelper::getPreviewWidgetFromJson(node, document, page, assets));
    return nodes;
}

PreviewPages paged(const TemplateModel &templateModel, const TemplateDocument &document,
                   qsizetype lineCount)
{
    // A summary takes the styles of the table drawn before it in this preview only.
    const TableStylesDocument styles;
    const PreviewAssets assets = PreviewAssets::fromTemplate(templateModel.widgetLines);
    return design_studio::documentPreviewPages(
        templateModel, lineCount, [&](const design_studio::RenderPage &page) {
            return rootNodes(templateModel, document, page, assets);
        });
}

} // namespace legacy_preview_documents

TemplateHelper::PreviewDocument
TemplateHelper::getPreviewTemplate(const TemplateModel &templateModel,
                                   const PrintDocument &document)
{
    using namespace legacy_preview_documents;
    const QString type = templateModel.type.value_or(QString());
    static const QStringList previewed{u"Invoice"_s, u"JobSheet"_s, u"Barcode"_s,
                                       u"PurchaseVoucher"_s, u"Voucher"_s};
    if (!previewed.contains(type))
        return {};
    if (QString error = wrongDocumentError(templateRoute(templateModel), type, document);
        !error.isEmpty()) {
        writeLog(u"[WARNING] No preview: "_s + error);
        return {{}, std::move(error)};
    }
    if (type == u"Invoice"_s)
        return {getPreviewInvoiceDesign(templateModel, std::get<SaleModel>(document)), {}};
    if (type == u"JobSheet"_s)
        return {getPreviewJobSheetTemplate(templateModel, std::get<JobSheetModel>(document)), {}};
    if (type == u"PurchaseVoucher"_s)
        return {getPreviewPurchaseVoucherTemplate(templateModel, std::get<PurchaseModel>(document)),
                {}};
    if (type == u"Voucher"_s)
        return {getPreviewVoucherTemplate(templateModel, std::get<VoucherModel>(document)), {}};
    // The label preview belongs to the label engine, which has none for version 1 yet.
    return {};
}

TemplateHelper::PreviewPages
TemplateHelper::getPreviewInvoiceDesign(const TemplateModel &templateModel, const SaleModel &sale)
{
    return legacy_preview_documents::paged(templateModel, std::cref(sale),
                                           sale.itemLines ? sale.itemLines->size() : 0);
}

TemplateHelper::PreviewPages
TemplateHelper::getPreviewVoucherTemplate(const TemplateModel &templateModel,
                                          const VoucherModel &voucher)
{
    return legacy_preview_documents::paged(
        templateModel, std::cref(voucher),
        voucher.transactionLines ? voucher.transactionLines->size() : 0);
}

TemplateHelper::PreviewPages
TemplateHelper::getPreviewPurchaseVoucherTemplate(const TemplateModel &templateModel,
                                                  const PurchaseModel &purchase)
{
    return legacy_preview_documents::paged(templateModel, std::cref(purchase),
                                           purchase.itemLines ? purchase.itemLines->size() : 0);
}

TemplateHelper::PreviewPages
TemplateHelper::getPreviewJobSheetTemplate(const TemplateModel &templateModel,
                                           const JobSheetModel &jobSheet)
{
    using namespace legacy_preview_documents;
    const TableStylesDocument styles;
    const PreviewAssets assets = PreviewAssets::fromTemplate(templateModel.widgetLines);
    return {design_studio::previewSheet(
        templateModel,
        rootNodes(templateModel, std::cref(jobSheet),
                  design_studio::render_rules::jobSheetPage(templateModel), assets))};
}
