#pragma once

#include "app/core/rx.h"
#include "app/modules/sales_report/document_report/document_report.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <utility>

class QScrollArea;

// The "Summary" tab of the sales and the purchase reports: the period, the totals of the
// documents and of the returns, the net of the two, the amounts per payment account and the
// quantities and amounts per item. One builder; each report gives its texts and its figures.
namespace document_report {

// 1234.5 → "1234.50": formatting::twoDecimals, the rule of the printed documents' figures (a
// figure that rounds to nothing without a minus).
QString amountText(double value);

struct SummaryItem
{
    QString sku;
    QString name;
    double qty = 0;
    double returnQty = 0;
    double amount = 0;
    double returnAmount = 0;
    // Staff member's name (or "N/A") to their quantity and amount, in order of first sale.
    struct Staff
    {
        QString name;
        double qty = 0;
        double amount = 0;
    };
    QList<Staff> staff = {};
};

struct SummaryFigures
{
    QString from = {};
    QString to = {};
    Totals documents = {};
    Totals returns = {};
    QList<std::pair<QString, double>> accountWise = {};
    QList<SummaryItem> items = {};
};

// What tells the two reports' summaries apart.
struct SummaryTexts
{
    QString documents;   // "Total Sales "
    QString returns;     // "Sales Return"
    QStringList finals;  // "Total Sales", "Total Sales Returns", "Final"
    QString paymentWise; // "Payment Wise (Sales)"
    // Sales: the figures at the end of their cells, a line per staff member, a "TOTAL" row;
    // purchases: centred figures, neither.
    bool staffAndTotal = true;
};

// The summary's panel, laid out from the figures; its parts are named "period",
// "documentTotals", "returnTotals", "finalTotals", "paymentWise" and "itemWise".
QWidget *summaryPanel(const SummaryFigures &figures, const SummaryTexts &texts);

// The tab's scrolling page, its panel laid out again from `figures` whenever `changes` changes
// (each load).
class SummaryHost : public QWidget
{
    Q_OBJECT
public:
    SummaryHost(std::function<SummaryFigures()> figures, SummaryTexts texts, const RxBase &changes,
                QWidget *parent = nullptr);

    QWidget *panel() const { return m_panel; }
    void rebuild();

private:
    std::function<SummaryFigures()> m_figures;
    SummaryTexts m_texts;
    QScrollArea *m_scroll;
    QWidget *m_panel = nullptr;
};

} // namespace document_report
