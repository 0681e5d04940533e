#pragma once

// Server-side settings of the signed-in user. A default-constructed UserSettingsModel is the
// record the session holds before the first sign-in reply: POS switches off, "Inclusive" tax
// treatment, an empty `appTheme` text and a security section with every field absent.

#include <QString>

#include <boost/json.hpp>

#include <optional>

class SecuritySettings
{
public:
    std::optional<bool> isMPINEnabled;
    // Carried only; no behaviour depends on it.
    std::optional<bool> isBiometricEnabled;
    // The user's MPIN: held on the server and in memory only, never in the local store.
    std::optional<QString> mpin;

    static SecuritySettings fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const SecuritySettings &, const SecuritySettings &) = default;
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

        static PosSettings fromJson(const boost::json::object &json);
        boost::json::object toJson() const;
        friend bool operator==(const PosSettings &, const PosSettings &) = default;
    };

    PosSettings posSettings;
    // Carried only; no behaviour depends on it.
    std::optional<QString> appTheme = QString();
    SecuritySettings security;

    static UserSettingsModel fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const UserSettingsModel &, const UserSettingsModel &) = default;
};
