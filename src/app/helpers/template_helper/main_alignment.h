#pragma once

#include "app/utils/pdf/pdf_layout.h"

#include <QString>

#include <optional>

namespace TemplateHelper {

// A designer's alignment word for the main axis of a row or column: "Start", "End", "Center",
// "SpaceBetween", "SpaceAround", "SpaceEvenly"; any other text starts.
pdf::MainAxisAlignment getMainAlignment(const std::optional<QString> &alignment);
// The same words on the legacy designer's preview (and the design studio's): one map.
inline pdf::MainAxisAlignment getPreviewMainAlignment(const std::optional<QString> &alignment)
{
    return getMainAlignment(alignment);
}

} // namespace TemplateHelper
