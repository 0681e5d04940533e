#include "app/data/models/settings_model.h"

#include "app/data/json/codec.h"

using namespace Qt::StringLiterals;

SettingsModel::PosSettings SettingsModel::PosSettings::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    PosSettings m;
    m.posLayout = r.whole("posLayout");
    m.productDropdownSearchDesign = r.text("productDropdownSearchDesign").value_or(u"modern"_s);
    return m;
}

boost::json::object SettingsModel::PosSettings::toJson() const
{
    codec::Writer w;
    w.add("posLayout", posLayout).add("productDropdownSearchDesign", productDropdownSearchDesign);
    return w.take();
}

SettingsModel::Printer SettingsModel::Printer::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    Printer m;
    m.isPosPrinterActive = r.flag("isPosPrinterActive");
    m.isPdfPrinterActive = r.flag("isPdfPrinterActive");
    return m;
}

boost::json::object SettingsModel::Printer::toJson() const
{
    codec::Writer w;
    w.add("isPosPrinterActive", isPosPrinterActive).add("isPdfPrinterActive", isPdfPrinterActive);
    return w.take();
}

SettingsModel::Production SettingsModel::Production::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    Production m;
    m.isNegativeStock = r.flag("isNegativeStock").value_or(false);
    return m;
}

boost::json::object SettingsModel::Production::toJson() const
{
    codec::Writer w;
    w.add("isNegativeStock", isNegativeStock);
    return w.take();
}

SettingsModel::WhatsApp SettingsModel::WhatsApp::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    WhatsApp m;
    m.isBotActive = r.flag("isBotActive").value_or(false);
    return m;
}

boost::json::object SettingsModel::WhatsApp::toJson() const
{
    codec::Writer w;
    w.add("isBotActive", isBotActive);
    return w.take();
}

SettingsModel::Sms SettingsModel::Sms::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    Sms m;
    m.isCustomActive = r.flag("isCustomActive");
    m.isApiActive = r.flag("isApiActive");
    m.customTemplate = r.text("customTemplate");
    return m;
}

boost::json::object SettingsModel::Sms::toJson() const
{
    codec::Writer w;
    w.add("isCustomActive", isCustomActive)
        .add("isApiActive", isApiActive)
        .add("customTemplate", customTemplate);
    return w.take();
}

SettingsModel::Notification SettingsModel::Notification::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    Notification m;
    m.whatsApp = r.record<WhatsApp>("whatsApp");
    m.sms = r.record<Sms>("sms");
    return m;
}

boost::json::object SettingsModel::Notification::toJson() const
{
    codec::Writer w;
    w.add("whatsApp", whatsApp).add("sms", sms);
    return w.take();
}

SettingsModel::RepairNotification
SettingsModel::RepairNotification::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    RepairNotification m;
    m.isStatusChangeLocal = r.flag("isStatusChangeLocal").value_or(false);
    m.isAddJobSheetLocal = r.flag("isAddJobSheetLocal").value_or(false);
    m.isStatusChangeApi = r.flag("isStatusChangeApi").value_or(false);
    m.isAddJobSheetApi = r.flag("isAddJobSheetApi").value_or(false);
    m.localTemplateAddJobSheet = r.text("localTemplateAddJobSheet");
    return m;
}

boost::json::object SettingsModel::RepairNotification::toJson() const
{
    codec::Writer w;
    w.add("isStatusChangeLocal", isStatusChangeLocal)
        .add("isAddJobSheetLocal", isAddJobSheetLocal)
        .add("localTemplateAddJobSheet", localTemplateAddJobSheet)
        .add("isStatusChangeApi", isStatusChangeApi)
        .add("isAddJobSheetApi", isAddJobSheetApi);
    return w.take();
}

SettingsModel::Repair SettingsModel::Repair::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    Repair m;
    m.repairNotification = r.record<RepairNotification>("repairNotification");
    return m;
}

boost::json::object SettingsModel::Repair::toJson() const
{
    codec::Writer w;
    w.add("repairNotification", repairNotification);
    return w.take();
}

SettingsModel SettingsModel::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    SettingsModel m;
    m.logoPath = r.text("logoPath");
    m.defaultPosPrinterDesign = r.text("defaultPosPrinterDesign");
    m.printer = r.record<Printer>("printer");
    // A device that never stored these sections still gets them, so the next save writes them.
    m.notification = r.record<Notification>("notification")
                         .value_or(Notification{WhatsApp{false}, std::nullopt});
    m.repair = r.record<Repair>("repair");
    m.theme = r.record<ThemeModel>("theme");
    m.production = r.record<Production>("production").value_or(Production{false});
    m.posSettings = r.record<PosSettings>("posSettings");
    return m;
}

boost::json::object SettingsModel::toJson() const
{
    codec::Writer w;
    w.add("logoPath", logoPath)
        .add("posSettings", posSettings)
        .add("defaultPosPrinterDesign", defaultPosPrinterDesign)
        .add("repair", repair)
        .add("theme", theme)
        .add("production", production)
        .add("printer", printer)
        .add("notification", notification);
    return w.take();
}

SettingsModel settingsModelFromJson(std::string_view text)
{
    return SettingsModel::fromJson(codec::parseObject(text));
}

std::string settingsModelToJson(const SettingsModel &settings)
{
    return codec::encode(settings.toJson());
}
