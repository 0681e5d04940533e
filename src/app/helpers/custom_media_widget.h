#pragma once

#include "app/data/models/media_model.h"

#include <QDialog>
#include <QFrame>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class CompactSliderAudioWidget;
class IconButtonV2;
class QAbstractButton;

// Tests of a file location's extension.
class FileExtensionChecker
{
public:
    static const QStringList imageExtensions;
    static const QStringList audioExtensions;

    // The extension with its dot, in lower case, without a query part; nothing when the last
    // piece of the location has no dot or only a leading one.
    static std::optional<QString> getExtension(const QString &location);
    static bool hasAnyExtension(const QString &location, const QStringList &extensions);
    static bool isImage(const QString &location);
    static bool isAudio(const QString &location);
};

// The preview of an attachment by its record's extension: the picture itself for an image, a
// type picture otherwise; an image opens the image viewer, a PDF the PDF frame.
QWidget *getMediaWidget(const MediaModel &media, QWidget *parent = nullptr);

// The vector picture `getMediaWidget` shows for an extension (exact, dot and case included).
QString mediaPictureFor(const std::optional<QString> &extension);

// An image preview: the picture 50 by 50 once loaded, the no-image picture before, and the view
// mark over its middle that opens the image viewer.
class MediaImagePreview : public QWidget
{
    Q_OBJECT
public:
    explicit MediaImagePreview(QString url, QWidget *parent = nullptr);

    bool isLoaded() const { return !m_image.isNull(); }
    QSize sizeHint() const override { return {50, 50}; }
    QAbstractButton *viewButton() const { return m_view; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_url;
    QImage m_image;
    QAbstractButton *m_view;
};

// The zoomable picture of an attachment in a dialog: the whole window on a small one, 90 % of it
// otherwise.
class MediaImageDialog : public QDialog
{
    Q_OBJECT
public:
    MediaImageDialog(const QString &url, QWidget *parent);
};

// The attachment card of note lists and note dialogs: the audio player for a recording, else
// the preview with the name and size; and the download button.
class CustomMediaWidget : public QFrame
{
    Q_OBJECT
public:
    CustomMediaWidget(MediaModel media, bool fullWidth, QWidget *parent = nullptr);

    const MediaModel &media() const { return m_media; }
    // The player when the location names an audio file.
    CompactSliderAudioWidget *player() const { return m_player; }
    QWidget *preview() const { return m_preview; }
    QString nameText() const;
    QString sizeText() const;
    IconButtonV2 *downloadButton() const { return m_download; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fitWidth();

    MediaModel m_media;
    bool m_fullWidth;
    CompactSliderAudioWidget *m_player = nullptr;
    QWidget *m_preview = nullptr;
    IconButtonV2 *m_download;
};
