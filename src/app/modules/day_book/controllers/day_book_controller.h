#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/list_filter.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/multi_select_item.h"
#include "app/widgets/grid/record_columns.h"

#include <QDate>
#include <QObject>
#include <QStringList>

// "/day-book": every entry the server books for a period at the chosen locations (vouchers,
// sales, purchases, expense purchases, stock journals), loaded whole; the grid filters, sorts
// and pages it here. Only the latest load applies and a failed one keeps what is shown.
class DayBookController : public QObject
{
    Q_OBJECT
public:
    // The period opens on `today`, at the session's selected location. Nothing is asked until
    // a layout shows (loadOnce), so a user the page refuses never loads.
    explicit DayBookController(QObject *parent = nullptr);
    explicit DayBookController(QDate today, QObject *parent = nullptr);

    static const QStringList viewPermissions;

    // The period chosen in the panel; "Reset" empties it.
    PeriodField period;
    // Key the location's name, value its id.
    RxList<MultiSelectItem> selectedLocations;
    const FormGroup &filterForm() const { return m_form; }

    api::RecordList<LedgerAioItemModel> dayBookItems;

    // The first load, once.
    void loadOnce();
    // Checks the period and the locations (a toast for what is missing, nothing sent), then
    // loads "from", "to" and "location" in that order.
    void getReports();
    // Empties the period and asks again, which then says what is missing; the locations stay.
    void resetFilters();
    // "from", "to", the locations' ids joined by ",".
    api::Query query() const;

    // The document of an entry: vouchers on their details page, sales, purchases and expense
    // purchases on theirs, a stock journal opened for editing; another kind, or an entry
    // without an id, opens nothing. True when a page was opened.
    bool handleVoucherNoOnClick(const LedgerAioItemModel &entry);

    static grid::RecordColumns<LedgerAioItemModel> getTableHead();
    static QString exportTitle() { return QStringLiteral("Day Book Report"); }

    // What the cells show.
    static QString dateText(const LedgerAioItemModel &entry);
    static QString accountsText(const LedgerAioItemModel &entry);
    static QString typeText(const LedgerAioItemModel &entry);

private:
    QDate m_today;
    FormGroup m_form;
    bool m_loaded = false;
};
