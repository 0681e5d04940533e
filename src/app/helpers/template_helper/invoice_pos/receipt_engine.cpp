#include "app/helpers/template_helper/invoice_pos/receipt_engine.h"

#include "app/core/toast_center.h"
#include "app/helpers/template_helper/invoice_pos/invoice_pos_helper.h"
#include "app/helpers/template_helper/value_support.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"

#include <QImage>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace receipt {

namespace {

// The logo's canvas in dots.
constexpr int logoWidth = 380;
constexpr int logoHeight = 130;

int rounded(double value)
{
    return int(std::lround(value)); // halves away from zero
}

const ReceiptNode &styleOfType(const ReceiptNode &table, QStringView type)
{
    for (const ReceiptNode &style : table.tableStyles)
        if (style.type == type)
            return style;
    throw TemplateError(u"The table has no \"%1\""_s.arg(type));
}

// A cell's look: the style node's keys, the column's alignment.
PosTextStyle cellStyle(const ReceiptNode &style, const ReceiptNode &column)
{
    PosTextStyle s = style.style;
    s.align = column.style.align;
    return s;
}

PosColumn fullWidth(const QString &text, PosTextStyle style)
{
    return PosColumn{12, text, style};
}

QByteArray barcode(const ReceiptNode &node, const TemplateDocument &data, const QString &type,
                   EscPosEncoder &encoder, const ReceiptDialect &dialect)
{
    try {
        QString content;
        if (node.value && !node.value->isEmpty())
            content = dialect.value(*node.value, type, data, node.valueType);
        else
            content = node.title.value_or(u"no data"_s);
        PosBarcodeOptions options;
        options.align = node.barcodeAlign;
        options.font = node.barcodeFont;
        options.textPosition = InvoicePosHelper::getPosBarcodeTextPos(node.barcodeTextPosition);
        options.height = node.height ? rounded(*node.height) : 20;
        options.moduleWidth = node.width ? rounded(*node.width) : 50;
        // Code set B: set A has no lower case, so most product codes and names would not print.
        return encoder.barcodeCode128(content, PosCode128Set::B, options);
    } catch (const std::exception &) {
        return encoder.feed(0);
    }
}

QByteArray qrCode(const ReceiptNode &node, const TemplateDocument &data, const QString &type,
                  EscPosEncoder &encoder, const ReceiptDialect &dialect)
{
    if (node.value == u"$paymentLink"_s &&
        TemplateValueContext::fromSession().upiId.value_or(QString()).isEmpty())
        snackbarV2(AlertType::warning, u"Please add upi id in settings"_s);
    QString content;
    if (!node.value || node.value->isEmpty()) {
        content = node.title.value_or(QString());
    } else if (std::holds_alternative<std::reference_wrapper<const SaleModel>>(data)) {
        // A sale's code always takes the sale's values, whatever kind of value the node names.
        content = dialect.value(*node.value, u"InvoicePos"_s, data, u"General"_s);
    } else {
        // A ticket has no sale values: its own placeholders fill the code.
        content = dialect.value(*node.value, type, data, node.valueType);
    }
    return encoder.qrCode(content, node.style.align, InvoicePosHelper::getQrType(node.qrCorrection),
                          InvoicePosHelper::getQrSize(node.qrSize));
}

QString logoPath()
{
    const SessionState *session = SessionState::instance();
    return session ? session->settings().logoPath.value_or(QString()) : QString();
}

QByteArray logo(const ReceiptNode &node, EscPosEncoder &encoder)
{
    const QImage picture(logoPath());
    if (picture.isNull() || picture.height() == 0)
        return encoder.feed(0);
    // 130 dots high; a logo too wide for the canvas at that height is fitted to its width
    // instead, so none of it is cut off.
    const QImage scaled =
        picture.scaled(logoWidth, logoHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage canvas(logoWidth, logoHeight, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.drawImage((logoWidth - scaled.width()) / 2, 0, scaled);
    }
    try {
        return encoder.imageRaster(canvas.convertToFormat(QImage::Format_Grayscale8),
                                   node.style.align);
    } catch (const std::exception &) {
        return encoder.feed(0);
    }
}

const QList<sale_model::ItemLine> &saleLines(const SaleModel &sale)
{
    static const QList<sale_model::ItemLine> none;
    return sale.itemLines ? *sale.itemLines : none;
}

QByteArray saleTable(const ReceiptNode &table, const SaleModel &sale, const ReceiptNode &itemStyle,
                     EscPosEncoder &encoder, const ReceiptDialect &dialect)
{
    QByteArray out;
    const QList<sale_model::ItemLine> &lines = saleLines(sale);
    // Every line fills the same columns: their texts are matched to the cell rules once.
    QList<template_values::PreparedText> cells;
    QList<PosTextStyle> styles;
    cells.reserve(table.children.size());
    styles.reserve(table.children.size());
    for (const ReceiptNode &column : table.children) {
        cells.append(dialect.prepareSaleCell(column.value.value_or(QString())));
        styles.append(cellStyle(itemStyle, column));
    }
    const template_values::PreparedText nameCell = dialect.prepareSaleCell(u"$itemName"_s);
    QList<PosColumn> row(table.children.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (itemStyle.nameLineLayout) {
            const sale_model::ItemLine &line = lines.at(i);
            for (qsizetype c = 0; c < table.children.size(); ++c) {
                const ReceiptNode &column = table.children.at(c);
                if (column.value != u"$itemName"_s)
                    continue;
                const PosTextStyle &style = styles.at(c);
                encoder.row({fullWidth(dialect.saleCell(nameCell, sale, i, lines), style)}, out);
                if (!line.product || !line.product->isVariable)
                    continue;
                if (const auto &v = line.variationId) {
                    for (const auto *variation : {&v->variation1, &v->variation2, &v->variation3}) {
                        if (!*variation || !(*variation)->id)
                            continue;
                        const QString name = (*variation)->id->name.value_or(QString());
                        encoder.row(
                            {fullWidth(name + u": "_s + (*variation)->value.value_or(QString()),
                                       style)},
                            out);
                    }
                }
                if (!line.sellLineNote.isEmpty())
                    encoder.row({fullWidth(line.sellLineNote, style)}, out);
            }
        }
        for (qsizetype c = 0; c < table.children.size(); ++c) {
            const ReceiptNode &column = table.children.at(c);
            const bool nameOnly = itemStyle.nameLineLayout && column.value == u"$itemName"_s;
            row[c] = PosColumn{column.flex,
                               nameOnly ? QString() : dialect.saleCell(cells.at(c), sale, i, lines),
                               styles.at(c)};
        }
        encoder.row(row, out);
    }
    return out;
}

QByteArray kotTable(const ReceiptNode &table, const KotModel &kot, const ReceiptNode &itemStyle,
                    EscPosEncoder &encoder)
{
    QByteArray out;
    for (qsizetype i = 0; i < kot.orderItems.size(); ++i) {
        const kot_model::OrderItem &item = kot.orderItems.at(i);
        // The variation and the note always in the small font, under the item.
        const auto smallStyle = [&itemStyle](const ReceiptNode &column) {
            PosTextStyle s = cellStyle(itemStyle, column);
            s.font = PosFont::B;
            return s;
        };
        if (itemStyle.nameLineLayout) {
            for (const ReceiptNode &column : table.children) {
                if (column.value != u"$itemName"_s)
                    continue;
                encoder.row(
                    {fullWidth(TemplateHelper::getKotTableValue(u"$itemName"_s, i, kot.orderItems),
                               cellStyle(itemStyle, column))},
                    out);
                if (item.variationName)
                    encoder.row({fullWidth(*item.variationName, smallStyle(column))}, out);
                if (item.itemNote && !item.itemNote->isEmpty())
                    encoder.row({fullWidth(*item.itemNote, smallStyle(column))}, out);
            }
            QList<PosColumn> row;
            for (const ReceiptNode &column : table.children)
                row.append(kotCell(column, kot, i, itemStyle, column.value == u"$itemName"_s));
            encoder.row(row, out);
            continue;
        }
        QList<PosColumn> row;
        for (const ReceiptNode &column : table.children)
            row.append(kotCell(column, kot, i, itemStyle, false));
        encoder.row(row, out);
        // The variation and the note under the name column, the other columns empty.
        for (const std::optional<QString> &extra : {item.variationName, item.itemNote}) {
            if (!extra || extra->isEmpty())
                continue;
            QList<PosColumn> line;
            for (const ReceiptNode &column : table.children)
                line.append(PosColumn{column.flex,
                                      column.value == u"$itemName"_s ? *extra : QString(),
                                      smallStyle(column)});
            encoder.row(line, out);
        }
    }
    return out;
}

QByteArray table(const ReceiptNode &table, const TemplateDocument &data, const QString &type,
                 EscPosEncoder &encoder, const ReceiptDialect &dialect)
{
    const ReceiptNode &headerStyle = styleOfType(table, u"headerStyle");
    const ReceiptNode &itemStyle = styleOfType(table, u"itemStyle");
    const auto *sale = std::get_if<std::reference_wrapper<const SaleModel>>(&data);
    const auto *kot = std::get_if<std::reference_wrapper<const KotModel>>(&data);
    if (type == u"InvoicePos" && !sale)
        throw WrongDocumentError("A receipt table prints a sale");
    if (type == u"KotPos" && !kot)
        throw WrongDocumentError("A ticket table prints a kitchen order ticket");
    if (type != u"InvoicePos" && type != u"KotPos")
        return {};

    QList<PosColumn> header;
    for (const ReceiptNode &column : table.children)
        header.append(headerCell(column, headerStyle));
    QByteArray out = encoder.row(header);
    out += encoder.rule(u"-"_s);
    out += type == u"InvoicePos" ? saleTable(table, sale->get(), itemStyle, encoder, dialect)
                                 : kotTable(table, kot->get(), itemStyle, encoder);
    return out;
}

PosTextStyle small(PosAlign align = PosAlign::Left)
{
    PosTextStyle s;
    s.font = PosFont::B;
    s.align = align;
    return s;
}

const SaleModel *taxSale(const TemplateDocument &data)
{
    const auto *sale = std::get_if<std::reference_wrapper<const SaleModel>>(&data);
    return sale ? &sale->get() : nullptr;
}

bool hasGstType(const SaleModel *sale)
{
    return sale && sale->gstType && !sale->gstType->isEmpty();
}

QList<sale_model::TaxIdSummary> taxSummaryOf(const SaleModel &sale)
{
    return sale.taxData ? sale.taxData->taxIdSummary : QList<sale_model::TaxIdSummary>();
}

QString two(double value)
{
    return template_values::amount(value);
}

QByteArray taxTable(const TemplateDocument &data, EscPosEncoder &encoder)
{
    const SaleModel *sale = taxSale(data);
    if (!hasGstType(sale))
        return encoder.feed(0);
    const bool lgst = sale->gstType == u"LGST"_s;
    QByteArray out = encoder.rule(u"-"_s);
    // Integrated tax is one whole amount; only a tax inside one state splits into two halves.
    encoder.row({{4, u"HSN/SAC"_s, small()},
                 {2, u"Taxable"_s, small()},
                 {2, lgst ? u"CGST"_s : wholeTaxTitle(sale->gstType), small()},
                 {2, u"SGST"_s, small()},
                 {2, u"Tax"_s, small(PosAlign::Right)}},
                out);
    out += encoder.rule(u"-"_s);
    for (const sale_model::TaxIdSummary &entry : taxSummaryOf(*sale)) {
        const double tax = entry.taxAmount.value_or(0);
        const QString code = entry.taxId.value_or(QString()) + u'(' +
                             formatting::plainNumber(entry.taxPercentage.value_or(0)) + u"%)"_s;
        encoder.row({{4, code, small()},
                     {2, two(entry.taxableAmount.value_or(0)), small()},
                     {2, two(lgst ? tax / 2 : tax), small()},
                     {2, lgst ? two(tax / 2) : QString(), small()},
                     {2, two(tax), small(PosAlign::Right)}},
                    out);
    }
    out += encoder.rule(u"-"_s);
    return out;
}

QByteArray taxSummary(const TemplateDocument &data, EscPosEncoder &encoder,
                      const ReceiptDialect &dialect)
{
    const SaleModel *sale = taxSale(data);
    if (!hasGstType(sale))
        return encoder.feed(0);
    QByteArray out;
    for (const SummaryEntry &entry :
         getTaxData(taxSummaryOf(*sale), sale->gstType == u"LGST"_s, wholeTaxTitle(sale->gstType)))
        encoder.row({{3, QString(), PosTextStyle()},
                     {4, entry.title, small()},
                     {5, dialect.summaryAmount(entry.amount), small(PosAlign::Right)}},
                    out);
    return out;
}

} // namespace

QString wholeTaxTitle(const std::optional<QString> &gstType)
{
    return gstType == u"Domestic"_s ? u"VAT"_s : u"IGST"_s;
}

QList<SummaryEntry> getTaxData(const QList<sale_model::TaxIdSummary> &summary, bool lgst,
                               const QString &wholeTitle)
{
    QList<SummaryEntry> entries;
    for (const sale_model::TaxIdSummary &entry : summary) {
        const double rate = entry.taxPercentage.value_or(0);
        const double tax = entry.taxAmount.value_or(0);
        if (lgst) {
            const QString half = formatting::plainNumber(rate / 2) + u'%';
            entries.append({u"CGST "_s + half, tax / 2});
            entries.append({u"SGST "_s + half, tax / 2});
        } else {
            entries.append({wholeTitle + u' ' + formatting::plainNumber(rate) + u'%', tax});
        }
    }
    return entries;
}

PosAlign alignment(const std::optional<QString> &text)
{
    if (text == u"Right"_s)
        return PosAlign::Right;
    if (text == u"Center"_s)
        return PosAlign::Center;
    return PosAlign::Left;
}

QString rowV2Values(const ReceiptNode &node, const QString &type, const TemplateDocument &data,
                    const ReceiptDialect &dialect)
{
    QStringList values;
    values.reserve(node.valuesList.size());
    for (const QString &entry : node.valuesList)
        values.append(dialect.value(entry, type, data, node.valueType));
    return values.join(node.separator);
}

PosColumn rowColumn(const ReceiptNode &column, const QString &type, const TemplateDocument &data,
                    const ReceiptDialect &dialect)
{
    QString text;
    if (column.title)
        text = dialect.value(column.value.value_or(QString()), type, data, column.valueType) +
               *column.title;
    return PosColumn{column.flex, text, column.style};
}

PosColumn headerCell(const ReceiptNode &column, const ReceiptNode &headerStyle)
{
    return PosColumn{column.flex, column.title.value_or(QString()), cellStyle(headerStyle, column)};
}

PosColumn saleCell(const ReceiptNode &column, const SaleModel &sale, qsizetype index,
                   const ReceiptNode &itemStyle, bool isProductNameOnly,
                   const ReceiptDialect &dialect)
{
    QString text;
    if (!isProductNameOnly)
        text = dialect.saleCell(dialect.prepareSaleCell(column.value.value_or(QString())), sale,
                                index, saleLines(sale));
    return PosColumn{column.flex, text, cellStyle(itemStyle, column)};
}

PosColumn kotCell(const ReceiptNode &column, const KotModel &kot, qsizetype index,
                  const ReceiptNode &itemStyle, bool isProductNameOnly)
{
    QString text;
    if (!isProductNameOnly)
        text = TemplateHelper::getKotTableValue(column.value.value_or(QString()), index,
                                                kot.orderItems);
    return PosColumn{column.flex, text, cellStyle(itemStyle, column)};
}

QByteArray node(const ReceiptNode &node, const TemplateDocument &data, const QString &type,
                EscPosEncoder &encoder, const ReceiptDialect &dialect)
{
    const QString &kind = node.type;
    if (kind == u"text")
        return encoder.text(dialect.textNode(node, type, data), node.style);
    if (kind == u"verticalSpace")
        return encoder.feed(node.height ? rounded(*node.height) : 0);
    if (kind == u"horizontalLine") {
        const QString rule = node.title && !node.title->isEmpty() ? node.title->left(1) : u"-"_s;
        return encoder.rule(rule,
                            node.height ? std::optional<int>(rounded(*node.height)) : std::nullopt,
                            node.width ? rounded(*node.width) : 0);
    }
    if (kind == u"barcode")
        return barcode(node, data, type, encoder, dialect);
    if (kind == u"row") {
        QList<PosColumn> columns;
        for (const ReceiptNode &column : node.children)
            columns.append(rowColumn(column, type, data, dialect));
        return encoder.row(columns);
    }
    if (kind == u"table")
        return table(node, data, type, encoder, dialect);
    if (kind == u"qrcode")
        return qrCode(node, data, type, encoder, dialect);
    if (kind == u"image")
        return logo(node, encoder);
    if (kind == u"rowV2")
        return encoder.text(rowV2Values(node, type, data, dialect), node.style);
    if (kind == u"taxTable")
        return taxTable(data, encoder);
    if (kind == u"taxSummary")
        return taxSummary(data, encoder, dialect);
    return encoder.feed(0);
}

QByteArray render(const QList<ReceiptNode> &nodes, const QString &type,
                  const std::optional<QString> &pageFormat, const TemplateDocument &data,
                  const ReceiptDialect &dialect)
{
    EscPosEncoder encoder(pageFormat == u"Roll58"_s ? PosPaperSize::Mm58 : PosPaperSize::Mm80);
    QByteArray out;
    for (const ReceiptNode &n : nodes)
        out += node(n, data, type, encoder, dialect);
    out += encoder.cut();
    return out;
}

} // namespace receipt
