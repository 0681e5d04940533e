#include "app/widgets/kept_shape.h"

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
