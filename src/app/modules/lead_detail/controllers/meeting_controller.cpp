#include "app/modules/lead_detail/controllers/meeting_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/services/crm_services.h"
#include "app/data/api/services/media_filervices.h"
#include "app/data/json/record_text.h"
#include "app/helpers/file_upload_box.h"
#include "app/widgets/file_picker.h"
#include "app/widgets/snackbar.h"

#include <QPointer>

#include <boost/json.hpp>

using namespace Qt::StringLiterals;

MeetingController::MeetingController(bool edit, MeetingModel meeting, QObject *parent)
    : QObject(parent)
    , isEdit(edit)
    , m_meeting(std::move(meeting))
{
    ChoiceField::Choices choices;
    for (const QString &kind : meetingTypes())
        choices.append({kind, kind});
    type.setChoices(choices);
    agenda.load(m_meeting.subject.value_or(QString()));
    description.load(m_meeting.description.value_or(QString()));
    type.load(m_meeting.meetingType.value_or(QString()));
    meetId.load(m_meeting.meetingId.value_or(QString()));
    meetLink.load(m_meeting.meetingLink.value_or(QString()));
    meetPassword.load(m_meeting.meetingPassword.value_or(QString()));
    const auto local = [](const std::optional<DateTimeValue> &at) {
        return at && at->isValid() ? at->dateTime().toLocalTime() : QDateTime();
    };
    const QDateTime start = local(m_meeting.meetingStartTime);
    const QDateTime end = local(m_meeting.meetingEndTime);
    if (start.isValid()) {
        date.load(start.date());
        startTime.load(QTime(start.time().hour(), start.time().minute()));
    }
    if (end.isValid())
        endTime.load(QTime(end.time().hour(), end.time().minute()));
    if (m_meeting.meetingDuration)
        duration.load(qint64(*m_meeting.meetingDuration));
    organizer.setValue(m_meeting.organizer);
    tags.assign(m_meeting.tags);
    attachments.assign(m_meeting.attachments);
    for (const meeting_model::Participants &p : m_meeting.participants) {
        if (p.type == u"user"_s && p.user)
            staffs.append(*p.user);
        else if (p.type == u"customer"_s && p.customer)
            customers.append(*p.customer);
        else if (p.type == u"crmContact"_s && p.crmContact)
            contacts.append(*p.crmContact);
    }
    // A video call cannot go without the way in.
    const auto videoRequires = [this] {
        const bool video = type.value() == u"Video Call"_s;
        meetId.setRequired(video);
        meetLink.setRequired(video);
    };
    videoRequires();
    connect(&type, &FieldBase::valueChanged, this, videoRequires);
    connect(&duration, &FieldBase::valueChanged, this, [this] {
        if (startTime.value().isValid())
            calculateEndTime();
    });
    connect(&endTime, &FieldBase::valueChanged, this, [this] {
        if (startTime.value().isValid())
            calculateDuration();
    });
    connect(&startTime, &FieldBase::valueChanged, this, [this] {
        if (endTime.value().isValid())
            calculateDuration();
        else if (duration.value())
            calculateEndTime();
    });
}

QStringList MeetingController::meetingTypes()
{
    return {u"Video Call"_s, u"Audio Call"_s, u"Direct Meeting"_s};
}

QString MeetingController::dialogTitle() const
{
    return isEdit ? u"Edit Meeting"_s : u"Add Meeting"_s;
}

void MeetingController::calculateEndTime()
{
    if (m_following || !startTime.value().isValid() || !duration.value())
        return;
    m_following = true;
    endTime.setValue(startTime.value().addSecs(int(*duration.value() * 60 % (24 * 3600))));
    m_following = false;
}

void MeetingController::calculateDuration()
{
    if (m_following || !startTime.value().isValid() || !endTime.value().isValid())
        return;
    m_following = true;
    // An end earlier on the clock than the start is the next day's.
    int minutes = startTime.value().secsTo(endTime.value()) / 60;
    if (minutes < 0)
        minutes += 24 * 60;
    duration.setValue(qint64(minutes));
    m_following = false;
}

QList<meeting_model::Participants> MeetingController::participants() const
{
    QList<meeting_model::Participants> out;
    for (const UserModel &user : staffs())
        out.append({.type = u"user"_s, .user = user});
    for (const AccountModel &customer : customers())
        out.append({.type = u"customer"_s, .customer = customer});
    for (const CrmContactModel &contact : contacts())
        out.append({.type = u"crmContact"_s, .crmContact = contact});
    return out;
}

void MeetingController::addTagHandler()
{
    const QString tag = tagText.value().trimmed();
    if (tag.isEmpty()) {
        snackbarV2(AlertType::error, u"Please Enter Valid Tag"_s);
        return;
    }
    tags.append(tag);
    tagText.setValue(QString());
}

void MeetingController::removeTagsHandler(qsizetype index)
{
    if (index < 0 || index >= tags.size())
        return;
    QList<QString> now = tags();
    now.removeAt(index);
    tags.assign(now);
}

QCoro::Task<> MeetingController::pickImage(QWidget *context)
{
    const QPointer self(this);
    const std::optional<QString> path =
        co_await pickFile(u"Select a file to upload"_s, {}, context);
    if (!self || !path)
        co_return;
    if (path->isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select File First"_s);
        co_return;
    }
    pickedFilePath.set(*path);
}

QCoro::Task<> MeetingController::uploadImage()
{
    const QString file = pickedFilePath();
    if (file.isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select Image First"_s);
        co_return;
    }
    const QPointer self(this);
    BusyGuard loading(isLoading);
    // Every meeting's files go to one folder: a new meeting has no id to name one by.
    const api::Result<MediaModel> stored = co_await file_upload::store(u"crm_meetings"_s, file);
    if (!self) {
        loading.keep();
        co_return;
    }
    if (!stored)
        co_return;
    attachments.append(*stored);
    pickedFilePath.set(QString());
    snackbarV2(AlertType::success, u"Image Uploaded Succesfully"_s);
}

MeetingModel MeetingController::meetingToSend() const
{
    MeetingModel out;
    out.id = m_meeting.id;
    out.location = m_meeting.location;
    out.refType = m_meeting.refType;
    out.refId = m_meeting.refId;
    out.organizer = organizer.value();
    const QDateTime start(date.value(), startTime.value());
    QDateTime end(date.value(), endTime.value());
    // An end past midnight is the next day's.
    if (end < start)
        end = end.addDays(1);
    out.date = DateTimeValue::local(start);
    out.meetingStartTime = DateTimeValue::local(start);
    out.meetingEndTime = DateTimeValue::local(end);
    out.meetingType = type.value();
    out.tags = tags();
    out.subject = agenda.value();
    out.description = description.value();
    out.meetingLink = meetLink.value();
    out.meetingId = meetId.value();
    out.meetingPassword = meetPassword.value();
    out.meetingDuration = double(duration.value().value_or(0));
    out.attachments = attachments();
    out.participants = participants();
    return out;
}

QByteArray MeetingController::body() const
{
    return QByteArray::fromStdString(codec::encodeRecord(meetingToSend()));
}

QCoro::Task<bool> MeetingController::saveHandler()
{
    if (isLoading()) {
        snackbarV2(AlertType::error, u"Please wait while we save data"_s);
        co_return false;
    }
    if (!form.validate())
        co_return false;
    if (participants().isEmpty()) {
        snackbarV2(AlertType::error, u"Please Add Participants"_s);
        co_return false;
    }
    const QPointer self(this);
    BusyGuard loading(isLoading);
    const QByteArray sent = body();
    const QString id = m_meeting.id.value_or(QString());
    std::optional<api::Result<bool>> kept;
    if (isEdit)
        kept.emplace(co_await CrmServices::updateMeeting(id, sent));
    else
        kept.emplace(co_await CrmServices::addMeeting(sent));
    if (!self) {
        loading.keep();
        co_return false;
    }
    if (!*kept)
        api::failureToast(kept->error());
    // Only a reply that says it succeeded is a save.
    if (!*kept || !**kept)
        co_return false;
    snackbarV2(AlertType::success,
               isEdit ? u"Meeting Updated Successfully"_s : u"Meeting Added Successfully"_s);
    co_return true;
}
