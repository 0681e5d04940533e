#include "app/widgets/file_picker.h"

#include "app/widgets/awaited_dialog.h"
#include "app/widgets/custom_dialogue.h"

#include <QFileDialog>
#include <QPointer>

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<QString>> pickFile(QString caption, QStringList extensions,
                                             QWidget *context)
{
    QStringList patterns;
    for (const QString &extension : extensions)
        patterns.append(u"*."_s + extension);
    auto *dialog = new QFileDialog(CustomDialogue::hostWindow(context), caption);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(caption + u" ("_s + patterns.join(u' ') + u')');
    QPointer<QFileDialog> guard(dialog);
    dialog->open();
    const std::optional<int> result = co_await awaitDialog(QPointer<QDialog>(dialog));
    std::optional<QString> chosen;
    if (guard && result == QDialog::Accepted && !guard->selectedFiles().isEmpty())
        chosen = guard->selectedFiles().first();
    if (guard)
        guard->deleteLater();
    co_return chosen;
}
