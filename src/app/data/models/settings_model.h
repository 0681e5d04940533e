#pragma once

// The device's own settings, stored as one JSON text under "settingsData". They belong to the
// device, not to a user or a business. A default-constructed SettingsModel is the empty record
// the session starts with (every field absent).

#include "app/data/models/theme_model.h"

#include <QString>

#include <boost/json.hpp>

#include <optional>
#include <string>
#include <string_view>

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

        static PosSettings fromJson(const boost::json::object &json);
        boost::json::object toJson() const;
        friend bool operator==(const PosSettings &, const PosSettings &) = default;
    };

    // Which invoice print engines run on this device ("Printer V1" / "Printer V2"); absent
    // counts as off.
    class Printer
    {
    public:
        std::optional<bool> isPosPrinterActive;
        std::optional<bool> isPdfPrinterActive;

        static Printer fromJson(const boost::json::object &json);
        boost::json::object toJson() const;
        friend bool operator==(const Printer &, const Printer &) = default;
    };

    class Production
    {
    public:
        std::optional<bool> isNegativeStock;

        static Production fromJson(const boost::json::object &json);
        boost::json::object toJson() const;
        friend bool operator==(const Production &, const Production &) = default;
    };

    // The local WhatsApp bot; a change takes effect after a restart.
    class WhatsApp
    {
    public:
        std::optional<bool> isBotActive;

        static WhatsApp fromJson(const boost::json::object &json);
        boost::json::object toJson() const;
        friend bool operator==(const WhatsApp &, const WhatsApp &) = default;
    };

    // Carried only; no behaviour depends on it.
    class Sms
    {
    public:
        std::optional<bool> isCustomActive;
        std::optional<bool> isApiActive;
        std::optional<QString> customTemplate;

        static Sms fromJson(const boost::json::object &json);
        boost::json::object toJson() const;
        friend bool operator==(const Sms &, const Sms &) = default;
    };

    class Notification
    {
    public:
        std::optional<WhatsApp> whatsApp;
        std::optional<Sms> sms;

        static Notification fromJson(const boost::json::object &json);
        boost::json::object toJson() const;
        friend bool operator==(const Notification &, const Notification &) = default;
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

        static RepairNotification fromJson(const boost::json::object &json);
        boost::json::object toJson() const;
        friend bool operator==(const RepairNotification &, const RepairNotification &) = default;
    };

    class Repair
    {
    public:
        std::optional<RepairNotification> repairNotification;

        static Repair fromJson(const boost::json::object &json);
        boost::json::object toJson() const;
        friend bool operator==(const Repair &, const Repair &) = default;
    };

    std::optional<QString> logoPath;
    // Carried only; no behaviour depends on it.
    std::optional<QString> defaultPosPrinterDesign;
    std::optional<Printer> printer;
    std::optional<Notification> notification;
    std::optional<Repair> repair;
    std::optional<ThemeModel> theme;
    std::optional<Production> production;
    std::optional<PosSettings> posSettings;

    static SettingsModel fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const SettingsModel &, const SettingsModel &) = default;
};

// The "settingsData" text. Reading throws codec::ReadError on text that is not a JSON object
// or holds a value of another type than the record's.
SettingsModel settingsModelFromJson(std::string_view text);
std::string settingsModelToJson(const SettingsModel &settings);
