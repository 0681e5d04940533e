#pragma once

// The receipt engine shared by both receipt template versions. A version-1 node and a
// version-2 node say the same things under different keys (bold is `fullWidth` in one and
// `isBold` in the other); each version reads its node into a ReceiptNode and brings its own
// value services in a ReceiptDialect, and one engine prints both. Internal to the template
// engine: callers use InvoicePosHelper of their version.

#include "app/helpers/template_helper/template_helper.h"
#include "app/utils/escpos/esc_pos_encoder.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace receipt {

// A receipt node as the engine understands it, whatever version it came from.
struct ReceiptNode
{
    QString type;
    std::optional<QString> title;
    std::optional<QString> value;
    QString valueType; // version 2: "General" or "Custom Field"; empty for version 1
    bool isTextSuffix = false;
    PosTextStyle style; // text, row columns, table cells
    QList<QString> valuesList;
    QString separator; // between `rowV2` values
    QList<ReceiptNode> children;
    QList<ReceiptNode> tableStyles;
    int flex = 1;
    std::optional<double> height;
    std::optional<double> width;
    std::optional<QString> barcodeTextPosition;
    PosBarcodeFont barcodeFont = PosBarcodeFont::A;
    PosAlign barcodeAlign = PosAlign::Left;
    std::optional<QString> qrSize;
    std::optional<QString> qrCorrection;
    bool nameLineLayout = false; // on an item style: the name on a line of its own
};

// What differs between the versions beyond the keys.
struct ReceiptDialect
{
    // A node's or column's text with the document's values put in.
    std::function<QString(const QString &text, const QString &type, const TemplateDocument &data,
                          const QString &valueType)>
        value;
    // The text of a "text" node.
    std::function<QString(const ReceiptNode &node, const QString &type,
                          const TemplateDocument &data)>
        textNode;
    // One cell of a sale line, first page: the column's text is prepared once for the table
    // (which of the cell rules its substitution starts at), then filled for every line.
    std::function<template_values::PreparedText(const QString &text)> prepareSaleCell;
    std::function<QString(const template_values::PreparedText &cell, const SaleModel &sale,
                          qsizetype index, const QList<sale_model::ItemLine> &lines)>
        saleCell;
    // A tax summary amount.
    std::function<QString(double amount)> summaryAmount;
};

PosAlign alignment(const std::optional<QString> &text);

// The name of a tax that is not split into halves: VAT at home ("Domestic") is VAT, any other
// treatment integrated GST.
QString wholeTaxTitle(const std::optional<QString> &gstType);

// A receipt's tax summary, one entry per rate of the HSN summary: inside one state ("LGST") a
// central and a state half, "CGST 9.0%" and "SGST 9.0%"; otherwise the whole tax under
// `wholeTitle`, "IGST 18.0%".
struct SummaryEntry
{
    QString title;
    double amount = 0;
};
QList<SummaryEntry> getTaxData(const QList<sale_model::TaxIdSummary> &summary, bool lgst,
                               const QString &wholeTitle);

// The whole receipt: the nodes in order and the cut. Throws TemplateError or EscPosError when a
// node cannot be printed as a whole (a row that is not 12 twelfths, a table without styles).
QByteArray render(const QList<ReceiptNode> &nodes, const QString &type,
                  const std::optional<QString> &pageFormat, const TemplateDocument &data,
                  const ReceiptDialect &dialect);
QByteArray node(const ReceiptNode &node, const TemplateDocument &data, const QString &type,
                EscPosEncoder &encoder, const ReceiptDialect &dialect);

QString rowV2Values(const ReceiptNode &node, const QString &type, const TemplateDocument &data,
                    const ReceiptDialect &dialect);
PosColumn rowColumn(const ReceiptNode &column, const QString &type, const TemplateDocument &data,
                    const ReceiptDialect &dialect);
PosColumn headerCell(const ReceiptNode &column, const ReceiptNode &headerStyle);
PosColumn saleCell(const ReceiptNode &column, const SaleModel &sale, qsizetype index,
                   const ReceiptNode &itemStyle, bool isProductNameOnly,
                   const ReceiptDialect &dialect);
PosColumn kotCell(const ReceiptNode &column, const KotModel &kot, qsizetype index,
                  const ReceiptNode &itemStyle, bool isProductNameOnly);

} // namespace receipt
