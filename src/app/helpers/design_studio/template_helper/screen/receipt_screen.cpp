#include "app/helpers/design_studio/template_helper/invoice_pos/invoice_pos_helper.h"

#include "app/helpers/design_studio/template_helper/screen/receipt_screen.h"

#include "app/helpers/design_studio/template_helper/pdf/node_pieces.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_styles.h"
#include "app/helpers/design_studio/template_helper/pdf/render_rules.h"
#include "app/helpers/design_studio/template_helper/screen/screen_helper.h"
#include "app/helpers/template_helper/invoice_pos/receipt_engine.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/helpers/template_values/get_value.h"
#include "app/helpers/template_values/table_value_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/log.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/widgets/preview/preview_elements.h"

using namespace Qt::StringLiterals;

namespace design_studio {

namespace receipt_screen {

using Node = TemplateWidgetModelV2;
using table_styles::cellStack;
using table_styles::nothing;

pdf::TextAlign textAlignOf(const std::optional<QString> &word)
{
    if (word == u"Left"_s)
        return pdf::TextAlign::left;
    if (word == u"Center"_s)
        return pdf::TextAlign::center;
    return pdf::TextAlign::right;
}

pdf::MainAxisAlignment placementOf(const std::optional<QString> &word)
{
    if (word == u"Center"_s)
        return pdf::MainAxisAlignment::center;
    if (word == u"Right"_s)
        return pdf::MainAxisAlignment::end;
    return pdf::MainAxisAlignment::start;
}

pdf::CrossAxisAlignment cellPlacementOf(const std::optional<QString> &word)
{
    if (word == u"Left"_s)
        return pdf::CrossAxisAlignment::start;
    if (word == u"Right"_s)
        return pdf::CrossAxisAlignment::end;
    return pdf::CrossAxisAlignment::center;
}

pdf::TextAlign headerAlignOf(const std::optional<QString> &word)
{
    if (word == u"Left"_s)
        return pdf::TextAlign::left;
    if (word == u"Right"_s)
        return pdf::TextAlign::right;
    return pdf::TextAlign::center;
}

pdf::TextStyle plain(double size, bool bold)
{
    pdf::TextStyle style;
    style.size = size;
    style.bold = bold;
    return style;
}

pdf::TextStyle nodeStyle(const Node &node)
{
    pdf::TextStyle style = plain(screenTextSize, node.isBold.value_or(false));
    style.underline = node.posTextUnderLine.value_or(false);
    return style;
}

bool hasValue(const Node &node)
{
    return node.value && !node.value->isEmpty();
}

QString valueOf(const Node &node, const QString &type, const TemplateDocument &data,
                const ScreenAssets &assets)
{
    return getValue(assets.render.values, node.value.value_or(QString()), type, data,
                    node.valueType.value_or(QString()));
}

const SaleModel &workingSale(const TemplateDocument &data, const QString &type)
{
    if (type == u"InvoicePos"_s)
        if (const auto *sale = std::get_if<std::reference_wrapper<const SaleModel>>(&data))
            return sale->get();
    return sampleSale();
}

pdf::ElementPtr full(pdf::ElementPtr child)
{
    return pdf::sizedBox(pdf::infinity, std::nullopt, std::move(child));
}

pdf::ElementPtr textNode(const Node &node, const QString &type, const TemplateDocument &data,
                         const ScreenAssets &assets)
{
    const QString title = node.title.value_or(QString());
    QString content = title;
    if (hasValue(node)) {
        const QString value = valueOf(node, type, data, assets);
        content = node.isTextSuffix.value_or(false) ? value + u' ' + title : title + u' ' + value;
    }
    return lighting(pdf::text(content, nodeStyle(node), textAlignOf(node.textAlign)), node);
}

pdf::ElementPtr rowNode(const Node &node, const QString &type, const TemplateDocument &data,
                        const ScreenAssets &assets)
{
    std::vector<pdf::ElementPtr> shares;
    for (const Node &child : render_rules::childrenOf(node)) {
        QString content = child.title.value_or(QString());
        if (hasValue(child))
            content = valueOf(child, type, data, assets) + content;
        auto slot = std::make_shared<pdf::Box>();
        slot->alignment = pdf::Alignment{-1, 0};
        slot->child = pdf::text(content, nodeStyle(child), textAlignOf(child.textAlign));
        shares.push_back(pdf::expanded(slot, int(std::max<qint64>(child.flex.value_or(1), 0))));
    }
    return lighting(pdf::row(std::move(shares)), node);
}

pdf::ElementPtr dashes(const std::optional<QString> &mark)
{
    const QString each = mark.value_or(u"-"_s);
    std::vector<pdf::ElementPtr> shares;
    shares.reserve(58);
    for (int i = 0; i < 58; ++i)
        shares.push_back(pdf::expanded(pdf::text(each, plain(screenTextSize))));
    return pdf::row(std::move(shares));
}

pdf::ElementPtr qrNode(const std::optional<QString> &title, const QString &sizeWord,
                       const std::optional<QString> &placement)
{
    const QString content = title && !title->isEmpty() ? *title : u"No data"_s;
    const double edge = InvoicePosHelper::getQrPosScreenSize(sizeWord);
    return pdf::row({qrCode(content, edge, edge)}, placementOf(placement));
}

pdf::ElementPtr rowV2Node(const Node &node, const QString &type, const TemplateDocument &data)
{
    return pdf::row({pdf::text(InvoicePosHelper::getRowV2Values(node, type, data), nodeStyle(node),
                               textAlignOf(node.textAlign))},
                    placementOf(node.textAlign));
}

pdf::ElementPtr barcodeNode(const Node &node, const QString &type, const TemplateDocument &data,
                            const ScreenAssets &assets)
{
    const QString content =
        hasValue(node) ? valueOf(node, type, data, assets) : node.title.value_or(QString());
    const double width = node.width.value_or(100);
    const double height = node.height.value_or(50);
    if (content.isEmpty())
        return pdf::sizedBox(width, height);
    auto code = pdf::barcode(pdf::BarcodeKind::code128, content, width, height);
    code->color = Qt::black;
    return code;
}

pdf::ElementPtr taxTableNode(const SaleModel &sale)
{
    const bool local = sale.gstType == u"LGST"_s;
    const pdf::TextStyle text = plain(taxTextSize);
    auto table = std::make_shared<pdf::Table>();
    for (const double share : {2, 1, 1, 1, 1})
        table->columnWidths.push_back(pdf::ColumnWidth::relative(share));
    const auto add = [&table](const QStringList &cells, const pdf::TextStyle &style) {
        pdf::TableRow row;
        for (const QString &cell : cells)
            row.cells.emplace_back(pdf::text(cell, style));
        table->rows.push_back(std::move(row));
    };
    // Integrated tax is one whole amount under its own name, as the printed receipt has it.
    add({u"HSN/SAC"_s, u"Taxable Value"_s, local ? u"CGST"_s : receipt::wholeTaxTitle(sale.gstType),
         u"SGST"_s, u"Total Tax Amount"_s},
        plain(taxTextSize, true));
    static const QList<sale_model::TaxIdSummary> none;
    for (const sale_model::TaxIdSummary &entry : sale.taxData ? sale.taxData->taxIdSummary : none) {
        const double tax = entry.taxAmount.value_or(0);
        const double rate = entry.taxPercentage.value_or(0);
        const QString half = formatting::twoDecimals(tax / 2);
        add({entry.taxId.value_or(QString()),
             formatting::twoDecimals(entry.taxableAmount.value_or(0)),
             local
                 ? half + u" ("_s + formatting::plainNumber(rate / 2) + u"%)"_s
                 : formatting::twoDecimals(tax) + u" ("_s + formatting::plainNumber(rate) + u"%)"_s,
             local ? half + u" ("_s + QString::number(rate / 2, 'f', 1) + u"%)"_s : QString(),
             formatting::twoDecimals(tax)},
            text);
    }
    return full(table);
}

pdf::ElementPtr taxSummaryNode(const SaleModel &sale)
{
    static const QList<sale_model::TaxIdSummary> none;
    std::vector<pdf::ElementPtr> lines;
    for (const receipt::SummaryEntry &entry :
         receipt::getTaxData(sale.taxData ? sale.taxData->taxIdSummary : none,
                             sale.gstType == u"LGST"_s, receipt::wholeTaxTitle(sale.gstType))) {
        lines.push_back(pdf::row(
            {pdf::expanded(nothing()), pdf::expanded(pdf::text(entry.title, plain(taxTextSize))),
             pdf::expanded(pdf::row({pdf::sizedBox(32, 0),
                                     pdf::flexible(pdf::text(formatting::twoDecimals(entry.amount),
                                                             plain(taxTextSize)))}),
                           2)}));
    }
    return full(pdf::column(std::move(lines)));
}

struct TableLook
{
    Node header;
    Node item;
    pdf::TextStyle itemText;
    pdf::TextStyle smallText;
    pdf::TextStyle arabicItem;  // the right-to-left lines of the name row and of the values
    pdf::TextStyle arabicPlain; // the right-to-left lines of the one-row layout
    QString rightToLeft;
};

pdf::ElementPtr rtl(const QString &content, const pdf::TextStyle &style, const TableLook &look)
{
    return table_styles::rightToLeft(content, style, look.rightToLeft, pdf::TextAlign::none);
}

pdf::TableRow headerRow(const QList<Node> &columns, const TableLook &look)
{
    const pdf::TextStyle text = plain(look.header.fontSize.value_or(10));
    const bool arabic = look.header.isArabic.value_or(false);
    const double padding = look.header.topMargin.value_or(10);
    pdf::TableRow row;
    for (const Node &column : columns) {
        const pdf::TextAlign align = headerAlignOf(column.xAlignment);
        std::vector<pdf::ElementPtr> lines{
            pdf::text(column.title.value_or(QString()), text, align)};
        if (arabic)
            lines.push_back(table_styles::rightToLeft(column.titleArabic.value_or(QString()), text,
                                                      look.rightToLeft, align));
        row.cells.emplace_back(cellStack(std::move(lines), cellPlacementOf(column.textAlign)),
                               preview::allSides(padding));
    }
    return row;
}

pdf::TableCell itemCell(std::vector<pdf::ElementPtr> lines, const Node &column,
                        const TableLook &look)
{
    return {cellStack(std::move(lines), cellPlacementOf(column.textAlign)),
            preview::allSides(look.item.topMargin.value_or(2))};
}

pdf::ElementPtr smallLine(const QString &content, const TableLook &look)
{
    return pdf::text(content, look.smallText, pdf::TextAlign::left);
}

void addVariationLines(std::vector<pdf::ElementPtr> &lines, const sale_model::ItemLine &line,
                       const TableLook &look)
{
    if (!line.product || !line.product->isVariable || !line.variationId)
        return;
    for (const auto *variation : {&line.variationId->variation1, &line.variationId->variation2,
                                  &line.variationId->variation3}) {
        if (!*variation)
            continue;
        const QString name =
            (*variation)->id ? (*variation)->id->name.value_or(QString()) : QString();
        lines.push_back(smallLine(name + u": "_s + (*variation)->value.value_or(QString()), look));
    }
}

void saleRows(pdf::Table &table, const QList<Node> &columns, const SaleModel &sale,
              const TableLook &look)
{
    const QList<sale_model::ItemLine> lines =
        sale.itemLines.value_or(QList<sale_model::ItemLine>());
    const bool separate = look.item.tableItemNameIsSeparate.value_or(false);
    const bool arabic = look.item.isArabic.value_or(false);
    pdf::TextStyle nameText = look.itemText;
    nameText.bold = look.item.isBold.value_or(false);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const sale_model::ItemLine &line = lines.at(i);
        const QString secondName =
            line.product ? line.product->name2.value_or(QString()) : QString();
        pdf::TableRow first;
        pdf::TableRow values;
        for (const Node &column : columns) {
            const QString value = column.value.value_or(QString());
            const bool isName = value == u"$itemName"_s;
            const QString cell = TableValueHelper::getTableValue(value, sale, i, lines);
            std::vector<pdf::ElementPtr> stack;
            if (separate) {
                stack.push_back(isName ? pdf::text(cell, nameText) : nothing());
                if (arabic)
                    stack.push_back(rtl(isName ? secondName : QString(), look.arabicItem, look));
                if (isName && line.product && line.product->isVariable) {
                    addVariationLines(stack, line, look);
                    if (!line.sellLineNote.isEmpty())
                        stack.push_back(smallLine(line.sellLineNote, look));
                }
                std::vector<pdf::ElementPtr> second{isName ? nothing()
                                                           : pdf::text(cell, look.itemText)};
                if (arabic && !isName)
                    second.push_back(rtl(cell, look.arabicItem, look));
                values.cells.push_back(itemCell(std::move(second), column, look));
            } else {
                stack.push_back(pdf::text(cell, look.itemText));
                if (arabic)
                    stack.push_back(rtl(isName ? secondName : cell, look.arabicPlain, look));
                if (isName) {
                    addVariationLines(stack, line, look);
                    if (!line.sellLineNote.isEmpty())
                        stack.push_back(smallLine(line.sellLineNote, look));
                }
            }
            first.cells.push_back(itemCell(std::move(stack), column, look));
        }
        table.rows.push_back(std::move(first));
        if (separate)
            table.rows.push_back(std::move(values));
    }
}

void kotRows(pdf::Table &table, const QList<Node> &columns, const KotModel &kot,
             const TableLook &look)
{
    const bool separate = look.item.tableItemNameIsSeparate.value_or(false);
    for (qsizetype i = 0; i < kot.orderItems.size(); ++i) {
        const kot_model::OrderItem &item = kot.orderItems.at(i);
        pdf::TableRow first;
        pdf::TableRow values;
        for (const Node &column : columns) {
            const QString value = column.value.value_or(QString());
            const bool isName = value == u"$itemName"_s;
            const QString cell = TemplateHelper::getKotTableValue(value, i, kot.orderItems);
            std::vector<pdf::ElementPtr> stack;
            if (!separate || isName)
                stack.push_back(pdf::text(cell, look.itemText));
            else
                stack.push_back(nothing());
            if (isName) {
                if (item.variationName)
                    stack.push_back(smallLine(*item.variationName, look));
                if (item.itemNote && !item.itemNote->isEmpty())
                    stack.push_back(smallLine(*item.itemNote, look));
            }
            first.cells.push_back(itemCell(std::move(stack), column, look));
            if (separate)
                values.cells.push_back(
                    itemCell({isName ? nothing() : pdf::text(cell, look.itemText)}, column, look));
        }
        table.rows.push_back(std::move(first));
        if (separate)
            table.rows.push_back(std::move(values));
    }
}

pdf::ElementPtr tableNode(const Node &node, const QString &type, const TemplateDocument &data,
                          const ScreenAssets &assets)
{
    const table_styles::TableStyles styles = table_styles::of(node);
    TableLook look;
    look.header = styles.header;
    look.item = styles.item;
    const double itemSize = look.item.fontSize.value_or(10);
    look.itemText = plain(itemSize);
    look.smallText = plain(look.item.fontSize ? itemSize - 2 : 8);
    look.arabicItem = plain(itemSize);
    look.arabicPlain = plain(look.header.fontSize.value_or(10));
    look.rightToLeft = assets.rightToLeftFamily();
    const QList<Node> columns = render_rules::childrenOf(node);

    auto table = std::make_shared<pdf::Table>();
    for (const Node &column : columns)
        table->columnWidths.push_back(
            pdf::ColumnWidth::relative(double(std::max<qint64>(column.flex.value_or(1), 0))));
    table->rows.push_back(headerRow(columns, look));
    if (type == u"InvoicePos"_s) {
        if (const auto *sale = std::get_if<std::reference_wrapper<const SaleModel>>(&data))
            saleRows(*table, columns, sale->get(), look);
    } else if (type == u"KotPos"_s) {
        if (const auto *kot = std::get_if<std::reference_wrapper<const KotModel>>(&data))
            kotRows(*table, columns, kot->get(), look);
    }
    return clickable(full(table), node);
}

pdf::ElementPtr render(const Node &node, const TemplateDocument &data, const QString &type,
                       const ScreenAssets &assets)
{
    const QString kind = node.type.value_or(QString());
    const SaleModel &sale = workingSale(data, type);
    const bool hasGst = render_rules::hasGstType(sale.gstType);
    if (kind == u"verticalSpace")
        return pdf::sizedBox(0, node.height.value_or(0));
    if (kind == u"text")
        return textNode(node, type, data, assets);
    if (kind == u"row")
        return full(rowNode(node, type, data, assets));
    if (kind == u"horizontalLine")
        return full(dashes(node.title));
    if (kind == u"table")
        return tableNode(node, type, data, assets);
    if (kind == u"qrcode")
        return full(qrNode(node.title, node.posTextHeight.value_or(QString()), node.textAlign));
    if (kind == u"rowV2")
        return full(rowV2Node(node, type, data));
    if (kind == u"taxTable")
        return hasGst ? taxTableNode(sale) : emptyElement();
    if (kind == u"barcode")
        return barcodeNode(node, type, data, assets);
    if (kind == u"taxSummary")
        return hasGst ? taxSummaryNode(sale) : emptyElement();
    // "image", "posColumn", "horizontalSpace" and unknown kinds leave no trace.
    return emptyElement();
}

std::vector<pdf::ElementPtr> strip(std::vector<pdf::ElementPtr> elements, const QString &format,
                                   double margin)
{
    return {preview::paper(pdf::column(std::move(elements), pdf::MainAxisAlignment::start,
                                       pdf::CrossAxisAlignment::center),
                           format == u"Roll80"_s ? 400 : 350, std::nullopt,
                           preview::allSides(margin))};
}

std::vector<pdf::ElementPtr> strip(const TemplateModel &templateModel, const TemplateDocument &data)
{
    const ScreenAssets assets = ScreenAssets::fromSession(templateModel.widgetLinesV2);
    const QString type = templateModel.type.value_or(QString());
    const QString format = templateModel.pageFormat.value_or(QString());
    std::vector<pdf::ElementPtr> nodes;
    for (const Node &node : templateModel.widgetLinesV2)
        nodes.push_back(InvoicePosHelper::getScreenInvoicePosTemplateFromJson(node, data, type,
                                                                              format, assets));
    return strip(std::move(nodes), format, templateModel.margin.value_or(15));
}

} // namespace receipt_screen

std::vector<pdf::ElementPtr>
InvoicePosHelper::getScreenInvoicePosTemplate(const TemplateModel &templateModel,
                                              const TemplateDocument &data)
{
    const QString type = templateModel.type.value_or(QString());
    if (type == u"InvoicePos"_s)
        if (const auto *sale = std::get_if<std::reference_wrapper<const SaleModel>>(&data))
            return getScreenInvoicePosDesign(templateModel, sale->get());
    if (type == u"KotPos"_s)
        if (const auto *kot = std::get_if<std::reference_wrapper<const KotModel>>(&data))
            return getScreenKotPosDesign(templateModel, kot->get());
    if (type == u"InvoicePos"_s || type == u"KotPos"_s)
        writeLog(u"[WARNING] A \"%1\" preview was given another kind of document"_s.arg(type));
    return {};
}

std::vector<pdf::ElementPtr>
InvoicePosHelper::getScreenInvoicePosDesign(const TemplateModel &templateModel,
                                            const SaleModel &sale)
{
    return receipt_screen::strip(templateModel, std::cref(sale));
}

std::vector<pdf::ElementPtr>
InvoicePosHelper::getScreenKotPosDesign(const TemplateModel &templateModel, const KotModel &kot)
{
    return receipt_screen::strip(templateModel, std::cref(kot));
}

pdf::ElementPtr InvoicePosHelper::getScreenInvoicePosTemplateFromJson(
    const TemplateWidgetModelV2 &node, const TemplateDocument &data, const QString &type,
    const QString &, const ScreenAssets &assets)
{
    return drawnOrEmpty(node.type,
                        [&] { return receipt_screen::render(node, data, type, assets); });
}

double InvoicePosHelper::getQrPosScreenSize(const QString &size)
{
    static const QHash<QString, double> edges{
        {u"Size1"_s, 50},  {u"Size2"_s, 60},  {u"Size3"_s, 70},  {u"Size4"_s, 80},
        {u"Size5"_s, 100}, {u"Size6"_s, 150}, {u"Size7"_s, 170}, {u"Size8"_s, 200}};
    return edges.value(size, 50);
}

} // namespace design_studio
