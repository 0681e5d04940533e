// The one reading of a stored colour text: six digits are a solid colour, eight are alpha and
// colour as written, anything else is no colour (never a near-transparent guess).
#include "app/utils/color_text.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstColorText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isColour");
        QTest::addColumn<quint32>("argb");
        QTest::newRow("the masters' default, as written") << u"0xFF7c5ee9"_s << true << 0xFF7C5EE9u;
        QTest::newRow("eight digits keep their alpha") << u"0x807c5ee9"_s << true << 0x807C5EE9u;
        QTest::newRow("six digits are solid") << u"0x3BCF88"_s << true << 0xFF3BCF88u;
        QTest::newRow("without 0x") << u"3BCF88"_s << true << 0xFF3BCF88u;
        QTest::newRow("with #") << u"#3bcf88"_s << true << 0xFF3BCF88u;
        QTest::newRow("upper-case X") << u"0XFF000000"_s << true << 0xFF000000u;
        QTest::newRow("not hexadecimal") << u"0xFFzz5ee9"_s << false << 0u;
        QTest::newRow("a name") << u"purple"_s << false << 0u;
        QTest::newRow("too long") << u"0x1FF7c5ee9"_s << false << 0u;
        QTest::newRow("too short") << u"0xFFF"_s << false << 0u;
        QTest::newRow("empty") << QString() << false << 0u;
        QTest::newRow("a sign is no digit") << u"0x-FFFFF"_s << false << 0u;
    }
    void reads()
    {
        QFETCH(QString, text);
        QFETCH(bool, isColour);
        QFETCH(quint32, argb);
        const std::optional<quint32> read = color_text::argb(text);
        QCOMPARE(read.has_value(), isColour);
        if (read)
            QCOMPARE(*read, argb);
    }

    // A picked colour is stored solid, upper case, its leading zeros kept.
    void writes()
    {
        QCOMPARE(color_text::write(0xFF7C5EE9u), u"0xFF7C5EE9"_s);
        QCOMPARE(color_text::write(0x8000000Au), u"0xFF00000A"_s);
        QCOMPARE(*color_text::argb(color_text::write(0xFF3BCF88u)), 0xFF3BCF88u);
    }
};

ORVANE_TEST_GUILESS_MAIN(TstColorText)
#include "tst_color_text.moc"
