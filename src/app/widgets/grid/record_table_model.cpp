#include "app/widgets/grid/record_table_model.h"

#include "app/theme/theme_helper.h"

#include <QBrush>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace grid;

RecordTableModel::RecordTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{}

void RecordTableModel::setColumns(QList<GridColumn> columns)
{
    beginResetModel();
    std::stable_partition(columns.begin(), columns.end(),
                          [](const GridColumn &c) { return c.frozen; });
    m_columns = std::move(columns);
    m_layout = nullptr;
    endResetModel();
}

int RecordTableModel::columnOf(const QString &field) const
{
    for (int i = 0; i < int(m_columns.size()); ++i) {
        if (m_columns[i].field == field)
            return i;
    }
    return -1;
}

void RecordTableModel::setRows(QList<GridRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_checked.assign(std::size_t(m_rows.size()), false);
    endResetModel();
    Q_EMIT checkedChanged();
}

void RecordTableModel::setMode(Mode mode)
{
    if (mode == m_mode)
        return;
    beginResetModel();
    m_mode = mode;
    endResetModel();
}

QList<int> RecordTableModel::checkedRows() const
{
    QList<int> out;
    for (std::size_t i = 0; i < m_checked.size(); ++i) {
        if (m_checked[i])
            out.append(int(i));
    }
    return out;
}

void RecordTableModel::setChecked(int row, bool checked)
{
    if (row < 0 || row >= int(m_checked.size()) || m_checked[std::size_t(row)] == checked)
        return;
    m_checked[std::size_t(row)] = checked;
    const int column = checkColumn();
    if (column >= 0)
        Q_EMIT dataChanged(index(row, column), index(row, column), {Qt::CheckStateRole});
    Q_EMIT checkedChanged();
}

void RecordTableModel::setCheckColumn(const QString &field, std::function<bool(int row)> isChecked)
{
    const int before = checkColumn();
    m_checkField = field;
    m_isChecked = field.isEmpty() ? std::function<bool(int)>() : std::move(isChecked);
    announceChecks(before);
    if (checkColumn() != before)
        announceChecks(checkColumn());
}

void RecordTableModel::refreshChecks()
{
    announceChecks(checkColumn());
}

void RecordTableModel::announceChecks(int column)
{
    if (column >= 0 && !m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, column), index(int(m_rows.size()) - 1, column),
                           {Qt::CheckStateRole});
}

int RecordTableModel::checkColumn() const
{
    if (m_isChecked)
        return columnOf(m_checkField);
    if (m_mode != Mode::checkbox)
        return -1;
    for (int i = 0; i < int(m_columns.size()); ++i) {
        if (!m_columns[i].hidden)
            return i;
    }
    return -1;
}

int RecordTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RecordTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

const GridCell &RecordTableModel::cell(int row, int column) const
{
    static const GridCell empty;
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= int(m_columns.size()))
        return empty;
    const GridRow &r = m_rows[row];
    if (r.layout() != m_layout) {
        m_layout = r.layout();
        m_fieldIndex.assign(std::size_t(m_columns.size()), -1);
        for (int i = 0; i < int(m_columns.size()); ++i)
            m_fieldIndex[std::size_t(i)] = m_layout ? m_layout->indexOf(m_columns[i].field) : -1;
    }
    return r.cellAt(m_fieldIndex[std::size_t(column)]);
}

void RecordTableModel::setRowTint(std::function<QColor ThemeRoles::*(int row)> tint)
{
    m_rowTint = std::move(tint);
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                           {Qt::BackgroundRole});
}

QString RecordTableModel::text(int row, int column) const
{
    if (column < 0 || column >= int(m_columns.size()))
        return {};
    return cellText(cell(row, column), m_columns[column]);
}

QVariant RecordTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            Qt::Alignment(m_columns[index.column()].alignment | Qt::AlignVCenter));
    case Qt::ForegroundRole:
        if (const auto role = m_columns[index.column()].textColor)
            return ThemeHelper::roles().*role;
        return {};
    case Qt::BackgroundRole:
        if (m_rowTint) {
            if (const auto tint = m_rowTint(index.row()))
                return QBrush(ThemeHelper::roles().*tint);
        }
        return {};
    case Qt::CheckStateRole:
        if (index.column() != checkColumn())
            return {};
        if (m_isChecked)
            return m_isChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
        return m_checked[std::size_t(index.row())] ? Qt::Checked : Qt::Unchecked;
    default: return {};
    }
}

bool RecordTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || index.column() != checkColumn())
        return false;
    const bool checked = value.value<Qt::CheckState>() == Qt::Checked;
    if (m_isChecked) {
        Q_EMIT checkToggled(index.row(), checked);
        return true;
    }
    setChecked(index.row(), checked);
    return true;
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(m_columns.size()))
        return {};
    if (role == Qt::DisplayRole)
        return m_columns[section].title;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(m_columns[section].alignment | Qt::AlignVCenter));
    return {};
}

Qt::ItemFlags RecordTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    if (m_mode != Mode::readOnly)
        flags |= Qt::ItemIsSelectable;
    if (index.column() == checkColumn())
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}
