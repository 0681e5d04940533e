#pragma once

#include "app/utils/pdf/pdf_layout.h"
#include "app/utils/pdf/pdf_text.h"

#include <QString>

#include <optional>

// The one alignment rule of the version-1 PDF tables: "Left" and "Right" as said, every other
// text (absent included) centred.
class PurchaseTemplateHelper
{
public:
    static pdf::TextAlign getTextAlign(const std::optional<QString> &alignment);
    // The same rule for the cross axis of a product cell's column of lines.
    struct IsProduct
    {};
    static pdf::CrossAxisAlignment getTextAlign(const std::optional<QString> &alignment, IsProduct);
};
