#pragma once

#include "app/data/api/single_record.h"
#include "app/data/models/account_model.h"
#include "app/data/models/profit_loss_model.h"
#include "app/helpers/statement_filter.h"
#include "app/theme/theme_helper.h"
#include "app/utils/pdf/pdf_layout.h"

#include <QColor>
#include <QStringList>

#include <QCoroTask>

#include <optional>
#include <vector>

namespace pdf {
class Document;
}
namespace statement_pdf {
struct Letterhead;
}

namespace profit_loss {

// The screen's colours of a figure: green above zero, orange otherwise.
inline QColor green()
{
    return ThemeHelper::roles().success;
}
inline QColor orange()
{
    return ThemeHelper::roles().warning;
}

enum class Section { purchases, expenses, sales, indirectIncome, inventory };

// One line of a section: its name and amount as written, their colours (invalid: the text
// colour) and, for an account's line, the account whose ledger its name opens.
struct SectionLine
{
    QString name;
    QString amount;
    QColor nameColour;
    QColor amountColour;
    std::optional<AccountModel> ledger;
};

// One figure of the summary: its name, how the server forms it and its value.
struct SummaryLine
{
    QString title;
    QString caption;
    double value = 0;
    bool operator==(const SummaryLine &) const = default;
};

// The lines of a section of `report`. A payment of a direct expense type stands under the
// purchases and every other payment under the expenses; an income of "Direct Income" under
// the sales and every other income under the indirect income, so no entry of the statement is
// left off the screen. An amount the statement lacks reads "0.00".
QList<SectionLine> sectionLines(const ProfitLossModel &report, Section section);

// "Gross Profit" and "Net Profit", then "Opening Balance" and "Final" while the statement
// carries an opening balance other than 0 and `withOpeningBalance` asks for them.
// `screenCaptions`: the screen's own wording of the first caption, else the print's.
QList<SummaryLine> summaryLines(const ProfitLossModel &report, bool withOpeningBalance,
                                bool screenCaptions);

// The expenses of the print: every payment in reply order, then "Expenses Purchases" and
// "Total Expenses".
QList<profit_loss_model::PaymentsDatum> expenseRows(const ProfitLossModel &report);
// The points left blank before the print's expenses: 200 less two per income entry, never
// below zero.
double firstPageFreeSpace(const ProfitLossModel &report);
// The print's expenses tables: `rows` cut into tables of at most 26, each with its head row.
std::vector<pdf::ElementPtr> expensesTables(const QList<profit_loss_model::PaymentsDatum> &rows);

} // namespace profit_loss

// "/profit-loss-2": the statement for a period and locations, the financial year at the
// session's selected location by default. Both ends of the period are chosen; Reset empties
// them and loads at once. Only the latest load applies; a failed or unreadable reply keeps
// the statement shown.
class ProfitLoss2Controller : public StatementFilter
{
    Q_OBJECT
public:
    explicit ProfitLoss2Controller(QObject *parent = nullptr);
    ProfitLoss2Controller(std::optional<DatePeriod::Range> financialYear,
                          QObject *parent = nullptr);

    static const QStringList viewPermissions;
    static const QStringList directExpenseAccTypes;
    static const QStringList indirectExpenseAccTypes;

    api::SingleRecord<ProfitLossModel> profitLossReport;

    void loadOnce();
    // Refuses a date that names no day, with a message naming it; otherwise loads.
    void getReports();
    // Empties both dates and loads; the locations stay.
    void resetHandler();
    // "from", "to", "location", always all three and in this order, empty values sent as such.
    api::Query getPayLoad() const;

    // The figures as the screen names them, 0 where the statement lacks one: "Net Profit" is
    // the year's own (without the opening balance), "Final" the server's net profit.
    double grossProfit() const;
    double netProfit() const;
    double openingBalance() const;
    double closingBalance() const;

    QList<profit_loss::SectionLine> section(profit_loss::Section section) const;
    // "Gross Profit" and "Net Profit", then "Opening Balance" and "Final" while there is an
    // opening balance (never on a small window). `screenCaptions`: the screen's own wording.
    QList<profit_loss::SummaryLine> summary(bool withOpeningBalance,
                                            bool screenCaptions = true) const;

    // The whole A4 document of the statement held, written on a worker; empty bytes when the
    // typeface cannot be read.
    QCoro::Task<QByteArray> generatePdf() const;
    static pdf::Document printDocument(const statement_pdf::Letterhead &head,
                                       const ProfitLossModel &report, const QString &from,
                                       const QString &to, const QString &family,
                                       const QDateTime &laidOutAt);

    static QString amountText(double value);

private:
    bool m_loaded = false;
};
