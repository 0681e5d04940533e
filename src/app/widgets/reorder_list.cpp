#include "app/widgets/reorder_list.h"

#include "app/theme/theme_helper.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

ReorderList::ReorderList(QWidget *parent)
    : QWidget(parent)
    , m_column(new QVBoxLayout(this))
{
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(8);
}

void ReorderList::setRows(const QList<std::pair<QWidget *, QWidget *>> &rowsAndHandles)
{
    m_dragFrom = -1;
    m_slot = -1;
    for (const Row &old : std::as_const(m_rows)) {
        if (old.row)
            old.row->deleteLater();
    }
    m_rows.clear();
    while (m_column->count() > 0)
        delete m_column->takeAt(0);
    for (const auto &[row, handle] : rowsAndHandles) {
        m_rows.append(Row{row, handle});
        m_column->addWidget(row);
        if (handle) {
            handle->installEventFilter(this);
            handle->setCursor(Qt::OpenHandCursor);
        }
    }
    update();
}

int ReorderList::indexOf(const QWidget *row) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (row && m_rows.at(i).row == row)
            return i;
    }
    return -1;
}

int ReorderList::slotAt(int y) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        const QWidget *row = m_rows.at(i).row;
        if (row && y < row->geometry().center().y())
            return i;
    }
    return int(m_rows.size());
}

bool ReorderList::eventFilter(QObject *watched, QEvent *event)
{
    const auto handleIndex = [this, watched] {
        for (int i = 0; i < m_rows.size(); ++i) {
            if (m_rows.at(i).handle == watched)
                return i;
        }
        return -1;
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() != Qt::LeftButton)
            break;
        m_dragFrom = handleIndex();
        m_slot = m_dragFrom;
        return m_dragFrom >= 0;
    }
    case QEvent::MouseMove: {
        if (m_dragFrom < 0)
            break;
        auto *move = static_cast<QMouseEvent *>(event);
        const QPoint at = mapFromGlobal(move->globalPosition().toPoint());
        const int slot = slotAt(at.y());
        if (slot != m_slot) {
            m_slot = slot;
            update();
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (m_dragFrom < 0)
            break;
        auto *release = static_cast<QMouseEvent *>(event);
        const int from = m_dragFrom;
        const int slot = slotAt(mapFromGlobal(release->globalPosition().toPoint()).y());
        m_dragFrom = -1;
        m_slot = -1;
        update();
        if (slot != from && slot != from + 1) {
            // One row changes its place in the column: the others are neither made again nor
            // painted but where they shift.
            const int to = slot > from ? slot - 1 : slot;
            const Row row = m_rows.takeAt(from);
            m_rows.insert(to, row);
            m_column->removeWidget(row.row);
            m_column->insertWidget(to, row.row);
            Q_EMIT moved(from, slot);
        }
        return true;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void ReorderList::paintEvent(QPaintEvent *)
{
    if (m_dragFrom < 0 || m_slot < 0)
        return;
    // The line between the rows where the dragged one would land.
    int y = 0;
    if (m_slot < m_rows.size() && m_rows.at(m_slot).row)
        y = m_rows.at(m_slot).row->geometry().top() - m_column->spacing() / 2;
    else if (!m_rows.isEmpty() && m_rows.last().row)
        y = m_rows.last().row->geometry().bottom() + m_column->spacing() / 2;
    QPainter painter(this);
    painter.setPen(QPen(ThemeHelper::roles().primary, 2));
    painter.drawLine(0, y, width(), y);
}
