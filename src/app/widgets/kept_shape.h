#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <functional>

class QPaintDevice;
class QPainter;

namespace kept_shape {

// Paints what `draw` paints into a box of `size` (from its own origin) at `at`, from a picture
// kept in the application's pixmap cache under `key`, the size and the painter's pixel ratio.
// Antialiased rounded fills are the dearest part of a card's or a round button's paint, and a
// list paints the same few shapes again and again: drawn once, they are then copied. `key` names
// everything `draw` depends on (colours included), or two shapes would share one picture.
void paint(QPainter &painter, const QPoint &at, const QSize &size, const QString &key,
           const std::function<void(QPainter &)> &draw);

// A key part for a colour, its alpha included.
QString colourKey(const QColor &colour);

// The one opaque colour under all of `box` (device pixels) on `device`, or an invalid colour
// where the device is not an image held in memory or what lies under the box is not one opaque
// colour. A shape drawn once over that colour and copied gives the pixels it gives drawn there.
QColor plainUnder(const QPaintDevice *device, const QRect &box);

} // namespace kept_shape
