#include "platform/printing/usb_printer_connection.h"

#include "platform/printing/signal_wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QString readAttribute(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(4096)).trimmed();
}

// "MFG:EPSON;CMD:ESC/POS;MDL:TM-T82;..." (IEEE 1284 device id) as key -> value.
QHash<QString, QString> deviceIdFields(const QString &id)
{
    QHash<QString, QString> fields;
    for (const QString &part : id.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype colon = part.indexOf(u':');
        if (colon > 0)
            fields.insert(part.left(colon).trimmed().toUpper(), part.mid(colon + 1).trimmed());
    }
    return fields;
}

QString joined(const QString &a, const QString &b)
{
    return QString(a + u' ' + b).simplified();
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

UsbPrinterConnection::UsbPrinterConnection(QString name, QString sysfsRoot, QString devRoot,
                                           std::chrono::milliseconds timeout, QObject *parent)
    : PrinterConnection(parent)
    , m_name(std::move(name))
    , m_sysfsRoot(std::move(sysfsRoot))
    , m_devRoot(std::move(devRoot))
    , m_timeout(timeout)
{}

QList<UsbPrinterConnection::Device> UsbPrinterConnection::devices(const QString &sysfsRoot,
                                                                  const QString &devRoot)
{
    QList<Device> found;
    const QDir classDir(sysfsRoot + u"/class/usbmisc"_s);
    const QStringList nodes = classDir.entryList(
        {u"lp*"_s}, QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &node : nodes) {
        const QString entry = classDir.filePath(node);
        // device -> the USB interface; its parent is the USB device with the product strings.
        const QString interfaceDir = QFileInfo(entry + u"/device"_s).canonicalFilePath();
        if (interfaceDir.isEmpty())
            continue;
        const QString usbDir = QFileInfo(interfaceDir).path();
        const QString product = readAttribute(usbDir + u"/product"_s);
        const QString maker = readAttribute(usbDir + u"/manufacturer"_s);
        const auto id = deviceIdFields(readAttribute(interfaceDir + u"/ieee1284_id"_s));
        const QString model = id.value(u"MDL"_s, id.value(u"MODEL"_s));
        const QString idMaker = id.value(u"MFG"_s, id.value(u"MANUFACTURER"_s));
        const QString description = id.value(u"DES"_s, id.value(u"DESCRIPTION"_s));

        Device device;
        device.node = node;
        for (const QString &name :
             {product, joined(maker, product), model, joined(idMaker, model), description, node}) {
            if (!name.trimmed().isEmpty() && !device.names.contains(name.simplified()))
                device.names.append(name.simplified());
        }
        // The kernel names the device file in the uevent ("DEVNAME=usb/lp0").
        QString devName = u"usb/"_s + node;
        const QString uevent = readAttribute(entry + u"/uevent"_s);
        for (const QString &line : uevent.split(u'\n')) {
            if (line.startsWith(u"DEVNAME="_s))
                devName = line.mid(8).trimmed();
        }
        if (devName.split(u'/').contains(u".."_s) || devName.startsWith(u'/'))
            continue;
        device.devicePath = devRoot + u'/' + devName;
        found.append(device);
    }
    return found;
}

PrintResult UsbPrinterConnection::locate()
{
    m_devicePath.clear();
    const QString wanted = m_name.simplified();
    if (wanted.isEmpty())
        return PrintResult::failure(u"The USB printer has no name"_s);
    for (const Device &device : devices(m_sysfsRoot, m_devRoot)) {
        for (const QString &name : device.names) {
            if (name.compare(wanted, Qt::CaseInsensitive) == 0) {
                m_devicePath = device.devicePath;
                return PrintResult::success();
            }
        }
    }
    return PrintResult::failure(u"No USB printer named \"%1\" is connected"_s.arg(m_name));
}

QCoro::Task<PrintResult> UsbPrinterConnection::open()
{
    PrintResult found = locate();
    if (found && ::access(QFile::encodeName(m_devicePath).constData(), W_OK) != 0) {
        found = deviceFailure(errno);
        m_devicePath.clear();
    }
    co_return found;
}

PrintResult UsbPrinterConnection::deviceFailure(int error) const
{
    if (error == ENXIO || error == ENODEV || error == ENOENT)
        return PrintResult::failure(
            u"The USB printer \"%1\" is not ready (%2)"_s.arg(m_name, errnoText(error)));
    if (error == EACCES)
        return PrintResult::failure(
            u"No permission to write to %1 (the user needs to be in the lp group)"_s.arg(
                m_devicePath));
    return PrintResult::failure(u"Cannot use %1: %2"_s.arg(m_devicePath, errnoText(error)));
}

void UsbPrinterConnection::close()
{
    m_devicePath.clear();
}

// Non-blocking writes paced by the device's readiness: a printer out of paper or switched off
// mid-job stops taking data, and the time-out turns that into a failure instead of a hang.
QCoro::Task<PrintResult> UsbPrinterConnection::send(QByteArray bytes)
{
    QPointer self(this);
    // Found again for every job: a printer unplugged and plugged in again may come back under
    // another device number.
    const PrintResult found = locate();
    if (!found)
        co_return found;
    const int fd = ::open(QFile::encodeName(m_devicePath).constData(),
                          O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        co_return deviceFailure(errno);
    const auto closeDevice = qScopeGuard([fd] { ::close(fd); });
    QSocketNotifier writable(fd, QSocketNotifier::Write);
    writable.setEnabled(false);

    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n > 0) {
            written += n;
            continue;
        }
        const int error = n < 0 ? errno : EAGAIN;
        if (error == EINTR)
            continue;
        if (error != EAGAIN)
            co_return PrintResult::failure(
                u"Writing to the USB printer \"%1\" failed: %2"_s.arg(m_name, errnoText(error)));
        writable.setEnabled(true);
        const auto ready = co_await SignalWait(&writable, &QSocketNotifier::activated, m_timeout);
        writable.setEnabled(false);
        if (!self)
            co_return PrintResult::failure(u"The printer connection was closed"_s);
        if (!ready)
            co_return PrintResult::failure(u"The USB printer \"%1\" took no data for %2 s"_s.arg(
                m_name, QString::number(m_timeout.count() / 1000.0)));
    }
    co_return PrintResult::success();
}
