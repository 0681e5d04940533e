#include "app/widgets/qr_code_box.h"

#include "app/utils/pdf/pdf_barcode.h"

#include <QPainter>

namespace {

// The white border a reader needs around the modules, as a share of the side.
constexpr double quietZone = 0.06;

} // namespace

QrCodeBox::QrCodeBox(int side, QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(side, side);
}

QrCodeBox::~QrCodeBox() = default;

void QrCodeBox::setText(const QString &text)
{
    if (text == m_text && (m_code || text.isEmpty()))
        return;
    m_text = text;
    m_code.reset();
    if (!text.isEmpty()) {
        m_code = pdf::barcode(pdf::BarcodeKind::qrCode, text);
        m_code->errorCorrection = pdf::QrErrorCorrection::medium;
        // Encoded now, so hasCode() answers before the first paint.
        m_code->layout(pdf::Constraints::tight({double(width()), double(width())}));
    }
    update();
}

bool QrCodeBox::hasCode() const
{
    return m_code && m_code->error().isEmpty();
}

void QrCodeBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_code)
        return;
    const double margin = width() * quietZone;
    const double side = width() - 2 * margin;
    m_code->layout(pdf::Constraints::tight({side, side}));
    m_code->paint(painter, {margin, margin});
}
