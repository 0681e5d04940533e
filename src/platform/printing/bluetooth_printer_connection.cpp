#include "platform/printing/bluetooth_printer_connection.h"

#include "platform/printing/bluetooth_library.h"
#include "platform/printing/signal_wait.h"

#include <QDeadlineTimer>
#include <QPointer>

using namespace Qt::StringLiterals;
using bluetooth::ChannelState;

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
    return m_channel && m_channel->state() == ChannelState::connected;
}

void BluetoothPrinterConnection::close()
{
    if (m_channel)
        m_channel->abort();
}

QCoro::Task<PrintResult> BluetoothPrinterConnection::open()
{
    if (isOpen())
        co_return PrintResult::success();
    if (m_address.trimmed().isEmpty())
        co_return PrintResult::failure(
            u"The Bluetooth printer \"%1\" has no address"_s.arg(m_name));
    const bluetooth::Library *library = bluetooth::library();
    if (!library)
        co_return PrintResult::failure(
            u"Bluetooth printers cannot be used: a part of the program is missing."_s);
    const QString address = m_address.trimmed();
    if (!library->validAddress(address))
        co_return PrintResult::failure(
            u"\"%1\" is not a Bluetooth device address"_s.arg(m_address));
    if (!library->hasAdapter())
        co_return PrintResult::failure(u"This computer has no Bluetooth adapter"_s);

    QPointer self(this);
    if (!m_channel) {
        const auto notify = [this] { Q_EMIT socketActivity(); };
        m_channel = library->openChannel({notify, notify, notify});
    }
    // A job started while another is still connecting waits for the same attempt.
    if (m_channel->state() != ChannelState::lookingUp &&
        m_channel->state() != ChannelState::connecting) {
        m_channel->abort();
        m_channel->connectTo(address);
    }
    const QDeadlineTimer deadline(m_timeout);
    while (m_channel->state() != ChannelState::connected) {
        if (m_channel->state() == ChannelState::unconnected)
            co_return PrintResult::failure(
                u"Cannot reach %1: %2"_s.arg(describe(), m_channel->errorString()));
        const auto woke = co_await SignalWait(this, &BluetoothPrinterConnection::socketActivity,
                                              std::chrono::milliseconds(deadline.remainingTime()));
        if (!self)
            co_return PrintResult::failure(u"The printer connection was closed"_s);
        if (!woke && m_channel->state() != ChannelState::connected) {
            m_channel->abort();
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
    if (m_channel->write(bytes) != bytes.size()) {
        const QString reason = m_channel->errorString();
        m_channel->abort();
        co_return PrintResult::failure(u"Cannot send to %1: %2"_s.arg(describe(), reason));
    }
    while (m_channel->bytesToWrite() > 0) {
        if (m_channel->state() != ChannelState::connected)
            co_return PrintResult::failure(
                u"%1 closed the connection before taking the job: %2"_s.arg(
                    describe(), m_channel->errorString()));
        const auto woke =
            co_await SignalWait(this, &BluetoothPrinterConnection::socketActivity, m_timeout);
        if (!self)
            co_return PrintResult::failure(u"The printer connection was closed"_s);
        if (!woke && m_channel->bytesToWrite() > 0) {
            m_channel->abort();
            co_return PrintResult::failure(u"%1 took no data for %2 s"_s.arg(
                describe(), QString::number(m_timeout.count() / 1000.0)));
        }
    }
    co_return PrintResult::success();
}
