#include "app/data/models/business_settings.h"
#include "record_test_support.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const char minimalRepair[] = R"({"formFieldLines":{"additional":[],"general":[]},"features":{}})";

BusinessSettings readBusinessSettings(std::string_view json)
{
    return BusinessSettings::fromJson(codec::parseObject(json));
}

// "ok" or the key the failed read names.
QString readOutcome(std::string_view json)
{
    try {
        readBusinessSettings(json);
    } catch (const codec::ReadError &e) {
        return e.key();
    }
    return u"ok"_s;
}

std::string withRepair(const std::string &repair, const std::string &rest = {})
{
    return R"({"repairModuleSettings":)" + repair + rest + "}";
}

} // namespace

class TstBusinessSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void minimalObjectGivesEveryDefault()
    {
        const BusinessSettings s = readBusinessSettings(withRepair(minimalRepair));
        QCOMPARE(s.accountingSettings.isZOZEnabled, true);
        QCOMPARE(s.generalSettings.decimalPoints, qint64(2));
        QCOMPARE(s.generalSettings.defaultCountryCode, u"91"_s);
        QCOMPARE(s.notificationSettings.whatsApp.invoiceDocType, u"pdf"_s);
        // Every other switch false, absent texts null, sections present, GST before VAT.
        QCOMPARE(
            QString::fromStdString(codec::encode(s.toJson())),
            uR"({"repairModuleSettings":{"defaultStatus":null,"labels":null,)"
            uR"("formFieldLines":{"additional":[],"general":[]},"spareParts":null,)"
            uR"("bundleEntry":null,"features":{}},)"
            uR"("crmModuleSettings":{"contactFormLines":null,"companyFormLines":null,)"
            uR"("leadSources":[]},)"
            uR"("inventorySettings":{"isPriceGroupEnabled":false,"isStrictBatchingEnabled":false,)"
            uR"("isProductImageEnabled":false,"isMrpDisabled":false,)"
            uR"("isStockTransferEnabled":false},"voucherSettings":{},)"
            uR"("generalSettings":{"isArabicEnabled":false,"upiId":null,"decimalPoints":2,)"
            uR"("defaultCountryCode":"91","isMPINEnabled":false,"isPlaygroundEnabled":false},)"
            uR"("barcodeLableSettings":{"itemCostSecretCode":null},)"
            uR"("posSettings":{"setMrpAsMainPrice":false,"isSalePersonEnabled":false,)"
            uR"("isLineWiseStaffEnabled":false},"purchaseSettings":{},)"
            uR"("taxSettings":{"isTaxFirstEnabled":false,"isGSTEnabled":false,)"
            uR"("isVATEnabled":false},)"
            uR"("accountingSettings":{"isCostCenterEnabled":false,"isZOZEnabled":true,)"
            uR"("isAccountGroupEnabled":false},)"
            uR"("notificationSettings":{"whatsApp":{"isLocalAppEnabled":false,)"
            uR"("isCloudApiEnabled":false,"isBotEnabled":false,"autoAttachInvoice":false,)"
            uR"("invoiceDocType":"pdf","template":null}}})"_s);
    }

    void unreadableRecords_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("no repair section") << QByteArray("{}") << u"repairModuleSettings"_s;
        QTest::newRow("repair section null")
            << QByteArray(R"({"repairModuleSettings":null})") << u"repairModuleSettings"_s;
        QTest::newRow("no form fields")
            << QByteArray::fromStdString(withRepair(R"({"features":{}})"))
            << u"repairModuleSettings.formFieldLines"_s;
        QTest::newRow("no features") << QByteArray::fromStdString(withRepair(
                                            R"({"formFieldLines":{"additional":[],"general":[]}})"))
                                     << u"repairModuleSettings.features"_s;
        QTest::newRow("form fields without general")
            << QByteArray::fromStdString(
                   withRepair(R"({"formFieldLines":{"additional":[]},"features":{}})"))
            << u"repairModuleSettings.formFieldLines.general"_s;
        QTest::newRow("CRM form set without additional")
            << QByteArray::fromStdString(withRepair(
                   minimalRepair, R"(,"crmModuleSettings":{"contactFormLines":{"general":[]}})"))
            << u"crmModuleSettings.contactFormLines.additional"_s;
        // A caption missing or null reads as empty (the built-in one shows); one of another
        // kind is still refused.
        QTest::newRow("labels with a caption that is no text")
            << QByteArray::fromStdString(
                   withRepair(R"({"formFieldLines":{"additional":[],"general":[]},"features":{},)"
                              R"("labels":{"repair":"Repair","jobSheet":5}})"))
            << u"repairModuleSettings.labels.jobSheet"_s;
        QTest::newRow("feature that is not an object")
            << QByteArray::fromStdString(
                   withRepair(R"({"formFieldLines":{"additional":[],"general":[]},)"
                              R"("features":{"advisor":true}})"))
            << u"repairModuleSettings.features.advisor"_s;
        QTest::newRow("feature flag of another type")
            << QByteArray::fromStdString(
                   withRepair(R"({"formFieldLines":{"additional":[],"general":[]},)"
                              R"("features":{"advisor":{"isEnabled":"yes"}}})"))
            << u"repairModuleSettings.features.advisor.isEnabled"_s;
        QTest::newRow("decimal places with a fraction")
            << QByteArray::fromStdString(
                   withRepair(minimalRepair, R"(,"generalSettings":{"decimalPoints":2.0})"))
            << u"generalSettings.decimalPoints"_s;
        QTest::newRow("voucher section of any kind is ignored")
            << QByteArray::fromStdString(
                   withRepair(minimalRepair, R"(,"voucherSettings":"legacy")"))
            << u"ok"_s;
    }

    void unreadableRecords()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, outcome);
        QCOMPARE(readOutcome(json.toStdString()), outcome);
    }

    // A caption the business cleared (sent as null) or never sent reads as empty, so the
    // built-in caption shows in its place.
    void labelsClearedOrMissingReadEmpty()
    {
        const BusinessSettings s = readBusinessSettings(
            withRepair(R"({"formFieldLines":{"additional":[],"general":[]},"features":{},)"
                       R"("labels":{"repair":"Fix","jobSheet":null}})"));
        QVERIFY(s.repairModuleSettings.labels);
        QCOMPARE(s.repairModuleSettings.labels->repair, u"Fix"_s);
        QCOMPARE(s.repairModuleSettings.labels->jobSheet, QString());
        QCOMPARE(s.repairModuleSettings.labels->device, QString());
    }

    void ignoredSectionsAreWrittenEmpty()
    {
        const BusinessSettings s = readBusinessSettings(withRepair(
            minimalRepair, R"(,"voucherSettings":{"prefix":"V"},"purchaseSettings":{"x":1})"));
        const boost::json::object json = s.toJson();
        QCOMPARE(json.at("voucherSettings"), boost::json::value(boost::json::object()));
        QCOMPARE(json.at("purchaseSettings"), boost::json::value(boost::json::object()));
    }

    void featuresKeepTheServersOrder()
    {
        const RepairModuleSettings r = RepairModuleSettings::fromJson(
            codec::parseObject(R"({"formFieldLines":{"additional":[],"general":[]},"features":)"
                               R"({"technician":{"isEnabled":true},"advisor":{},)"
                               R"("attachments":{"isEnabled":false}}})"));
        QStringList keys;
        for (const auto &entry : r.features.entries())
            keys << entry.first;
        QCOMPARE(keys, (QStringList{u"technician"_s, u"advisor"_s, u"attachments"_s}));
        QCOMPARE(QString::fromStdString(codec::encode(r.toJson().at("features"))),
                 uR"({"technician":{"isEnabled":true,"isRequired":null},)"
                 uR"("advisor":{"isEnabled":null,"isRequired":null},)"
                 uR"("attachments":{"isEnabled":false,"isRequired":null}})"_s);
    }

    void featureSwitches_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << u"technician"_s << true;
        QTest::newRow("isEnabled absent") << u"advisor"_s << false;
        QTest::newRow("isEnabled false") << u"attachments"_s << false;
        QTest::newRow("missing from the map") << u"password"_s << false;
        QTest::newRow("keys match exactly") << u"Technician"_s << false;
    }

    void featureSwitches()
    {
        QFETCH(QString, key);
        QFETCH(bool, enabled);
        RepairModuleSettings r;
        r.features[u"technician"_s].isEnabled = true;
        r.features[u"advisor"_s].isRequired = true;
        r.features[u"attachments"_s].isEnabled = false;
        QCOMPARE(r.isFeatureEnabled(key), enabled);
    }

    void switchingAFeatureKeepsItsPlace()
    {
        RepairModuleSettings r;
        r.features[u"technician"_s].isEnabled = false;
        r.features[u"advisor"_s].isEnabled = false;
        r.features[u"technician"_s].isEnabled = true;
        QCOMPARE(r.features.size(), 2);
        QCOMPARE(r.features.entries().first().first, u"technician"_s);
        QVERIFY(r.isFeatureEnabled(u"technician"));
    }

    // What the session holds before the first sign-in reply.
    void initialRecord()
    {
        const BusinessSettings s;
        QCOMPARE(s.crmModuleSettings.contactFormLines, std::optional(FormFieldLines()));
        QCOMPARE(s.crmModuleSettings.companyFormLines, std::optional(FormFieldLines()));
        QVERIFY(s.crmModuleSettings.leadSources.isEmpty());
        QVERIFY(!s.repairModuleSettings.labels);
        QVERIFY(!s.repairModuleSettings.spareParts);
        QCOMPARE(s.repairModuleSettings.features.size(), 0);
        QCOMPARE(s.accountingSettings.isZOZEnabled, true);
        QCOMPARE(s.notificationSettings.whatsApp.invoiceDocType, u"pdf"_s);
        // Written and read again, it is still the same record.
        QCOMPARE(BusinessSettings::fromJson(s.toJson()), s);
    }
};

ORVANE_TEST_GUILESS_MAIN(TstBusinessSettings)
#include "tst_business_settings.moc"
