#pragma once

#include "app/core/rx.h"

#include <QObject>

#include <QCoroTask>

#include <memory>

class InternetChecker;
class NetworkStateSource;

// The connectivity watch: on every change of the network state it checks whether the internet
// is really reachable and, when it is not, asks for the no-internet dialog. The dialog stays
// until the user presses Retry and a new check succeeds; requests are never blocked. Lives for
// the whole process.
//
// The controller holds no widgets: NoInternetDialogHost shows and closes the dialog on its
// signals and runs retryHandler() for the dialog's button.
class NetworkManager : public QObject
{
    Q_OBJECT
public:
    // Defaults: the system's network-state reports (or, without them, a periodic check) and
    // the TCP reachability check. Tests pass their own.
    explicit NetworkManager(std::unique_ptr<NetworkStateSource> source = {},
                            std::shared_ptr<InternetChecker> checker = {},
                            QObject *parent = nullptr);
    ~NetworkManager() override;

    // Start-up: creates the manager and registers it as permanent; the watch starts with
    // onInit(), which start-up calls once the window is on screen. An existing registration
    // is kept and returned.
    static NetworkManager *registerPermanent();

    // Result of the latest reachability check.
    Rx<bool> connectionStatus{false};
    // True while the no-internet dialog is shown.
    Rx<bool> isDialogOpen{false};

    void onInit();
    // Starts following the network state; the subscription lasts as long as the manager.
    NetworkStateSource *getConnectivity();
    void showDialogBox();
    // The dialog's Retry: closes it, checks again and shows it again while still offline.
    QCoro::Task<void> retryHandler();

Q_SIGNALS:
    void dialogRequested();
    void dialogCloseRequested();

private:
    QCoro::Task<void> onNetworkStateChanged();

    std::shared_ptr<InternetChecker> m_checker;
    std::unique_ptr<NetworkStateSource> m_source;
    bool m_subscribed = false;
};
