#include "platform/linux_device_info.h"
#include "support/test_main.h"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestLinuxDeviceInfo : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // With `exists` false no file is left at the path.
    QString file(const QString &name, const QByteArray &contents, bool exists = true)
    {
        QString path = m_dir.filePath(name);
        QFile::remove(path);
        if (exists) {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(contents) != contents.size())
                qFatal("cannot write the test file");
        }
        return path;
    }

private Q_SLOTS:
    // The server's device approval accepts only this value; a "corrected" platform name would
    // lock every desktop user out.
    void reportsTheWindowsPlatform() { QCOMPARE(devicePlatform.toString(), u"windows"_s); }

    void machineId_data()
    {
        QTest::addColumn<bool>("systemdExists");
        QTest::addColumn<QByteArray>("systemd");
        QTest::addColumn<bool>("dbusExists");
        QTest::addColumn<QByteArray>("dbus");
        QTest::addColumn<QString>("expected");

        // The expected values are HMAC-SHA256 under the application key, computed apart from
        // this code (Python's hmac module); they must never change, since the server approves
        // devices by this value.
        const QByteArray a = "4c4c4544004d3010804bb4c04f4e4d32\n";
        const QByteArray b = "0123456789abcdef0123456789abcdef\n";
        const QString keyedA =
            u"ffa962758b1727631092a25463125f956b6c89b986e26ac2d936939c2834d119"_s;
        const QString keyedB =
            u"adfe794c4b4e0d9b10ac23d910253dc8cc80266fc7d56f4597b798267559a203"_s;
        QTest::newRow("systemd id") << true << a << true << b << keyedA;
        QTest::newRow("only the D-Bus id") << false << QByteArray() << true << b << keyedB;
        // An image prepared for cloning leaves /etc/machine-id empty until the first boot.
        QTest::newRow("empty systemd file") << true << QByteArray("\n") << true << b << keyedB;
        QTest::newRow("none") << false << QByteArray() << false << QByteArray() << QString();
    }

    void machineId()
    {
        QFETCH(bool, systemdExists);
        QFETCH(QByteArray, systemd);
        QFETCH(bool, dbusExists);
        QFETCH(QByteArray, dbus);
        QFETCH(QString, expected);

        LinuxDeviceInfo::Paths paths;
        paths.machineIdFiles = {file(u"machine-id"_s, systemd, systemdExists),
                                file(u"dbus-machine-id"_s, dbus, dbusExists)};
        QCOMPARE(LinuxDeviceInfo(paths).machineId(), expected);
    }

    // The raw id must not leave the computer (machine-id(5)); the sent value is the same on every
    // run, so the server keeps recognising an approved device.
    void machineIdHidesTheRawIdAndIsStable()
    {
        const QByteArray raw = "4c4c4544004d3010804bb4c04f4e4d32\n";
        LinuxDeviceInfo::Paths paths;
        paths.machineIdFiles = {file(u"machine-id"_s, raw)};
        const QString first = LinuxDeviceInfo(paths).machineId();
        QCOMPARE(first.size(), 64);
        QVERIFY(!first.contains(QString::fromLatin1(raw.trimmed())));
        QCOMPARE(LinuxDeviceInfo(paths).machineId(), first);
        QCOMPARE(LinuxDeviceInfo().machineId(), LinuxDeviceInfo().machineId());

        QFile real(u"/etc/machine-id"_s);
        if (real.open(QIODevice::ReadOnly)) {
            const QString rawReal = QString::fromLatin1(real.readLine().trimmed());
            if (!rawReal.isEmpty())
                QVERIFY(LinuxDeviceInfo().machineId() != rawReal);
        }
    }

    void deviceModel_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("productName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("firmware name")
            << true << QByteArray("ThinkPad X1 Carbon Gen 9\n") << u"ThinkPad X1 Carbon Gen 9"_s;
        QTest::newRow("blank firmware name")
            << true << QByteArray(" \n") << QSysInfo::machineHostName();
        QTest::newRow("no firmware tables") << false << QByteArray() << QSysInfo::machineHostName();
    }

    void deviceModel()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, productName);
        QFETCH(QString, expected);
        LinuxDeviceInfo::Paths paths;
        paths.productNameFile = file(u"product_name"_s, productName, exists);
        QCOMPARE(LinuxDeviceInfo(paths).deviceModel(), expected);
    }
};

ORVANE_TEST_GUILESS_MAIN(TestLinuxDeviceInfo)
#include "tst_linux_device_info.moc"
