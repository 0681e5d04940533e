#include "app/widgets/picture_check.h"
#include "support/bad_pictures.h"
#include "support/test_main.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

class TestPictureCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusedNamingTheFile_data()
    {
        bad_pictures::addRows();
        QTest::newRow("no picture") << u"notes.png"_s << u"it is not a picture"_s;
        QTest::newRow("gone") << u"gone.png"_s << u"the file cannot be opened"_s;
    }
    void refusedNamingTheFile()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString path = bad_pictures::path(file);
        if (file == u"notes.png"_s) {
            path = dir.filePath(file);
            QFile notes(path);
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write("plain words");
        } else if (file == u"gone.png"_s) {
            path = dir.filePath(file);
        }
        const std::optional<QString> refusal = QCoro::waitFor(picture_check::refusal(path));
        QVERIFY(refusal);
        QVERIFY2(refusal->startsWith(bad_pictures::refusalOf(file, reason)), qPrintable(*refusal));
    }

    // Pictures the views show are taken: small ones, a large photo read scaled down, and a
    // picture just within the decoder's limit.
    void picturesThatShowAreTaken_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("small PNG") << QSize(8, 8) << QByteArray("PNG");
        QTest::newRow("photo-sized JPEG") << QSize(4000, 3000) << QByteArray("JPG");
        QTest::newRow("wide banner PNG") << QSize(3000, 200) << QByteArray("PNG");
    }
    void picturesThatShowAreTaken()
    {
        QFETCH(QSize, size);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"picture."_s + QString::fromLatin1(format).toLower());
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(path, format.constData()));
        const std::optional<QString> refusal = QCoro::waitFor(picture_check::refusal(path));
        QVERIFY2(!refusal, qPrintable(refusal.value_or(QString())));
    }

    void theDecoderLimit()
    {
        // 128 MiB of 32-bit pixels.
        QVERIFY(picture_check::fitsTheDecoder(QSize(8192, 4096)));
        QVERIFY(!picture_check::fitsTheDecoder(QSize(8192, 4097)));
        QVERIFY(picture_check::fitsTheDecoder(QSize(6000, 6000), QImage::Format_Grayscale8));
        QVERIFY(!picture_check::fitsTheDecoder(QSize(0, 10)));
    }
};

ORVANE_TEST_MAIN(TestPictureCheck)
#include "tst_picture_check.moc"
