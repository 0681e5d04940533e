#include "app/helpers/template_helper/barcode/barcode_template.h"

#include "app/helpers/design_studio/template_helper/invoice/document_design.h"
#include "app/helpers/design_studio/template_helper/pdf/page_format.h"
#include "app/helpers/template_helper/pdf_node_renderer.h"
#include "app/helpers/template_helper/template_helper.h"

#include <QCoroFuture>
#include <QtConcurrentRun>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace template_v1 {

using design_studio::LabelLayout;
using design_studio::LabelSheet;
using design_studio::RenderPage;
using design_studio::label_sheet::chunks;
using design_studio::label_sheet::layoutOf;

namespace {

double points(const std::optional<double> &value)
{
    return value && std::isfinite(*value) ? *value : 0;
}

// A count of cells the template must give in whole labels; 0 lays nothing out, and an absurd
// one would only build a page nobody can print.
QString countError(const std::optional<qint64> &value, const QString &option)
{
    if (!value || *value < 1)
        return u"The label template needs at least 1 in \"%1\""_s.arg(option);
    if (*value > 10'000)
        return u"The label template's \"%1\" is more than 10000"_s.arg(option);
    return {};
}

} // namespace

BarcodeSheet barcodeSheet(const TemplateModel &t, const QList<qint64> &labelCounts)
{
    BarcodeSheet result;
    LabelSheet &sheet = result.sheet;
    const QList<qsizetype> labels = design_studio::labelItems(labelCounts);
    if (labels.isEmpty()) {
        result.error = u"There is no label to print"_s;
        return result;
    }
    if (t.widgetLines.isEmpty()) {
        result.error = u"The label template has no design"_s;
        return result;
    }
    sheet.layout = layoutOf(t.pageFormat.value_or(QString()));
    const std::optional<qint64> columns = t.noOfItemPerRow ? t.noOfItemPerRow : 1;
    std::optional<qint64> perPage = t.noOfItemPerPage;
    if (sheet.layout == LabelLayout::custom && !perPage)
        perPage = 1;
    QString error = countError(columns, u"No of Item Per Row"_s);
    if (error.isEmpty() && sheet.layout != LabelLayout::roll)
        error = countError(perPage, u"No of Item Per Page"_s);
    if (error.isEmpty() && sheet.layout == LabelLayout::custom) {
        if (!(points(t.pageWidth) > 0))
            error = u"The label template needs its page width"_s;
        else if (!t.isHeightInfinity.value_or(false) && !(points(t.height) > 0))
            error = u"The label template needs its page height"_s;
    }
    if (!error.isEmpty()) {
        result.error = error;
        return result;
    }
    // countError has refused a missing count above.
    sheet.columns = int(columns.value_or(1));
    sheet.perPage = perPage ? int(*perPage) : 1;
    const pdf::PageFormat format = design_studio::getPageFormat(t);
    switch (sheet.layout) {
    case LabelLayout::sheet: {
        const double across = points(t.horizontalPadding) * pdf::mm;
        const double down = points(t.verticalPadding) * pdf::mm;
        sheet.format = format.withMargins(QMarginsF(across, down, across, down));
        sheet.pages = chunks(labels, sheet.perPage, true);
        break;
    }
    case LabelLayout::roll:
        sheet.format = format.withMargins(design_studio::rollMargins(points(t.margin)));
        sheet.pages = {labels};
        break;
    case LabelLayout::custom: {
        const double m = points(t.margin);
        sheet.format = format.withMargins(QMarginsF(m, m, m, m));
        // The template states width over height; the sheet wants height over width.
        const double ratio = points(t.aspectRatio);
        sheet.aspectRatio = ratio > 0 ? 1 / ratio : 1;
        sheet.columnGap = points(t.horizontalPadding);
        sheet.rowGap = points(t.verticalPadding);
        sheet.pages = sheet.format.isRoll() ? QList<QList<qsizetype>>{labels}
                                            : chunks(labels, sheet.perPage, false);
        break;
    }
    }
    return result;
}

InvoiceDesign buildDesign(const BarcodeLabelSnapshot &snapshot)
{
    const TableStylesDocument styles;
    auto shared = std::make_shared<const BarcodeLabelSnapshot>(snapshot);
    QList<qint64> counts;
    for (const BarcodeItemModel &item : shared->document)
        counts.append(item.labelCount);
    BarcodeSheet laidOut = barcodeSheet(shared->templateModel, counts);
    if (!laidOut.error.isEmpty())
        return InvoiceDesign{{}, laidOut.error};
    RenderPage label;
    label.type = shared->templateModel.type.value_or(QString());
    label.pageFormat = shared->templateModel.pageFormat.value_or(QString());
    return design_studio::invoice_v2::writeLabelSheet(
        std::move(laidOut.sheet), shared->templateModel, label,
        [shared](qsizetype item, const RenderPage &page) {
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
