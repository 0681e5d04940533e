#include "app/widgets/dialog_keys.h"

#include "app/widgets/action_binding.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"

#include <QShortcut>

namespace dialog_keys {

DialogFrame *frameOf(QWidget *view)
{
    for (QWidget *up = view ? view->parentWidget() : nullptr; up; up = up->parentWidget()) {
        if (auto *frame = qobject_cast<DialogFrame *>(up))
            return frame;
    }
    return nullptr;
}

void pressSave(QWidget *view)
{
    if (DialogFrame *frame = frameOf(view))
        frame->saveAction()->trigger();
}

void onKey(QWidget *scope, const QKeySequence &keys, std::function<void()> act)
{
    auto *shortcut = new QShortcut(keys, scope);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, scope, std::move(act));
}

void onSave(QWidget *scope, std::function<void()> save)
{
    for (const QKeyCombination keys : {Qt::ALT | Qt::Key_Return, Qt::ALT | Qt::Key_Enter})
        onKey(scope, QKeySequence(keys), save);
}

void onEscape(QWidget *scope, std::function<void()> leave)
{
    onKey(scope, QKeySequence(Qt::Key_Escape), std::move(leave));
}

void bindSaveAndEscape(QWidget *view)
{
    onSave(view, [view] { pressSave(view); });
    onEscape(view, [view] { CustomDialogue::closeWith(view, QVariant()); });
}

CustomDialogue *showWide(const QString &title, QWidget *view, std::function<void()> then,
                         QWidget *context, double share)
{
    QWidget *host = CustomDialogue::hostWindow(context);
    const QSize window = host ? host->size() : QSize(1366, 768);
    return DialogFrame::show(title, view, DialogFrame::atOnce([] { return true; }),
                             {.width = int(window.width() * share), .then = std::move(then)},
                             context);
}

} // namespace dialog_keys
