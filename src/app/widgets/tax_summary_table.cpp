#include "app/widgets/tax_summary_table.h"

#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/custom_text.h"

#include <QGridLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// Seven body columns: the code, the taxable value, then rate and amount of the central and of
// the state tax, and the total; the headings span them 3 : 1 : 2 : 2 : 1.
constexpr int columnStretch[7] = {3, 1, 1, 1, 1, 1, 1};
constexpr int headingRows = 2;
constexpr int cellPadding = 10;

QString rateText(double rate)
{
    return formatting::plainNumber(rate) + u'%';
}

} // namespace

QStringList TaxSummaryTable::headings()
{
    return {u"HSN/SAC"_s, u"Taxable value"_s, u"Central Tax"_s,
            u"Rate"_s,    u"Amount"_s,        u"State Tax"_s,
            u"Rate"_s,    u"Amount"_s,        u"Total Tax Amount"_s};
}

TaxSummaryTable::TaxSummaryTable(const sale_model::TaxData &taxData, bool isLocal, int decimals,
                                 QWidget *parent)
    : QWidget(parent)
{
    const auto fixed = [decimals](std::optional<double> value) {
        return formatting::amount(value.value_or(0), decimals);
    };
    for (const sale_model::TaxIdSummary &line : taxData.taxIdSummary) {
        const double rate = line.taxPercentage.value_or(0);
        const double tax = line.taxAmount.value_or(0);
        const double central = isLocal ? tax / 2 : tax;
        m_rows.append({line.taxId.value_or(QString()), fixed(line.taxableAmount),
                       rateText(isLocal ? rate / 2 : rate), fixed(central),
                       isLocal ? formatting::amount(rate / 2, decimals) + u'%' : QString(),
                       isLocal ? fixed(tax / 2) : QString(), fixed(line.taxAmount)});
    }
    // Every tax line counts: a document of two rates has two CGST and two SGST lines, and an
    // IGST line is the central government's.
    double centralTotal = 0;
    double stateTotal = 0;
    for (const sale_model::TaxLine &line : taxData.taxLines) {
        const QString title = line.title.value_or(QString());
        if (title == u"CGST"_s || title == u"IGST"_s)
            centralTotal += line.amount.value_or(0);
        else if (title == u"SGST"_s)
            stateTotal += line.amount.value_or(0);
    }
    m_rows.append({u"Total"_s, fixed(taxData.totalTaxableAmount), QString(), fixed(centralTotal),
                   QString(), fixed(stateTotal), fixed(taxData.totalTaxAmount)});

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(0);
    for (int c = 0; c < 7; ++c)
        grid->setColumnStretch(c, columnStretch[c]);
    const auto place = [this, grid](const QString &text, int row, int column, int rowSpan,
                                    int columnSpan, Qt::Alignment align, bool heading) {
        CustomText::Style style = CustomText::style(15, 600, align | Qt::AlignVCenter, 1);
        if (heading)
            style.color = ThemeHelper::roles().text;
        auto *cell = new CustomText(text, style, this);
        cell->setObjectName(heading ? u"taxHeading"_s : u"taxCell"_s);
        cell->setContentsMargins(cellPadding, cellPadding, cellPadding, cellPadding);
        grid->addWidget(cell, row, column, rowSpan, columnSpan);
        m_cells.append(cell);
    };
    const QStringList titles = headings();
    place(titles[0], 0, 0, 2, 1, Qt::AlignHCenter, true);
    place(titles[1], 0, 1, 2, 1, Qt::AlignHCenter, true);
    place(titles[2], 0, 2, 1, 2, Qt::AlignHCenter, true);
    place(titles[3], 1, 2, 1, 1, Qt::AlignHCenter, true);
    place(titles[4], 1, 3, 1, 1, Qt::AlignHCenter, true);
    place(titles[5], 0, 4, 1, 2, Qt::AlignHCenter, true);
    place(titles[6], 1, 4, 1, 1, Qt::AlignHCenter, true);
    place(titles[7], 1, 5, 1, 1, Qt::AlignHCenter, true);
    place(titles[8], 0, 6, 2, 1, Qt::AlignHCenter, true);
    for (qsizetype r = 0; r < m_rows.size(); ++r) {
        const bool total = r + 1 == m_rows.size();
        for (int c = 0; c < 7; ++c) {
            const Qt::Alignment align = total && c == 0 ? Qt::AlignRight : Qt::AlignHCenter;
            place(m_rows[r][c], int(r) + headingRows, c, 1, 1, align, false);
        }
    }
}

void TaxSummaryTable::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const ThemeRoles roles = ThemeHelper::roles();
    painter.fillRect(rect(), roles.raised);
    auto *grid = static_cast<QGridLayout *>(layout());
    // The heading rows on the table-header tint.
    QRect heading;
    for (int c = 0; c < 7; ++c) {
        for (int r = 0; r < headingRows; ++r) {
            if (QLayoutItem *item = grid->itemAtPosition(r, c))
                heading = heading.united(item->geometry());
        }
    }
    painter.fillRect(heading, ThemeHelper::getTableHeaderColor());
    // Only the inside lines: each cell's right and bottom edge unless it is the table's.
    painter.setPen(QPen(roles.hairline, 1));
    const QRect inside = rect().adjusted(1, 1, -2, -2);
    for (const QWidget *cell : m_cells) {
        const QRect g = cell->geometry();
        if (g.right() < inside.right())
            painter.drawLine(g.topRight(), g.bottomRight());
        if (g.bottom() < inside.bottom())
            painter.drawLine(g.bottomLeft(), g.bottomRight());
    }
    // The border all round.
    const ThemeBorder border = ThemeHelper::getCommenBorder();
    painter.setPen(QPen(border.color, border.width));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

TaxSummaryTable *getTaxSummaryTable(const std::optional<sale_model::TaxData> &taxData, bool isLocal,
                                    int decimals)
{
    if (!taxData || taxData->taxLines.isEmpty())
        return nullptr;
    return new TaxSummaryTable(*taxData, isLocal, decimals);
}
