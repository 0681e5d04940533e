#pragma once

// What the designers' preview tables (version 1 and version 2) draw alike, from values each
// version reads out of its own node keys: a page's share of the lines, the row colour pattern,
// the tax row under the last page's items, the filler under a page's lines and the lines under
// an item's name.

#include "app/data/models/sale_model.h"
#include "app/helpers/design_studio/template_helper/pdf/page_format.h"
#include "app/utils/pdf/pdf_layout.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/pdf_text.h"

#include <QList>
#include <QMarginsF>
#include <QString>

#include <optional>
#include <vector>

namespace design_studio::screen_tables {

// A page's share of the lines; a roll shows them all, as it prints them.
template<typename Line>
QList<Line> pageLines(const QList<Line> &all, int pageIndex, int perPage, const QString &format)
{
    if (isRollFormat(format))
        return all;
    if (perPage < 1 || pageIndex < 0)
        return {};
    return all.mid(qsizetype(pageIndex) * perPage, perPage);
}

// The colour text of line row `rowNumber` (from 1 on every page): "Odd Row" gives odd rows the
// first colour, "Even Row" the second, any other mode the first to all.
const QString &patternColour(const std::optional<QString> &mode, qsizetype rowNumber,
                             const QString &first, const QString &second);

struct TaxEntry
{
    QString title;
    QString amount;
};

// What the tax row reads of a column: its cell text, and where the amounts stand across it.
struct TaxRowColumn
{
    QString value;
    pdf::CrossAxisAlignment amountPlacement = pdf::CrossAxisAlignment::center;
};

// The tax lines under the last page's items: the titles at the end of the "$itemName" column,
// the amounts in the "$totalAmount_exc" and "$totalAmount" columns, a blank as high as the
// filler elsewhere.
pdf::TableRow taxRow(const std::vector<TaxRowColumn> &columns, const QList<TaxEntry> &entries,
                     const pdf::TextStyle &text, QMarginsF amountPadding, double fillerHeight);

// Blank cells: none high on a roll, the filler on the document's last page, 100 on the others.
pdf::TableRow fillerRow(qsizetype columns, const QString &format, int pageIndex, int pageCount,
                        double fillerHeight);

// Under a sale line's name: its variation's attributes when the product comes in variations
// (the type's name, ": " and the value, for each value whose type is there), then its note.
void addSubLines(std::vector<pdf::ElementPtr> &lines, const sale_model::ItemLine &item,
                 const pdf::TextStyle &small);

} // namespace design_studio::screen_tables
