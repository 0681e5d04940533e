#include "app/widgets/scanner/code_frame_source.h"

#include "app/widgets/media/media_engine.h"

#include <QElapsedTimer>
#include <QTimer>

// Text as UTF-8, the library's coming interface.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The system's camera, through the media module. Frames are shown as they come and offered for
// decoding five times a second, which finds a code as fast as a user can hold it still and
// leaves the processor to the preview.
class CameraFrameSource : public CodeFrameSource
{
public:
    explicit CameraFrameSource(QObject *parent)
        : CodeFrameSource(parent)
    {
        const media::engine::Engines *engines = media::engine::engines();
        if (!engines)
            return;
        m_camera.reset(engines->makeCamera({
            .frame =
                [this](const QImage &image) {
                    const bool decode = !m_sinceDecode.isValid() || m_sinceDecode.elapsed() >= 200;
                    if (decode)
                        m_sinceDecode.restart();
                    Q_EMIT frameArrived(image, decode);
                },
            .failed = [this](const QString &text) { Q_EMIT failed(text); },
        }));
    }

    void start() override
    {
        if (!m_camera || !m_camera->start()) {
            // After the page has connected to us.
            QTimer::singleShot(0, this, [this] { Q_EMIT failed(u"No camera is connected"_s); });
        }
    }

    void setTorch(bool on) override
    {
        if (m_camera)
            m_camera->setTorch(on);
    }

    void switchCamera() override
    {
        if (m_camera)
            m_camera->switchCamera();
    }

private:
    QElapsedTimer m_sinceDecode;
    // Last, so that it goes first: nothing it reports while torn down reaches the members above.
    std::unique_ptr<media::engine::Camera> m_camera;
};

std::function<CodeFrameSource *(QObject *)> &frameSourceFactory()
{
    static std::function<CodeFrameSource *(QObject *)> factory;
    return factory;
}

} // namespace

namespace scanner {

QList<std::optional<QString>> decodeCodes(const QImage &frame)
{
    QList<std::optional<QString>> codes;
    if (frame.isNull())
        return codes;
    const QImage grey = frame.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                                ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    ZXing::Results results = ZXing::ReadBarcodes(view, hints);
    // Reading order: rows from the top, and left to right within a row (a tenth of the picture
    // high), whatever order the detector found them in.
    const int band = std::max(1, grey.height() / 10);
    const auto key = [band](const ZXing::Result &result) {
        const ZXing::PointI centre = ZXing::Center(result.position());
        return std::pair(centre.y / band, centre.x);
    };
    std::stable_sort(
        results.begin(), results.end(),
        [&key](const ZXing::Result &a, const ZXing::Result &b) { return key(a) < key(b); });
    for (const ZXing::Result &result : results) {
        if (!result.isValid())
            continue;
        const std::string text = result.text();
        if (text.empty())
            codes.append(std::nullopt);
        else
            codes.append(QString::fromStdString(text));
    }
    return codes;
}

void setFrameSourceFactory(std::function<CodeFrameSource *(QObject *)> factory)
{
    frameSourceFactory() = std::move(factory);
}

CodeFrameSource *makeFrameSource(QObject *parent)
{
    if (const auto &make = frameSourceFactory())
        return make(parent);
    return new CameraFrameSource(parent);
}

} // namespace scanner
