#include "app/modules/dsr/views/dsr_figures.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/panel_parts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace dsr_figures {

namespace {

CustomText *label(const QString &text, int size, int weight, Qt::Alignment align,
                  QColor colour = {})
{
    CustomText::Style style = CustomText::style(size, weight, align);
    style.color = colour;
    return new CustomText(text, style);
}

QWidget *titleRow(const QStringList &titles, const QList<int> &weights)
{
    QWidget *strip = ui::roundedFill([] { return ThemeHelper::getTableHeaderColor(); }, 0);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(6, 8, 6, 8);
    for (qsizetype i = 0; i < titles.size(); ++i)
        row->addWidget(label(titles[i], 14, 500, Qt::AlignCenter), weights.value(i, 1));
    return strip;
}

// "<sold> - <returned>": a rich text line whose parts keep their own colours.
QWidget *pieceLine(const QList<std::pair<QString, QColor>> &pieces, Qt::Alignment align)
{
    QString html;
    for (const auto &[text, colour] : pieces)
        html += colour.isValid() ? u"<span style=\"color:%1\">%2</span>"_s.arg(colour.name(),
                                                                               text.toHtmlEscaped())
                                 : text.toHtmlEscaped();
    auto *line = new QLabel(html);
    line->setTextFormat(Qt::RichText);
    line->setAlignment(align | Qt::AlignVCenter);
    QString plain;
    for (const auto &piece : pieces)
        plain += piece.first;
    line->setAccessibleName(plain);
    return line;
}

} // namespace

QWidget *across(const QList<Figure> &figures, const QList<int> &weights)
{
    QStringList titles;
    for (const Figure &f : figures)
        titles.append(f.title);
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(titleRow(titles, weights));
    auto *values = new QHBoxLayout;
    values->setContentsMargins(6, 10, 6, 10);
    for (qsizetype i = 0; i < figures.size(); ++i)
        values->addWidget(label(figures[i].value, 15, 500, Qt::AlignCenter, figures[i].colour),
                          weights.value(i, 1));
    column->addLayout(values);
    return ui::bordered(box);
}

QWidget *down(const QList<Figure> &figures)
{
    auto *box = new QWidget;
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(6, 6, 6, 6);
    for (qsizetype i = 0; i < figures.size(); ++i) {
        grid->addWidget(label(figures[i].title, 14, 500, Qt::AlignCenter), int(i), 0);
        grid->addWidget(label(figures[i].value, 14, 500, Qt::AlignCenter, figures[i].colour),
                        int(i), 1);
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return ui::bordered(box);
}

QWidget *table(const QStringList &titles, const QList<QList<Cell>> &rows, const QList<int> &weights)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(titleRow(titles, weights));
    for (const QList<Cell> &cells : rows) {
        auto *line = new QHBoxLayout;
        line->setContentsMargins(6, 6, 6, 6);
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const Cell &cell = cells[i];
            QWidget *shown = nullptr;
            if (!cell.pieces.isEmpty()) {
                shown = pieceLine(cell.pieces, cell.align);
            } else if (!cell.below.isEmpty()) {
                auto *two = new QWidget;
                auto *lines = new QVBoxLayout(two);
                lines->setContentsMargins(0, 0, 0, 0);
                lines->setSpacing(2);
                lines->addWidget(label(cell.text, 14, 500, cell.align));
                lines->addWidget(
                    label(cell.below, 12, 400, cell.align, ThemeHelper::roles().muted));
                shown = two;
            } else {
                shown = label(cell.text, 14, 400, cell.align, cell.colour);
            }
            // Right-aligned figures keep clear of the edge.
            if (cell.align & Qt::AlignRight)
                shown->setContentsMargins(0, 0, 20, 0);
            line->addWidget(shown, weights.value(i, 1));
        }
        column->addLayout(line);
        column->addWidget(ui::divider());
    }
    return ui::bordered(box);
}

} // namespace dsr_figures
