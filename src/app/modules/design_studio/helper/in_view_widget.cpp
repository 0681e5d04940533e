#include "app/modules/design_studio/helper/in_view_widget.h"

#include <QAbstractScrollArea>
#include <QFocusEvent>
#include <QVBoxLayout>

namespace design_studio {

namespace {

bool insideScrollArea(const QWidget *w)
{
    for (const QWidget *up = w->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(up))
            return true;
    return false;
}

// The first (or last) control of `root` that takes the focus by Tab.
QWidget *focusEnd(QWidget *root, bool last)
{
    QWidget *found = nullptr;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(root) || !w->isEnabled())
            continue;
        if (!found || !last)
            found = w;
        if (!last)
            break;
    }
    return found;
}

} // namespace

void takeTabTurn(QWidget *place, QWidget *content)
{
    QWidget *previous = place;
    for (QWidget *w : content->findChildren<QWidget *>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

InViewWidget::InViewWidget(Factory make, int placeholderHeight, QWidget *parent)
    : QWidget(parent)
    , m_make(std::move(make))
    , m_placeholderHeight(placeholderHeight)
{
    // Tab stops here while the content is not made, so the keyboard does not skip it.
    setFocusPolicy(Qt::TabFocus);
}

QWidget *InViewWidget::ensureBuilt()
{
    if (m_content || !m_make)
        return m_content;
    const Factory make = std::move(m_make);
    m_make = {};
    m_content = make();
    if (!m_content)
        return nullptr;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_content);
    takeTabTurn(this, m_content);
    setFocusPolicy(Qt::NoFocus);
    // Shown now: a place already on screen takes the content's height at once.
    if (isVisible())
        m_content->show();
    updateGeometry();
    Q_EMIT built(m_content);
    return m_content;
}

QSize InViewWidget::sizeHint() const
{
    return m_content ? QWidget::sizeHint() : QSize(0, m_placeholderHeight);
}

QSize InViewWidget::minimumSizeHint() const
{
    return m_content ? QWidget::minimumSizeHint() : QSize(0, m_placeholderHeight);
}

void InViewWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_content && !insideScrollArea(this))
        ensureBuilt();
}

void InViewWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_content || m_posted)
        return;
    // Not made during the paint itself: the frame goes out as it is, the content follows.
    m_posted = true;
    QMetaObject::invokeMethod(
        this, [this] { ensureBuilt(); }, Qt::QueuedConnection);
}

void InViewWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (m_content)
        return;
    if (QWidget *content = ensureBuilt())
        if (QWidget *first = focusEnd(content, event->reason() == Qt::BacktabFocusReason))
            first->setFocus(event->reason());
}

} // namespace design_studio
