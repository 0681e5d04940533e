#include "app/widgets/named_colours.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace named_colours {

QColor ofName(const QString &name, const QColor &fallback)
{
    if (name == u"green")
        return QColor::fromRgb(0xFF3BCF88);
    if (name == u"red")
        return QColor::fromRgb(0xFFEB6363);
    if (name == u"orange")
        return QColor::fromRgb(0xFFF6761A);
    if (name == u"blue")
        return QColor::fromRgb(0xFF2196F3);
    if (name == u"yellow")
        return QColor::fromRgb(0xFFFFEB3B);
    return fallback;
}

QColor figure(Figure which)
{
    switch (which) {
    case Figure::purple: return QColor::fromRgb(0xFF6963B5);
    case Figure::green: return QColor::fromRgb(0xFF92D268);
    case Figure::orange: return QColor::fromRgb(0xFFF6761A);
    case Figure::rose: return QColor::fromRgb(0xFFDC7B7B);
    }
    return {};
}

QPair<QColor, QColor> tile(Tile which)
{
    switch (which) {
    case Tile::magenta: return {QColor::fromRgb(0xFFE04684), QColor::fromRgb(0xFF9A2F7F)};
    case Tile::violet: return {QColor::fromRgb(0xFF825DBD), QColor::fromRgb(0xFF5A49B9)};
    case Tile::amber: return {QColor::fromRgb(0xFF9B6400), QColor::fromRgb(0xFFFFAE00)};
    }
    return {};
}

QColor defaultInk()
{
    return QColor::fromRgb(0xFF000000);
}

QColor paper()
{
    return QColor::fromRgb(0xFFFFFFFF);
}

QColor nodeAccent(const QString &type)
{
    static const QHash<QString, QRgb> accents{
        {QStringLiteral("text"), 0xFF004DBE},
        {QStringLiteral("gstPercentageBreakup"), 0xFFFF3C4B},
        {QStringLiteral("rotation"), 0xFF047359},
        {QStringLiteral("horizontalSpace"), 0xFFC23E9C},
        {QStringLiteral("verticalSpace"), 0xFF08B3CC},
        {QStringLiteral("row"), 0xFF08CC87},
        {QStringLiteral("column"), 0xFFCC5E2F},
        {QStringLiteral("container"), 0xFF6236C2},
        {QStringLiteral("flexible"), 0xFF93C236},
        {QStringLiteral("table"), 0xFFC13434},
        {QStringLiteral("taxTable"), 0xFFFF3C4B},
        {QStringLiteral("qrcode"), 0xBA43423A},
        {QStringLiteral("image"), 0xAB802974},
        {QStringLiteral("icon"), 0xFFD8006F},
        {QStringLiteral("barcode"), 0xFFD89B00},
        {QStringLiteral("horizontalLine"), 0xFFD89B00},
        {QStringLiteral("priceCode"), 0xFF021938},
        {QStringLiteral("stack"), 0xFFA1E300},
        {QStringLiteral("positioned"), 0x8865B736},
        {QStringLiteral("opacity"), 0xFF0473FF},
    };
    const auto found = accents.constFind(type);
    return found == accents.constEnd() ? QColor() : QColor::fromRgba(*found);
}

} // namespace named_colours
