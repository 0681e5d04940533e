#pragma once

#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/api/single_record.h"
#include "app/data/models/account_model.h"
#include "app/data/models/transaction_model.h"
#include "app/helpers/card_pages.h"
#include "app/widgets/grid/record_columns.h"

#include <QDate>
#include <QObject>

#include <QCoroTask>

#include <functional>
#include <optional>

class QWidget;

// "/ledger": one account's entries over a period, as the server sends them (its order, its
// running balance), shown in two formats: F1 with the balance after each entry and the
// narration, F2 with the side as "Dr"/"Cr" and the voucher's type. The grids page, sort and
// filter the whole reply here; a small window pages the entries as cards of twenty.
class LedgerController : public QObject
{
    Q_OBJECT
public:
    // The account comes from the route; `today` sets the month the ledger opens on. Nothing is
    // asked until a layout shows: a user the page refuses never starts its loading.
    explicit LedgerController(QObject *parent = nullptr);
    LedgerController(AccountModel account, QDate today, QObject *parent = nullptr);

    // The first load (the account's details and its entries), once.
    void loadOnce();

    static constexpr int pageSize = card_pages::size;
    enum Format { f1 = 0, f2 = 1 };

    Rx<int> ledgerFormat{f1};
    // The large window's "Expanded" switch; the server decides what it adds.
    Rx<bool> expanded{false};
    // The profile and filter panels open and close together; closed when the page opens.
    Rx<bool> panelsExpanded{false};
    // The period as "dd-MM-yyyy" texts, sent as typed; a pick changes them, "Search" sends them.
    Rx<QString> fromDate;
    Rx<QString> toDate;
    // The account as the route gave it until its details come back.
    api::SingleRecord<AccountModel> account;
    // The entries of the last load that came back; only the latest load applies, and a failed
    // one keeps what is shown.
    api::RecordList<TransactionModel> transactions;
    // The small window's page of cards, from 0.
    Rx<int> currentPage{0};

    QString accountId() const;
    // "from", "to", "location", "expanded", in that order.
    api::Query query() const;
    // "(01-03-2025 to 31-03-2025)", or nothing while either date is empty.
    QString rangeLabel() const;

    // The account's details and its entries, both at once.
    void getData();
    void getDetails();
    void getTransactions();
    // `reset` empties both dates first.
    void searchHandler(bool reset);

    std::optional<bool> sideOf(const TransactionModel &entry) const;
    bool isTypeCredit(const TransactionModel &entry) const { return sideOf(entry) == true; }
    bool isTypeDebit(const TransactionModel &entry) const { return sideOf(entry) == false; }
    double totalDebititValue() const;
    double totalCreditValue() const;

    // The small window's cards: twenty a page, as many pages as that takes, one page for none.
    QList<TransactionModel> pagintedList() const;
    // The index of the last page.
    int allPages() const;
    void nextPageHandler();
    void prevPageHandler();

    // The grids' columns. The side of an entry is judged for `accountId`; the F1 balance
    // footer shows `balance`, the account's current balance.
    static grid::RecordColumns<TransactionModel> columns(const QString &accountId,
                                                         std::optional<double> balance);
    static grid::RecordColumns<TransactionModel> columnsF2(const QString &accountId);
    // The keys the spreadsheet totals in each format.
    QStringList totalFields() const;

    // "<name> Ledger", the PDF export's with " (<custom id>)" after it.
    QString exportTitle(bool pdf) const;
    // The statement's file name: the name made safe for a file, "Account" without one.
    QString printFileName() const;

    // The source document of an F1 row.
    void onTapTableRowHandler(const TransactionModel &entry);
    // The quick voucher of the vouchers area for this account ("payment" or "receipt"); the
    // ledger and the balance load again when it closes.
    void addVoucher(const QString &kind, QWidget *context);
    void editAccount();
    // The statement of the format shown, written off the UI thread, on the preview page.
    QCoro::Task<> printHandler();
    // The statement's bytes of the format shown (what printHandler shows).
    QCoro::Task<QByteArray> statement() const;

private:
    bool m_loaded = false;
};
