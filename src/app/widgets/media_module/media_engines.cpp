// Qt Multimedia behind the plain interfaces of media_engine.h. Loaded by the widget layer the
// first time a sound, a recording, a voice note's player or the camera is asked for.
#include "app/widgets/media/media_engine.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QAudioOutput>
#include <QCamera>
#include <QCameraDevice>
#include <QCoreApplication>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QMediaRecorder>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

using namespace media::engine;

// A QMediaPlayer with its own audio output. The hooks are dropped first on the way out, so
// nothing the player says while it is torn down reaches its owner.
class QtPlayer final : public Player
{
public:
    explicit QtPlayer(PlayerHooks hooks)
        : m_hooks(std::move(hooks))
    {
        m_player.setAudioOutput(&m_output);
        QObject::connect(&m_player, &QMediaPlayer::playbackStateChanged, &m_player,
                         [this](QMediaPlayer::PlaybackState state) {
                             switch (state) {
                             case QMediaPlayer::PlayingState: report(PlayerState::playing); break;
                             case QMediaPlayer::PausedState: report(PlayerState::paused); break;
                             case QMediaPlayer::StoppedState:
                                 if (m_player.mediaStatus() != QMediaPlayer::EndOfMedia)
                                     report(PlayerState::stopped);
                                 break;
                             }
                         });
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player,
                         [this](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia)
                                 report(PlayerState::completed);
                         });
        QObject::connect(&m_player, &QMediaPlayer::positionChanged, &m_player,
                         [this](qint64 position) {
                             if (m_hooks.positionChanged)
                                 m_hooks.positionChanged(position);
                         });
        QObject::connect(&m_player, &QMediaPlayer::durationChanged, &m_player,
                         [this](qint64 duration) {
                             if (duration > 0 && m_hooks.durationChanged)
                                 m_hooks.durationChanged(duration);
                         });
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player,
                         [this](QMediaPlayer::Error, const QString &text) {
                             if (m_hooks.failed)
                                 m_hooks.failed(text);
                         });
    }
    ~QtPlayer() override { m_hooks = {}; }

    void setSource(const QUrl &source) override { m_player.setSource(source); }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void stop() override { m_player.stop(); }
    void seek(qint64 positionMs) override { m_player.setPosition(positionMs); }
    void setRate(double rate) override { m_player.setPlaybackRate(rate); }
    qint64 duration() const override { return std::max<qint64>(m_player.duration(), 0); }

private:
    void report(PlayerState state)
    {
        if (m_hooks.stateChanged)
            m_hooks.stateChanged(state);
    }

    PlayerHooks m_hooks;
    QMediaPlayer m_player;
    QAudioOutput m_output;
};

// The default microphone through a capture session into a media recorder.
class QtRecorder final : public Recorder
{
public:
    explicit QtRecorder(RecorderHooks hooks)
        : m_hooks(std::move(hooks))
    {
        m_session.setRecorder(&m_recorder);
        QObject::connect(&m_recorder, &QMediaRecorder::recorderStateChanged, &m_recorder, [this] {
            if (m_hooks.stateChanged)
                m_hooks.stateChanged();
        });
        QObject::connect(&m_recorder, &QMediaRecorder::errorOccurred, &m_recorder,
                         [this](QMediaRecorder::Error, const QString &text) {
                             if (m_hooks.failed)
                                 m_hooks.failed(text);
                         });
    }
    ~QtRecorder() override { m_hooks = {}; }

    std::optional<QString> record(const QString &path) override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull())
            return QStringLiteral("No microphone is connected");
        m_input.setDevice(device);
        m_session.setAudioInput(&m_input);
        QMediaFormat format(QMediaFormat::Mpeg4Audio);
        format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
        m_recorder.setMediaFormat(format);
        m_recorder.setAudioSampleRate(44100);
        m_recorder.setAudioChannelCount(2);
        m_recorder.setAudioBitRate(128000);
        m_recorder.setEncodingMode(QMediaRecorder::AverageBitRateEncoding);
        m_recorder.setOutputLocation(QUrl::fromLocalFile(path));
        m_recorder.record();
        return std::nullopt;
    }
    void stop() override { m_recorder.stop(); }
    bool isRecording() const override
    {
        return m_recorder.recorderState() == QMediaRecorder::RecordingState;
    }
    bool isStopped() const override
    {
        return m_recorder.recorderState() == QMediaRecorder::StoppedState;
    }

private:
    RecorderHooks m_hooks;
    QMediaCaptureSession m_session;
    QAudioInput m_input;
    QMediaRecorder m_recorder;
};

// The system's camera through a capture session into a video sink.
class QtCamera final : public Camera
{
public:
    explicit QtCamera(CameraHooks hooks)
        : m_hooks(std::move(hooks))
    {
        m_session.setVideoSink(&m_sink);
        QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, &m_sink,
                         [this](const QVideoFrame &frame) {
                             const QImage image = frame.toImage();
                             if (!image.isNull() && m_hooks.frame)
                                 m_hooks.frame(image);
                         });
    }
    ~QtCamera() override { m_hooks = {}; }

    bool start() override
    {
        const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
        if (cameras.isEmpty())
            return false;
        QList<CameraFacing> facings;
        facings.reserve(cameras.size());
        for (const QCameraDevice &camera : cameras) {
            switch (camera.position()) {
            case QCameraDevice::BackFace: facings.append(CameraFacing::back); break;
            case QCameraDevice::FrontFace: facings.append(CameraFacing::front); break;
            case QCameraDevice::UnspecifiedPosition:
                facings.append(CameraFacing::unspecified);
                break;
            }
        }
        const qsizetype fallback =
            std::max<qsizetype>(0, cameras.indexOf(QMediaDevices::defaultVideoInput()));
        open(cameras.at(chooseCamera(facings, fallback, m_hooks.preferred)));
        return true;
    }

    void setTorch(bool on) override
    {
        if (m_camera && m_camera->isTorchModeSupported(QCamera::TorchOn))
            m_camera->setTorchMode(on ? QCamera::TorchOn : QCamera::TorchOff);
    }

    void switchCamera() override
    {
        const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
        if (cameras.size() < 2 || !m_camera)
            return;
        const qsizetype at = cameras.indexOf(m_camera->cameraDevice());
        open(cameras.at((at + 1) % cameras.size()));
    }

private:
    void open(const QCameraDevice &device)
    {
        m_camera = std::make_unique<QCamera>(device);
        QObject::connect(m_camera.get(), &QCamera::errorOccurred, m_camera.get(),
                         [this](QCamera::Error, const QString &text) {
                             if (m_hooks.failed)
                                 m_hooks.failed(text);
                         });
        m_session.setCamera(m_camera.get());
        m_camera->start();
    }

    CameraHooks m_hooks;
    QMediaCaptureSession m_session;
    QVideoSink m_sink;
    std::unique_ptr<QCamera> m_camera;
};

// Each sound gets its own player, so two sounds close together overlap instead of cutting each
// other off. The player deletes itself when the sound ends or fails; a machine without an audio
// output plays nothing and says nothing.
void playSound(const QUrl &source)
{
    if (!QCoreApplication::instance() || QMediaDevices::defaultAudioOutput().isNull())
        return;
    auto *player = new QMediaPlayer(QCoreApplication::instance());
    player->setAudioOutput(new QAudioOutput(player));
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player,
                     [player](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::EndOfMedia ||
                             status == QMediaPlayer::InvalidMedia)
                             player->deleteLater();
                     });
    QObject::connect(player, &QMediaPlayer::errorOccurred, player, &QObject::deleteLater);
    // A back end that never reports the end must not keep its player for the whole session.
    QTimer::singleShot(10s, player, &QObject::deleteLater);
    player->setSource(source);
    player->play();
}

} // namespace

extern "C" Q_DECL_EXPORT const Engines *orvaneMediaEngines()
{
    static const Engines engines{
        .makePlayer = [](PlayerHooks hooks) -> Player * { return new QtPlayer(std::move(hooks)); },
        .makeRecorder = [](RecorderHooks hooks) -> Recorder * {
            return new QtRecorder(std::move(hooks));
        },
        .makeCamera = [](CameraHooks hooks) -> Camera * { return new QtCamera(std::move(hooks)); },
        .playSound = &playSound,
    };
    return &engines;
}
