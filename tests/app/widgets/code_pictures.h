#pragma once

// Barcode pictures drawn by zint, as a camera would see them printed: black modules on white
// with their quiet zone. The runner that includes this links zint.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPainter>

#include <zint.h>

namespace code_pictures {

// One symbol of zint's `symbology` (BARCODE_QRCODE, BARCODE_EANX, BARCODE_CODE128, ...), `scale`
// pixels a module.
inline QImage symbol(int symbology, const QByteArray &data, int scale = 4)
{
    zint_symbol *symbol = ZBarcode_Create();
    symbol->symbology = symbology;
    symbol->scale = float(scale) / 2;
    symbol->whitespace_width = 10;
    symbol->whitespace_height = 4;
    const int status = ZBarcode_Encode_and_Buffer(
        symbol, reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()), 0);
    QImage image;
    if (status < ZINT_ERROR) {
        image = QImage(symbol->bitmap_width, symbol->bitmap_height, QImage::Format_RGB32);
        for (int y = 0; y < symbol->bitmap_height; ++y) {
            for (int x = 0; x < symbol->bitmap_width; ++x) {
                const unsigned char *p = symbol->bitmap + 3 * (y * symbol->bitmap_width + x);
                image.setPixel(x, y, qRgb(p[0], p[1], p[2]));
            }
        }
    }
    ZBarcode_Delete(symbol);
    return image;
}

inline QImage qr(const QByteArray &data, int scale = 4)
{
    return symbol(BARCODE_QRCODE, data, scale);
}

// A camera-sized frame with the pictures side by side, left to right, centred in height.
inline QImage frameWith(const QList<QImage> &pictures, QSize size = {960, 540})
{
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    int x = 60;
    for (const QImage &picture : pictures) {
        painter.drawImage(x, (size.height() - picture.height()) / 2, picture);
        x += picture.width() + 80;
    }
    return frame;
}

} // namespace code_pictures
