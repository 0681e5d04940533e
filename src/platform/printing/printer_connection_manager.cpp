#include "platform/printing/printer_connection_manager.h"

#include "platform/printing/bluetooth_printer_connection.h"
#include "platform/printing/tcp_printer_connection.h"
#include "platform/printing/usb_printer_connection.h"

using namespace Qt::StringLiterals;

namespace {

QString typeText(PrinterType type)
{
    switch (type) {
    case PrinterType::Usb: return u"USB"_s;
    case PrinterType::Bluetooth: return u"Bluetooth"_s;
    case PrinterType::Network: return u"network"_s;
    }
    return {};
}

// A connection may still have an operation waiting on it: closing ends that operation with a
// failure on its next turn, and the object goes only after that turn.
void retire(PrinterConnection *connection)
{
    if (!connection)
        return;
    connection->close();
    connection->deleteLater();
}

} // namespace

std::optional<PrinterType> printerTypeFromName(QStringView name)
{
    if (name == u"PrinterType.usb")
        return PrinterType::Usb;
    if (name == u"PrinterType.bluetooth")
        return PrinterType::Bluetooth;
    if (name == u"PrinterType.network")
        return PrinterType::Network;
    return std::nullopt;
}

PrinterConnectionManager::PrinterConnectionManager(QObject *parent)
    : PrinterConnectionManager(Options(), parent)
{}

PrinterConnectionManager::PrinterConnectionManager(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{}

PrinterConnectionManager::~PrinterConnectionManager()
{
    for (Slot &s : m_slots)
        retire(s.connection);
}

PrinterConnection *PrinterConnectionManager::create(PrinterType type, const QString &name,
                                                    const QString &address, quint16 port)
{
    switch (type) {
    case PrinterType::Usb:
        return new UsbPrinterConnection(name, m_options.sysfsRoot, m_options.devRoot,
                                        m_options.usbTimeout);
    case PrinterType::Bluetooth:
        return new BluetoothPrinterConnection(name, address, m_options.bluetoothTimeout);
    case PrinterType::Network:
        return new TcpPrinterConnection(address.trimmed(), port, m_options.networkTimeout);
    }
    return nullptr;
}

QCoro::Task<PrintResult> PrinterConnectionManager::connectPrinter(PrinterType type, QString name,
                                                                  QString address,
                                                                  std::optional<quint16> port)
{
    Slot &current = slot(type);
    const quint16 portNow = type == PrinterType::Network ? port.value_or(m_options.networkPort) : 0;
    if (!current.connection || current.name != name || current.address != address ||
        current.port != portNow) {
        retire(current.connection);
        // Not parented to the manager: the manager's destructor retires them, and a connection
        // must outlive any operation that still waits on it.
        current.connection = create(type, name, address, portNow);
        current.name = name;
        current.address = address;
        current.port = portNow;
    }
    QPointer<PrinterConnection> connection = current.connection;
    if (connection->isOpen())
        co_return PrintResult::success();
    const PrintResult result = co_await connection->open();
    co_return result;
}

void PrinterConnectionManager::disconnectPrinter(PrinterType type)
{
    Slot &current = slot(type);
    retire(current.connection);
    current = Slot();
}

QCoro::Task<PrintResult> PrinterConnectionManager::send(PrinterType type, QByteArray bytes)
{
    QPointer<PrinterConnection> connection = slot(type).connection;
    if (!connection)
        co_return PrintResult::failure(u"No %1 printer is connected"_s.arg(typeText(type)));
    const PrintResult result = co_await connection->send(std::move(bytes));
    co_return result;
}

bool PrinterConnectionManager::isConnected(PrinterType type) const
{
    const Slot &current = slot(type);
    return current.connection && current.connection->isOpen();
}

bool PrinterConnectionManager::isConnectedTo(PrinterType type, const QString &name,
                                             const QString &address,
                                             std::optional<quint16> port) const
{
    const Slot &current = slot(type);
    const quint16 portNow = type == PrinterType::Network ? port.value_or(m_options.networkPort) : 0;
    return isConnected(type) && current.name == name && current.address == address &&
           current.port == portNow;
}
