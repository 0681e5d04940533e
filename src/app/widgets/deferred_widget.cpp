#include "app/widgets/deferred_widget.h"

#include "app/widgets/layout_builder.h"

#include <QEvent>

DeferredWidget::DeferredWidget(Factory make, QWidget *parent)
    : QWidget(parent)
    , m_make(std::move(make))
{}

void DeferredWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_content && m_make)
        watchPage();
}

// Any ancestor's paint marks the frame that shows the page: the parent paints before its
// children, and the build runs only once that frame is done.
void DeferredWidget::watchPage()
{
    if (!m_watched.isEmpty())
        return;
    for (QWidget *w = this; w; w = w->parentWidget()) {
        w->installEventFilter(this);
        m_watched.append(w);
        if (w->isWindow())
            break;
    }
}

bool DeferredWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        buildAfterFrame();
    return QWidget::eventFilter(watched, event);
}

void DeferredWidget::buildAfterFrame()
{
    if (m_posted || m_content)
        return;
    m_posted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            for (const QPointer<QWidget> &w : std::as_const(m_watched)) {
                if (w)
                    w->removeEventFilter(this);
            }
            m_watched.clear();
            if (m_content || !m_make)
                return;
            m_content = m_make();
            m_make = {};
            ui::setLayout(this, ui::column({m_content.data()}, 0));
            Q_EMIT built(m_content);
        },
        Qt::QueuedConnection);
}
