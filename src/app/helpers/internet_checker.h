#pragma once

#include <QList>
#include <QString>

#include <QCoroTask>

#include <utility>

// Whether the internet can really be reached, not only a local network. It answers true or
// false and never fails.
class InternetChecker
{
public:
    virtual ~InternetChecker() = default;
    virtual QCoro::Task<bool> hasInternetAccess() = 0;
};

// Opens a TCP connection to well-known public DNS servers (port 53, which networks rarely
// block), all at once: the internet is reachable when any of them answers within the time-out.
class TcpProbeInternetChecker : public InternetChecker
{
public:
    using Endpoint = std::pair<QString, quint16>;

    static QList<Endpoint> defaultEndpoints();
    static constexpr int defaultTimeoutMs = 10'000;

    explicit TcpProbeInternetChecker(QList<Endpoint> endpoints = defaultEndpoints(),
                                     int timeoutMs = defaultTimeoutMs);

    QCoro::Task<bool> hasInternetAccess() override;

private:
    QList<Endpoint> m_endpoints;
    int m_timeoutMs;
};
