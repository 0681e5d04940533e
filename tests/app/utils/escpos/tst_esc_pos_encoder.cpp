#include "app/utils/escpos/esc_pos_encoder.h"
#include "support/test_main.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

using Operation = std::function<QByteArray(EscPosEncoder &)>;
Q_DECLARE_METATYPE(Operation)

namespace {

QByteArray hex(const char *spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

QString spacedHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

PosTextStyle textStyle(std::function<void(PosTextStyle &)> change)
{
    PosTextStyle s;
    change(s);
    return s;
}

QImage filled(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

} // namespace

// Printers act on every byte, so each case compares the whole stream, not a pattern of it.
class TestEscPosEncoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void producesExactBytes_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("feed 3") << Operation([](EscPosEncoder &e) -> QByteArray {
            return e.feed(3);
        }) << hex("1B 64 03");
        QTest::newRow("feed 0") << Operation([](EscPosEncoder &e) -> QByteArray {
            return e.feed(0);
        }) << hex("1B 64 00");
        QTest::newRow("feed outside a byte")
            << Operation([](EscPosEncoder &e) -> QByteArray { return e.feed(256) + e.feed(-1); })
            << QByteArray();
        QTest::newRow("cut") << Operation([](EscPosEncoder &e) -> QByteArray { return e.cut(); })
                             << hex("0A 0A 0A 0A 0A 1D 56 30");
        QTest::newRow("drawer pin 2")
            << Operation([](EscPosEncoder &e) -> QByteArray { return e.openCashDrawer(); })
            << hex("1B 70 30 33 30");
        QTest::newRow("drawer pin 5") << Operation([](EscPosEncoder &e) -> QByteArray {
            return e.openCashDrawer(PosDrawerPin::Pin5);
        }) << hex("1B 70 31 33 30");
        QTest::newRow("centre") << Operation([](EscPosEncoder &e) -> QByteArray {
            return e.setStyles(textStyle([](PosTextStyle &s) { s.align = PosAlign::Center; }));
        }) << hex("1B 61 31");
        QTest::newRow("bold") << Operation([](EscPosEncoder &e) -> QByteArray {
            return e.setStyles(textStyle([](PosTextStyle &s) { s.bold = true; }));
        }) << hex("1B 45 01");
        QTest::newRow("double size") << Operation([](EscPosEncoder &e) -> QByteArray {
            return e.setStyles(textStyle([](PosTextStyle &s) { s.height = s.width = 2; }));
        }) << hex("1D 21 11");
        QTest::newRow("size beyond 8 is 8") << Operation([](EscPosEncoder &e) -> QByteArray {
            return e.setStyles(textStyle([](PosTextStyle &s) { s.height = 20; }));
        }) << hex("1D 21 07");
        QTest::newRow("every style, then back to plain")
            << Operation([](EscPosEncoder &e) -> QByteArray {
                   const PosTextStyle all = textStyle([](PosTextStyle &s) {
                       s.align = PosAlign::Right;
                       s.bold = s.turn90 = s.reverse = s.underline = true;
                       s.font = PosFont::B;
                       s.height = 3;
                       s.width = 2;
                   });
                   QByteArray out = e.setStyles(all);
                   out += e.setStyles(all);
                   out += e.setStyles({});
                   return out;
               })
            << hex("1B 61 32 1B 45 01 1B 56 01 1D 42 01 1B 2D 01 1B 4D 01 1D 21 12"
                   "1B 61 30 1B 45 00 1B 56 00 1D 42 00 1B 2D 00 1B 4D 00 1D 21 00");
        QTest::newRow("absolute position 191")
            << Operation([](EscPosEncoder &e) -> QByteArray { return e.absolutePosition(191); })
            << hex("1B 24 BF 00");

        QTest::newRow("QR No data, module 1, level H")
            << Operation([](EscPosEncoder &e) -> QByteArray {
                   return e.qrCode(u"No data"_s, PosAlign::Left, PosQrCorrection::H, 1);
               })
            << hex("1D 28 6B 04 00 31 41 32 00"
                   "1D 28 6B 03 00 31 43 01"
                   "1D 28 6B 03 00 31 45 33"
                   "1D 28 6B 0A 00 31 50 30 4E 6F 20 64 61 74 61"
                   "1D 28 6B 03 00 31 51 30");
        QTest::newRow("QR centred, 300 bytes")
            << Operation([](EscPosEncoder &e) -> QByteArray {
                   return e.qrCode(QString(300, u'x'), PosAlign::Center, PosQrCorrection::M, 8)
                       .left(28);
               })
            << hex("1B 61 31 1D 28 6B 04 00 31 41 32 00 1D 28 6B 03 00 31 43 08"
                   "1D 28 6B 03 00 31 45 31");
        QTest::newRow("QR store length over a byte")
            << Operation([](EscPosEncoder &e) -> QByteArray {
                   return e.qrCode(QString(300, u'x')).mid(28, 8);
               })
            << hex("1D 28 6B 2F 01 31 50 30");

        // Alignment unchanged (left), text below, font A, no module width, height 20.
        QTest::newRow("Code 128 set B INV-7") << Operation([](EscPosEncoder &e) -> QByteArray {
            return e.barcodeCode128(u"INV-7"_s, PosCode128Set::B);
        }) << hex("1D 48 02 1D 66 00 1D 68 14 1D 6B 49 07 7B 42 49 4E 56 2D 37");
        QTest::newRow("Code 128 every option") << Operation([](EscPosEncoder &e) -> QByteArray {
            PosBarcodeOptions options;
            options.align = PosAlign::Center;
            options.font = PosBarcodeFont::SpecialB;
            options.textPosition = PosBarcodeTextPosition::Above;
            options.moduleWidth = 50;
            options.height = 0; // no height command
            return e.barcodeCode128(u"A1"_s, PosCode128Set::A, options);
        }) << hex("1B 61 31 1D 48 01 1D 66 62 1D 77 32 1D 6B 49 04 7B 41 41 31");
        QTest::newRow("Code 128 set B doubles a brace")
            << Operation([](EscPosEncoder &e) -> QByteArray {
                   return e.barcodeCode128(u"a{b"_s, PosCode128Set::B).mid(9);
               })
            << hex("1D 6B 49 06 7B 42 61 7B 7B 62");
        QTest::newRow("Code 128 set C packs digit pairs")
            << Operation([](EscPosEncoder &e) -> QByteArray {
                   return e.barcodeCode128(u"012399"_s, PosCode128Set::C).mid(9);
               })
            << hex("1D 6B 49 05 7B 43 01 17 63");

        QTest::newRow("16x2 black raster") << Operation([](EscPosEncoder &e) -> QByteArray {
            return e.imageRaster(filled(16, 2, Qt::black), PosAlign::Left);
        }) << hex("1D 76 30 00 02 00 02 00 FF FF FF FF");
        QTest::newRow("raster pads rows, transparent is white")
            << Operation([](EscPosEncoder &e) -> QByteArray {
                   QImage image = filled(10, 2, Qt::transparent);
                   image.setPixelColor(0, 0, Qt::black);
                   image.setPixelColor(9, 0, QColor(90, 90, 90));
                   image.setPixelColor(1, 1, QColor(200, 200, 200));
                   return e.imageRaster(image, PosAlign::Right);
               })
            << hex("1B 61 32 1D 76 30 00 02 00 02 00 80 40 00 00");

        QTest::newRow("text line") << Operation([](EscPosEncoder &e) -> QByteArray {
            return e.text(u"Hi"_s, textStyle([](PosTextStyle &s) {
                              s.bold = true;
                              s.align = PosAlign::Center;
                          }),
                          1);
        }) << hex("1B 24 00 00 1B 61 31 1B 45 01 1C 2E 48 69 0A 0A");
        QTest::newRow("second line sends no repeated style")
            << Operation([](EscPosEncoder &e) -> QByteArray {
                   const PosTextStyle bold = textStyle([](PosTextStyle &s) { s.bold = true; });
                   e.text(u"a"_s, bold);
                   return e.text(u"b"_s, bold);
               })
            << hex("1B 24 00 00 1C 2E 62 0A");

        QTest::newRow("rule, 58 mm font A") << Operation([](EscPosEncoder &) -> QByteArray {
            EscPosEncoder narrow(PosPaperSize::Mm58);
            return narrow.rule();
        }) << QByteArray(hex("1B 24 00 00 1C 2E") + QByteArray(32, '-') + "\n");
        QTest::newRow("rule keeps font B, drops the rest")
            << Operation([](EscPosEncoder &e) -> QByteArray {
                   e.setStyles(textStyle([](PosTextStyle &s) {
                       s.font = PosFont::B;
                       s.bold = true;
                   }));
                   return e.rule(u"=*"_s, std::nullopt, 2);
               })
            << QByteArray(hex("1B 24 00 00 1B 45 00 1C 2E") + QByteArray(64, '=') + "\n\n\n");
        QTest::newRow("rule of ten")
            << Operation([](EscPosEncoder &e) -> QByteArray { return e.rule(u"*"_s, 10); })
            << QByteArray(hex("1B 24 00 00 1C 2E") + QByteArray(10, '*') + "\n");

        // Column four starts one dot before the third of the line: ESC $ 191. The second column
        // holds 15 font B characters; its rest goes on the next line with the others empty.
        QTest::newRow("row with a wrapping column")
            << Operation([](EscPosEncoder &e) -> QByteArray {
                   const PosTextStyle left =
                       textStyle([](PosTextStyle &s) { s.font = PosFont::B; });
                   PosTextStyle right = left;
                   right.align = PosAlign::Right;
                   return e.row({{4, u"2026-01-01"_s, left},
                                 {3, u"INV-1234567890ABCDEF"_s, left},
                                 {2, u"0.00"_s, left},
                                 {3, u"10.00"_s, right}});
               })
            << hex("1B 24 00 00 1B 4D 01 1C 2E 32 30 32 36 2D 30 31 2D 30 31"
                   "1B 24 BF 00 1C 2E 49 4E 56 2D 31 32 33 34 35 36 37 38 39 30 41"
                   "1B 24 4F 01 1C 2E 30 2E 30 30"
                   "1B 24 0D 02 1B 61 32 1C 2E 31 30 2E 30 30 0A"
                   "1B 24 00 00 1B 61 30 1C 2E"
                   "1B 24 BF 00 1C 2E 42 43 44 45 46"
                   "1B 24 4F 01 1C 2E"
                   "1B 24 3A 02 1B 61 32 1C 2E 0A");
        QTest::newRow("row, centred double width") << Operation([](EscPosEncoder &e) -> QByteArray {
            const PosTextStyle big = textStyle([](PosTextStyle &s) {
                s.align = PosAlign::Center;
                s.width = 2;
            });
            // Area 287..570, "INR" 3 x 24 dots: starts at 287 + 141.5 - 36 = 392.5 -> 393.
            return e.row({{6, QString(), {}}, {6, u"INR"_s, big}});
        }) << hex("1B 24 00 00 1C 2E 1B 24 89 01 1B 61 31 1D 21 10 1C 2E 49 4E 52 0A");
        QTest::newRow("too narrow a column still moves on")
            << Operation([](EscPosEncoder &e) -> QByteArray {
                   const PosTextStyle huge = textStyle([](PosTextStyle &s) { s.width = 8; });
                   return e.row({{1, u"ab"_s, huge}, {11, QString(), huge}});
               })
            << hex("1B 24 00 00 1D 21 70 1C 2E 61 1B 24 2F 00 1C 2E 0A"
                   "1B 24 00 00 1C 2E 62 1B 24 2F 00 1C 2E 0A");
    }

    void producesExactBytes()
    {
        QFETCH(Operation, operation);
        QFETCH(QByteArray, expected);
        EscPosEncoder encoder;
        QCOMPARE(spacedHex(operation(encoder)), spacedHex(expected));
    }

    void encodesTextAsLatin1_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("rupee and bullet") << u"Tea • ₹5"_s << hex("54 65 61 20 2E 20 52 73 2E 35");
        QTest::newRow("typographic marks") << u"’´»\u00A0"_s << QByteArray("''\" ");
        QTest::newRow("Latin-1 kept") << u"Café ©"_s << hex("43 61 66 E9 20 A9");
        QTest::newRow("Indian script") << u"चाय"_s << QByteArray("???");
        QTest::newRow("one mark per character, not per half") << u"a😀b"_s << QByteArray("a?b");
        QTest::newRow("printer commands in a name") << u"A\x1b\x70\x30\x10\x14"
                                                       "B\n"_s
                                                    << QByteArray("A?p0??B\n");
        QTest::newRow("C1 controls") << QString(QChar(0x85)) << QByteArray("?");
    }

    void encodesTextAsLatin1()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(EscPosEncoder::encodeText(text), expected);
    }

    // A refused operation must leave nothing behind, not even a style change.
    void refusesWhatItCannotPrint_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("message");
        QTest::newRow("widths 5, 1, 3") << Operation([](EscPosEncoder &e) -> QByteArray {
            return e.row({{5, u"a"_s, {}}, {1, u"b"_s, {}}, {3, u"c"_s, {}}});
        }) << u"Total columns width must be equal to 12"_s;
        QTest::newRow("no columns")
            << Operation([](EscPosEncoder &e) -> QByteArray { return e.row({}); })
            << u"Total columns width must be equal to 12"_s;
        QTest::newRow("width 0") << Operation([](EscPosEncoder &e) -> QByteArray {
            return e.row({{0, u"a"_s, {}}, {12, u"b"_s, {}}});
        }) << u"Column width must be between 1..12"_s;
        QTest::newRow("width 13") << Operation([](EscPosEncoder &e) -> QByteArray {
            return e.row({{13, u"a"_s, {}}});
        }) << u"Column width must be between 1..12"_s;
        QTest::newRow("lowercase under set A") << Operation([](EscPosEncoder &e) -> QByteArray {
            return e.barcodeCode128(u"no data"_s, PosCode128Set::A);
        }) << u"Code 128 code set A cannot encode \"n\""_s;
        QTest::newRow("non-ASCII under set B") << Operation([](EscPosEncoder &e) -> QByteArray {
            return e.barcodeCode128(u"Añ"_s, PosCode128Set::B);
        }) << u"Code 128 code set B cannot encode \"ñ\""_s;
        QTest::newRow("odd digits under set C") << Operation([](EscPosEncoder &e) -> QByteArray {
            return e.barcodeCode128(u"123"_s, PosCode128Set::C);
        }) << u"Code 128 code set C needs an even number of digits"_s;
        QTest::newRow("letters under set C") << Operation([](EscPosEncoder &e) -> QByteArray {
            return e.barcodeCode128(u"12a4"_s, PosCode128Set::C);
        }) << u"Code 128 code set C can encode only digits"_s;
        QTest::newRow("empty barcode") << Operation([](EscPosEncoder &e) -> QByteArray {
            return e.barcodeCode128(QString(), PosCode128Set::B);
        }) << u"Barcode data is empty"_s;
        QTest::newRow("barcode over 255 bytes") << Operation([](EscPosEncoder &e) -> QByteArray {
            return e.barcodeCode128(QString(254, u'1'), PosCode128Set::B);
        }) << u"Barcode data is too long"_s;
        QTest::newRow("QR module size 0") << Operation([](EscPosEncoder &e) -> QByteArray {
            return e.qrCode(u"x"_s, PosAlign::Center, PosQrCorrection::L, 0);
        }) << u"QR module size must be between 1..16"_s;
        QTest::newRow("QR beyond the largest symbol")
            << Operation([](EscPosEncoder &e) -> QByteArray {
                   return e.qrCode(QString(2954, u'x'), PosAlign::Center);
               })
            << u"QR code data is too long"_s;
        QTest::newRow("no image") << Operation([](EscPosEncoder &e) -> QByteArray {
            return e.imageRaster(QImage(), PosAlign::Center);
        }) << u"The image is empty"_s;
    }

    void refusesWhatItCannotPrint()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, message);
        EscPosEncoder encoder;
        try {
            operation(encoder);
            QFAIL("the operation was not refused");
        } catch (const EscPosError &error) {
            QCOMPARE(error.message(), message);
        }
        QCOMPARE(encoder.currentStyle(), PosTextStyle());
    }

    void paperWidths()
    {
        EscPosEncoder wide;
        QCOMPARE(wide.dotsPerLine(), 576);
        QCOMPARE(wide.charsPerLine(PosFont::A), 48);
        QCOMPARE(wide.charsPerLine(PosFont::B), 64);
        EscPosEncoder narrow(PosPaperSize::Mm58);
        QCOMPARE(narrow.dotsPerLine(), 384);
        QCOMPARE(narrow.charsPerLine(PosFont::A), 32);
        QCOMPARE(narrow.charsPerLine(PosFont::B), 42);
        // 58 mm boundaries are 32 dots a twelfth: the second half starts at 191.
        QCOMPARE(narrow.row({{6, QString(), {}}, {6, u"x"_s, {}}}).mid(6, 4), hex("1B 24 BF 00"));
    }
};

ORVANE_TEST_GUILESS_MAIN(TestEscPosEncoder)
#include "tst_esc_pos_encoder.moc"
