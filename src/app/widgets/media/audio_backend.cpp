#include "app/widgets/media/audio_backend.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QMediaRecorder>
#include <QPointer>

#include <QCoroSignal>

using namespace Qt::StringLiterals;

namespace {

// A QMediaPlayer with its own audio output.
class QtAudioPlayback : public AudioPlayback
{
public:
    explicit QtAudioPlayback(QObject *parent)
        : AudioPlayback(parent)
    {
        m_player.setAudioOutput(&m_output);
        connect(&m_player, &QMediaPlayer::playbackStateChanged, this,
                [this](QMediaPlayer::PlaybackState state) {
                    switch (state) {
                    case QMediaPlayer::PlayingState: Q_EMIT stateChanged(State::playing); break;
                    case QMediaPlayer::PausedState: Q_EMIT stateChanged(State::paused); break;
                    case QMediaPlayer::StoppedState:
                        if (m_player.mediaStatus() != QMediaPlayer::EndOfMedia)
                            Q_EMIT stateChanged(State::stopped);
                        break;
                    }
                });
        connect(&m_player, &QMediaPlayer::mediaStatusChanged, this,
                [this](QMediaPlayer::MediaStatus status) {
                    if (status == QMediaPlayer::EndOfMedia)
                        Q_EMIT stateChanged(State::completed);
                });
        connect(&m_player, &QMediaPlayer::positionChanged, this, &AudioPlayback::positionChanged);
        connect(&m_player, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
            if (duration > 0)
                Q_EMIT durationChanged(duration);
        });
        connect(&m_player, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error, const QString &text) { Q_EMIT failed(text); });
    }

    void setSource(const QUrl &source) override { m_player.setSource(source); }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void stop() override { m_player.stop(); }
    void seek(qint64 positionMs) override { m_player.setPosition(positionMs); }
    void setRate(double rate) override { m_player.setPlaybackRate(rate); }
    std::optional<qint64> duration() const override
    {
        const qint64 length = m_player.duration();
        return length > 0 ? std::optional<qint64>(length) : std::nullopt;
    }

private:
    QMediaPlayer m_player;
    QAudioOutput m_output;
};

// The default microphone through a capture session into a media recorder.
class QtAudioCapture : public AudioCapture
{
public:
    explicit QtAudioCapture(QObject *parent)
        : AudioCapture(parent)
    {
        m_session.setRecorder(&m_recorder);
    }

    QCoro::Task<std::optional<QString>> start(QString path) override
    {
        QPointer<QtAudioCapture> self(this);
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull())
            co_return u"No microphone is connected"_s;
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
        m_error.clear();
        auto onError = connect(&m_recorder, &QMediaRecorder::errorOccurred, this,
                               [this](QMediaRecorder::Error, const QString &text) {
                                   m_error = text.isEmpty() ? u"The recorder failed"_s : text;
                               });
        m_recorder.record();
        if (m_recorder.recorderState() != QMediaRecorder::RecordingState && m_error.isEmpty())
            co_await qCoro(&m_recorder, &QMediaRecorder::recorderStateChanged,
                           std::chrono::seconds(5));
        if (!self)
            co_return u"The recorder was closed"_s;
        disconnect(onError);
        if (!m_error.isEmpty())
            co_return m_error;
        if (m_recorder.recorderState() != QMediaRecorder::RecordingState)
            co_return u"The recorder did not start"_s;
        co_return std::nullopt;
    }

    QCoro::Task<std::optional<QString>> stop() override
    {
        QPointer<QtAudioCapture> self(this);
        if (m_recorder.recorderState() == QMediaRecorder::StoppedState)
            co_return std::nullopt;
        m_recorder.stop();
        while (self && m_recorder.recorderState() != QMediaRecorder::StoppedState) {
            const auto changed = co_await qCoro(&m_recorder, &QMediaRecorder::recorderStateChanged,
                                                std::chrono::seconds(5));
            if (!changed)
                co_return u"The recorder did not stop"_s;
        }
        if (!self)
            co_return u"The recorder was closed"_s;
        co_return std::nullopt;
    }

private:
    QMediaCaptureSession m_session;
    QAudioInput m_input;
    QMediaRecorder m_recorder;
    QString m_error;
};

media::AudioBackends &installedBackends()
{
    static media::AudioBackends backends;
    return backends;
}

} // namespace

namespace media {

void setAudioBackends(AudioBackends backends)
{
    installedBackends() = std::move(backends);
}

AudioPlayback *makePlayback(QObject *parent)
{
    if (const auto &make = installedBackends().playback)
        return make(parent);
    return new QtAudioPlayback(parent);
}

AudioCapture *makeCapture(QObject *parent)
{
    if (const auto &make = installedBackends().capture)
        return make(parent);
    return new QtAudioCapture(parent);
}

QCoro::Task<std::optional<qint64>> readDuration(QString path)
{
    if (!QFileInfo::exists(path))
        co_return std::nullopt;
    // Owned by a guard object so that the player goes on every way out, the timed-out one too.
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    QPointer<AudioPlayback> player = makePlayback(owner.get());
    player->setSource(QUrl::fromLocalFile(path));
    if (const std::optional<qint64> known = player->duration())
        co_return known;
    const auto reported =
        co_await qCoro(player.data(), &AudioPlayback::durationChanged, std::chrono::seconds(2));
    if (!reported || *reported <= 0)
        co_return std::nullopt;
    co_return *reported;
}

} // namespace media
