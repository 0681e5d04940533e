#include "app/widgets/kept_shape.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

using namespace Qt::StringLiterals;

void kept_shape::paint(QPainter &painter, const QPoint &at, const QSize &size, const QString &key,
                       const std::function<void(QPainter &)> &draw)
{
    if (size.isEmpty())
        return;
    // The device painted on at last: a widget rendered into an image of another pixel ratio
    // paints through the widget, whose own ratio is the screen's.
    const QPaintDevice *device = painter.paintEngine() && painter.paintEngine()->paintDevice()
                                     ? painter.paintEngine()->paintDevice()
                                     : painter.device();
    const qreal ratio = device ? device->devicePixelRatioF() : 1.0;
    const QString full = key + u'|' + QString::number(size.width()) + u'x' +
                         QString::number(size.height()) + u'@' + QString::number(ratio);
    QPixmap picture;
    if (!QPixmapCache::find(full, &picture)) {
        picture = QPixmap(size * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter into(&picture);
        draw(into);
        into.end();
        QPixmapCache::insert(full, picture);
    }
    painter.drawPixmap(at, picture);
}

QString kept_shape::colourKey(const QColor &colour)
{
    return colour.isValid() ? QString::number(colour.rgba(), 16) : u"-"_s;
}

QColor kept_shape::plainUnder(const QPaintDevice *device, const QRect &box)
{
    if (!device || device->devType() != QInternal::Image)
        return {};
    const auto *image = static_cast<const QImage *>(device);
    const QImage::Format format = image->format();
    if (!image->rect().contains(box) ||
        (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32 &&
         format != QImage::Format_ARGB32))
        return {};
    const QRgb first = reinterpret_cast<const QRgb *>(image->constScanLine(box.top()))[box.left()];
    if (qAlpha(first) != 255)
        return {};
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image->constScanLine(y));
        for (int x = box.left(); x <= box.right(); ++x)
            if (line[x] != first)
                return {};
    }
    return image->pixelColor(box.topLeft());
}
