#include "app/modules/profit_loss_2/controllers/profit_loss_2_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/helpers/calculate_financial_year.h"
#include "app/utils/export/statement_pdf.h"
#include "app/utils/formatting.h"
#include "app/utils/pdf/pdf_text.h"

#include <QtConcurrentRun>

#include <QCoroFuture>

#include <algorithm>

using namespace Qt::StringLiterals;
using profit_loss_model::IncomeDatum;
using profit_loss_model::PaymentsDatum;

namespace profit_loss {

namespace {

QString amount(const std::optional<double> &value)
{
    return formatting::twoDecimals(value.value_or(0));
}

SectionLine fixed(const QString &name, const std::optional<double> &value, QColor nameColour,
                  QColor amountColour = {})
{
    return {name, amount(value), nameColour, amountColour.isValid() ? amountColour : nameColour,
            std::nullopt};
}

AccountModel ledgerOf(const std::optional<QString> &id, const std::optional<QString> &name)
{
    AccountModel account;
    account.id = id;
    account.name = name;
    account.balance = 0.0;
    account.openingBalance = 0.0;
    return account;
}

SectionLine accountLine(const std::optional<QString> &id, const std::optional<QString> &name,
                        const std::optional<double> &value)
{
    return {name.value_or(u"N/A"_s), amount(value), {}, {}, ledgerOf(id, name)};
}

QList<PaymentsDatum> payments(const ProfitLossModel &report)
{
    if (!report.expenses || !report.expenses->payments)
        return {};
    return report.expenses->payments->data;
}

QList<IncomeDatum> income(const ProfitLossModel &report)
{
    return report.income ? report.income->data : QList<IncomeDatum>{};
}

bool isDirectExpense(const PaymentsDatum &p)
{
    return p.type && ProfitLoss2Controller::directExpenseAccTypes.contains(*p.type);
}

bool isDirectIncome(const IncomeDatum &i)
{
    return i.type == u"Direct Income"_s;
}

} // namespace

QList<SectionLine> sectionLines(const ProfitLossModel &report, Section section)
{
    const QColor green = profit_loss::green();
    const QColor orange = profit_loss::orange();
    const profit_loss_model::Purchases purchases =
        report.purchases.value_or(profit_loss_model::Purchases{});
    const profit_loss_model::Sales sales = report.sales.value_or(profit_loss_model::Sales{});
    QList<SectionLine> lines;
    switch (section) {
    case Section::purchases:
        lines = {
            fixed(u"Total Purchases"_s, purchases.totalPurchases, green),
            fixed(u"Purchases Cost Against Sales"_s, purchases.totalPurchaseCostFromSales, green),
            fixed(u"Total Purchase Return"_s, purchases.totalPurchaseReturn, orange)};
        for (const PaymentsDatum &p : payments(report))
            if (isDirectExpense(p))
                lines.append(accountLine(p.toAccount, p.toAccountName, p.totalPayments));
        break;
    case Section::expenses: {
        lines = {fixed(u"Total Expenses"_s, report.expenses ? report.expenses->total : std::nullopt,
                       orange)};
        for (const PaymentsDatum &p : payments(report))
            if (!isDirectExpense(p))
                lines.append(accountLine(p.toAccount, p.toAccountName, p.totalPayments));
        std::optional<double> bought;
        if (report.expenses && report.expenses->expensePurchases)
            bought = report.expenses->expensePurchases->totalExpensePurchases;
        lines.append(fixed(u"Expense Purchases"_s, bought, orange));
        break;
    }
    case Section::sales:
        lines = {fixed(u"Total Sales"_s, sales.totalSales, green),
                 fixed(u"Total Sale Return"_s, sales.totalSellReturn, orange)};
        for (const IncomeDatum &i : income(report))
            if (isDirectIncome(i))
                lines.append(accountLine(i.toAccount, i.toAccountName, i.totalReceipts));
        break;
    case Section::indirectIncome:
        lines = {fixed(u"Total Income Received"_s,
                       report.income ? report.income->totalReceived : std::nullopt, green)};
        for (const IncomeDatum &i : income(report))
            if (!isDirectIncome(i))
                lines.append(accountLine(i.toAccount, i.toAccountName, i.totalReceipts));
        break;
    case Section::inventory:
        lines = {fixed(u"Opening Stock"_s, report.openingStockValue, orange, green),
                 fixed(u"Closing Stock"_s, report.closingStockValue, orange, green),
                 fixed(u"COGS"_s, report.cogs, green)};
        break;
    }
    return lines;
}

QList<PaymentsDatum> expenseRows(const ProfitLossModel &report)
{
    QList<PaymentsDatum> rows = payments(report);
    PaymentsDatum bought;
    bought.toAccountName = u"Expenses Purchases"_s;
    if (report.expenses && report.expenses->expensePurchases)
        bought.totalPayments = report.expenses->expensePurchases->totalExpensePurchases;
    PaymentsDatum total;
    total.toAccountName = u"Total Expenses"_s;
    if (report.expenses)
        total.totalPayments = report.expenses->total;
    rows.append(bought);
    rows.append(total);
    return rows;
}

double firstPageFreeSpace(const ProfitLossModel &report)
{
    // More than a hundred income entries would make the gap negative.
    return std::max(0.0, 200.0 - 2.0 * double(income(report).size()));
}

namespace {

const QColor &printGreen = statement_pdf::figureGreen;
const QColor &printLightGreen = statement_pdf::figureLightGreen;
const QColor &printOrange = statement_pdf::figureOrange;
const QColor &printLightOrange = statement_pdf::figureLightOrange;

pdf::TextStyle helvetica(double size, bool bold = false, QColor colour = pdf::ink::black)
{
    pdf::TextStyle style{{}, size, bold};
    style.color = colour;
    return style;
}

pdf::TableCell nameCell(const QString &text, pdf::TextStyle style)
{
    return {pdf::text(text, std::move(style), pdf::TextAlign::left), QMarginsF(10, 10, 10, 10)};
}

pdf::TableCell amountCell(const QString &text, pdf::TextStyle style, bool roomy = false)
{
    return {pdf::text(text, std::move(style), pdf::TextAlign::right),
            roomy ? QMarginsF(10, 10, 10, 10) : QMarginsF(12, 0, 12, 0)};
}

std::shared_ptr<pdf::Table> twoColumnTable()
{
    auto table = std::make_shared<pdf::Table>();
    table->lines = statement_pdf::tableLines;
    table->columnWidths = {pdf::ColumnWidth::relative(3), pdf::ColumnWidth::relative(2)};
    pdf::TableRow head;
    head.cells = {nameCell(u"Name"_s, helvetica(8, true)),
                  amountCell(u"Amount"_s, helvetica(8, true))};
    table->rows.push_back(std::move(head));
    return table;
}

struct PrintLine
{
    QString name;
    std::optional<double> value;
    QColor nameColour = pdf::ink::black;
    QColor amountColour = pdf::ink::black;
    bool bold = false;
    bool roomy = false;
};

pdf::ElementPtr printSection(const QString &title, const QString &caption,
                             const QList<PrintLine> &lines)
{
    using namespace pdf;
    auto table = twoColumnTable();
    for (const PrintLine &l : lines) {
        TableRow row;
        row.cells = {nameCell(l.name, helvetica(7, l.bold, l.nameColour)),
                     amountCell(amount(l.value), helvetica(7, l.bold, l.amountColour), l.roomy)};
        table->rows.push_back(std::move(row));
    }
    auto badge = std::make_shared<Box>();
    badge->child = text(caption, helvetica(7, false, printGreen));
    badge->padding = QMarginsF(5, 5, 5, 5);
    badge->margin = QMarginsF(0, 6, 0, 6);
    badge->decoration.fill = printLightGreen;
    badge->decoration.radius = 8;
    return padded(column({text(title, helvetica(8, true)), badge, table}, MainAxisAlignment::start,
                         CrossAxisAlignment::start),
                  QMarginsF(16, 16, 16, 16));
}

pdf::ElementPtr summaryTable(const QList<SummaryLine> &lines)
{
    using namespace pdf;
    auto table = std::make_shared<Table>();
    table->lines = statement_pdf::tableLines;
    table->columnWidths = {ColumnWidth::relative(1), ColumnWidth::relative(2),
                           ColumnWidth::relative(2)};
    for (const SummaryLine &l : lines) {
        const bool above = l.value > 0;
        const QColor ink = above ? printGreen : printOrange;
        TableRow row;
        row.decoration.fill = above ? printLightGreen : printLightOrange;
        row.cells = {TableCell(text(l.title, helvetica(8, true, ink), TextAlign::center),
                               QMarginsF(10, 10, 10, 10)),
                     TableCell(text(l.caption, helvetica(7, false, ink), TextAlign::center)),
                     TableCell(text(formatting::twoDecimals(l.value), helvetica(8, true, ink),
                                    TextAlign::center))};
        table->rows.push_back(std::move(row));
    }
    return table;
}

} // namespace

QList<SummaryLine> summaryLines(const ProfitLossModel &report, bool withOpeningBalance,
                                bool screenCaptions)
{
    // "Net Profit" is the year's own, without the opening balance; "Final" the server's net.
    const double opening = report.openingBalance.value_or(0);
    // The screen's caption keeps its own spelling; the print's is spelt right.
    QList<SummaryLine> lines{
        {u"Gross Profit"_s,
         screenCaptions ? u"Total sales (exc tax) - Total purchase cost againts sales (exc tax)"_s
                        : u"Total sales (exc tax) - Total purchase cost against sales (exc tax)"_s,
         report.grossProfit.value_or(0)},
        {u"Net Profit"_s, u"Gross Profit + Income - Total Expenses"_s,
         report.netProfitWoOpeningBalance.value_or(0)}};
    if (withOpeningBalance && opening != 0) {
        lines.append({u"Opening Balance"_s, u"Previous Financial Year Net Profit"_s, opening});
        lines.append(
            {u"Final"_s, u"Current F.Y Net + Opening Balance"_s, report.netProfit.value_or(0)});
    }
    return lines;
}

std::vector<pdf::ElementPtr> expensesTables(const QList<PaymentsDatum> &rows)
{
    std::vector<pdf::ElementPtr> tables;
    constexpr qsizetype chunk = 26;
    for (qsizetype start = 0; start < rows.size(); start += chunk) {
        auto table = twoColumnTable();
        for (qsizetype i = start; i < std::min(rows.size(), start + chunk); ++i) {
            pdf::TableRow row;
            row.cells = {nameCell(rows[i].toAccountName.value_or(u"N/A"_s), helvetica(7)),
                         amountCell(amount(rows[i].totalPayments), helvetica(7), true)};
            table->rows.push_back(std::move(row));
        }
        tables.push_back(table);
    }
    return tables;
}

} // namespace profit_loss

using profit_loss::Section;
using profit_loss::SectionLine;
using profit_loss::SummaryLine;

const QStringList ProfitLoss2Controller::viewPermissions{u"View All Reports"_s,
                                                         u"View Profit Loss"_s};
const QStringList ProfitLoss2Controller::directExpenseAccTypes{
    u"Expenses (Direct/Mfg.)"_s, u"Direct Expenses"_s, u"Misc. Expenses"_s};
const QStringList ProfitLoss2Controller::indirectExpenseAccTypes{u"Expenses (Indirect/Admin.)"_s,
                                                                 u"Indirect Expenses"_s};

ProfitLoss2Controller::ProfitLoss2Controller(QObject *parent)
    : ProfitLoss2Controller(calculateFinancialYear(), parent)
{}

ProfitLoss2Controller::ProfitLoss2Controller(std::optional<DatePeriod::Range> financialYear,
                                             QObject *parent)
    : StatementFilter(financialYear, parent)
    , profitLossReport(ProfitLossModel{},
                       [this] { return ReportsServices::getProfiitAndLoss(getPayLoad()); })
{
    profitLossReport.failure = api::FailureToast::followedBy(reports_failures::profitLoss);
}

void ProfitLoss2Controller::loadOnce()
{
    if (m_loaded)
        return;
    m_loaded = true;
    getReports();
}

void ProfitLoss2Controller::getReports()
{
    if (!datesAreDays())
        return;
    profitLossReport.reload();
}

void ProfitLoss2Controller::resetHandler()
{
    clearDates();
    getReports();
}

api::Query ProfitLoss2Controller::getPayLoad() const
{
    return {{u"from"_s, fromDate()}, {u"to"_s, toDate()}, {u"location"_s, locationIds()}};
}

double ProfitLoss2Controller::grossProfit() const
{
    return profitLossReport().grossProfit.value_or(0);
}

double ProfitLoss2Controller::netProfit() const
{
    return profitLossReport().netProfitWoOpeningBalance.value_or(0);
}

double ProfitLoss2Controller::openingBalance() const
{
    return profitLossReport().openingBalance.value_or(0);
}

double ProfitLoss2Controller::closingBalance() const
{
    return profitLossReport().netProfit.value_or(0);
}

QList<SectionLine> ProfitLoss2Controller::section(Section section) const
{
    return profit_loss::sectionLines(profitLossReport(), section);
}

QList<SummaryLine> ProfitLoss2Controller::summary(bool withOpeningBalance,
                                                  bool screenCaptions) const
{
    return profit_loss::summaryLines(profitLossReport(), withOpeningBalance, screenCaptions);
}

pdf::Document ProfitLoss2Controller::printDocument(const statement_pdf::Letterhead &head,
                                                   const ProfitLossModel &report,
                                                   const QString &from, const QString &to,
                                                   const QString &family,
                                                   const QDateTime &laidOutAt)
{
    using namespace pdf;
    using profit_loss::PrintLine;
    const QColor g = profit_loss::printGreen;
    const QColor o = profit_loss::printOrange;
    const QColor k = pdf::ink::black;
    const auto p = report.purchases.value_or(profit_loss_model::Purchases{});
    const auto s = report.sales.value_or(profit_loss_model::Sales{});

    QList<PrintLine> purchases{
        {u"Total Purchases"_s, p.totalPurchases, g, g},
        {u"Purchases Cost Against Sales"_s, p.totalPurchaseCostFromSales, g, g},
        {u"Total Discounts"_s, p.totalPurchaseDiscounts},
        {u"Total Freight Charges"_s, p.totalFreightCharges},
        {u"Total Round Off"_s, p.totalPurchaseRoundOff},
        {u"Total Purchase Return"_s, p.totalPurchaseReturn, o, o}};
    QList<PrintLine> inventory{{u"Opening Stock"_s, report.openingStockValue, o, g, true, true},
                               {u"Closing Stock"_s, report.closingStockValue, o, g, true, true},
                               {u"COGS"_s, report.cogs, g, g, true}};
    QList<PrintLine> sales{{u"Total Sales"_s, s.totalSales, g, g, true},
                           {u"Total Discounts"_s, s.totalDiscounts, k, k, true}};
    // The statement's own freight on sales; no line where it charges none.
    if (s.totalFreightCharges)
        sales.append({u"Total Freight Charges"_s, s.totalFreightCharges, k, k, true});
    sales.append({u"Total Round Off"_s, s.totalSellRoundOff, k, k, true});
    sales.append({u"Total Sale Return"_s, s.totalSellReturn, o, o, true});
    QList<PrintLine> income{{u"Total Income Received"_s,
                             report.income ? report.income->totalReceived : std::nullopt, o, o,
                             true, true}};
    if (report.income)
        for (const IncomeDatum &i : report.income->data)
            income.append({i.toAccountName.value_or(u"N/A"_s), i.totalReceipts, k, k, false, true});

    const auto gap = [](double height) { return sizedBox(std::nullopt, height); };
    auto rule = std::make_shared<Box>();
    rule->height = 0.5;
    rule->width = infinity;
    rule->decoration.fill = pdf::ink::black;
    auto ruleBand = sizedBox(infinity, 16, rule);
    ruleBand->alignment = Alignment::center();

    std::vector<ElementPtr> body{
        row({expanded(text(u"From:  "_s + from, profit_loss::helvetica(7), TextAlign::left)),
             expanded(text(u"To:  "_s + to, profit_loss::helvetica(7), TextAlign::right))}),
        ruleBand,
        row({expanded(column(
                 {profit_loss::printSection(u"Purchases / Direct Expenses"_s,
                                            u"Total Purchase Value"_s, purchases),
                  gap(10),
                  profit_loss::printSection(u"Inventory"_s, u"The Inventory Value"_s, inventory)},
                 MainAxisAlignment::start, CrossAxisAlignment::stretch)),
             sizedBox(10, std::nullopt),
             expanded(column({profit_loss::printSection(u"Sales / Direct Income"_s,
                                                        u"Total Sales Value"_s, sales),
                              gap(10),
                              profit_loss::printSection(
                                  u"Indirect Income"_s,
                                  u"The Total Income Receivable Other Than Sales"_s, income),
                              gap(10)},
                             MainAxisAlignment::start, CrossAxisAlignment::stretch))},
            MainAxisAlignment::start, CrossAxisAlignment::start),
        gap(profit_loss::firstPageFreeSpace(report)),
        text(u"Expenses"_s, profit_loss::helvetica(8), TextAlign::center),
        gap(10)};
    for (ElementPtr &table : profit_loss::expensesTables(profit_loss::expenseRows(report)))
        body.push_back(std::move(table));
    body.push_back(gap(10));
    body.push_back(text(u"Profit Loss"_s, profit_loss::helvetica(8), TextAlign::center));
    body.push_back(gap(10));
    body.push_back(profit_loss::summaryTable(profit_loss::summaryLines(report, true, false)));
    return statement_pdf::document(head, u"PROFIT AND LOSS REPORT"_s, std::move(body), family,
                                   laidOutAt, pdf::TextStyle{});
}

QCoro::Task<QByteArray> ProfitLoss2Controller::generatePdf() const
{
    // Everything the worker reads is copied here: the page may change or go meanwhile.
    const statement_pdf::Letterhead head = statementLetterhead();
    const QDateTime now = QDateTime::currentDateTime();
    QFuture<QByteArray> writing = QtConcurrent::run(
        [head, now, report = profitLossReport(), from = fromDate(), to = toDate()] {
            const QString family = statement_pdf::questrialFamily();
            if (family.isEmpty())
                return QByteArray();
            return printDocument(head, report, from, to, family, now).write();
        });
    co_return co_await writing;
}

QString ProfitLoss2Controller::amountText(double value)
{
    return formatting::twoDecimals(value);
}
