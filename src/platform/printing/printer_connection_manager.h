#pragma once

#include "platform/printing/print_result.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <array>
#include <chrono>
#include <optional>

class PrinterConnection;

enum class PrinterType { Usb, Bluetooth, Network };

// The printer record's type text: "PrinterType.usb", "PrinterType.bluetooth",
// "PrinterType.network"; anything else is no type.
std::optional<PrinterType> printerTypeFromName(QStringView name);

// Raw (ESC/POS) printer connections, one per printer type: connecting a printer of a type
// replaces that type's connection, sending goes over the connection the type holds at that
// moment. Connections outlive jobs and stay until disconnected or replaced.
//
// Every connect and send completes with a result; a send to a type with no connection fails.
class PrinterConnectionManager : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString sysfsRoot = QStringLiteral("/sys");
        QString devRoot = QStringLiteral("/dev");
        quint16 networkPort = 9100;
        std::chrono::milliseconds networkTimeout{5000};
        std::chrono::milliseconds usbTimeout{5000};
        std::chrono::milliseconds bluetoothTimeout{10000};
    };

    explicit PrinterConnectionManager(QObject *parent = nullptr);
    explicit PrinterConnectionManager(Options options, QObject *parent = nullptr);
    ~PrinterConnectionManager() override;

    // USB printers are found by `name`; Bluetooth printers are reached at `address` (`name` is
    // for messages); network printers at `address` on `port`, the configured raw port when none
    // is given.
    QCoro::Task<PrintResult> connectPrinter(PrinterType type, QString name, QString address,
                                            std::optional<quint16> port = std::nullopt);
    void disconnectPrinter(PrinterType type);
    QCoro::Task<PrintResult> send(PrinterType type, QByteArray bytes);
    bool isConnected(PrinterType type) const;
    // Whether the type's connection is open to this very printer, so a caller that shares the
    // manager knows if its bytes would reach another printer.
    bool isConnectedTo(PrinterType type, const QString &name, const QString &address,
                       std::optional<quint16> port = std::nullopt) const;
    const Options &options() const { return m_options; }

private:
    struct Slot
    {
        QPointer<PrinterConnection> connection;
        QString name;
        QString address;
        quint16 port = 0;
    };
    Slot &slot(PrinterType type) { return m_slots[std::size_t(type)]; }
    const Slot &slot(PrinterType type) const { return m_slots[std::size_t(type)]; }
    PrinterConnection *create(PrinterType type, const QString &name, const QString &address,
                              quint16 port);

    Options m_options;
    std::array<Slot, 3> m_slots;
};
