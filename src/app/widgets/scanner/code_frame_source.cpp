#include "app/widgets/scanner/code_frame_source.h"

#include "app/utils/module_loader.h"
#include "app/widgets/media/media_engine.h"
#include "app/widgets/scanner/code_reader_process.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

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
    using CodeFrameSource::CodeFrameSource;

    // The camera is made here, once the page has said which one it prefers.
    void start() override
    {
        const media::engine::Engines *engines = media::engine::engines();
        if (!m_camera && engines) {
            m_camera.reset(engines->makeCamera({
                .frame =
                    [this](const QImage &image) {
                        const bool decode =
                            !m_sinceDecode.isValid() || m_sinceDecode.elapsed() >= 200;
                        if (decode)
                            m_sinceDecode.restart();
                        Q_EMIT frameArrived(image, decode);
                    },
                .failed = [this](const QString &text) { Q_EMIT failed(text); },
                .preferred = prefersFrontCamera() ? media::engine::CameraFacing::front
                                                  : media::engine::CameraFacing::back,
            }));
        }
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

// In the reader process (code_reader_process.h), before main: opens the two decoders' modules
// and serves pictures until the program goes; a decoder whose module is missing finds nothing.
// Here, beside the one caller that starts that process, so that whatever can start it holds it.
__attribute__((constructor)) void becomeTheCodeReaderWhenAsked()
{
    using namespace scanner::reader;
    if (!isReaderProcess())
        return;
    using MatrixEntry = const MatrixLibrary *(*)();
    using LinearEntry = const LinearLibrary *(*)();
    const auto matrix = reinterpret_cast<MatrixEntry>(
        modules::openEntryBeforeMain("orvane_zxing", matrixEntryPoint));
    const auto linear = reinterpret_cast<LinearEntry>(
        modules::openEntryBeforeMain("orvane_zbar", linearEntryPoint));
    serveAsReader(matrix ? matrix()->decode : nullptr, linear ? linear()->decode : nullptr);
}

std::function<CodeFrameSource *(QObject *)> &frameSourceFactory()
{
    static std::function<CodeFrameSource *(QObject *)> factory;
    return factory;
}

} // namespace

CodeDetector::CodeDetector(CodeFrameSource *source, QObject *parent)
    : QObject(parent)
{
    connect(source, &CodeFrameSource::frameArrived, this, [this](const QImage &frame, bool decode) {
        if (!decode || m_decoding)
            return;
        m_decoding = true;
        auto *watcher = new QFutureWatcher<QList<std::optional<QString>>>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
            watcher->deleteLater();
            m_decoding = false;
            Q_EMIT detected(watcher->result());
        });
        watcher->setFuture(QtConcurrent::run(&scanner::decodeCodes, frame));
    });
}

namespace scanner {

QList<std::optional<QString>> decodeCodes(const QImage &frame)
{
    if (frame.isNull())
        return {};
    const QImage grey = frame.convertToFormat(QImage::Format_Grayscale8);
    QList<reader::Found> found = reader::decodeInReaderProcess(grey);
    // Reading order: rows from the top, and left to right within a row (a tenth of the picture
    // high), whichever reader found a code and in whatever order.
    const int band = std::max(1, grey.height() / 10);
    const auto key = [band](const reader::Found &code) {
        return std::pair(code.centre.y() / band, code.centre.x());
    };
    std::stable_sort(
        found.begin(), found.end(),
        [&key](const reader::Found &a, const reader::Found &b) { return key(a) < key(b); });
    QList<std::optional<QString>> codes;
    codes.reserve(found.size());
    for (reader::Found &code : found)
        codes.append(std::move(code.text));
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
