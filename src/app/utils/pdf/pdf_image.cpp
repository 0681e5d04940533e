#include "pdf_image.h"

#include "app/utils/log.h"

#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace pdf {

Image::Image(QByteArray bytes)
{
    if (!bytes.isEmpty())
        m_image = QImage::fromData(bytes);
    if (m_image.isNull())
        writeLog(u"[WARNING] PDF image of "_s + QString::number(bytes.size()) +
                 u" bytes could not be decoded; an empty box is printed"_s);
}

QSizeF Image::performLayout(const Constraints &constraints)
{
    const Constraints c = constraints.tightenedTo(width, height);
    if (m_image.isNull())
        return c.constrain({width && std::isfinite(*width) ? *width : 0,
                            height && std::isfinite(*height) ? *height : 0});
    // One image pixel is one point unless the box says otherwise; the aspect ratio is kept
    // when only one side is fixed or the room is too small.
    const QSizeF natural = m_image.size();
    double w = natural.width();
    double h = natural.height();
    const double aspect = w / h;
    if (c.minWidth == c.maxWidth && c.minHeight == c.maxHeight)
        return {c.maxWidth, c.maxHeight};
    if (c.minWidth == c.maxWidth) {
        w = c.maxWidth;
        h = w / aspect;
    } else if (c.minHeight == c.maxHeight) {
        h = c.maxHeight;
        w = h * aspect;
    }
    if (w > c.maxWidth) {
        w = c.maxWidth;
        h = w / aspect;
    }
    if (h > c.maxHeight) {
        h = c.maxHeight;
        w = h * aspect;
    }
    return c.constrain({w, h});
}

void Image::paint(QPainter &painter, QPointF topLeft) const
{
    if (m_image.isNull() || size().isEmpty())
        return;
    const QSizeF box = size();
    const QSizeF natural = m_image.size();
    const double sx = box.width() / natural.width();
    const double sy = box.height() / natural.height();
    double scale = 1;
    QSizeF target;
    switch (fit) {
    case ImageFit::fill: target = box; break;
    case ImageFit::contain: scale = std::min(sx, sy); break;
    case ImageFit::cover: scale = std::max(sx, sy); break;
    case ImageFit::fitWidth: scale = sx; break;
    case ImageFit::fitHeight: scale = sy; break;
    case ImageFit::none: scale = 1; break;
    case ImageFit::scaleDown: scale = std::min({1.0, sx, sy}); break;
    }
    if (target.isEmpty())
        target = natural * scale;
    const QRectF rect(topLeft + alignment.place(target, box), target);
    painter.save();
    painter.setClipRect(QRectF(topLeft, box), Qt::IntersectClip);
    painter.drawImage(rect, m_image);
    painter.restore();
}

std::shared_ptr<Image> image(QByteArray bytes, std::optional<double> width,
                             std::optional<double> height, ImageFit fit)
{
    auto i = std::make_shared<Image>(std::move(bytes));
    i->width = width;
    i->height = height;
    i->fit = fit;
    return i;
}

} // namespace pdf
