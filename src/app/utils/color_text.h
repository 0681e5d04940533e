#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The one reading of a colour kept as text by the masters and their stages ("0xFF7c5ee9"): an
// optional "0x" or "#", then six hexadecimal digits for an opaque red, green and blue, or eight
// for alpha, red, green and blue as written. Anything else is no colour, which the screens
// paint as their "none" look rather than as a colour the text never meant.
namespace color_text {

// The ARGB value of the text; none when it is no colour text.
std::optional<quint32> argb(QStringView text);
// "0xFF" and the six upper-case digits of red, green and blue: how a picked colour is stored.
QString write(quint32 argb);

} // namespace color_text
