#pragma once

// A repair status: the stages a job sheet passes through, with what each stage asks for.

#include "app/data/json/codec.h"

namespace repair_status_model {

// What a change to the status must carry as attachments. The four limits are always set:
// a rule missing any of them fails the read of the whole status.
struct Attachments
{
    bool isEnabled = false;
    bool isMandatory = false;
    qint64 min = 0;
    qint64 max = 0;
    bool isCameraOnly = false;

    template<typename M = Attachments>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("isEnabled", &M::isEnabled),
                             field("isMandatory", &M::isMandatory), field("min", &M::min),
                             field("max", &M::max),
                             field("isCameraOnly", &M::isCameraOnly, codec::byDefault(false)));
    }
    CODEC_RECORD(Attachments);
};

// The WhatsApp API template of a status. The client does not use its keys, but it holds the
// object as it arrived: the status screen saves the whole status, and writing an empty object
// back would erase the template on the server.
struct WhatsappTemplateApi
{
    boost::json::object json;

    // Copied onto the default heap: the object read lives in the parse that goes with the read.
    static WhatsappTemplateApi fromJson(const boost::json::object &object)
    {
        return {boost::json::object(object, boost::json::storage_ptr())};
    }
    boost::json::object toJson() const { return json; }
    friend bool operator==(const WhatsappTemplateApi &, const WhatsappTemplateApi &) = default;
};

} // namespace repair_status_model

struct RepairStatusModel
{
    std::optional<QString> id;
    std::optional<QString> name;  // what job sheets carry in their `status`
    std::optional<QString> color; // "0xFF" and RRGGBB in upper case
    std::optional<qint64> sortOrder;
    std::optional<QString> type;
    std::optional<bool> isCompleted;
    std::optional<QString> whatsappTemplateLocal;
    std::optional<repair_status_model::WhatsappTemplateApi> whatsappTemplateApi;
    std::optional<bool> isInvoicable;
    std::optional<bool> isAutoAssigedOnInvoicing; // spelt as the server spells it
    std::optional<repair_status_model::Attachments> attachments;

    template<typename M = RepairStatusModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("name", &M::name),
                             field("color", &M::color), field("sortOrder", &M::sortOrder),
                             field("type", &M::type), field("isCompleted", &M::isCompleted),
                             field("whatsappTemplateLocal", &M::whatsappTemplateLocal),
                             field("whatsappTemplateApi", &M::whatsappTemplateApi),
                             field("isInvoicable", &M::isInvoicable),
                             field("isAutoAssigedOnInvoicing", &M::isAutoAssigedOnInvoicing),
                             field("attachments", &M::attachments));
    }
    CODEC_RECORD(RepairStatusModel);
};

QList<RepairStatusModel> repairStatusModelsFromJson(std::string_view text);
