#include "app/modules/dsep_report/controllers/dsep_report_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/helpers/report_filters.h"
#include "app/utils/formatting.h"
#include "app/widgets/snackbar.h"

using namespace Qt::StringLiterals;

namespace {

QString periodText(const DatePeriod::Range &range)
{
    return DatePeriod::text(range);
}

template<typename R>
auto amountOf(double R::*member)
{
    return [member](const R &r) { return DsepReportController::amountText(r.*member); };
}

grid::GridColumn textColumn(QString title, QString key, double minWidth, bool hidden = false)
{
    return {.title = std::move(title),
            .field = std::move(key),
            .minWidth = minWidth,
            .widthInPixels = true,
            .hidden = hidden,
            .frozen = true};
}

} // namespace

const QStringList DsepReportController::viewPermissions{u"View All Reports"_s, u"View DSR/DSEP"_s};

DsepReportController::DsepReportController(QObject *parent)
    : DsepReportController(QDate::currentDate(), parent)
{}

DsepReportController::DsepReportController(QDate today, QObject *parent)
    : QObject(parent)
    , period(u"Date"_s, &periodText, rule::hint(u"Select Date"_s))
    , reportData(DsepReportDataModel{},
                 [this] { return ReportsServices::getDSEPReport(getPayLoad()); })
    , m_form{period}
{
    // A failed request is told; a reply without success is shown no further.
    reportData.failure = api::FailureToast::on().refusalAs(QString());
    period = DatePeriod::Range{today, today};
    selectedLocations.assign(report_filters::selectedLocation());
}

void DsepReportController::loadOnce()
{
    if (m_loaded)
        return;
    m_loaded = true;
    getReports();
}

void DsepReportController::getReports()
{
    if (!period()) {
        snackbarV2(AlertType::error, u"Please select a date"_s);
        return;
    }
    reportData.reload();
}

void DsepReportController::resetFilters()
{
    period.reset();
    getReports();
}

api::Query DsepReportController::getPayLoad() const
{
    api::Query query;
    if (period()) {
        query.append({u"from"_s, DatePeriod::text(period()->start)});
        query.append({u"to"_s, DatePeriod::text(period()->end)});
    }
    query.append({u"location"_s, report_filters::joinedIds(selectedLocations())});
    return query;
}

QString DsepReportController::amountText(double value)
{
    return value == 0 ? u"-"_s : formatting::twoDecimals(value);
}

grid::RecordColumns<dsep_report_data_model::PrimaryTable> DsepReportController::primaryColumns()
{
    using P = dsep_report_data_model::PrimaryTable;
    grid::RecordColumns<P> c;
    c.add(textColumn(QString(), u"item"_s, 200),
          [](const P &p) { return grid::gridValue(p.name); });
    c.add(textColumn(u"Type"_s, u"type"_s, 50),
          [](const P &p) { return grid::gridValue(p.isCredit ? u"Cr"_s : u"Dr"_s); });
    const auto amount = [&c](const QString &title, const QString &key, double P::*member,
                             bool hidden = false) {
        c.add(textColumn(title, key, 130, hidden),
              [read = amountOf(member)](const P &p) { return grid::gridValue(read(p)); });
    };
    amount(u"Voucher Value"_s, u"voucherValue"_s, &P::totalAmount);
    amount(u"Actual Value"_s, u"actualValue"_s, &P::actualAmount);
    amount(u"Due"_s, u"due"_s, &P::dueAmount);
    amount(u"Bank (Dr)"_s, u"bankDr"_s, &P::bankDebit);
    amount(u"Bank (Cr)"_s, u"bankCr"_s, &P::bankCredit);
    amount(u"Cash (Dr)"_s, u"cashDr"_s, &P::cashDebit);
    amount(u"Cash (Cr)"_s, u"cashCr"_s, &P::cashCredit);
    amount(u"Advance"_s, u"advance"_s, &P::advanceBalance);
    amount(u"Adjustment"_s, u"adjustment"_s, &P::adjustment, true);
    return c;
}

grid::RecordColumns<dsep_report_data_model::PaymentAccount>
DsepReportController::paymentAccountsColumns()
{
    using A = dsep_report_data_model::PaymentAccount;
    grid::RecordColumns<A> c;
    c.add(textColumn(u"Name"_s, u"name"_s, 200),
          [](const A &a) { return grid::gridValue(a.name); });
    const auto amount = [&c](const QString &title, const QString &key, auto read) {
        c.add(textColumn(title, key, 150), [read](const A &a) { return grid::gridValue(read(a)); });
    };
    amount(u"Opening Balance"_s, u"openingBalance"_s, amountOf(&A::openingBalance));
    amount(u"Total Debit Value"_s, u"totalDebitValue"_s, amountOf(&A::totalDebit));
    amount(u"Total Credit Value"_s, u"totalCreditValue"_s, amountOf(&A::totalCredit));
    // Worked out before it is written, so equal totals read "-" and a credit surplus is negative.
    amount(u"Difference"_s, u"difference"_s,
           [](const A &a) { return amountText(a.totalDebit - a.totalCredit); });
    amount(u"Closing Balance"_s, u"closingBalance"_s, amountOf(&A::closingBalance));
    return c;
}
