#include "app/helpers/design_studio/utils/node_kinds.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace design_studio {

std::optional<NodeKind> nodeKindOf(const std::optional<QString> &type)
{
    using enum NodeShape;
    static const QHash<QString, NodeKind> kinds{
        {u"text"_s, {u"Text"_s, 0xFF004DBE, leaf}},
        {u"verticalSpace"_s, {u"Vertical Space"_s, 0xFF08B3CC, leaf}},
        {u"horizontalSpace"_s, {u"Horizontal Space"_s, 0xFFC23E9C, leaf}},
        {u"row"_s, {u"Row"_s, 0xFF08CC87, list}},
        {u"column"_s, {u"Column"_s, 0xFFCC5E2F, list}},
        {u"container"_s, {u"Container"_s, 0xFF6236C2, singleChild}},
        {u"flexible"_s, {u"Flexible"_s, 0xFF93C236, singleChild}},
        {u"table"_s, {u"Table"_s, 0xFFC13434, leaf}},
        {u"taxTable"_s, {u"Tax Table"_s, 0xFFFF3C4B, leaf}},
        {u"gstPercentageBreakup"_s, {u"GST Breakup (%)"_s, 0xFFFF3C4B, leaf}},
        {u"taxSummary"_s, {u"Tax Summary"_s, 0xFF690A53, leaf}},
        {u"qrcode"_s, {u"Qr Code"_s, 0xBA43423A, leaf}},
        {u"image"_s, {u"Image"_s, 0xAB802974, leaf}},
        {u"icon"_s, {u"Icon"_s, 0xFFD8006F, leaf}},
        {u"barcode"_s, {u"Barcode"_s, 0xFFD89B00, leaf}},
        {u"horizontalLine"_s, {u"Horizontal Dash Line"_s, 0xFF682906, leaf}},
        {u"priceCode"_s, {u"Price Code"_s, 0xFF021938, leaf}},
        {u"posColumn"_s, {u"Flexible Text"_s, 0xFFCC5E2F, leaf}},
        {u"rowV2"_s, {u"Row V2"_s, 0xFF1E6901, leaf}},
        {u"rotation"_s, {u"Rotation"_s, 0xFF047359, singleChild}},
        {u"stack"_s, {u"Stack"_s, 0xFFA1E300, list}},
        {u"positioned"_s, {u"Positioned"_s, 0x8865B736, singleChild}},
        {u"opacity"_s, {u"Opacity"_s, 0xFF0473FF, singleChild}},
    };
    if (!type)
        return std::nullopt;
    const auto it = kinds.constFind(*type);
    if (it == kinds.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace design_studio
