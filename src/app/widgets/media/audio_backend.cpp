#include "app/widgets/media/audio_backend.h"

#include "app/widgets/media/media_engine.h"

#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <QCoroSignal>

using namespace Qt::StringLiterals;

namespace {

AudioPlayback::State playbackState(media::engine::PlayerState state)
{
    switch (state) {
    case media::engine::PlayerState::playing: return AudioPlayback::State::playing;
    case media::engine::PlayerState::paused: return AudioPlayback::State::paused;
    case media::engine::PlayerState::completed: return AudioPlayback::State::completed;
    case media::engine::PlayerState::stopped: break;
    }
    return AudioPlayback::State::stopped;
}

// A player of the media module, its reports turned into this interface's signals. Without the
// module a source cannot play: each play says so.
class EnginePlayback : public AudioPlayback
{
public:
    explicit EnginePlayback(QObject *parent)
        : AudioPlayback(parent)
    {
        const media::engine::Engines *engines = media::engine::engines();
        if (!engines)
            return;
        m_engine.reset(engines->makePlayer({
            .stateChanged =
                [this](media::engine::PlayerState state) {
                    Q_EMIT stateChanged(playbackState(state));
                },
            .positionChanged = [this](qint64 position) { Q_EMIT positionChanged(position); },
            .durationChanged = [this](qint64 duration) { Q_EMIT durationChanged(duration); },
            .failed = [this](const QString &text) { Q_EMIT failed(text); },
        }));
    }

    void setSource(const QUrl &source) override
    {
        if (m_engine)
            m_engine->setSource(source);
    }
    void play() override
    {
        if (m_engine)
            m_engine->play();
        else
            QTimer::singleShot(0, this, [this] { Q_EMIT failed(u"Audio cannot be played"_s); });
    }
    void pause() override
    {
        if (m_engine)
            m_engine->pause();
    }
    void stop() override
    {
        if (m_engine)
            m_engine->stop();
    }
    void seek(qint64 positionMs) override
    {
        if (m_engine)
            m_engine->seek(positionMs);
    }
    void setRate(double rate) override
    {
        if (m_engine)
            m_engine->setRate(rate);
    }
    std::optional<qint64> duration() const override
    {
        const qint64 length = m_engine ? m_engine->duration() : 0;
        return length > 0 ? std::optional<qint64>(length) : std::nullopt;
    }

private:
    std::unique_ptr<media::engine::Player> m_engine;
};

// The media module's recorder on the default microphone. Its state changes and errors come
// back as `changed`, which the start and the stop wait on.
class EngineCapture : public AudioCapture
{
    Q_OBJECT
public:
    explicit EngineCapture(QObject *parent)
        : AudioCapture(parent)
    {
        const media::engine::Engines *engines = media::engine::engines();
        if (!engines)
            return;
        m_engine.reset(engines->makeRecorder({
            .stateChanged = [this] { Q_EMIT changed(); },
            .failed =
                [this](const QString &text) {
                    if (m_starting)
                        m_error = text.isEmpty() ? u"The recorder failed"_s : text;
                    Q_EMIT changed();
                },
        }));
    }

    QCoro::Task<std::optional<QString>> start(QString path) override
    {
        QPointer<EngineCapture> self(this);
        if (!m_engine)
            co_return u"The recorder is not available"_s;
        m_error.clear();
        m_starting = true;
        if (std::optional<QString> refused = m_engine->record(path)) {
            m_starting = false;
            co_return refused;
        }
        if (!m_engine->isRecording() && m_error.isEmpty())
            co_await qCoro(this, &EngineCapture::changed, std::chrono::seconds(5));
        if (!self)
            co_return u"The recorder was closed"_s;
        m_starting = false;
        if (!m_error.isEmpty())
            co_return m_error;
        if (!m_engine->isRecording())
            co_return u"The recorder did not start"_s;
        co_return std::nullopt;
    }

    QCoro::Task<std::optional<QString>> stop() override
    {
        QPointer<EngineCapture> self(this);
        if (!m_engine || m_engine->isStopped())
            co_return std::nullopt;
        m_engine->stop();
        while (self && !m_engine->isStopped()) {
            const auto changedInTime =
                co_await qCoro(this, &EngineCapture::changed, std::chrono::seconds(5));
            if (!changedInTime)
                co_return u"The recorder did not stop"_s;
        }
        if (!self)
            co_return u"The recorder was closed"_s;
        co_return std::nullopt;
    }

Q_SIGNALS:
    void changed();

private:
    QString m_error;
    bool m_starting = false;
    // Last, so that it goes first: nothing it reports while torn down reaches the members above.
    std::unique_ptr<media::engine::Recorder> m_engine;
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
    return new EnginePlayback(parent);
}

AudioCapture *makeCapture(QObject *parent)
{
    if (const auto &make = installedBackends().capture)
        return make(parent);
    return new EngineCapture(parent);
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

#include "audio_backend.moc"
