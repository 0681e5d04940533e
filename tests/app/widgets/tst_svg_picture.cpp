#include "app/core/app_assets.h"
#include "app/widgets/svg_picture.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

// A kept rendering is handed out again for the same size, ratio and tint, and a tinted one is
// made from the kept untinted one: whatever was asked first, each tint gives the pixels of a
// picture rendered and tinted in one go, and the untinted one stays untinted.
class TestSvgPicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initAppAssets(); }

    void keptRenderingsGiveTheirOwnPixels_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<bool>("untintedFirst");
        const QString device = u":/assets/svg/mobile_icon.svg"_s;
        const QString icon = u":/assets/icons/phone.svg"_s;
        QTest::newRow("tinted alone")
            << device << QSizeF(30, 30) << 1.0 << QColor(0xFF3BCF88u) << false;
        QTest::newRow("tinted after the plain one")
            << device << QSizeF(35, 35) << 1.0 << QColor(0xFFEB6363u) << true;
        QTest::newRow("ratio 2") << icon << QSizeF(16, 16) << 2.0 << QColor(0xFF4B5563u) << true;
        QTest::newRow("fractional ratio")
            << icon << QSizeF(18, 18) << 1.25 << QColor(0x804F46E5u) << false;
        // A tint of no colour at all is still a tint: it leaves nothing drawn, and the plain
        // rendering of the same size is not taken for it.
        QTest::newRow("clear tint") << icon << QSizeF(20, 20) << 1.0 << QColor(0, 0, 0, 0) << true;
    }
    void keptRenderingsGiveTheirOwnPixels()
    {
        QFETCH(QString, path);
        QFETCH(QSizeF, size);
        QFETCH(qreal, dpr);
        QFETCH(QColor, tint);
        QFETCH(bool, untintedFirst);
        QSvgRenderer renderer(path);
        QVERIFY(renderer.isValid());
        const QImage plain = SvgPicture::render(renderer, size, dpr);
        const QImage expected = SvgPicture::render(renderer, size, dpr, tint);
        QVERIFY(plain != expected);

        if (untintedFirst)
            QCOMPARE(SvgPicture::renderAsset(path, size, dpr), plain);
        const QImage shown = SvgPicture::renderAsset(path, size, dpr, tint);
        QCOMPARE(shown.devicePixelRatio(), dpr);
        QCOMPARE(shown.size(), expected.size());
        QCOMPARE(shown, expected);
        // Asked again, both come from what is kept, neither changed by the other.
        QCOMPARE(SvgPicture::renderAsset(path, size, dpr, tint), expected);
        QCOMPARE(SvgPicture::renderAsset(path, size, dpr), plain);
    }
};

ORVANE_TEST_MAIN(TestSvgPicture)
#include "tst_svg_picture.moc"
