#include "app/modules/day_book/controllers/day_book_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/data/json/date_time_text.h"
#include "app/helpers/report_filters.h"
#include "app/helpers/report_links.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/arguments/stock.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/snackbar.h"

using namespace Qt::StringLiterals;

namespace {

QString periodText(const DatePeriod::Range &range)
{
    return DatePeriod::text(range);
}

double orZero(std::optional<double> value)
{
    return value.value_or(0);
}

QString nameOf(const std::optional<ledger_aio_item_model::From> &account)
{
    return account ? account->name.value_or(QString()) : QString();
}

} // namespace

const QStringList DayBookController::viewPermissions{u"View All Reports"_s, u"View DSR/DSEP"_s};

DayBookController::DayBookController(QObject *parent)
    : DayBookController(QDate::currentDate(), parent)
{}

DayBookController::DayBookController(QDate today, QObject *parent)
    : QObject(parent)
    , period(u"Date"_s, &periodText, rule::hint(u"Select Date"_s))
    , dayBookItems(
          [](api::Query query) -> QCoro::Task<api::Result<QList<LedgerAioItemModel>>> {
              // The grid's first show asks for a load too: without a period and a location
              // there is nothing to ask the server.
              if (query.isEmpty())
                  co_return QList<LedgerAioItemModel>();
              co_return co_await ReportsServices::getDayBook(std::move(query));
          },
          api::FailureToast::followedBy(reports_failures::dayBook))
    , m_today(today)
    , m_form{period}
{
    period = DatePeriod::Range{today, today};
    selectedLocations.assign(report_filters::selectedLocation());
}

void DayBookController::loadOnce()
{
    if (m_loaded)
        return;
    m_loaded = true;
    getReports();
}

api::Query DayBookController::query() const
{
    api::Query query;
    query.append({u"from"_s, period() ? DatePeriod::text(period()->start) : QString()});
    query.append({u"to"_s, period() ? DatePeriod::text(period()->end) : QString()});
    query.append({u"location"_s, report_filters::joinedIds(selectedLocations())});
    return query;
}

void DayBookController::getReports()
{
    if (!period()) {
        snackbarV2(AlertType::error, u"Please select date range"_s);
        return;
    }
    if (selectedLocations().isEmpty()) {
        snackbarV2(AlertType::error, u"Please select at least one location"_s);
        return;
    }
    dayBookItems.setParams(query());
}

void DayBookController::resetFilters()
{
    period.reset();
    getReports();
}

bool DayBookController::handleVoucherNoOnClick(const LedgerAioItemModel &entry)
{
    const QString id = entry.id.value_or(QString());
    if (id.isEmpty())
        return false;
    const QString type = entry.type.value_or(QString()).toLower();
    if (type == u"payment" || type == u"receipt" || type == u"journal") {
        VoucherModel voucher;
        voucher.id = id;
        return PageStack::push(routes::voucherDetails, {.voucher = voucher});
    }
    if (type == u"sale")
        return report_links::openSale(id);
    if (type == u"purchase")
        return report_links::openPurchase(id);
    if (type == u"expensepurchase")
        return report_links::openExpensePurchase(id);
    if (type == u"stockjournal")
        return PageStack::push(routes::addStockJournal, {.isEditMode = true, .id = id});
    return false;
}

QString DayBookController::dateText(const LedgerAioItemModel &entry)
{
    return formatting::localDateTime(entry.date);
}

QString DayBookController::accountsText(const LedgerAioItemModel &entry)
{
    return nameOf(entry.from) + u" => "_s + nameOf(entry.to);
}

QString DayBookController::typeText(const LedgerAioItemModel &entry)
{
    return entry.type.value_or(QString()).toUpper();
}

grid::RecordColumns<LedgerAioItemModel> DayBookController::getTableHead()
{
    using namespace grid::look;
    using M = LedgerAioItemModel;
    using grid::GridColumn;
    grid::RecordColumns<M> c;
    GridColumn serial = grid::serialColumn(10);
    serial.title = u"S.No"_s;
    c.add(serial);
    c.add(
        u"id"_s, u"id"_s, 0, [](const M &e) { return e.id.value_or(QString()); }, centre | hidden);
    c.add(u"Date"_s, u"date"_s, 25, &dateText, frozen | totalLabel);
    // The number opens its document; its text stays what the column sorts and filters by.
    c.drawn(
        GridColumn{.title = u"Voucher No"_s, .field = u"voucherNo"_s, .width = 20, .minWidth = 20},
        [](const M &e) { return e.voucherNo.value_or(QString()); },
        [](const M &, const QString &text) {
            grid::CellPiece link = grid::CellPiece::label(text, ThemeHelper::roles().primary);
            link.key = u"open"_s;
            return QList<grid::CellPiece>{link};
        });
    c.add(u"Ref No"_s, &M::refNo, 15);
    c.add(u"Type"_s, u"type"_s, 20, &typeText);
    c.add(u"Accounts"_s, u"accounts"_s, 20, &accountsText);
    // Shown as the server sent them, with at least one decimal place ("1500.0").
    c.add(u"Voucher Value"_s, u"voucherValue"_s, 20,
          [](const M &e) { return formatting::plainNumber(e.voucherValue); });
    c.add(u"Inward Amount / Qty"_s, u"inward"_s, 25,
          [](const M &e) { return formatting::plainNumber(e.inward); });
    c.add(u"Outward Amount / Qty"_s, u"outward"_s, 25,
          [](const M &e) { return formatting::plainNumber(e.outward); });
    c.add(u"Payment Type"_s, &M::paymentType, 20, hidden);
    // An amount the entry lacks counts 0 on screen, in the sort and in the page's sums.
    c.add(
        u"By Bank"_s, u"byBank"_s, 20, [](const M &e) { return orZero(e.byBank); }, money | total);
    c.add(
        u"By Cash"_s, u"byCash"_s, 20, [](const M &e) { return orZero(e.byCash); }, money | total);
    c.add(
        u"By Advance Balance"_s, u"byAdvanceBalance"_s, 20,
        [](const M &e) { return orZero(e.byAdvanceBalance); }, money | total);
    c.add(
        u"Due"_s, u"byDue"_s, 20, [](const M &e) { return orZero(e.byDue); }, money | total);
    c.add(
        u"By Adj"_s, u"byAdj"_s, 20, [](const M &e) { return orZero(e.byAdj); }, money);
    c.add(u"Description"_s, u"description"_s, 20,
          [](const M &e) { return e.description.value_or(u"N/A"_s); });
    return c;
}
