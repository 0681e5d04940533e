#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class CancelButton;
class SaveButton;
class QScrollArea;

// The body of the dialogs in which the user ticks several records: the caller's rows in a
// scrolling column above "Cancel" and "Submit" (twice as wide). The rows edit a draft of the
// caller's selection; "Submit" runs `onSubmit`, which applies the draft, and closes the dialog;
// "Cancel" only closes it, so the selection stays as it was before the dialog opened.
class MultiSelect : public QWidget
{
    Q_OBJECT
public:
    MultiSelect(const QList<QWidget *> &children, std::function<void()> onSubmit,
                QWidget *parent = nullptr);

    QScrollArea *scrollArea() const { return m_scroll; }
    CancelButton *cancelButton() const { return m_cancel; }
    SaveButton *submitButton() const { return m_submit; }

private:
    QScrollArea *m_scroll;
    CancelButton *m_cancel;
    SaveButton *m_submit;
};
