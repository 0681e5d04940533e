// A spare line's status colour, a job sheet's status colour, a date told as the time left or
// gone, as the repair screens show them; and the WhatsApp message of a new job sheet, filled
// and handed to WhatsApp, and the status-change message of a status's own template.
#include "app/helpers/repair_helpers.h"
#include "app/theme/theme_helper.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

JobSheetModel newSheet()
{
    JobSheetModel j;
    j.jobSheetNo = u"JS-7"_s;
    AccountModel customer;
    customer.name = u"Asha"_s;
    customer.phone = 9876543210;
    j.customer = customer;
    RepairDeviceModel device;
    device.name = u"Phone"_s;
    j.device = device;
    RepairDeviceModelModel model;
    model.name = u"X2"_s;
    BrandModel brand;
    brand.name = u"Acme"_s;
    model.brand = brand;
    j.deviceModel = model;
    j.estimatedCost = 1500;
    j.serviceType = u"Carry in"_s;
    j.createdAt = DateTimeValue::local(QDateTime(QDate(2025, 3, 1), QTime(15, 5)));
    UserModel servicer;
    servicer.name = u"Ravi"_s;
    j.servicer = servicer;
    return j;
}

// Takes the addresses the program hands to WhatsApp, so no outside program starts.
class OpenedLinks : public QObject
{
    Q_OBJECT
public:
    OpenedLinks() { QDesktopServices::setUrlHandler(u"whatsapp"_s, this, "open"); }
    ~OpenedLinks() override { QDesktopServices::unsetUrlHandler(u"whatsapp"_s); }
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

class TstRepairHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spareStatusColor_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<quint32>("argb");
        QTest::newRow("requested") << u"Requested"_s << 0xFFF6761Au;
        QTest::newRow("returned by technician") << u"Returned By Technician"_s << 0xFFF6761Au;
        QTest::newRow("approved") << u"Approved"_s << 0xFF3BCF88u;
        QTest::newRow("used") << u"Used"_s << 0xFF3BCF88u;
        QTest::newRow("return received") << u"Return Received"_s << 0xFF3BCF88u;
        QTest::newRow("rejected") << u"Rejected"_s << 0xFFEB6363u;
        QTest::newRow("another letter case is no status") << u"requested"_s << 0u;
        QTest::newRow("empty") << QString() << 0u;
    }
    void spareStatusColor()
    {
        QFETCH(QString, status);
        QFETCH(quint32, argb);
        QCOMPARE(RepairHelpers().getSpareStatusColor(status).rgba(), argb);
    }
    void heldByTechnicianIsThePrimaryColour()
    {
        QCOMPARE(RepairHelpers().getSpareStatusColor(u"Received By Technician"_s),
                 ThemeHelper::primaryColor());
    }

    // Months are 30 days and years 365; the largest whole unit wins, plural from 2.
    void duration_data()
    {
        QTest::addColumn<qint64>("offsetMs"); // the date, from now
        QTest::addColumn<QString>("told");
        const qint64 s = 1000;
        const qint64 day = 86400 * s;
        QTest::newRow("400 days back") << -400 * day << u"1 year ago"_s;
        QTest::newRow("45 days ahead") << 45 * day << u"1 month left"_s;
        QTest::newRow("14 days back") << -14 * day << u"2 weeks ago"_s;
        QTest::newRow("6 days back") << -6 * day << u"6 days ago"_s;
        QTest::newRow("25 hours back") << -25 * 3600 * s << u"1 day ago"_s;
        QTest::newRow("90 minutes back") << -90 * 60 * s << u"1 hour ago"_s;
        QTest::newRow("59 seconds back") << -59 * s << u"59 seconds ago"_s;
        QTest::newRow("2 minutes ahead") << 120 * s << u"2 minutes left"_s;
        QTest::newRow("730 days: two years") << -730 * day << u"2 years ago"_s;
        QTest::newRow("now") << qint64(0) << u"Just Now"_s;
        QTest::newRow("half a second back") << -s / 2 << u"Just Now"_s;
        QTest::newRow("half a second ahead") << s / 2 << u"Just Now"_s;
    }
    void duration()
    {
        QFETCH(qint64, offsetMs);
        QFETCH(QString, told);
        const QDateTime now(QDate(2026, 6, 15), QTime(12, 0));
        QCOMPARE(getDateTimeDuration(now.addMSecs(offsetMs), now), told);
    }

    // A job sheet's status in its status's colour; the fallback blue for no match, no name, no
    // colour or a text that is no colour.
    void indicatorColor_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("stored eight digits") << u"Received"_s << QRgb(0xFF7C5EE9);
        QTest::newRow("six digits") << u"Quoted"_s << QRgb(0xFF9C27B0);
        QTest::newRow("no colour") << u"Plain"_s << QRgb(0xFF043B87);
        QTest::newRow("no colour text") << u"Broken"_s << QRgb(0xFF043B87);
        QTest::newRow("no such status") << u"Elsewhere"_s << QRgb(0xFF043B87);
        QTest::newRow("empty name") << QString() << QRgb(0xFF043B87);
        QTest::newRow("another letter case") << u"received"_s << QRgb(0xFF043B87);
    }
    void indicatorColor()
    {
        QFETCH(QString, status);
        QFETCH(QRgb, colour);
        const auto named = [](const QString &name, std::optional<QString> color) {
            RepairStatusModel s;
            s.name = name;
            s.color = std::move(color);
            return s;
        };
        const QList<RepairStatusModel> statuses{
            named(u"Received"_s, u"0xFF7c5ee9"_s), named(u"Quoted"_s, u"9C27B0"_s),
            named(u"Plain"_s, std::nullopt), named(u"Broken"_s, u"0xFFnothex"_s)};
        QCOMPARE(RepairHelpers().getIndicatorColor(status, statuses).rgba(), colour);
    }

    // Each placeholder as the new-job-sheet message fills it.
    void addJobSheetMessage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("device before model") << u"$device $deviceModel"_s << u"Phone X2"_s;
        QTest::newRow("cost") << u"Cost $estimatedCost"_s << u"Cost 1500.00"_s;
        QTest::newRow("ampersand") << u"Tea $& snacks"_s << u"Tea & snacks"_s;
        QTest::newRow("line break") << u"Hi<br>there"_s << u"Hi\nthere"_s;
        QTest::newRow("no delivery date") << u"By $expectedDeliveryDate"_s << u"By N/A"_s;
        QTest::newRow("who and what")
            << u"$customerName $jobSheetNumber $phone $brand $technicianName $serviceType"_s
            << u"Asha JS-7 9876543210 Acme Ravi Carry in"_s;
        QTest::newRow("created") << u"$createdDate"_s << u"2025-03-01 03:05 PM"_s;
        QTest::newRow("business") << u"$businessName ($businessPhoneNumber)"_s << u"Main ()"_s;
        QTest::newRow("every one, twice") << u"$status$status"_s << u"InIn"_s;
    }
    void addJobSheetMessage()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        JobSheetModel j = newSheet();
        j.status = u"In"_s;
        LocationModel location;
        location.name = u"Main"_s;
        QCOMPARE(RepairHelpers::addJobSheetMessage(j, text, location), message);
    }

    // With the switch on and no bot, a ten-digit phone opens WhatsApp with the message encoded;
    // the switch off or a phone of three digits sends nothing.
    void addJobSheetWhatsApp_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<qint64>("phone");
        QTest::addColumn<bool>("sent");
        QTest::newRow("ten digits") << true << qint64(9876543210) << true;
        QTest::newRow("four digits") << true << qint64(1234) << true;
        QTest::newRow("three digits") << true << qint64(123) << false;
        QTest::newRow("switch off") << false << qint64(9876543210) << false;
    }
    void addJobSheetWhatsApp()
    {
        QFETCH(bool, on);
        QFETCH(qint64, phone);
        QFETCH(bool, sent);
        SessionFixture fixture;
        QVERIFY(fixture.start());
        fixture.seed();
        SettingsModel settings = fixture.session().settings();
        SettingsModel::RepairNotification notification;
        notification.isAddJobSheetLocal = on;
        notification.localTemplateAddJobSheet = u"Hi $customerName, $device $deviceModel $& more"_s;
        SettingsModel::Repair repair;
        repair.repairNotification = notification;
        settings.repair = repair;
        fixture.session().settings = settings;
        OpenedLinks links;
        JobSheetModel j = newSheet();
        j.customer->phone = phone;
        QCOMPARE(RepairHelpers::sendLocalWhatsAppMessageAddJobSheet(j), sent);
        QTRY_COMPARE(links.opened.size(), sent ? 1 : 0);
        if (!sent)
            return;
        const QUrl address = links.opened.first();
        QVERIFY(
            address.toString(QUrl::FullyEncoded)
                .startsWith(u"whatsapp://send?phone="_s + QString::number(phone) + u"&text="_s));
        QCOMPARE(QUrlQuery(address).queryItemValue(u"text"_s, QUrl::FullyDecoded),
                 u"Hi Asha, Phone X2 & more"_s);
    }

    // The status-change message: the new status's own local template, filled in order; sent
    // only for a phone longer than 7 digits, a status of that name and a sheet with its date;
    // the text reaches WhatsApp encoded, "&", "#", "?" and line breaks included.
    void statusChangeWhatsApp_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<qint64>("phone");
        QTest::addColumn<bool>("created");
        QTest::addColumn<QString>("message");
        QTest::newRow("model, device, status")
            << u"Completed"_s << qint64(98765432) << true << u"X10 / Phone / Completed & done"_s;
        QTest::newRow("seven digits") << u"Completed"_s << qint64(9876543) << true << QString();
        QTest::newRow("no such status") << u"Lost"_s << qint64(98765432) << true << QString();
        QTest::newRow("no creation date")
            << u"Completed"_s << qint64(98765432) << false << QString();
        QTest::newRow("signs and breaks")
            << u"Odd"_s << qint64(98765432) << true << u"A & B # C ? D\nE"_s;
    }
    void statusChangeWhatsApp()
    {
        QFETCH(QString, status);
        QFETCH(qint64, phone);
        QFETCH(bool, created);
        QFETCH(QString, message);
        SessionFixture fixture;
        QVERIFY(fixture.start());
        fixture.seed();
        SettingsModel settings = fixture.session().settings();
        SettingsModel::RepairNotification notification;
        notification.isStatusChangeLocal = true;
        SettingsModel::Repair repair;
        repair.repairNotification = notification;
        settings.repair = repair;
        fixture.session().settings = settings;
        RepairStatusModel completed;
        completed.name = u"Completed"_s;
        completed.whatsappTemplateLocal = u"$deviceModel / $device / $status $& done"_s;
        RepairStatusModel odd;
        odd.name = u"Odd"_s;
        odd.whatsappTemplateLocal = u"A $& B # C ? D<br>E"_s;
        OpenedLinks links;
        JobSheetModel j = newSheet();
        j.customer->phone = phone;
        j.deviceModel->name = u"X10"_s;
        if (!created)
            j.createdAt.reset();
        const bool sent =
            RepairHelpers::sendLocalWhatsAppMessageStatusChange(j, status, {completed, odd});
        QCOMPARE(sent, !message.isEmpty());
        QTRY_COMPARE(links.opened.size(), sent ? 1 : 0);
        if (!sent)
            return;
        const QUrl address = links.opened.first();
        QVERIFY(!address.toString(QUrl::FullyEncoded).contains(u'#'));
        QCOMPARE(QUrlQuery(address).queryItemValue(u"text"_s, QUrl::FullyDecoded), message);
    }
};

ORVANE_TEST_MAIN(TstRepairHelpers)
#include "tst_repair_helpers.moc"
