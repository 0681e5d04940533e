#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <utility>

// A report's small tables drawn as a user reads them (the daily sales report's, the sales and
// purchase reports' summaries): a tinted title row over rows of
// figures, columns sharing the width by weights, or on a phone a title beside each figure.
namespace dsr_figures {

struct Figure
{
    QString title;
    QString value;
    QColor colour = {}; // invalid: the text colour
};

// A title row over one row of figures.
QWidget *across(const QList<Figure> &figures, const QList<int> &weights);
// One line per figure, its title in the left half and the figure in the right.
QWidget *down(const QList<Figure> &figures);

// A title row over rows of cells; each cell its texts (a second text under the first, smaller)
// and its alignment.
struct Cell
{
    QString text;
    QString below = {};
    Qt::Alignment align = Qt::AlignCenter;
    QColor colour = {}; // invalid: the text colour
    // Texts run on the same line, each in its colour (a sold figure then " - " and returns).
    QList<std::pair<QString, QColor>> pieces = {};
    // Lines under the cell's own, each after a thin divider in the smaller size: a text at the
    // start and one at the end (a staff member's name and part), either may be empty. A cell
    // without a text of its own is its lines alone, in the table's size (a row of sums).
    struct Line
    {
        QString start;
        QString end;
        QColor colour = {}; // invalid: the text colour
        bool operator==(const Line &) const = default;
    };
    QList<Line> lines = {};
};
// Drawn as a table view, so thousands of products scroll as smoothly as a few; the page's
// scrolling shows it whole.
QWidget *table(const QStringList &titles, const QList<QList<Cell>> &rows,
               const QList<int> &weights);

// What a table made by table() shows, in reading order: the titles, then each cell's text and
// the text under it (tests read it).
QStringList tableTexts(const QWidget *table);
// The cells of a table made by table(), row by row (tests read their colours and lines).
QList<QList<Cell>> tableCells(const QWidget *table);

} // namespace dsr_figures
