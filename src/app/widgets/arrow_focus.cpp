#include "app/widgets/arrow_focus.h"

#include "app/widgets/picker/search_picker_base.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QWidget>

ArrowFocus::ArrowFocus(QWidget *scope)
    : QObject(scope)
    , m_scope(scope)
{
    // The keys go to whichever child has the focus, so the filter sits on the application and
    // keeps only those meant for the scope.
    qApp->installEventFilter(this);
}

ArrowFocus *ArrowFocus::install(QWidget *scope)
{
    return new ArrowFocus(scope);
}

QWidget *ArrowFocus::step(QWidget *scope, QWidget *from, bool forward)
{
    if (!scope || !from)
        return nullptr;
    QWidget *at = from;
    // The focus chain is a ring through the whole window; one lap at most.
    for (int guard = 0; guard < 10000; ++guard) {
        at = forward ? at->nextInFocusChain() : at->previousInFocusChain();
        if (!at || at == from)
            return nullptr;
        if (!scope->isAncestorOf(at))
            continue;
        if ((at->focusPolicy() & Qt::TabFocus) && at->isVisible() && at->isEnabled() &&
            !at->focusProxy())
            return at;
    }
    return nullptr;
}

bool ArrowFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_scope)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) ||
        key->modifiers() != Qt::NoModifier)
        return false;
    auto *target = qobject_cast<QWidget *>(watched);
    if (!target || !target->hasFocus() || !m_scope->isAncestorOf(target))
        return false;
    // A closed drop-down list steps through its choices with the arrows, as a user expects.
    if (qobject_cast<QComboBox *>(target))
        return false;
    for (QWidget *up = target; up && up != m_scope; up = up->parentWidget()) {
        if (auto *picker = qobject_cast<SearchPickerBase *>(up); picker && picker->overlayShown())
            return false;
        if (up->property(ownKeysProperty).toBool())
            return false;
    }
    if (QWidget *next = step(m_scope, target, key->key() == Qt::Key_Down))
        next->setFocus(key->key() == Qt::Key_Down ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
