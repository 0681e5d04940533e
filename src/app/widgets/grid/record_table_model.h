#pragma once

#include "app/widgets/grid/grid_types.h"

#include <QAbstractTableModel>

#include <functional>
#include <vector>

// The one item model of every list and report grid: the rows of the page on screen under a
// column table. Cells are formatted when they are drawn, so a frame costs only the visible
// cells, whatever the number of rows.
class RecordTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Read-only: nothing to pick. Select: a row can be chosen (the view reports it). Checkbox:
    // the first shown column carries a check box per row.
    enum class Mode { readOnly, select, checkbox };

    explicit RecordTableModel(QObject *parent = nullptr);

    // Frozen columns move to the start, in their declared order; the others keep theirs.
    void setColumns(QList<grid::GridColumn> columns);
    const QList<grid::GridColumn> &columns() const { return m_columns; }
    int columnOf(const QString &field) const;

    void setRows(QList<grid::GridRow> rows);
    const QList<grid::GridRow> &rows() const { return m_rows; }

    void setMode(Mode mode);
    Mode mode() const { return m_mode; }
    // Checkbox mode: the rows ticked on this page, in row order.
    QList<int> checkedRows() const;
    void setChecked(int row, bool checked);

    // In any mode, a check box at the start of the cells of `field` (none for an empty field),
    // ticked for the rows `isChecked` names. A tick is only announced (checkToggled): the boxes
    // show a selection the screen's controller holds, and refreshChecks() reads it again.
    void setCheckColumn(const QString &field, std::function<bool(int row)> isChecked);
    void refreshChecks();
    // The theme colour a row is shaded with, or null for the grid's own look (the batch rows
    // under their line); asked at every paint, so it follows the theme.
    void setRowTint(std::function<QColor ThemeRoles::*(int row)> tint);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // What a cell shows; the view's footer and the exports read the same text.
    QString text(int row, int column) const;
    const grid::GridCell &cell(int row, int column) const;

Q_SIGNALS:
    void checkedChanged();
    // A box of the check column was ticked (true) or unticked.
    void checkToggled(int row, bool checked);

private:
    int checkColumn() const;
    void announceChecks(int column);

    QList<grid::GridColumn> m_columns;
    QList<grid::GridRow> m_rows;
    std::vector<bool> m_checked;
    QString m_checkField;
    std::function<bool(int row)> m_isChecked;
    std::function<QColor ThemeRoles::*(int row)> m_rowTint;
    Mode m_mode = Mode::readOnly;
    // Each column's index in the rows' shared layout, found once per layout.
    mutable const grid::GridRowLayout *m_layout = nullptr;
    mutable std::vector<int> m_fieldIndex;
};
