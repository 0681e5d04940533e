#include "app/helpers/internet_checker.h"

#include "app/utils/net/network.h"

#include <QTimer>

#include <QCoroTimer>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

// Cloudflare, Google and OpenDNS: three operators, so one outage or block does not read as
// "offline".
QList<TcpProbeInternetChecker::Endpoint> TcpProbeInternetChecker::defaultEndpoints()
{
    return {{u"1.1.1.1"_s, 53}, {u"8.8.4.4"_s, 53}, {u"208.67.222.222"_s, 53}};
}

TcpProbeInternetChecker::TcpProbeInternetChecker(QList<Endpoint> endpoints, int timeoutMs)
    : m_endpoints(std::move(endpoints))
    , m_timeoutMs(timeoutMs)
{}

QCoro::Task<bool> TcpProbeInternetChecker::hasInternetAccess()
{
    if (m_endpoints.isEmpty())
        co_return false;

    // One single-shot timer carries the answer: it runs for the time-out and is restarted at
    // zero once the first connection or the last failure decides. Awaiting the timer itself
    // (not its private `timeout` signal through qCoro, whose queued delivery would hand the
    // slot a null QPrivateSignal) resumes us exactly once.
    QTimer decided;
    decided.setSingleShot(true);
    bool reachable = false;
    bool isDecided = false;
    qsizetype failures = 0;
    const auto decide = [&](bool answer) {
        if (isDecided)
            return;
        isDecided = true;
        reachable = answer;
        decided.start(0);
    };
    decided.start(m_timeoutMs);

    std::vector<std::unique_ptr<net::TcpSocket>> sockets;
    for (const auto &[host, port] : std::as_const(m_endpoints)) {
        auto socket = std::make_unique<net::TcpSocket>();
        QObject::connect(socket.get(), &net::TcpSocket::connected, &decided, [&] { decide(true); });
        QObject::connect(socket.get(), &net::TcpSocket::errorOccurred, &decided, [&] {
            if (++failures == m_endpoints.size())
                decide(false);
        });
        socket->connectToHost(host, port);
        sockets.push_back(std::move(socket));
    }

    co_await decided;
    co_return reachable;
}
