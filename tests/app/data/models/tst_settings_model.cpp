#include "app/data/models/settings_model.h"
#include "record_test_support.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString writtenSettings(const SettingsModel &s)
{
    return QString::fromStdString(settingsModelToJson(s));
}

} // namespace

class TstSettingsModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void missingSectionsGetDefaults()
    {
        const SettingsModel s = settingsModelFromJson(R"({"logoPath":"/tmp/logo.png"})");
        QCOMPARE(s.production, std::optional(SettingsModel::Production{false}));
        QVERIFY(s.notification);
        QCOMPARE(s.notification->whatsApp, std::optional(SettingsModel::WhatsApp{false}));
        QVERIFY(!s.notification->sms);
        QVERIFY(!s.posSettings);
        QVERIFY(!s.printer);
        QVERIFY(!s.repair);
        QVERIFY(!s.theme);
        // The next save writes the defaults out.
        QVERIFY(
            writtenSettings(s).endsWith(uR"("production":{"isNegativeStock":false},"printer":null,)"
                                        uR"("notification":{"whatsApp":{"isBotActive":false},)"
                                        uR"("sms":null}})"_s));
    }

    void nestedDefaults_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("written");
        QTest::newRow("pos without search design")
            << QByteArray(R"({"posSettings":{"posLayout":3}})") << u"posSettings"_s
            << uR"({"posLayout":3,"productDropdownSearchDesign":"modern"})"_s;
        QTest::newRow("notification without whatsApp")
            << QByteArray(R"({"notification":{"sms":{}}})") << u"notification"_s
            << uR"({"whatsApp":null,"sms":{"isCustomActive":null,"isApiActive":null,)"
               uR"("customTemplate":null}})"_s;
        QTest::newRow("whatsApp without switch")
            << QByteArray(R"({"notification":{"whatsApp":{}}})") << u"notification"_s
            << uR"({"whatsApp":{"isBotActive":false},"sms":null})"_s;
        QTest::newRow("printer has no defaults")
            << QByteArray(R"({"printer":{}})") << u"printer"_s
            << uR"({"isPosPrinterActive":null,"isPdfPrinterActive":null})"_s;
        QTest::newRow("repair notification switches default to false")
            << QByteArray(R"({"repair":{"repairNotification":{}}})") << u"repair"_s
            << uR"({"repairNotification":{"isStatusChangeLocal":false,)"
               uR"("isAddJobSheetLocal":false,"localTemplateAddJobSheet":null,)"
               uR"("isStatusChangeApi":false,"isAddJobSheetApi":false}})"_s;
        QTest::newRow("repair without notification")
            << QByteArray(R"({"repair":{}})") << u"repair"_s << uR"({"repairNotification":null})"_s;
    }

    void nestedDefaults()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, part);
        QFETCH(QString, written);
        const boost::json::object out = settingsModelFromJson(json.toStdString()).toJson();
        QCOMPARE(QString::fromStdString(codec::encode(out.at(part.toStdString()))), written);
    }

    void unreadableText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("not JSON") << QByteArray("{\"logoPath\":");
        QTest::newRow("not an object") << QByteArray("[]");
        QTest::newRow("layout as text") << QByteArray(R"({"posSettings":{"posLayout":"2"}})");
        QTest::newRow("layout with a fraction")
            << QByteArray(R"({"posSettings":{"posLayout":2.0}})");
        QTest::newRow("theme as text") << QByteArray(R"({"theme":"2.0"})");
        QTest::newRow("colour as number")
            << QByteArray(R"({"theme":{"lightTheme":{"bgColor":4293651441}}})");
    }

    void unreadableText()
    {
        QFETCH(QByteArray, text);
        QVERIFY_THROWS_EXCEPTION(codec::ReadError, settingsModelFromJson(text.toStdString()));
    }
};

ORVANE_TEST_GUILESS_MAIN(TstSettingsModel)
#include "tst_settings_model.moc"
