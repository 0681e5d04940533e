#include "app/modules/trial_balance/controllers/trial_balance_controller.h"

#include "app/core/toast_center.h"
#include "app/data/api/services/reports_services.h"
#include "app/helpers/calculate_financial_year.h"
#include "app/helpers/report_filters.h"
#include "app/utils/formatting.h"
#include "app/utils/pdf/pdf_text.h"

#include <QtConcurrentRun>

#include <QCoroFuture>

using namespace Qt::StringLiterals;

const QStringList TrialBalanceController::viewPermissions{u"View Trial Balance"_s,
                                                          u"View All Reports"_s};

TrialBalanceController::TrialBalanceController(QObject *parent)
    : TrialBalanceController(QDate::currentDate(), calculateFinancialYear(), parent)
{}

TrialBalanceController::TrialBalanceController(QDate today,
                                               std::optional<DatePeriod::Range> financialYear,
                                               QObject *parent)
    : GroupStatement(financialYear, &ReportsServices::getTrialBalance,
                     reports_failures::trialBalance, parent)
    , m_today(today)
{}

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

statement_pdf::Table TrialBalanceController::pdfTable(const QList<TrialBalanceModel> &groups,
                                                      bool expanded)
{
    using pdf::TextAlign;
    statement_pdf::Table table;
    table.shares = {1, 4, 2, 2};
    table.padding = QMarginsF(5, 5, 5, 5);
    const auto line = [&](const QStringList &texts, double size, bool bold, QColor fill) {
        statement_pdf::TableLine row;
        row.fill = fill;
        for (int c = 0; c < texts.size(); ++c)
            row.cells.push_back(
                {texts[c], size, bold, c == 1 ? TextAlign::left : TextAlign::center});
        table.lines.push_back(std::move(row));
    };
    line({u"S.No"_s, u"Account Name"_s, u"Debit"_s, u"Credit"_s}, 8, true, statement_pdf::headFill);
    int position = 0;
    double debit = 0.0;
    double credit = 0.0;
    for (const TrialBalanceModel &g : groups) {
        ++position;
        debit += g.debitBalance;
        credit += g.creditBalance;
        line({QString::number(position), g.groupName.value_or(u"N/A"_s), cellAmount(g.debitBalance),
              cellAmount(g.creditBalance)},
             7, true, expanded ? statement_pdf::groupFill : QColor());
        if (!expanded)
            continue;
        int account = 0;
        for (const trial_balance_model::SubItem &a : g.subItems)
            line({u"%1.%2"_s.arg(position).arg(++account), a.name.value_or(u"N/A"_s),
                  cellAmount(a.debitBalance), cellAmount(a.creditBalance)},
                 7, false, QColor());
    }
    line({QString(), u"Total"_s, amountText(debit), amountText(credit)}, 7, true,
         statement_pdf::headFill);
    return table;
}

QCoro::Task<QByteArray> TrialBalanceController::generatePdf() const
{
    // Everything the worker reads is copied here: the page may change or go meanwhile.
    const statement_pdf::Letterhead head = statementLetterhead();
    const QDateTime now = QDateTime::currentDateTime();
    QFuture<QByteArray> writing =
        QtConcurrent::run([head, now, shown = groups(), expanded = isExpanded()] {
            const QString family = statement_pdf::questrialFamily();
            if (family.isEmpty())
                return QByteArray();
            return statement_pdf::write(head, u"Trial Balance"_s, {pdfTable(shown, expanded)},
                                        family, now);
        });
    co_return co_await writing;
}

QString TrialBalanceController::amountText(double value)
{
    return formatting::twoDecimals(value);
}

QString TrialBalanceController::cellAmount(double value)
{
    return value == 0 ? QString() : amountText(value);
}
