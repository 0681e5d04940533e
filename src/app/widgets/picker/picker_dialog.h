#pragma once

#include "app/widgets/picker/search_picker.h"

#include <QDialog>
#include <QPointer>

#include <QCoroSignal>

// A picker in a dialog of its own: the title over the field with the options always shown under
// it. A choice closes the dialog as accepted; Escape or closing it chooses nothing. The picker
// must be made with PickerPresentation::embedded.
class PickerDialog : public QDialog
{
    Q_OBJECT
public:
    PickerDialog(const QString &title, SearchPickerBase *picker, QWidget *parent = nullptr);

    SearchPickerBase *picker() const { return m_picker; }

private:
    SearchPickerBase *m_picker;
};

// Opens `picker` in a dialog over `parent` and gives the record chosen, or nothing when the
// dialog was dismissed (or went away with its window).
template<typename R>
QCoro::Task<std::optional<R>> pickInDialog(QWidget *parent, QString title, SearchPicker<R> *picker)
{
    QPointer dialog = new PickerDialog(title, picker, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog)
        co_return std::nullopt;
    std::optional<R> chosen;
    if (result == QDialog::Accepted)
        chosen = picker->chosenRecord();
    dialog->deleteLater();
    co_return chosen;
}
