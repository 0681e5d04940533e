// Qt Bluetooth behind the plain interface of bluetooth_library.h.
#include "platform/printing/bluetooth_library.h"

#include <QBluetoothAddress>
#include <QBluetoothLocalDevice>
#include <QBluetoothServiceInfo>
#include <QBluetoothSocket>
#include <QBluetoothUuid>

namespace {

using namespace bluetooth;

// An RFCOMM socket. The hooks are dropped first on the way out, so nothing the socket says
// while it is torn down reaches its owner.
class QtChannel final : public Channel
{
public:
    explicit QtChannel(ChannelHooks hooks)
        : m_hooks(std::move(hooks))
    {
        QObject::connect(&m_socket, &QBluetoothSocket::stateChanged, &m_socket,
                         [this] { call(m_hooks.stateChanged); });
        QObject::connect(&m_socket, &QBluetoothSocket::errorOccurred, &m_socket,
                         [this] { call(m_hooks.failed); });
        QObject::connect(&m_socket, &QIODevice::bytesWritten, &m_socket,
                         [this] { call(m_hooks.bytesWritten); });
    }
    ~QtChannel() override { m_hooks = {}; }

    void connectTo(const QString &address) override
    {
        m_socket.connectToService(QBluetoothAddress(address),
                                  QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort));
    }
    qint64 write(const QByteArray &bytes) override { return m_socket.write(bytes); }
    qint64 bytesToWrite() const override { return m_socket.bytesToWrite(); }
    QString errorString() const override { return m_socket.errorString(); }
    void abort() override { m_socket.abort(); }

    ChannelState state() const override
    {
        switch (m_socket.state()) {
        case QBluetoothSocket::SocketState::ServiceLookupState: return ChannelState::lookingUp;
        case QBluetoothSocket::SocketState::ConnectingState: return ChannelState::connecting;
        case QBluetoothSocket::SocketState::ConnectedState: return ChannelState::connected;
        // A closing socket is unconnected within the same call; the bound and listening states
        // belong to servers.
        default: return ChannelState::unconnected;
        }
    }

private:
    static void call(const std::function<void()> &hook)
    {
        if (hook)
            hook();
    }

    ChannelHooks m_hooks;
    QBluetoothSocket m_socket{QBluetoothServiceInfo::RfcommProtocol};
};

bool validAddress(const QString &address)
{
    return !QBluetoothAddress(address).isNull();
}

bool hasAdapter()
{
    return !QBluetoothLocalDevice::allDevices().isEmpty();
}

std::unique_ptr<Channel> openChannel(ChannelHooks hooks)
{
    return std::make_unique<QtChannel>(std::move(hooks));
}

constexpr Library functions{&validAddress, &hasAdapter, &openChannel};

} // namespace

extern "C" __attribute__((visibility("default"))) const bluetooth::Library *orvaneBluetoothLibrary()
{
    return &functions;
}
