#include "app/widgets/busy_overlay.h"

#include "app/core/app_assets.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/circular_progress.h"

#include <QApplication>
#include <QEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int iconSize = 50;
constexpr int cardPadding = 20;
constexpr int ringDiameter = iconSize + 12;

// Decoded the first time an overlay is painted, not when one is made: every screen makes one
// and most never show it, the sign-in screen's first frame among them. One copy serves all.
const QImage &overlayIcon()
{
    static const QImage icon = [] {
        initAppAssets();
        // Read as the PNG it is: left to guess, Qt loads every image-format plugin to ask each
        // one whether it reads PNG.
        QImageReader reader(u":/assets/icons/icon.png"_s, "png");
        reader.setAutoDetectImageFormat(false);
        return reader.read();
    }();
    return icon;
}

} // namespace

BusyOverlay::BusyOverlay(QWidget *parent)
    : QWidget(parent)
    , m_fade(new QVariantAnimation(this))
    , m_ring(new CircularProgress(ringDiameter, 2, this))
{
    setObjectName(u"busyOverlay"_s);
    setFocusPolicy(Qt::StrongFocus);
    m_fade->setDuration(fadeMs);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_opacity = value.toReal();
        update();
    });
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        if (!m_busy)
            hide();
    });
    parent->installEventFilter(this);
    hide();
}

BusyOverlay *BusyOverlay::follow(QWidget *parent, const Rx<bool> &busy)
{
    auto *overlay = new BusyOverlay(parent);
    overlay->setBusy(busy());
    connect(&busy, &RxBase::changed, overlay, [overlay, &busy] { overlay->setBusy(busy()); });
    return overlay;
}

void BusyOverlay::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    m_fade->stop();
    m_fade->setStartValue(m_opacity);
    m_fade->setEndValue(busy ? 1.0 : 0.0);
    if (busy) {
        setGeometry(parentWidget()->rect());
        raise();
        show();
        // The focus leaves the form, so that typing reaches nothing under the layer; a focus
        // outside the covered part (a scanner's field in a bar left usable) stays where it is.
        QWidget *focused = QApplication::focusWidget();
        if (!focused)
            focused = window()->focusWidget();
        if (!focused || parentWidget()->isAncestorOf(focused)) {
            m_focusBefore = focused;
            setFocus(Qt::OtherFocusReason);
        }
    } else {
        const QPointer<QWidget> before = std::exchange(m_focusBefore, nullptr);
        if (hasFocus() && before && before->isVisible() && before->isEnabled())
            before->setFocus(Qt::OtherFocusReason);
    }
    m_ring->setVisible(busy);
    m_fade->start();
}

bool BusyOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void BusyOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(m_opacity);
    p.fillRect(rect(), QColor(0, 0, 0, 26));
    const int side = ringDiameter + 2 * cardPadding;
    const QRectF card((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white));
    p.drawRoundedRect(card, 15, 15);
    const QRectF icon(card.center() - QPointF(iconSize / 2.0, iconSize / 2.0),
                      QSizeF(iconSize, iconSize));
    p.drawImage(icon, overlayIcon());
}

void BusyOverlay::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_ring->move((width() - ringDiameter) / 2, (height() - ringDiameter) / 2);
}

// Presses, wheels and keys end here instead of travelling on to the form.
bool BusyOverlay::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: event->accept(); return true;
    default: return QWidget::event(event);
    }
}

bool BusyOverlay::focusNextPrevChild(bool)
{
    return true;
}
