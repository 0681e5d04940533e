#include "app/data/models/theme_colors.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstThemeColors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colourFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRgb>("argb");
        QTest::newRow("with prefix") << u"0xFF071524"_s << QRgb(0xFF071524);
        QTest::newRow("without prefix") << u"FF071524"_s << QRgb(0xFF071524);
        QTest::newRow("lower-case digits") << u"0xffaaabac"_s << QRgb(0xFFAAABAC);
        QTest::newRow("translucent") << u"0x1AFFFFFF"_s << QRgb(0x1AFFFFFF);
        QTest::newRow("six digits are transparent") << u"071524"_s << QRgb(0x00071524);
        QTest::newRow("higher digits ignored") << u"0x1FF071524"_s << QRgb(0xFF071524);
        // Unreadable texts give fully transparent black.
        QTest::newRow("empty") << QString() << QRgb(0);
        QTest::newRow("prefix only") << u"0x"_s << QRgb(0);
        QTest::newRow("upper-case X") << u"0XFF071524"_s << QRgb(0);
        QTest::newRow("not hexadecimal") << u"0xFF07152G"_s << QRgb(0);
        QTest::newRow("hash form") << u"#FF071524"_s << QRgb(0);
        QTest::newRow("spaces") << u" 0xFF071524"_s << QRgb(0);
        QTest::newRow("full-width digits") << u"0xＦＦ071524"_s << QRgb(0);
    }

    void colourFromText()
    {
        QFETCH(QString, text);
        QFETCH(QRgb, argb);
        QCOMPARE(getStringToColor(text).rgba(), argb);
    }
};

ORVANE_TEST_GUILESS_MAIN(TstThemeColors)
#include "tst_theme_colors.moc"
