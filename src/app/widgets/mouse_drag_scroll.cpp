#include "app/widgets/mouse_drag_scroll.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QScroller>
#include <QScrollerProperties>
#include <QTextEdit>

void MouseDragScroll::install()
{
    static MouseDragScroll *installed = nullptr;
    if (installed || !qApp)
        return;
    installed = new MouseDragScroll(qApp);
    qApp->installEventFilter(installed);
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
            enable(area);
    }
}

// Pop-up lists (drop-downs, completers) pick with a press and a release, which a drag gesture
// would hold back; they are short anyway.
bool MouseDragScroll::appliesTo(const QAbstractScrollArea *area)
{
    return area && !qobject_cast<const QTextEdit *>(area) &&
           !qobject_cast<const QPlainTextEdit *>(area) && area->window()->windowType() != Qt::Popup;
}

void MouseDragScroll::enable(QAbstractScrollArea *area)
{
    if (!appliesTo(area) || QScroller::hasScroller(area->viewport()))
        return;
    QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
    QScroller *scroller = QScroller::scroller(area->viewport());
    QScrollerProperties properties = scroller->scrollerProperties();
    // A list scrolls like a list, not like a page that springs back past its ends.
    properties.setScrollMetric(QScrollerProperties::OvershootDragResistanceFactor, 0.0);
    properties.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, 0.0);
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    scroller->setScrollerProperties(properties);
    // Item views scroll by items unless told otherwise; a drag moves by pixels.
    if (auto *view = qobject_cast<QAbstractItemView *>(area)) {
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    }
}

bool MouseDragScroll::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(watched))
            enable(area);
    }
    return QObject::eventFilter(watched, event);
}
