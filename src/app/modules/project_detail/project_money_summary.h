#pragma once

#include "app/data/models/ledger_aio_item_model.h"

#include <QList>
#include <QString>

// What a project's transactions moved, counted by this project's share of each: a transaction
// split over several projects carries one project line per project, and only the lines of this
// project count. Worked out afresh from the report's items; nothing is kept.
namespace project_money {

struct Totals
{
    double invoiced = 0;        // sales
    double invoiceReturned = 0; // sale returns
    double expensePurchases = 0;
    double expensePurchaseReturns = 0;
    double payments = 0;
    double receipts = 0;
    // Advances settled with the project's transactions, by this project's share of each.
    double adjustments = 0;

    // Receipts − (payments + (expense purchases − their returns)).
    double grossProfit() const;
    // (Invoiced − returned) − receipts − adjustments.
    double due() const;
};

// This project's share of one transaction: the amounts of its lines for `projectId` (a line
// without an amount adds nothing); 0 without such a line.
double shareOf(const LedgerAioItemModel &item, const QString &projectId);

// Every item counted once, in order. `type` and `refType` are compared in lower case; an item
// without the one compared counts nowhere.
Totals totalsOf(const QList<LedgerAioItemModel> &items, const QString &projectId);

// One row of the summary table.
struct Row
{
    QString label;
    // The grey line under the label naming how the figure is made; empty for none.
    QString note;
    double value = 0;
    // Green for money in or a result above 0, orange for money out or still due.
    bool green = true;
};

// The table's rows in order: receipts, payments, expense purchases and their returns, invoiced,
// the returns when above 0, gross profit, the adjustments when above 0, due.
QList<Row> rows(const Totals &totals);

} // namespace project_money
