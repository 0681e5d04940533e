#pragma once

// The spare-part lines of a job sheet: the spare used, the part it replaced and its history.

#include "app/data/json/codec.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/user_model.h"

// The part a spare replaces, taken out of the device, and the check it went through.
// `isRejected` and `rejectedBy` are written back too: a whole job-sheet PATCH that left them
// out would clear a failed check on the server.
struct OriginalSpareModel
{
    std::optional<QString> note;
    std::optional<QString> partNumber;
    std::optional<QString> partName;
    std::optional<double> quantity;
    std::optional<QString> condition;
    std::optional<QString> disposalStatus;
    std::optional<bool> isVerified;
    std::optional<UserModel> verifiedBy; // a bare id reads as empty
    std::optional<DateTimeValue> verifiedOn;
    std::optional<bool> isRejected;
    std::optional<UserModel> rejectedBy; // a bare id reads as empty

    template<typename M = OriginalSpareModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("note", &M::note), field("partNumber", &M::partNumber),
                             field("partName", &M::partName), field("quantity", &M::quantity),
                             field("condition", &M::condition),
                             field("disposalStatus", &M::disposalStatus),
                             field("isVerified", &M::isVerified),
                             field("verifiedBy", &M::verifiedBy, codec::recordOrId),
                             field("verifiedOn", &M::verifiedOn, codec::localDate),
                             field("isRejected", &M::isRejected),
                             field("rejectedBy", &M::rejectedBy, codec::recordOrId));
    }
    CODEC_RECORD(OriginalSpareModel);
};

// One step of a spare line's history.
struct SpareLogModel
{
    std::optional<QString> action;
    std::optional<UserModel> performedBy; // a bare id reads as empty
    std::optional<double> quantity;
    std::optional<DateTimeValue> timestamp;
    std::optional<QString> comments;

    template<typename M = SpareLogModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("action", &M::action), field("performedBy", &M::performedBy, codec::recordOrId),
            field("quantity", &M::quantity), field("timestamp", &M::timestamp, codec::localDate),
            field("comments", &M::comments));
    }
    CODEC_RECORD(SpareLogModel);
};

// One spare-part line of a job sheet. The nested records must arrive expanded: an id text in
// their place fails the read.
struct SparesUsedModel
{
    std::optional<QString> id;
    std::optional<ProductModel> item;
    std::optional<ProductVariationModel> variation; // the batch
    std::optional<qint64> qty;
    std::optional<double> cost; // the purchase price
    std::optional<double> salePrice;
    std::optional<bool> isHidden; // carried to the invoice as a hidden line
    std::optional<QString> lineNote;
    std::optional<QString> partNumber;
    QList<SpareLogModel> logs;
    std::optional<QString> currentStatus; // "Requested", "Approved", ... "Used"
    std::optional<UserModel> requestedBy;
    std::optional<UserModel> approvedBy;
    std::optional<UserModel> allottedBy;
    std::optional<OriginalSpareModel> originalSpare;

    template<typename M = SparesUsedModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("item", &M::item), field("variation", &M::variation),
            field("qty", &M::qty), field("cost", &M::cost), field("salePrice", &M::salePrice),
            field("isHidden", &M::isHidden), field("lineNote", &M::lineNote),
            field("partNumber", &M::partNumber), field("logs", &M::logs, codec::emptyWhenAbsent),
            field("currentStatus", &M::currentStatus), field("requestedBy", &M::requestedBy),
            field("approvedBy", &M::approvedBy), field("allottedBy", &M::allottedBy),
            field("originalSpare", &M::originalSpare));
    }
    CODEC_RECORD(SparesUsedModel);
};

QList<SparesUsedModel> sparesUsedModelFromJson(std::string_view text);
