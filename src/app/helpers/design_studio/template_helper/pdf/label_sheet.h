#pragma once

#include "app/data/models/template_model.h"
#include "app/utils/pdf/pdf_document.h"

#include <QList>
#include <QSizeF>

#include <vector>

// How product and job-sheet labels are laid out: which label goes into which cell of which page,
// the page and its margins, and the size of a cell. The label builders render one label per
// cell and put the cells into `labelGrid`.
namespace design_studio {

// The page a label template prints on: the paper and rolls of the document formats, "Roll58" a
// 58 mm roll, "Custom" `pageWidth` mm wide (A4's width when it has none) and `height` mm high,
// unbounded with `isHeightInfinity` or without a height. Any other name, none included, is A4.
// The margins are the format's own; `labelSheet` sets the sheet's.
pdf::PageFormat getPageFormat(const TemplateModel &templateModel);

enum class LabelLayout {
    sheet,  // A4, A5, A6: pages of `noOfItemPerPage` cells, the last filled with empty ones
    roll,   // every label on one page of unbounded height
    custom, // pages of `noOfItemPerPage` labels, or one unbounded page
};

struct LabelSheet
{
    pdf::PageFormat format; // with the sheet's margins, points
    LabelLayout layout = LabelLayout::sheet;
    int columns = 1;
    int perPage = 1;
    double aspectRatio = 1; // cell height over width
    double columnGap = 0;   // points
    double rowGap = 0;      // points
    // Each page's cells in grid order, row by row from the top left: the position in the item
    // list of the item the label is for, or -1 for an empty cell.
    QList<QList<qsizetype>> pages;

    // The cell of a page holding that many cells: the content width less the column gaps shared
    // by the columns, as high as its width times the aspect ratio, but no higher than the content
    // height less the row gaps shared by the rows (a bounded page only).
    QSizeF cellSize(qsizetype cellCount) const;
};

namespace label_sheet {
// How a page format lays labels out: "Custom", a roll ("Roll58" too), or sheets of paper.
LabelLayout layoutOf(const QString &format);
// The labels in pages of `perPage`, the last topped up with empty cells (-1) when asked.
QList<QList<qsizetype>> chunks(const QList<qsizetype> &labels, int perPage, bool fillLast);
} // namespace label_sheet

// Each item's position, as many times as its label count asks (none for 0 or less), in item
// order.
QList<qsizetype> labelItems(const QList<qint64> &labelCounts);

// The sheet for items with these label counts. Counts of labels a page and a row below 1 count
// as 1; lengths given in millimetres (margin, paddings, the "Custom" gaps of both label kinds)
// come out in points. No label at all gives no page.
LabelSheet labelSheet(const TemplateModel &templateModel, const QList<qint64> &labelCounts);

// The grid of one page: `cells` (one per entry of the page, empty cells included, each drawn
// within its cell) in rows of `columns`, with the sheet's gaps.
pdf::ElementPtr labelGrid(std::vector<pdf::ElementPtr> cells, const LabelSheet &sheet);

} // namespace design_studio
