#pragma once

#include <QObject>
#include <QTimer>

#include <QCoroTask>

#include <functional>
#include <memory>

class InternetChecker;

// Tells when the computer's network state changes. A change is delivered once: the same state
// reported again is not a change.
class NetworkStateSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Start reporting; nothing is reported before.
    virtual void start() = 0;

    // The operating system's reports when Qt has a backend for them (NetworkManager on Linux),
    // else a periodic reachability check whose changing answer stands in for them.
    static std::unique_ptr<NetworkStateSource>
    createDefault(std::shared_ptr<InternetChecker> checker);

Q_SIGNALS:
    void networkStateChanged();
};

// The operating system's network reports: its reachability and transport
// medium together make the state.
class SystemNetworkStateSource : public NetworkStateSource
{
    Q_OBJECT
public:
    // False when no backend can be loaded.
    static bool isAvailable();

    using NetworkStateSource::NetworkStateSource;
    void start() override;

private:
    void onReport();

    int m_lastReachability = -1;
    int m_lastMedium = -1;
};

// Without reports from the system: the reachability check every `intervalMs`; a changed answer
// counts as a change of the network state. The first answer sets the starting point.
class PollingNetworkStateSource : public NetworkStateSource
{
    Q_OBJECT
public:
    static constexpr int defaultIntervalMs = 30'000;

    explicit PollingNetworkStateSource(std::shared_ptr<InternetChecker> checker,
                                       int intervalMs = defaultIntervalMs,
                                       QObject *parent = nullptr);
    void start() override;

private:
    QCoro::Task<void> poll();

    std::shared_ptr<InternetChecker> m_checker;
    QTimer m_timer;
    int m_lastAnswer = -1;
    bool m_polling = false;
};
