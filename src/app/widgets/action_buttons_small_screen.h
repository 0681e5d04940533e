#pragma once

#include <QFrame>

#include <functional>

class QPushButton;

// The Cancel and Save bar at the foot of full-page forms on small windows. Cancel without
// `onCancel` goes back one step (closes the page or the dialog it is in).
class ActionButtonsSmallScreen : public QFrame
{
    Q_OBJECT
public:
    ActionButtonsSmallScreen(std::function<void()> onCancel, std::function<void()> onSave,
                             QWidget *parent = nullptr);

    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *saveButton() const { return m_save; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton *m_cancel;
    QPushButton *m_save;
};
