#pragma once

#include "app/data/models/sale_model.h"
#include "app/utils/pdf/pdf_layout.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/pdf_text.h"

#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QString>

#include <optional>

// The HSN/SAC tax summary of a sale or purchase as a PDF table, for both template versions and
// both documents: a header table ("HSN/SAC", "Taxable value", the tax titles over their "Rate"
// and "Amount", "Total Tax Amount") over a body of one row per summary entry and the document's
// totals, or on a roll one compact table. The cells' texts are the tax texts' (tax_texts.h);
// what the versions and documents draw differently (widths, lines, paddings, fills, the number
// form) comes in the look, each read from its own nodes.
namespace design_studio {

using AmountText = QString (*)(double);

struct HsnPageLook
{
    AmountText amount;
    double codeShare = 2; // the HSN/SAC column's share of the width; the others take 1
    pdf::BorderSide headerLines;
    QColor headerFill;
    pdf::TextStyle headerText;
    QMarginsF headerPadding; // of the first two titles
    // The tax titles: the first padded as the header (inside one state only), the others not;
    // version 1 stretches a title's "Rate" and "Amount" across it instead.
    bool paddedTaxTitles = true;
    pdf::BorderSide localTaxTitleLines;
    pdf::BorderSide integratedTaxTitleLines;
    pdf::BorderSide bodyLines;
    pdf::Decoration entryFrame;
    pdf::TextStyle itemText;
    QMarginsF codePadding;
    pdf::TextAlign codeAlign = pdf::TextAlign::center;
    QString totalTitle;
    bool totalTitleBold = false;
    QMarginsF totalPadding;
    // The legacy designer's preview keeps the central and the state columns across states too,
    // the whole tax under the central ones and the state ones empty.
    bool keepsStateColumns = false;
};

// The summary rows of one page (`window`) under the header, then the document's totals (never a
// sum of the rows shown).
pdf::ElementPtr hsnPageTable(const QList<sale_model::TaxIdSummary> &window,
                             const std::optional<sale_model::TaxData> &taxData, bool isLocal,
                             const HsnPageLook &look);

struct HsnRollLook
{
    AmountText amount;
    // Across states version 1 keeps the empty "SGST" column; version 2 drops it.
    bool keepsStateColumn = false;
    // Version 1 leaves a missing rate out of the code ("0402 @%"), version 2 prints 0.
    bool blankMissingRate = false;
    QColor headerFill;
    QMarginsF headerPadding; // of "HSN/SAC"
    pdf::TextStyle text;
    QMarginsF codePadding;
    QMarginsF totalPadding;
};

// Every summary row in one table on a roll.
pdf::ElementPtr hsnRollTable(const std::optional<sale_model::TaxData> &taxData, bool isLocal,
                             const HsnRollLook &look);

} // namespace design_studio
