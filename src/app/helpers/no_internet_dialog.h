#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>

class NetworkManager;
class QPushButton;

// "Oops! Something Went Wrong": modal over the whole window, closed only through its Retry
// button (not by Esc, nor by a click beside it).
class NoInternetDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NoInternetDialog(QWidget *parent = nullptr);

    QPushButton *retryButton() const { return m_retry; }

    void reject() override {}

private:
    QPushButton *m_retry;
};

// Shows the connectivity watch's dialog on the application window when NetworkManager asks for
// it, closes it when asked, and hands Retry to the manager. Made once with the window.
class NoInternetDialogHost : public QObject
{
    Q_OBJECT
public:
    NoInternetDialogHost(NetworkManager *manager, QWidget *window);

    // The dialog on screen, or null.
    NoInternetDialog *dialog() const { return m_dialog; }

private:
    void showDialog();
    void closeDialog();

    QPointer<NetworkManager> m_manager;
    QPointer<QWidget> m_window;
    QPointer<NoInternetDialog> m_dialog;
};
