#include "app/helpers/design_studio/helper/image_helper.h"
#include "support/fake_server.h"
#include "support/test_main.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace image_cache_test {

ExternalImage image(const QString &url, std::optional<QString> devicePath = {})
{
    return ExternalImage{url, u"picture"_s, std::move(devicePath)};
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
        server.on(u"GET"_s, u"files/one/logo.png"_s, {200, "first", "image/png"});
        server.on(u"GET"_s, u"files/two/logo.png"_s, {200, "second", "image/png"});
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
        QFile first(*result[0].devicePath);
        QFile second(*result[1].devicePath);
        QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        QCOMPARE(first.readAll(), "first");
        QCOMPARE(second.readAll(), "second");
        QVERIFY(result[0].devicePath->startsWith(dir.path()));

        // Cached once, never fetched again.
        server.clearRequests();
        const QList<ExternalImage> again =
            QCoro::waitFor(design_studio::cacheExternalImages(result, dir.path()));
        QCOMPARE(again, result);
        QVERIFY(server.requests().isEmpty());
    }
};

} // namespace image_cache_test

using image_cache_test::TestImageCache;

ORVANE_TEST_MAIN(TestImageCache)
#include "tst_image_cache.moc"
