#pragma once

#include "pdf_layout.h"

#include <QByteArray>
#include <QImage>

namespace pdf {

enum class ImageFit { contain, cover, fill, fitWidth, fitHeight, none, scaleDown };

// A picture from encoded bytes (PNG, JPEG, ...). Bytes that do not decode leave an empty box of
// the requested size, so a broken logo never moves the rest of the page.
class Image : public Element
{
public:
    explicit Image(QByteArray bytes);

    std::optional<double> width;
    std::optional<double> height;
    ImageFit fit = ImageFit::contain;
    Alignment alignment = Alignment::center();

    bool isNull() const { return m_image.isNull(); }
    void paint(QPainter &painter, QPointF topLeft) const override;

protected:
    QSizeF performLayout(const Constraints &constraints) override;

private:
    QImage m_image;
};

std::shared_ptr<Image> image(QByteArray bytes, std::optional<double> width = {},
                             std::optional<double> height = {}, ImageFit fit = ImageFit::contain);

} // namespace pdf
