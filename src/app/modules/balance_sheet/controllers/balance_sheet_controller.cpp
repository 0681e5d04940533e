#include "app/modules/balance_sheet/controllers/balance_sheet_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/helpers/calculate_financial_year.h"
#include "app/utils/export/statement_pdf.h"
#include "app/utils/formatting.h"
#include "app/utils/pdf/pdf_text.h"

#include <QtConcurrentRun>

#include <QCoroFuture>

using namespace Qt::StringLiterals;

namespace balance_sheet {

QList<SideLine> sideOf(const QList<TrialBalanceModel> &groups, Side side)
{
    const bool liabilities = side == Side::liabilities;
    QList<SideLine> lines;
    for (const TrialBalanceModel &g : groups) {
        const bool netted = g.debitBalance != 0 && g.creditBalance != 0;
        // From this side: what the group (or an account) holds here, less the other side.
        const auto mine = [liabilities](double debit, double credit) {
            return liabilities ? credit - debit : debit - credit;
        };
        double amount = 0;
        if (netted) {
            amount = mine(g.debitBalance, g.creditBalance);
            if (amount < 0)
                continue;
        } else {
            if ((liabilities ? g.debitBalance : g.creditBalance) != 0)
                continue;
            amount = liabilities ? g.creditBalance : g.debitBalance;
        }
        SideLine line{g.groupName.value_or(u"N/A"_s), amount, {}};
        for (const trial_balance_model::SubItem &a : g.subItems) {
            const double own = netted ? mine(a.debitBalance, a.creditBalance)
                                      : (liabilities ? a.creditBalance : a.debitBalance);
            line.accounts.append({a.name.value_or(u"N/A"_s), own});
        }
        lines.append(std::move(line));
    }
    return lines;
}

double totalOf(const QList<SideLine> &lines)
{
    double sum = 0.0;
    for (const SideLine &line : lines)
        sum += line.amount;
    return sum;
}

} // namespace balance_sheet

using balance_sheet::SideLine;

const QStringList BalanceSheetController::viewPermissions{u"View Balance Sheet"_s,
                                                          u"View All Reports"_s};

BalanceSheetController::BalanceSheetController(QObject *parent)
    : BalanceSheetController(calculateFinancialYear(), parent)
{}

BalanceSheetController::BalanceSheetController(std::optional<DatePeriod::Range> financialYear,
                                               QObject *parent)
    : GroupStatement(financialYear, &ReportsServices::getBalanceSheet,
                     reports_failures::balanceSheet, parent)
{}

QList<SideLine> BalanceSheetController::liabilities() const
{
    return balance_sheet::sideOf(groups(), Side::liabilities);
}

QList<SideLine> BalanceSheetController::assets() const
{
    return balance_sheet::sideOf(groups(), Side::assets);
}

double BalanceSheetController::totalCreditValue() const
{
    return balance_sheet::totalOf(liabilities());
}

double BalanceSheetController::totalDebitValue() const
{
    return balance_sheet::totalOf(assets());
}

QList<StatementRow> BalanceSheetController::rows(Side side) const
{
    using Kind = StatementRow::Kind;
    const bool expanded = isExpanded();
    QList<StatementRow> rows;
    for (const SideLine &line : balance_sheet::sideOf(groups(), side)) {
        rows.append(
            {{line.name, amountText(line.amount)}, expanded ? Kind::tintedGroup : Kind::group});
        if (!expanded)
            continue;
        for (const auto &[name, amount] : line.accounts)
            rows.append({{name, accountAmount(amount)}, Kind::account});
    }
    return rows;
}

grid_export::StyledSheet BalanceSheetController::workbookSheet() const
{
    grid_export::StyledSheet sheet;
    for (int c = 0; c < 4; ++c)
        sheet.cells.append(
            {1, c + 1, c % 2 ? u"Total"_s : (c ? u"Assets"_s : u"Liabilities"_s), true});
    const bool expanded = isExpanded();
    // Each side runs down its own two columns, so the two total lines stand where each side ends.
    const auto fill = [&sheet, expanded](const QList<SideLine> &lines, int column, double total) {
        int row = 2;
        for (const SideLine &line : lines) {
            sheet.cells.append({row, column, line.name, true});
            sheet.cells.append({row, column + 1, amountText(line.amount), true});
            ++row;
            if (!expanded)
                continue;
            for (const auto &[name, amount] : line.accounts) {
                sheet.cells.append({row, column, name, false});
                if (amount != 0)
                    sheet.cells.append({row, column + 1, amountText(amount), false});
                ++row;
            }
        }
        sheet.cells.append({row, column, u"Total"_s, true});
        sheet.cells.append({row, column + 1, amountText(total), true});
    };
    const QList<SideLine> left = liabilities();
    const QList<SideLine> right = assets();
    fill(left, 1, balance_sheet::totalOf(left));
    fill(right, 3, balance_sheet::totalOf(right));
    return sheet;
}

QCoro::Task<QString> BalanceSheetController::exportExcel(grid::ExportHelper helper)
{
    return helper.exportStyledSheet(u"-Balance Sheet.xlsx"_s, workbookSheet());
}

pdf::ElementPtr BalanceSheetController::pdfTable(const QString &heading,
                                                 const QList<SideLine> &lines, bool expanded)
{
    using namespace pdf;
    auto table = std::make_shared<Table>();
    table->lines = statement_pdf::tableLines;
    table->columnWidths = {ColumnWidth::relative(3), ColumnWidth::relative(2)};
    const QMarginsF inset(5, 5, 5, 5);
    const auto line = [&](const QString &name, const QString &amount, double size, bool bold,
                          QColor fill, TextAlign nameAlign) {
        TableRow row;
        row.decoration.fill = fill;
        row.cells.emplace_back(text(name, TextStyle{{}, size, bold}, nameAlign), inset);
        row.cells.emplace_back(text(amount, TextStyle{{}, size, bold}, TextAlign::center), inset);
        table->rows.push_back(std::move(row));
    };
    line(heading, u"Total"_s, 8, true, statement_pdf::headFill, TextAlign::center);
    for (const SideLine &group : lines) {
        line(group.name, amountText(group.amount), 8, expanded,
             expanded ? statement_pdf::headFill : QColor(), TextAlign::left);
        if (!expanded)
            continue;
        for (const auto &[name, amount] : group.accounts)
            line(name, accountAmount(amount), 7, false, QColor(), TextAlign::left);
    }
    line(u"Total"_s, amountText(balance_sheet::totalOf(lines)), 8, true, QColor(), TextAlign::left);
    return table;
}

QCoro::Task<QByteArray> BalanceSheetController::generatePdf() const
{
    // Everything the worker reads is copied here: the page may change or go meanwhile.
    const statement_pdf::Letterhead head = statementLetterhead();
    const QDateTime now = QDateTime::currentDateTime();
    QFuture<QByteArray> writing = QtConcurrent::run(
        [head, now, left = liabilities(), right = assets(), expanded = isExpanded()] {
            const QString family = statement_pdf::questrialFamily();
            if (family.isEmpty())
                return QByteArray();
            std::vector<pdf::ElementPtr> body{pdfTable(u"Liabilities"_s, left, expanded),
                                              pdf::sizedBox(std::nullopt, 10),
                                              pdfTable(u"Assets"_s, right, expanded)};
            return statement_pdf::document(head, u"Balance Sheet"_s, std::move(body), family, now,
                                           pdf::TextStyle{})
                .write();
        });
    co_return co_await writing;
}

QString BalanceSheetController::amountText(double value)
{
    return formatting::twoDecimals(value);
}

QString BalanceSheetController::accountAmount(double value)
{
    return value == 0 ? QString() : amountText(value);
}
