#include "app/helpers/settings_getters.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/modules/settings/controllers/settings_controller.h"
#include "app/session/print_template_store.h"
#include "app/theme/theme_config_controller.h"
#include "app/theme/theme_helper.h"
#include "settings_test_support.h"
#include "support/bad_pictures.h"
#include "support/test_main.h"

#include <QImage>

#include <QSignalSpy>
#include <QTest>
#include <boost/json/parse.hpp>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

const QString businessPath = u"settings/business-settings/update"_s;
const QString userPath = u"settings/user-settings/update"_s;
const QString selfUpdatePath = u"business/self-update"_s;

QString writePicture(const QString &folder, const QString &name)
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    const QString path = folder + u'/' + name;
    return picture.save(path, "PNG") ? path : QString();
}

} // namespace

class TstSettingsController : public QObject
{
    Q_OBJECT

    SettingsSession m_session;
    std::unique_ptr<SettingsController> m_controller;

    SettingsController &c() { return *m_controller; }
    void fresh() { m_controller = std::make_unique<SettingsController>(); }
    template<typename T>
    static void run(QCoro::Task<T> task)
    {
        QCoro::waitFor(std::move(task));
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_session.start());
        fresh();
    }
    void cleanup()
    {
        m_controller.reset();
        m_session.stop();
    }

    // Thirteen sections whoever signs in; "Company" and "Import" ask for "Modify Settings".
    void listsTheThirteenSectionsOnGeneral()
    {
        QStringList titles;
        QStringList guarded;
        for (const SettingsDrawerModel &item : c().drawerItems) {
            titles.append(item.title);
            if (!item.permissions.isEmpty())
                guarded.append(item.title + u": "_s + item.permissions.join(u", "_s));
        }
        QCOMPARE(titles,
                 (QStringList{u"General"_s, u"Company"_s, u"POS"_s, u"Inventory"_s, u"Printer"_s,
                              u"Voucher"_s, u"Accounting"_s, u"Tax"_s, u"Barcode"_s,
                              u"Production"_s, u"Notification"_s, u"Import"_s, u"About"_s}));
        QCOMPARE(guarded,
                 (QStringList{u"Company: Modify Settings"_s, u"Import: Modify Settings"_s}));
        QCOMPARE(c().selectedIndex(), 0);
    }

    // A switch sends its whole section in the record's key order and tells its own success.
    void aSwitchSavesItsSection_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("message");
        QTest::newRow("multi price group")
            << int(SettingsSection::inventory)
            << QByteArray(R"({"inventorySettings":{"isPriceGroupEnabled":true,)"
                          R"("isStrictBatchingEnabled":false,"isProductImageEnabled":false,)"
                          R"("isMrpDisabled":false,"isStockTransferEnabled":true}})")
            << u"Inventory settings has been updated"_s;
        QTest::newRow("account groups")
            << int(SettingsSection::accounting)
            << QByteArray(R"({"accountingSettings":{"isCostCenterEnabled":false,)"
                          R"("isZOZEnabled":true,"isAccountGroupEnabled":true}})")
            << u"Accounting settings has been updated"_s;
        QTest::newRow("GST")
            << int(SettingsSection::tax)
            << QByteArray(R"({"taxSettings":{"isTaxFirstEnabled":false,"isGSTEnabled":true,)"
                          R"("isVATEnabled":false}})")
            << u"Tax settings has been updated"_s;
    }
    void aSwitchSavesItsSection()
    {
        QFETCH(int, section);
        QFETCH(QByteArray, sent);
        QFETCH(QString, message);
        m_session.session().businessSettings.update(
            [](BusinessSettings &b) { b.inventorySettings.isStockTransferEnabled = true; });
        // The server answers with the section saved, as it keeps it.
        const QByteArray inner = sent.mid(1, sent.size() - 2);
        m_session.server().onJson(u"PATCH"_s, businessPath, 200, businessSettingsReply(inner));

        switch (SettingsSection(section)) {
        case SettingsSection::inventory:
            run(c().setFlag(&InventorySettings::isPriceGroupEnabled, true));
            break;
        case SettingsSection::accounting:
            run(c().setFlag(&AccountingSettings::isAccountGroupEnabled, true));
            break;
        default: run(c().setFlag(&TaxSettings::isGSTEnabled, true)); break;
        }
        QCOMPARE(m_session.businessSaves(), QList<QByteArray>{sent});
        QCOMPARE(m_session.toasts().texts(), QStringList{message});
        // The session took the server's record; the screen shows it.
        QCOMPARE(c().settingsData()(), m_session.session().businessSettings());
        const boost::json::object sentObject =
            boost::json::parse(std::string_view(sent.constData(), std::size_t(sent.size())))
                .as_object();
        const boost::json::key_value_pair &sentSection = *sentObject.begin();
        QVERIFY(m_session.session().businessSettings().toJson().at(sentSection.key()) ==
                sentSection.value());
    }

    // A user without "Modify Settings" is told so; nothing is sent and the switch stays off.
    void aRefusedUserChangesNothing()
    {
        m_session.signInAs({u"View All Sales"_s});
        run(c().setFlag(&InventorySettings::isPriceGroupEnabled, true));
        QVERIFY(m_session.server().requests().isEmpty());
        QCOMPARE(m_session.toasts().texts(), QStringList{u"You Are Not Authorized For This"_s});
        QVERIFY(!c().settingsData()().inventorySettings.isPriceGroupEnabled);
        QVERIFY(!isPriceGroupEnabled());
    }

    // A save the server does not grant leaves nothing of its change in force: the session keeps
    // its record, the switch goes back, a typed text stays in its input, and the next save does
    // not carry the refused value.
    void aFailedSaveLeavesNothingInForce_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("told");
        QTest::newRow("server error") << 500 << QByteArray(R"({"response":"Down"})") << u"Down"_s;
        QTest::newRow("refused") << 200 << QByteArray(R"({"success":false,"response":"No"})")
                                 << u"No"_s;
        QTest::newRow("no success")
            << 200 << businessSettingsReply().replace(R"("success":true,)", "")
            << u"Business Settings Update Failed"_s;
    }
    void aFailedSaveLeavesNothingInForce()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QString, told);
        m_session.server().onJson(u"PATCH"_s, businessPath, status, reply);
        c().upiIdController = u"shop@upi"_s;
        run(c().setArabic(true));
        QCOMPARE(m_session.businessSaves().size(), 1);
        QVERIFY(m_session.toasts().texts().contains(told));
        QVERIFY(!m_session.toasts().texts().contains(u"Settings has been updated"_s));
        QVERIFY(!c().settingsData()().generalSettings.isArabicEnabled);
        QVERIFY(!isArabicEnabled());
        QCOMPARE(m_session.session().businessSettings().generalSettings.upiId, std::nullopt);
        QCOMPARE(c().upiIdController(), u"shop@upi"_s);

        m_session.server().onJson(u"PATCH"_s, businessPath, 200, businessSettingsReply());
        run(c().setPlayground(true));
        QCOMPARE(m_session.businessSaves().size(), 2);
        QVERIFY(m_session.businessSaves().last().contains(R"("isArabicEnabled":false)"));
    }

    // One save of a section at a time: a second flip waits for the first reply and sends the
    // values of its own moment, the first flip's included.
    void quickFlipsSaveOneAfterTheOther()
    {
        m_session.server().onJson(
            u"PATCH"_s, businessPath, 200,
            businessSettingsReply(R"("inventorySettings":{"isPriceGroupEnabled":true,)"
                                  R"("isMrpDisabled":true})"),
            200);
        QCoro::Task<> first = c().setFlag(&InventorySettings::isPriceGroupEnabled, true);
        QCoro::Task<> second = c().setFlag(&InventorySettings::isMrpDisabled, true);
        // Both cards moved at once.
        QVERIFY(c().settingsData()().inventorySettings.isPriceGroupEnabled);
        QVERIFY(c().settingsData()().inventorySettings.isMrpDisabled);
        QCoro::waitFor(std::move(first));
        QCoro::waitFor(std::move(second));
        const QList<QByteArray> sent = m_session.businessSaves();
        QCOMPARE(sent.size(), 2);
        QVERIFY(sent.at(0).contains(R"("isPriceGroupEnabled":true)"));
        QVERIFY(sent.at(0).contains(R"("isMrpDisabled":false)"));
        QVERIFY(sent.at(1).contains(R"("isPriceGroupEnabled":true)"));
        QVERIFY(sent.at(1).contains(R"("isMrpDisabled":true)"));
        QVERIFY(isMrpDisabled());
        QVERIFY(c().settingsData()().inventorySettings.isMrpDisabled);
    }

    // A refusal also drops the flips of that section still waiting: they were made on top of it.
    void aRefusalDropsTheWaitingFlips()
    {
        m_session.server().onJson(u"PATCH"_s, businessPath, 400, R"({"response":"Locked"})", 200);
        QCoro::Task<> first = c().setFlag(&InventorySettings::isPriceGroupEnabled, true);
        QCoro::Task<> second = c().setFlag(&InventorySettings::isMrpDisabled, true);
        QCoro::waitFor(std::move(first));
        QCoro::waitFor(std::move(second));
        QCOMPARE(m_session.businessSaves().size(), 1);
        QCOMPARE(c().settingsData()().inventorySettings, InventorySettings{});
        QVERIFY(!c().isLoading());
    }

    void generalSaveCopiesTheFilledInputs_data()
    {
        QTest::addColumn<QString>("upi");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("typed") << u"shop@upi"_s << u"3"_s
                               << QByteArray(R"({"generalSettings":{"isArabicEnabled":false,)"
                                             R"("upiId":"shop@upi","decimalPoints":3,)"
                                             R"("defaultCountryCode":"91","isMPINEnabled":false,)"
                                             R"("isPlaygroundEnabled":false}})");
        QTest::newRow("emptied keeps the stored")
            << QString() << QString()
            << QByteArray(R"({"generalSettings":{"isArabicEnabled":false,"upiId":"old@upi",)"
                          R"("decimalPoints":2,"defaultCountryCode":"91","isMPINEnabled":false,)"
                          R"("isPlaygroundEnabled":false}})");
    }
    void generalSaveCopiesTheFilledInputs()
    {
        QFETCH(QString, upi);
        QFETCH(QString, points);
        QFETCH(QByteArray, sent);
        m_session.session().businessSettings.update(
            [](BusinessSettings &b) { b.generalSettings.upiId = u"old@upi"_s; });
        fresh();
        QCOMPARE(c().upiIdController(), u"old@upi"_s);
        QCOMPARE(c().decimalPointsController(), u"2"_s);
        c().upiIdController = upi;
        c().decimalPointsController = points;
        m_session.server().onJson(u"PATCH"_s, businessPath, 200, businessSettingsReply());
        run(c().saveGeneralSettings());
        QCOMPARE(m_session.businessSaves(), QList<QByteArray>{sent});
        QCOMPARE(m_session.toasts().texts(), QStringList{u"Settings has been updated"_s});
    }

    // Digits too many for a number are refused under their field's name; nothing is sent and
    // a switch flipped meanwhile stays where it was.
    void decimalPointsTooLongSendNothing()
    {
        c().decimalPointsController = u"99999999999999999999"_s;
        run(c().saveGeneralSettings());
        run(c().setArabic(true));
        QVERIFY(m_session.server().requests().isEmpty());
        QVERIFY(c().decimalPointsController.error().contains(u"Decimal Points"_s));
        QVERIFY(m_session.toasts().texts().first().contains(u"Decimal Points"_s));
        QVERIFY(!c().settingsData()().generalSettings.isArabicEnabled);
    }

    // The theme applies at once and is stored on this device only.
    void aThemeAppliesAtOnceOnThisDevice()
    {
        c().appTheme = u"3.0"_s;
        QCOMPARE(m_session.toasts().texts(), QStringList{u"Green Theme Applied"_s});
        QCOMPARE(ThemeHelper::controller()->selectedTheme().name, std::optional(u"Green Theme"_s));
        QTRY_COMPARE(
            m_session.storedPreference(u"settingsData"_s).toString().contains(u"\"Green Theme\""_s),
            true);
        QVERIFY(m_session.server().requests().isEmpty());
        QVERIFY(m_session.storedPreference(u"invoiceDesign"_s).isUndefined());

        // An identifier no built-in theme bears gives the first one.
        c().setTheme(u"9.9"_s);
        QCOMPARE(ThemeHelper::controller()->selectedTheme().name,
                 std::optional(u"Default Theme"_s));
    }

    // Switching the lock on the first time asks a new MPIN (the pad asks it twice) and saves it;
    // switching it off asks the stored one; a closed pad changes and sends nothing.
    void mpinSwitch_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<bool>("state");
        QTest::addColumn<bool>("padPasses");
        QTest::addColumn<int>("checks");
        QTest::addColumn<int>("creations");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("on, new MPIN")
            << std::optional<QString>() << true << true << 0 << 1
            << QByteArray(R"({"security":{"isMPINEnabled":true,"isBiometricEnabled":false,)"
                          R"("mpin":"1234"}})");
        QTest::newRow("off, stored MPIN")
            << std::optional(u"4321"_s) << false << true << 1 << 0
            << QByteArray(R"({"security":{"isMPINEnabled":false,"isBiometricEnabled":false,)"
                          R"("mpin":"4321"}})");
        QTest::newRow("on again, stored MPIN")
            << std::optional(u"4321"_s) << true << true << 1 << 0
            << QByteArray(R"({"security":{"isMPINEnabled":true,"isBiometricEnabled":false,)"
                          R"("mpin":"4321"}})");
        QTest::newRow("pad closed")
            << std::optional(u"4321"_s) << false << false << 1 << 0 << QByteArray();
    }
    void mpinSwitch()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(bool, state);
        QFETCH(bool, padPasses);
        QFETCH(int, checks);
        QFETCH(int, creations);
        QFETCH(QByteArray, sent);
        m_session.session().userSettings.update([&](UserSettingsModel &u) {
            u.security.mpin = stored;
            u.security.isMPINEnabled = !state;
            u.security.isBiometricEnabled = false;
        });
        m_session.padPasses = padPasses;
        m_session.server().onJson(u"PATCH"_s, userPath, 200,
                                  R"({"success":true,"data":)" +
                                      (sent.isEmpty() ? QByteArray("{}") : sent) + '}');
        run(c().enableMPIN(state));
        QCOMPARE(m_session.checks, checks);
        QCOMPARE(m_session.creations, creations);
        const QList<FakeServer::Request> saves = m_session.requestsTo(u"PATCH"_s, userPath);
        if (sent.isEmpty()) {
            QVERIFY(saves.isEmpty());
            QVERIFY(m_session.toasts().isEmpty());
            QCOMPARE(c().userSettingsData()().security.isMPINEnabled, std::optional(!state));
            return;
        }
        QCOMPARE(saves.size(), 1);
        QCOMPARE(saves.first().body, sent);
        QCOMPARE(m_session.toasts().texts(), QStringList{u"User Settings has been updated"_s});
        QCOMPARE(isMPINEnabled(), state);
    }

    // With the lock on the screen opens only behind the MPIN; the pad may be closed, and then
    // the sections stay shut.
    void theLockGuardsTheScreen_data()
    {
        QTest::addColumn<bool>("padPasses");
        QTest::newRow("right MPIN") << true;
        QTest::newRow("pad closed") << false;
    }
    void theLockGuardsTheScreen()
    {
        QFETCH(bool, padPasses);
        QVERIFY(c().isUnlocked());
        m_session.lockWithMpin(u"1234"_s);
        fresh();
        QVERIFY(!c().isUnlocked());
        m_session.padPasses = padPasses;
        run(c().onReady());
        QCOMPARE(m_session.checks, 1);
        QVERIFY(m_session.lastClosable);
        QCOMPARE(c().isUnlocked(), padPasses);
    }

    // The profile goes as its filled inputs, texts in the record's order, then "folder"; the
    // logo as the file shown, when it is a picture that is still there.
    void profileSave_data()
    {
        QTest::addColumn<QString>("logo"); // "", "png", "text file", "gone"
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("withFile");
        QTest::newRow("name only, no logo") << QString() << true << false;
        QTest::newRow("a picked PNG") << u"png"_s << true << true;
        QTest::newRow("a file that is no picture") << u"text file"_s << false << false;
        QTest::newRow("a cached logo gone") << u"gone"_s << true << false;
    }
    void profileSave()
    {
        QFETCH(QString, logo);
        QFETCH(bool, sent);
        QFETCH(bool, withFile);
        QString path;
        if (logo == u"png"_s) {
            path = writePicture(m_session.dir(), u"logo.png"_s);
        } else if (logo == u"text file"_s) {
            path = m_session.dir() + u"/notes.png"_s;
            QFile notes(path);
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write("not a picture");
        } else if (logo == u"gone"_s) {
            path = m_session.dir() + u"/cached-logo.png"_s;
        }
        c().initBusinessData();
        for (TextField *input :
             {&c().mailIdController, &c().contactNoController, &c().contactNo2Controller,
              &c().websiteController, &c().gstinController})
            *input = QString();
        c().businessNameController = u"X"_s;
        c().businessLogoPath = path;
        m_session.server().onJson(u"PATCH"_s, selfUpdatePath, 200,
                                  R"({"success":true,"data":{"_id":"b1","name":"X"}})");
        run(c().saveBusinessData());

        const QList<FakeServer::Request> saves = m_session.requestsTo(u"PATCH"_s, selfUpdatePath);
        if (!sent) {
            QVERIFY(saves.isEmpty());
            QVERIFY(m_session.toasts().texts().first().startsWith(u"Cannot use \"notes.png\""_s));
            return;
        }
        QCOMPARE(saves.size(), 1);
        const Multipart parts = readMultipart(saves.first().body);
        QCOMPARE(parts.data, QByteArray(R"({"name":"X","folder":"logos"})"));
        QCOMPARE(parts.hasFile, withFile);
        if (withFile) {
            QFile picked(path);
            QVERIFY(picked.open(QIODevice::ReadOnly));
            QCOMPARE(parts.file, picked.readAll());
        }
        QCOMPARE(m_session.toasts().texts().first(), u"Updated, Please restart the app"_s);
        // The session has the saved profile: choosing "Company" again shows it.
        QCOMPARE(m_session.session().business().name, std::optional(u"X"_s));
        c().businessNameController = u"Y"_s;
        c().initBusinessData();
        QCOMPARE(c().businessNameController(), u"X"_s);
    }

    // A reply without the server's grant is no save: the session keeps the old profile, and
    // the failure is told once.
    void profileSaveNeedsTheGrant_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no grant") << 200 << QByteArray(R"({"data":{"name":"X"}})")
                                  << u"Update Failed"_s;
        QTest::newRow("refused") << 200 << QByteArray(R"({"success":false,"response":"No"})")
                                 << u"Update Failed"_s;
        QTest::newRow("server error")
            << 500 << QByteArray(R"({"response":"Server down"})") << u"Server down"_s;
    }
    void profileSaveNeedsTheGrant()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QString, toast);
        c().businessNameController = u"X"_s;
        m_session.server().onJson(u"PATCH"_s, selfUpdatePath, status, reply);
        run(c().saveBusinessData());
        QCOMPARE(m_session.toasts().texts(), QStringList{toast});
        QCOMPARE(m_session.session().business().name, std::optional(u"Shop b1"_s));
    }

    // "Company" fills its inputs from the session each time it is chosen; a contact number kept
    // as a JSON number shows as its digits. A picked image that is no picture is refused.
    void choosingCompanyRefillsItsInputs()
    {
        m_session.session().business.update([](BusinessModel &b) {
            b.contactNo = 9876543210;
            b.contactNo2 = boost::json::value(9123456789.0);
        });
        c().selectSection(c().indexOf(SettingsSection::company));
        QCOMPARE(c().contactNoController(), u"9876543210"_s);
        QCOMPARE(c().contactNo2Controller(), u"9123456789"_s);
        c().businessNameController = u"Edited"_s;
        c().selectSection(c().indexOf(SettingsSection::general));
        c().selectSection(c().indexOf(SettingsSection::company));
        QCOMPARE(c().businessNameController(), u"Shop b1"_s);

        const QString text = m_session.dir() + u"/readme.png"_s;
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("plain words");
        file.close();
        run(c().pickLogoImage(text));
        QCOMPARE(c().businessLogoPath(), QString());
        QVERIFY2(m_session.toasts().texts().first().startsWith(
                     u"Cannot use \"readme.png\": it is not a picture"_s),
                 qPrintable(m_session.toasts().texts().first()));
    }

    // A picture whose header reads but which no view could show is refused when picked, naming
    // it: the logo box keeps the logo it showed instead of an empty placeholder.
    void logoThatCannotBeShownIsRefused_data() { bad_pictures::addRows(); }
    void logoThatCannotBeShownIsRefused()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        const QString shown = writePicture(m_session.dir(), u"shown.png"_s);
        run(c().pickLogoImage(shown));
        QCOMPARE(c().businessLogoPath(), shown);
        m_session.toasts().clear();
        run(c().pickLogoImage(bad_pictures::path(file)));
        QCOMPARE(c().businessLogoPath(), shown);
        QCOMPARE(m_session.toasts().texts().size(), 1);
        QVERIFY2(
            m_session.toasts().texts().first().startsWith(bad_pictures::refusalOf(file, reason)),
            qPrintable(m_session.toasts().texts().first()));
    }

    // The code word is stored as typed and labels write prices in it.
    void barcodeCodeWord()
    {
        c().itemCostSecretCodeController = u"ABCD"_s;
        m_session.server().onJson(
            u"PATCH"_s, businessPath, 200,
            businessSettingsReply(R"("barcodeLableSettings":{"itemCostSecretCode":"ABCD"})"));
        run(c().saveBarcodeLableSettings());
        QCOMPARE(m_session.businessSaves(),
                 QList<QByteArray>{R"({"barcodeLableSettings":{"itemCostSecretCode":"ABCD"}})"});
        QCOMPARE(m_session.toasts().texts(), QStringList{u"Barcode settings has been updated"_s});
        QCOMPARE(TemplateHelper::getPurchaseCode(u"3021"_s), u"DACB"_s);
        QCOMPARE(TemplateHelper::getPurchaseCode(u"3951"_s), u"DB"_s);

        // An empty input keeps the stored code.
        c().itemCostSecretCodeController = QString();
        run(c().saveBarcodeLableSettings());
        QVERIFY(m_session.businessSaves().last().contains(R"("itemCostSecretCode":"ABCD")"));
    }

    // A record without its production entry gets one: the switch does what it says.
    void negativeStockIsStoredOnThisDevice()
    {
        m_session.session().settings.update([](SettingsModel &s) { s.production.reset(); });
        QVERIFY(!c().isNegativeStock());
        run(c().setIsNegativeStock(true));
        QVERIFY(c().isNegativeStock());
        QCOMPARE(m_session.toasts().texts(),
                 QStringList{u"Please restart the app before continue"_s});
        const QString stored = m_session.storedPreference(u"settingsData"_s).toString();
        QVERIFY2(stored.contains(u"\"production\":{\"isNegativeStock\":true}"_s),
                 qPrintable(stored));
        QVERIFY(m_session.server().requests().isEmpty());
    }

    // The design is this device's: stored as its number's text, read back by the next start.
    void invoiceDesignIsStoredAsItsNumber()
    {
        QCOMPARE(c().invoiceTemplate(), u"0"_s);
        c().invoiceTemplate = u"5"_s;
        QTRY_COMPARE(m_session.storedPreference(u"invoiceDesign"_s).toString(), u"5"_s);
        QCOMPARE(PrintTemplateStore::instance()->invoiceDesign(), qint64(5));
        fresh();
        QCOMPARE(c().invoiceTemplate(), u"5"_s);
    }
};

ORVANE_TEST_MAIN(TstSettingsController)
#include "tst_settings_controller.moc"
