#pragma once

// The drawing pieces every version-1 PDF table shares: style lookup, row frames and fills, cell
// paddings and right-to-left lines. Internal to the template engine.

#include "app/data/models/template_widget_model.h"
#include "app/utils/pdf/pdf_layout.h"
#include "app/utils/pdf/pdf_text.h"

#include <QColor>
#include <QMarginsF>
#include <QString>

#include <optional>
#include <vector>

namespace legacy_pdf {

inline const QString transparent = QStringLiteral("0x00FFFFFF");

// The first style node of the type, or none.
const TemplateWidgetModel *styleOfType(const TemplateWidgetModel &table, QStringView type);

// The document's right-to-left family (from its snapshot) for a table whose header asks for it,
// else the default font.
QString arabicFamily(bool wanted, const QString &rightToLeftFamily);

std::optional<pdf::BorderSide> side(const TemplateWidgetModel &style, bool on);
// The fill and the frame sides the style switches on.
pdf::Decoration rowDecoration(const TemplateWidgetModel &style, QColor fill);
QMarginsF cellPadding(const TemplateWidgetModel &style);
QMarginsF allSides(double padding);

pdf::ElementPtr rightToLeft(const QString &content, pdf::TextStyle style, const QString &family,
                            pdf::TextAlign align);
// The lines of a cell, placed across by the column's alignment.
pdf::ElementPtr cellColumn(std::vector<pdf::ElementPtr> lines, const TemplateWidgetModel &column);
pdf::ElementPtr empty();
// An empty cell of the given height; none below zero.
pdf::ElementPtr blank(double height);

// The text style a style node gives: size, colour, weight.
pdf::TextStyle textStyle(const TemplateWidgetModel &style);

// Row colours from the item style: the first colour on every row, or alternating from row 1 by
// the mode ("Odd Row", "Even Row").
class RowColours
{
public:
    explicit RowColours(const TemplateWidgetModel &itemStyle);
    QColor of(qsizetype n) const;

private:
    int m_mode = 0;
    QColor m_first;
    QColor m_second;
};

// The grid of a table node: none unless `fullWidth` is true.
std::optional<pdf::BorderSide> grid(const TemplateWidgetModel &node);

bool isRoll(const QString &pageFormat); // "Roll80" and "Roll57"

} // namespace legacy_pdf
