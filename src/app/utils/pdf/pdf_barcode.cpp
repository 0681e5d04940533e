#include "pdf_barcode.h"

#include "app/utils/log.h"

#include <QPainter>

#include "zint_library.h"

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace pdf {

namespace {

struct SymbolDeleter
{
    const zint::Library *lib;
    void operator()(zint_symbol *symbol) const { lib->destroy(symbol); }
};

int symbology(BarcodeKind kind)
{
    switch (kind) {
    case BarcodeKind::code39: return BARCODE_CODE39;
    case BarcodeKind::code128: return BARCODE_CODE128;
    case BarcodeKind::gs1_128: return BARCODE_GS1_128;
    case BarcodeKind::dataMatrix: return BARCODE_DATAMATRIX;
    case BarcodeKind::qrCode: return BARCODE_QRCODE;
    }
    return BARCODE_CODE128;
}

} // namespace

Barcode::Barcode(BarcodeKind kind, QString data)
    : kind(kind)
    , data(std::move(data))
{}

void Barcode::encode()
{
    m_encoded = true;
    m_modules.clear();
    m_error.clear();
    const zint::Library *lib = zint::library();
    if (!lib) {
        m_error = u"barcodes cannot be drawn: a part of the program is missing"_s;
        return;
    }
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(lib->create(), SymbolDeleter{lib});
    if (!symbol) {
        m_error = u"out of memory"_s;
        return;
    }
    symbol->symbology = symbology(kind);
    symbol->show_hrt = 0;
    symbol->input_mode = UNICODE_MODE;
    if (kind == BarcodeKind::gs1_128) {
        symbol->input_mode = GS1_MODE;
        if (data.startsWith(u'('))
            symbol->input_mode |= GS1PARENS_MODE;
    }
    if (kind == BarcodeKind::qrCode)
        symbol->option_1 = static_cast<int>(errorCorrection) + 1;
    const QByteArray bytes = data.toUtf8();
    int result =
        lib->encode(symbol.get(), reinterpret_cast<const unsigned char *>(bytes.constData()),
                    static_cast<int>(bytes.size()));
    if (result < ZINT_ERROR)
        result = lib->bufferVector(symbol.get(), 0);
    if (result >= ZINT_ERROR || !symbol->vector) {
        m_error = QString::fromUtf8(symbol->errtxt);
        writeLog(u"[WARNING] Barcode not drawn: "_s + m_error);
        return;
    }
    const zint_vector *vector = symbol->vector;
    m_symbolSize = QSizeF(vector->width, vector->height);
    for (const zint_vector_rect *r = vector->rectangles; r; r = r->next)
        if (r->colour == -1 || r->colour == 7)
            m_modules.emplace_back(r->x, r->y, r->width, r->height);
    // The readable line shows the data as scanned (GS1 with its identifiers in parentheses);
    // zint's own text adds Code 39's start and stop stars, which no label shows.
    m_humanText = kind == BarcodeKind::gs1_128
                      ? QString::fromUtf8(reinterpret_cast<const char *>(symbol->text))
                      : data;
}

QSizeF Barcode::performLayout(const Constraints &constraints)
{
    if (!m_encoded)
        encode();
    const Constraints c = constraints.tightenedTo(width, height);
    QSizeF natural = m_symbolSize;
    m_text.reset();
    if (drawText && !isMatrix() && m_error.isEmpty()) {
        m_text = pdf::text(m_humanText, textStyle, TextAlign::center);
        m_text->layout(Constraints{0, c.maxWidth, 0, infinity});
        natural.rheight() += m_text->size().height() + textPadding;
    }
    const QSizeF s = c.constrain(natural);
    if (m_text) {
        m_text->layout(Constraints::tight({s.width(), m_text->size().height()}));
        m_text->setOffset({0, s.height() - m_text->size().height()});
    }
    return s;
}

void Barcode::paint(QPainter &painter, QPointF topLeft) const
{
    if (m_modules.empty() || m_symbolSize.isEmpty())
        return;
    const double textHeight = m_text ? m_text->size().height() + textPadding : 0;
    const QSizeF area(size().width(), std::max(0.0, size().height() - textHeight));
    double sx = area.width() / m_symbolSize.width();
    double sy = area.height() / m_symbolSize.height();
    QPointF origin = topLeft;
    if (isMatrix()) {
        // Modules stay square; the symbol is centred in its box.
        sx = sy = std::min(sx, sy);
        origin += QPointF((area.width() - m_symbolSize.width() * sx) / 2,
                          (area.height() - m_symbolSize.height() * sy) / 2);
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    for (const QRectF &m : m_modules)
        painter.drawRect(QRectF(origin.x() + m.x() * sx, origin.y() + m.y() * sy, m.width() * sx,
                                m.height() * sy));
    painter.restore();
    if (m_text) {
        m_text->paint(painter, topLeft + m_text->offset());
    }
}

std::shared_ptr<Barcode> barcode(BarcodeKind kind, QString data, std::optional<double> width,
                                 std::optional<double> height, bool drawText)
{
    auto b = std::make_shared<Barcode>(kind, std::move(data));
    b->width = width;
    b->height = height;
    b->drawText = drawText;
    return b;
}

} // namespace pdf
