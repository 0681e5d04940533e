#include "app/widgets/named_colours.h"

#include "app/theme/node_tones.h"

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
        {QStringLiteral("text"), NodeTone::text},
        {QStringLiteral("gstPercentageBreakup"), NodeTone::gstBreakup},
        {QStringLiteral("rotation"), NodeTone::rotation},
        {QStringLiteral("horizontalSpace"), NodeTone::horizontalSpace},
        {QStringLiteral("verticalSpace"), NodeTone::verticalSpace},
        {QStringLiteral("row"), NodeTone::row},
        {QStringLiteral("column"), NodeTone::column},
        {QStringLiteral("container"), NodeTone::container},
        {QStringLiteral("flexible"), NodeTone::flexible},
        {QStringLiteral("table"), NodeTone::table},
        {QStringLiteral("taxTable"), NodeTone::taxTable},
        {QStringLiteral("qrcode"), NodeTone::qrcode},
        {QStringLiteral("image"), NodeTone::image},
        {QStringLiteral("icon"), NodeTone::icon},
        {QStringLiteral("barcode"), NodeTone::barcode},
        // A dash line's panel takes the barcode's stripe.
        {QStringLiteral("horizontalLine"), NodeTone::barcode},
        {QStringLiteral("priceCode"), NodeTone::priceCode},
        {QStringLiteral("stack"), NodeTone::stack},
        {QStringLiteral("positioned"), NodeTone::positioned},
        {QStringLiteral("opacity"), NodeTone::opacity},
    };
    const auto found = accents.constFind(type);
    return found == accents.constEnd() ? QColor() : QColor::fromRgba(*found);
}

} // namespace named_colours
