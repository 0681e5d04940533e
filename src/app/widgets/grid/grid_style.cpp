#include "app/widgets/grid/grid_style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>

bool CustomEscapeKeyAction::operator()(QAbstractItemView &grid) const
{
    QWidget *focus = QApplication::focusWidget();
    if (qobject_cast<QLineEdit *>(focus) && grid.isAncestorOf(focus)) {
        grid.setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (grid.currentIndex().isValid() && grid.selectionModel()) {
        grid.selectionModel()->clear();
        grid.viewport()->update();
        return true;
    }
    return false;
}
