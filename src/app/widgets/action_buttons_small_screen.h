#pragma once

#include <QFrame>

#include <functional>

class CancelButton;
class SaveButton;

// The Cancel and Save bar at the foot of full-page forms on small windows. Cancel without
// `onCancel` goes back one step (closes the page or the dialog it is in).
class ActionButtonsSmallScreen : public QFrame
{
    Q_OBJECT
public:
    ActionButtonsSmallScreen(std::function<void()> onCancel, std::function<void()> onSave,
                             QWidget *parent = nullptr);

    CancelButton *cancelButton() const { return m_cancel; }
    SaveButton *saveButton() const { return m_save; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CancelButton *m_cancel;
    SaveButton *m_save;
};
