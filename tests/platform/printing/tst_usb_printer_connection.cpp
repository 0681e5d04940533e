#include "platform/printing/usb_printer_connection.h"
#include "support/test_main.h"

#include "wait_for_result.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The shape of /sys for two printers on the kernel's usblp driver, plus one whose uevent
// names a device file outside /dev.
class FakeSysfs
{
public:
    FakeSysfs()
    {
        const QString sys = sysRoot();
        const QString epson = sys + u"/devices/pci0000:00/usb1/1-1"_s;
        writeFile(epson + u"/product"_s, "TM-T82 Receipt\n");
        writeFile(epson + u"/manufacturer"_s, "EPSON\n");
        writeFile(epson + u"/1-1:1.0/ieee1284_id"_s,
                  "MFG:EPSON;CMD:ESC/POS;MDL:TM-T82;CLS:PRINTER;DES:EPSON Thermal Receipt;\n");
        link(u"../../../devices/pci0000:00/usb1/1-1/1-1:1.0"_s, u"lp0"_s);
        writeFile(sys + u"/class/usbmisc/lp0/uevent"_s, "MAJOR=180\nMINOR=0\nDEVNAME=usb/lp0\n");

        const QString generic = sys + u"/devices/pci0000:00/usb1/1-2"_s;
        writeFile(generic + u"/product"_s, "POS-58\n");
        QDir().mkpath(generic + u"/1-2:1.0"_s);
        link(u"../../../devices/pci0000:00/usb1/1-2/1-2:1.0"_s, u"lp1"_s);

        const QString hostile = sys + u"/devices/pci0000:00/usb1/1-3"_s;
        writeFile(hostile + u"/product"_s, "Sneaky\n");
        QDir().mkpath(hostile + u"/1-3:1.0"_s);
        link(u"../../../devices/pci0000:00/usb1/1-3/1-3:1.0"_s, u"lp2"_s);
        writeFile(sys + u"/class/usbmisc/lp2/uevent"_s, "DEVNAME=../etc/passwd\n");

        QDir().mkpath(devRoot() + u"/usb"_s);
        writeFile(devRoot() + u"/usb/lp1"_s, {});
        QCOMPARE(::mkfifo(QFile::encodeName(fifo()).constData(), 0600), 0);
    }

    QString sysRoot() const { return dir.path() + u"/sys"_s; }
    QString devRoot() const { return dir.path() + u"/dev"_s; }
    QString fifo() const { return devRoot() + u"/usb/lp0"_s; }

    QTemporaryDir dir;

private:
    void link(const QString &target, const QString &node)
    {
        const QString entry = sysRoot() + u"/class/usbmisc/"_s + node;
        QDir().mkpath(entry);
        QVERIFY(QFile::link(target, entry + u"/device"_s));
    }
};

// The printer's side of the device file: drains it as the printer's buffer would.
class FifoReader : public QObject
{
public:
    explicit FifoReader(const QString &path, bool drain = true)
        : fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
        if (fd >= 0 && drain) {
            notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
            connect(notifier.get(), &QSocketNotifier::activated, this, [this] {
                char buffer[8192];
                ssize_t n;
                while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
                    received.append(buffer, n);
            });
        }
    }
    ~FifoReader() override
    {
        notifier.reset();
        if (fd >= 0)
            ::close(fd);
    }

    int fd;
    QByteArray received;
    std::unique_ptr<QSocketNotifier> notifier;
};

} // namespace

class TestUsbPrinterConnection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsThePrinterByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("node");
        QTest::newRow("product") << u"TM-T82 Receipt"_s << u"lp0"_s;
        QTest::newRow("maker and product") << u"EPSON TM-T82 Receipt"_s << u"lp0"_s;
        QTest::newRow("model of the device id") << u"TM-T82"_s << u"lp0"_s;
        QTest::newRow("description of the device id") << u"EPSON Thermal Receipt"_s << u"lp0"_s;
        QTest::newRow("other case and spaces") << u"  tm-t82   receipt "_s << u"lp0"_s;
        QTest::newRow("kernel name") << u"lp0"_s << u"lp0"_s;
        QTest::newRow("printer without a device id") << u"POS-58"_s << u"lp1"_s;
    }

    void findsThePrinterByName()
    {
        QFETCH(QString, name);
        QFETCH(QString, node);
        FakeSysfs sysfs;
        UsbPrinterConnection connection(name, sysfs.sysRoot(), sysfs.devRoot());
        const PrintResult result = waitForResult(connection.open());
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(connection.devicePath(), sysfs.devRoot() + u"/usb/"_s + node);
    }

    void listsOnlyDeviceFilesUnderDev()
    {
        FakeSysfs sysfs;
        const auto devices = UsbPrinterConnection::devices(sysfs.sysRoot(), sysfs.devRoot());
        QCOMPARE(devices.size(), 2);
        QCOMPARE(devices[0].node, u"lp0"_s);
        QCOMPARE(devices[0].names.first(), u"TM-T82 Receipt"_s);
        QCOMPARE(devices[1].devicePath, sysfs.devRoot() + u"/usb/lp1"_s);
    }

    void unknownPrinterFails()
    {
        FakeSysfs sysfs;
        UsbPrinterConnection connection(u"Sneaky"_s, sysfs.sysRoot(), sysfs.devRoot());
        QCOMPARE(waitForResult(connection.send("x")).error,
                 u"No USB printer named \"Sneaky\" is connected"_s);
        UsbPrinterConnection unnamed(QString(), sysfs.sysRoot(), sysfs.devRoot());
        QCOMPARE(waitForResult(unnamed.open()).error, u"The USB printer has no name"_s);
    }

    // More than the pipe holds, so the send has to wait for the reader to make room.
    void bytesLandInTheDevice()
    {
        FakeSysfs sysfs;
        FifoReader printer(sysfs.fifo());
        QVERIFY(printer.fd >= 0);
        UsbPrinterConnection connection(u"TM-T82"_s, sysfs.sysRoot(), sysfs.devRoot());
        QByteArray job;
        for (int i = 0; i < 200000; ++i)
            job.append(char(i % 251));
        const PrintResult result = waitForResult(connection.send(job));
        QVERIFY2(result.ok, qPrintable(result.error));
        QTRY_COMPARE_WITH_TIMEOUT(printer.received.size(), job.size(), 10000);
        QCOMPARE(printer.received, job);
    }

    // Unplugged and plugged in again, the printer may come back as another device.
    void followsThePrinterToItsNewDevice()
    {
        FakeSysfs sysfs;
        UsbPrinterConnection connection(u"TM-T82"_s, sysfs.sysRoot(), sysfs.devRoot());
        QVERIFY(waitForResult(connection.open()).ok);

        const QString usbmisc = sysfs.sysRoot() + u"/class/usbmisc/"_s;
        QVERIFY(QDir(usbmisc + u"lp0"_s).removeRecursively());
        QDir().mkpath(usbmisc + u"lp5"_s);
        QVERIFY(QFile::link(u"../../../devices/pci0000:00/usb1/1-1/1-1:1.0"_s,
                            usbmisc + u"lp5/device"_s));
        const QString moved = sysfs.devRoot() + u"/usb/lp5"_s;
        QCOMPARE(::mkfifo(QFile::encodeName(moved).constData(), 0600), 0);
        FifoReader printer(moved);

        QVERIFY(waitForResult(connection.send("after replug")).ok);
        QCOMPARE(connection.devicePath(), moved);
        QTRY_COMPARE_WITH_TIMEOUT(printer.received, QByteArray("after replug"), 10000);
    }

    void printerThatIsNotThereFails()
    {
        FakeSysfs sysfs; // nobody has the device open for reading
        UsbPrinterConnection connection(u"TM-T82"_s, sysfs.sysRoot(), sysfs.devRoot());
        QVERIFY(waitForResult(connection.open()).ok);
        const PrintResult result = waitForResult(connection.send("x"));
        QVERIFY(!result.ok);
        QVERIFY2(result.error.startsWith(u"The USB printer \"TM-T82\" is not ready"_s),
                 qPrintable(result.error));
    }

    void printerThatTakesNothingFails()
    {
        FakeSysfs sysfs;
        FifoReader printer(sysfs.fifo(), false);
        QVERIFY(printer.fd >= 0);
        UsbPrinterConnection connection(u"TM-T82"_s, sysfs.sysRoot(), sysfs.devRoot(),
                                        std::chrono::milliseconds(1000));
        const PrintResult result = waitForResult(connection.send(QByteArray(1 << 20, 'x')));
        QCOMPARE(result.error, u"The USB printer \"TM-T82\" took no data for 1 s"_s);
    }
};

ORVANE_TEST_GUILESS_MAIN(TestUsbPrinterConnection)
#include "tst_usb_printer_connection.moc"
