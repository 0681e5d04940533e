#pragma once

#include "app/core/rx.h"
#include "app/data/api/services/media_filervices.h"
#include "app/data/models/media_model.h"

#include <QString>

#include <functional>

#include <QCoroTask>

class QWidget;

// The attachments part of a dialog that uploads files one at a time (the CRM note and meeting
// dialogs): a dashed box for the file to upload and the column of files already stored.
namespace file_upload {

struct BoxOptions
{
    // The object names of the box and its parts begin with it ("note": "noteUploadBox",
    // "notePickedPreview", "noteUploadButton").
    QString name;
    int height = 200;
    // "Select a file to upload" without a picked file; "Upload" with one.
    std::function<void()> pick;
    std::function<void()> upload;
};

// The dashed rounded box in the primary colour, kept in step with `picked`: without a file the
// pick icon and "Select a file to upload"; with one its preview (a picture as itself, another
// file as its type's card) and "Upload".
QWidget *uploadBox(Rx<QString> &picked, BoxOptions options);

// The stored files one a line, kept in step with `files`, each a media card (a picture opens
// the viewer, a PDF its frame, a recording plays) with a red clear button at its top right that
// takes the file out of `files`. Named `name` + "Attachments"; the cards `name` + "Attachment",
// their buttons "remove" + `Name` + "Attachment".
QWidget *attachmentColumn(RxList<MediaModel> &files, const QString &name);

// Uploads `file` into the server's `folder`, a failure told once (the upload service tells
// nothing itself): the dialogs that keep the pick for another try on failure.
QCoro::Task<api::Result<MediaModel>> store(QString folder, QString file);

} // namespace file_upload
