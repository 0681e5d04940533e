#include "app/data/models/user_settings_model.h"
#include "record_test_support.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

UserSettingsModel readUserSettings(std::string_view json)
{
    return UserSettingsModel::fromJson(codec::parseObject(json));
}

} // namespace

class TstUserSettingsModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void emptyObjectGivesDefaults()
    {
        const UserSettingsModel s = readUserSettings("{}");
        QCOMPARE(s.posSettings.taxTreatment, u"Inclusive"_s);
        QCOMPARE(s.posSettings.isProductImageEnabled, false);
        QCOMPARE(s.posSettings.isCustomerDialogEnabled, false);
        QCOMPARE(s.appTheme, std::optional<QString>());
        QCOMPARE(s.security.isMPINEnabled, std::optional(false));
        QCOMPARE(s.security.isBiometricEnabled, std::optional(false));
        QCOMPARE(s.security.mpin, std::optional<QString>());
        QCOMPARE(QString::fromStdString(codec::encode(s.toJson())),
                 uR"({"posSettings":{"isProductImageEnabled":false,)"
                 uR"("isCustomerDialogEnabled":false,"posLayout":null,"taxTreatment":"Inclusive",)"
                 uR"("defualtCustomer":null,"defaultBankAcc":null,"defaultCashAcc":null},)"
                 uR"("appTheme":null,"security":{"isMPINEnabled":false,)"
                 uR"("isBiometricEnabled":false,"mpin":null}})"_s);
    }

    // The device's layout number is an integer; the user record's posLayout is a text.
    void posLayoutIsAText()
    {
        QVERIFY_THROWS_EXCEPTION(codec::ReadError,
                                 readUserSettings(R"({"posSettings":{"posLayout":2}})"));
        QCOMPARE(readUserSettings(R"({"posSettings":{"posLayout":"2"}})").posSettings.posLayout,
                 std::optional(u"2"_s));
    }

    // What the session holds before the first sign-in reply.
    void initialRecord()
    {
        const UserSettingsModel s;
        QCOMPARE(s.posSettings.taxTreatment, u"Inclusive"_s);
        QCOMPARE(s.appTheme, std::optional(QString()));
        QVERIFY(!s.security.isMPINEnabled);
        QVERIFY(!s.security.isBiometricEnabled);
        QVERIFY(!s.security.mpin);
        QCOMPARE(QString::fromStdString(codec::encode(s.toJson()["appTheme"])), u"\"\""_s);
    }
};

ORVANE_TEST_GUILESS_MAIN(TstUserSettingsModel)
#include "tst_user_settings_model.moc"
