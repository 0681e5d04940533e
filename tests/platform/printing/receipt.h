#pragma once

#include "app/utils/escpos/esc_pos_encoder.h"

// A shop receipt of 100 item lines: a few kilobytes, as a busy counter prints it.
inline QByteArray hundredLineReceipt()
{
    using namespace Qt::StringLiterals;
    EscPosEncoder encoder;
    PosTextStyle title;
    title.bold = true;
    title.align = PosAlign::Center;
    title.height = title.width = 2;
    PosTextStyle amount;
    amount.align = PosAlign::Right;

    QByteArray out = encoder.text(u"Orvane Tea House"_s, title);
    out += encoder.rule();
    for (int i = 1; i <= 100; ++i) {
        out += encoder.row({{6, u"Masala chai %1"_s.arg(i), {}},
                            {2, QString::number(i % 7 + 1), {}},
                            {4, u"₹%1.00"_s.arg(i * 15), amount}});
    }
    out += encoder.rule();
    out += encoder.qrCode(u"upi://pay?pa=tea@upi&am=75750.00"_s);
    out += encoder.cut();
    return out;
}
