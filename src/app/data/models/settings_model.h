#pragma once

// The device's own settings, stored as one JSON text under "settingsData". They belong to the
// device, not to a user or a business. A default-constructed SettingsModel is the empty record
// the session starts with (every field absent).

#include "app/data/json/codec.h"
#include "app/data/models/theme_model.h"

class SettingsModel
{
public:
    // The parts are nested: their names (PosSettings, Printer, Notification, ...) are this
    // record's own, and the business and user settings have records named PosSettings too.

    // POS options of this device. posLayout is 1, 2 or 3 (absent reads as layout 1 where it
    // is used); productDropdownSearchDesign is "simple" or "modern".
    class PosSettings
    {
    public:
        std::optional<qint64> posLayout;
        std::optional<QString> productDropdownSearchDesign;

        template<typename M = PosSettings>
        static constexpr auto fields()
        {
            return codec::fields(codec::field("posLayout", &M::posLayout),
                                 codec::field("productDropdownSearchDesign",
                                              &M::productDropdownSearchDesign,
                                              codec::byDefault(u"modern")));
        }
        CODEC_RECORD(PosSettings);
    };

    // Which invoice print engines run on this device ("Printer V1" / "Printer V2"); absent
    // counts as off.
    class Printer
    {
    public:
        std::optional<bool> isPosPrinterActive;
        std::optional<bool> isPdfPrinterActive;

        template<typename M = Printer>
        static constexpr auto fields()
        {
            return codec::fields(codec::field("isPosPrinterActive", &M::isPosPrinterActive),
                                 codec::field("isPdfPrinterActive", &M::isPdfPrinterActive));
        }
        CODEC_RECORD(Printer);
    };

    class Production
    {
    public:
        std::optional<bool> isNegativeStock;

        template<typename M = Production>
        static constexpr auto fields()
        {
            return codec::fields(
                codec::field("isNegativeStock", &M::isNegativeStock, codec::byDefault(false)));
        }
        CODEC_RECORD(Production);
    };

    // The local WhatsApp bot; a change takes effect after a restart.
    class WhatsApp
    {
    public:
        std::optional<bool> isBotActive;

        template<typename M = WhatsApp>
        static constexpr auto fields()
        {
            return codec::fields(
                codec::field("isBotActive", &M::isBotActive, codec::byDefault(false)));
        }
        CODEC_RECORD(WhatsApp);
    };

    // Carried only; no behaviour depends on it.
    class Sms
    {
    public:
        std::optional<bool> isCustomActive;
        std::optional<bool> isApiActive;
        std::optional<QString> customTemplate;

        template<typename M = Sms>
        static constexpr auto fields()
        {
            using codec::field;
            return codec::fields(field("isCustomActive", &M::isCustomActive),
                                 field("isApiActive", &M::isApiActive),
                                 field("customTemplate", &M::customTemplate));
        }
        CODEC_RECORD(Sms);
    };

    class Notification
    {
    public:
        std::optional<WhatsApp> whatsApp;
        std::optional<Sms> sms;

        template<typename M = Notification>
        static constexpr auto fields()
        {
            return codec::fields(codec::field("whatsApp", &M::whatsApp),
                                 codec::field("sms", &M::sms));
        }
        CODEC_RECORD(Notification);
    };

    // Job-sheet messages: "Local" through the local bot, "Api" through the server.
    class RepairNotification
    {
    public:
        std::optional<bool> isStatusChangeLocal;
        std::optional<bool> isAddJobSheetLocal;
        std::optional<bool> isStatusChangeApi;
        std::optional<bool> isAddJobSheetApi;
        std::optional<QString> localTemplateAddJobSheet;

        template<typename M = RepairNotification>
        static constexpr auto fields()
        {
            using codec::field;
            constexpr auto no = codec::byDefault(false);
            return codec::fields(field("isStatusChangeLocal", &M::isStatusChangeLocal, no),
                                 field("isAddJobSheetLocal", &M::isAddJobSheetLocal, no),
                                 field("localTemplateAddJobSheet", &M::localTemplateAddJobSheet),
                                 field("isStatusChangeApi", &M::isStatusChangeApi, no),
                                 field("isAddJobSheetApi", &M::isAddJobSheetApi, no));
        }
        CODEC_RECORD(RepairNotification);
    };

    class Repair
    {
    public:
        std::optional<RepairNotification> repairNotification;

        template<typename M = Repair>
        static constexpr auto fields()
        {
            return codec::fields(codec::field("repairNotification", &M::repairNotification));
        }
        CODEC_RECORD(Repair);
    };

    std::optional<QString> logoPath;
    // Carried only; no behaviour depends on it.
    std::optional<QString> defaultPosPrinterDesign;
    std::optional<Printer> printer;
    // A device that never stored these two sections still gets them, so the next save writes
    // them.
    std::optional<Notification> notification;
    std::optional<Repair> repair;
    std::optional<ThemeModel> theme;
    std::optional<Production> production;
    std::optional<PosSettings> posSettings;

    template<typename M = SettingsModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("logoPath", &M::logoPath), field("posSettings", &M::posSettings),
            field("defaultPosPrinterDesign", &M::defaultPosPrinterDesign),
            field("repair", &M::repair), field("theme", &M::theme),
            field("production", &M::production, codec::byDefault([] { return Production{false}; })),
            field("printer", &M::printer),
            field("notification", &M::notification, codec::byDefault([] {
                      return Notification{WhatsApp{false}, std::nullopt};
                  })));
    }
    CODEC_RECORD(SettingsModel);
};

// The "settingsData" text. Reading throws codec::ReadError on text that is not a JSON object
// or holds a value of another type than the record's.
SettingsModel settingsModelFromJson(std::string_view text);

std::string settingsModelToJson(const SettingsModel &settings);
