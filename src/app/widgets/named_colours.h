#pragma once

#include <QColor>
#include <QPair>
#include <QString>

// Colours a server names by a word ("green") and the fixed colours of the module landing pages'
// tiles and figure cards: kept here, with the theme's, so a screen names a colour and never
// writes one.
namespace named_colours {

// "green", "red", "orange", "blue" and "yellow"; any other name, an empty one included, is
// `fallback` (the theme's primary colour where the server's names colour a chart).
QColor ofName(const QString &name, const QColor &fallback);

// The icon circles of the figure cards.
enum class Figure { purple, green, orange, rose };
QColor figure(Figure which);

// The two colours of a landing page's tiles, top-left to bottom-right.
enum class Tile { magenta, violet, amber };
QPair<QColor, QColor> tile(Tile which);

// The accent of a page template node's property panel, by the node's type ("text", "row", ...):
// the stripe along the panel's left edge. Invalid for a type without a panel.
QColor nodeAccent(const QString &type);
// The ink a template prints text in when its node names no colour.
QColor defaultInk();
// The paper a template prints on: what a style that names no background shows.
QColor paper();

} // namespace named_colours
