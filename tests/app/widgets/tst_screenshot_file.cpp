// The screenshots the tests write for a person to look at: the file must show exactly the pixels
// the test had, whatever the picture's format, and a file that cannot be written is no success.

#include "support/screenshot_file.h"
#include "support/test_main.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestScreenshotFile : public QObject
{
    Q_OBJECT

    // A picture in which every channel differs from every other and from row to row and column to
    // column, with translucent pixels where the format has alpha: swapped channels, rows out of
    // place, a padded row end read as pixels or alpha written premultiplied all change it.
    static QImage pattern(QSize size, QImage::Format format)
    {
        QImage picture(size, QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                picture.setPixelColor(x, y,
                                      QColor((x * 37 + y * 11) % 256, (x * 5 + y * 53) % 256,
                                             (x * 91 + y * 3 + 17) % 256, 40 + (x + y * 7) % 216));
        if (QImage(1, 1, format).hasAlphaChannel())
            return picture.convertToFormat(format);
        // Opaque formats: the same colours over a background, as a widget's grab has them.
        QImage opaque(size, QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, picture);
        painter.end();
        return opaque.convertToFormat(format);
    }

private Q_SLOTS:
    void writtenAsShown_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("size");
        // A window's grab is RGB32, or premultiplied ARGB32 where it is translucent.
        QTest::newRow("grab") << int(QImage::Format_RGB32) << QSize(33, 21);
        QTest::newRow("translucent grab")
            << int(QImage::Format_ARGB32_Premultiplied) << QSize(33, 21);
        QTest::newRow("alpha") << int(QImage::Format_ARGB32) << QSize(5, 3);
        // Three bytes a pixel: a row of 7 ends in padding.
        QTest::newRow("packed rows") << int(QImage::Format_RGB888) << QSize(7, 4);
        QTest::newRow("grey") << int(QImage::Format_Grayscale8) << QSize(9, 2);
        QTest::newRow("one pixel") << int(QImage::Format_RGB32) << QSize(1, 1);
        // Sixteen bits a channel are kept as they are.
        QTest::newRow("deep") << int(QImage::Format_RGBA64) << QSize(6, 5);
    }
    void writtenAsShown()
    {
        QFETCH(int, format);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"shot.png"_s);
        const QImage picture = pattern(size, QImage::Format(format));

        QVERIFY(screenshot_file::savePng(picture, path));
        const QImage read(path, "PNG");
        QVERIFY(!read.isNull());
        QCOMPARE(read.size(), size);
        QCOMPARE(read.hasAlphaChannel(), picture.hasAlphaChannel());
        const QImage::Format compared =
            picture.depth() > 32 ? QImage::Format_RGBA64 : QImage::Format_ARGB32;
        QCOMPARE(read.convertToFormat(compared), picture.convertToFormat(compared));
    }

    void aPixmapIsWrittenAsItsImage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"pixmap.png"_s);
        const QImage picture = pattern({12, 8}, QImage::Format_RGB32);
        QVERIFY(screenshot_file::savePng(QPixmap::fromImage(picture), path));
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), picture);
    }

    void anUnwritableFileIsNoSuccess()
    {
        QTemporaryDir dir;
        const QString missingFolder = dir.filePath(u"no such folder/shot.png"_s);
        QVERIFY(!screenshot_file::savePng(pattern({4, 4}, QImage::Format_RGB32), missingFolder));
        QVERIFY(!QFile::exists(missingFolder));
        QVERIFY(!screenshot_file::savePng(QImage(), dir.filePath(u"empty.png"_s)));
        QVERIFY(!QFile::exists(dir.filePath(u"empty.png"_s)));
    }
};

ORVANE_TEST_MAIN(TestScreenshotFile)
#include "tst_screenshot_file.moc"
