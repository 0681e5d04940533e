#pragma once

#include "app/data/models/kot_model.h"
#include "app/utils/pdf/pdf_layout.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/pdf_text.h"

#include <QList>
#include <QMarginsF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The item table of a kitchen ticket printed as a PDF, for both template versions: the kitchen
// reads a header of column titles, then a row per item (or a row with the name and a row with the
// other columns) with the item's variation and note under its name. Each version reads its own
// node keys into a KotTableLook; the rows are built here alone.
namespace design_studio {

struct KotColumn
{
    QString title;
    QString titleArabic;          // the header's right-to-left line
    QString value;                // "$sNo", "$itemName", "$qty" and text around them
    std::optional<QString> align; // "Left", "Right", anything else centred
};

struct KotTableLook
{
    std::vector<pdf::ColumnWidth> widths;
    std::optional<pdf::BorderSide> grid;
    pdf::Decoration headerFrame;
    pdf::TextStyle headerText;
    QMarginsF headerPadding;
    bool headerArabic = false;
    QString rightToLeftFamily;
    pdf::TextStyle itemText;
    pdf::TextStyle variationText;
    pdf::TextStyle noteText;
    QMarginsF itemPadding;
    bool itemArabic = false;
    pdf::Decoration itemFrame;                // the sides; the fill is the row's
    std::function<QColor(qsizetype)> rowFill; // by row number from 1
    // The name on a row of its own, the other columns' values on the row under it.
    bool separateName = false;
    // Version 1 leaves the name's cell of that second row an empty box, version 2 an empty line.
    bool emptyBoxUnderName = false;
};

// Items `first` to `first` + `count` − 1 of `items`; "$sNo" counts from the position in `items`.
pdf::ElementPtr kotItemTable(const QList<KotColumn> &columns, const KotTableLook &look,
                             const QList<kot_model::OrderItem> &items, qsizetype first,
                             qsizetype count);

} // namespace design_studio
