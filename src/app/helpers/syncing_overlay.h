#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

// The "Syncing Data" cover of the main layout: while the start-up checklist of the session
// controller runs (its `isCompleted` is false) it lies over its parent, blurs the content
// widget given to it, and lists every step not yet completed with its status mark. When the
// checklist has given up it offers "Retry"; "Logout" is always offered, so a checklist that
// cannot finish never locks the user in.
//
// Made a child of the widget it covers and kept at that widget's size; it shows and hides
// itself. The session controller must be registered before it is made.
class SyncingOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit SyncingOverlay(QWidget *parent);

    // The widget blurred while the overlay shows (the layout's content); may be null.
    void setBlurTarget(QWidget *content);

    // True while the checklist covers the content.
    bool isCovering() const;

Q_SIGNALS:
    // The user chose "Logout" and answered the save-account question; emitted before the
    // session controller logs out.
    void logoutRequested(bool keepAccount);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();
    void askLogout();

    QPointer<QWidget> m_blurTarget;
    QWidget *m_card = nullptr;
    QVBoxLayout *m_steps = nullptr;
    QPushButton *m_retry = nullptr;
    QPushButton *m_logout = nullptr;
};
