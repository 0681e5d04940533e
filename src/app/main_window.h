#pragma once

#include <QMainWindow>
#include <QRect>
#include <QTimer>

#include <optional>

class AppNavigator;
class NoInternetDialogHost;
class SessionUiHost;
class ToastOverlay;

// The one application window: the top-level page stack fills it and the toast overlay lies
// above every page. When the session controller and the connectivity watch are registered
// (start-up registers both before the window is made) the window also shows what they ask
// for: the loading dialog, the leave question on closing, the no-internet dialog.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

    AppNavigator *navigator() const { return m_navigator; }
    ToastOverlay *toastOverlay() const { return m_toasts; }
    // Null when no session controller was registered when the window was made.
    SessionUiHost *sessionUi() const { return m_sessionUi; }
    NoInternetDialogHost *noInternetUi() const { return m_noInternetUi; }

    // The page stack of the application window, or of a bare navigator shown as a window of
    // its own (tests); null when there is neither.
    static AppNavigator *topNavigator();

    // Where the window opens on a screen whose free area is `available`: the size and place it
    // was last left at (`remembered`), kept inside that area, or else 1366 x 768 (smaller when
    // the area is) in its middle.
    static QRect initialGeometry(const QRect &available, std::optional<QRect> remembered);

protected:
    void closeEvent(QCloseEvent *event) override;
    // With no widget holding the keyboard, keys come to the window: a back request goes to the
    // page stack as it would from a page.
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void followTheme();
    void placeOnScreen();
    void rememberGeometry();

    AppNavigator *m_navigator;
    ToastOverlay *m_toasts;
    SessionUiHost *m_sessionUi = nullptr;
    NoInternetDialogHost *m_noInternetUi = nullptr;
    // Moves and resizes come in bursts; the place is written once they settle.
    QTimer m_rememberTimer;
    bool m_placed = false;
};
