#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

// The audio the voice-note panel and the message player need, behind two small interfaces so
// that the widgets do not name Qt Multimedia (its libraries load only when a media widget is
// first made) and so that tests drive every path without a sound card.

// An audio player: a source, play, pause, seek, rate, and what it reports back.
class AudioPlayback : public QObject
{
    Q_OBJECT
public:
    enum class State { stopped, playing, paused, completed };

    using QObject::QObject;

    virtual void setSource(const QUrl &source) = 0;
    // Plays the source set last, from where it stands (the start for a new source).
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void seek(qint64 positionMs) = 0;
    virtual void setRate(double rate) = 0;
    // The source's length once known.
    virtual std::optional<qint64> duration() const = 0;

Q_SIGNALS:
    void stateChanged(AudioPlayback::State state);
    void positionChanged(qint64 positionMs);
    void durationChanged(qint64 durationMs);
    // The source could not be opened or played.
    void failed(const QString &error);
};

// The microphone recorder. A start or stop answers with an error text, or nothing on success.
class AudioCapture : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Writes AAC-LC in an MPEG-4 container, 44,100 Hz, 2 channels, about 128 kb/s, to `path`.
    virtual QCoro::Task<std::optional<QString>> start(QString path) = 0;
    virtual QCoro::Task<std::optional<QString>> stop() = 0;
};

namespace media {

// How media objects are made. The defaults use Qt Multimedia; tests install doubles.
struct AudioBackends
{
    std::function<AudioPlayback *(QObject *parent)> playback;
    std::function<AudioCapture *(QObject *parent)> capture;
};

// Replaces the makers; an empty function restores that default.
void setAudioBackends(AudioBackends backends);
AudioPlayback *makePlayback(QObject *parent);
AudioCapture *makeCapture(QObject *parent);

// The length of a local audio file as a player reads it, or nothing when it cannot tell within
// a short wait.
QCoro::Task<std::optional<qint64>> readDuration(QString path);

} // namespace media
