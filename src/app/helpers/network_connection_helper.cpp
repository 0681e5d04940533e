#include "app/helpers/network_connection_helper.h"

#include "app/core/container.h"
#include "app/helpers/internet_checker.h"
#include "app/helpers/network_state_source.h"

#include <QPointer>

NetworkManager::NetworkManager(std::unique_ptr<NetworkStateSource> source,
                               std::shared_ptr<InternetChecker> checker, QObject *parent)
    : QObject(parent)
    , m_checker(checker ? std::move(checker) : std::make_shared<TcpProbeInternetChecker>())
    , m_source(std::move(source))
{}

NetworkManager::~NetworkManager() = default;

NetworkManager *NetworkManager::registerPermanent()
{
    if (auto *manager = Container::find<NetworkManager>())
        return manager;
    return Container::put(new NetworkManager, {.tag = {}, .permanent = true});
}

void NetworkManager::onInit()
{
    getConnectivity();
}

NetworkStateSource *NetworkManager::getConnectivity()
{
    if (!m_subscribed) {
        m_subscribed = true;
        // The system's reports come from a plugin Qt loads with its libraries: made here, at
        // the first use, and not with the manager, which start-up makes before the window.
        if (!m_source)
            m_source = NetworkStateSource::createDefault(m_checker);
        connect(m_source.get(), &NetworkStateSource::networkStateChanged, this,
                [this] { onNetworkStateChanged(); });
        m_source->start();
    }
    return m_source.get();
}

void NetworkManager::showDialogBox()
{
    Q_EMIT dialogRequested();
}

// What the report says is not looked at: only the check decides. A report while the dialog is
// up (the network coming back included) leaves it as it is. The flag is tested and set with no
// wait in between, so however many checks finish together, one dialog opens.
QCoro::Task<void> NetworkManager::onNetworkStateChanged()
{
    QPointer self(this);
    const std::shared_ptr<InternetChecker> checker = m_checker;
    const bool reachable = co_await checker->hasInternetAccess();
    if (!self)
        co_return;
    connectionStatus = reachable;
    if (!connectionStatus() && !isDialogOpen()) {
        showDialogBox();
        isDialogOpen = true;
    }
}

QCoro::Task<void> NetworkManager::retryHandler()
{
    Q_EMIT dialogCloseRequested();
    isDialogOpen = false;
    QPointer self(this);
    const std::shared_ptr<InternetChecker> checker = m_checker;
    const bool reachable = co_await checker->hasInternetAccess();
    if (!self)
        co_return;
    connectionStatus = reachable;
    if (!connectionStatus() && !isDialogOpen()) {
        showDialogBox();
        isDialogOpen = true;
    }
}
