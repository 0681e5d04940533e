#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QStringList>
#include <QTableView>

// One line of an accounts statement (trial balance, balance sheet): its cells left to right
// and how it is drawn. A group line is 15-point with medium-weight amounts, tinted when its
// accounts follow it; an account line is plain; the total line is 15-point medium on the table
// header colour.
struct StatementRow
{
    enum class Kind { group, tintedGroup, account, total };
    QStringList cells;
    Kind kind = Kind::group;
    // The first cell's colour and the others' (a profit and loss line's green or orange);
    // invalid: the text colour.
    QColor nameColour = {};
    QColor amountColour = {};
    bool operator==(const StatementRow &) const = default;
};

class StatementTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit StatementTableModel(QStringList headers, QObject *parent = nullptr);

    void setRows(QList<StatementRow> rows);
    const QList<StatementRow> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList m_headers;
    QList<StatementRow> m_rows;
};

// A read-only statement: a header row over its lines, columns sharing the width by `weights`
// (4 : 2 : 2 for particulars, debit, credit). Rows are of one height, so a statement of tens
// of thousands of accounts scrolls as smoothly as a short one.
class StatementTable : public QTableView
{
    Q_OBJECT
public:
    StatementTable(QStringList headers, QList<int> weights, QWidget *parent = nullptr);

    void setRows(QList<StatementRow> rows);
    const QList<StatementRow> &rows() const { return m_model->rows(); }
    StatementTableModel *statementModel() const { return m_model; }
    // As tall as its rows, without a scroll bar of its own: a short table inside a scrolling
    // page (the profit and loss sections, the small balance sheet).
    void setFitToRows(bool fit);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitColumns();

    StatementTableModel *m_model;
    void fitHeight();

    QList<int> m_weights;
    bool m_fitToRows = false;
};
