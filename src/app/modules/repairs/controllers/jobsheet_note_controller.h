#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/media_model.h"
#include "app/data/models/stage_item_model.h"

#include <QByteArray>
#include <QObject>

#include <QCoroTask>

#include <functional>

// The note panel of a job sheet: a note added to the sheet or one of its notes edited, with its
// files and voice notes. Registered for one opening only: Cancel or a kept save removes it, so
// the next panel starts empty.
class JobsheetNoteController : public QObject
{
    Q_OBJECT
public:
    JobsheetNoteController();

    Rx<bool> isLoading{false};
    Rx<bool> isEdit{false};
    // The file chosen in the box, not yet uploaded.
    Rx<QString> selectedFilePath;
    Rx<CrmNoteModel> note;
    std::function<void()> onDone;
    TextField titleController;
    MultiLineField descriptionController;
    RxList<MediaModel> attachments;
    void setPrivate(bool isPrivate);
    const FormGroup &form() const { return m_form; }

    // Edits only a stored note (one with an `_id`); the fields and files take the note's.
    void setData(bool edit, std::function<void()> done, const CrmNoteModel &given);
    // The file the user chose; nothing changes when the chooser is cancelled.
    void choose(const std::optional<QString> &path);
    // `path`, or the chosen file when empty, stored in the sheet's note folder and appended to
    // the attachments. The chosen file stays chosen when the upload fails.
    QCoro::Task<> uploadImage(QString path = {});
    // The note as sent: its fields, the attachments, and the date of a new note.
    QByteArray body() const;
    // "Please Enter Required Fields" for no description; then the note is created or updated.
    // True once the server kept it; the panel then closes, and its closing removes the
    // registration and runs onDone.
    QCoro::Task<bool> saveHandler();
    // Removes the registration; the next opening makes a fresh controller.
    static void resetHandler();

private:
    FormGroup m_form;
};
