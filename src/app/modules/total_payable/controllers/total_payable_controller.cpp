#include "app/modules/total_payable/controllers/total_payable_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/data/api/services/reports_services.h"
#include "app/helpers/report_filters.h"
#include "app/helpers/report_links.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"

using namespace Qt::StringLiterals;

namespace {

QString periodText(const DatePeriod::Range &range)
{
    return DatePeriod::text(range);
}

QString accountName(const AccountModel &account)
{
    return account.name.value_or(QString());
}

// The row's link, a label on the primary tint that is pressed as a button.
template<typename R>
void linkColumn(grid::RecordColumns<R> &c, const QString &label, const QString &key, double width)
{
    c.drawn(
        grid::GridColumn{.title = u"•••"_s,
                         .field = u"actions"_s,
                         .width = width,
                         .minWidth = width,
                         .alignment = Qt::AlignCenter,
                         .noMenu = true},
        [](const R &) { return QString(); },
        [label, key](const R &, const QString &) {
            const ThemeRoles roles = ThemeHelper::roles();
            grid::CellPiece chip = grid::CellPiece::chip(label, roles.primaryTint10, roles.primary);
            chip.key = key;
            return QList<grid::CellPiece>{chip};
        });
}

} // namespace

const QStringList PayablesReportController::viewPermissions{u"View All Reports"_s,
                                                            u"View Accounts Report"_s};

PayablesReportController::PayablesReportController(PayableKind kind, QObject *parent)
    : PayablesReportController(kind, QDate::currentDate(), parent)
{}

PayablesReportController::PayablesReportController(PayableKind kind, QDate today, QObject *parent)
    : QObject(parent)
    , accounts([](api::Query query) { return MasterServices::getAccounts(std::move(query)); })
    , bills(
          [kind](api::Query query) {
              return kind == PayableKind::payable
                         ? ReportsServices::getPayable(std::move(query))
                         : ReportsServices::getReceivable(std::move(query));
          },
          api::FailureToast::followedBy(reports_failures::billLists))
    , selectedAccount(u"Account"_s, &accountName, rule::hint(u"Search Account"_s))
    , period(u"Date"_s, &periodText, rule::hint(u"Select Date"_s))
    , m_kind(kind)
    , m_today(today)
    , m_form{selectedAccount}
{
    selectedLocations.assign(report_filters::userLocations());
    period = DatePeriod::Range{today, today};
}

QString PayablesReportController::title() const
{
    return m_kind == PayableKind::payable ? u"Total Payable"_s : u"Total Receivable"_s;
}

void PayablesReportController::loadOnce()
{
    if (m_loaded)
        return;
    m_loaded = true;
    getData();
}

void PayablesReportController::getData()
{
    // The accounts go first, as the server expects them asked before the bills.
    accounts.setParams(accountQuery(), true);
    bills.setParams(billQuery(), true);
}

void PayablesReportController::resetFilter()
{
    selectedAccount.reset();
    accountGroup = QString();
    selectedCategories.clear();
    period = DatePeriod::Range{m_today, m_today};
    getData();
}

api::Query PayablesReportController::accountQuery() const
{
    api::Query query;
    query.append({u"payable"_s, m_kind == PayableKind::payable ? u"1"_s : u"-1"_s});
    query.append({u"location"_s, report_filters::joinedIds(selectedLocations())});
    return query;
}

api::Query PayablesReportController::billQuery() const
{
    api::Query query;
    if (!accountGroup().isEmpty())
        query.append({u"accGroup"_s, accountGroup()});
    const QString party = selectedAccount() ? selectedAccount()->id.value_or(QString()) : QString();
    if (!party.isEmpty())
        query.append({m_kind == PayableKind::payable ? u"supplier"_s : u"customer"_s, party});
    if (period()) {
        query.append({u"from"_s, DatePeriod::text(period()->start)});
        query.append({u"to"_s, DatePeriod::text(period()->end)});
    }
    if (!selectedCategories().isEmpty())
        query.append({u"category"_s, report_filters::joinedIds(selectedCategories())});
    // The bills follow the locations the accounts do, so both views tell of the same places.
    query.append({u"location"_s, report_filters::joinedIds(selectedLocations())});
    return query;
}

bool PayablesReportController::openLedger(const AccountModel &account) const
{
    return PageStack::push(routes::ledger, {.account = account});
}

bool PayablesReportController::viewBill(const BillListReportModel &bill) const
{
    const QString id = bill.id.value_or(QString());
    if (id.isEmpty())
        return false;
    return m_kind == PayableKind::payable ? report_links::openPurchase(id)
                                          : report_links::openSale(id);
}

QString PayablesReportController::exportTitle(int view) const
{
    const QString side = m_kind == PayableKind::payable ? u"Payable"_s : u"Receivable"_s;
    return side + (view == 0 ? u" Report (Accounts)"_s : u" Report (Bills)"_s);
}

grid::RecordColumns<AccountModel> PayablesReportController::accountColumns(bool small) const
{
    using namespace grid::look;
    using A = AccountModel;
    grid::RecordColumns<A> c;
    c.id(10);
    c.serial(small ? 20 : 10);
    c.add(u"Name"_s, &A::name, small ? 60 : 40, totalLabel);
    c.add(u"Type"_s, &A::type, small ? 40 : 20);
    c.add(u"Balance"_s, &A::balance, small ? 30 : 10, money | total);
    c.add(u"TIN"_s, u"gstin"_s, small ? 40 : 20, [](const A &a) {
        const QString gstin = a.gstin.value_or(QString());
        return gstin.isEmpty() ? u"N/A"_s : gstin;
    });
    linkColumn(c, u"Open Ledger"_s, u"ledger"_s, small ? 40 : 20);
    return c;
}

grid::RecordColumns<AccountModel> PayablesReportController::getTableHead() const
{
    return accountColumns(false);
}

grid::RecordColumns<AccountModel> PayablesReportController::getAccountTableHeadMobile() const
{
    // Only the receivables have their own small columns; the payables keep the large ones.
    return accountColumns(m_kind == PayableKind::receivable);
}

grid::RecordColumns<BillListReportModel> PayablesReportController::getBillTableHead() const
{
    using namespace grid::look;
    using B = BillListReportModel;
    grid::RecordColumns<B> c;
    c.id(10);
    c.serial(10);
    c.add(u"Bill NO"_s, &B::billNo, 10);
    c.add(
        u"Date"_s, u"saleDate"_s, 10, [](const B &b) { return b.date; }, date | noMenu);
    c.add(
        u"Customer"_s, u"customer"_s, 40,
        [](const B &b) { return b.customerName.value_or(QString()); }, totalLabel);
    c.add(
        u"Total Amount"_s, u"totalAmount"_s, 20, [](const B &b) { return b.finalTotal; },
        money | total);
    c.add(
        u"Payable"_s, u"payable"_s, 20, [](const B &b) { return b.dueAmount; }, money | total);
    linkColumn(c, u"View Bill"_s, u"bill"_s, 20);
    return c;
}
