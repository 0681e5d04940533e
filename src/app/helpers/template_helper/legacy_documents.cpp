#include "app/helpers/template_helper/legacy_documents.h"

#include "app/core/toast_center.h"
#include "app/helpers/design_studio/template_helper/invoice/document_design.h"
#include "app/helpers/design_studio/template_helper/pdf/document_paging.h"
#include "app/helpers/design_studio/template_helper/pdf/page_format.h"
#include "app/helpers/design_studio/template_helper/pdf/render_rules.h"
#include "app/helpers/template_helper/pdf_node_renderer.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/utils/pdf/pdf_document.h"

#include <QCoroFuture>
#include <QtConcurrentRun>

#include <memory>

using namespace Qt::StringLiterals;

namespace template_v1 {

namespace {

using design_studio::InvoicePaging;
using design_studio::RenderPage;
namespace v2 = design_studio::invoice_v2;

template<typename Document>
using Shared = std::shared_ptr<const DocumentSnapshot<Document>>;

// Every root node of the template for one page, in list order.
template<typename Document>
std::vector<pdf::ElementPtr> rootNodes(const DocumentSnapshot<Document> &snapshot,
                                       const RenderPage &page)
{
    std::vector<pdf::ElementPtr> elements;
    for (const TemplateWidgetModel &node : snapshot.templateModel.widgetLines)
        elements.push_back(TemplateHelper::getWidgetFromJson(node, std::cref(snapshot.document),
                                                             page, snapshot.assets));
    return elements;
}

// The renderer's arguments shared by every page of a paged document.
RenderPage basePage(const TemplateModel &templateModel, const InvoicePaging &paging)
{
    RenderPage page;
    page.type = templateModel.type.value_or(QString());
    page.pageFormat = templateModel.pageFormat.value_or(QString());
    page.pageCount = paging.pageCount;
    page.itemLinePerPage = paging.itemLinePerPage;
    page.itemPageCount = paging.itemPageCount;
    page.hsnLinePerPage = paging.hsnLinePerPage;
    page.hasHsnPages = paging.hasHsnPages;
    return page;
}

// Draws one page's root nodes of a snapshot's template for its document.
template<typename Document>
v2::PageNodes nodesOf(Shared<Document> shared)
{
    return [shared](const RenderPage &page) { return rootNodes(*shared, page); };
}

// A roll page grows with what it holds; any other format carries its tables on over as many
// pages as they need.
template<typename Document>
InvoiceDesign rollOrContinued(const Shared<Document> &shared, bool roll,
                              const pdf::PageFormat &format, const RenderPage &base)
{
    return v2::writeRollOrContinued(roll, format, base, nodesOf(shared), shared->templateModel);
}

// A voucher's or purchase's pages: on a roll, or paged as `paging` counts them.
template<typename Document, typename Paging>
InvoiceDesign pagedDesign(const DocumentSnapshot<Document> &snapshot, Paging paging)
{
    const TableStylesDocument styles;
    auto shared = std::make_shared<const DocumentSnapshot<Document>>(snapshot);
    const TemplateModel &t = shared->templateModel;
    const InvoicePaging counted = paging(t, shared->document);
    const pdf::PageFormat format =
        counted.roll ? design_studio::rollFormat(t) : design_studio::pagedFormat(t);
    return rollOrContinued(shared, counted.roll, format, basePage(t, counted));
}

// Reads the session on the UI thread, warns about a payment QR code that has no UPI id to pay
// to, and writes on a worker.
template<typename Document>
QCoro::Task<InvoiceDesign> designed(TemplateModel templateModel, Document record,
                                    std::optional<QString> printType = std::nullopt)
{
    DocumentSnapshot<Document> snapshot;
    snapshot.assets = assetsFor(templateModel);
    if (design_studio::render_rules::hasPaymentLinkQr(templateModel.widgetLines) &&
        snapshot.assets.values.upiId.value_or(QString()).isEmpty())
        snackbarV2(AlertType::warning, u"Please add upi id in settings"_s);
    snapshot.templateModel = std::move(templateModel);
    snapshot.document = std::move(record);
    snapshot.printType = std::move(printType);
    co_return co_await writeDesign(std::move(snapshot));
}

} // namespace

RenderAssets assetsFor(const TemplateModel &templateModel)
{
    return TemplateHelper::legacyRenderAssets(templateModel.widgetLines);
}

InvoiceDesign buildDesign(const InvoiceSnapshot &snapshot)
{
    // A tax table takes the styles of the table drawn before it in this document only.
    const TableStylesDocument styles;
    auto shared = std::make_shared<const InvoiceSnapshot>(snapshot);
    const TemplateModel &t = shared->templateModel;
    const InvoicePaging paging = design_studio::invoicePaging(t, shared->document);
    RenderPage base = basePage(t, paging);
    base.printType = shared->printType;

    pdf::Document document;
    v2::addInvoicePages(document, t, paging, base, nodesOf(shared));
    return v2::writeDocument(document, t);
}

InvoiceDesign buildDesign(const JobSheetSnapshot &snapshot)
{
    const TableStylesDocument styles;
    auto shared = std::make_shared<const JobSheetSnapshot>(snapshot);
    const TemplateModel &t = shared->templateModel;
    const RenderPage page = design_studio::render_rules::jobSheetPage(t);
    const pdf::PageFormat format = design_studio::pagedFormat(t);

    // One page whatever the complaints; a roll page is as long as what it holds.
    pdf::Document document;
    document.addPage(format, [shared, page, format](int, int) {
        return pdf::sizedBox(pdf::infinity,
                             format.isRoll() ? std::nullopt : std::optional<double>(pdf::infinity),
                             pdf::column(rootNodes(*shared, page)));
    });
    return v2::writeDocument(document, t);
}

InvoiceDesign buildDesign(const VoucherSnapshot &snapshot)
{
    return pagedDesign(snapshot, design_studio::voucherPaging);
}

InvoiceDesign buildDesign(const PurchaseSnapshot &snapshot)
{
    return pagedDesign(snapshot, design_studio::purchasePaging);
}

InvoiceDesign buildDesign(const KotSnapshot &snapshot)
{
    const TableStylesDocument styles;
    auto shared = std::make_shared<const KotSnapshot>(snapshot);
    const TemplateModel &t = shared->templateModel;
    const InvoicePaging paging = design_studio::kotPaging(t, shared->document);
    RenderPage base = basePage(t, paging);
    // A ticket never has a summary; its item table holds the page's items.
    base.hasHsnPages = false;

    return rollOrContinued(shared, paging.roll, design_studio::kotPageFormat(t), base);
}

template<typename Document>
QFuture<InvoiceDesign> writeDesign(DocumentSnapshot<Document> snapshot)
{
    return QtConcurrent::run([snapshot = std::move(snapshot)]() { return buildDesign(snapshot); });
}

template QFuture<InvoiceDesign> writeDesign(InvoiceSnapshot);
template QFuture<InvoiceDesign> writeDesign(JobSheetSnapshot);
template QFuture<InvoiceDesign> writeDesign(VoucherSnapshot);
template QFuture<InvoiceDesign> writeDesign(PurchaseSnapshot);
template QFuture<InvoiceDesign> writeDesign(KotSnapshot);

QCoro::Task<InvoiceDesign> getInvoiceDesign(TemplateModel templateModel, SaleModel sale,
                                            std::optional<QString> printType)
{
    return designed(std::move(templateModel), std::move(sale), std::move(printType));
}

QCoro::Task<InvoiceDesign> getJobSheetTemplate(TemplateModel templateModel, JobSheetModel jobSheet)
{
    return designed(std::move(templateModel), std::move(jobSheet));
}

QCoro::Task<InvoiceDesign> getVoucherTemplate(TemplateModel templateModel, VoucherModel voucher)
{
    return designed(std::move(templateModel), std::move(voucher));
}

QCoro::Task<InvoiceDesign> getPurchaseTemplate(TemplateModel templateModel, PurchaseModel purchase)
{
    return designed(std::move(templateModel), std::move(purchase));
}

QCoro::Task<InvoiceDesign> getKotTemplate(TemplateModel templateModel, KotModel kot)
{
    return designed(std::move(templateModel), std::move(kot));
}

} // namespace template_v1
