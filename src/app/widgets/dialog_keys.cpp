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

void bindSaveAndEscape(QWidget *view)
{
    for (const QKeyCombination keys : {Qt::ALT | Qt::Key_Return, Qt::ALT | Qt::Key_Enter}) {
        auto *saveKey = new QShortcut(QKeySequence(keys), view);
        saveKey->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(saveKey, &QShortcut::activated, view, [view] { pressSave(view); });
    }
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), view);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, view,
                     [view] { CustomDialogue::closeWith(view, QVariant()); });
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
