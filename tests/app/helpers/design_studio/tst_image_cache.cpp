#include "app/helpers/design_studio/helper/image_helper.h"
#include "support/fake_server.h"
#include "support/test_main.h"

#include <QBuffer>
#include <QCoro/QCoroTask>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace image_cache_test {

ExternalImage image(const QString &url, std::optional<QString> devicePath = {})
{
    return ExternalImage{url, u"picture"_s, std::move(devicePath)};
}

// A small PNG of one colour, so two downloads are told apart by their bytes.
QByteArray pngOf(Qt::GlobalColor colour)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

class TestImageCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileNames_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("extension"); // empty: no name at all
        QTest::newRow("plain") << u"https://x.in/a/logo.png"_s << u".png"_s;
        QTest::newRow("query cut") << u"https://x.in/logo.jpg?v=2"_s << u".jpg"_s;
        QTest::newRow("two dots keep the last") << u"https://x.in/a.b.webp"_s << u".webp"_s;
        QTest::newRow("no dot") << u"https://x.in/picture"_s << u".picture"_s;
        QTest::newRow("odd characters dropped") << u"https://x.in/p.png%2F..%5Cx"_s << u".5Cx"_s;
    }

    void fileNames()
    {
        QFETCH(QString, url);
        QFETCH(QString, extension);
        const std::optional<QString> name = design_studio::imageCacheFileName(url);
        QVERIFY(name);
        QCOMPARE(name->size(), 64 + extension.size());
        QVERIFY(name->endsWith(extension));
        QVERIFY(!name->contains(u'/') && !name->contains(u'\\'));
    }

    void sameLastSegmentDoesNotCollide()
    {
        QCOMPARE_NE(design_studio::imageCacheFileName(u"https://a.in/x/logo.png"_s),
                    design_studio::imageCacheFileName(u"https://b.in/y/logo.png"_s));
        QCOMPARE(design_studio::imageCacheFileName(QString()), std::nullopt);
    }

    void cachesWhatDownloads()
    {
        FakeServer server;
        QVERIFY(server.start());
        const QByteArray first = pngOf(Qt::red);
        const QByteArray second = pngOf(Qt::blue);
        server.on(u"GET"_s, u"files/one/logo.png"_s, {200, first, "image/png"});
        server.on(u"GET"_s, u"files/two/logo.png"_s, {200, second, "image/png"});
        server.on(u"GET"_s, u"files/gone.png"_s, {404, {}, "text/plain"});
        QTemporaryDir dir;
        const QString base = server.baseUrl();
        const QList<ExternalImage> result = QCoro::waitFor(design_studio::cacheExternalImages(
            {image(base + u"/files/one/logo.png"_s), image(base + u"/files/gone.png"_s),
             ExternalImage{base + u"/files/two/logo.png"_s, std::nullopt, std::nullopt},
             image(base + u"/files/two/logo.png"_s)},
            dir.path()));
        QCOMPARE(result.size(), 2);
        QCOMPARE(result[0].url, base + u"/files/one/logo.png"_s);
        QCOMPARE(result[1].url, base + u"/files/two/logo.png"_s);
        QFile firstFile(*result[0].devicePath);
        QFile secondFile(*result[1].devicePath);
        QVERIFY(firstFile.open(QIODevice::ReadOnly) && secondFile.open(QIODevice::ReadOnly));
        QCOMPARE(firstFile.readAll(), first);
        QCOMPARE(secondFile.readAll(), second);
        QVERIFY(result[0].devicePath->startsWith(dir.path()));

        // Cached once, never fetched again.
        server.clearRequests();
        const QList<ExternalImage> again =
            QCoro::waitFor(design_studio::cacheExternalImages(result, dir.path()));
        QCOMPARE(again, result);
        QVERIFY(server.requests().isEmpty());
    }

    // What is never written into the cache, nor trusted from a stored list: each row's image is
    // left out while the good one beside it is cached.
    void leftOut_data()
    {
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<bool>("storedOutside"); // the list names a file outside the cache
        QTest::newRow("a page that is no picture") << QByteArray("<html>gone</html>") << false;
        QTest::newRow("a picture over the limit")
            << pngOf(Qt::green).append(QByteArray(design_studio::maxCachedImageBytes, '\0'))
            << false;
        QTest::newRow("a stored path outside the cache, no longer served")
            << QByteArray("not found") << true;
    }

    void leftOut()
    {
        QFETCH(QByteArray, served);
        QFETCH(bool, storedOutside);
        FakeServer server;
        QVERIFY(server.start());
        server.on(u"GET"_s, u"files/good.png"_s, {200, pngOf(Qt::red), "image/png"});
        server.on(u"GET"_s, u"files/bad.png"_s, {200, served, "image/png"});
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(u"secret.png"_s);
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pngOf(Qt::blue));
        file.close();
        const QString base = server.baseUrl();
        const QList<ExternalImage> result = QCoro::waitFor(design_studio::cacheExternalImages(
            {image(base + u"/files/bad.png"_s,
                   storedOutside ? std::optional(outside) : std::nullopt),
             image(base + u"/files/good.png"_s)},
            dir.path()));
        QCOMPARE(result.size(), 1);
        QCOMPARE(result[0].url, base + u"/files/good.png"_s);
        QVERIFY(result[0].devicePath->startsWith(dir.path() + u'/'));
        // A stored path outside the folder was not taken: the picture was asked for again.
        if (storedOutside)
            QCOMPARE(server.requests().size(), 2);
    }
};

} // namespace image_cache_test

using image_cache_test::TestImageCache;

ORVANE_TEST_MAIN(TestImageCache)
#include "tst_image_cache.moc"
