#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QVBoxLayout;

// A column of rows reordered by dragging a handle of each row (nothing else of a row starts a
// drag). While the pointer moves only a line where the row would land is painted, so a long
// list redraws within a frame. On the drop the row moves to its new place at once and the owner
// is told (moved) to apply the move to its list (reorder::move); an owner whose rows then stand
// as its list does keeps them rather than giving them all again. A row's place is indexOf(row).
class ReorderList : public QWidget
{
    Q_OBJECT
public:
    explicit ReorderList(QWidget *parent = nullptr);

    // The rows, top to bottom, each with the child that drags it. Earlier rows are deleted.
    void setRows(const QList<std::pair<QWidget *, QWidget *>> &rowsAndHandles);
    qsizetype rowCount() const { return m_rows.size(); }
    QWidget *rowAt(qsizetype i) const { return m_rows.value(i).row; }
    QWidget *handleAt(qsizetype i) const { return m_rows.value(i).handle; }
    // Where `row` stands now; -1 for none of the rows.
    int indexOf(const QWidget *row) const;
    // The slot (0 to rowCount()) a drop at `y` of this widget lands in: before the first row
    // whose middle lies below it.
    int slotAt(int y) const;
    // The slot the drag in progress would drop into; -1 without a drag.
    int dropSlot() const { return m_dragFrom >= 0 ? m_slot : -1; }

Q_SIGNALS:
    // The row at `from` was dropped at `slot` (counted with the row's old place), and already
    // stands there; never sent for a drop that leaves it where it was.
    void moved(int from, int slot);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Row
    {
        QPointer<QWidget> row;
        QPointer<QWidget> handle;
    };
    QVBoxLayout *m_column;
    QList<Row> m_rows;
    int m_dragFrom = -1;
    int m_slot = -1;
};

namespace reorder {

// The list after the item at `from` is dropped at `slot`: taken out, then put in at `slot`, one
// less when the slot lay after its old place. Out-of-range positions change nothing.
template<typename T>
void move(QList<T> &list, qsizetype from, qsizetype slot)
{
    if (from < 0 || from >= list.size() || slot < 0 || slot > list.size())
        return;
    const qsizetype to = slot > from ? slot - 1 : slot;
    if (to == from)
        return;
    T item = list.takeAt(from);
    list.insert(to, std::move(item));
}

} // namespace reorder
