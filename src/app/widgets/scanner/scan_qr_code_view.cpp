#include "app/widgets/scanner/scan_qr_code_view.h"

#include "app/core/toast_center.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_app_bar.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/navigation_back.h"
#include "app/widgets/scanner/code_frame_source.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The ring in the middle of the panel: decoration only.
class ShutterRing : public QWidget
{
public:
    explicit ShutterRing(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(72, 72);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(0xFFBDBDBD));
        painter.drawEllipse(QRectF(rect()));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(rect()).adjusted(7, 7, -7, -7));
    }
};

// The panel under the preview, its top corners rounded.
class ScannerPanel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2) : Qt::white);
        const QRectF r(rect());
        painter.drawRoundedRect(r, 24, 24);
        painter.drawRect(r.adjusted(0, 24, 0, 0));
    }
};

RoundedIconButton *scannerControl(const QString &icon, const QString &name, QWidget *parent)
{
    RoundedIconButton::Options options;
    options.icon = icon;
    options.iconColor = QColor::fromRgba(0xFF616161);
    options.bgColor = Qt::white;
    options.splashColor = QColor::fromRgba(0x33616161);
    options.focusColor = QColor::fromRgba(0xFFE0E0E0);
    options.iconSize = 24;
    options.padding = 14;
    options.showBorder = true;
    auto *button = new RoundedIconButton(options, parent);
    button->setObjectName(name);
    button->setAccessibleName(name);
    return button;
}

} // namespace

QSizeF ScannerOverlay::windowFor(QSizeF area)
{
    double w = 0.9 * area.width();
    // A wide, low preview (a desktop window) would push the window past its top and bottom:
    // it then takes 0.9 of the height, still 16:9.
    if (area.height() > 0 && w * 9 / 16 > 0.9 * area.height())
        w = 0.9 * area.height() * 16 / 9;
    return {w, w * 9 / 16};
}

QRectF ScannerOverlay::windowRect(QSizeF area) const
{
    return {(area.width() - scanWindow.width()) / 2, (area.height() - scanWindow.height()) / 2,
            scanWindow.width(), scanWindow.height()};
}

QPainterPath ScannerOverlay::veil(QSizeF area) const
{
    QPainterPath whole;
    whole.addRect(QRectF(QPointF(0, 0), area));
    QPainterPath window;
    window.addRoundedRect(windowRect(area), borderRadius, borderRadius);
    return whole.subtracted(window);
}

QPainterPath ScannerOverlay::dashes(QSizeF area) const
{
    QPainterPath outline;
    outline.addRoundedRect(windowRect(area), borderRadius, borderRadius);
    QPainterPath pieces;
    const double length = outline.length();
    const double step = dashLength + dashGap;
    for (double d = 0; d < length; d += step) {
        const double end = std::min(d + dashLength, length);
        pieces.moveTo(outline.pointAtPercent(outline.percentAtLength(d)));
        for (double at = d + 1; at < end; at += 1)
            pieces.lineTo(outline.pointAtPercent(outline.percentAtLength(at)));
        pieces.lineTo(outline.pointAtPercent(outline.percentAtLength(end)));
    }
    return pieces;
}

void ScannerOverlay::paint(QPainter &painter, QSizeF area) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(veil(area), QColor(0, 0, 0, 128));
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(dashes(area));
    painter.restore();
}

ScannerPreview::ScannerPreview(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"scannerPreview"_s);
}

void ScannerPreview::setFrame(const QImage &frame)
{
    m_frame = frame;
    update();
}

void ScannerPreview::clear()
{
    m_frame = QImage();
    update();
}

ScannerOverlay ScannerPreview::overlay() const
{
    ScannerOverlay overlay;
    overlay.scanWindow = ScannerOverlay::windowFor(size());
    return overlay;
}

void ScannerPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Black until the camera's first picture, as a camera view is.
    painter.fillRect(rect(), Qt::black);
    // Stretched to the whole area, as the camera widget of a phone shows it: never cropped.
    if (!m_frame.isNull())
        painter.drawImage(QRectF(rect()), m_frame);
    overlay().paint(painter, size());
}

ScanQrCodeView::ScanQrCodeView(std::function<void(const QStringList &)> onScanned, QWidget *parent)
    : QWidget(parent)
    , m_onScanned(std::move(onScanned))
    , m_source(scanner::makeFrameSource(this))
{
    setObjectName(u"scanQrCodeView"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_appBar = new CustomAppBar(true, u"Scan Barcode"_s, this);
    column->addWidget(m_appBar);
    m_body = new QWidget(this);
    m_body->setObjectName(u"scannerBody"_s);
    column->addWidget(m_body, 1);
    m_body->installEventFilter(this);

    m_preview = new ScannerPreview(m_body);
    m_panel = new ScannerPanel(m_body);
    m_panel->setObjectName(u"scannerPanel"_s);
    m_panelColumn = new QVBoxLayout(m_panel);
    m_panelColumn->setContentsMargins(16, 16, 16, 16);
    m_panelColumn->setSpacing(12);
    auto *controls = new QHBoxLayout;
    controls->setContentsMargins(0, 0, 0, 0);
    m_panelColumn->addLayout(controls);
    m_panelColumn->addStretch(1);
    controls->addStretch(1);
    m_torchButton = scannerControl(u":/assets/icons/flash_off.svg"_s, u"torch"_s, m_panel);
    controls->addWidget(m_torchButton, 0, Qt::AlignTop);
    controls->addStretch(2);
    controls->addWidget(new ShutterRing(m_panel), 0, Qt::AlignTop);
    controls->addStretch(2);
    m_switchButton =
        scannerControl(u":/assets/icons/camera_switch.svg"_s, u"switchCamera"_s, m_panel);
    controls->addWidget(m_switchButton, 0, Qt::AlignTop);
    controls->addStretch(1);

    connect(m_torchButton, &QAbstractButton::clicked, this, [this] { setTorch(!m_torch); });
    connect(m_switchButton, &QAbstractButton::clicked, this, [this] { m_source->switchCamera(); });

    connect(m_source, &CodeFrameSource::failed, this, [this] { m_preview->clear(); });
    connect(m_source, &CodeFrameSource::frameArrived, this, [this](const QImage &frame, bool) {
        if (!m_done)
            m_preview->setFrame(frame);
    });
    connect(new CodeDetector(m_source, this), &CodeDetector::detected, this,
            &ScanQrCodeView::handleDetection);
}

void ScanQrCodeView::setTorch(bool on)
{
    m_torch = on;
    static_cast<RoundedIconButton *>(m_torchButton)
        ->setIconAsset(on ? u":/assets/icons/flash_on.svg"_s : u":/assets/icons/flash_off.svg"_s);
    m_source->setTorch(on);
}

void ScanQrCodeView::setCodeEntry(const QString &hint,
                                  std::function<void(const QString &code)> onCode)
{
    if (m_codeField)
        return;
    CustomInputFormField::Options options;
    options.hintText = hint;
    options.maxLine = 1;
    options.textAlign = Qt::AlignLeft;
    options.required = false;
    options.fieldName = hint;
    // The focus stays for the next code; a field's Enter would move it on.
    options.onEditingComplete = [](QWidget *, QWidget *) {};
    m_codeField = new CustomInputFormField(std::move(options), m_panel);
    m_codeField->setObjectName(u"codeField"_s);
    // Wide enough for a long barcode (an EAN-13, a batch's code) and the hint.
    m_codeField->setMinimumWidth(320);
    m_codeField->setMaximumWidth(480);
    QLineEdit *edit = m_codeField->lineEdit();
    edit->setAccessibleName(hint);
    // Enter stays in the field (a scanner sends the next code after it), its code selected.
    connect(edit, &QLineEdit::returnPressed, this, [this, edit, onCode = std::move(onCode)] {
        const QString code = edit->text();
        edit->selectAll();
        if (onCode && !m_done)
            onCode(code);
    });
    m_panelColumn->insertWidget(0, m_codeField, 0, Qt::AlignHCenter);
    if (isVisible())
        edit->setFocus(Qt::OtherFocusReason);
}

void ScanQrCodeView::handleDetection(const QList<std::optional<QString>> &codes)
{
    if (m_done)
        return;
    if (m_onDetection) {
        m_onDetection(codes);
        return;
    }
    if (codes.isEmpty()) {
        // A camera offers several frames a second; one toast stands for all of them while it
        // shows.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (m_lastEmptyToast == 0 || now - m_lastEmptyToast >= 3000) {
            m_lastEmptyToast = now;
            snackbarV2(AlertType::error, u"No Results Found, Try Again"_s);
        }
        return;
    }
    QStringList texts;
    texts.reserve(codes.size());
    for (const std::optional<QString> &code : codes)
        texts.append(code.value_or(QString()));
    if (m_accepts && !m_accepts(texts))
        return;
    m_done = true;
    if (m_onScanned)
        m_onScanned(texts);
    navigateBack(this);
}

void ScanQrCodeView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeLayers();
    if (m_codeField)
        m_codeField->lineEdit()->setFocus(Qt::OtherFocusReason);
    if (!m_started) {
        m_started = true;
        m_source->start();
    }
}

bool ScanQrCodeView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_body && event->type() == QEvent::Resize)
        placeLayers();
    return QWidget::eventFilter(watched, event);
}

void ScanQrCodeView::placeLayers()
{
    // The preview over the upper three quarters; the panel over the lower third, overlapping
    // the preview's last part.
    const QSize area = m_body->size();
    m_preview->setGeometry(0, 0, area.width(), area.height() * 3 / 4);
    const int panelHeight = area.height() / 3;
    m_panel->setGeometry(0, area.height() - panelHeight, area.width(), panelHeight);
    m_panel->raise();
}

void ScanQrCodeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}
