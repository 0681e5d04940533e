#pragma once

// The CRM records. A lead holds its contact, pipeline, stages, notes and meetings, and these
// hold leads and contacts in turn, so the whole family is declared here in one order: the
// lists may name a record declared further down, and the single records that close a cycle
// (a note's lead, a contact's company) are boxed.

#include "app/data/json/codec.h"
#include "app/data/models/account_model.h"
#include "app/data/models/activity_log_model.h"
#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/lead_source_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/repair_log_model.h"
#include "app/data/models/user_model.h"
#include "app/data/models/user_role_model.h"

struct StageItemModel;
struct MeetingModel;

namespace stage_item_model {

// One value of one user-defined form field; leads, contacts, job sheets and quotations keep
// their custom-field values as lists of these.
struct DataLine
{
    std::optional<QString> id;
    std::optional<QString> customFieldId;   // the custom form field's "_id"
    std::optional<QString> customFieldType; // "text", "number", "select", ...
    std::optional<QString> key;             // the field's title
    std::optional<QString> value;           // a text for every type of field
    std::optional<QString> group;           // "general" or "additional"
    std::optional<qint64> sortIndex;
    std::optional<LeadSourceModel> leadSource;
    std::optional<QString> templateText; // "template"

    template<typename M = DataLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("customFieldId", &M::customFieldId),
                             field("customFieldType", &M::customFieldType), field("key", &M::key),
                             field("value", &M::value), field("group", &M::group),
                             field("sortIndex", &M::sortIndex), field("leadSource", &M::leadSource),
                             field("template", &M::templateText));
    }
    CODEC_RECORD(DataLine);
};

// One move of a lead from one stage to another.
struct StageChangeLog
{
    std::optional<QString> oldStage;
    std::optional<QString> newStage; // the "_id" of the stage entered
    std::optional<QString> user;
    std::optional<DateTimeValue> date;
    std::optional<QString> comment;

    template<typename M = StageChangeLog>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("oldStage", &M::oldStage), field("newStage", &M::newStage),
                             field("user", &M::user), field("date", &M::date, codec::localDate),
                             field("comment", &M::comment));
    }
    CODEC_RECORD(StageChangeLog);
};

} // namespace stage_item_model

// One follow-up (a phone call with its direction and outcome). Every entry the server sends
// names its author, so a read without `addedBy` fails; one made in code goes out with null.
struct CrmFollowUpLogModel
{
    std::optional<QString> id;
    std::optional<QString> location; // a business location's "_id"
    std::optional<UserModel> addedBy;
    std::optional<AccountModel> customer;
    std::optional<QString> refType; // "CRMStageItem", "JobSheet"
    std::optional<QString> refId;
    std::optional<QString> type;
    std::optional<DateTimeValue> date;
    std::optional<QString> outcome;
    std::optional<QString> direction;
    std::optional<QString> description;

    template<typename M = CrmFollowUpLogModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("location", &M::location),
            field("addedBy", &M::addedBy, codec::required), field("customer", &M::customer),
            field("refType", &M::refType), field("refId", &M::refId), field("type", &M::type),
            field("date", &M::date, codec::localDate), field("outcome", &M::outcome),
            field("direction", &M::direction), field("description", &M::description));
    }
    CODEC_RECORD(CrmFollowUpLogModel);
};

// A note of a lead (`parent`), a contact (`parentContact`) or a job sheet (`parentJob`). Unlike
// the lead's own stage object, the note's lead object is written back.
struct CrmNoteModel
{
    std::optional<QString> id;
    std::optional<QString> title;
    std::optional<QString> parent;
    std::optional<QString> parentJob;
    std::optional<bool> isPrivate;
    std::optional<QString> description;
    std::optional<UserModel> addedBy;
    QList<MediaModel> attachments;
    std::optional<DateTimeValue> date;
    std::optional<QString> parentContact;
    codec::Box<StageItemModel> parentStage;

    template<typename M = CrmNoteModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("title", &M::title), field("parent", &M::parent),
            field("parentJob", &M::parentJob), field("isPrivate", &M::isPrivate),
            field("description", &M::description), field("addedBy", &M::addedBy),
            field("attachments", &M::attachments, codec::emptyWhenAbsent),
            field("date", &M::date, codec::localDate), field("parentContact", &M::parentContact),
            field("parentStage", &M::parentStage));
    }
    CODEC_RECORD(CrmNoteModel);
};

// A CRM contact: a person, or a company, which is itself a contact (as deep as the reply goes).
struct CrmContactModel
{
    std::optional<QString> id;
    std::optional<QString> uId;
    std::optional<QString> business;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    codec::Box<CrmContactModel> company;
    std::optional<QString> email;
    std::optional<qint64> phone; // typed as digits, travels as a whole number
    QList<stage_item_model::DataLine> dataLines;
    std::optional<UserModel> addedBy;
    std::optional<DateTimeValue> createdAt;
    QList<QString> tags;
    QList<CrmNoteModel> notes;
    QList<StageItemModel> stageItems;
    QList<RepairLogModel> logs;
    QList<CrmFollowUpLogModel> callLogs;
    QList<MeetingModel> meetings;

    template<typename M = CrmContactModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("uId", &M::uId),
                             field("business", &M::business), field("firstName", &M::firstName),
                             field("lastName", &M::lastName), field("company", &M::company),
                             field("email", &M::email), field("phone", &M::phone),
                             field("dataLines", &M::dataLines, codec::emptyWhenAbsent),
                             field("addedBy", &M::addedBy), field("createdAt", &M::createdAt),
                             field("tags", &M::tags, codec::emptyWhenAbsent),
                             field("notes", &M::notes, codec::emptyWhenAbsent),
                             field("stageItems", &M::stageItems, codec::emptyWhenAbsent),
                             field("logs", &M::logs, codec::emptyWhenAbsent),
                             field("callLogs", &M::callLogs, codec::emptyWhenAbsent),
                             field("meetings", &M::meetings, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(CrmContactModel);
};

// Reads a list, although the name is singular.
QList<CrmContactModel> crmContactModelFromJson(std::string_view text);

namespace meeting_model {

// One participant of a meeting; `type` ("user", "customer", "crmContact") names the key that
// holds it.
struct Participants
{
    std::optional<QString> type;
    std::optional<QString> status;
    std::optional<UserModel> user;
    std::optional<CrmContactModel> crmContact;
    std::optional<AccountModel> customer;

    template<typename M = Participants>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("type", &M::type), field("status", &M::status),
                             field("user", &M::user), field("crmContact", &M::crmContact),
                             field("customer", &M::customer));
    }
    CODEC_RECORD(Participants);
};

} // namespace meeting_model

// A meeting of a lead or job sheet. `date` is shown in local time; the start and end stay in
// the zone they were written in.
struct MeetingModel
{
    std::optional<QString> id;
    std::optional<QString> location;
    std::optional<QString> business;
    std::optional<QString> refType;
    std::optional<QString> refId;
    std::optional<DateTimeValue> date;
    std::optional<UserModel> addedBy;
    std::optional<QString> meetingType;
    QList<QString> tags;
    std::optional<QString> subject;
    std::optional<QString> description;
    std::optional<QString> meetingLink;
    std::optional<QString> meetingId;
    std::optional<QString> meetingPassword;
    std::optional<DateTimeValue> meetingStartTime;
    std::optional<DateTimeValue> meetingEndTime;
    std::optional<double> meetingDuration; // minutes
    std::optional<QString> meetingStatus;
    std::optional<UserModel> organizer;
    QList<meeting_model::Participants> participants;
    QList<MediaModel> attachments;

    template<typename M = MeetingModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("location", &M::location), field("business", &M::business),
            field("refType", &M::refType), field("refId", &M::refId),
            field("date", &M::date, codec::localDate), field("addedBy", &M::addedBy),
            field("meetingType", &M::meetingType), field("tags", &M::tags, codec::emptyWhenAbsent),
            field("subject", &M::subject), field("description", &M::description),
            field("meetingLink", &M::meetingLink), field("meetingId", &M::meetingId),
            field("meetingPassword", &M::meetingPassword),
            field("meetingStartTime", &M::meetingStartTime),
            field("meetingEndTime", &M::meetingEndTime),
            field("meetingDuration", &M::meetingDuration),
            field("meetingStatus", &M::meetingStatus), field("organizer", &M::organizer),
            field("participants", &M::participants, codec::emptyWhenAbsent),
            field("attachments", &M::attachments, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(MeetingModel);
};

// One column of a pipeline; on the board it holds the leads that sit in it.
struct StageModel
{
    std::optional<QString> parent; // the pipeline's "_id"
    std::optional<QString> name;
    std::optional<QString> type;  // "Open", "Closed Won", "Closed Lost"
    std::optional<QString> color; // such as "0xFF7c5ee9"
    std::optional<qint64> sortIndex;
    std::optional<QString> id;
    QList<StageItemModel> stageItemLines;

    template<typename M = StageModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("parent", &M::parent), field("name", &M::name),
                             field("type", &M::type), field("color", &M::color),
                             field("sortIndex", &M::sortIndex), field("_id", &M::id),
                             field("stageItemLines", &M::stageItemLines, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(StageModel);
};

QList<StageModel> stageModelsFromJson(std::string_view text);

// One board of leads. The roles and users that may use it stay null when the reply lacks them
// and go out as empty lists.
struct PipeLineModel
{
    std::optional<QString> business;
    std::optional<QString> location;
    std::optional<QString> name;
    std::optional<QString> pluralName;
    std::optional<QString> singularName;
    std::optional<QString> icon; // "folder", "coins", "chartLine"
    std::optional<bool> isActive;
    std::optional<bool> isLeadSourceRequired;
    std::optional<QList<UserRoleModel>> allowedRoles;
    std::optional<QList<UserModel>> allowedUsers;
    QList<StageModel> stageLines;
    QList<CustomFieldWidgetModel> additionalFormLines;
    QList<CustomFieldWidgetModel> generalFormLines;
    std::optional<QString> id;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;
    std::optional<qint64> v; // "__v"

    template<typename M = PipeLineModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("business", &M::business), field("location", &M::location),
            field("name", &M::name), field("pluralName", &M::pluralName),
            field("singularName", &M::singularName), field("icon", &M::icon),
            field("isActive", &M::isActive),
            field("isLeadSourceRequired", &M::isLeadSourceRequired),
            field("allowedRoles", &M::allowedRoles, codec::emptyListWhenNull),
            field("allowedUsers", &M::allowedUsers, codec::emptyListWhenNull),
            field("stageLines", &M::stageLines, codec::emptyWhenAbsent),
            field("additionalFormLines", &M::additionalFormLines, codec::emptyWhenAbsent),
            field("generalFormLines", &M::generalFormLines, codec::emptyWhenAbsent),
            field("_id", &M::id), field("createdAt", &M::createdAt),
            field("updatedAt", &M::updatedAt), field("__v", &M::v));
    }
    CODEC_RECORD(PipeLineModel);
};

QList<PipeLineModel> pipeLineModelsFromJson(std::string_view text);

// A lead: one card of the CRM board. `parent` (the stage's "_id") is always present, possibly
// empty for a lead not yet placed. The stage object (`parentStage`) serves the screens only and
// never goes back; `addedBy` may arrive as a bare user id, which reads as empty.
struct StageItemModel
{
    std::optional<QString> id;
    std::optional<QString> name;
    QString parent;
    std::optional<qint64> sortIndex;
    QList<QString> tags;
    std::optional<CrmContactModel> contact;
    std::optional<UserModel> staff;
    std::optional<PipeLineModel> parentPipeLine;
    std::optional<DateTimeValue> createdAt;
    QList<stage_item_model::DataLine> dataLines;
    QList<CrmNoteModel> notes;
    QList<CrmFollowUpLogModel> callLogs;
    QList<ActivityLogModel> activityLogs;
    QList<StageModel> pipeLineStages;
    QList<MeetingModel> meetings;
    QList<stage_item_model::StageChangeLog> stageChangeLogs;
    QList<RepairLogModel> logs;
    std::optional<UserModel> addedBy;
    std::optional<StageModel> parentStage;

    template<typename M = StageItemModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("name", &M::name),
                             field("parent", &M::parent), field("sortIndex", &M::sortIndex),
                             field("tags", &M::tags, codec::emptyWhenAbsent),
                             field("contact", &M::contact), field("staff", &M::staff),
                             field("parentPipeLine", &M::parentPipeLine),
                             field("createdAt", &M::createdAt, codec::localDate),
                             field("dataLines", &M::dataLines, codec::emptyWhenAbsent),
                             field("notes", &M::notes, codec::emptyWhenAbsent),
                             field("callLogs", &M::callLogs, codec::emptyWhenAbsent),
                             field("activityLogs", &M::activityLogs, codec::emptyWhenAbsent),
                             field("pipeLineStages", &M::pipeLineStages, codec::emptyWhenAbsent),
                             field("meetings", &M::meetings, codec::emptyWhenAbsent),
                             field("stageChangeLogs", &M::stageChangeLogs, codec::emptyWhenAbsent),
                             field("logs", &M::logs, codec::emptyWhenAbsent),
                             field("addedBy", &M::addedBy, codec::recordOrId),
                             field("parentStage", &M::parentStage, codec::readOnly));
    }
    CODEC_RECORD(StageItemModel);
};

namespace meeting_model {} // namespace meeting_model

QList<StageItemModel> stageItemModelsFromJson(std::string_view text);

StageItemModel stageItemModelFromJson(std::string_view text);

std::string stageItemModelToJson(const StageItemModel &lead);
