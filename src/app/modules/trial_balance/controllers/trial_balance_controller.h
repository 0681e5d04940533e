#pragma once

#include "app/helpers/group_statement.h"
#include "app/utils/date_periods.h"
#include "app/utils/export/statement_pdf.h"
#include "app/utils/export/styled_sheet.h"
#include "app/widgets/grid/export_helper.h"
#include "app/widgets/statement_table.h"

#include <QDate>
#include <QObject>
#include <QStringList>

#include <QCoroTask>

#include <optional>

// "/trial-balance": the groups' balances from the start of the financial year up to a chosen
// day, at the chosen locations. Totals add the groups' balances only, never their accounts'.
class TrialBalanceController : public GroupStatement
{
    Q_OBJECT
public:
    explicit TrialBalanceController(QObject *parent = nullptr);
    TrialBalanceController(QDate today, std::optional<DatePeriod::Range> financialYear,
                           QObject *parent = nullptr);

    static const QStringList viewPermissions;

    double totalDebitValue() const;
    double totalCreditValue() const;
    // Group lines (each followed by its accounts when expanded) and the total line.
    QList<StatementRow> rows() const;

    // The workbook of what the table shows: "S.No", "Item", "Debit", "Credit" in bold, each
    // group bold with its number ("1"), its accounts under it when expanded ("1 - 2"), the
    // bold total line, and every cell from A1 to the total line framed; all text cells.
    grid_export::StyledSheet workbookSheet() const;
    // "<business>-Trial Balance.xlsx" in the helper's folder, then opened; the path, or empty
    // after the failure's own text was shown.
    QCoro::Task<QString> exportExcel(grid::ExportHelper helper = {});

    // The A4 print's one table: "S.No", "Account Name", "Debit", "Credit" on the head colour,
    // each group numbered ("2") in bold, its accounts ("2.1") under it when expanded on a grey
    // group line, and the total line; every cell in Questrial.
    static statement_pdf::Table pdfTable(const QList<TrialBalanceModel> &groups, bool expanded);
    // The whole A4 document of what the table shows, written on a worker; empty bytes when
    // the typeface cannot be read.
    QCoro::Task<QByteArray> generatePdf() const;

    // Two decimals, no grouping, "-" before a negative.
    static QString amountText(double value);
    // The same, but an empty cell for exactly zero (group and account lines).
    static QString cellAmount(double value);

private:
    QDate m_today;
};
