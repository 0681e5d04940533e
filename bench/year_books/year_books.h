#pragma once

// A business year's books as the server answers them, made the same on every run: the year the
// ledgers, day book, statements and GST reports will add up. One financial year (1 April 2026 to
// 31 March 2027) of a GST-registered shop of three locations in Kerala:
//
//   - 2,000 accounts in a tree of 31 groups (customers, suppliers, cash and bank accounts, sales,
//     purchase, tax, expense, income, asset, capital and loan accounts);
//   - 50,000 sales and returns with 200,000 item lines, by date over the twelve months, each with
//     its customer, its products (HSN code and GST rate), its tax block and payment lines;
//   - 5,000 purchases with their lines and tax blocks;
//   - 20,000 payment, receipt, journal and contra vouchers, the receipts and payments settling
//     bills (bill-wise lines) and the expenses split over cost centres.
//
// Records embed what the server embeds in its list replies (a sale's customer, a line's product
// with its tax scheme, a payment line's accounts), the fields a report reads and no more.
//
// `bench_year_books DIR` writes the year as JSON arrays, one file a collection, which the demo
// server serves when started with `--year-books DIR`.

#include "app/data/models/account_group_model.h"
#include "app/data/models/account_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/voucher_model.h"

#include <QDate>
#include <QList>
#include <QString>

#include <string>

namespace year_books {

struct Size
{
    int accounts = 2'000;
    int sales = 50'000; // returns included
    int saleLines = 200'000;
    int purchases = 5'000;
    int vouchers = 20'000;
};

struct Books
{
    QList<AccountGroupModel> groups;
    QList<AccountModel> accounts;
    QList<SaleModel> sales; // by date
    QList<PurchaseModel> purchases;
    QList<VoucherModel> vouchers;
};

// The year's first day; its twelve months follow.
QDate firstDay();
// The three locations' ids.
QStringList locations();
// The id of the busiest account: the cash in hand of the main location, which every cash sale
// and most vouchers there touch.
QString busyAccount();

Books make(const Size &size = {});

// The records as the JSON array a list reply holds (written from the field tables).
std::string salesJson(const QList<SaleModel> &sales);
std::string purchasesJson(const QList<PurchaseModel> &purchases);
std::string vouchersJson(const QList<VoucherModel> &vouchers);
std::string accountsJson(const QList<AccountModel> &accounts);
std::string groupsJson(const QList<AccountGroupModel> &groups);

// The sales of one month of the year (0 for April).
QList<SaleModel> month(const QList<SaleModel> &sales, int month);

// Writes sales.json, purchases.json, vouchers.json, accounts.json, accountGroups.json and
// locations.json (the third location) into `folder`; false, with the reason, when one cannot be
// written.
bool write(const Books &books, const QString &folder, QString *error);

} // namespace year_books
