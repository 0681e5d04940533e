#pragma once

#include "pdf_layout.h"
#include "pdf_text.h"

#include <QRectF>
#include <QString>

namespace pdf {

enum class BarcodeKind { code39, code128, gs1_128, dataMatrix, qrCode };
enum class QrErrorCorrection { low, medium, quartile, high };

// A barcode drawn as filled rectangles, so it stays sharp at any printer resolution. Data that
// the symbology cannot carry leaves an empty box and a log line.
class Barcode : public Element
{
public:
    Barcode(BarcodeKind kind, QString data);

    BarcodeKind kind;
    // GS1-128 takes its application identifiers in brackets or parentheses: "[01]0950...".
    QString data;
    QColor color = Qt::black;
    std::optional<double> width;
    std::optional<double> height;
    QrErrorCorrection errorCorrection = QrErrorCorrection::low;
    bool drawText = false; // the human-readable text under the bars (linear kinds)
    TextStyle textStyle{{}, 8};
    double textPadding = 0;

    // Why the data could not be encoded; empty when it could.
    QString error() const { return m_error; }
    // The modules, in the symbol's own units (see symbolSize()).
    const std::vector<QRectF> &modules() const { return m_modules; }
    void paint(QPainter &painter, QPointF topLeft) const override;

protected:
    QSizeF performLayout(const Constraints &constraints) override;

private:
    void encode();
    bool isMatrix() const { return kind == BarcodeKind::dataMatrix || kind == BarcodeKind::qrCode; }

    bool m_encoded = false;
    QString m_error;
    QString m_humanText;
    QSizeF m_symbolSize;
    std::vector<QRectF> m_modules;
    std::shared_ptr<Text> m_text;
};

std::shared_ptr<Barcode> barcode(BarcodeKind kind, QString data, std::optional<double> width = {},
                                 std::optional<double> height = {}, bool drawText = false);

} // namespace pdf
