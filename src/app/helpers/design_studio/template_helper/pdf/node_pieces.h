#pragma once

#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/utils/pdf/pdf_layout.h"
#include "app/utils/pdf/pdf_text.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QString>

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

// A black QR code at error level L.
pdf::ElementPtr qrCode(const QString &data, double width, double height);

// A loaded template icon fitted into its box, or an empty box of that size when no icon of the
// name is loaded.
pdf::ElementPtr iconImage(const QHash<QString, QByteArray> &icons, const QString &name,
                          std::optional<double> width, std::optional<double> height);

} // namespace design_studio
