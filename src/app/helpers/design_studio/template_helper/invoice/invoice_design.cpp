#include "app/helpers/design_studio/template_helper/invoice/invoice_design.h"

#include "app/core/toast_center.h"
#include "app/helpers/design_studio/helper/image_helper.h"
#include "app/helpers/design_studio/template_helper/pdf/page_format.h"
#include "app/helpers/design_studio/template_helper/pdf/render_rules.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/utils/pdf/pdf_document.h"
#include "app/utils/pdf/pdf_text.h"

#include <QCoroFuture>
#include <QtConcurrentRun>

#include <memory>

using namespace Qt::StringLiterals;

namespace design_studio::invoice_v2 {

namespace {

std::vector<pdf::ElementPtr> rootNodes(const InvoiceSnapshot &snapshot, const RenderPage &page)
{
    std::vector<pdf::ElementPtr> elements;
    for (const TemplateWidgetModelV2 &node : snapshot.templateModel.widgetLinesV2)
        elements.push_back(TemplatePdfHelper::getWidgetFromJson(node, std::cref(snapshot.sale),
                                                                page, snapshot.assets));
    return elements;
}

} // namespace

pdf::ElementPtr pageFooter(int pageIndex, int pageCount)
{
    const pdf::TextStyle small{{}, 8};
    std::vector<pdf::ElementPtr> ends{pdf::text(pageFooterText(pageIndex, pageCount), small)};
    if (const QString more = continuedText(pageIndex, pageCount); !more.isEmpty())
        ends.push_back(pdf::text(more, small));
    return pdf::padded(pdf::row(std::move(ends), pdf::MainAxisAlignment::spaceBetween),
                       QMarginsF(0, 3, 0, 0));
}

void addInvoicePages(pdf::Document &document, const TemplateModel &templateModel,
                     const InvoicePaging &paging, RenderPage base, PageNodes nodes)
{
    const double margin = templateModel.margin.value_or(0);
    const pdf::PageFormat format = getPageFormat(base.pageFormat);
    if (paging.roll) {
        const double across = templateModel.horizontalPadding.value_or(0);
        const double down = templateModel.verticalPadding.value_or(0);
        base.pageIndex = 0;
        base.itemPageCount = 0;
        document.addPage(format.withMargins(rollMargins(margin)),
                         [nodes = std::move(nodes), base,
                          padding = QMarginsF(across, down, across, down)](int, int) {
                             return pdf::padded(pdf::column(nodes(base)), padding);
                         });
        return;
    }
    for (int i = 0; i < paging.pageCount; ++i)
        document.addPage(format.withMargins(QMarginsF(margin, margin, margin, margin)),
                         [nodes, base](int pageIndex, int pageCount) {
                             RenderPage page = base;
                             page.pageIndex = pageIndex;
                             page.pageCount = pageCount;
                             std::vector<pdf::ElementPtr> children = nodes(page);
                             children.push_back(pageFooter(pageIndex, pageCount));
                             return pdf::sizedBox(pdf::infinity, pdf::infinity,
                                                  pdf::column(std::move(children),
                                                              pdf::MainAxisAlignment::spaceAround));
                         });
}

InvoiceDesign buildInvoiceDesign(const InvoiceSnapshot &snapshot)
{
    // Shared by every page builder, which the document calls while it writes.
    auto shared = std::make_shared<const InvoiceSnapshot>(snapshot);
    const TemplateModel &t = shared->templateModel;
    const InvoicePaging paging = invoicePaging(t, shared->sale);
    const QString pageFormat = t.pageFormat.value_or(QString());
    RenderPage base;
    base.pageCount = paging.pageCount;
    base.itemLinePerPage = paging.itemLinePerPage;
    base.type = t.type.value_or(QString());
    base.pageFormat = pageFormat;
    base.itemPageCount = paging.itemPageCount;
    base.hsnLinePerPage = paging.hsnLinePerPage;
    base.hasHsnPages = paging.hasHsnPages;
    base.printType = shared->printType;
    base.cahcedImages = shared->cachedImages;

    pdf::Document document;
    document.title = t.title.value_or(QString());
    addInvoicePages(document, t, paging, base,
                    [shared](const RenderPage &page) { return rootNodes(*shared, page); });
    try {
        return {document.write(), {}};
    } catch (const TemplateError &error) {
        return {{}, error.message()};
    } catch (const std::exception &error) {
        return {{}, QString::fromUtf8(error.what())};
    }
}

QFuture<InvoiceDesign> writeInvoiceDesign(InvoiceSnapshot snapshot)
{
    return QtConcurrent::run(
        [snapshot = std::move(snapshot)]() { return buildInvoiceDesign(snapshot); });
}

QCoro::Task<InvoiceDesign> getInvoiceDesign(TemplateModel templateModel, SaleModel sale,
                                            std::optional<QString> printType)
{
    InvoiceSnapshot snapshot;
    try {
        if (!templateModel.externalImages.isEmpty())
            snapshot.cachedImages = co_await cacheExternalImages(templateModel.externalImages);
    } catch (const std::exception &error) {
        co_return InvoiceDesign{{}, QString::fromUtf8(error.what())};
    }
    snapshot.assets = RenderAssets::fromSession(templateModel.widgetLinesV2, snapshot.cachedImages);
    if (render_rules::hasPaymentLinkQr(templateModel.widgetLinesV2) &&
        snapshot.assets.values.upiId.value_or(QString()).isEmpty())
        snackbarV2(AlertType::warning, u"Please add upi id in settings"_s);
    snapshot.templateModel = std::move(templateModel);
    snapshot.sale = std::move(sale);
    snapshot.printType = std::move(printType);
    co_return co_await writeInvoiceDesign(std::move(snapshot));
}

} // namespace design_studio::invoice_v2
