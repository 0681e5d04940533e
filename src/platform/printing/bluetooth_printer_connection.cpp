#include "platform/printing/bluetooth_printer_connection.h"

#include "platform/printing/signal_wait.h"

#include <QBluetoothAddress>
#include <QBluetoothLocalDevice>
#include <QBluetoothSocket>
#include <QBluetoothUuid>
#include <QDeadlineTimer>
#include <QPointer>

using namespace Qt::StringLiterals;

BluetoothPrinterConnection::BluetoothPrinterConnection(QString name, QString address,
                                                       std::chrono::milliseconds timeout,
                                                       QObject *parent)
    : PrinterConnection(parent)
    , m_name(std::move(name))
    , m_address(std::move(address))
    , m_timeout(timeout)
{}

BluetoothPrinterConnection::~BluetoothPrinterConnection() = default;

QString BluetoothPrinterConnection::describe() const
{
    return u"the Bluetooth printer \"%1\""_s.arg(m_name.isEmpty() ? m_address : m_name);
}

bool BluetoothPrinterConnection::isOpen() const
{
    return m_socket && m_socket->state() == QBluetoothSocket::SocketState::ConnectedState;
}

void BluetoothPrinterConnection::close()
{
    if (m_socket)
        m_socket->abort();
}

QCoro::Task<PrintResult> BluetoothPrinterConnection::open()
{
    if (isOpen())
        co_return PrintResult::success();
    if (m_address.trimmed().isEmpty())
        co_return PrintResult::failure(
            u"The Bluetooth printer \"%1\" has no address"_s.arg(m_name));
    const QBluetoothAddress address(m_address.trimmed());
    if (address.isNull())
        co_return PrintResult::failure(
            u"\"%1\" is not a Bluetooth device address"_s.arg(m_address));
    if (QBluetoothLocalDevice::allDevices().isEmpty())
        co_return PrintResult::failure(u"This computer has no Bluetooth adapter"_s);

    QPointer self(this);
    if (!m_socket) {
        m_socket = new QBluetoothSocket(QBluetoothServiceInfo::RfcommProtocol, this);
        const auto notify = [this] { Q_EMIT socketActivity(); };
        connect(m_socket, &QBluetoothSocket::stateChanged, this, notify);
        connect(m_socket, &QBluetoothSocket::errorOccurred, this, notify);
        connect(m_socket, &QIODevice::bytesWritten, this, notify);
    }
    // A job started while another is still connecting waits for the same attempt.
    if (m_socket->state() != QBluetoothSocket::SocketState::ServiceLookupState &&
        m_socket->state() != QBluetoothSocket::SocketState::ConnectingState) {
        m_socket->abort();
        m_socket->connectToService(address,
                                   QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort));
    }
    const QDeadlineTimer deadline(m_timeout);
    while (m_socket->state() != QBluetoothSocket::SocketState::ConnectedState) {
        if (m_socket->state() == QBluetoothSocket::SocketState::UnconnectedState)
            co_return PrintResult::failure(
                u"Cannot reach %1: %2"_s.arg(describe(), m_socket->errorString()));
        const auto woke = co_await SignalWait(this, &BluetoothPrinterConnection::socketActivity,
                                              std::chrono::milliseconds(deadline.remainingTime()));
        if (!self)
            co_return PrintResult::failure(u"The printer connection was closed"_s);
        if (!woke && m_socket->state() != QBluetoothSocket::SocketState::ConnectedState) {
            m_socket->abort();
            co_return PrintResult::failure(u"%1 did not answer within %2 s"_s.arg(
                describe(), QString::number(m_timeout.count() / 1000.0)));
        }
    }
    co_return PrintResult::success();
}

QCoro::Task<PrintResult> BluetoothPrinterConnection::send(QByteArray bytes)
{
    QPointer self(this);
    if (!isOpen()) {
        const PrintResult opened = co_await open();
        if (!self)
            co_return PrintResult::failure(u"The printer connection was closed"_s);
        if (!opened)
            co_return opened;
    }
    if (m_socket->write(bytes) != bytes.size()) {
        const QString reason = m_socket->errorString();
        m_socket->abort();
        co_return PrintResult::failure(u"Cannot send to %1: %2"_s.arg(describe(), reason));
    }
    while (m_socket->bytesToWrite() > 0) {
        if (m_socket->state() != QBluetoothSocket::SocketState::ConnectedState)
            co_return PrintResult::failure(
                u"%1 closed the connection before taking the job: %2"_s.arg(
                    describe(), m_socket->errorString()));
        const auto woke =
            co_await SignalWait(this, &BluetoothPrinterConnection::socketActivity, m_timeout);
        if (!self)
            co_return PrintResult::failure(u"The printer connection was closed"_s);
        if (!woke && m_socket->bytesToWrite() > 0) {
            m_socket->abort();
            co_return PrintResult::failure(u"%1 took no data for %2 s"_s.arg(
                describe(), QString::number(m_timeout.count() / 1000.0)));
        }
    }
    co_return PrintResult::success();
}
