#pragma once

// Server-side settings of the signed-in user. A default-constructed UserSettingsModel is the
// record the session holds before the first sign-in reply: POS switches off, "Inclusive" tax
// treatment, an empty `appTheme` text and a security section with every field absent.

#include "app/data/json/codec.h"

class SecuritySettings
{
public:
    std::optional<bool> isMPINEnabled;
    // Carried only; no behaviour depends on it.
    std::optional<bool> isBiometricEnabled;
    // The user's MPIN: held on the server and in memory only, never in the local store.
    std::optional<QString> mpin;

    template<typename M = SecuritySettings>
    static constexpr auto fields()
    {
        using codec::field;
        constexpr auto no = codec::byDefault(false);
        return codec::fields(field("isMPINEnabled", &M::isMPINEnabled, no),
                             field("isBiometricEnabled", &M::isBiometricEnabled, no),
                             field("mpin", &M::mpin));
    }
    CODEC_RECORD(SecuritySettings);
};

class UserSettingsModel
{
public:
    // The user's POS defaults. The business settings and the device settings each have a
    // record of the same name, so each lives inside its own settings class.
    class PosSettings
    {
    public:
        bool isProductImageEnabled = false;
        bool isCustomerDialogEnabled = false;
        // Carried only: the layout in use is the device's own setting.
        std::optional<QString> posLayout;
        QString taxTreatment = QStringLiteral("Inclusive");
        std::optional<QString> defualtCustomer;
        std::optional<QString> defaultBankAcc;
        std::optional<QString> defaultCashAcc;

        template<typename M = PosSettings>
        static constexpr auto fields()
        {
            using codec::field;
            constexpr auto no = codec::byDefault(false);
            return codec::fields(
                field("isProductImageEnabled", &M::isProductImageEnabled, no),
                field("isCustomerDialogEnabled", &M::isCustomerDialogEnabled, no),
                field("posLayout", &M::posLayout),
                field("taxTreatment", &M::taxTreatment, codec::byDefault(u"Inclusive")),
                field("defualtCustomer", &M::defualtCustomer),
                field("defaultBankAcc", &M::defaultBankAcc),
                field("defaultCashAcc", &M::defaultCashAcc));
        }
        CODEC_RECORD(PosSettings);
    };

    PosSettings posSettings;
    // Carried only; no behaviour depends on it.
    std::optional<QString> appTheme = QString();
    SecuritySettings security;

    template<typename M = UserSettingsModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("posSettings", &M::posSettings, codec::emptyWhenAbsent),
                             field("appTheme", &M::appTheme),
                             field("security", &M::security, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(UserSettingsModel);
};
