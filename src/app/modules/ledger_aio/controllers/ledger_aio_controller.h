#pragma once

#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/account_model.h"
#include "app/data/models/ledger_aio_item_model.h"
#include "app/helpers/card_pages.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>

#include <QCoroTask>

// "/ledger-aio": every document that touched one account over a period (sales, purchases and
// their returns with their item lines, stock journals, vouchers), newest first as the server
// sends them, each given the account's running balance after it and its side. Paged here,
// twenty a page.
class LedgerAioController : public QObject
{
    Q_OBJECT
public:
    // The account comes from the route; nothing is asked until a layout shows.
    explicit LedgerAioController(QObject *parent = nullptr);
    explicit LedgerAioController(AccountModel account, QObject *parent = nullptr);

    // The first load, once.
    void loadOnce();

    static constexpr int pageSize = card_pages::size;

    AccountModel accountModel;
    // The period as "dd-MM-yyyy" texts; both empty at first, the server then choosing the range.
    Rx<QString> fromDate;
    Rx<QString> toDate;
    // The entries of the last load that came back, walked; only the latest load applies, and a
    // failed one keeps what is shown.
    api::RecordList<LedgerAioItemModel> ledgerItems;
    Rx<int> currentPage{0};

    QString accountId() const;
    QString rangeLabel() const;
    void getTransactions();

    // The running balance and the side of each entry, newest first: the walk goes from the
    // oldest (the last) up. It starts from the balance before the oldest entry: the server's
    // balance after it, less its own amount on its side, or the opening balance where the
    // server sent none. An entry on neither side keeps the server's balance and no side.
    static void setBalanceValueHandler(QList<LedgerAioItemModel> &entries, const QString &accountId,
                                       double openingBalance);

    // The item grid of a small window's sale card: its columns and its rows.
    static QList<grid::GridColumn> getTableHead();
    static QList<grid::GridRow> getTableRows(const QList<ledger_aio_item_model::ItemLine> &lines);

    QList<LedgerAioItemModel> pagintedList() const;
    // The index of the last page: as many pages as twenty a page takes, one for none.
    int allPages() const;
    void nextPageHandler();
    void prevPageHandler();
    double totalDebititValue() const;
    double totalCreditValue() const;

    // The A4 print of every entry, written off the UI thread, on the preview page.
    QCoro::Task<> printHandler();
    QCoro::Task<QByteArray> print() const;
};
