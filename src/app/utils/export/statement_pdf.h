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

// "5 Friday June 2026 - 04:07 PM".
QString footerTime(const QDateTime &at);

} // namespace statement_pdf
