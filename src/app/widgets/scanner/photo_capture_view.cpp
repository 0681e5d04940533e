#include "app/widgets/scanner/photo_capture_view.h"

#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_app_bar.h"
#include "app/widgets/navigation_back.h"
#include "app/widgets/scanner/code_frame_source.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The camera's picture whole, centred on black (a still must show what it will keep).
class PhotoPreview : public QWidget
{
public:
    explicit PhotoPreview(const QImage *frame, QWidget *parent)
        : QWidget(parent)
        , m_frame(frame)
    {
        setObjectName(u"photoPreview"_s);
        setMinimumSize(160, 120);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (m_frame->isNull())
            return;
        const QSize fitted = m_frame->size().scaled(size(), Qt::KeepAspectRatio);
        const QRect place(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                          fitted);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(place, *m_frame);
    }

private:
    const QImage *m_frame;
};

} // namespace

PhotoCaptureView::PhotoCaptureView(std::function<void(const QImage &)> onCaptured, QWidget *parent)
    : QWidget(parent)
    , m_onCaptured(std::move(onCaptured))
    , m_source(scanner::makeFrameSource(this))
{
    setObjectName(u"photoCaptureView"_s);
    // The photo proves who is there: the camera that faces the user.
    m_source->preferFrontCamera();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_appBar = new CustomAppBar(true, u"Take Photo"_s, this);
    column->addWidget(m_appBar);
    m_preview = new PhotoPreview(&m_frame, this);
    column->addWidget(m_preview, 1);
    auto *controls = new QHBoxLayout;
    controls->setContentsMargins(16, 12, 16, 16);
    controls->addStretch(1);
    m_capture = new SaveButton({.title = u"Capture"_s, .onTap = [this] { capture(); }}, this);
    m_capture->setObjectName(u"captureButton"_s);
    m_capture->setEnabled(false);
    controls->addWidget(m_capture);
    controls->addStretch(1);
    RoundedIconButton::Options look;
    look.icon = u":/assets/icons/camera_switch.svg"_s;
    look.iconColor = QColor::fromRgba(0xFF616161);
    look.bgColor = Qt::white;
    look.splashColor = QColor::fromRgba(0x33616161);
    look.iconSize = 24;
    look.padding = 10;
    look.showBorder = true;
    auto *switcher = new RoundedIconButton(look, this);
    switcher->setObjectName(u"switchCamera"_s);
    switcher->setAccessibleName(u"Switch Camera"_s);
    m_switch = switcher;
    controls->addWidget(m_switch);
    column->addLayout(controls);

    connect(m_switch, &QAbstractButton::clicked, this, [this] { m_source->switchCamera(); });
    connect(m_source, &CodeFrameSource::failed, this, [this] {
        m_frame = QImage();
        m_capture->setEnabled(false);
        m_preview->update();
    });
    connect(m_source, &CodeFrameSource::frameArrived, this, [this](const QImage &frame, bool) {
        if (m_done)
            return;
        m_frame = frame;
        m_capture->setEnabled(!frame.isNull());
        m_preview->update();
    });
}

void PhotoCaptureView::capture()
{
    if (m_done || m_frame.isNull())
        return;
    m_done = true;
    if (m_onCaptured)
        m_onCaptured(m_frame);
    navigateBack(this);
}

void PhotoCaptureView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_started) {
        m_started = true;
        m_source->start();
    }
}

QByteArray photo_capture::prepared(const QImage &photo, int longestSide)
{
    if (photo.isNull())
        return {};
    QImage scaled = photo;
    if (std::max(photo.width(), photo.height()) > longestSide)
        scaled =
            photo.scaled(longestSide, longestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!scaled.convertToFormat(QImage::Format_RGB888).save(&buffer, "JPG", 85))
        return {};
    return bytes;
}
