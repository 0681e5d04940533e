#pragma once

#include <QColor>
#include <QFont>

#include <functional>

class QAbstractItemView;

namespace grid {

// The look of a data grid and its Escape key: what getPlutoTableStyle (alert_helper.h) makes
// from the theme in force, and what DataGrid draws with.
struct GridStyle
{
    QColor gridBackgroundColor; // also the rows, a cell being edited and the filter fields
    QColor activatedColor;      // the active cell and row; the check marks
    QColor checkedColor;        // checked rows; the drop target of a dragged column
    QColor iconColor;           // also unticked check boxes
    QColor disabledIconColor;
    QColor menuBackgroundColor;  // the column menu and the grid's other pop-ups
    QColor gridBorderColor;      // the outer border
    QColor borderColor;          // between cells
    QColor activatedBorderColor; // around the active cell while the grid has the focus
    QColor inactivatedBorderColor;
    QFont columnTextStyle;
    QColor columnTextColor;
    QFont cellTextStyle;
    QColor cellTextColor;

    int rowHeight = 50;
    int columnHeight = 45;       // the title row
    int columnFilterHeight = 45; // the filter row under it
    int iconSize = 18;
    int cellHorizontalPadding = 10;
    int columnTitleHorizontalPadding = 10;
    int filterPadding = 5;
    qreal gridBorderRadius = 10;
    qreal popupBorderRadius = 0;
    // The columns are stretched or shrunk together to the grid's width (never below their
    // least width); otherwise they keep their own widths and the grid scrolls sideways.
    bool scaleMode = true;
    bool columnsResizable = true;
    // Runs for Escape in the grid (its cells or its filter row): true when it handled the key.
    // Unset, or answering false, Escape goes on to the page.
    std::function<bool(QAbstractItemView &)> escapeAction;
};

} // namespace grid

// The knobs of a grid's look that its screen chooses (getPlutoTableStyle, DataGrid); the rest
// follows the theme.
struct PlutoTableStyleOptions
{
    qreal borderRadius = 10; // corners of the grid: 0, 5, 8 or 10
    bool isScaleMode = true; // columns fill the grid's width together
    qreal rowHeight = 50;    // 50, 70 or 80
};

// The grid's Escape: a filter field being typed in hands the keyboard back to the rows; else an
// active cell is let go (its border goes); with neither, the key is not the grid's and the page
// gets it (a page goes back on Escape).
class CustomEscapeKeyAction
{
public:
    bool operator()(QAbstractItemView &grid) const;
};
