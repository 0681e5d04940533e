#include "app/helpers/design_studio/template_helper/screen/screen_pages.h"

#include "app/helpers/design_studio/template_helper/pdf/page_format.h"
#include "app/helpers/design_studio/template_helper/screen/screen_helper.h"
#include "app/widgets/preview/preview_elements.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace design_studio {

namespace screen_pages {

// Every sheet but a roll and a custom label is this high on screen, whatever its paper.
constexpr double sheetHeight = 950;

std::vector<pdf::ElementPtr> nodesOf(const TemplateModel &templateModel,
                                     const TemplateDocument &document, const RenderPage &page,
                                     const ScreenAssets &assets)
{
    std::vector<pdf::ElementPtr> nodes;
    nodes.reserve(size_t(templateModel.widgetLinesV2.size()));
    for (const TemplateWidgetModelV2 &node : templateModel.widgetLinesV2)
        nodes.push_back(
            TemplateScreenHelper::getScreenWidgetFromJson(node, document, page, assets));
    return nodes;
}

RenderPage basePage(const TemplateModel &templateModel)
{
    RenderPage page;
    page.type = templateModel.type.value_or(QString());
    page.pageFormat = templateModel.pageFormat.value_or(QString());
    page.itemLinePerPage = linesPerPage(templateModel.itemLinePerPage);
    page.hsnLinePerPage = linesPerPage(templateModel.hsnLinePerPage);
    return page;
}

QMarginsF paddingOf(const TemplateModel &templateModel)
{
    return preview::allSides(templateModel.margin.value_or(15));
}

pdf::ElementPtr continuedMark()
{
    pdf::TextStyle style;
    style.size = 10;
    return pdf::row({pdf::text(u"continued..."_s, style)}, pdf::MainAxisAlignment::end);
}

PreviewPages documentPages(const TemplateModel &templateModel, const TemplateDocument &document,
                           qsizetype lineCount)
{
    const ScreenAssets assets = ScreenAssets::fromSession(templateModel.widgetLinesV2);
    return documentPreviewPages(templateModel, lineCount, [&](const RenderPage &page) {
        return nodesOf(templateModel, document, page, assets);
    });
}

// Draws one label: the template's nodes with the request as the document.
using LabelDocument = std::function<TemplateDocument(qsizetype request)>;

PreviewPages labelPages(const TemplateModel &templateModel, const QList<qint64> &labelCounts,
                        const LabelDocument &documentOf)
{
    const QString format = templateModel.pageFormat.value_or(QString());
    const bool sheet = format == u"A4"_s || format == u"A5"_s || format == u"A6"_s;
    const bool roll = isRollFormat(format);
    const bool custom = format == u"Custom"_s;
    if (!sheet && !roll && !custom)
        return {};
    const ScreenAssets assets = ScreenAssets::fromSession(templateModel.widgetLinesV2);
    RenderPage page;
    page.type = templateModel.type.value_or(QString());
    page.pageFormat = format;
    page.itemLinePerPage = 0;
    page.itemPageCount = 0;
    page.hsnLinePerPage = 0;
    std::vector<pdf::ElementPtr> labels;
    for (qsizetype request = 0; request < labelCounts.size(); ++request) {
        for (qint64 copy = 0; copy < labelCounts.at(request); ++copy)
            labels.push_back(pdf::column(nodesOf(templateModel, documentOf(request), page, assets),
                                         pdf::MainAxisAlignment::start));
    }
    const double width = templateModel.width.value_or(0);
    const double height = templateModel.height.value_or(0);
    if (custom) {
        // A label size left out takes the common 38 × 25 mm label.
        const double boxWidth = templateModel.width.value_or(38) * 8;
        const double boxHeight = templateModel.height.value_or(25) * 5;
        PreviewPages pages;
        for (pdf::ElementPtr &label : labels) {
            auto grid = std::make_shared<preview::Grid>();
            grid->cells.push_back(std::move(label));
            grid->heightPerWidth = 1.5;
            pages.push_back(preview::paper(std::make_shared<preview::Clip>(grid), boxWidth,
                                           boxHeight, {},
                                           preview::allSides(templateModel.margin.value_or(0))));
        }
        return pages;
    }
    const auto positive = [](const std::optional<qint64> &count) {
        return int(std::clamp<qint64>(count.value_or(1), 1, 1000));
    };
    const int perPage =
        roll ? std::max<int>(int(labels.size()), 1) : positive(templateModel.noOfItemPerPage);
    if (sheet && !labels.empty())
        while (labels.size() % size_t(perPage) != 0)
            labels.push_back(pdf::sizedBox(width, height));
    const double across = templateModel.horizontalPadding.value_or(0);
    const double down = templateModel.verticalPadding.value_or(0);
    PreviewPages pages;
    for (size_t first = 0; first < labels.size(); first += size_t(perPage)) {
        auto grid = std::make_shared<preview::Grid>();
        grid->columns = positive(templateModel.noOfItemPerRow);
        for (size_t i = first; i < std::min(labels.size(), first + size_t(perPage)); ++i)
            grid->cells.push_back(labels[i]);
        // A sheet is as high as the paper, or as its grid when that is higher.
        auto content = std::make_shared<pdf::Stack>();
        content->children = {pdf::sizedBox(0, std::max(0.0, sheetHeight - 2 * down)), grid};
        pages.push_back(preview::paper(content, pdf::infinity, std::nullopt,
                                       QMarginsF(across, down, across, down)));
    }
    return pages;
}

} // namespace screen_pages

PreviewPages documentPreviewPages(const TemplateModel &templateModel, qsizetype lineCount,
                                  const invoice_v2::PageNodes &nodes)
{
    using namespace screen_pages;
    RenderPage page = basePage(templateModel);
    if (isRollFormat(page.pageFormat)) {
        // The roll prints every line and what only the last page carries, so it shows as the
        // single, last page of the document.
        page.pageIndex = 0;
        page.pageCount = 1;
        page.itemPageCount = 1;
        return {preview::paper(pdf::column(nodes(page)), page.pageFormat == u"Roll80"_s ? 400 : 350,
                               std::nullopt, paddingOf(templateModel))};
    }
    // A document without lines still prints its header and totals on one page.
    const int pageCount = std::max(pagesFor(lineCount, page.itemLinePerPage), 1);
    PreviewPages pages;
    for (int i = 0; i < pageCount; ++i) {
        page.pageIndex = i;
        page.pageCount = pageCount;
        page.itemPageCount = pageCount;
        std::vector<pdf::ElementPtr> children = nodes(page);
        if (i + 1 < pageCount)
            children.push_back(continuedMark());
        pages.push_back(
            preview::paper(pdf::column(std::move(children), pdf::MainAxisAlignment::spaceAround),
                           pdf::infinity, sheetHeight, paddingOf(templateModel)));
    }
    return pages;
}

pdf::ElementPtr previewSheet(const TemplateModel &templateModel, std::vector<pdf::ElementPtr> nodes)
{
    using namespace screen_pages;
    return preview::paper(pdf::column(std::move(nodes)), pdf::infinity, sheetHeight,
                          paddingOf(templateModel));
}

PreviewPages getScreenInvoiceDesign(const TemplateModel &templateModel, const SaleModel &sale)
{
    return screen_pages::documentPages(templateModel, std::cref(sale),
                                       sale.itemLines ? sale.itemLines->size() : 0);
}

PreviewPages getScreenPurchaseVoucherTemplate(const TemplateModel &templateModel,
                                              const PurchaseModel &purchase)
{
    return screen_pages::documentPages(templateModel, std::cref(purchase),
                                       purchase.itemLines ? purchase.itemLines->size() : 0);
}

PreviewPages getScreenVoucherTemplate(const TemplateModel &templateModel,
                                      const VoucherModel &voucher)
{
    return screen_pages::documentPages(templateModel, std::cref(voucher),
                                       voucher.transactionLines ? voucher.transactionLines->size()
                                                                : 0);
}

PreviewPages getScreenKotTemplate(const TemplateModel &templateModel, const KotModel &kot)
{
    return screen_pages::documentPages(templateModel, std::cref(kot), kot.orderItems.size());
}

PreviewPages getScreenJobSheetTemplate(const TemplateModel &templateModel,
                                       const JobSheetModel &jobSheet)
{
    using namespace screen_pages;
    const ScreenAssets assets = ScreenAssets::fromSession(templateModel.widgetLinesV2);
    // The first page of complaints, as the job sheet prints it.
    RenderPage page = basePage(templateModel);
    page.pageIndex = 0;
    page.pageCount = 1;
    page.itemPageCount = 1;
    page.hsnLinePerPage = 0;
    return {previewSheet(templateModel, nodesOf(templateModel, std::cref(jobSheet), page, assets))};
}

PreviewPages getScreenBarcodeTemplate(const TemplateModel &templateModel,
                                      const QList<BarcodeItemModel> &items)
{
    QList<qint64> counts;
    for (const BarcodeItemModel &item : items)
        counts.append(item.labelCount);
    return screen_pages::labelPages(templateModel, counts, [&items](qsizetype request) {
        return TemplateDocument(std::cref(items.at(request)));
    });
}

PreviewPages getScreenJobSheetLabelTemplate(const TemplateModel &templateModel,
                                            const QList<BarcodeJobSheetModel> &items)
{
    QList<qint64> counts;
    for (const BarcodeJobSheetModel &item : items)
        counts.append(item.labelCount);
    return screen_pages::labelPages(templateModel, counts, [&items](qsizetype request) {
        return TemplateDocument(std::cref(items.at(request)));
    });
}

} // namespace design_studio
