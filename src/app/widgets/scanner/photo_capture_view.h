#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class CodeFrameSource;
class CustomAppBar;
class QAbstractButton;

// A full-window camera page for one still: the camera's picture (from the scanner's frame
// source, so that tests feed pictures the same way), a camera switch and "Capture", which hands
// the latest picture to `onCaptured` and closes the page. Back closes it with nothing taken.
class PhotoCaptureView : public QWidget
{
    Q_OBJECT
public:
    explicit PhotoCaptureView(std::function<void(const QImage &)> onCaptured,
                              QWidget *parent = nullptr);

    CodeFrameSource *source() const { return m_source; }
    QAbstractButton *captureButton() const { return m_capture; }
    QAbstractButton *switchButton() const { return m_switch; }
    CustomAppBar *appBar() const { return m_appBar; }
    bool hasPicture() const { return !m_frame.isNull(); }

    // The picture shown now, taken.
    void capture();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::function<void(const QImage &)> m_onCaptured;
    CodeFrameSource *m_source;
    CustomAppBar *m_appBar;
    QWidget *m_preview;
    QAbstractButton *m_capture;
    QAbstractButton *m_switch;
    QImage m_frame;
    bool m_started = false;
    bool m_done = false;
};

namespace photo_capture {

// The photo as it is uploaded: at most `longestSide` pixels on its longer side, as JPEG. Runs
// on any thread; an empty array for a picture that is none.
QByteArray prepared(const QImage &photo, int longestSide = 1600);

} // namespace photo_capture
