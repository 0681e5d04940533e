#include "platform/printing/tcp_printer_connection.h"

#include "platform/printing/signal_wait.h"

#include <QDeadlineTimer>
#include <QPointer>

using namespace Qt::StringLiterals;

TcpPrinterConnection::TcpPrinterConnection(QString host, quint16 port,
                                           std::chrono::milliseconds timeout, QObject *parent)
    : PrinterConnection(parent)
    , m_host(std::move(host))
    , m_port(port)
    , m_timeout(timeout)
{
    const auto notify = [this] { Q_EMIT socketActivity(); };
    connect(&m_socket, &net::TcpSocket::stateChanged, this, notify);
    connect(&m_socket, &net::TcpSocket::errorOccurred, this, notify);
    connect(&m_socket, &net::TcpSocket::bytesWritten, this, notify);
}

QString TcpPrinterConnection::describe() const
{
    return u"the printer at %1:%2"_s.arg(m_host).arg(m_port);
}

bool TcpPrinterConnection::isOpen() const
{
    return m_socket.state() == net::SocketState::connected;
}

void TcpPrinterConnection::close()
{
    m_socket.abort();
}

QCoro::Task<PrintResult> TcpPrinterConnection::open()
{
    if (isOpen())
        co_return PrintResult::success();
    if (m_host.trimmed().isEmpty())
        co_return PrintResult::failure(u"The network printer has no address"_s);

    QPointer self(this);
    // A job started while another is still connecting waits for the same attempt.
    if (m_socket.state() != net::SocketState::hostLookup &&
        m_socket.state() != net::SocketState::connecting) {
        m_socket.abort();
        m_socket.connectToHost(m_host, m_port);
    }
    const QDeadlineTimer deadline(m_timeout);
    while (m_socket.state() != net::SocketState::connected) {
        if (m_socket.state() == net::SocketState::unconnected)
            co_return PrintResult::failure(
                u"Cannot reach %1: %2"_s.arg(describe(), m_socket.errorString()));
        const auto woke = co_await SignalWait(this, &TcpPrinterConnection::socketActivity,
                                              std::chrono::milliseconds(deadline.remainingTime()));
        if (!self)
            co_return PrintResult::failure(u"The printer connection was closed"_s);
        if (!woke && m_socket.state() != net::SocketState::connected) {
            m_socket.abort();
            co_return PrintResult::failure(u"%1 did not answer within %2 s"_s.arg(
                describe(), QString::number(m_timeout.count() / 1000.0)));
        }
    }
    co_return PrintResult::success();
}

// The bytes go to the socket in one write, so a receipt is never interleaved with another
// job's; the wait is for the operating system to have taken all of them.
QCoro::Task<PrintResult> TcpPrinterConnection::send(QByteArray bytes)
{
    QPointer self(this);
    if (!isOpen()) {
        const PrintResult opened = co_await open();
        if (!self)
            co_return PrintResult::failure(u"The printer connection was closed"_s);
        if (!opened)
            co_return opened;
    }
    if (m_socket.write(bytes) != bytes.size()) {
        const QString reason = m_socket.errorString();
        m_socket.abort();
        co_return PrintResult::failure(u"Cannot send to %1: %2"_s.arg(describe(), reason));
    }
    while (m_socket.bytesToWrite() > 0) {
        if (m_socket.state() != net::SocketState::connected)
            co_return PrintResult::failure(
                u"%1 closed the connection before taking the job: %2"_s.arg(
                    describe(), m_socket.errorString()));
        const auto woke =
            co_await SignalWait(this, &TcpPrinterConnection::socketActivity, m_timeout);
        if (!self)
            co_return PrintResult::failure(u"The printer connection was closed"_s);
        if (!woke && m_socket.bytesToWrite() > 0) {
            // Whatever is still queued would reach the printer out of order with the next job.
            m_socket.abort();
            co_return PrintResult::failure(u"%1 took no data for %2 s"_s.arg(
                describe(), QString::number(m_timeout.count() / 1000.0)));
        }
    }
    co_return PrintResult::success();
}
