#include "app/helpers/template_helper/preview_documents.h"

#include "app/helpers/design_studio/template_helper/pdf/render_rules.h"
#include "app/helpers/template_helper/preview_node_renderer.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/utils/log.h"
#include "app/widgets/preview/preview_elements.h"

#include <algorithm>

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
    return getPreviewBarcodeTemplate(templateModel, std::get<QList<BarcodeItemModel>>(document));
}

TemplateHelper::PreviewDocument
TemplateHelper::getPreviewBarcodeTemplate(const TemplateModel &templateModel,
                                          const QList<BarcodeItemModel> &items)
{
    using namespace legacy_preview_documents;
    const QString format = templateModel.pageFormat.value_or(QString());
    const bool sheet = format == u"A4"_s || format == u"A5"_s || format == u"A6"_s;
    const bool roll = format == u"Roll80"_s || format == u"Roll57"_s;
    const bool custom = format == u"Custom"_s;
    qint64 labelCount = 0;
    for (const BarcodeItemModel &item : items)
        labelCount += std::max<qint64>(item.labelCount, 0);
    if (labelCount == 0)
        return {{}, u"There are no labels to show"_s};
    if (!sheet && !roll && !custom)
        return {};
    const qint64 perPage = templateModel.noOfItemPerPage.value_or(custom ? 1 : 0);
    if (!roll && perPage < 1)
        return {{}, u"The template does not say how many labels a page holds"_s};
    if (custom && (!templateModel.width || !templateModel.height))
        return {{}, u"The template does not give the size of a label"_s};

    design_studio::RenderPage page;
    page.type = templateModel.type.value_or(QString());
    page.pageFormat = format;
    page.itemLinePerPage = 0;
    page.itemPageCount = 0;
    page.hsnLinePerPage = 0;
    const PreviewAssets assets = PreviewAssets::fromTemplate(templateModel.widgetLines);
    std::vector<pdf::ElementPtr> labels;
    labels.reserve(size_t(labelCount));
    for (const BarcodeItemModel &item : items) {
        for (qint64 copy = 0; copy < item.labelCount; ++copy)
            labels.push_back(pdf::column(rootNodes(templateModel, std::cref(item), page, assets),
                                         pdf::MainAxisAlignment::start));
    }
    const int columns = int(std::clamp<qint64>(templateModel.noOfItemPerRow.value_or(1), 1, 1000));
    PreviewPages pages;
    if (custom) {
        const double margin = templateModel.margin.value_or(0);
        for (pdf::ElementPtr &label : labels) {
            auto grid = std::make_shared<preview::Grid>();
            grid->cells.push_back(std::move(label));
            grid->heightPerWidth = 1.5;
            pages.push_back(preview::paper(std::make_shared<preview::Clip>(grid),
                                           *templateModel.width * 8, *templateModel.height * 5, {},
                                           preview::allSides(margin)));
        }
        return {std::move(pages), {}};
    }
    const size_t cellsAPage = roll ? labels.size() : size_t(perPage);
    if (sheet)
        while (labels.size() % cellsAPage != 0)
            labels.push_back(
                pdf::sizedBox(templateModel.width.value_or(0), templateModel.height.value_or(0)));
    const double across = templateModel.horizontalPadding.value_or(0);
    const double down = templateModel.verticalPadding.value_or(0);
    for (size_t first = 0; first < labels.size(); first += cellsAPage) {
        auto grid = std::make_shared<preview::Grid>();
        grid->columns = columns;
        for (size_t i = first; i < std::min(labels.size(), first + cellsAPage); ++i)
            grid->cells.push_back(labels[i]);
        pages.push_back(preview::paper(std::make_shared<preview::Clip>(grid), pdf::infinity,
                                       roll ? std::nullopt : std::optional<double>(950),
                                       QMarginsF(across, down, across, down)));
    }
    return {std::move(pages), {}};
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
