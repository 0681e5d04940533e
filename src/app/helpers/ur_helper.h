#pragma once

#include "app/data/models/media_model.h"

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <optional>

// The modal ring shown while an attachment loads: neither a click beside it nor Esc closes it.
class AttachmentLoadingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AttachmentLoadingDialog(QWidget *parent = nullptr);
    void reject() override {}
};

// A web address (http or https with a host) from outside text, or nothing.
std::optional<QUrl> webAddress(const QString &location);

// Saves an attachment where the user chooses; reports through toasts.
QCoro::Task<> downloadAttachmentFile(MediaModel media);

// The bytes behind a location, or nothing: a web address is fetched with a plain GET; a local
// file is read only when `userPicked` says the user has just chosen it (a record never makes
// this read the disk).
QCoro::Task<std::optional<QByteArray>> generatePdf(QString location, bool userPicked = false);

// Hands the location to the system's default handler; false when the text is not an address or
// nothing opened it.
QCoro::Task<bool> openUrl(QString location);
