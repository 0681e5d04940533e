#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// Where the scanner page gets its pictures: the camera, or in tests any images. Every frame
// marked for decoding runs the same decode path, whichever source sent it.
class CodeFrameSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start() = 0;
    virtual void setTorch(bool on) = 0;
    virtual void switchCamera() = 0;

    // The camera start() opens: the back one, which reads codes, unless the page takes a photo
    // of its user and asks for the front one first.
    void preferFrontCamera() { m_front = true; }
    bool prefersFrontCamera() const { return m_front; }

Q_SIGNALS:
    // `decode`: the page reads codes from this frame (the camera marks a few a second; every
    // frame is shown).
    void frameArrived(const QImage &frame, bool decode);
    // No camera, or the camera stopped: the page shows an empty preview.
    void failed(const QString &error);

private:
    bool m_front = false;
};

// Reads the codes of a source's frames off the interface thread, since a large frame takes the
// decoder longer than a frame lasts. One frame at a time: a frame marked for decoding that comes
// while the last is still being read is passed over (it is still shown by whoever shows frames).
class CodeDetector : public QObject
{
    Q_OBJECT
public:
    CodeDetector(CodeFrameSource *source, QObject *parent);

    bool isDecoding() const { return m_decoding; }

Q_SIGNALS:
    // The codes of one frame, in reading order (none when the frame held no code).
    void detected(const QList<std::optional<QString>> &codes);

private:
    bool m_decoding = false;
};

namespace scanner {

// The codes in a picture, in reading order; a code whose bytes are not text gives nothing.
QList<std::optional<QString>> decodeCodes(const QImage &frame);

// How the page makes its source; the default opens the camera. Tests install their own.
void setFrameSourceFactory(std::function<CodeFrameSource *(QObject *parent)> factory);
CodeFrameSource *makeFrameSource(QObject *parent);

} // namespace scanner
