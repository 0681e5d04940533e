#pragma once

// What the report screens add up over a period of the year's books, from decoded records: the
// yardsticks of bench_books_year. Each report issue measures its own screen's code on the same
// books against the same goals, and may replace these with it.

#include "year_books.h"

#include "app/data/models/hsn_summary_model.h"
#include "app/data/models/trial_balance_model.h"
#include "app/utils/export/export_table.h"

#include <QDate>
#include <QList>
#include <QString>

namespace year_reports {

// The days [from, to) of a report.
struct Period
{
    QDate from;
    QDate to;
    bool holds(const QDate &day) const { return day >= from && day < to; }
};

Period year();
Period month(int index); // 0 for April

// GSTR-1: the outward supplies of the period by section, and the HSN summary.
struct Gstr1
{
    struct Invoice // B2B: a registered customer's invoice at one rate
    {
        QString gstin;
        QString invoiceNo;
        QDate date;
        double value = 0;
        QString placeOfSupply;
        double rate = 0;
        double taxable = 0;
        double tax = 0;
    };
    struct Summary // B2CS: small supplies by place of supply and rate
    {
        QString placeOfSupply;
        double rate = 0;
        double taxable = 0;
        double tax = 0;
    };
    QList<Invoice> b2b;
    QList<Invoice> b2cl; // inter-state supplies to the unregistered above 2.5 lakh
    QList<Summary> b2cs;
    QList<Invoice> creditNotes; // returns, of registered and unregistered customers alike
    QList<HsnSummaryModel> hsn;
};
Gstr1 gstr1(const QList<SaleModel> &sales, const Period &period);

// Every account's debits and credits over the period, by group, as the trial balance shows it.
QList<TrialBalanceModel> trialBalance(const year_books::Books &books, const Period &period);

// One entry of the day book or of an account's ledger.
struct Entry
{
    QDateTime at;
    QString voucherNo;
    QString type;
    QString particulars; // the party, or the other account of the ledger's movement
    double debit = 0;
    double credit = 0;
    double balance = 0; // the ledger's running balance; 0 in the day book
};

// Every document of the period in date order: sales and returns, purchases, vouchers.
QList<Entry> dayBook(const year_books::Books &books, const Period &period);

// The entries that move money in or out of one account, with the running balance.
QList<Entry> ledger(const year_books::Books &books, const QString &accountId, const Period &period);

// The entries as the grid's export hands them to the writers.
grid_export::ExportTable table(const QList<Entry> &entries, bool withBalance);

} // namespace year_reports
