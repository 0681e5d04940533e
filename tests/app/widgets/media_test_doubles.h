#pragma once

// Stand-ins for the microphone, the audio player and the camera, which a build machine lacks:
// each records what the widget asked of it and lets the test answer as the device would.

#include "app/widgets/media/audio_backend.h"
#include "app/widgets/scanner/code_frame_source.h"

#include <QFile>
#include <QPointer>
#include <QStringList>

#include <optional>

class FakePlayback : public AudioPlayback
{
public:
    using AudioPlayback::AudioPlayback;

    QStringList calls; // "source <url>", "play", "pause", "stop", "seek <ms>", "rate <r>"
    std::optional<qint64> knownDuration;
    // Answers play with the "playing" state at once (a real player does, a little later).
    bool answerPlay = true;

    void setSource(const QUrl &source) override
    {
        calls.append(QStringLiteral("source ") + source.toString());
        if (knownDuration)
            Q_EMIT durationChanged(*knownDuration);
    }
    void play() override
    {
        calls.append(QStringLiteral("play"));
        if (answerPlay)
            Q_EMIT stateChanged(State::playing);
    }
    void pause() override
    {
        calls.append(QStringLiteral("pause"));
        Q_EMIT stateChanged(State::paused);
    }
    void stop() override
    {
        calls.append(QStringLiteral("stop"));
        Q_EMIT stateChanged(State::stopped);
    }
    void seek(qint64 positionMs) override
    {
        calls.append(QStringLiteral("seek %1").arg(positionMs));
    }
    void setRate(double rate) override
    {
        calls.append(QStringLiteral("rate ") + QString::number(rate, 'f', 1));
    }
    std::optional<qint64> duration() const override { return knownDuration; }
};

// Writes a few bytes to the file it is told to record into; `startError`/`stopError` make the
// next start or stop fail with that text.
class FakeCapture : public AudioCapture
{
public:
    using AudioCapture::AudioCapture;

    QStringList started;
    int stops = 0;
    std::optional<QString> startError;
    std::optional<QString> stopError;
    // A real recording written as the one made (a sample file), else three bytes.
    std::optional<QString> feed;

    QCoro::Task<std::optional<QString>> start(QString path) override
    {
        if (startError)
            co_return startError;
        QFile file(path);
        QFile sample(feed.value_or(QString()));
        if (file.open(QIODevice::WriteOnly))
            file.write(feed && sample.open(QIODevice::ReadOnly) ? sample.readAll() : "m4a");
        started.append(path);
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<QString>> stop() override
    {
        if (stopError)
            co_return stopError;
        ++stops;
        co_return std::nullopt;
    }
};

// Installs makers of the doubles and keeps the last of each made, for the test to drive.
struct MediaDoubles
{
    QPointer<FakePlayback> lastPlayback;
    QList<QPointer<FakePlayback>> playbacks;
    QPointer<FakeCapture> lastCapture;
    std::optional<qint64> fileDuration; // what every new player reports as the length

    void install()
    {
        media::setAudioBackends({.playback =
                                     [this](QObject *parent) {
                                         auto *player = new FakePlayback(parent);
                                         player->knownDuration = fileDuration;
                                         lastPlayback = player;
                                         playbacks.append(player);
                                         return static_cast<AudioPlayback *>(player);
                                     },
                                 .capture =
                                     [this](QObject *parent) {
                                         auto *capture = new FakeCapture(parent);
                                         lastCapture = capture;
                                         return static_cast<AudioCapture *>(capture);
                                     }});
    }
    static void uninstall() { media::setAudioBackends({}); }
};

// Frames handed in by the test, each offered for decoding as a camera frame would be.
class InjectedFrameSource : public CodeFrameSource
{
public:
    using CodeFrameSource::CodeFrameSource;

    bool startedOnce = false;
    QList<bool> torchCalls;
    int switches = 0;

    void start() override { startedOnce = true; }
    void setTorch(bool on) override { torchCalls.append(on); }
    void switchCamera() override { ++switches; }
    void inject(const QImage &frame) { Q_EMIT frameArrived(frame, true); }
};
