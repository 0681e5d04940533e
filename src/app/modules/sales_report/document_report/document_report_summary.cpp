#include "app/modules/sales_report/document_report/document_report_summary.h"

#include "app/modules/dsr/views/dsr_figures.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace document_report {

QString amountText(double value)
{
    return formatting::twoDecimals(value);
}

namespace {

using dsr_figures::Cell;
using dsr_figures::Figure;

QWidget *named(QWidget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

CustomText *caption(const QString &text)
{
    return new CustomText(text, CustomText::style(15, 500, Qt::AlignLeft | Qt::AlignVCenter));
}

// The four rows of a totals table: labels, figures, labels, figures.
QWidget *totalsTable(const Totals &t, const QString &totalLabel)
{
    const QColor green = ThemeHelper::roles().success;
    const QColor orange = ThemeHelper::roles().warning;
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(dsr_figures::across({{u"Taxable Value"_s, amountText(t.taxable)},
                                           {u"Tax Value"_s, amountText(t.tax), orange},
                                           {u"Discount"_s, amountText(t.discount)}},
                                          {2, 3, 3}));
    column->addWidget(dsr_figures::across({{totalLabel, amountText(t.total), green},
                                           {u"Total Quantity"_s, amountText(t.quantity)},
                                           {QString(), QString()}},
                                          {2, 3, 3}));
    return box;
}

QWidget *block(const QString &title, QWidget *table)
{
    return ui::widget(ui::column({caption(title), table}, 6));
}

QWidget *paymentWise(const SummaryFigures &f)
{
    const QColor orange = ThemeHelper::roles().warning;
    QList<QList<Cell>> rows;
    for (const auto &[account, paid] : f.accountWise)
        rows.append({{.text = account, .align = Qt::AlignLeft},
                     {.text = amountText(paid), .align = Qt::AlignRight, .colour = orange}});
    rows.append({{.text = u"DUE"_s, .align = Qt::AlignLeft},
                 {.text = amountText(f.documents.due), .align = Qt::AlignRight, .colour = orange}});
    return named(dsr_figures::table({u"Account"_s, u"Amount"_s}, rows, {2, 3}), u"paymentWise"_s);
}

// A figure in green and, when there were returns, " - " and the returns in orange.
Cell soldAndReturned(double sold, double returned, Qt::Alignment align)
{
    const QColor green = ThemeHelper::roles().success;
    const QColor orange = ThemeHelper::roles().warning;
    Cell cell{.text = amountText(sold), .align = align, .pieces = {{amountText(sold), green}}};
    if (returned > 0) {
        cell.text += u" - "_s + amountText(returned);
        cell.pieces.append({u" - "_s, QColor()});
        cell.pieces.append({amountText(returned), orange});
    }
    return cell;
}

QWidget *itemWise(const SummaryFigures &f, bool staffAndTotal)
{
    const Qt::Alignment align = staffAndTotal ? Qt::AlignRight : Qt::AlignCenter;
    QList<QList<Cell>> rows;
    double qty = 0;
    double returnQty = 0;
    double amount = 0;
    double returnAmount = 0;
    for (const SummaryItem &item : f.items) {
        Cell quantity = soldAndReturned(item.qty, item.returnQty, align);
        Cell value = soldAndReturned(item.amount, item.returnAmount, align);
        if (staffAndTotal) {
            for (const SummaryItem::Staff &s : item.staff) {
                quantity.lines.append({s.name, amountText(s.qty)});
                value.lines.append({QString(), amountText(s.amount)});
            }
        }
        rows.append({{.text = item.name.isEmpty() ? u"N/A"_s : item.name,
                      .below = item.sku,
                      .align = Qt::AlignLeft},
                     quantity,
                     value});
        qty += item.qty;
        returnQty += item.returnQty;
        amount += item.amount;
        returnAmount += item.returnAmount;
    }
    if (staffAndTotal) {
        const QColor green = ThemeHelper::roles().success;
        const QColor orange = ThemeHelper::roles().warning;
        // The label at the start and the sum at the end, sold in green and returned in orange.
        const auto sums = [&](const QString &first, double a, const QString &second, double b) {
            return Cell{.align = Qt::AlignLeft,
                        .lines = {{first, amountText(a), green}, {second, amountText(b), orange}}};
        };
        rows.append({{.text = u"TOTAL"_s, .align = Qt::AlignLeft},
                     sums(u"Sold: "_s, qty, u"Returned: "_s, returnQty),
                     sums(u"Sales: "_s, amount, u"Returns: "_s, returnAmount)});
    }
    return named(dsr_figures::table({u"Item"_s, u"Quantity"_s, u"Amount"_s}, rows, {4, 3, 3}),
                 u"itemWise"_s);
}

} // namespace

QWidget *summaryPanel(const SummaryFigures &f, const SummaryTexts &texts)
{
    const QColor green = ThemeHelper::roles().success;
    const QColor orange = ThemeHelper::roles().warning;
    auto *panel = new QWidget;
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(12);
    column->addWidget(
        named(new CustomText(f.from + u" - "_s + f.to, CustomText::style(16, 400, Qt::AlignCenter)),
              u"period"_s));
    auto *totals = new QHBoxLayout;
    totals->setSpacing(15);
    totals->addWidget(block(texts.documents, named(totalsTable(f.documents, u"Total Amount"_s),
                                                   u"documentTotals"_s)),
                      1);
    totals->addWidget(block(texts.returns, named(totalsTable(f.returns, u"Total Amount (SR)"_s),
                                                 u"returnTotals"_s)),
                      1);
    column->addLayout(totals);
    column->addWidget(block(
        u"Final"_s,
        named(dsr_figures::across(
                  {{texts.finals.value(0), amountText(f.documents.total)},
                   {texts.finals.value(1), amountText(f.returns.total), orange},
                   {texts.finals.value(2), amountText(f.documents.total - f.returns.total), green}},
                  {2, 3, 3}),
              u"finalTotals"_s)));
    auto *lists = new QHBoxLayout;
    lists->setSpacing(10);
    lists->addWidget(block(texts.paymentWise, paymentWise(f)), 1, Qt::AlignTop);
    lists->addWidget(block(u"Item Wise (Summary)"_s, itemWise(f, texts.staffAndTotal)), 2,
                     Qt::AlignTop);
    column->addLayout(lists);
    column->addStretch(1);
    return panel;
}

SummaryHost::SummaryHost(std::function<SummaryFigures()> figures, SummaryTexts texts,
                         const RxBase &changes, QWidget *parent)
    : QWidget(parent)
    , m_figures(std::move(figures))
    , m_texts(std::move(texts))
    , m_scroll(new QScrollArea(this))
{
    setObjectName(u"summary"_s);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    connect(&changes, &RxBase::changed, this, &SummaryHost::rebuild);
    rebuild();
}

void SummaryHost::rebuild()
{
    m_panel = summaryPanel(m_figures(), m_texts);
    // The scroll area deletes the panel it showed before.
    m_scroll->setWidget(m_panel);
}

} // namespace document_report
