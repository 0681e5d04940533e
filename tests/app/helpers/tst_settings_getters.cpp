#include "app/core/container.h"
#include "app/data/json/codec.h"
#include "app/helpers/settings_getters.h"
#include "app/session/session_state.h"
#include "app/session/userstate_controller.h"
#include "app/widgets/snackbar.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The smallest business settings record the reader accepts.
const QByteArray bareBusinessSettings =
    R"({"repairModuleSettings":{"formFieldLines":{"additional":[],"general":[]},"features":{}}})";

boost::json::object parseObject(const QByteArray &text)
{
    return boost::json::parse(boost::json::string_view(text.constData(), std::size_t(text.size())))
        .as_object();
}

} // namespace

class TstSettingsGetters : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    FakeServer *m_server = nullptr;
    SessionState *m_session = nullptr;

    void signInAdmin()
    {
        m_session = &m_fixture->session();
        UserModel admin;
        admin.id = u"u1"_s;
        admin.admin = true;
        m_session->user = admin;
    }

    boost::json::object sentBody() const { return parseObject(m_server->requests().last().body); }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_server = &m_fixture->server();
    }

    void cleanup()
    {
        m_session = nullptr;
        m_fixture.reset();
    }

    // Screens ask before anyone has signed in; every getter then gives its "not set" value.
    void gettersWithoutASession()
    {
        Container::remove<UserstateController>({}, true);
        QCOMPARE(isGSTEnabled(), false);
        QCOMPARE(isZOZEnabled(), true);
        QCOMPARE(whatsAppBotAttachmentType(), u"pdf"_s);
        QCOMPARE(defaultPOSTaxTreatmentMode(), u"Inclusive"_s);
        QCOMPARE(barcodeLabelSecretCode(), QString());
        QCOMPARE(isLocalWhatsappBotEnabled(), false);
        QCOMPARE(isMPINEnabled(), false);
        QCOMPARE(isPlaygroundModeActive(), false);
        QCOMPARE(isTestModeEnabled(), false);
    }

    // Nullable fields read as their "not set" value; set ones come through.
    void gettersReadTheSession()
    {
        signInAdmin();
        QCOMPARE(barcodeLabelSecretCode(), QString());
        QCOMPARE(defaultPOSCustomerId(), QString());
        QCOMPARE(isMPINEnabled(), false);
        QCOMPARE(isLocalWhatsappBotEnabled(), false); // no notification section at all

        m_session->businessSettings.update([](BusinessSettings &b) {
            b.barcodeLableSettings.itemCostSecretCode = u"MAKEPROFIT"_s;
            b.taxSettings.isGSTEnabled = true;
            b.notificationSettings.whatsApp.invoiceDocType = u"image"_s;
        });
        m_session->userSettings.update([](UserSettingsModel &u) {
            u.security.isMPINEnabled = true;
            u.posSettings.defualtCustomer = u"c9"_s;
        });
        BusinessModel business;
        business.playground = Playground{};
        business.playground->isForPlayground = true;
        m_session->business = business;

        QCOMPARE(barcodeLabelSecretCode(), u"MAKEPROFIT"_s);
        QVERIFY(isGSTEnabled());
        QCOMPARE(whatsAppBotAttachmentType(), u"image"_s);
        QVERIFY(isMPINEnabled());
        QCOMPARE(defaultPOSCustomerId(), u"c9"_s);
        QVERIFY(isPlaygroundModeActive());
    }

    void savingABusinessSectionSendsOnlyThatSection_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("tax: GST before VAT")
            << u"taxSettings"_s << QByteArray(R"("isGSTEnabled":true,"isVATEnabled":false)");
        QTest::newRow("unknown section") << u"voucherSettings"_s << QByteArray("{}");
    }
    void savingABusinessSectionSendsOnlyThatSection()
    {
        QFETCH(QString, section);
        QFETCH(QByteArray, sent);
        signInAdmin();
        BusinessSettings edited = m_session->businessSettings();
        edited.taxSettings.isGSTEnabled = true;
        m_server->onJson(u"PATCH"_s, u"settings/business-settings/update"_s, 200,
                         R"({"success":true,"data":)" + bareBusinessSettings + '}');

        QVERIFY(QCoro::waitFor(saveSettingsHelper(section, edited)));
        QCOMPARE(m_server->requests().size(), 1);
        const QByteArray body = m_server->requests().first().body;
        if (sent == "{}")
            QCOMPARE(body, sent);
        else
            QVERIFY2(body.startsWith(QByteArray("{\"" + section.toUtf8() + "\":{")) &&
                         body.contains(sent),
                     body.constData());
        // The server's record replaces the session's, even for a section it did not name.
        QCOMPARE(m_session->businessSettings().taxSettings.isGSTEnabled, false);
    }

    // Changing the business's settings needs "Modify Settings": a clerk without it is told so
    // and nothing is sent.
    void businessSettingsNeedThePermission()
    {
        m_session = &m_fixture->session();
        UserModel clerk;
        clerk.id = u"u2"_s;
        clerk.role = UserRoleModel{};
        m_session->user = clerk;
        m_server->onJson(u"PATCH"_s, u"*"_s, 200, R"({"success":true})");

        QVERIFY(!QCoro::waitFor(saveSettingsHelper(u"taxSettings"_s, {})));
        QVERIFY(m_server->requests().isEmpty());
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"You Are Not Authorized For This"_s});
    }

    // The edited copy is what is sent; the session keeps the server's last record until a reply
    // grants the save, so nothing of a refused or failed change stays in force. Each failure is
    // told once: a refusal in the server's words (or what failed), a failed call in the standard
    // text and then what failed; words of a reply that did not mean to refuse are not a reason.
    void failedSaveLeavesTheSessionAsItWas_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("toasts");
        const QString business = u"Business Settings Update Failed"_s;
        const QString user = u"User Settings Update Failed"_s;
        QTest::newRow("refused") << 400 << QByteArray(R"({"response":"No"})")
                                 << QStringList{u"No"_s, business, u"No"_s, user};
        QTest::newRow("server error") << 500 << QByteArray(R"({"response":"Down"})")
                                      << QStringList{u"Down"_s, business, u"Down"_s, user};
        QTest::newRow("success false")
            << 200 << QByteArray(R"({"success":false,"data":{}})") << QStringList{business, user};
        QTest::newRow("success false with a reason")
            << 200 << QByteArray(R"({"success":false,"response":"Locked","data":{}})")
            << QStringList{u"Locked"_s, u"Locked"_s};
        QTest::newRow("no success") << 200 << QByteArray(R"({"response":"Updated","data":{}})")
                                    << QStringList{business, user};
        QTest::newRow("no data") << 200 << QByteArray(R"({"success":true})")
                                 << QStringList{business, user};
    }
    void failedSaveLeavesTheSessionAsItWas()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, toasts);
        signInAdmin();
        BusinessSettings business = m_session->businessSettings();
        business.taxSettings.isGSTEnabled = true;
        UserSettingsModel user = m_session->userSettings();
        user.security.isMPINEnabled = true;
        m_server->onJson(u"PATCH"_s, u"*"_s, status, reply);

        QVERIFY(!QCoro::waitFor(saveSettingsHelper(u"taxSettings"_s, business)));
        QVERIFY(!QCoro::waitFor(saveUserSettingsHelper(u"security"_s, user)));
        QCOMPARE(m_server->requests().size(), 2);
        QVERIFY(m_server->requests().first().body.contains(R"("isGSTEnabled":true)"));
        QVERIFY(m_server->requests().last().body.contains(R"("isMPINEnabled":true)"));
        QVERIFY(!m_session->businessSettings().taxSettings.isGSTEnabled);
        QVERIFY(!m_session->userSettings().security.isMPINEnabled.value_or(false));
        QCOMPARE(m_fixture->toasts().texts(), toasts);
    }

    void savingAUserSection_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("security") << u"security"_s << QStringList{u"security"_s};
        QTest::newRow("pos") << u"posSettings"_s << QStringList{u"posSettings"_s};
        QTest::newRow("other") << u"theme"_s << QStringList{};
    }
    void savingAUserSection()
    {
        QFETCH(QString, section);
        QFETCH(QStringList, keys);
        signInAdmin();
        m_server->onJson(u"PATCH"_s, u"settings/user-settings/update"_s, 200,
                         R"({"success":true,"data":{"posSettings":{"taxTreatment":"Exclusive"}}})");

        QVERIFY(QCoro::waitFor(saveUserSettingsHelper(section, m_session->userSettings())));
        QStringList sentKeys;
        for (const auto &member : sentBody())
            sentKeys.append(QString::fromUtf8(member.key().data(), qsizetype(member.key().size())));
        QCOMPARE(sentKeys, keys);
        QCOMPARE(defaultPOSTaxTreatmentMode(), u"Exclusive"_s);
    }

    void sparePartStartStatus_data()
    {
        QTest::addColumn<std::optional<SpareParts>>("section");
        QTest::addColumn<QString>("status");
        QTest::newRow("no section") << std::optional<SpareParts>() << u"Requested"_s;
        QTest::newRow("approval unset")
            << std::optional(SpareParts{std::nullopt, u"Used"_s}) << u"Requested"_s;
        QTest::newRow("approval required")
            << std::optional(SpareParts{true, u"Fitted"_s}) << u"Requested"_s;
        QTest::newRow("no approval, own status")
            << std::optional(SpareParts{false, u"Fitted"_s}) << u"Fitted"_s;
        QTest::newRow("no approval, no status")
            << std::optional(SpareParts{false, std::nullopt}) << u"Used"_s;
    }

    void sparePartStartStatus()
    {
        QFETCH(std::optional<SpareParts>, section);
        QFETCH(QString, status);
        QCOMPARE(::sparePartStartStatus(section), status);
    }
};

ORVANE_TEST_MAIN(TstSettingsGetters)
#include "tst_settings_getters.moc"
