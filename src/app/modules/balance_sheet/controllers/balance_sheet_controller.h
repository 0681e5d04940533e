#pragma once

#include "app/helpers/group_statement.h"
#include "app/utils/export/styled_sheet.h"
#include "app/utils/pdf/pdf_layout.h"
#include "app/widgets/grid/export_helper.h"
#include "app/widgets/statement_table.h"

#include <QDate>
#include <QStringList>

#include <QCoroTask>

#include <optional>

namespace pdf {
class Document;
}
namespace statement_pdf {
struct Letterhead;
}

namespace balance_sheet {

enum class Side { liabilities, assets };

// One group as a side lists it: its amount on that side and its accounts' amounts.
struct SideLine
{
    QString name;
    double amount = 0;
    QList<std::pair<QString, double>> accounts;
    bool operator==(const SideLine &) const = default;
};

// The groups of one side, in reply order. A group with no debit is a liability at its credit,
// one with no credit an asset at its debit, so a group of two zeros stands on both sides at
// 0.00. A group carrying both balances stands once, at its net, on the side of the net's sign
// (on both at 0.00 when they cancel), its accounts at their own net from that side, so that
// no group is left out of the lists while the totals count it.
QList<SideLine> sideOf(const QList<TrialBalanceModel> &groups, Side side);
double totalOf(const QList<SideLine> &lines);

} // namespace balance_sheet

// "/balance-sheet": the groups from the start of the financial year up to a chosen day at the
// chosen locations, sorted onto the liabilities and assets sides, with each side's total.
class BalanceSheetController : public GroupStatement
{
    Q_OBJECT
public:
    using Side = balance_sheet::Side;

    explicit BalanceSheetController(QObject *parent = nullptr);
    BalanceSheetController(std::optional<DatePeriod::Range> financialYear,
                           QObject *parent = nullptr);

    static const QStringList viewPermissions;

    QList<balance_sheet::SideLine> liabilities() const;
    QList<balance_sheet::SideLine> assets() const;
    // The sums of what each side lists ("Total Liabilities", "Total Assets").
    double totalCreditValue() const;
    double totalDebitValue() const;
    // A side's table: each group (tinted and followed by its accounts when expanded).
    QList<StatementRow> rows(Side side) const;

    // "Liabilities", "Total", "Assets", "Total" in bold, then each side down its own two
    // columns: groups bold, their accounts plain when expanded (a zero amount left unwritten),
    // and the bold "Total" line after each side's last line; no frame, all text cells.
    grid_export::StyledSheet workbookSheet() const;
    // "<business>-Balance Sheet.xlsx" in the helper's folder, then opened; the path, or empty
    // after the failure's own text was shown.
    QCoro::Task<QString> exportExcel(grid::ExportHelper helper = {});

    // One side's table of the A4 print: its head on the head colour, the groups (bold on the
    // head colour when expanded, their accounts in 7 points under them) and the total line.
    static pdf::ElementPtr pdfTable(const QString &heading,
                                    const QList<balance_sheet::SideLine> &lines, bool expanded);
    // The whole A4 document, the liabilities over the assets, written on a worker; empty bytes
    // when the typeface cannot be read.
    QCoro::Task<QByteArray> generatePdf() const;

    // Two decimals, no grouping, "-" before a negative; a group's amount and the totals are
    // always written.
    static QString amountText(double value);
    // An account's amount: the same, but an empty cell for exactly zero.
    static QString accountAmount(double value);
};
