#include "app/modules/trial_balance/controllers/trial_balance_controller.h"

#include "app/core/toast_center.h"
#include "app/data/api/services/reports_services.h"
#include "app/helpers/calculate_financial_year.h"
#include "app/helpers/report_filters.h"
#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;

const QStringList TrialBalanceController::viewPermissions{u"View Trial Balance"_s,
                                                          u"View All Reports"_s};

TrialBalanceController::TrialBalanceController(QObject *parent)
    : TrialBalanceController(QDate::currentDate(), calculateFinancialYear(), parent)
{}

TrialBalanceController::TrialBalanceController(QDate today,
                                               std::optional<DatePeriod::Range> financialYear,
                                               QObject *parent)
    : QObject(parent)
    , groups(QList<TrialBalanceModel>{},
             [this] { return ReportsServices::getTrialBalance(getPayLoad()); })
    , m_today(today)
{
    // The service tells a failure in its own words.
    groups.failure = api::FailureToast::off();
    if (financialYear) {
        fromDate = DatePeriod::text(financialYear->start);
        toDate = DatePeriod::text(financialYear->end);
    }
    setDefaultLocation();
}

void TrialBalanceController::setDefaultLocation()
{
    selectedLocations.assign(report_filters::selectedLocation());
}

void TrialBalanceController::loadOnce()
{
    if (m_loaded)
        return;
    m_loaded = true;
    getData();
}

void TrialBalanceController::getData()
{
    const QString to = toDate();
    if (!to.isEmpty() && !QDate::fromString(to, u"dd-MM-yyyy"_s).isValid()) {
        snackbarV2(AlertType::error, u"\"%1\" is not a date"_s.arg(to));
        return;
    }
    groups.reload();
}

void TrialBalanceController::resetHandler()
{
    fromDate = QString();
    toDate = QString();
}

void TrialBalanceController::chooseToDate(QDate day)
{
    toDate = DatePeriod::text(day);
}

api::Query TrialBalanceController::getPayLoad() const
{
    return {{u"location"_s, report_filters::joinedIds(selectedLocations())},
            {u"from"_s, fromDate()},
            {u"to"_s, toDate()}};
}

double TrialBalanceController::totalDebitValue() const
{
    double sum = 0.0;
    for (const TrialBalanceModel &g : groups())
        sum += g.debitBalance;
    return sum;
}

double TrialBalanceController::totalCreditValue() const
{
    double sum = 0.0;
    for (const TrialBalanceModel &g : groups())
        sum += g.creditBalance;
    return sum;
}

QString TrialBalanceController::dateRangeText() const
{
    if (fromDate().isEmpty() || toDate().isEmpty())
        return {};
    return u"(%1 to %2)"_s.arg(fromDate(), toDate());
}

QList<StatementRow> TrialBalanceController::rows() const
{
    using Kind = StatementRow::Kind;
    const bool expanded = isExpanded();
    QList<StatementRow> rows;
    for (const TrialBalanceModel &g : groups()) {
        rows.append({{g.groupName.value_or(u"N/A"_s), cellAmount(g.debitBalance),
                      cellAmount(g.creditBalance)},
                     expanded ? Kind::tintedGroup : Kind::group});
        if (!expanded)
            continue;
        for (const trial_balance_model::SubItem &a : g.subItems)
            rows.append({{a.name.value_or(u"N/A"_s), cellAmount(a.debitBalance),
                          cellAmount(a.creditBalance)},
                         Kind::account});
    }
    rows.append(
        {{u"Total"_s, amountText(totalDebitValue()), amountText(totalCreditValue())}, Kind::total});
    return rows;
}

grid_export::StyledSheet TrialBalanceController::workbookSheet() const
{
    grid_export::StyledSheet sheet;
    int row = 1;
    const auto line = [&sheet, &row](const QStringList &texts, bool bold) {
        for (int c = 0; c < texts.size(); ++c)
            sheet.cells.append({row, c + 1, texts[c], bold});
        ++row;
    };
    line({u"S.No"_s, u"Item"_s, u"Debit"_s, u"Credit"_s}, true);
    const bool expanded = isExpanded();
    int position = 0;
    for (const TrialBalanceModel &g : groups()) {
        ++position;
        line({QString::number(position), g.groupName.value_or(u"N/A"_s), cellAmount(g.debitBalance),
              cellAmount(g.creditBalance)},
             true);
        if (!expanded)
            continue;
        int account = 0;
        for (const trial_balance_model::SubItem &a : g.subItems)
            line({u"%1 - %2"_s.arg(position).arg(++account), a.name.value_or(u"N/A"_s),
                  cellAmount(a.debitBalance), cellAmount(a.creditBalance)},
                 false);
    }
    line({QString(), u"Total"_s, amountText(totalDebitValue()), amountText(totalCreditValue())},
         true);
    sheet.framedRows = row - 1;
    sheet.framedColumns = 4;
    return sheet;
}

QCoro::Task<QString> TrialBalanceController::exportExcel(grid::ExportHelper helper)
{
    return helper.exportStyledSheet(u"-Trial Balance.xlsx"_s, workbookSheet());
}

QString TrialBalanceController::amountText(double value)
{
    return formatting::twoDecimals(value);
}

QString TrialBalanceController::cellAmount(double value)
{
    return value == 0 ? QString() : amountText(value);
}
