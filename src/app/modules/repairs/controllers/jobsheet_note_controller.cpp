#include "app/modules/repairs/controllers/jobsheet_note_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/container.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/media_filervices.h"
#include "app/data/api/services/repair_services.h"

#include <QFileInfo>
#include <QPointer>

#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>

using namespace Qt::StringLiterals;

JobsheetNoteController::JobsheetNoteController()
    : titleController(u"Title"_s, rule::hint(u"Title"_s))
    , descriptionController(u"Description"_s, rule::lines(7), rule::marked,
                            rule::hint(u"Description"_s))
    , m_form{titleController, descriptionController}
{
    CrmNoteModel empty;
    empty.isPrivate = false;
    note = empty;
}

void JobsheetNoteController::setPrivate(bool isPrivate)
{
    note.update([isPrivate](CrmNoteModel &n) { n.isPrivate = isPrivate; });
}

void JobsheetNoteController::setData(bool edit, std::function<void()> done,
                                     const CrmNoteModel &given)
{
    selectedFilePath = QString();
    isEdit = edit && given.id && !given.id->isEmpty();
    note = given;
    titleController.load(given.title.value_or(QString()));
    descriptionController.load(given.description.value_or(QString()));
    attachments.assign(given.attachments);
    onDone = std::move(done);
}

void JobsheetNoteController::choose(const std::optional<QString> &path)
{
    if (!path)
        return;
    if (path->isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select File First"_s);
        return;
    }
    selectedFilePath = *path;
}

QCoro::Task<> JobsheetNoteController::uploadImage(QString path)
{
    const bool chosen = path.isEmpty();
    if (chosen)
        path = selectedFilePath();
    if (path.isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select Image First"_s);
        co_return;
    }
    // A file gone or unreadable since it was chosen is named here rather than sent empty.
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        snackbarV2(AlertType::error, u"Could not read %1"_s.arg(file.fileName()));
        co_return;
    }
    QPointer self(this);
    BusyGuard busy(isLoading);
    boost::json::object data;
    data["folder"] =
        codec::toJsonString(u"jobsheet_note_"_s + note().parentJob.value_or(QString()));
    const api::Result<MediaModel> stored = co_await MediaFilervices::imageUpload(
        QString::fromStdString(boost::json::serialize(data)), path);
    if (!stored)
        api::failureToast(stored.error(), media_failures::told());
    if (!self)
        co_return;
    if (stored) {
        attachments.append(*stored);
        if (chosen || selectedFilePath() == path)
            selectedFilePath = QString();
        snackbarV2(AlertType::success, u"Image Uploaded Succesfully"_s);
    }
}

QByteArray JobsheetNoteController::body() const
{
    CrmNoteModel out = note();
    out.title = titleController();
    out.description = descriptionController();
    out.attachments = attachments();
    if (!isEdit())
        out.date = DateTimeValue::local(QDateTime::currentDateTime());
    return codec::encodeBytes(codec::write(out));
}

QCoro::Task<bool> JobsheetNoteController::saveHandler()
{
    if (descriptionController().isEmpty()) {
        snackbarV2(AlertType::error, u"Please Enter Required Fields"_s);
        co_return false;
    }
    const QByteArray sent = body();
    note.update([this](CrmNoteModel &n) {
        n.title = titleController();
        n.description = descriptionController();
        n.attachments = attachments();
    });
    QPointer self(this);
    const bool edit = isEdit();
    // Two awaits, not one in each branch of a conditional: GCC mishandles the temporaries there.
    bool kept = false;
    if (edit) {
        const api::Result<bool> reply =
            co_await RepairServices::updateJobSheetNote(sent, note().id.value_or(QString()));
        if (!reply)
            api::failureToast(reply.error());
        kept = reply && *reply;
    } else {
        const api::Result<bool> reply = co_await RepairServices::createJobSheetNote(sent);
        if (!reply)
            api::failureToast(reply.error());
        kept = reply && *reply;
    }
    if (!kept)
        co_return false;
    snackbarV2(AlertType::success, edit ? u"Update Success"_s : u"Success"_s);
    co_return true;
}

void JobsheetNoteController::resetHandler()
{
    Container::remove<JobsheetNoteController>();
}
