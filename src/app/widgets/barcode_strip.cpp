#include "app/widgets/barcode_strip.h"

#include "app/theme/theme_helper.h"
#include "app/utils/pdf/pdf_barcode.h"

#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

BarcodeStrip::BarcodeStrip(const QString &code, QWidget *parent, int barHeight)
    : QWidget(parent)
    , m_code(code)
    , m_barHeight(barHeight)
{
    setMinimumHeight(barHeight + 16);
    if (!code.isEmpty())
        m_bars = pdf::barcode(pdf::BarcodeKind::code128, code, std::nullopt, double(barHeight));
}

void BarcodeStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The bars need their quiet zone on a light ground whatever the theme (the text colour over
    // the primary colour is white in both), or a scanner cannot read them.
    painter.fillRect(rect(), ThemeHelper::roles().onPrimary);
    if (!m_bars || !m_bars->error().isEmpty())
        return;
    // Whole pixels per module and a quiet zone of ten modules at each end: bars of a fraction of
    // a pixel blur into each other on screen, and a scanner needs the zone to find the code.
    if (m_modules == 0) {
        // Unconstrained, the symbol takes its own width; its narrowest bar is one module.
        m_bars->layout(pdf::Constraints::loose(QSizeF(1e6, m_barHeight)));
        double narrowest = 0;
        for (const QRectF &bar : m_bars->modules())
            narrowest = narrowest > 0 ? std::min(narrowest, bar.width()) : bar.width();
        m_modules = narrowest > 0 ? m_bars->size().width() / narrowest : 0;
    }
    if (m_modules <= 0)
        return;
    const double module = std::max(1.0, std::floor(width() / (m_modules + 20)));
    const double barsWidth = module * m_modules;
    m_bars->width = barsWidth;
    m_bars->layout(pdf::Constraints::loose(QSizeF(barsWidth, m_barHeight)));
    const QSizeF size = m_bars->size();
    m_bars->paint(painter, QPointF(std::floor((width() - size.width()) / 2),
                                   std::floor((height() - size.height()) / 2)));
}
