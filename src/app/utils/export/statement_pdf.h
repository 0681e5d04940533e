#pragma once

#include "app/utils/pdf/pdf_document.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/print_inks.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// The A4 accounts statements (trial balance, balance sheet, profit and loss): one letterhead
// printed once at the top, then the statement's tables flowing over as many pages as they need
// (a table breaks between rows), and on every page the footer "Orvane" | "Page No: n" | the
// time of layout. A4 portrait, 20-point margins, uncompressed streams, all text in Questrial
// (its regular face standing in for bold) but the GST line.
namespace statement_pdf {

struct Letterhead
{
    QByteArray logo; // empty: no logo line
    QString business;
    QString location;
    QString address;
    QString contact; // printed after "Ph: +"
    QString gstin;   // printed after "GST/UIN:"
};

// The shipped Questrial face, added once; empty when it cannot be read.
QString questrialFamily();

// Head and total rows of the statements' tables.
inline const QColor headFill{0xED, 0xE7, 0xF6};
// Group lines of an expanded statement.
inline const QColor groupFill{0xF5, 0xF5, 0xF5};
// A figure above zero on its light green, one of zero or below on its light orange (the
// profit and loss statement's lines and summary).
inline const QColor figureGreen = pdf::ink::saleGreen;
inline const QColor figureLightGreen{0xE8, 0xF5, 0xE9};
inline const QColor figureOrange = pdf::ink::voucherOrange;
inline const QColor figureLightOrange{0xFF, 0xF3, 0xE0};
// Every line of the tables: black, half a point.
inline const pdf::BorderSide tableLines{0.5, QColor(0, 0, 0)};

// The title is set in Questrial 10 bold unless `titleStyle` gives its own (the writer's
// default style, Helvetica 12, where a statement's print names no font for it).
pdf::Document document(const Letterhead &head, const QString &title,
                       std::vector<pdf::ElementPtr> body, const QString &family,
                       const QDateTime &laidOutAt,
                       const std::optional<pdf::TextStyle> &titleStyle = std::nullopt);

// A statement's table as its texts: the same rows become the layout layer's table or are drawn
// straight into the file. Every line is drawn in its cells' padding, with the table's lines.
struct TableCell
{
    QString text;
    double size = 7;
    bool bold = false;
    pdf::TextAlign align = pdf::TextAlign::center;
};

struct TableLine
{
    std::vector<TableCell> cells;
    QColor fill; // invalid: none
};

struct Table
{
    std::vector<double> shares;
    QMarginsF padding;
    std::vector<TableLine> lines;
};

pdf::ElementPtr tableElement(const Table &table, const QString &family);

// The statement of these tables under the letterhead: drawn straight into the file, or when
// that cannot show what the layout layer would (a logo, a cell that wraps, a letter the face
// lacks), laid out by the layer. Either way the pages, texts and places are the same.
QByteArray write(const Letterhead &head, const QString &title, const std::vector<Table> &body,
                 const QString &family, const QDateTime &laidOutAt);
// The drawn file alone; nothing when it cannot be drawn so.
std::optional<QByteArray> drawDirectly(const Letterhead &head, const QString &title,
                                       const std::vector<Table> &body, const QString &family,
                                       const QDateTime &laidOutAt);

// "5 Friday June 2026 - 04:07 PM".
QString footerTime(const QDateTime &at);

// The page every A4 report is printed on: portrait, 20-point margins.
pdf::PageFormat a4Page();

// The foot of every report page: "Orvane", "Page No: " and the page's number from 1 (no page
// count), and the time, in three equal parts of one line.
pdf::ElementPtr pageFooter(const QString &family, double size, int pageIndex, const QString &time);

// Rows cut, in order, into consecutive tables of at most `per` rows: each table's first row and
// its number of rows. Nothing for no rows; `per` below 1 is taken as 1.
struct Piece
{
    qsizetype first = 0;
    qsizetype count = 0;
    bool operator==(const Piece &) const = default;
};
QList<Piece> pieces(qsizetype rows, qsizetype per);

} // namespace statement_pdf
