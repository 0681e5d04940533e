#pragma once

// What the designers' receipt previews (version 1 and version 2) draw alike, from values each
// version reads out of its own node keys: the white strip, the alignment words, the dashed line
// of characters, the QR code, the tax table and the tax summary of the receipt's sale.

#include "app/data/models/sale_model.h"
#include "app/helpers/template_values/template_document.h"
#include "app/utils/pdf/pdf_layout.h"
#include "app/utils/pdf/pdf_text.h"

#include <QString>

#include <optional>
#include <vector>

namespace design_studio::receipt_screen {

// The text size of the tax blocks, which the template does not set.
inline constexpr double taxTextSize = 10;

// "Left", "Center"; any other word right.
pdf::TextAlign textAlignOf(const std::optional<QString> &word);
// "Center" in the middle, "Right" at the end; any other word at the start.
pdf::MainAxisAlignment placementOf(const std::optional<QString> &word);
// "Left", "Right"; any other word centred.
pdf::CrossAxisAlignment cellPlacementOf(const std::optional<QString> &word);
pdf::TextAlign headerAlignOf(const std::optional<QString> &word);

pdf::TextStyle plain(double size, bool bold = false);
// Across the whole strip.
pdf::ElementPtr full(pdf::ElementPtr child);

// The receipt's own sale: the document of a receipt, the sample sale of a ticket, whose tax
// blocks thus show nothing.
const SaleModel &workingSale(const TemplateDocument &data, const QString &type);

// 58 of `mark` ("-" when there is none) across the strip.
pdf::ElementPtr dashes(const std::optional<QString> &mark);
// A QR code of `title` ("No data" when empty) of the size word's edge, placed by `placement`.
pdf::ElementPtr qrNode(const std::optional<QString> &title, const QString &sizeWord,
                       const std::optional<QString> &placement);
// HSN/SAC, taxable value, the central (or whole) and the state tax with their rates, total.
pdf::ElementPtr taxTableNode(const SaleModel &sale);
// A central and a state line per rate inside one state, one whole line per rate otherwise.
pdf::ElementPtr taxSummaryNode(const SaleModel &sale);

// The white strip: 400 wide on "Roll80", 350 on any other paper, `margin` inside and 15 outside,
// the elements one under another, each as wide as it is unless it spans the strip.
std::vector<pdf::ElementPtr> strip(std::vector<pdf::ElementPtr> elements, const QString &format,
                                   double margin);

} // namespace design_studio::receipt_screen
