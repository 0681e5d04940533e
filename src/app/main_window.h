#pragma once

#include <QMainWindow>

class AppNavigator;
class ToastOverlay;

// The one application window: the top-level page stack fills it and the toast overlay lies
// above every page.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

    AppNavigator *navigator() const { return m_navigator; }
    ToastOverlay *toastOverlay() const { return m_toasts; }

private:
    AppNavigator *m_navigator;
    ToastOverlay *m_toasts;
};
