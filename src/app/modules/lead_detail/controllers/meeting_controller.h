#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/stage_item_model.h"

#include <QObject>

#include <QCoroTask>

#include <optional>

// The meeting dialog's working copy: a new meeting of a lead or a copy of the one edited, so
// that Cancel or a refused save leaves the listed one as it was. The start, end and duration
// follow each other: a duration sets the end, an end sets the duration; an end before the
// start on the clock is the next day.
class QWidget;

class MeetingController : public QObject
{
    Q_OBJECT
public:
    MeetingController(bool isEdit, MeetingModel meeting, QObject *parent = nullptr);

    const bool isEdit;
    Rx<bool> isLoading{false};

    static QStringList meetingTypes();

    TextField agenda{QStringLiteral("Agenda"), rule::required};
    MultiLineField description{QStringLiteral("Description"), rule::lines(7)};
    ChoiceField type{QStringLiteral("Type"), rule::required,
                     rule::hint(QStringLiteral("Select Meeting Type"))};
    TextField meetId{QStringLiteral("Meet Id")};
    TextField meetLink{QStringLiteral("Meet Link")};
    TextField meetPassword{QStringLiteral("Meet Password")};
    DateField date{QStringLiteral("Date"), rule::required};
    TimeField startTime{QStringLiteral("Start Time"), rule::required};
    TimeField endTime{QStringLiteral("End Time"), rule::required};
    WholeNumberField duration{QStringLiteral("Duration (in minutes)"), rule::required,
                              rule::filter(QStringLiteral("[0-9]*"))};
    FormGroup form{agenda,       description, type,      meetId,  meetLink,
                   meetPassword, date,        startTime, endTime, duration};

    // Who holds the meeting: any of the business's staff, blocked or not.
    PickerField<UserModel> organizer{QStringLiteral("Organizer"), [](const UserModel &user) {
                                         return user.name.value_or(QString());
                                     }};
    FormGroup organizerForm{organizer};
    TextField tagText{QStringLiteral("Tags")};
    FormGroup tagForm{tagText};
    RxList<QString> tags;
    // The typed tag, blanks trimmed, added ("Please Enter Valid Tag" for none); the input is
    // emptied.
    void addTagHandler();
    void removeTagsHandler(qsizetype index);

    // A file chosen but not yet uploaded, and the files stored for the meeting.
    Rx<QString> pickedFilePath;
    RxList<MediaModel> attachments;
    // One file of any type becomes the picked file.
    QCoro::Task<> pickImage(QWidget *context);
    // Uploads the picked file to the meetings' folder: the stored file joins the attachments
    // and the picked file is cleared ("Image Uploaded Succesfully"); a failed upload changes
    // nothing.
    QCoro::Task<> uploadImage();

    RxList<UserModel> staffs;
    RxList<AccountModel> customers;
    RxList<CrmContactModel> contacts;

    // "Add Meeting" or "Edit Meeting".
    QString dialogTitle() const;
    // The participants of the three pickers: staff, then customers, then CRM contacts.
    QList<meeting_model::Participants> participants() const;
    MeetingModel meetingToSend() const;
    QByteArray body() const;
    // Checks and sends the meeting: "Meeting Added Successfully" or "Meeting Updated
    // Successfully" only when the server says it succeeded; true then.
    QCoro::Task<bool> saveHandler();

private:
    void calculateEndTime();
    void calculateDuration();

    MeetingModel m_meeting;
    bool m_following = false;
};
