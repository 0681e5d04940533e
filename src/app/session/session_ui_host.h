#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>

class QCloseEvent;
class QPushButton;
class UserstateController;

// The blocking loading dialog of UserstateController::showLoading: modal, not dismissed by a
// click beside it or by Esc; only hideLoading closes it.
class LoadingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LoadingDialog(QWidget *parent = nullptr);

    void reject() override {}
};

// "Are you Sure You Want to Leave ?" with "No" and "Yes". "Yes" runs the session controller's
// closeAppHandler while the question stays up, and accepts only when it allows the close.
class LeaveAppDialog : public QDialog
{
    Q_OBJECT
public:
    LeaveAppDialog(UserstateController *controller, QWidget *parent = nullptr);

    QPushButton *noButton() const { return m_no; }
    QPushButton *yesButton() const { return m_yes; }

private:
    void proceed();

    QPointer<UserstateController> m_controller;
    QPushButton *m_no;
    QPushButton *m_yes;
};

// Shows, on the application window, what the session controller asks for without holding
// widgets itself: the loading dialog and the window-close question. Made once with the window.
class SessionUiHost : public QObject
{
    Q_OBJECT
public:
    SessionUiHost(UserstateController *controller, QWidget *window);
    // The host of the registered session controller on `window`; null before start-up made one.
    static SessionUiHost *create(QWidget *window);

    // Call from the window's closeEvent: the window closes only after "Yes" was confirmed.
    void handleCloseEvent(QCloseEvent *event);

    LoadingDialog *loadingDialog() const { return m_loading; }
    LeaveAppDialog *leaveDialog() const { return m_leave; }

private:
    void showLoadingDialog();
    void closeLoadingDialog();

    QPointer<UserstateController> m_controller;
    QPointer<QWidget> m_window;
    QPointer<LoadingDialog> m_loading;
    QPointer<LeaveAppDialog> m_leave;
    bool m_closeConfirmed = false;
};
