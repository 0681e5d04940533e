#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/business_model.h"
#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/location_model.h"
#include "app/utils/pdf/pdf_document.h"

#include <QByteArray>
#include <QDateTime>

#include <QCoroTask>

namespace ledger_aio_print {

// What the print shows, copied from the page when the user asks for it.
struct Shown
{
    QList<LedgerAioItemModel> entries; // walked, in the server's order
    AccountModel account;
    QString from; // "dd-MM-yyyy", or empty
    QString to;
    BusinessModel business;
    LocationModel location;
    QDateTime printedAt;
};

// Item lines a piece of a document's block holds.
inline constexpr int linesPerPiece = 10;

} // namespace ledger_aio_print

// The all-in-one ledger on A4, one flow over as many sheets as it takes: the heading, a framed
// block per entry (a document's item lines in pieces of ten that stack into one frame, a
// voucher's parties and amount), the totals at the end, and "Orvane", the sheet's number and the
// moment of printing at the foot of every sheet. Questrial embedded, the streams uncompressed.
class PdfPrintLedgerAio
{
public:
    // Laid out and written on a worker; empty bytes when the typeface cannot be loaded.
    static QCoro::Task<QByteArray> generate(ledger_aio_print::Shown document);
    static pdf::Document document(const ledger_aio_print::Shown &shown, const QString &family);

    // The label of an entry's block: "PURCHASE" for a purchase, "STOCK JOURNAL" for a stock
    // journal, "VOUCHER" for a voucher, "SALE" for the rest; "RETURN " follows it for a return.
    static QString labelOf(const LedgerAioItemModel &entry);
    // "2024-04-01 00:00:00.000 -  2024-04-30 00:00:00.000", empty while either date is.
    static QString periodText(const QString &from, const QString &to);
};
