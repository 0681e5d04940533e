#include "app/widgets/image_viewer.h"

#include "app/theme/screen_size.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/net/network.h"
#include "app/widgets/circular_progress.h"
#include "app/widgets/custom_text.h"

#include <QApplication>
#include <QFrame>
#include <QFutureWatcher>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWheelEvent>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal maxZoom = 5;
constexpr int loadTimeoutMs = 120'000;
constexpr int progressSize = 20;

QColor sheetColor()
{
    return QColor::fromRgba(ThemeHelper::isDark() ? ThemeTone::sheetDark : ThemeTone::sheetLight);
}

// A round button with a chevron, at a side of the gallery.
class ArrowButton : public QWidget
{
public:
    ArrowButton(bool forward, std::function<void()> action, QWidget *parent)
        : QWidget(parent)
        , m_forward(forward)
        , m_action(std::move(action))
    {
        setFixedSize(32, 32);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(forward ? u"Next"_s : u"Previous"_s);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_action();
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 90));
        painter.drawEllipse(rect());
        painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const qreal d = m_forward ? 3 : -3;
        const QPointF c = QRectF(rect()).center();
        const QPointF points[] = {c + QPointF(-d, -6), c + QPointF(d, 0), c + QPointF(-d, 6)};
        painter.drawPolyline(points, 3);
    }

private:
    bool m_forward;
    std::function<void()> m_action;
};

// The box of the dialog, in the sheet colour of the mode.
class GalleryBox : public QWidget
{
public:
    GalleryBox(bool nearBlack, QWidget *parent)
        : QWidget(parent)
        , m_nearBlack(nearBlack)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        const qreal radius = m_nearBlack ? 10 : 4;
        path.addRoundedRect(QRectF(rect()), radius, radius);
        painter.fillPath(path, m_nearBlack ? QColor(0xFF111111u) : sheetColor());
    }

private:
    bool m_nearBlack;
};

} // namespace

// --- ImagePage ------------------------------------------------------------------------------

ImagePage::ImagePage(const QString &url, net::Client *network, QWidget *parent)
    : QWidget(parent)
    , m_url(url)
    , m_progress(new CircularProgress(progressSize, 2.5, this))
{
    m_progress->setValue(0);
    start(network);
}

ImagePage::~ImagePage()
{
    if (m_reply) {
        // Nothing of this page may run once it is gone.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void ImagePage::start(net::Client *network)
{
    // Only web addresses: a record's text must not make the viewer read local files.
    const QUrl url(m_url, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty()) {
        finish(State::failed);
        return;
    }
    m_reply = network->get({.url = url, .transferTimeoutMs = loadTimeoutMs});
    connect(m_reply, &net::Reply::downloadProgress, this, [this](qint64 received, qint64 total) {
        // Without an announced size the ring turns instead of filling.
        m_progress->setValue(total > 0 ? std::optional<qreal>(qreal(received) / qreal(total))
                                       : std::nullopt);
    });
    connect(m_reply, &net::Reply::finished, this, [this] {
        net::Reply *reply = m_reply;
        m_reply = nullptr;
        reply->deleteLater();
        const int status = reply->status();
        if (reply->failure() != net::Failure::none || status >= 300) {
            finish(State::failed);
            return;
        }
        // Photos are large; decode them away from the UI thread.
        auto *watcher = new QFutureWatcher<QImage>(this);
        connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher] {
            const QImage image = watcher->result();
            watcher->deleteLater();
            finish(image.isNull() ? State::failed : State::loaded, image);
        });
        watcher->setFuture(
            QtConcurrent::run([bytes = reply->readAll()] { return QImage::fromData(bytes); }));
    });
}

void ImagePage::finish(State state, QImage image)
{
    m_state = state;
    m_image = std::move(image);
    m_progress->hide();
    resetZoom();
    update();
    Q_EMIT stateChanged(state);
}

QRectF ImagePage::imageRect() const
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return {};
    const QSizeF natural = m_image.deviceIndependentSize();
    const qreal fit = qMin(width() / natural.width(), height() / natural.height()) * m_fitShare;
    const QSizeF shown = natural * fit * m_zoom;
    QRectF r(QPointF(), shown);
    r.moveCenter(QRectF(rect()).center() + m_pan);
    return r;
}

void ImagePage::zoomBy(qreal factor, QPointF anchor)
{
    if (m_state != State::loaded)
        return;
    const qreal zoom = qBound<qreal>(1, m_zoom * factor, maxZoom);
    const QRectF before = imageRect();
    if (zoom == m_zoom || before.isEmpty())
        return;
    // Keep the point under the anchor where it is.
    const QPointF inImage = (anchor - before.topLeft()) / m_zoom;
    m_zoom = zoom;
    const QRectF after = imageRect();
    m_pan += anchor - (after.topLeft() + inImage * m_zoom);
    clampPan();
    update();
}

void ImagePage::resetZoom()
{
    m_zoom = 1;
    m_pan = {};
    update();
}

void ImagePage::setFitShare(qreal share)
{
    m_fitShare = share > 0 ? share : 1;
    resetZoom();
}

void ImagePage::clampPan()
{
    const QRectF r = imageRect();
    if (r.isEmpty())
        return;
    // The image may not be dragged away from an edge it covers.
    const qreal spareX = qMax<qreal>(0, (r.width() - width()) / 2);
    const qreal spareY = qMax<qreal>(0, (r.height() - height()) / 2);
    m_pan.setX(qBound(-spareX, m_pan.x(), spareX));
    m_pan.setY(qBound(-spareY, m_pan.y(), spareY));
}

void ImagePage::resizeEvent(QResizeEvent *)
{
    QRect ring(QPoint(), m_progress->size());
    ring.moveCenter(rect().center());
    m_progress->move(ring.topLeft());
    clampPan();
}

void ImagePage::wheelEvent(QWheelEvent *event)
{
    zoomBy(std::pow(1.0015, event->angleDelta().y()), event->position());
    event->accept();
}

void ImagePage::mousePressEvent(QMouseEvent *event)
{
    m_lastDrag = event->position();
}

void ImagePage::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || m_zoom <= 1)
        return;
    m_pan += event->position() - m_lastDrag;
    m_lastDrag = event->position();
    clampPan();
    update();
}

void ImagePage::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_zoom > 1)
        resetZoom();
    else
        zoomBy(2.5, event->position());
}

void ImagePage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_state == State::loaded) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(imageRect(), m_image);
        return;
    }
    if (m_state != State::failed)
        return;
    // A broken picture: a frame with a hill and the sun, crossed out.
    QColor ink = ThemeHelper::isDark() ? QColor(Qt::white) : QColor::fromRgba(ThemeTone::ink);
    ink.setAlphaF(0.35);
    painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QRectF frame(0, 0, 56, 44);
    frame.moveCenter(QRectF(rect()).center());
    painter.drawRoundedRect(frame, 5, 5);
    const QPointF o = frame.topLeft();
    const QPointF hill[] = {o + QPointF(6, 36), o + QPointF(20, 20), o + QPointF(30, 30),
                            o + QPointF(38, 24), o + QPointF(50, 36)};
    painter.drawPolyline(hill, 5);
    painter.drawEllipse(o + QPointF(40, 12), 4, 4);
    painter.drawLine(frame.topLeft() + QPointF(-6, -6), frame.bottomRight() + QPointF(6, 6));
}

// --- ImageGallery ---------------------------------------------------------------------------

ImageGallery::ImageGallery(const QStringList &urls, QWidget *parent)
    : QWidget(parent)
    , m_network(new net::Client(this))
    , m_strip(new QWidget(this))
    , m_snap(new QVariantAnimation(this))
{
    setFocusPolicy(Qt::StrongFocus);
    for (const QString &url : urls) {
        auto *page = new ImagePage(url, m_network, m_strip);
        page->installEventFilter(this);
        m_pages.append(page);
    }
    m_previous = new ArrowButton(
        false, [this] { setCurrentIndex(m_index - 1); }, this);
    m_next = new ArrowButton(
        true, [this] { setCurrentIndex(m_index + 1); }, this);
    m_snap->setDuration(250);
    m_snap->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_snap, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_offset = value.toReal();
        m_strip->move(int(std::lround(-m_offset)), 0);
    });
    setCurrentIndex(0);
}

void ImageGallery::setFitShare(qreal share)
{
    for (ImagePage *page : std::as_const(m_pages))
        page->setFitShare(share);
}

void ImageGallery::setCurrentIndex(int index)
{
    const int last = qMax(0, count() - 1);
    index = qBound(0, index, last);
    if (index != m_index && m_pages.value(m_index))
        m_pages.at(m_index)->resetZoom();
    m_index = index;
    m_previous->setVisible(m_index > 0);
    m_next->setVisible(m_index < last);
    animateTo(qreal(m_index) * width());
}

void ImageGallery::animateTo(qreal offset)
{
    m_snap->stop();
    if (!isVisible()) {
        m_offset = offset;
        m_strip->move(int(std::lround(-m_offset)), 0);
        return;
    }
    m_snap->setStartValue(m_offset);
    m_snap->setEndValue(offset);
    m_snap->start();
}

void ImageGallery::placePages()
{
    const int w = width();
    const int h = height();
    m_strip->setGeometry(int(std::lround(-m_offset)), 0, qMax(1, w * count()), h);
    for (int i = 0; i < count(); ++i)
        m_pages.at(i)->setGeometry(i * w, 0, w, h);
    m_previous->move(10, (h - m_previous->height()) / 2);
    m_next->move(w - 10 - m_next->width(), (h - m_next->height()) / 2);
    m_previous->raise();
    m_next->raise();
}

void ImageGallery::resizeEvent(QResizeEvent *)
{
    m_snap->stop();
    m_offset = qreal(m_index) * width();
    placePages();
}

void ImageGallery::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Right)
        setCurrentIndex(m_index + 1);
    else if (event->key() == Qt::Key_Left)
        setCurrentIndex(m_index - 1);
    else
        QWidget::keyPressEvent(event);
}

bool ImageGallery::eventFilter(QObject *watched, QEvent *event)
{
    auto *page = qobject_cast<ImagePage *>(watched);
    if (!page)
        return QWidget::eventFilter(watched, event);
    // A zoomed page pans under the pointer; an unzoomed one swipes the gallery.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && page->zoom() <= 1) {
            m_snap->stop();
            m_dragStart = mouse->globalPosition();
            m_dragOffset = m_offset;
            setFocus();
        }
        break;
    }
    case QEvent::MouseMove: {
        if (!m_dragStart)
            break;
        auto *mouse = static_cast<QMouseEvent *>(event);
        const qreal max = qreal(qMax(0, count() - 1)) * width();
        qreal offset = m_dragOffset - (mouse->globalPosition().x() - m_dragStart->x());
        // Past either end the strip follows the pointer at a third of its speed.
        if (offset < 0)
            offset /= 3;
        else if (offset > max)
            offset = max + (offset - max) / 3;
        m_offset = offset;
        m_strip->move(int(std::lround(-m_offset)), 0);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_dragStart)
            break;
        auto *mouse = static_cast<QMouseEvent *>(event);
        const qreal moved = mouse->globalPosition().x() - m_dragStart->x();
        m_dragStart.reset();
        const qreal threshold = width() / 5.0;
        if (moved < -threshold)
            setCurrentIndex(m_index + 1);
        else if (moved > threshold)
            setCurrentIndex(m_index - 1);
        else
            setCurrentIndex(m_index);
        return true;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

// --- PreviewImagesDialog --------------------------------------------------------------------

PreviewImagesDialog::PreviewImagesDialog(const QStringList &urls, QWidget *window, Look look)
    : QWidget(window)
    , m_window(window)
    , m_look(look)
    , m_box(new GalleryBox(look == Look::nearBlack, this))
{
    setFocusPolicy(Qt::StrongFocus);
    auto *column = new QVBoxLayout(m_box);
    const bool bare = look == Look::nearBlack;
    column->setContentsMargins(0, bare ? 0 : 25, 0, bare ? 0 : 25);
    column->setSpacing(0);
    m_gallery = new ImageGallery(urls, m_box);
    column->addWidget(m_gallery, 1);
    m_caption = new CustomText(QString::number(urls.size()) + u" Images Found"_s,
                               CustomText::style(13, 400, Qt::AlignHCenter, 1), m_box);
    if (bare) {
        m_gallery->setFitShare(0.8);
        m_caption->hide();
    } else {
        auto *divider = new QFrame(m_box);
        setThemeRole(divider, u"divider"_s);
        column->addWidget(divider);
        column->addSpacing(5);
        column->addWidget(m_caption);
        column->addSpacing(8);
    }

    window->installEventFilter(this);
    fitToWindow();
    show();
    raise();
    m_gallery->setFocus();
}

QSize PreviewImagesDialog::dialogSizeFor(QSizeF windowSize, Look look)
{
    const bool small = screenSizeClassForWidth(windowSize.width()) == ScreenSizeClass::small;
    if (look == Look::nearBlack) {
        const qreal share = small ? 1.0 : 0.9;
        return {int(std::lround(windowSize.width() * share)),
                int(std::lround(windowSize.height() * share))};
    }
    const qreal width = windowSize.width() * (small ? 0.85 : 1.0 / 3.0);
    return {int(std::lround(width)), int(std::lround(windowSize.height() * 0.8))};
}

QString PreviewImagesDialog::caption() const
{
    return m_caption->text();
}

void PreviewImagesDialog::fitToWindow()
{
    setGeometry(m_window->rect());
    QRect box(QPoint(), dialogSizeFor(m_window->size(), m_look));
    box.moveCenter(rect().center());
    m_box->setGeometry(box);
}

void PreviewImagesDialog::dismiss()
{
    m_window->removeEventFilter(this);
    hide();
    Q_EMIT closed();
    deleteLater();
}

bool PreviewImagesDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        fitToWindow();
    return QWidget::eventFilter(watched, event);
}

void PreviewImagesDialog::paintEvent(QPaintEvent *)
{
    // The barrier over the window.
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, 138));
}

void PreviewImagesDialog::mousePressEvent(QMouseEvent *event)
{
    if (!m_box->geometry().contains(event->position().toPoint()))
        dismiss();
}

void PreviewImagesDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        dismiss();
    else
        QWidget::keyPressEvent(event);
}

PreviewImagesDialog *previewImagesDialog(const QStringList &urls, QWidget *context,
                                         PreviewImagesDialog::Look look)
{
    QWidget *window = context ? context->window() : QApplication::activeWindow();
    if (!window)
        return nullptr;
    return new PreviewImagesDialog(urls, window, look);
}
