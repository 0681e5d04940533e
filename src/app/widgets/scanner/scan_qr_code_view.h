#pragma once

#include <QImage>
#include <QPainterPath>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class CodeFrameSource;
class CustomAppBar;
class CustomInputFormField;
class QAbstractButton;
class QPainter;
class QVBoxLayout;

// The veil over the camera picture with a clear, rounded scan window in the middle, framed by
// a dashed white line.
struct ScannerOverlay
{
    QSizeF scanWindow;
    double borderRadius = 12;
    double dashLength = 5;
    double dashGap = 10;

    // The window a page gives an area: 0.9 of its width, 16:9, and no higher than 0.9 of it.
    static QSizeF windowFor(QSizeF area);
    // The window rectangle, centred in the area.
    QRectF windowRect(QSizeF area) const;
    // The area minus the rounded window.
    QPainterPath veil(QSizeF area) const;
    // The dashes along the window's outline.
    QPainterPath dashes(QSizeF area) const;
    void paint(QPainter &painter, QSizeF area) const;
};

// The camera picture stretched over its area, the overlay on top; empty when the camera failed.
class ScannerPreview : public QWidget
{
    Q_OBJECT
public:
    explicit ScannerPreview(QWidget *parent = nullptr);

    void setFrame(const QImage &frame);
    void clear();
    bool hasPicture() const { return !m_frame.isNull(); }
    ScannerOverlay overlay() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_frame;
};

// The full-window scanner: the camera picture under the overlay, a torch switch and a camera
// switch. The first detection holding codes goes to `onScanned`, and the page closes.
class ScanQrCodeView : public QWidget
{
    Q_OBJECT
public:
    explicit ScanQrCodeView(std::function<void(const QStringList &)> onScanned,
                            QWidget *parent = nullptr);

    bool torchOn() const { return m_torch; }
    ScannerPreview *preview() const { return m_preview; }
    CodeFrameSource *source() const { return m_source; }
    QAbstractButton *torchButton() const { return m_torchButton; }
    QAbstractButton *switchButton() const { return m_switchButton; }
    QWidget *bottomPanel() const { return m_panel; }
    CustomAppBar *appBar() const { return m_appBar; }

    // One detection: the codes read from one frame, a code without text as nothing.
    void handleDetection(const QList<std::optional<QString>> &codes);
    // Which detections end the scan: those `accepts` takes (every one holding codes without
    // it); the camera goes on reading after any other.
    void setAccepts(std::function<bool(const QStringList &codes)> accepts)
    {
        m_accepts = std::move(accepts);
    }
    // A page that reads code after code: every detection goes to `handler` as it came (a frame
    // without codes too, and no toast for it), and the page stays open until its owner closes
    // it. Replaces the one-code scan of the constructor's callback.
    using DetectionHandler = std::function<void(const QList<std::optional<QString>> &codes)>;
    void setOnDetection(DetectionHandler handler) { m_onDetection = std::move(handler); }
    // The torch as the page starts with it (a screen that keeps the torch's state between
    // visits).
    void setTorch(bool on);
    // A code field above the camera's controls, which takes the keys when the page shows: a
    // code typed, or typed by a barcode scanner, and Enter go to `onCode` as typed, without a
    // camera. The field keeps the code, selected, so that the next one typed replaces it.
    void setCodeEntry(const QString &hint, std::function<void(const QString &code)> onCode);
    CustomInputFormField *codeField() const { return m_codeField; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void placeLayers();

    std::function<void(const QStringList &)> m_onScanned;
    std::function<bool(const QStringList &)> m_accepts;
    DetectionHandler m_onDetection;
    CodeFrameSource *m_source;
    bool m_torch = false;
    bool m_started = false;
    bool m_done = false;
    qint64 m_lastEmptyToast = 0;
    CustomAppBar *m_appBar;
    QWidget *m_body;
    ScannerPreview *m_preview;
    QWidget *m_panel;
    QVBoxLayout *m_panelColumn;
    CustomInputFormField *m_codeField = nullptr;
    QAbstractButton *m_torchButton;
    QAbstractButton *m_switchButton;
};
