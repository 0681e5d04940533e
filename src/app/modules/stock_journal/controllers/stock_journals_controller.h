#pragma once

#include "app/data/api/paged_list.h"
#include "app/data/models/stock_journal_voucher_model.h"
#include "app/modules/stock_journal/controllers/delivery_challan.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

// "/stock-journal": the stock journals of the location selected when the list was opened, a
// server's page at a time; a later change of the session's location does not move it. A saved
// journal loads the page again.
class StockJournalsController : public QObject
{
    Q_OBJECT
public:
    explicit StockJournalsController(QObject *parent = nullptr);

    static QStringList viewPermissions();
    static grid::RecordColumns<StockJournalVoucherModel> columns();
    static QString narrationOf(const StockJournalVoucherModel &voucher);
    // "Main Store => N/A": a side whose location is absent, unknown or unnamed reads "N/A".
    static QString locationsOf(const StockJournalVoucherModel &voucher);
    // "1250.00 (10.00)" at the business's decimals.
    static QString figuresOf(std::optional<double> value, std::optional<double> quantity);

    const QString locationId;
    api::PagedList<StockJournalVoucherModel> vouchers;
    // The challan's copy kinds and template, kept for the list's life.
    DeliveryChallan challan;

    // Page 0 of 25, whatever page and size were shown.
    void refresh();
    void newVoucher();
    void editVoucher(const StockJournalVoucherModel &voucher);
    // Refused without "Delete Stock Journals", asked first; the page loads again once the
    // server has removed it.
    QCoro::Task<bool> deleteHandler(StockJournalVoucherModel voucher);
};
