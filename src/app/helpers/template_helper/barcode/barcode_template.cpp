#include "app/helpers/template_helper/barcode/barcode_template.h"

#include "app/helpers/design_studio/template_helper/invoice/document_design.h"
#include "app/helpers/template_helper/pdf_node_renderer.h"
#include "app/helpers/template_helper/template_helper.h"

#include <QCoroFuture>
#include <QtConcurrent>

#include <memory>

namespace template_v1 {

using design_studio::RenderPage;

InvoiceDesign buildDesign(const BarcodeLabelSnapshot &snapshot)
{
    const TableStylesDocument styles;
    auto shared = std::make_shared<const BarcodeLabelSnapshot>(snapshot);
    QList<qint64> counts;
    for (const BarcodeItemModel &item : shared->document)
        counts.append(item.labelCount);
    RenderPage label;
    label.type = shared->templateModel.type.value_or(QString());
    label.pageFormat = shared->templateModel.pageFormat.value_or(QString());
    return design_studio::invoice_v2::writeLabelSheet(
        shared->templateModel, counts, label, [shared](qsizetype item, const RenderPage &page) {
            std::vector<pdf::ElementPtr> elements;
            for (const TemplateWidgetModel &node : shared->templateModel.widgetLines)
                elements.push_back(TemplateHelper::getWidgetFromJson(
                    node, std::cref(shared->document.at(item)), page, shared->assets));
            return elements;
        });
}

QFuture<InvoiceDesign> writeDesign(BarcodeLabelSnapshot snapshot)
{
    return QtConcurrent::run([snapshot = std::move(snapshot)]() { return buildDesign(snapshot); });
}

QCoro::Task<InvoiceDesign> getBarcodeTemplate(TemplateModel templateModel,
                                              QList<BarcodeItemModel> items)
{
    BarcodeLabelSnapshot snapshot;
    snapshot.assets = assetsFor(templateModel);
    snapshot.templateModel = std::move(templateModel);
    snapshot.document = std::move(items);
    co_return co_await writeDesign(std::move(snapshot));
}

} // namespace template_v1
