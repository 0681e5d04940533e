#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/business_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/transaction_model.h"
#include "app/utils/pdf/pdf_document.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

#include <QCoroTask>

namespace ledger_print {

enum class Format { f1, f2 };

// What a statement prints, copied from the ledger page when the user asks for it: a change of
// the ledger afterwards does not reach the document being written.
struct Statement
{
    Format format = Format::f1;
    QList<TransactionModel> entries; // in the server's order; printed last first
    AccountModel account;
    QString from; // "dd-MM-yyyy", or empty
    QString to;
    BusinessModel business;
    LocationModel location;
};

// Entries a page of each format holds.
inline constexpr int f1PageSize = 37;
inline constexpr int f2PageSize = 35;

// What the ledgers' statements print (this one and the all-in-one's): an amount at two decimals
// ("NaN" for one that is not a number, empty without one); a day "dd-MM-yyyy" (empty without a
// valid one); a location's building, street, area and landmark on one line; an account's phone,
// "state - code" and country.
QString money(std::optional<double> value);
QString day(const std::optional<DateTimeValue> &date);
QString locationLine(const LocationModel &location);
QString accountLine(const AccountModel &account);

} // namespace ledger_print

// The A4 statement of an account's ledger: each page of entries on a sheet of its own (flowing
// onto a further sheet only when it does not fit) with the business's and the account's heading,
// the page's credit and debit sums, and on the last page the totals over every entry. The
// shipped Questrial face is embedded and the streams are left uncompressed.
class PdfPrintLedger
{
public:
    // The whole document, laid out and written on a worker; empty bytes when the typeface
    // cannot be loaded.
    static QCoro::Task<QByteArray> generate(ledger_print::Statement statement);

    // The file (any thread; the typeface must have been added): drawn straight into the file
    // when every text sits on one line in its face, else laid out by the document layer.
    static QByteArray write(const ledger_print::Statement &statement, const QString &family);
    // The same pages drawn straight into the file; nothing when a text would wrap, take a
    // letter from another font, or the page would not fit its sheet.
    static std::optional<QByteArray> drawDirectly(const ledger_print::Statement &statement,
                                                  const QString &family);
    // The document as the layout layer lays it out, which also sets what drawDirectly cannot.
    static pdf::Document document(const ledger_print::Statement &statement, const QString &family);
    // The family name of the shipped Questrial face, added once; empty when it cannot be read.
    static QString questrialFamily();

    // The entries of page `page` (from 0): the list reversed, `size` a page.
    static QList<TransactionModel> pageEntries(const QList<TransactionModel> &entries, int page,
                                               int size);
    // The sum of the page's entries on the credit (debit) side, two decimals.
    static QString getTotalCredit(const ledger_print::Statement &statement, int page, int size);
    static QString getTotalDebit(const ledger_print::Statement &statement, int page, int size);
    // "01-03-2025 -  31-03-2025", empty while either date is.
    static QString periodText(const QString &from, const QString &to);
};
