#include "app/widgets/svg_picture.h"

#include "app/theme/theme_data.h"
#include "app/widgets/app_assets.h"

#include <QCache>
#include <QPainter>

#include <cmath>

SvgPicture::SvgPicture(const QString &path, QSize size, QWidget *parent)
    : QWidget(parent)
{
    initAppAssets();
    initLookAssets();
    m_renderer.load(path);
    m_size = size.isValid() ? size : m_renderer.defaultSize();
    setFixedSize(m_size);
}

void SvgPicture::setTint(std::function<QColor()> tint)
{
    m_tint = std::move(tint);
    m_cache = {};
    update();
}

void SvgPicture::setHeight(int height)
{
    const QSize natural = m_renderer.defaultSize();
    if (natural.isEmpty())
        return;
    m_size = QSize(int(std::lround(qreal(natural.width()) * height / natural.height())), height);
    setFixedSize(m_size);
    m_cache = {};
}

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
        if (tint.isValid()) {
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(image.rect(), tint);
        }
    }
    image.setDevicePixelRatio(dpr);
    return image;
}

QImage SvgPicture::renderAsset(const QString &path, QSizeF size, qreal dpr, const QColor &tint)
{
    // Icons are small and few: a few hundred renderings cover every size, ratio and tint in use.
    static QCache<QString, QImage> renderings(400);
    const QString key = QStringLiteral("%1|%2x%3|%4|%5")
                            .arg(path)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(dpr)
                            .arg(tint.isValid() ? tint.rgba() : 0u);
    if (const QImage *kept = renderings.object(key))
        return *kept;
    initAppAssets();
    initLookAssets();
    QSvgRenderer renderer(path);
    QImage image = render(renderer, size, dpr, tint);
    renderings.insert(key, new QImage(image));
    return image;
}

void SvgPicture::paintEvent(QPaintEvent *)
{
    const qreal dpr = devicePixelRatioF();
    const QColor tint = m_tint ? m_tint() : QColor();
    if (m_cache.isNull() || m_cache.devicePixelRatio() != dpr || tint != m_cacheTint ||
        m_cache.size() != (QSizeF(m_size) * dpr).toSize()) {
        m_cache = render(m_renderer, m_size, dpr, tint);
        m_cacheTint = tint;
    }
    QPainter painter(this);
    painter.drawImage(QPointF(), m_cache);
}
