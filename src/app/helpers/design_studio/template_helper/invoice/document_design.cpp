#include "app/helpers/design_studio/template_helper/invoice/document_design.h"

#include "app/helpers/design_studio/helper/image_helper.h"
#include "app/helpers/design_studio/template_helper/pdf/document_paging.h"
#include "app/helpers/design_studio/template_helper/pdf/label_sheet.h"
#include "app/helpers/design_studio/template_helper/pdf/page_format.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/utils/pdf/pdf_document.h"
#include "app/utils/pdf/pdf_text.h"

#include <QCoroFuture>
#include <QtConcurrentRun>

#include <memory>

using namespace Qt::StringLiterals;

namespace design_studio::invoice_v2 {

namespace {

template<typename Document>
using Shared = std::shared_ptr<const DocumentSnapshot<Document>>;

// Every root node of the template for one page, in list order.
template<typename Record>
std::vector<pdf::ElementPtr> rootNodes(const TemplateModel &templateModel, const Record &record,
                                       const RenderPage &page, const RenderAssets &assets)
{
    std::vector<pdf::ElementPtr> elements;
    for (const TemplateWidgetModelV2 &node : templateModel.widgetLinesV2)
        elements.push_back(
            TemplatePdfHelper::getWidgetFromJson(node, std::cref(record), page, assets));
    return elements;
}

// The renderer's arguments shared by every page of a document.
template<typename Document>
RenderPage basePage(const DocumentSnapshot<Document> &snapshot)
{
    RenderPage page;
    page.type = snapshot.templateModel.type.value_or(QString());
    page.pageFormat = snapshot.templateModel.pageFormat.value_or(QString());
    page.cahcedImages = snapshot.cachedImages;
    return page;
}

void takePaging(RenderPage &page, const InvoicePaging &paging)
{
    page.pageCount = paging.pageCount;
    page.itemLinePerPage = paging.itemLinePerPage;
    page.itemPageCount = paging.itemPageCount;
    page.hsnLinePerPage = paging.hsnLinePerPage;
    page.hasHsnPages = paging.hasHsnPages;
}

// Draws one page's root nodes of a snapshot's template for its document.
template<typename Document>
PageNodes nodesOf(Shared<Document> shared)
{
    return [shared](const RenderPage &page) {
        return rootNodes(shared->templateModel, shared->document, page, shared->assets);
    };
}

qint64 labelCountOf(const BarcodeItemModel &item)
{
    return item.labelCount;
}

qint64 labelCountOf(const BarcodeJobSheetModel &item)
{
    return item.labelCount;
}

template<typename Item>
InvoiceDesign labelDesign(const DocumentSnapshot<QList<Item>> &snapshot)
{
    auto shared = std::make_shared<const DocumentSnapshot<QList<Item>>>(snapshot);
    QList<qint64> counts;
    for (const Item &item : shared->document)
        counts.append(labelCountOf(item));
    return writeLabelSheet(shared->templateModel, counts, basePage(*shared),
                           [shared](qsizetype item, const RenderPage &label) {
                               return rootNodes(shared->templateModel, shared->document.at(item),
                                                label, shared->assets);
                           });
}

// Fetches the template's pictures when asked, takes the snapshot and writes on a worker.
template<typename Document>
QCoro::Task<InvoiceDesign> designed(TemplateModel templateModel, Document record,
                                    bool withPictures = true)
{
    DocumentSnapshot<Document> snapshot;
    try {
        if (withPictures && !templateModel.externalImages.isEmpty())
            snapshot.cachedImages = co_await cacheExternalImages(templateModel.externalImages);
    } catch (const std::exception &error) {
        co_return InvoiceDesign{{}, QString::fromUtf8(error.what())};
    }
    snapshot.assets = RenderAssets::fromSession(templateModel.widgetLinesV2, snapshot.cachedImages);
    snapshot.templateModel = std::move(templateModel);
    snapshot.document = std::move(record);
    co_return co_await writeDesign(std::move(snapshot));
}

} // namespace

pdf::ElementPtr centred(std::vector<pdf::ElementPtr> children)
{
    auto box = pdf::sizedBox(pdf::infinity, std::nullopt, pdf::column(std::move(children)));
    box->alignment = pdf::Alignment{0, 1};
    return box;
}

pdf::ElementPtr pageBox(std::vector<pdf::ElementPtr> children, const pdf::PageFormat &format)
{
    return pdf::sizedBox(pdf::infinity,
                         format.isRoll() ? std::nullopt : std::optional<double>(pdf::infinity),
                         pdf::column(std::move(children), pdf::MainAxisAlignment::spaceAround));
}

pdf::ElementPtr continuedMark()
{
    return pdf::row({pdf::text(u"continued..."_s)}, pdf::MainAxisAlignment::end);
}

void addRollPage(pdf::Document &document, const pdf::PageFormat &format, RenderPage page,
                 PageNodes nodes)
{
    page.pageIndex = 0;
    page.itemPageCount = 0;
    document.addPage(format,
                     [nodes = std::move(nodes), page](int, int) { return centred(nodes(page)); });
}

void addContinuedPages(pdf::Document &document, const pdf::PageFormat &format,
                       const RenderPage &base, const PageNodes &nodes)
{
    for (int i = 0; i < base.pageCount; ++i)
        document.addPage(format, [nodes, base, format](int pageIndex, int pageCount) {
            RenderPage page = base;
            page.pageIndex = pageIndex;
            page.pageCount = pageCount;
            std::vector<pdf::ElementPtr> children = nodes(page);
            if (pageIndex + 1 != pageCount)
                children.push_back(continuedMark());
            return pageBox(std::move(children), format);
        });
}

InvoiceDesign writeDocument(pdf::Document &document, const TemplateModel &templateModel)
{
    document.title = templateModel.title.value_or(QString());
    try {
        QByteArray bytes = document.write();
        if (bytes.isEmpty())
            return {{}, u"There is nothing to print"_s};
        return {std::move(bytes), {}};
    } catch (const TemplateError &error) {
        return {{}, error.message()};
    } catch (const std::exception &error) {
        return {{}, QString::fromUtf8(error.what())};
    }
}

InvoiceDesign writeLabelSheet(const TemplateModel &templateModel, const QList<qint64> &labelCounts,
                              RenderPage label, LabelNodes nodes)
{
    return writeLabelSheet(labelSheet(templateModel, labelCounts), templateModel, std::move(label),
                           std::move(nodes));
}

InvoiceDesign writeLabelSheet(LabelSheet laidOut, const TemplateModel &templateModel,
                              RenderPage label, LabelNodes nodes)
{
    auto sheet = std::make_shared<const LabelSheet>(std::move(laidOut));
    label.pageIndex = 0;
    label.pageCount = 1;
    label.itemLinePerPage = 0;
    label.itemPageCount = 0;
    label.hsnLinePerPage = 0;
    label.hasHsnPages = false;

    pdf::Document document;
    for (const QList<qsizetype> &cells : sheet->pages)
        document.addPage(sheet->format, [nodes, sheet, label, cells](int, int) {
            std::vector<pdf::ElementPtr> drawn;
            for (const qsizetype item : cells) {
                if (item < 0) // an empty cell filling the last sheet
                    drawn.push_back(pdf::sizedBox(std::nullopt, std::nullopt));
                else
                    drawn.push_back(pdf::column(nodes(item, label)));
            }
            return labelGrid(std::move(drawn), *sheet);
        });
    return writeDocument(document, templateModel);
}

InvoiceDesign writeRollOrContinued(bool roll, const pdf::PageFormat &format, const RenderPage &base,
                                   const PageNodes &nodes, const TemplateModel &templateModel)
{
    pdf::Document document;
    if (roll)
        addRollPage(document, format, base, nodes);
    else
        addContinuedPages(document, format, base, nodes);
    return writeDocument(document, templateModel);
}

InvoiceDesign buildDesign(const JobSheetSnapshot &snapshot)
{
    auto shared = std::make_shared<const JobSheetSnapshot>(snapshot);
    const JobSheetPaging paging = jobSheetPaging(shared->templateModel, shared->document);
    RenderPage base = basePage(*shared);
    base.pageCount = base.itemPageCount = paging.pageCount;
    base.itemLinePerPage = paging.itemLinePerPage;
    base.hsnLinePerPage = 0;
    base.hasHsnPages = false;
    const pdf::PageFormat format = pagedFormat(shared->templateModel);

    // Every complaint is printed: one page for each `itemLinePerPage` of them, the first page's
    // table showing the first ones.
    pdf::Document document;
    for (int i = 0; i < paging.pageCount; ++i)
        document.addPage(format, [shared, base, format](int pageIndex, int) {
            RenderPage page = base;
            page.pageIndex = pageIndex;
            return pdf::sizedBox(pdf::infinity,
                                 format.isRoll() ? std::nullopt
                                                 : std::optional<double>(pdf::infinity),
                                 pdf::column(rootNodes(shared->templateModel, shared->document,
                                                       page, shared->assets)));
        });
    return writeDocument(document, shared->templateModel);
}

InvoiceDesign buildDesign(const VoucherSnapshot &snapshot)
{
    auto shared = std::make_shared<const VoucherSnapshot>(snapshot);
    const InvoicePaging paging = voucherPaging(shared->templateModel, shared->document);
    RenderPage base = basePage(*shared);
    takePaging(base, paging);

    pdf::Document document;
    if (paging.roll) {
        addRollPage(document, rollFormat(shared->templateModel), base, nodesOf(shared));
        return writeDocument(document, shared->templateModel);
    }
    const pdf::PageFormat format = pagedFormat(shared->templateModel);
    for (int i = 0; i < paging.pageCount; ++i)
        document.addPage(format, [shared, base](int pageIndex, int pageCount) {
            RenderPage page = base;
            page.pageIndex = pageIndex;
            page.pageCount = pageCount;
            std::vector<pdf::ElementPtr> children =
                rootNodes(shared->templateModel, shared->document, page, shared->assets);
            children.push_back(pageFooter(pageIndex, pageCount));
            return pdf::sizedBox(
                pdf::infinity, pdf::infinity,
                pdf::column(std::move(children), pdf::MainAxisAlignment::spaceAround));
        });
    return writeDocument(document, shared->templateModel);
}

InvoiceDesign buildDesign(const PurchaseSnapshot &snapshot)
{
    auto shared = std::make_shared<const PurchaseSnapshot>(snapshot);
    const InvoicePaging paging = purchasePaging(shared->templateModel, shared->document);
    RenderPage base = basePage(*shared);
    takePaging(base, paging);

    const TemplateModel &t = shared->templateModel;
    return writeRollOrContinued(paging.roll, paging.roll ? rollFormat(t) : pagedFormat(t), base,
                                nodesOf(shared), t);
}

InvoiceDesign buildDesign(const KotSnapshot &snapshot)
{
    auto shared = std::make_shared<const KotSnapshot>(snapshot);
    const InvoicePaging paging = kotPaging(shared->templateModel, shared->document);
    RenderPage base = basePage(*shared);
    takePaging(base, paging);
    base.hasHsnPages = false;
    // The ticket's pictures are never fetched, so its image nodes find none.
    base.cahcedImages.clear();

    return writeRollOrContinued(paging.roll, kotPageFormat(shared->templateModel), base,
                                nodesOf(shared), shared->templateModel);
}

InvoiceDesign buildDesign(const BarcodeLabelSnapshot &snapshot)
{
    return labelDesign(snapshot);
}

InvoiceDesign buildDesign(const JobSheetLabelSnapshot &snapshot)
{
    return labelDesign(snapshot);
}

template<typename Document>
QFuture<InvoiceDesign> writeDesign(DocumentSnapshot<Document> snapshot)
{
    return QtConcurrent::run([snapshot = std::move(snapshot)]() { return buildDesign(snapshot); });
}

template QFuture<InvoiceDesign> writeDesign(JobSheetSnapshot);
template QFuture<InvoiceDesign> writeDesign(VoucherSnapshot);
template QFuture<InvoiceDesign> writeDesign(PurchaseSnapshot);
template QFuture<InvoiceDesign> writeDesign(KotSnapshot);
template QFuture<InvoiceDesign> writeDesign(BarcodeLabelSnapshot);
template QFuture<InvoiceDesign> writeDesign(JobSheetLabelSnapshot);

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
    return designed(std::move(templateModel), std::move(kot), false);
}

QCoro::Task<InvoiceDesign> getBarcodeTemplate(TemplateModel templateModel,
                                              QList<BarcodeItemModel> items)
{
    return designed(std::move(templateModel), std::move(items));
}

QCoro::Task<InvoiceDesign> getJobSheetLabelTemplate(TemplateModel templateModel,
                                                    QList<BarcodeJobSheetModel> items)
{
    return designed(std::move(templateModel), std::move(items));
}

} // namespace design_studio::invoice_v2
