#include "app/helpers/custom_media_widget.h"

#include "app/core/toast_center.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/helpers/ur_helper.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/net/network.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/chat/audio_message_widget_v2.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/image_viewer.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/svg_picture.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// One network client with a disk cache for every attachment picture, made on first use.
net::Client *mediaNetwork()
{
    static QPointer<net::Client> network;
    if (!network) {
        network = new net::Client(qApp);
        // Gone before the application object, as the API's client (see api::network).
        qAddPostRoutine([] { delete network.data(); });
        if (net::DiskCache *cache = network->diskCache())
            cache->setDirectory(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                                u"/media"_s);
    }
    return network;
}

QString stripDots(QString text)
{
    return text.remove(u'.').toLower();
}

// A type picture 50 high that opens the PDF frame when tapped.
class MediaPdfButton : public QAbstractButton
{
public:
    MediaPdfButton(QString path, QWidget *parent)
        : QAbstractButton(parent)
        , m_path(std::move(path))
        , m_picture(u":/assets/svg/pdf.svg"_s)
    {
        setObjectName(u"mediaPdfPreview"_s);
        setAccessibleName(u"Open PDF"_s);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        const QSizeF natural = m_picture.defaultSize();
        setFixedSize(int(std::lround(natural.width() * 50 / std::max(natural.height(), 1.0))), 50);
        connect(this, &QAbstractButton::clicked, this, [this] { startTask(openPdf(m_path)); });
    }

    QSize sizeHint() const override { return size(); }

    // Loads the document behind a ring and shows it in the PDF frame.
    static QCoro::Task<> openPdf(QString path)
    {
        QPointer<AttachmentLoadingDialog> loading =
            new AttachmentLoadingDialog(QApplication::activeWindow());
        loading->open();
        const std::optional<QByteArray> bytes = co_await generatePdf(path);
        if (loading) {
            loading->done(QDialog::Accepted);
            delete loading.data();
        }
        if (!bytes) {
            snackbarV2(AlertType::error, u"Failed to generate PDF"_s);
            co_return;
        }
        pushPdfPreview(*bytes, QString(), true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        m_picture.render(&painter, QRectF(rect()));
        if (hasFocus()) {
            painter.setPen(QPen(QColor::fromRgba(0xFF3BCF88), 1.5));
            painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }

private:
    QString m_path;
    QSvgRenderer m_picture;
};

// The grey eye over an image preview.
class MediaViewMark : public QAbstractButton
{
public:
    explicit MediaViewMark(QWidget *parent)
        : QAbstractButton(parent)
    {
        setObjectName(u"mediaViewButton"_s);
        setAccessibleName(u"View image"_s);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setFixedSize(21, 21);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, hasFocus() ? 230 : 170));
        painter.drawEllipse(QRectF(rect()));
        const QImage eye = SvgPicture::renderAsset(u":/assets/icons/visibility.svg"_s,
                                                   QSizeF(15, 15), devicePixelRatioF(), Qt::gray);
        painter.drawImage(QRectF(3, 3, 15, 15), eye);
    }
};

} // namespace

const QStringList FileExtensionChecker::imageExtensions{u"jpg"_s,  u"jpeg"_s, u"png"_s, u"gif"_s,
                                                        u"bmp"_s,  u"webp"_s, u"svg"_s, u"ico"_s,
                                                        u"tiff"_s, u"tif"_s};
const QStringList FileExtensionChecker::audioExtensions{u"mp3"_s,  u"wav"_s, u"flac"_s, u"aac"_s,
                                                        u"m4a"_s,  u"ogg"_s, u"wma"_s,  u"opus"_s,
                                                        u"aiff"_s, u"au"_s};

std::optional<QString> FileExtensionChecker::getExtension(const QString &location)
{
    if (location.isEmpty())
        return std::nullopt;
    const qsizetype cut = std::max(location.lastIndexOf(u'/'), location.lastIndexOf(u'\\'));
    const QString piece = location.mid(cut + 1);
    const qsizetype dot = piece.lastIndexOf(u'.');
    if (dot <= 0)
        return std::nullopt;
    QString extension = piece.mid(dot).toLower();
    const qsizetype query = extension.indexOf(u'?');
    if (query >= 0)
        extension.truncate(query);
    return extension;
}

bool FileExtensionChecker::hasAnyExtension(const QString &location, const QStringList &extensions)
{
    const std::optional<QString> extension = getExtension(location);
    if (!extension)
        return false;
    const QString bare = stripDots(*extension);
    for (const QString &candidate : extensions) {
        if (stripDots(candidate) == bare)
            return true;
    }
    return false;
}

bool FileExtensionChecker::isImage(const QString &location)
{
    return hasAnyExtension(location, imageExtensions);
}

bool FileExtensionChecker::isAudio(const QString &location)
{
    return hasAnyExtension(location, audioExtensions);
}

QString mediaPictureFor(const std::optional<QString> &extension)
{
    struct Row
    {
        QStringList extensions;
        QString picture;
    };
    static const QList<Row> table{
        {{u".jpg"_s, u".jpeg"_s, u".png"_s, u".gif"_s, u".webp"_s, u".bmp"_s, u".ico"_s},
         u":/assets/svg/no Image.svg"_s},
        {{u".pdf"_s}, u":/assets/svg/pdf.svg"_s},
        {{u".xlsx"_s, u".xls"_s, u".csv"_s}, u":/assets/svg/excel.svg"_s},
        {{u".psd"_s}, u":/assets/svg/psd.svg"_s},
        {{u".fig"_s, u".jam"_s}, u":/assets/svg/figma.svg"_s},
        {{u".docx"_s, u".doc"_s}, u":/assets/svg/docx.svg"_s},
        {{u".ai"_s}, u":/assets/svg/ai.svg"_s},
        {{u".zip"_s, u".rar"_s, u".7z"_s}, u":/assets/svg/zip.svg"_s},
        {{u".mp3"_s, u".m4a"_s, u".wav"_s, u".ogg"_s, u".wma"_s}, u":/assets/svg/audio.svg"_s},
        {{u".mp4"_s, u".mov"_s, u".mkv"_s, u".webm"_s, u".avi"_s, u".flv"_s, u".wmv"_s},
         u":/assets/svg/video.svg"_s},
        {{u".txt"_s}, u":/assets/svg/txt.svg"_s},
    };
    if (extension) {
        for (const Row &row : table) {
            if (row.extensions.contains(*extension))
                return row.picture;
        }
    }
    return u":/assets/svg/folder.svg"_s;
}

QWidget *getMediaWidget(const MediaModel &media, QWidget *parent)
{
    const QString picture = mediaPictureFor(media.extension);
    if (picture == u":/assets/svg/no Image.svg")
        return new MediaImagePreview(media.path.value_or(QString()), parent);
    if (picture == u":/assets/svg/pdf.svg")
        return new MediaPdfButton(media.path.value_or(QString()), parent);
    auto *svg = new SvgPicture(picture, {}, parent);
    svg->setObjectName(u"mediaTypePicture"_s);
    svg->setAccessibleName(picture);
    svg->setHeight(50);
    return svg;
}

MediaImagePreview::MediaImagePreview(QString url, QWidget *parent)
    : QWidget(parent)
    , m_url(std::move(url))
    , m_view(new MediaViewMark(this))
{
    setObjectName(u"mediaImagePreview"_s);
    setFixedSize(50, 50);
    m_view->move((50 - m_view->width()) / 2, (50 - m_view->height()) / 2);
    connect(m_view, &QAbstractButton::clicked, this, [this] {
        auto *dialog = new MediaImageDialog(m_url, window());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
    // Only web addresses: a record must not make the preview read local files.
    if (const std::optional<QUrl> address = webAddress(m_url)) {
        net::Request request{.url = *address, .transferTimeoutMs = 30000};
        request.cacheLoad = net::CacheLoad::preferCache;
        net::Reply *reply = mediaNetwork()->get(request);
        // The reply goes when it ends, also when the preview went first and aborted it.
        connect(reply, &net::Reply::finished, reply, &QObject::deleteLater);
        connect(this, &QObject::destroyed, reply, &net::Reply::abort);
        connect(reply, &net::Reply::finished, this, [this, reply] {
            const int status = reply->status();
            if (reply->failure() == net::Failure::none && status < 300) {
                m_image = QImage::fromData(reply->readAll());
                update();
            }
        });
    }
}

void MediaImagePreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_image.isNull()) {
        QSvgRenderer noImage(u":/assets/svg/no Image.svg"_s);
        noImage.render(&painter, QRectF(rect()));
        return;
    }
    const QImage scaled = m_image.scaled(size() * devicePixelRatioF(),
                                         Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QRectF source((scaled.width() - width() * devicePixelRatioF()) / 2,
                        (scaled.height() - height() * devicePixelRatioF()) / 2,
                        width() * devicePixelRatioF(), height() * devicePixelRatioF());
    painter.drawImage(QRectF(rect()), scaled, source);
}

MediaImageDialog::MediaImageDialog(const QString &url, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"mediaImageDialog"_s);
    setModal(true);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window,
                     ThemeHelper::isDark() ? QColor::fromRgba(0xFF111111) : QColor(Qt::white));
    setPalette(colours);
    const QWidget *host = parent ? parent->window() : nullptr;
    if (host) {
        const bool small = ResponsiveWidget::isSmallScreen(host);
        resize(small ? host->size() : host->size() * 0.9);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new ImagePage(url, mediaNetwork(), this);
    page->setObjectName(u"mediaImagePage"_s);
    layout->addWidget(page);
}

CustomMediaWidget::CustomMediaWidget(MediaModel media, bool fullWidth, QWidget *parent)
    : QFrame(parent)
    , m_media(std::move(media))
    , m_fullWidth(fullWidth)
{
    setObjectName(u"customMediaWidget"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 10, 8);
    row->setSpacing(10);
    const QString path = m_media.path.value_or(QString());
    // The location decides, not the record's extension field: a voice note plays wherever it is.
    if (FileExtensionChecker::isAudio(path)) {
        const qint64 seconds =
            m_media.duration ? qint64(std::floor(std::max(*m_media.duration, 0.0))) : 10;
        // Only a web address is streamed: a record's text never makes the player open a local
        // file.
        m_player =
            new CompactSliderAudioWidget(webAddress(path) ? path : QString(), seconds * 1000, this);
        row->addWidget(m_player, 1);
    } else {
        m_preview = getMediaWidget(m_media, this);
        row->addWidget(m_preview, 0, Qt::AlignVCenter);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto *name = new CustomText(nameText(), CustomText::style(13, 500, Qt::AlignLeft, 2), this);
        name->setObjectName(u"mediaName"_s);
        texts->addWidget(name);
        CustomText::Style sizeStyle = CustomText::style(12, 400, Qt::AlignLeft, 1);
        sizeStyle.color = ThemeHelper::roles().muted;
        auto *size = new CustomText(sizeText(), sizeStyle, this);
        size->setObjectName(u"mediaSize"_s);
        texts->addWidget(size);
        row->addLayout(texts, 1);
    }
    IconButtonV2::Options download;
    download.icon = u":/assets/icons/file_download.svg"_s;
    download.iconsize = 20;
    download.showBorder = false;
    download.bgColor = Qt::transparent;
    download.onTap = [this] { startTask(downloadAttachmentFile(m_media)); };
    m_download = new IconButtonV2(download, this);
    m_download->setObjectName(u"mediaDownload"_s);
    m_download->setAccessibleName(u"Download"_s);
    row->addWidget(m_download, 0, Qt::AlignVCenter);
}

QString CustomMediaWidget::nameText() const
{
    return m_media.originalName.value_or(u"N/A"_s);
}

QString CustomMediaWidget::sizeText() const
{
    return formatting::twoDecimals(m_media.fileSize.value_or(0.0)) + u" KB"_s;
}

void CustomMediaWidget::fitWidth()
{
    const bool unbounded = m_fullWidth || ResponsiveWidget::isSmallScreen(this);
    setMaximumWidth(unbounded ? QWIDGETSIZE_MAX : 300);
}

void CustomMediaWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fitWidth();
}

void CustomMediaWidget::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    fitWidth();
}

void CustomMediaWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ThemeHelper::borderColor(), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}
