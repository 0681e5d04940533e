#include "app/widgets/navigation_back.h"

#include <QDialog>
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
    if (auto *dialog = from ? qobject_cast<QDialog *>(from->window()) : nullptr) {
        dialog->reject();
        return;
    }
    if (const auto &handler = backHandler())
        handler();
}
