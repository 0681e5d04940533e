#pragma once

#include "app/modules/dsr/controllers/dsr_summaries.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The three printed forms of a daily sales report: the 80 mm receipt (ESC/POS), the same receipt
// as a roll PDF for printers driven through the system, and the A4 document. Each is a function
// of a copy of what it prints, so it is built off the UI thread while the screen moves on.
namespace dsr_print {

// The business and the location the user works at, as every form heads its page with them.
struct Head
{
    QString business;
    QString location;
    QString address; // building, lines 1 and 2, landmark, joined by single spaces
    QString contact;
    QString gstin;
    QString currency = QStringLiteral("INR"); // the location currency's short name
    QByteArray logo;                          // the A4 form's logo; empty: none
};

// The session's business, selected location and currency; the logo of the local settings when
// it is set and can be read.
Head sessionHead();

struct Content
{
    Head head;
    QString from; // "dd-MM-yyyy", as the filter shows them
    QString to;
    std::shared_ptr<const dsr_summaries::Report> report; // never null
};

// The receipt's bytes: font B throughout, 64-character rules, the cut at the end. Text the
// printer's Latin-1 cannot hold is substituted ("₹" as "Rs."), never a reason to stop.
QByteArray posReceipt(const Content &content);

// The same receipt on a roll page 80 mm wide, as long as it runs.
QByteArray rollPdf(const Content &content);

// The A4 print's choices.
struct A4Options
{
    QStringList saleColumns;
    QStringList tables;
    double fontSize = 7;
};

// "7", "10.5": a decimal number above 1; anything else nothing.
std::optional<double> parseFontSize(const QString &text);

// The sales table's columns for the options chosen, in the table's own order: their titles and
// relative widths (by position: the first 1, the fourth 3, the others 2).
struct SaleTableColumn
{
    QString title;
    double width = 2;
    bool operator==(const SaleTableColumn &) const = default;
};
QList<SaleTableColumn> saleTableColumns(const QStringList &chosen);

// Sales per block of the A4 sales table: the first page's block holds fewer under the header.
inline constexpr int firstBlockSales = 35;
inline constexpr int laterBlockSales = 44;

// The A4 document; empty bytes when the typeface cannot be read.
QByteArray a4Pdf(const Content &content, const A4Options &options, const QDateTime &laidOutAt);

} // namespace dsr_print
