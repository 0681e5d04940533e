#include "app/widgets/deferred_widget.h"

#include "app/widgets/layout_builder.h"

#include <QCoreApplication>
#include <QEvent>

DeferredWidget::DeferredWidget(Factory make, QWidget *parent)
    : QWidget(parent)
    , m_make(std::move(make))
{}

DeferredWidget::DeferredWidget(Factory make, When when, QWidget *parent)
    : QWidget(parent)
    , m_make(std::move(make))
    , m_when(when)
{}

void DeferredWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_content && m_make)
        watchPage();
}

namespace {

// The layout passes still waiting, as the event loop would run them: each lays out what the one
// before grew.
void layOutNow()
{
    for (int pass = 0; pass < 6; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace

// Asked as the window is about to paint. A page's new panels may not be laid out yet (a frame can
// be asked for before the layout passes their showing starts): those passes are run first, so
// that the place is judged where it will stand, and the frame shows them settled.
void DeferredWidget::buildIfInView()
{
    if (m_when != When::unlessInView || m_content || !m_make || m_posted || !isVisible())
        return;
    layOutNow();
    // A place no layout has placed yet stands at the corner of its parent, in view or not.
    if (m_content || !m_make || !testAttribute(Qt::WA_Moved) || !inView())
        return;
    build(true);
    layOutNow();
}

// Some of the place's room lies inside each of its ancestors up to the window: a scrolling
// page's viewport cuts off what lies below the fold.
bool DeferredWidget::inView() const
{
    QRect seen = rect();
    for (const QWidget *w = this; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        seen.translate(w->pos());
        seen &= w->parentWidget()->rect();
        if (seen.isEmpty())
            return false;
    }
    return !seen.isEmpty();
}

void DeferredWidget::build(bool now)
{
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
    // The panel takes its own height, no more and no less than the place's guess: it looks as
    // it would had it been made with the page.
    if (m_when == When::unlessInView)
        setMinimumHeight(0);
    // Shown and laid out now rather than on the loop's next turn: the frame about to be painted
    // shows it.
    if (now) {
        m_content->show();
        layout()->activate();
    }
    Q_EMIT built(m_content);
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
    if (event->type() == QEvent::UpdateRequest && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->isWindow())
        buildIfInView();
    else if (event->type() == QEvent::Paint)
        buildAfterFrame();
    return QWidget::eventFilter(watched, event);
}

void DeferredWidget::buildAfterFrame()
{
    if (m_posted || m_content)
        return;
    m_posted = true;
    QMetaObject::invokeMethod(
        this, [this] { build(false); }, Qt::QueuedConnection);
}
