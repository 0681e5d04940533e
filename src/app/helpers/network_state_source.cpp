#include "app/helpers/network_state_source.h"

#include "app/helpers/internet_checker.h"
#include "app/utils/log.h"
#include "app/utils/net/network.h"

#include <QPointer>

using namespace Qt::StringLiterals;

std::unique_ptr<NetworkStateSource>
NetworkStateSource::createDefault(std::shared_ptr<InternetChecker> checker)
{
    if (SystemNetworkStateSource::isAvailable())
        return std::make_unique<SystemNetworkStateSource>();
    writeLog(
        u"[WARNING] No network-state reports from the system; the internet is checked every "_s +
        QString::number(PollingNetworkStateSource::defaultIntervalMs / 1000) + u" s instead"_s);
    return std::make_unique<PollingNetworkStateSource>(std::move(checker));
}

bool SystemNetworkStateSource::isAvailable()
{
    return net::systemReportsAvailable();
}

void SystemNetworkStateSource::start()
{
    // The state at start is the starting point, not a change.
    const net::SystemReport report = net::systemReport();
    m_lastReachability = report.reachability;
    m_lastMedium = report.medium;
    net::watchSystemReports(this, [this] { onReport(); });
}

void SystemNetworkStateSource::onReport()
{
    const net::SystemReport report = net::systemReport();
    if (report.reachability == m_lastReachability && report.medium == m_lastMedium)
        return;
    m_lastReachability = report.reachability;
    m_lastMedium = report.medium;
    Q_EMIT networkStateChanged();
}

PollingNetworkStateSource::PollingNetworkStateSource(std::shared_ptr<InternetChecker> checker,
                                                     int intervalMs, QObject *parent)
    : NetworkStateSource(parent)
    , m_checker(std::move(checker))
{
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
}

void PollingNetworkStateSource::start()
{
    m_timer.start();
    poll();
}

QCoro::Task<void> PollingNetworkStateSource::poll()
{
    // A slow check is not overtaken by the next one.
    if (m_polling)
        co_return;
    m_polling = true;
    QPointer self(this);
    const std::shared_ptr<InternetChecker> checker = m_checker;
    const int answer = (co_await checker->hasInternetAccess()) ? 1 : 0;
    if (!self)
        co_return;
    m_polling = false;
    const bool changed = m_lastAnswer >= 0 && answer != m_lastAnswer;
    m_lastAnswer = answer;
    if (changed)
        Q_EMIT networkStateChanged();
}
