#include "app/widgets/navigation_back.h"
#include "app/widgets/modal_layer.h"

#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

namespace {

std::function<void()> &backHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void setTopLevelBackHandler(std::function<void()> handler)
{
    backHandler() = std::move(handler);
}

void navigateBack(QWidget *from)
{
    if (QDialog *dialog = modal_layer::surfaceOf(from)) {
        dialog->reject();
        return;
    }
    if (const auto &handler = backHandler())
        handler();
}

bool isBackRequest(const QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((key == Qt::Key_Escape || key == Qt::Key_Back) && mods == Qt::NoModifier)
        return true;
    return key == Qt::Key_Left && mods == Qt::AltModifier;
}
