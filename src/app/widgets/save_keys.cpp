#include "app/widgets/save_keys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

void bindSaveKeys(QWidget *scope, std::function<void()> save)
{
    for (const QKeyCombination keys : {Qt::ALT | Qt::Key_Return, Qt::ALT | Qt::Key_Enter}) {
        auto *shortcut = new QShortcut(QKeySequence(keys), scope);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, scope, save);
    }
}
