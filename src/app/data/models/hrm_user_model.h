#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/account_model.h"
#include "app/data/models/hrm_department_model.h"
#include "app/data/models/hrm_shift_model.h"
#include "app/data/models/media_file_model.h"

namespace hrm_user_model {

// An address of a staff member.
struct EntAddress
{
    std::optional<QString> address1;
    std::optional<QString> address2;
    std::optional<QString> country;
    std::optional<QString> state;
    std::optional<QString> stateCode;
    std::optional<qint64> pinCode;

    template<typename M = EntAddress>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("address1", &M::address1), field("address2", &M::address2),
                             field("country", &M::country), field("state", &M::state),
                             field("stateCode", &M::stateCode), field("pinCode", &M::pinCode));
    }
    CODEC_RECORD(EntAddress);
};

// A document of a staff member; `type` is written before `publicNote`.
struct Attachment
{
    std::optional<MediaFileModel> file;
    std::optional<bool> isVerified;
    std::optional<QString> status;
    std::optional<QString> privateNote;
    std::optional<QString> publicNote;
    std::optional<QString> type;

    template<typename M = Attachment>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("file", &M::file), field("isVerified", &M::isVerified),
                             field("status", &M::status), field("privateNote", &M::privateNote),
                             field("type", &M::type), field("publicNote", &M::publicNote));
    }
    CODEC_RECORD(Attachment);
};

} // namespace hrm_user_model

// A staff member, who may sign in to the employees' portal. The phones are whole numbers and
// `dob` is the text as entered; `locations` holds location ids only. The edit screen copies a
// staff member by writing and reading it back, so every key reads back as written.
struct HrmUserModel
{
    std::optional<QString> id;
    std::optional<QString> business;
    QList<QString> locations;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<HrmShiftModel> shift;
    std::optional<HrmDepartmentModel> department;
    std::optional<QString> team; // a team's id or name
    std::optional<qint64> phone;
    std::optional<qint64> phone2;
    std::optional<QString> mailId;
    std::optional<QString> uId;
    std::optional<QString> sex;
    std::optional<QString> nationality;
    std::optional<QString> maritalStatus;
    std::optional<QString> education;
    std::optional<hrm_user_model::EntAddress> permanentAddress;
    std::optional<hrm_user_model::EntAddress> currentAddress;
    std::optional<QString> dob;
    std::optional<QString> image;
    QList<hrm_user_model::Attachment> attachments;
    std::optional<bool> isVerified;
    std::optional<bool> isActive;
    std::optional<bool> isDeleted;
    std::optional<AccountModel> salaryAccount;
    std::optional<double> salary;
    std::optional<QString> salaryType; // "Monthly", "Daily", "Hourly", "Shift", "Agent"

    template<typename M = HrmUserModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("business", &M::business),
            field("locations", &M::locations, codec::emptyWhenAbsent),
            field("firstName", &M::firstName), field("lastName", &M::lastName),
            field("shift", &M::shift), field("department", &M::department), field("team", &M::team),
            field("phone", &M::phone), field("phone2", &M::phone2), field("mailId", &M::mailId),
            field("uId", &M::uId), field("sex", &M::sex), field("nationality", &M::nationality),
            field("maritalStatus", &M::maritalStatus), field("education", &M::education),
            field("permanentAddress", &M::permanentAddress),
            field("currentAddress", &M::currentAddress), field("dob", &M::dob),
            field("image", &M::image),
            field("attachments", &M::attachments, codec::emptyWhenAbsent),
            field("isVerified", &M::isVerified), field("isActive", &M::isActive),
            field("isDeleted", &M::isDeleted), field("salaryAccount", &M::salaryAccount),
            field("salary", &M::salary), field("salaryType", &M::salaryType));
    }
    CODEC_RECORD(HrmUserModel);

    // As the staff entry screen starts a new staff member.
    static HrmUserModel fresh()
    {
        HrmUserModel user;
        user.isActive = true;
        return user;
    }
};

QList<HrmUserModel> hrmUserModelsFromJson(std::string_view text);

HrmUserModel hrmUserModelFromJson(std::string_view text);
