#include "unbroken_value.h"

namespace grid_export {

namespace {

class UnbrokenValue : public pdf::Element
{
public:
    UnbrokenValue(QString content, pdf::TextStyle style)
        : m_style(std::move(style))
        , m_text(pdf::text(std::move(content), m_style, pdf::TextAlign::left))
    {
        m_text->softWrap = false;
    }

    void paint(QPainter &painter, QPointF topLeft) const override
    {
        m_text->paint(painter, topLeft);
    }

protected:
    QSizeF performLayout(const pdf::Constraints &constraints) override
    {
        m_text->style = m_style;
        if (!constraints.boundedWidth())
            return m_text->layout(constraints);
        // Measured by the paragraph itself: its shaped line is then the one laid out and painted
        // below, not shaped again.
        double natural = m_text->layout(pdf::Constraints{}).width();
        // Glyph advances do not scale quite linearly with the size: shrink until it fits.
        for (int attempt = 0; attempt < 8 && natural > constraints.maxWidth && natural > 0;
             ++attempt) {
            m_text->style.size *= constraints.maxWidth / natural * 0.995;
            natural = m_text->layout(pdf::Constraints{}).width();
        }
        return m_text->layout(constraints);
    }

private:
    pdf::TextStyle m_style;
    std::shared_ptr<pdf::Text> m_text;
};

} // namespace

pdf::ElementPtr unbrokenValue(QString content, pdf::TextStyle style)
{
    return std::make_shared<UnbrokenValue>(std::move(content), std::move(style));
}

bool looksNumeric(const QString &text)
{
    bool digit = false;
    for (QChar c : text) {
        if (c.isDigit())
            digit = true;
        else if (c != u',' && c != u'.' && c != u'-' && c != u'/' && c != u':')
            return false;
    }
    return digit;
}

} // namespace grid_export
