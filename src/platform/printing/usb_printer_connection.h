#pragma once

#include "platform/printing/printer_connection.h"

#include <QStringList>

#include <chrono>

// A USB printer driven by the kernel's printer class driver (usblp): the device file
// /dev/usb/lpN, found by the printer's name among those sysfs lists under class/usbmisc.
//
// The device is opened for each send and closed after it, so a printer that was switched off
// and on again between jobs is simply found again.
class UsbPrinterConnection : public PrinterConnection
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultTimeout{5000};

    struct Device
    {
        QString node;       // the kernel's name, "lp0"
        QString devicePath; // "/dev/usb/lp0"
        QStringList names;  // what a person may call it: product, maker and model, ...
    };

    // `sysfsRoot` and `devRoot` stand for /sys and /dev; tests point them at a prepared tree.
    explicit UsbPrinterConnection(QString name, QString sysfsRoot = QStringLiteral("/sys"),
                                  QString devRoot = QStringLiteral("/dev"),
                                  std::chrono::milliseconds timeout = defaultTimeout,
                                  QObject *parent = nullptr);

    static QList<Device> devices(const QString &sysfsRoot, const QString &devRoot);

    QString name() const { return m_name; }
    QString devicePath() const { return m_devicePath; }

    QCoro::Task<PrintResult> open() override;
    QCoro::Task<PrintResult> send(QByteArray bytes) override;
    void close() override;
    bool isOpen() const override { return !m_devicePath.isEmpty(); }

private:
    PrintResult locate();
    PrintResult deviceFailure(int error) const;

    QString m_name;
    QString m_sysfsRoot;
    QString m_devRoot;
    std::chrono::milliseconds m_timeout;
    QString m_devicePath;
};
