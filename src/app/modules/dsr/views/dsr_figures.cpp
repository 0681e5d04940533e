#include "app/modules/dsr/views/dsr_figures.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/statement_table.h"

#include <QAbstractTableModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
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

namespace {

class FigureModel : public QAbstractTableModel
{
public:
    FigureModel(QStringList titles, QList<QList<Cell>> rows, QObject *parent)
        : QAbstractTableModel(parent)
        , m_titles(std::move(titles))
        , m_rows(std::move(rows))
    {}

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_titles.size());
    }
    const Cell *cell(const QModelIndex &index) const
    {
        if (!index.isValid() || index.row() >= m_rows.size() ||
            index.column() >= m_rows[index.row()].size())
            return nullptr;
        return &m_rows[index.row()][index.column()];
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const Cell *c = cell(index);
        if (!c)
            return {};
        switch (role) {
        case Qt::DisplayRole: return c->text;
        case Qt::ToolTipRole: return c->below.isEmpty() ? c->text : c->text + u'\n' + c->below;
        default: return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_titles.value(section);
        return {};
    }
    const QList<QList<Cell>> &rows() const { return m_rows; }
    QStringList texts() const
    {
        QStringList out = m_titles;
        for (const QList<Cell> &row : m_rows)
            for (const Cell &c : row) {
                if (!c.text.isEmpty() || c.lines.isEmpty())
                    out.append(c.text);
                if (!c.below.isEmpty())
                    out.append(c.below);
                for (const Cell::Line &line : c.lines)
                    out.append(line.start + line.end);
            }
        return out;
    }

private:
    QStringList m_titles;
    QList<QList<Cell>> m_rows;
};

// The height of a cell's line under a divider.
constexpr int lineHeight = 22;

// Paints a cell's texts in their own colours: a figure and its returns in two, an item's name
// with its SKU under it.
class FigureDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const auto *model = static_cast<const FigureModel *>(index.model());
        const Cell *c = model->cell(index);
        if (!c)
            return;
        painter->save();
        QRect area = option.rect.adjusted(8, 2, -8, -2);
        if (c->align & Qt::AlignRight)
            area.adjust(0, 0, -20, 0);
        if (!c->lines.isEmpty()) {
            // The cell's own line at the top, then each line under a thin divider; a cell of
            // lines alone has them in the table's size, without dividers.
            const bool alone = c->text.isEmpty() && c->pieces.isEmpty();
            const int below = lineHeight * int(c->lines.size());
            QFont small = option.font;
            if (!alone)
                small.setPixelSize(12);
            else
                small.setWeight(QFont::Medium);
            int y = alone ? area.top() : area.bottom() - below + 1;
            for (const Cell::Line &line : c->lines) {
                if (!alone) {
                    painter->setPen(ThemeHelper::roles().muted);
                    painter->drawLine(area.left(), y, area.right(), y);
                }
                painter->setFont(small);
                painter->setPen(line.colour.isValid() ? line.colour : ThemeHelper::roles().text);
                const QRect box(area.left(), y + 1, area.width(), lineHeight - 2);
                painter->drawText(box, int(Qt::AlignLeft | Qt::AlignVCenter), line.start);
                painter->drawText(box, int(Qt::AlignRight | Qt::AlignVCenter), line.end);
                y += lineHeight;
            }
            if (alone) {
                painter->restore();
                return;
            }
            area.setBottom(area.bottom() - below);
        }
        const QColor text = ThemeHelper::roles().text;
        QFont font = option.font;
        if (!c->below.isEmpty()) {
            font.setWeight(QFont::Medium);
            painter->setFont(font);
            painter->setPen(text);
            const QRect top(area.left(), area.top(), area.width(), area.height() / 2);
            painter->drawText(top, int(c->align | Qt::AlignBottom), c->text);
            QFont small = option.font;
            small.setPixelSize(12);
            painter->setFont(small);
            painter->setPen(ThemeHelper::roles().muted);
            painter->drawText(QRect(area.left(), top.bottom() + 2, area.width(), area.height() / 2),
                              int(c->align | Qt::AlignTop), c->below);
        } else if (!c->pieces.isEmpty()) {
            painter->setFont(font);
            const QFontMetrics metrics(font);
            int width = 0;
            for (const auto &piece : c->pieces)
                width += metrics.horizontalAdvance(piece.first);
            int x = c->align & Qt::AlignRight  ? area.right() - width
                    : c->align & Qt::AlignLeft ? area.left()
                                               : area.left() + (area.width() - width) / 2;
            for (const auto &[piece, colour] : c->pieces) {
                painter->setPen(colour.isValid() ? colour : text);
                painter->drawText(
                    QRect(x, area.top(), metrics.horizontalAdvance(piece) + 1, area.height()),
                    int(Qt::AlignLeft | Qt::AlignVCenter), piece);
                x += metrics.horizontalAdvance(piece);
            }
        } else {
            painter->setFont(font);
            painter->setPen(c->colour.isValid() ? c->colour : text);
            painter->drawText(area, int(c->align | Qt::AlignVCenter), c->text);
        }
        painter->restore();
    }
};

} // namespace

QWidget *table(const QStringList &titles, const QList<QList<Cell>> &rows, const QList<int> &weights)
{
    bool twoLines = false;
    for (const QList<Cell> &row : rows)
        for (const Cell &c : row)
            twoLines = twoLines || !c.below.isEmpty();
    // The kit's statement table gives the look (header colour, lines, shared-out widths); the
    // cells are this report's own.
    auto *view = new StatementTable(titles, weights);
    auto *model = new FigureModel(titles, rows, view);
    view->setModel(model);
    view->setItemDelegate(new FigureDelegate(view));
    const int rowHeight = twoLines ? 48 : 36;
    view->verticalHeader()->setDefaultSectionSize(rowHeight);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A row with lines under its cells grows by the most lines any of them holds.
    int height = 0;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        qsizetype lines = 0;
        bool alone = true;
        for (const Cell &c : rows[r]) {
            lines = std::max(lines, c.lines.size());
            alone = alone && (c.lines.isEmpty() || (c.text.isEmpty() && c.pieces.isEmpty()));
        }
        // A row whose cells are lines alone is as tall as its lines.
        const int own =
            lines > 0 && alone ? lineHeight * int(lines) + 8 : rowHeight + lineHeight * int(lines);
        if (lines > 0)
            view->verticalHeader()->resizeSection(int(r), own);
        height += own;
    }
    // As tall as its rows: the page scrolls, not the table.
    view->setFixedHeight(view->horizontalHeader()->sizeHint().height() + height + 2);
    return ui::bordered(view);
}

QStringList tableTexts(const QWidget *table)
{
    const auto *view = table ? table->findChild<QTableView *>() : nullptr;
    const auto *model = view ? dynamic_cast<const FigureModel *>(view->model()) : nullptr;
    return model ? model->texts() : QStringList();
}

QList<QList<Cell>> tableCells(const QWidget *table)
{
    const auto *view = table ? table->findChild<QTableView *>() : nullptr;
    const auto *model = view ? dynamic_cast<const FigureModel *>(view->model()) : nullptr;
    return model ? model->rows() : QList<QList<Cell>>();
}

} // namespace dsr_figures
