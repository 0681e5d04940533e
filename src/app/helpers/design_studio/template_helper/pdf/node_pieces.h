#pragma once

#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/utils/pdf/pdf_layout.h"
#include "app/utils/pdf/pdf_text.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QMarginsF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The pieces both node renderers (version 1 and version 2) draw alike, whatever keys their nodes
// keep the settings under.
namespace design_studio {

// The records a renderer stands in for the document kinds a template type does not print:
// a paid final sale and purchase of 6800 dated 2023-07-10 00:02, without lines or GST.
const SaleModel &sampleSale();
const PurchaseModel &samplePurchase();

// Draws nothing and takes no room: a box without a size would fill a bounded row or page.
pdf::ElementPtr emptyElement();

// "Start", "End", "Stretch"; any other word centres.
pdf::CrossAxisAlignment crossAlignment(const std::optional<QString> &text);
// "Left", "Center", "Right", "Justify"; any other word leaves the writer's default.
pdf::TextAlign textAlign(const std::optional<QString> &text);
// "LTR" or nothing reads left to right; any other word right to left.
Qt::LayoutDirection textDirection(const std::optional<QString> &text);

// A dashed line across the paper: 250 points on "Roll80", 180 on "Roll57", 400 on any other
// paper, cut into dashes `dash` long with gaps as long, spread from end to end.
pdf::ElementPtr dashedLine(const QString &pageFormat, double dash, double thickness, QColor color);

// A side of a box border: none when its flag is off or its width is not positive (a zero-width
// pen would still draw a hairline).
std::optional<pdf::BorderSide> borderSide(bool drawn, double width, QColor color);
// A side as the designers' previews draw it: `width` as given, or `unsetWidth` when there is
// none, an unset width of 0 being the thinnest line the screen draws.
std::optional<pdf::BorderSide> screenBorderSide(bool drawn, std::optional<double> width,
                                                double unsetWidth, QColor color);

// Where a container is drawn: a page prints no side without a width, a preview draws a hairline.
enum class BorderMedium { print, screen };

// A container's box from the keys both versions name alike: margins, paddings, a width and
// height that "full" stretches, `fill`, the corner radius and the four sides in `borderColor`.
// A side's flag left unset draws it when `sidesByDefault` says so; without `boarderWidth` the top
// and right sides are a point wide and the others not drawn on paper, hairlines on screen.
template<typename Node>
std::shared_ptr<pdf::Box> containerBox(const Node &node, QColor fill, QColor borderColor,
                                       bool sidesByDefault,
                                       BorderMedium medium = BorderMedium::print)
{
    auto box = std::make_shared<pdf::Box>();
    box->margin = QMarginsF(node.leftMargin.value_or(0), node.topMargin.value_or(0),
                            node.rightMargin.value_or(0), node.bottomMargin.value_or(0));
    box->padding = QMarginsF(node.leftPadding.value_or(0), node.topPadding.value_or(0),
                             node.rightPadding.value_or(0), node.bottomPadding.value_or(0));
    box->height = node.fullHeight.value_or(false) ? std::optional(pdf::infinity) : node.height;
    box->width = node.fullWidth.value_or(false) ? std::optional(pdf::infinity) : node.width;
    box->decoration.fill = fill;
    box->decoration.radius = node.borderRadius.value_or(0);
    auto side = [&](const std::optional<bool> &flag, double unsetWidth) {
        const bool drawn = flag.value_or(sidesByDefault);
        if (medium == BorderMedium::screen)
            return screenBorderSide(drawn, node.boarderWidth, unsetWidth, borderColor);
        return borderSide(drawn, node.boarderWidth.value_or(unsetWidth), borderColor);
    };
    box->decoration.left = side(node.leftBorder, 0);
    box->decoration.top = side(node.topBorder, 1);
    box->decoration.right = side(node.rightBorder, 1);
    box->decoration.bottom = side(node.bottomBorder, 0);
    return box;
}

// The lines of a GST breakup, one under another, each its caption and its amount side by side
// in the texts `caption` and `amount` make of them (the breakup's title and value styles). The
// rows and the column are placed by the node's alignment words.
struct BreakupPlacement
{
    pdf::MainAxisAlignment rowMain;
    pdf::CrossAxisAlignment rowCross;
    pdf::MainAxisAlignment columnMain;
    pdf::CrossAxisAlignment columnCross;
};
using StyledText = std::function<pdf::ElementPtr(const QString &content)>;
pdf::ElementPtr gstBreakup(const std::optional<sale_model::TaxData> &taxData,
                           const QString &titleSuffix, const QString &valueSuffix,
                           const StyledText &caption, const StyledText &amount,
                           const BreakupPlacement &placement);

// A black QR code at error level L.
pdf::ElementPtr qrCode(const QString &data, double width, double height);

// A loaded template icon fitted into its box, or an empty box of that size when no icon of the
// name is loaded.
pdf::ElementPtr iconImage(const QHash<QString, QByteArray> &icons, const QString &name,
                          std::optional<double> width, std::optional<double> height);

} // namespace design_studio
