#include "app/utils/net/network.h"
#include "app/widgets/network_image.h"
#include "look_test_support.h"
#include "support/fake_server.h"
#include "support/test_main.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A 2:1 picture: a red quarter on the left, a blue quarter on the right, green between.
QString widePictureUrl()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::green);
    QPainter painter(&image);
    painter.fillRect(0, 0, 10, 20, Qt::red);
    painter.fillRect(30, 0, 10, 20, Qt::blue);
    painter.end();
    return look_test::pictureAddress(image);
}

// What the widget painted at a point: "none" where it left the canvas clear.
QString colourAt(const QImage &canvas, QPoint at)
{
    const QColor colour = canvas.pixelColor(at);
    if (colour.alpha() < 16)
        return u"none"_s;
    if (colour.red() > 200 && colour.green() < 60 && colour.blue() < 60)
        return u"red"_s;
    if (colour.green() > 200 && colour.red() < 60 && colour.blue() < 60)
        return u"green"_s;
    if (colour.blue() > 200 && colour.red() < 60 && colour.green() < 60)
        return u"blue"_s;
    return colour.name();
}

// A PNG of noise, which does not compress: about `side` × `side` × 3 bytes.
QByteArray noisePng(int side, quint32 seed)
{
    QImage image(side, side, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The bytes of the files the disk cache holds.
qint64 bytesOnDisk()
{
    qint64 total = 0;
    QDirIterator it(NetworkImage::diskCache()->directory(), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

int fetchesOf(const FakeServer &server, const QString &name)
{
    int n = 0;
    for (const FakeServer::Request &r : server.requests())
        n += r.path.endsWith(u"/pictures/"_s + name) ? 1 : 0;
    return n;
}

} // namespace

Q_DECLARE_METATYPE(NetworkImage::Fit)

class TstNetworkImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A picture keeps its proportions in any box: cropped to its middle, or whole and centred
    // with the rest left clear. Drawn stretched, its red edge would show at the left of a square
    // box and its green middle at the top.
    void keepsItsProportions_data()
    {
        QTest::addColumn<NetworkImage::Fit>("fit");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QList<QPoint>>("points");
        QTest::addColumn<QStringList>("colours");
        using Fit = NetworkImage::Fit;
        const QList<QPoint> square{{2, 20}, {37, 20}, {20, 2}, {20, 37}};
        QTest::newRow("cover, square box: the middle only")
            << Fit::cover << QSize(40, 40) << square
            << QStringList{u"green"_s, u"green"_s, u"green"_s, u"green"_s};
        QTest::newRow("contain, square box: whole, clear above and below")
            << Fit::contain << QSize(40, 40) << square
            << QStringList{u"red"_s, u"blue"_s, u"none"_s, u"none"_s};
        const QList<QPoint> own{{2, 20}, {77, 20}, {40, 2}, {40, 37}};
        for (const Fit fit : {Fit::cover, Fit::contain})
            QTest::addRow("%s, box of its own shape", fit == Fit::cover ? "cover" : "contain")
                << fit << QSize(80, 40) << own
                << QStringList{u"red"_s, u"blue"_s, u"green"_s, u"green"_s};
        const QList<QPoint> wide{{2, 10}, {77, 10}, {22, 10}, {57, 10}};
        QTest::newRow("cover, wider box: a band across the middle")
            << Fit::cover << QSize(80, 20) << wide
            << QStringList{u"red"_s, u"blue"_s, u"green"_s, u"green"_s};
        QTest::newRow("contain, wider box: whole, clear at the sides")
            << Fit::contain << QSize(80, 20) << wide
            << QStringList{u"none"_s, u"none"_s, u"red"_s, u"blue"_s};
        const QList<QPoint> tall{{1, 20}, {18, 20}, {10, 3}, {10, 36}};
        QTest::newRow("cover, tall box: the middle only")
            << Fit::cover << QSize(20, 40) << tall
            << QStringList{u"green"_s, u"green"_s, u"green"_s, u"green"_s};
        QTest::newRow("contain, tall box: whole, clear above and below")
            << Fit::contain << QSize(20, 40) << tall
            << QStringList{u"red"_s, u"blue"_s, u"none"_s, u"none"_s};
    }
    void keepsItsProportions()
    {
        QFETCH(NetworkImage::Fit, fit);
        QFETCH(QSize, box);
        QFETCH(QList<QPoint>, points);
        QFETCH(QStringList, colours);
        NetworkImage image(widePictureUrl(), u":/assets/icons/broken_image.svg"_s);
        image.setFit(fit);
        image.resize(box);
        QTRY_COMPARE(image.state(), NetworkImage::State::loaded);

        QImage canvas(box, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        image.render(&canvas, {}, {}, QWidget::DrawChildren);
        QStringList seen;
        for (const QPoint &point : std::as_const(points))
            seen.append(colourAt(canvas, point));
        QCOMPARE(seen, colours);
    }

    // A person's photo in a circle: the corners stay clear, the picture fills the circle's
    // middle and runs to its edge, or to the ring drawn over the edge.
    void aRoundPictureKeepsToItsCircle_data()
    {
        QTest::addColumn<qreal>("ring");
        QTest::addColumn<QStringList>("colours"); // a corner, the middle, the top edge
        QTest::newRow("no ring") << 0.0 << QStringList{u"none"_s, u"green"_s, u"green"_s};
        QTest::newRow("a ring of 3") << 3.0 << QStringList{u"none"_s, u"green"_s, u"#ffffff"_s};
    }
    void aRoundPictureKeepsToItsCircle()
    {
        QFETCH(qreal, ring);
        QFETCH(QStringList, colours);
        NetworkImage image(widePictureUrl(), u":/assets/icons/broken_image.svg"_s);
        image.setRound({.backing = Qt::white, .ring = Qt::white, .ringWidth = ring});
        image.resize(40, 40);
        QTRY_COMPARE(image.state(), NetworkImage::State::loaded);
        QImage canvas(QSize(40, 40), QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        image.render(&canvas, {}, {}, QWidget::DrawChildren);
        QCOMPARE((QStringList{colourAt(canvas, {2, 2}), colourAt(canvas, {20, 20}),
                              colourAt(canvas, {20, 1})}),
                 colours);
    }

    // A picture is fetched once per address: again neither for a widget made later (the grids
    // are rebuilt after every product added), nor for one made while the first fetch is on its
    // way, nor after the program starts again (from disk); a new address is fetched.
    void fetchesEachAddressOnce()
    {
        QStandardPaths::setTestModeEnabled(true);
        NetworkImage::diskCache()->clear();
        FakeServer server;
        QVERIFY(server.start());
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        server.on(u"GET"_s, u"pictures/*"_s, {200, png, "image/png"});
        const auto fetches = [&server](const QString &name) {
            int n = 0;
            for (const FakeServer::Request &r : server.requests())
                n += r.path.endsWith(u"/pictures/"_s + name) ? 1 : 0;
            return n;
        };
        const QString tea = server.baseUrl() + u"/pictures/tea.png"_s;

        {
            NetworkImage first(tea, {});
            NetworkImage second(tea, {});
            QTRY_COMPARE(first.state(), NetworkImage::State::loaded);
            QTRY_COMPARE(second.state(), NetworkImage::State::loaded);
        }
        QCOMPARE(fetches(u"tea.png"_s), 1);
        NetworkImage later(tea, {});
        QCOMPARE(later.state(), NetworkImage::State::loaded);
        NetworkImage::forgetPicturesInMemory();
        NetworkImage afterRestart(tea, {});
        QCOMPARE(afterRestart.state(), NetworkImage::State::loaded);
        QCOMPARE(fetches(u"tea.png"_s), 1);

        NetworkImage changed(tea + u"?v=2"_s, {});
        QTRY_COMPARE(changed.state(), NetworkImage::State::loaded);
        QCOMPARE(fetches(u"tea.png"_s), 2);

        // A failed fetch is no picture to keep: the next widget asks again.
        server.on(u"GET"_s, u"pictures/gone.png"_s, {404, "missing", "text/plain"});
        const QString gone = server.baseUrl() + u"/pictures/gone.png"_s;
        {
            NetworkImage missing(gone, {});
            QTRY_COMPARE(missing.state(), NetworkImage::State::failed);
        }
        NetworkImage retried(gone, {});
        QTRY_COMPARE(retried.state(), NetworkImage::State::failed);
        QCOMPARE(fetches(u"gone.png"_s), 2);
    }

    // The pictures on disk stay within their bound: past it the oldest go first, and the
    // newest is always there.
    void diskKeepsItsBound()
    {
        QStandardPaths::setTestModeEnabled(true);
        NetworkImage::diskCache()->clear();
        const qint64 limit = 100 * 1024;
        NetworkImage::setDiskCacheLimit(limit);
        FakeServer server;
        QVERIFY(server.start());
        // Ten pictures of about 19 KB: twice what the bound holds.
        QStringList urls;
        for (int n = 0; n < 10; ++n) {
            const QString name = u"p%1.png"_s.arg(n);
            server.on(u"GET"_s, u"pictures/"_s + name,
                      {200, noisePng(80, quint32(n)), "image/png"});
            urls.append(server.baseUrl() + u"/pictures/"_s + name);
        }
        for (const QString &url : std::as_const(urls)) {
            NetworkImage image(url, {});
            QTRY_COMPARE(image.state(), NetworkImage::State::loaded);
            QVERIFY2(bytesOnDisk() <= limit, qPrintable(QString::number(bytesOnDisk())));
        }
        net::DiskCache *cache = NetworkImage::diskCache();
        QVERIFY(cache->expiry(QUrl(urls.last())).has_value());
        QVERIFY(!cache->expiry(QUrl(urls.first())).has_value());
        // Kept or not, in order: nothing kept before a picture that went.
        bool gone = false;
        for (auto it = urls.crbegin(); it != urls.crend(); ++it) {
            const bool kept = cache->expiry(QUrl(*it)).has_value();
            QVERIFY2(!(gone && kept), qPrintable(*it));
            gone = gone || !kept;
        }
        NetworkImage::setDiskCacheLimit(NetworkImage::defaultDiskCacheLimit);
    }

    // A picture on disk is taken as it is for as long as its server says, and for a day at
    // most; once that has passed, the next start asks for it again.
    void diskRefreshesAfterItsHeadersOrADay_data()
    {
        QTest::addColumn<QByteArray>("cacheControl");
        QTest::addColumn<qint64>("freshForSeconds");
        QTest::addColumn<int>("fetchesAfterRestart");
        QTest::newRow("an hour") << QByteArray("max-age=3600") << qint64(3600) << 1;
        QTest::newRow("a year: a day") << QByteArray("max-age=31536000") << qint64(86400) << 1;
        QTest::newRow("nothing said: a day") << QByteArray() << qint64(86400) << 1;
        QTest::newRow("stale at once") << QByteArray("max-age=0") << qint64(0) << 2;
    }
    void diskRefreshesAfterItsHeadersOrADay()
    {
        QFETCH(QByteArray, cacheControl);
        QFETCH(qint64, freshForSeconds);
        QFETCH(int, fetchesAfterRestart);
        QStandardPaths::setTestModeEnabled(true);
        NetworkImage::diskCache()->clear();
        FakeServer server;
        QVERIFY(server.start());
        FakeServer::Reply reply{200, noisePng(8, 1), "image/png"};
        if (!cacheControl.isEmpty())
            reply.headers = {{"Cache-Control", cacheControl}};
        server.on(u"GET"_s, u"pictures/shop.png"_s, reply);
        const QString url = server.baseUrl() + u"/pictures/shop.png"_s;
        const QDateTime before = QDateTime::currentDateTimeUtc();
        {
            NetworkImage first(url, {});
            QTRY_COMPARE(first.state(), NetworkImage::State::loaded);
        }
        const QDateTime until = NetworkImage::diskCache()->expiry(QUrl(url)).value_or(QDateTime());
        QVERIFY2(until.isValid(), "the picture is kept on disk");
        const qint64 fresh = before.secsTo(until);
        QVERIFY2(fresh >= freshForSeconds - 60 && fresh <= freshForSeconds + 60,
                 qPrintable(QString::number(fresh)));

        NetworkImage::forgetPicturesInMemory();
        NetworkImage afterRestart(url, {});
        QTRY_COMPARE(afterRestart.state(), NetworkImage::State::loaded);
        QCOMPARE(fetchesOf(server, u"shop.png"_s), fetchesAfterRestart);
    }
};

ORVANE_TEST_MAIN(TstNetworkImage)
#include "tst_network_image.moc"
