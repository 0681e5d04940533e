#include "app/helpers/design_studio/template_helper/pdf/node_pieces.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_styles.h"
#include "app/helpers/design_studio/template_helper/pdf/render_rules.h"
#include "app/helpers/design_studio/template_helper/screen/receipt_screen.h"
#include "app/helpers/design_studio/template_helper/screen/screen_helper.h"
#include "app/helpers/design_studio/template_helper/screen/screen_table_pieces.h"
#include "app/helpers/template_helper/invoice_pos/invoice_pos_helper.h"
#include "app/helpers/template_helper/preview_documents.h"
#include "app/helpers/template_helper/preview_node_renderer.h"
#include "app/helpers/template_helper/table_support.h"
#include "app/utils/pdf/pdf_table.h"

using namespace Qt::StringLiterals;

namespace legacy_receipt_preview {

using namespace design_studio::receipt_screen;
using design_studio::emptyElement;
using design_studio::table_styles::cellStack;
using design_studio::table_styles::nothing;
using Node = TemplateWidgetModel;
using TemplateHelper::PreviewAssets;

bool hasValue(const Node &node)
{
    return node.value && !node.value->isEmpty();
}

QString valueOf(const Node &node, const QString &type, const TemplateDocument &data,
                const PreviewAssets &assets)
{
    return TemplateHelper::getValue(assets.render.values, node.value.value_or(QString()), type,
                                    data);
}

// The value with the title right after it ("100" and " only"), or the title alone.
QString resolved(const Node &node, const QString &type, const TemplateDocument &data,
                 const PreviewAssets &assets)
{
    const QString title = node.title.value_or(QString());
    return hasValue(node) ? valueOf(node, type, data, assets) + title : title;
}

// Bold by `fullWidth`, underlined by `bottomBorder`, the screen's own size.
pdf::TextStyle nodeStyle(const Node &node)
{
    pdf::TextStyle style = plain(TemplateHelper::previewTextSize, node.fullWidth.value_or(false));
    style.underline = node.bottomBorder.value_or(false);
    return style;
}

// `color` holds the alignment on a receipt.
pdf::ElementPtr textOf(const Node &node, const QString &content)
{
    return pdf::text(content, nodeStyle(node), textAlignOf(node.color));
}

pdf::ElementPtr rowNode(const Node &node, const QString &type, const TemplateDocument &data,
                        const PreviewAssets &assets)
{
    std::vector<pdf::ElementPtr> shares;
    for (const Node &child : node.children) {
        auto slot = std::make_shared<pdf::Box>();
        slot->alignment = pdf::Alignment{-1, 0};
        slot->child = textOf(child, resolved(child, type, data, assets));
        shares.push_back(pdf::expanded(slot, int(std::max<qint64>(child.flex.value_or(1), 0))));
    }
    return pdf::row(std::move(shares));
}

pdf::ElementPtr barcodeNode(const Node &node, const QString &type, const TemplateDocument &data,
                            const PreviewAssets &assets)
{
    const QString content =
        hasValue(node) ? valueOf(node, type, data, assets) : node.title.value_or(QString());
    return design_studio::screenBarcode(pdf::BarcodeKind::code128, content,
                                        node.width.value_or(100), node.height.value_or(50),
                                        node.topBorder.value_or(false));
}

struct TableLook
{
    Node header;
    Node item;
    pdf::TextStyle headerText;
    pdf::TextStyle itemText;
    pdf::TextStyle smallText;
    QString rightToLeft;
};

TableLook lookOf(const Node &node, const PreviewAssets &assets)
{
    TableLook look;
    if (!node.tableStyles.isEmpty()) {
        if (const Node *header = legacy_pdf::styleOfType(node, u"headerStyle"))
            look.header = *header;
        if (const Node *item = legacy_pdf::styleOfType(node, u"itemStyle"))
            look.item = *item;
    }
    look.headerText = plain(look.header.size.value_or(10));
    look.itemText = plain(look.item.size.value_or(10));
    look.smallText = plain(look.item.size ? *look.item.size - 2 : 8);
    look.rightToLeft = assets.render.rightToLeftFamily();
    return look;
}

pdf::TableRow headerRow(const Node &node, const TableLook &look)
{
    const QMarginsF padding = legacy_pdf::allSides(look.header.topMargin.value_or(10));
    pdf::TableRow row;
    for (const Node &column : node.children) {
        const pdf::TextAlign align = headerAlignOf(column.xAlignment);
        std::vector<pdf::ElementPtr> lines{
            pdf::text(column.title.value_or(QString()), look.headerText, align)};
        if (look.header.isArabic.value_or(false))
            lines.push_back(design_studio::table_styles::rightToLeft(
                column.title2.value_or(QString()), look.headerText, look.rightToLeft, align));
        row.cells.emplace_back(cellStack(std::move(lines), cellPlacementOf(column.color)), padding);
    }
    return row;
}

// One item's rows: all its cells in one, or with the item style's `topBorder` its name (and the
// lines under it) in a row of its own above the other cells.
void addItemRows(pdf::Table &table, const Node &node, const TableLook &look,
                 const std::function<QString(const QString &value)> &cellText,
                 const std::function<void(std::vector<pdf::ElementPtr> &)> &underName)
{
    const QMarginsF padding = legacy_pdf::allSides(look.item.topMargin.value_or(2));
    const bool separate = look.item.topBorder.value_or(false);
    pdf::TableRow first;
    pdf::TableRow second;
    for (const Node &column : node.children) {
        const QString value = column.value.value_or(QString());
        const bool isName = value == u"$itemName"_s;
        const auto cell = [&](std::vector<pdf::ElementPtr> lines) {
            return pdf::TableCell(cellStack(std::move(lines), cellPlacementOf(column.color)),
                                  padding);
        };
        std::vector<pdf::ElementPtr> lines;
        if (!separate || isName) {
            lines.push_back(pdf::text(cellText(value), look.itemText));
            if (isName)
                underName(lines);
        } else {
            lines.push_back(nothing());
        }
        first.cells.push_back(cell(std::move(lines)));
        if (separate)
            second.cells.push_back(
                cell({isName ? nothing() : pdf::text(cellText(value), look.itemText)}));
    }
    table.rows.push_back(std::move(first));
    if (separate)
        table.rows.push_back(std::move(second));
}

pdf::ElementPtr tableNode(const Node &node, const QString &type, const TemplateDocument &data,
                          const PreviewAssets &assets)
{
    const TableLook look = lookOf(node, assets);
    auto table = std::make_shared<pdf::Table>();
    for (const Node &column : node.children)
        table->columnWidths.push_back(
            pdf::ColumnWidth::relative(double(std::max<qint64>(column.flex.value_or(1), 0))));
    table->rows.push_back(headerRow(node, look));
    if (type == u"InvoicePos"_s) {
        const SaleModel &sale = std::get<std::reference_wrapper<const SaleModel>>(data).get();
        const QList<sale_model::ItemLine> lines =
            sale.itemLines.value_or(QList<sale_model::ItemLine>());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const sale_model::ItemLine &line = lines.at(i);
            addItemRows(
                *table, node, look,
                [&](const QString &value) {
                    return TemplateHelper::getTableValue(value, sale, i, lines);
                },
                [&](std::vector<pdf::ElementPtr> &under) {
                    // A product that is not sold in variations shows nothing under its name, not
                    // even the line's note.
                    if (line.product && line.product->isVariable)
                        design_studio::screen_tables::addSubLines(under, line, look.smallText);
                });
        }
    } else if (type == u"KotPos"_s) {
        const KotModel &kot = std::get<std::reference_wrapper<const KotModel>>(data).get();
        for (qsizetype i = 0; i < kot.orderItems.size(); ++i) {
            const kot_model::OrderItem &item = kot.orderItems.at(i);
            addItemRows(
                *table, node, look,
                [&](const QString &value) {
                    return TemplateHelper::getKotTableValue(value, i, kot.orderItems);
                },
                [&](std::vector<pdf::ElementPtr> &under) {
                    if (item.variationName)
                        under.push_back(
                            pdf::text(*item.variationName, look.smallText, pdf::TextAlign::left));
                    if (item.itemNote && !item.itemNote->isEmpty())
                        under.push_back(
                            pdf::text(*item.itemNote, look.smallText, pdf::TextAlign::left));
                });
        }
    }
    return full(table);
}

pdf::ElementPtr render(const Node &node, const TemplateDocument &data, const QString &type,
                       const PreviewAssets &assets)
{
    const QString kind = node.type.value_or(QString());
    const SaleModel &sale = workingSale(data, type);
    const bool hasGst = design_studio::render_rules::hasGstType(sale.gstType);
    if (kind == u"verticalSpace")
        return pdf::sizedBox(0, node.height.value_or(0));
    if (kind == u"text")
        return textOf(node, resolved(node, type, data, assets));
    if (kind == u"row")
        return full(rowNode(node, type, data, assets));
    if (kind == u"horizontalLine")
        return full(dashes(node.title));
    if (kind == u"qrcode")
        return full(qrNode(node.title, node.textHeight.value_or(QString()), node.color));
    if (kind == u"rowV2")
        return full(pdf::row({textOf(node, InvoicePosHelper::getRowV2Values(node, type, data))},
                             placementOf(node.color)));
    if (kind == u"barcode")
        return barcodeNode(node, type, data, assets);
    if (kind == u"taxTable")
        return hasGst ? taxTableNode(sale) : emptyElement();
    if (kind == u"taxSummary")
        return hasGst ? taxSummaryNode(sale) : emptyElement();
    if (kind == u"table")
        return tableNode(node, type, data, assets);
    return emptyElement();
}

std::vector<pdf::ElementPtr> previewStrip(const TemplateModel &templateModel,
                                          const TemplateDocument &data)
{
    const PreviewAssets assets = PreviewAssets::fromTemplate(templateModel.widgetLines);
    const QString type = templateModel.type.value_or(QString());
    const QString format = templateModel.pageFormat.value_or(QString());
    std::vector<pdf::ElementPtr> nodes;
    nodes.reserve(size_t(templateModel.widgetLines.size()));
    for (const Node &node : templateModel.widgetLines)
        nodes.push_back(InvoicePosHelper::getPreviewInvoicePosTemplateFromJson(node, data, type,
                                                                               format, assets));
    return strip(std::move(nodes), format, templateModel.margin.value_or(15));
}

} // namespace legacy_receipt_preview

TemplateHelper::PreviewDocument
InvoicePosHelper::getPreviewInvoicePosTemplate(const TemplateModel &templateModel,
                                               const TemplateDocument &data)
{
    const QString type = templateModel.type.value_or(QString());
    if (type == u"InvoicePos"_s) {
        const auto *sale = std::get_if<std::reference_wrapper<const SaleModel>>(&data);
        if (!sale)
            return {{}, u"A receipt template shows a sale"_s};
        if (!sale->get().itemLines)
            return {{}, u"The sale has no item lines to show"_s};
        return {getPreviewInvoicePosDesign(templateModel, sale->get()), {}};
    }
    if (type == u"KotPos"_s) {
        const auto *kot = std::get_if<std::reference_wrapper<const KotModel>>(&data);
        if (!kot)
            return {{}, u"A ticket template shows a kitchen order ticket"_s};
        return {getPreviewKotPosDesign(templateModel, kot->get()), {}};
    }
    return {};
}

std::vector<pdf::ElementPtr>
InvoicePosHelper::getPreviewInvoicePosDesign(const TemplateModel &templateModel,
                                             const SaleModel &sale)
{
    return legacy_receipt_preview::previewStrip(templateModel, std::cref(sale));
}

std::vector<pdf::ElementPtr>
InvoicePosHelper::getPreviewKotPosDesign(const TemplateModel &templateModel, const KotModel &kot)
{
    return legacy_receipt_preview::previewStrip(templateModel, std::cref(kot));
}

pdf::ElementPtr InvoicePosHelper::getPreviewInvoicePosTemplateFromJson(
    const TemplateWidgetModel &node, const TemplateDocument &data, const QString &type,
    const QString &, const TemplateHelper::PreviewAssets &assets)
{
    return design_studio::drawnOrEmpty(
        node.type, [&] { return legacy_receipt_preview::render(node, data, type, assets); });
}
