#include "app/modules/lead_detail/controllers/crm_note_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/services/crm_services.h"
#include "app/data/api/services/media_filervices.h"
#include "app/data/json/record_text.h"
#include "app/helpers/file_upload_box.h"
#include "app/widgets/file_picker.h"

#include <QPointer>

#include <boost/json.hpp>

using namespace Qt::StringLiterals;

CrmNoteController::CrmNoteController(bool edit, CrmNoteModel note, QObject *parent)
    : QObject(parent)
    , askedToEdit(edit)
    , isEdit(edit && note.id.has_value())
    , m_note(std::move(note))
{
    title.load(m_note.title.value_or(QString()));
    description.load(m_note.description.value_or(QString()));
    attachments.assign(m_note.attachments);
    isPrivate.set(m_note.isPrivate);
}

QString CrmNoteController::dialogTitle() const
{
    return askedToEdit ? u"Edit Note"_s : u"Add Note"_s;
}

CrmNoteModel CrmNoteController::noteToSend(const QDateTime &now) const
{
    CrmNoteModel out = m_note;
    out.title = title.value();
    out.description = description.value();
    out.attachments = attachments();
    out.isPrivate = isPrivate();
    if (!isEdit)
        out.date = DateTimeValue::local(now);
    return out;
}

QCoro::Task<> CrmNoteController::pickImage(QWidget *context)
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

QCoro::Task<> CrmNoteController::uploadImage(QString path)
{
    const QString file = path.isEmpty() ? pickedFilePath() : path;
    if (file.isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select Image First"_s);
        co_return;
    }
    const QPointer self(this);
    BusyGuard loading(isLoading);
    const api::Result<MediaModel> stored =
        co_await file_upload::store(u"crm_note_"_s + m_note.parent.value_or(QString()), file);
    if (!self) {
        loading.keep();
        co_return;
    }
    if (!stored)
        co_return;
    attachments.append(*stored);
    pickedFilePath.set(QString());
    snackbarV2(AlertType::success, u"File Uploaded Succesfully"_s);
}

QCoro::Task<bool> CrmNoteController::saveHandler()
{
    if (isLoading())
        co_return false;
    // Blanks are a description: the text is not trimmed.
    if (description.value().isEmpty()) {
        snackbarV2(AlertType::error, u"Please Enter Required Fields"_s);
        co_return false;
    }
    const QPointer self(this);
    BusyGuard loading(isLoading);
    const QByteArray sent = QByteArray::fromStdString(codec::encodeRecord(noteToSend()));
    const QString id = m_note.id.value_or(QString());
    std::optional<api::Result<bool>> kept;
    if (isEdit)
        kept.emplace(co_await CrmServices::upateCrmLeadNote(sent, id));
    else
        kept.emplace(co_await CrmServices::createCrmLeadNote(sent));
    if (!self) {
        loading.keep();
        co_return false;
    }
    if (!*kept)
        api::failureToast(kept->error());
    if (!*kept || !**kept)
        co_return false;
    snackbarV2(AlertType::success, isEdit ? u"Update Success"_s : u"Success"_s);
    co_return true;
}
