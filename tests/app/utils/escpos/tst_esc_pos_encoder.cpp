#include "app/utils/escpos/esc_pos_encoder.h"
#include "support/escpos_printer.h"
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

EscPosPrinter::Align printerAlign(PosAlign align)
{
    return align == PosAlign::Center  ? EscPosPrinter::Align::Center
           : align == PosAlign::Right ? EscPosPrinter::Align::Right
                                      : EscPosPrinter::Align::Left;
}

PosTextStyle aligned(PosAlign align)
{
    PosTextStyle s;
    s.align = align;
    return s;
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
        // ESC t takes the model's own number for a table; the name is matched without case.
        const auto codeTable = [](const char *model, const char *table) {
            return Operation([model, table](EscPosEncoder &e) -> QByteArray {
                return e.selectCodeTable(*EscPosProfile::load(QString::fromLatin1(model)),
                                         QString::fromLatin1(table));
            });
        };
        QTest::newRow("CP1252 on XP-N160I") << codeTable("XP-N160I", "CP1252") << hex("1B 74 10");
        QTest::newRow("cp866 on XP-N160I") << codeTable("XP-N160I", "cp866") << hex("1B 74 11");
        QTest::newRow("CP437 on the default") << codeTable("default", "CP437") << hex("1B 74 00");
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
            options.moduleWidth = 50; // brought to the widest printers take
            options.height = 0;       // no height command
            return e.barcodeCode128(u"A1"_s, PosCode128Set::A, options);
        }) << hex("1B 61 31 1D 48 01 1D 66 62 1D 77 06 1D 6B 49 04 7B 41 41 31");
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
        }) << hex("1B 61 31 1B 45 01 1C 2E 48 69 0A 0A");
        QTest::newRow("second line sends no repeated style")
            << Operation([](EscPosEncoder &e) -> QByteArray {
                   const PosTextStyle bold = textStyle([](PosTextStyle &s) { s.bold = true; });
                   e.text(u"a"_s, bold);
                   return e.text(u"b"_s, bold);
               })
            << hex("62 0A");

        QTest::newRow("rule, 58 mm font A") << Operation([](EscPosEncoder &) -> QByteArray {
            EscPosEncoder narrow(PosPaperSize::Mm58);
            return narrow.rule();
        }) << QByteArray(hex("1B 40 1C 2E") + QByteArray(32, '-') + "\n");
        QTest::newRow("rule keeps font B, drops the rest")
            << Operation([](EscPosEncoder &e) -> QByteArray {
                   e.setStyles(textStyle([](PosTextStyle &s) {
                       s.font = PosFont::B;
                       s.bold = true;
                   }));
                   return e.rule(u"=*"_s, std::nullopt, 2);
               })
            << QByteArray(hex("1B 45 00 1C 2E") + QByteArray(64, '=') + "\n\n\n");
        QTest::newRow("rule of ten")
            << Operation([](EscPosEncoder &e) -> QByteArray { return e.rule(u"*"_s, 10); })
            << QByteArray(hex("1C 2E") + QByteArray(10, '*') + "\n");

        // Column four starts one dot before the third of the line: ESC $ 191. The second column
        // holds 15 font B characters; its rest goes on the next line with the others empty. The
        // right-aligned column is placed by its dots: no ESC a in the middle of the line.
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
                   "1B 24 BF 00 49 4E 56 2D 31 32 33 34 35 36 37 38 39 30 41"
                   "1B 24 4F 01 30 2E 30 30"
                   "1B 24 0D 02 31 30 2E 30 30 0A"
                   "1B 24 BF 00 42 43 44 45 46 0A");
        QTest::newRow("row, centred double width") << Operation([](EscPosEncoder &e) -> QByteArray {
            const PosTextStyle big = textStyle([](PosTextStyle &s) {
                s.align = PosAlign::Center;
                s.width = 2;
            });
            // Area 287..570, "INR" 3 x 24 dots: starts at 287 + 141.5 - 36 = 392.5 -> 393.
            return e.row({{6, QString(), {}}, {6, u"INR"_s, big}});
        }) << hex("1B 24 89 01 1D 21 10 1C 2E 49 4E 52 0A");
        QTest::newRow("row after a centred line goes back to the left first")
            << Operation([](EscPosEncoder &e) -> QByteArray {
                   e.text(u"T"_s, textStyle([](PosTextStyle &s) { s.align = PosAlign::Center; }));
                   return e.row({{12, u"x"_s, {}}});
               })
            << hex("1B 61 30 1B 24 00 00 78 0A");
        QTest::newRow("too narrow a column still moves on")
            << Operation([](EscPosEncoder &e) -> QByteArray {
                   const PosTextStyle huge = textStyle([](PosTextStyle &s) { s.width = 8; });
                   return e.row({{1, u"ab"_s, huge}, {11, QString(), huge}});
               })
            << hex("1B 24 00 00 1D 21 70 1C 2E 61 0A 1B 24 00 00 62 0A");
        // A line break inside a cell would end the whole row early: it prints as a space.
        QTest::newRow("line break in a cell") << Operation([](EscPosEncoder &e) -> QByteArray {
            return e.row({{12, u"a\nb"_s, {}}});
        }) << hex("1B 24 00 00 1C 2E 61 20 62 0A");
    }

    void producesExactBytes()
    {
        QFETCH(Operation, operation);
        QFETCH(QByteArray, expected);
        // Each case is an operation inside a job: the job's opening ESC @ is already out.
        EscPosEncoder encoder;
        QCOMPARE(encoder.feed(0), hex("1B 40 1B 64 00"));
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
        // Each rupee sign takes three bytes, a pair of halves one: the bytes are sized for both.
        QTest::newRow("rupees only") << u"₹₹₹"_s << QByteArray("Rs.Rs.Rs.");
        QTest::newRow("rupees beside halves") << u"😀₹😀₹"_s << QByteArray("?Rs.?Rs.");
        QTest::newRow("lone half at the end") << (u"a"_s + QChar(0xD83D)) << QByteArray("a?");
        QTest::newRow("empty") << QString() << QByteArray();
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
        QTest::newRow("a code table the model lacks")
            << Operation([](EscPosEncoder &e) -> QByteArray {
                   return e.selectCodeTable(*EscPosProfile::load(u"default"), u"CP866");
               })
            << u"The printer profile default has no code table CP866"_s;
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
        // Nor the job's opening: the next operation still begins it.
        QCOMPARE(encoder.feed(1), hex("1B 40 1B 64 01"));
    }

    // A row appended where the job collects its bytes is the row's own bytes; a refused one
    // leaves the job as it was.
    void rowAppendedToTheJob()
    {
        PosTextStyle big = aligned(PosAlign::Right);
        big.bold = true;
        big.width = 2;
        const QList<QList<PosColumn>> rows{
            {{6, u"Masala chai with a name longer than its column"_s, {}},
             {2, u"2"_s, aligned(PosAlign::Center)},
             {4, u"₹30.00"_s, big}},
            {{12, u"a\nb"_s, {}}},
            {{4, QString(), {}}, {8, u"Café’s « total »"_s, aligned(PosAlign::Right)}}};
        EscPosEncoder returned;
        EscPosEncoder appended;
        QByteArray expected = returned.text(u"Head"_s);
        QByteArray bytes = appended.text(u"Head"_s);
        for (const QList<PosColumn> &row : rows) {
            expected += returned.row(row);
            appended.row(row, bytes);
        }
        QCOMPARE(bytes, expected);
        QVERIFY_THROWS_EXCEPTION(EscPosError, appended.row({{5, u"a"_s, {}}}, bytes));
        QCOMPARE(bytes, expected);
    }

    void profilesByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("columns80");
        QTest::addColumn<int>("columns58");
        QTest::newRow("XP-N160I") << u"XP-N160I"_s << true << 48 << 32;
        QTest::newRow("the default") << u"default"_s << true << 48 << 32;
        QTest::newRow("a model not in the table") << u"TM-T20"_s << false << 0 << 0;
        QTest::newRow("names are exact") << u"xp-n160i"_s << false << 0 << 0;
    }

    void profilesByName()
    {
        QFETCH(QString, name);
        QFETCH(bool, known);
        const std::optional<EscPosProfile> profile = EscPosProfile::load(name);
        QCOMPARE(profile.has_value(), known);
        QCOMPARE(EscPosProfile::names().contains(name), known);
        if (!profile)
            return;
        QTEST(profile->columns(PosPaperSize::Mm80), "columns80");
        QTEST(profile->columns(PosPaperSize::Mm58), "columns58");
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
        QCOMPARE(narrow.row({{6, QString(), {}}, {6, u"x"_s, {}}}),
                 hex("1B 40 1B 24 BF 00 1C 2E 78 0A"));
    }
};

// What a printer makes of the bytes, decoded by a model written from the command reference.
class TestEscPosOnPaper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A printer takes ESC a only at the start of a line: whatever a row does to place its
    // columns, the next line and the next QR code come out where they were asked to.
    void alignmentFollowsThePrinter_data()
    {
        QTest::addColumn<Operation>("before");
        QTest::addColumn<PosAlign>("align");

        const Operation rightColumn = [](EscPosEncoder &e) -> QByteArray {
            return e.row({{6, u"Tea"_s, {}}, {6, u"10.00"_s, aligned(PosAlign::Right)}});
        };
        const Operation centredColumn = [](EscPosEncoder &e) -> QByteArray {
            return e.row({{4, u"Qty"_s, aligned(PosAlign::Center)}, {8, u"Item"_s, {}}});
        };
        const Operation centredTitle = [](EscPosEncoder &e) -> QByteArray {
            return e.text(u"Orvane Tea House"_s, aligned(PosAlign::Center));
        };
        QTest::newRow("right after a right column") << rightColumn << PosAlign::Right;
        QTest::newRow("centre after a right column") << rightColumn << PosAlign::Center;
        QTest::newRow("centre after a centred column") << centredColumn << PosAlign::Center;
        QTest::newRow("left after a centred column") << centredColumn << PosAlign::Left;
        QTest::newRow("centre after a centred title") << centredTitle << PosAlign::Center;
        QTest::newRow("right after a centred title") << centredTitle << PosAlign::Right;
    }

    void alignmentFollowsThePrinter()
    {
        QFETCH(Operation, before);
        QFETCH(PosAlign, align);
        using Kind = EscPosPrinter::Kind;

        for (const Kind kind : {Kind::Line, Kind::Qr, Kind::Barcode, Kind::Raster}) {
            EscPosEncoder encoder;
            QByteArray bytes = before(encoder);
            switch (kind) {
            case Kind::Line: bytes += encoder.text(u"Total 10.00"_s, aligned(align)); break;
            case Kind::Qr: bytes += encoder.qrCode(u"upi://pay"_s, align); break;
            case Kind::Barcode: {
                PosBarcodeOptions options;
                options.align = align;
                bytes += encoder.barcodeCode128(u"INV-7"_s, PosCode128Set::B, options);
                break;
            }
            default: bytes += encoder.imageRaster(filled(64, 8, Qt::black), align);
            }
            EscPosPrinter printer;
            QVERIFY2(printer.feed(bytes), qPrintable(printer.error()));
            const EscPosPrinter::Output last = printer.outputs().constLast();
            QCOMPARE(last.kind, kind);
            QCOMPARE(last.align, printerAlign(align));
            if (kind == Kind::Line) {
                const EscPosPrinter::Run run = last.runs.constFirst();
                const int expectedX = align == PosAlign::Right    ? 576 - run.dots
                                      : align == PosAlign::Center ? (576 - run.dots) / 2
                                                                  : 0;
                QCOMPARE(run.x, expectedX);
            }
            // The encoder never sends an alignment the printer throws away, and believes what
            // the printer does.
            QCOMPARE(printer.ignoredAlignments(), 0);
            QCOMPARE(printerAlign(encoder.currentStyle().align), printer.mode().align);
        }
    }

    // Columns are placed by their dots inside their twelfths of the line, whatever the style of
    // their neighbours.
    void columnsSitInTheirShare_data()
    {
        QTest::addColumn<PosPaperSize>("paper");
        QTest::addColumn<int>("dots");
        QTest::newRow("80 mm") << PosPaperSize::Mm80 << 576;
        QTest::newRow("58 mm") << PosPaperSize::Mm58 << 384;
    }

    void columnsSitInTheirShare()
    {
        QFETCH(PosPaperSize, paper);
        QFETCH(int, dots);
        EscPosEncoder encoder(paper);
        PosTextStyle bigCentre = aligned(PosAlign::Center);
        bigCentre.width = 2;
        bigCentre.bold = true;
        PosTextStyle right = aligned(PosAlign::Right);
        right.font = PosFont::B;
        QByteArray bytes = encoder.text(u"Bill"_s, aligned(PosAlign::Right));
        bytes += encoder.row({{3, u"Tea"_s, {}},
                              {3, u"x2"_s, bigCentre},
                              {2, u"5%"_s, {}},
                              {4, u"120.00"_s, right}});
        EscPosPrinter printer(dots);
        QVERIFY2(printer.feed(bytes), qPrintable(printer.error()));
        const QList<EscPosPrinter::Output> lines = printer.lines();
        QCOMPARE(lines.size(), 2);
        const QList<EscPosPrinter::Run> runs = lines[1].runs;
        QCOMPARE(runs.size(), 4);
        const auto boundary = [&](int twelfths) { return dots * twelfths / 12; };
        QCOMPARE(runs[0].text, "Tea");
        QCOMPARE(runs[0].x, 0);
        // Centred in its quarter: equal room on both sides, give or take a dot.
        QCOMPARE(runs[1].text, "x2");
        QCOMPARE(runs[1].dots, 48);
        const int leftRoom = runs[1].x - boundary(3);
        const int rightRoom = boundary(6) - (runs[1].x + runs[1].dots);
        QVERIFY2(std::abs(leftRoom - rightRoom) <= 7,
                 qPrintable(u"%1 against %2"_s.arg(leftRoom).arg(rightRoom)));
        QCOMPARE(runs[2].x, boundary(6) - 1);
        // Right-aligned: ends just short of the paper's edge.
        QCOMPARE(runs[3].text, "120.00");
        QVERIFY(runs[3].x > boundary(8));
        QVERIFY(runs[3].x + runs[3].dots <= dots);
        QVERIFY(runs[3].x + runs[3].dots >= dots - 8);
        QVERIFY(runs[3].mode.fontB);
        QVERIFY(!runs[3].mode.bold);
        QCOMPARE(printer.ignoredAlignments(), 0);
    }

    // A job never inherits the last one's style: the footer of a receipt (bold, centred, double
    // size) is not the first line of the next kitchen ticket.
    void everyJobStartsFresh()
    {
        PosTextStyle footer = aligned(PosAlign::Center);
        footer.bold = true;
        footer.underline = true;
        footer.height = footer.width = 2;
        EscPosEncoder receipt;
        QByteArray first = receipt.text(u"Thank you"_s, footer);
        first += receipt.absolutePosition(200); // a line left half-made
        first += receipt.setStyles(footer);

        EscPosEncoder kot;
        QByteArray second = kot.text(u"KOT 12"_s);
        second += kot.cut();
        QVERIFY(second.startsWith("\x1b@"));

        EscPosPrinter printer;
        QVERIFY2(printer.feed(first), qPrintable(printer.error()));
        QVERIFY2(printer.feed(second), qPrintable(printer.error()));
        const EscPosPrinter::Output line = printer.lines().constLast();
        QCOMPARE(line.text(), "KOT 12");
        QCOMPARE(line.align, EscPosPrinter::Align::Left);
        QCOMPARE(line.runs.constFirst().x, 0);
        QCOMPARE(line.runs.constFirst().mode, EscPosPrinter::Mode());

        // A job of its own, such as a drawer pulse, starts the same way.
        EscPosEncoder drawer;
        QVERIFY(drawer.openCashDrawer().startsWith("\x1b@"));
    }

    void imagesFitThePaper_data()
    {
        QTest::addColumn<PosPaperSize>("paper");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("printed");
        QTest::newRow("80 mm, 1000 wide")
            << PosPaperSize::Mm80 << QSize(1000, 40) << QSize(576, 23);
        QTest::newRow("58 mm, 576 wide") << PosPaperSize::Mm58 << QSize(576, 130) << QSize(384, 87);
        QTest::newRow("58 mm, a thin strip")
            << PosPaperSize::Mm58 << QSize(4000, 1) << QSize(384, 1);
        QTest::newRow("narrower than the paper is as is")
            << PosPaperSize::Mm80 << QSize(380, 130) << QSize(384, 130);
    }

    void imagesFitThePaper()
    {
        QFETCH(PosPaperSize, paper);
        QFETCH(QSize, image);
        QFETCH(QSize, printed);
        EscPosEncoder encoder(paper);
        const QByteArray bytes =
            encoder.imageRaster(filled(image.width(), image.height(), Qt::black));
        EscPosPrinter printer(encoder.dotsPerLine());
        QVERIFY2(printer.feed(bytes), qPrintable(printer.error()));
        const EscPosPrinter::Output out = printer.outputs().constLast();
        QCOMPARE(out.kind, EscPosPrinter::Kind::Raster);
        QVERIFY(out.printed);
        QCOMPARE(QSize(out.width, out.height), printed);
        // Still black throughout: scaled, not emptied.
        QCOMPARE(quint8(bytes.at(bytes.size() - printed.width() / 8)), 0xFF);
    }

    // A module width the printer would ignore, or one that makes the barcode wider than the
    // paper (which prints nothing), is brought within what prints.
    void barcodesFitThePrinter_data()
    {
        QTest::addColumn<PosPaperSize>("paper");
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("moduleWidth");
        QTest::addColumn<int>("printed");
        // "{A" + 8 characters: 11 x (8 + 2) + 13 = 123 modules.
        QTest::newRow("default 50, 80 mm") << PosPaperSize::Mm80 << u"INV-0001"_s << 50 << 4;
        QTest::newRow("default 50, 58 mm") << PosPaperSize::Mm58 << u"INV-0001"_s << 50 << 3;
        QTest::newRow("default 50, short data") << PosPaperSize::Mm80 << u"A1"_s << 50 << 6;
        QTest::newRow("3 stays") << PosPaperSize::Mm80 << u"INV-0001"_s << 3 << 3;
        QTest::newRow("1 is raised to 2") << PosPaperSize::Mm80 << u"INV-0001"_s << 1 << 2;
        QTest::newRow("0 is raised to 2") << PosPaperSize::Mm80 << u"A1"_s << 0 << 2;
        QTest::newRow("7 is lowered to 6") << PosPaperSize::Mm80 << u"A1"_s << 7 << 6;
        QTest::newRow("300 is lowered") << PosPaperSize::Mm80 << u"A1"_s << 300 << 6;
    }

    void barcodesFitThePrinter()
    {
        QFETCH(PosPaperSize, paper);
        QFETCH(QString, data);
        QFETCH(int, moduleWidth);
        QFETCH(int, printed);
        EscPosEncoder encoder(paper);
        PosBarcodeOptions options;
        options.moduleWidth = moduleWidth;
        const QByteArray bytes = encoder.barcodeCode128(data, PosCode128Set::A, options);
        QVERIFY(bytes.contains(hex("1D 77").append(char(printed))));
        EscPosPrinter printer(encoder.dotsPerLine());
        QVERIFY2(printer.feed(bytes), qPrintable(printer.error()));
        const EscPosPrinter::Output out = printer.outputs().constLast();
        QCOMPARE(out.kind, EscPosPrinter::Kind::Barcode);
        QCOMPARE(out.module, printed);
        QVERIFY(out.printed);
    }

    // The shop receipt the transports are tested with reads back as it was written.
    void wholeReceipt()
    {
        EscPosEncoder encoder;
        PosTextStyle title = aligned(PosAlign::Center);
        title.bold = true;
        title.height = title.width = 2;
        QByteArray bytes = encoder.text(u"Orvane Tea House"_s, title);
        bytes += encoder.rule();
        for (int i = 1; i <= 3; ++i)
            bytes += encoder.row({{6, u"Masala chai %1"_s.arg(i), {}},
                                  {2, QString::number(i), {}},
                                  {4, u"₹%1.00"_s.arg(i * 15), aligned(PosAlign::Right)}});
        bytes += encoder.text(u"Total Rs.90.00"_s, aligned(PosAlign::Right));
        bytes += encoder.qrCode(u"upi://pay?pa=tea@upi"_s);
        bytes += encoder.cut();

        EscPosPrinter printer;
        QVERIFY2(printer.feed(bytes), qPrintable(printer.error()));
        const QList<EscPosPrinter::Output> lines = printer.lines();
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[0].text(), "Orvane Tea House");
        QCOMPARE(lines[0].runs[0].x, (576 - 16 * 24) / 2);
        QCOMPARE(lines[1].text(), QByteArray(48, '-'));
        QCOMPARE(lines[1].runs[0].mode, EscPosPrinter::Mode());
        QCOMPARE(lines[2].text(), "Masala chai 11Rs.15.00");
        QCOMPARE(lines[2].runs[0].x, 0);
        QCOMPARE(lines[4].runs[2].x + lines[4].runs[2].dots, 575 - 5);
        QCOMPARE(lines[5].text(), "Total Rs.90.00");
        QCOMPARE(lines[5].runs[0].x + lines[5].runs[0].dots, 576);
        const auto qr =
            std::find_if(printer.outputs().cbegin(), printer.outputs().cend(),
                         [](const auto &o) { return o.kind == EscPosPrinter::Kind::Qr; });
        QVERIFY(qr != printer.outputs().cend());
        QCOMPARE(qr->align, EscPosPrinter::Align::Center);
        QCOMPARE(printer.outputs().constLast().kind, EscPosPrinter::Kind::Cut);
        QCOMPARE(printer.ignoredAlignments(), 0);
    }
};

ORVANE_TEST_GUILESS_MAIN(TestEscPosEncoder)
ORVANE_TEST_GUILESS_MAIN(TestEscPosOnPaper)
#include "tst_esc_pos_encoder.moc"
