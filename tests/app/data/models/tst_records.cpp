#include "app/data/models/activity_log_model.h"
#include "app/data/models/business_model.h"
#include "app/data/models/business_settings.h"
#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/financial_year_model.h"
#include "app/data/models/media_file_model.h"
#include "app/data/models/printer_model.h"
#include "app/data/models/session_model.h"
#include "app/data/models/settings_model.h"
#include "app/data/models/tax_scheme_model.h"
#include "app/data/models/theme_model.h"
#include "app/data/models/user_model.h"
#include "app/data/models/user_settings_model.h"
#include "record_test_support.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using record_test::codecOf;

namespace {

// One row per record and its recorded fixture; the wrong-type and null rows come from each
// record's field table.
const QList<record_test::RecordCase> recordCases{
    {u"business"_s, codecOf<BusinessModel>(), u"business.json"_s},
    {u"playground"_s, codecOf<Playground>(), u"playground.json"_s},
    {u"partner"_s, codecOf<OrvanePartnerModel>(), u"partner.json"_s},
    {u"partner address"_s, codecOf<business_model::Address>(), u"partner_address.json"_s},
    {u"currency"_s, codecOf<CurrencyModel>(), u"currency.json"_s},
    {u"location address"_s, codecOf<location_model::Address>(), u"location_address.json"_s},
    {u"location"_s, codecOf<LocationModel>(), u"location.json"_s},
    {u"user"_s, codecOf<UserModel>(), u"user.json"_s},
    {u"role"_s, codecOf<UserRoleModel>(), u"user_role.json"_s},
    {u"tax scheme"_s, codecOf<TaxSchemeModel>(), u"tax_scheme.json"_s},
    {u"media"_s, codecOf<MediaModel>(), u"media.json"_s},
    {u"media file"_s, codecOf<MediaFileModel>(), u"media_file.json"_s},
    {u"activity log"_s, codecOf<ActivityLogModel>(), u"activity_log.json"_s},
    {u"financial year"_s, codecOf<FinancialYearModel>(), u"financial_year.json"_s},
    {u"session"_s, codecOf<SessionModel>(), u"session.json"_s},
    {u"printer"_s, codecOf<PrinterModel>(), u"printer.json"_s},
    {u"custom field"_s, codecOf<CustomFieldWidgetModel>(), u"custom_field.json"_s},
    {u"option"_s, codecOf<OptionModel>(), u"option.json"_s},
    {u"business settings"_s, codecOf<BusinessSettings>(), u"settings/business_settings.json"_s},
    {u"repair"_s, codecOf<RepairModuleSettings>(), u"settings/repair_module_settings.json"_s},
    {u"labels"_s, codecOf<RepairLabels>(), u"settings/repair_labels.json"_s},
    {u"form fields"_s, codecOf<FormFieldLines>(), u"settings/form_field_lines.json"_s},
    {u"spare parts"_s, codecOf<SpareParts>(), u"settings/spare_parts.json"_s},
    {u"bundle entry"_s, codecOf<BundleEntry>(), u"settings/bundle_entry.json"_s},
    {u"feature"_s, codecOf<RepairModuleSettings::Feature>(), u"settings/repair_feature.json"_s},
    {u"crm"_s, codecOf<CRMModuleSettings>(), u"settings/crm_module_settings.json"_s},
    {u"lead source"_s, codecOf<LeadSourceModel>(), u"settings/lead_source.json"_s},
    {u"inventory"_s, codecOf<InventorySettings>(), u"settings/inventory_settings.json"_s},
    {u"general"_s, codecOf<GeneralSettings>(), u"settings/general_settings.json"_s},
    {u"barcode labels"_s, codecOf<BarcodeLabelSettings>(),
     u"settings/barcode_label_settings.json"_s},
    {u"business pos"_s, codecOf<BusinessSettings::PosSettings>(),
     u"settings/business_pos_settings.json"_s},
    {u"tax"_s, codecOf<TaxSettings>(), u"settings/tax_settings.json"_s},
    {u"accounting"_s, codecOf<AccountingSettings>(), u"settings/accounting_settings.json"_s},
    {u"business notification"_s, codecOf<NotificationSettings>(),
     u"settings/notification_settings.json"_s},
    {u"business whatsapp"_s, codecOf<WhatsAppSettings>(), u"settings/whatsapp_settings.json"_s},
    {u"device settings"_s, codecOf<SettingsModel>(), u"settings/local_settings.json"_s},
    {u"device pos"_s, codecOf<SettingsModel::PosSettings>(), u"settings/local_pos_settings.json"_s},
    {u"device printer"_s, codecOf<SettingsModel::Printer>(), u"settings/local_printer.json"_s},
    {u"device production"_s, codecOf<SettingsModel::Production>(),
     u"settings/local_production.json"_s},
    {u"device notification"_s, codecOf<SettingsModel::Notification>(),
     u"settings/local_notification.json"_s},
    {u"device whatsapp"_s, codecOf<SettingsModel::WhatsApp>(), u"settings/local_whatsapp.json"_s},
    {u"device sms"_s, codecOf<SettingsModel::Sms>(), u"settings/local_sms.json"_s},
    {u"device repair"_s, codecOf<SettingsModel::Repair>(), u"settings/local_repair.json"_s},
    {u"repair notification"_s, codecOf<SettingsModel::RepairNotification>(),
     u"settings/local_repair_notification.json"_s},
    {u"theme"_s, codecOf<ThemeModel>(), u"settings/theme.json"_s},
    {u"palette"_s, codecOf<ThemeColorModel>(), u"settings/theme_color.json"_s},
    {u"nav bar"_s, codecOf<NavBarTheme>(), u"settings/nav_bar_theme.json"_s},
    {u"gradients"_s, codecOf<Gradients>(), u"settings/gradients.json"_s},
    {u"gradient"_s, codecOf<GradientThemeModel>(), u"settings/gradient_theme.json"_s},
    {u"user settings"_s, codecOf<UserSettingsModel>(), u"settings/user_settings.json"_s},
    {u"user pos"_s, codecOf<UserSettingsModel::PosSettings>(),
     u"settings/user_pos_settings.json"_s},
    {u"security"_s, codecOf<SecuritySettings>(), u"settings/security_settings.json"_s},
};

} // namespace

// The checks every record with a field table must pass against its recorded fixture.
class TstRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixtureWrittenBack_data() { record_test::addFixtureRows(recordCases); }
    void fixtureWrittenBack() { record_test::checkFixtureWrittenBack(); }
    void wrongTypeFails_data() { record_test::addWrongTypeRows(recordCases); }
    void wrongTypeFails() { record_test::checkWrongTypeFails(); }
    void nullReadsAsAbsent_data() { record_test::addNullKeyRows(recordCases); }
    void nullReadsAsAbsent() { record_test::checkNullReadsAsAbsent(); }

    // The sections this client ignores are never read, whatever they hold, and go back as {}.
    void ignoredSectionsAreNotRead()
    {
        const std::string text = record_test::fixture(u"settings/business_settings.json"_s);
        boost::json::object o = codec::parseObject(text);
        o["voucherSettings"] = 5;
        o["purchaseSettings"] = "anything";
        QCOMPARE(
            QString::fromStdString(codec::encode(codec::write(codec::read<BusinessSettings>(o)))),
            QString::fromStdString(record_test::compact(text)));
    }
};

ORVANE_TEST_GUILESS_MAIN(TstRecords)
#include "tst_records.moc"
