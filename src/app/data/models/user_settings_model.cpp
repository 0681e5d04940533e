#include "app/data/models/user_settings_model.h"

#include "app/data/json/codec.h"
#include "app/data/models/settings_sections.h"

using namespace Qt::StringLiterals;
using settings_sections::readSection;
using settings_sections::writeSection;

SecuritySettings SecuritySettings::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    SecuritySettings m;
    m.isMPINEnabled = r.flag("isMPINEnabled").value_or(false);
    m.isBiometricEnabled = r.flag("isBiometricEnabled").value_or(false);
    m.mpin = r.text("mpin");
    return m;
}

boost::json::object SecuritySettings::toJson() const
{
    codec::Writer w;
    w.add("isMPINEnabled", isMPINEnabled)
        .add("isBiometricEnabled", isBiometricEnabled)
        .add("mpin", mpin);
    return w.take();
}

UserSettingsModel::PosSettings
UserSettingsModel::PosSettings::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    PosSettings m;
    m.isProductImageEnabled = r.flag("isProductImageEnabled").value_or(false);
    m.isCustomerDialogEnabled = r.flag("isCustomerDialogEnabled").value_or(false);
    m.posLayout = r.text("posLayout");
    m.taxTreatment = r.text("taxTreatment").value_or(u"Inclusive"_s);
    m.defualtCustomer = r.text("defualtCustomer");
    m.defaultBankAcc = r.text("defaultBankAcc");
    m.defaultCashAcc = r.text("defaultCashAcc");
    return m;
}

boost::json::object UserSettingsModel::PosSettings::toJson() const
{
    codec::Writer w;
    w.add("isProductImageEnabled", std::optional(isProductImageEnabled))
        .add("isCustomerDialogEnabled", std::optional(isCustomerDialogEnabled))
        .add("posLayout", posLayout)
        .add("taxTreatment", taxTreatment)
        .add("defualtCustomer", defualtCustomer)
        .add("defaultBankAcc", defaultBankAcc)
        .add("defaultCashAcc", defaultCashAcc);
    return w.take();
}

UserSettingsModel UserSettingsModel::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    UserSettingsModel m;
    m.posSettings = readSection<PosSettings>(r, "posSettings");
    m.appTheme = r.text("appTheme");
    m.security = readSection<SecuritySettings>(r, "security");
    return m;
}

boost::json::object UserSettingsModel::toJson() const
{
    codec::Writer w;
    writeSection(w, "posSettings", posSettings);
    w.add("appTheme", appTheme);
    writeSection(w, "security", security);
    return w.take();
}
