#include "app/widgets/svg_picture.h"

#include "app/theme/theme_data.h"
#include "app/widgets/app_assets.h"

#include <QCache>
#include <QHash>
#include <QPainter>

#include <cmath>

namespace {

// What a picture file holds, read once for the whole program: its own size, or an invalid one
// for a file that is no picture. Pictures are parsed again only to draw a size not drawn yet.
QSize naturalSize(const QString &path)
{
    static QHash<QString, QSize> sizes;
    const auto known = sizes.constFind(path);
    if (known != sizes.constEnd())
        return *known;
    initAppAssets();
    initLookAssets();
    QSvgRenderer renderer(path);
    const QSize size = renderer.isValid() ? renderer.defaultSize() : QSize();
    sizes.insert(path, size);
    return size;
}

} // namespace

SvgPicture::SvgPicture(const QString &path, QSize size, QWidget *parent)
    : QWidget(parent)
    , m_path(path)
{
    m_size = size.isValid() ? size : naturalSize(path);
    setFixedSize(m_size);
}

bool SvgPicture::isValid() const
{
    return naturalSize(m_path).isValid();
}

void SvgPicture::setTint(std::function<QColor()> tint)
{
    m_tint = std::move(tint);
    m_cache = {};
    update();
}

void SvgPicture::setPicture(const QString &path, QSize size)
{
    const QSize shown = size.isValid() ? size : naturalSize(path);
    if (path == m_path && shown == m_size)
        return;
    m_path = path;
    m_size = shown;
    setFixedSize(m_size);
    m_cache = {};
    update();
}

void SvgPicture::setHeight(int height)
{
    const QSize natural = naturalSize(m_path);
    if (natural.isEmpty())
        return;
    m_size = QSize(int(std::lround(qreal(natural.width()) * height / natural.height())), height);
    setFixedSize(m_size);
    m_cache = {};
}

namespace {

// The tint laid over what is drawn, keeping its coverage: one way for a fresh rendering and for a
// kept one tinted later, so the two give the same pixels.
void fillTint(QPainter &painter, const QRect &pixels, const QColor &tint)
{
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixels, tint);
}

} // namespace

QImage SvgPicture::render(QSvgRenderer &renderer, QSizeF size, qreal dpr, const QColor &tint)
{
    const QSize pixels = (size * dpr).toSize();
    if (pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(), QSizeF(pixels)));
        if (tint.isValid())
            fillTint(painter, image.rect(), tint);
    }
    image.setDevicePixelRatio(dpr);
    return image;
}

QImage SvgPicture::tinted(const QImage &picture, const QColor &tint)
{
    QImage image = picture.copy();
    const qreal dpr = image.devicePixelRatio();
    // Painted in device pixels, as render() paints.
    image.setDevicePixelRatio(1);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        fillTint(painter, image.rect(), tint);
    }
    image.setDevicePixelRatio(dpr);
    return image;
}

QImage SvgPicture::renderAsset(const QString &path, QSizeF size, qreal dpr, const QColor &tint)
{
    // Icons are small and few: a few hundred renderings cover every size, ratio and tint in use.
    static QCache<QString, QImage> renderings(400);
    const QString key =
        QStringLiteral("%1|%2x%3|%4|%5")
            .arg(path)
            .arg(size.width())
            .arg(size.height())
            .arg(dpr)
            .arg(tint.isValid() ? QString::number(tint.rgba(), 16) : QStringLiteral("-"));
    if (const QImage *kept = renderings.object(key))
        return *kept;
    QImage image;
    if (tint.isValid()) {
        // A tint known only late (a record's status colour) costs a copy and a fill once the
        // picture itself is drawn: the rendering is kept untinted as well, and tinted as a copy,
        // which gives the pixels a tinted rendering would.
        const QImage plain = renderAsset(path, size, dpr);
        image = plain.isNull() ? plain : tinted(plain, tint);
    } else {
        initAppAssets();
        initLookAssets();
        QSvgRenderer renderer(path);
        image = render(renderer, size, dpr);
    }
    renderings.insert(key, new QImage(image));
    return image;
}

void SvgPicture::paintEvent(QPaintEvent *)
{
    const qreal dpr = devicePixelRatioF();
    const QColor tint = m_tint ? m_tint() : QColor();
    if (m_cache.isNull() || m_cache.devicePixelRatio() != dpr || tint != m_cacheTint ||
        m_cache.size() != (QSizeF(m_size) * dpr).toSize()) {
        m_cache = renderAsset(m_path, m_size, dpr, tint);
        m_cacheTint = tint;
    }
    QPainter painter(this);
    painter.drawImage(QPointF(), m_cache);
}
