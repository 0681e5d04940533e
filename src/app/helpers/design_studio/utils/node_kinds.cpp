#include "app/helpers/design_studio/utils/node_kinds.h"

#include "app/theme/node_tones.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace design_studio {

std::optional<NodeKind> nodeKindOf(const std::optional<QString> &type)
{
    using enum NodeShape;
    static const QHash<QString, NodeKind> kinds{
        {u"text"_s, {u"Text"_s, NodeTone::text, leaf}},
        {u"verticalSpace"_s, {u"Vertical Space"_s, NodeTone::verticalSpace, leaf}},
        {u"horizontalSpace"_s, {u"Horizontal Space"_s, NodeTone::horizontalSpace, leaf}},
        {u"row"_s, {u"Row"_s, NodeTone::row, list}},
        {u"column"_s, {u"Column"_s, NodeTone::column, list}},
        {u"container"_s, {u"Container"_s, NodeTone::container, singleChild}},
        {u"flexible"_s, {u"Flexible"_s, NodeTone::flexible, singleChild}},
        {u"table"_s, {u"Table"_s, NodeTone::table, leaf}},
        {u"taxTable"_s, {u"Tax Table"_s, NodeTone::taxTable, leaf}},
        {u"gstPercentageBreakup"_s, {u"GST Breakup (%)"_s, NodeTone::gstBreakup, leaf}},
        {u"taxSummary"_s, {u"Tax Summary"_s, NodeTone::taxSummary, leaf}},
        {u"qrcode"_s, {u"Qr Code"_s, NodeTone::qrcode, leaf}},
        {u"image"_s, {u"Image"_s, NodeTone::image, leaf}},
        {u"icon"_s, {u"Icon"_s, NodeTone::icon, leaf}},
        {u"barcode"_s, {u"Barcode"_s, NodeTone::barcode, leaf}},
        {u"horizontalLine"_s, {u"Horizontal Dash Line"_s, NodeTone::horizontalLine, leaf}},
        {u"priceCode"_s, {u"Price Code"_s, NodeTone::priceCode, leaf}},
        {u"posColumn"_s, {u"Flexible Text"_s, NodeTone::posColumn, leaf}},
        {u"rowV2"_s, {u"Row V2"_s, NodeTone::rowV2, leaf}},
        {u"rotation"_s, {u"Rotation"_s, NodeTone::rotation, singleChild}},
        {u"stack"_s, {u"Stack"_s, NodeTone::stack, list}},
        {u"positioned"_s, {u"Positioned"_s, NodeTone::positioned, singleChild}},
        {u"opacity"_s, {u"Opacity"_s, NodeTone::opacity, singleChild}},
    };
    if (!type)
        return std::nullopt;
    const auto it = kinds.constFind(*type);
    if (it == kinds.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace design_studio
