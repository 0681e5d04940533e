#include "app/helpers/template_helper/invoice_controller.h"

std::optional<QRgb> InvoiceController::printedArgb(const QString &text)
{
    // The version-1 designer's own rule, which its stored templates were drawn with: 0xFF000000
    // added and kept to 32 bits, so "0x00FF0000" is opaque red. The design studio reads its
    // eight digits as written instead.
    QStringView digits(text);
    if (digits.startsWith(u"0x"))
        digits = digits.mid(2);
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, 16);
    if (!ok)
        return std::nullopt;
    return quint32((value + 0xFF000000ULL) & 0xFFFFFFFFULL);
}

QColor InvoiceController::stringToColor(const QString &text)
{
    const std::optional<QRgb> argb = printedArgb(text);
    return argb ? QColor::fromRgba(*argb) : QColor(0, 0, 0, 0);
}
