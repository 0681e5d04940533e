#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// What the media widgets and the notification sound need of Qt Multimedia, built apart as the
// module "orvane_media" (src/app/widgets/media_module) and opened the first time any of it is
// asked for: Qt Multimedia brings PulseAudio, GStreamer and a dozen codec libraries with it,
// which the first window has no use for. The module and the program share nothing but these
// plain interfaces and one entry function, so no Qt class of ours crosses into the module.
namespace media::engine {

enum class PlayerState { stopped, playing, paused, completed };

// Called on the thread that made the player, from its event loop.
struct PlayerHooks
{
    std::function<void(PlayerState)> stateChanged;
    std::function<void(qint64 positionMs)> positionChanged;
    // Only lengths above zero are reported.
    std::function<void(qint64 durationMs)> durationChanged;
    std::function<void(const QString &error)> failed;
};

class Player
{
public:
    virtual ~Player() = default;
    virtual void setSource(const QUrl &source) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void seek(qint64 positionMs) = 0;
    virtual void setRate(double rate) = 0;
    // 0 while the length is not known.
    virtual qint64 duration() const = 0;
};

struct RecorderHooks
{
    // The recorder started, stopped or paused: ask it again.
    std::function<void()> stateChanged;
    std::function<void(const QString &error)> failed;
};

class Recorder
{
public:
    virtual ~Recorder() = default;
    // Starts writing AAC-LC in an MPEG-4 container, 44,100 Hz, 2 channels, about 128 kb/s, to
    // `path`; the error when it cannot even begin (no microphone).
    virtual std::optional<QString> record(const QString &path) = 0;
    virtual void stop() = 0;
    virtual bool isRecording() const = 0;
    virtual bool isStopped() const = 0;
};

// Which way a camera looks, as the system tells it (a desk's webcam mostly does not say).
enum class CameraFacing { unspecified, back, front };

struct CameraHooks
{
    // Every frame the camera delivers, as an image.
    std::function<void(const QImage &frame)> frame;
    std::function<void(const QString &error)> failed;
    // The camera start() opens: the back one reads codes, the front one takes a photo of the
    // user.
    CameraFacing preferred = CameraFacing::back;
};

// Of the cameras (each one's facing), the one to open: the first facing `wanted`, else the
// system's default one (`fallback`).
inline qsizetype chooseCamera(const QList<CameraFacing> &cameras, qsizetype fallback,
                              CameraFacing wanted)
{
    const qsizetype facing = cameras.indexOf(wanted);
    return facing >= 0 ? facing : fallback;
}

class Camera
{
public:
    virtual ~Camera() = default;
    // Opens the preferred camera, or the default one; false when no camera is connected.
    virtual bool start() = 0;
    virtual void setTorch(bool on) = 0;
    // The next camera, when there is more than one.
    virtual void switchCamera() = 0;
};

struct Engines
{
    Player *(*makePlayer)(PlayerHooks hooks);
    Recorder *(*makeRecorder)(RecorderHooks hooks);
    Camera *(*makeCamera)(CameraHooks hooks);
    // Plays a sound once on a player of its own, without waiting for the end; nothing when the
    // machine has no audio output.
    void (*playSound)(const QUrl &source);
};

// The module's one exported function, `extern "C" const Engines *orvaneMediaEngines()`.
inline constexpr char entryPoint[] = "orvaneMediaEngines";

// The module's engines, opened on the first call (from its folder in the build, or beside the
// program). Null when the module is missing, which is logged once: the program goes on without
// sound, recording and camera.
const Engines *engines();

} // namespace media::engine
