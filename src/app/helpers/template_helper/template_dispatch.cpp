#include "app/helpers/template_helper/template_dispatch.h"

#include "app/helpers/design_studio/template_helper/invoice/document_design.h"
#include "app/helpers/template_helper/barcode/barcode_template.h"
#include "app/helpers/template_helper/legacy_documents.h"

using namespace Qt::StringLiterals;

namespace TemplateHelper {

namespace {

QString kindName(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::Sale: return u"a sale"_s;
    case DocumentKind::JobSheet: return u"a job sheet"_s;
    case DocumentKind::LabelItem: return u"label items"_s;
    case DocumentKind::Purchase: return u"a purchase"_s;
    case DocumentKind::Voucher: return u"a voucher"_s;
    case DocumentKind::Kot: return u"a KOT"_s;
    case DocumentKind::JobSheetLabel: return u"job-sheet labels"_s;
    }
    return {};
}

InvoiceDesign failed(QString error)
{
    return {{}, std::move(error)};
}

} // namespace

TemplateRoute templateRoute(const TemplateModel &templateModel)
{
    const QString type = templateModel.type.value_or(QString());
    const bool v2 = templateModel.isVersion2();
    using B = TemplateBuilder;
    using D = DocumentKind;
    if (type == u"Invoice"_s)
        return {v2 ? B::InvoiceV2 : B::InvoiceV1, D::Sale, true};
    if (type == u"JobSheet"_s)
        return {v2 ? B::JobSheetV2 : B::JobSheetV1, D::JobSheet, false};
    if (type == u"Barcode"_s)
        return {v2 ? B::LabelV2 : B::LabelV1, D::LabelItem, false};
    if (type == u"PurchaseVoucher"_s)
        return {v2 ? B::PurchaseV2 : B::PurchaseV1, D::Purchase, false};
    if (type == u"Voucher"_s)
        return {v2 ? B::VoucherV2 : B::VoucherV1, D::Voucher, false};
    if (type == u"KOT"_s)
        return {v2 ? B::KotV2 : B::KotV1, D::Kot, false};
    // Any other type, receipt and label types included, is read as a version-1 invoice of a
    // sale, without the caller's print type.
    return {B::InvoiceV1, D::Sale, false};
}

DocumentKind documentKindOf(const PrintDocument &document)
{
    static constexpr DocumentKind kinds[] = {
        DocumentKind::Sale,          DocumentKind::JobSheet, DocumentKind::LabelItem,
        DocumentKind::Purchase,      DocumentKind::Voucher,  DocumentKind::Kot,
        DocumentKind::JobSheetLabel,
    };
    static_assert(std::size(kinds) == std::variant_size_v<PrintDocument>);
    return kinds[document.index()];
}

QString wrongDocumentError(const TemplateRoute &route, const QString &templateType,
                           const PrintDocument &document)
{
    const DocumentKind given = documentKindOf(document);
    if (given == route.document)
        return {};
    const QString type = templateType.isEmpty() ? u"A template without a type"_s
                                                : u"A \"%1\" template"_s.arg(templateType);
    return u"%1 prints %2, not %3"_s.arg(type, kindName(route.document), kindName(given));
}

QCoro::Task<InvoiceDesign> getTemplate(TemplateModel templateModel, PrintDocument document,
                                       std::optional<QString> printType)
{
    namespace v2 = design_studio::invoice_v2;
    const TemplateRoute route = templateRoute(templateModel);
    const QString error =
        wrongDocumentError(route, templateModel.type.value_or(QString()), document);
    if (!error.isEmpty())
        co_return failed(error);
    if (!route.takesPrintType)
        printType.reset();
    switch (route.builder) {
    case TemplateBuilder::InvoiceV2:
        co_return co_await v2::getInvoiceDesign(std::move(templateModel),
                                                std::get<SaleModel>(std::move(document)),
                                                std::move(printType));
    case TemplateBuilder::JobSheetV2:
        co_return co_await v2::getJobSheetTemplate(std::move(templateModel),
                                                   std::get<JobSheetModel>(std::move(document)));
    case TemplateBuilder::LabelV2:
        co_return co_await v2::getBarcodeTemplate(
            std::move(templateModel), std::get<QList<BarcodeItemModel>>(std::move(document)));
    case TemplateBuilder::PurchaseV2:
        co_return co_await v2::getPurchaseTemplate(std::move(templateModel),
                                                   std::get<PurchaseModel>(std::move(document)));
    case TemplateBuilder::VoucherV2:
        co_return co_await v2::getVoucherTemplate(std::move(templateModel),
                                                  std::get<VoucherModel>(std::move(document)));
    case TemplateBuilder::KotV2:
        co_return co_await v2::getKotTemplate(std::move(templateModel),
                                              std::get<KotModel>(std::move(document)));
    case TemplateBuilder::InvoiceV1:
        co_return co_await template_v1::getInvoiceDesign(std::move(templateModel),
                                                         std::get<SaleModel>(std::move(document)),
                                                         std::move(printType));
    case TemplateBuilder::JobSheetV1:
        co_return co_await template_v1::getJobSheetTemplate(
            std::move(templateModel), std::get<JobSheetModel>(std::move(document)));
    case TemplateBuilder::PurchaseV1:
        co_return co_await template_v1::getPurchaseTemplate(
            std::move(templateModel), std::get<PurchaseModel>(std::move(document)));
    case TemplateBuilder::VoucherV1:
        co_return co_await template_v1::getVoucherTemplate(
            std::move(templateModel), std::get<VoucherModel>(std::move(document)));
    case TemplateBuilder::KotV1:
        co_return co_await template_v1::getKotTemplate(std::move(templateModel),
                                                       std::get<KotModel>(std::move(document)));
    case TemplateBuilder::LabelV1:
        co_return co_await template_v1::getBarcodeTemplate(
            std::move(templateModel), std::get<QList<BarcodeItemModel>>(std::move(document)));
    }
    co_return failed(u"The template has no builder"_s);
}

} // namespace TemplateHelper
