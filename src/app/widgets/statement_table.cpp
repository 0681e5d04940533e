#include "app/widgets/statement_table.h"

#include "app/theme/theme_helper.h"

#include <QFont>
#include <QHeaderView>

#include <numeric>

StatementTableModel::StatementTableModel(QStringList headers, QObject *parent)
    : QAbstractTableModel(parent)
    , m_headers(std::move(headers))
{}

void StatementTableModel::setRows(QList<StatementRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int StatementTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int StatementTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant StatementTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const StatementRow &row = m_rows[index.row()];
    using Kind = StatementRow::Kind;
    switch (role) {
    case Qt::DisplayRole:
        return index.column() < row.cells.size() ? row.cells[index.column()] : QString();
    case Qt::TextAlignmentRole:
        return int((index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    case Qt::ForegroundRole: {
        const QColor colour = index.column() == 0 ? row.nameColour : row.amountColour;
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    case Qt::FontRole: {
        QFont font;
        if (row.kind == Kind::account)
            return font;
        font.setPointSizeF(15 * 0.75);
        // The name of a group stays regular; its amounts and the whole total line stand out.
        if (row.kind == Kind::total || index.column() > 0)
            font.setWeight(QFont::Medium);
        return font;
    }
    case Qt::BackgroundRole:
        if (row.kind == Kind::total)
            return ThemeHelper::getTableHeaderColor();
        if (row.kind == Kind::tintedGroup)
            return ThemeHelper::isDark()
                       ? ThemeHelper::getDarkThemeColor(4)
                       : ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.2);
        return {};
    default: return {};
    }
}

QVariant StatementTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_headers.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_headers[section];
    if (role == Qt::TextAlignmentRole)
        return int((section == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    return {};
}

StatementTable::StatementTable(QStringList headers, QList<int> weights, QWidget *parent)
    : QTableView(parent)
    , m_model(new StatementTableModel(std::move(headers), this))
    , m_weights(std::move(weights))
{
    setModel(m_model);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(40);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    const QColor header = ThemeHelper::getTableHeaderColor();
    const QColor line = ThemeHelper::isDark()
                            ? ThemeHelper::withOpacity(Qt::white, 0.5)
                            : ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.1);
    setStyleSheet(QStringLiteral("QTableView { border: none; gridline-color: %1; }"
                                 "QTableView::item { padding: 0 8px; }"
                                 "QHeaderView::section { background: %2; border: none;"
                                 " border-right: 1px solid %1; border-bottom: 1px solid %1;"
                                 " padding: 8px; font-weight: 500; }")
                      .arg(line.name(QColor::HexArgb), header.name(QColor::HexArgb)));
}

void StatementTable::setRows(QList<StatementRow> rows)
{
    m_model->setRows(std::move(rows));
    if (m_fitToRows)
        fitHeight();
}

void StatementTable::setFitToRows(bool fit)
{
    m_fitToRows = fit;
    setVerticalScrollBarPolicy(fit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(fit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (fit)
        fitHeight();
    else
        setMaximumHeight(QWIDGETSIZE_MAX);
}

void StatementTable::fitHeight()
{
    const int rows = m_model->rowCount();
    const int header = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
    setFixedHeight(header + rows * verticalHeader()->defaultSectionSize() + 2 * frameWidth() + 1);
}

void StatementTable::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

void StatementTable::fitColumns()
{
    const int total = std::accumulate(m_weights.begin(), m_weights.end(), 0);
    if (total <= 0)
        return;
    const int width = viewport()->width();
    int used = 0;
    for (int i = 0; i < m_weights.size(); ++i) {
        const int w = i + 1 == m_weights.size() ? width - used : width * m_weights[i] / total;
        setColumnWidth(i, w);
        used += w;
    }
}
