#pragma once

#include "platform/printing/printer_connection.h"

#include <chrono>
#include <memory>

namespace bluetooth {
class Channel;
}

// A Bluetooth printer's serial port profile channel (RFCOMM), reached by the device address
// ("66:22:B3:C1:07:9A"); the name is only for messages. The channel stays open between sends
// and is opened again when the printer has dropped it.
class BluetoothPrinterConnection : public PrinterConnection
{
    Q_OBJECT
public:
    // Pairing and the service lookup make a Bluetooth connection slower than a network one.
    static constexpr std::chrono::milliseconds defaultTimeout{10000};

    BluetoothPrinterConnection(QString name, QString address,
                               std::chrono::milliseconds timeout = defaultTimeout,
                               QObject *parent = nullptr);
    ~BluetoothPrinterConnection() override;

    QString name() const { return m_name; }
    QString address() const { return m_address; }

    QCoro::Task<PrintResult> open() override;
    QCoro::Task<PrintResult> send(QByteArray bytes) override;
    void close() override;
    bool isOpen() const override;

Q_SIGNALS:
    void socketActivity();

private:
    QString describe() const;

    QString m_name;
    QString m_address;
    std::chrono::milliseconds m_timeout;
    std::unique_ptr<bluetooth::Channel> m_channel;
};
