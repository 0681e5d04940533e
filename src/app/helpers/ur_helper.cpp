#include "app/helpers/ur_helper.h"

#include "app/core/toast_center.h"
#include "app/data/api/base_api.h"
#include "app/utils/export/export_file.h"
#include "app/widgets/circular_progress.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLoggingCategory>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <QCoroSignal>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(attachmentLog, "orvane.media.attachment")

// A failure whose toast reads "Exception: " and the message.
struct AttachmentFailure : std::runtime_error
{
    explicit AttachmentFailure(const QString &message)
        : std::runtime_error(message.toStdString())
    {}
};

QWidget *dialogParent()
{
    return QApplication::activeWindow();
}

// Asks where to save; nothing when the user cancelled.
QCoro::Task<std::optional<QString>> askSaveLocation(QString suggestedName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QPointer<QFileDialog> dialog = new QFileDialog(dialogParent(), u"Save file as"_s, folder);
    dialog->setObjectName(u"saveAttachmentDialog"_s);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->selectFile(suggestedName);
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);

    if (!dialog || result != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        co_return std::nullopt;
    const QString chosen = dialog->selectedFiles().constFirst();
    co_return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
}

} // namespace

AttachmentLoadingDialog::AttachmentLoadingDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"attachmentLoadingDialog"_s);
    setModal(true);
    setWindowTitle(u"Please wait"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(new CircularProgress(40, 4, this), 0, Qt::AlignCenter);
}

std::optional<QUrl> webAddress(const QString &location)
{
    const QUrl url(location.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

QCoro::Task<> downloadAttachmentFile(MediaModel media)
{
    QPointer<AttachmentLoadingDialog> loading;
    const auto closeLoading = [&loading] {
        if (loading)
            loading->done(QDialog::Accepted);
        delete loading.data();
    };
    try {
        const QString suggested =
            grid_export::fileNameComponent(media.originalName.value_or(u""_s));
        const std::optional<QString> target = co_await askSaveLocation(suggested);
        if (!target)
            throw AttachmentFailure(u"Save location not selected"_s);
        loading = new AttachmentLoadingDialog(dialogParent());
        loading->open();
        // Only web addresses: a record's text must not make this copy local files.
        const std::optional<QUrl> url = webAddress(media.path.value_or(u""_s));
        if (!url)
            throw AttachmentFailure(u"Invalid file path"_s);
        const api::Result<QByteArray> body = co_await ApiReq::getLogoBytes(*url);
        if (!body)
            throw AttachmentFailure(u"Failed to download file"_s);
        QSaveFile file(*target);
        if (!file.open(QIODevice::WriteOnly) || file.write(*body) != body->size() ||
            !file.commit()) {
            const QString text = u"FileSystemException: Cannot write "_s +
                                 QDir::toNativeSeparators(*target) + u": "_s + file.errorString();
            throw std::runtime_error(text.toStdString());
        }
        closeLoading();
        snackbarV2(AlertType::info, u"Successfully Downloaded"_s, 3, true);
    } catch (const AttachmentFailure &failure) {
        closeLoading();
        snackbarV2(AlertType::error,
                   u"Download Failed: Exception: "_s + QString::fromStdString(failure.what()), 3,
                   true);
    } catch (const std::exception &error) {
        closeLoading();
        snackbarV2(AlertType::error, u"Download Failed: "_s + QString::fromStdString(error.what()),
                   3, true);
    }
}

QCoro::Task<std::optional<QByteArray>> generatePdf(QString location, bool userPicked)
{
    if (location.isEmpty())
        co_return std::nullopt;
    if (location.startsWith(u"http"_s)) {
        const std::optional<QUrl> url = webAddress(location);
        if (!url) {
            qCDebug(attachmentLog).noquote()
                << u"Error generating PDF: not a web address: "_s + location;
            co_return std::nullopt;
        }
        const api::Result<QByteArray> body = co_await ApiReq::getLogoBytes(*url);
        if (!body) {
            qCDebug(attachmentLog).noquote() << u"Error generating PDF: "_s + body.error().detail;
            co_return std::nullopt;
        }
        co_return *body;
    }
    if (!userPicked) {
        qCDebug(attachmentLog).noquote()
            << u"Error generating PDF: a record named a local file: "_s + location;
        co_return std::nullopt;
    }
    QFile file(location);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(attachmentLog).noquote() << u"Error generating PDF: "_s + file.errorString();
        co_return std::nullopt;
    }
    co_return file.readAll();
}

QCoro::Task<bool> openUrl(QString location)
{
    const QUrl url(location.trimmed(), QUrl::StrictMode);
    if (location.trimmed().isEmpty() || !url.isValid() || url.scheme().isEmpty())
        co_return false;
    co_return QDesktopServices::openUrl(url);
}
