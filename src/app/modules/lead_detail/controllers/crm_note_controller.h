#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/stage_item_model.h"

#include <QObject>

#include <QCoroTask>

#include <optional>

class QWidget;

// The note dialog's working copy of one note of a lead (`parent`) or a contact
// (`parentContact`): Cancel or a refused save leaves the listed note as it was.
class CrmNoteController : public QObject
{
    Q_OBJECT
public:
    // Editing needs both the flag and the note's id: a note without one is saved as new.
    CrmNoteController(bool isEdit, CrmNoteModel note, QObject *parent = nullptr);

    const bool askedToEdit;
    const bool isEdit;
    Rx<bool> isLoading{false};
    // A file chosen but not yet uploaded.
    Rx<QString> pickedFilePath;
    RxList<MediaModel> attachments;
    // Null until the switch is touched.
    Rx<std::optional<bool>> isPrivate;

    TextField title{QStringLiteral("Title")};
    MultiLineField description{QStringLiteral("Description"), rule::marked, rule::lines(7)};
    FormGroup form{title, description};

    // "Add Note" or "Edit Note", by the flag the opener gave.
    QString dialogTitle() const;
    // The note as it would be sent now; a new one is dated at `now`.
    CrmNoteModel noteToSend(const QDateTime &now = QDateTime::currentDateTime()) const;

    // One file of any type becomes the picked file.
    QCoro::Task<> pickImage(QWidget *context);
    // Uploads `path`, or the picked file, to the note's folder; the stored file joins the
    // attachments and the picked file is cleared. A failed upload changes nothing.
    QCoro::Task<> uploadImage(QString path = {});
    // "Please Enter Required Fields" without a description; else the note goes out: true once
    // the server says it is kept ("Success" / "Update Success").
    QCoro::Task<bool> saveHandler();

private:
    CrmNoteModel m_note;
};
