// The photo carousel and its thumbnails: which photo a swipe, a dot or a thumbnail shows, how
// it wraps at the ends, and what it shows with one photo, none, or a picture that fails.
#include "app/widgets/network_image.h"
#include "app/widgets/photo_carousel.h"
#include "look_test_support.h"
#include "support/test_main.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QStringList photos(int count)
{
    QStringList urls;
    for (int i = 0; i < count; ++i) {
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 90, 200, 200));
        urls.append(look_test::pictureAddress(image));
    }
    return urls;
}

// A data address whose bytes are no picture: the fetch succeeds, the decoding fails.
const QString broken = u"data:image/png;base64,bm90IGEgcGljdHVyZQ=="_s;

QWidget *dots(PhotoCarousel *carousel)
{
    return carousel->findChild<QWidget *>(u"pageDots"_s);
}

} // namespace

class TstPhotoCarousel : public QObject
{
    Q_OBJECT

    std::unique_ptr<look_test::ShownWindow<QVBoxLayout>> m_window;

    PhotoCarousel *shown(const QStringList &urls, int current)
    {
        m_window = std::make_unique<look_test::ShownWindow<QVBoxLayout>>();
        m_window->box->setContentsMargins(0, 0, 0, 0);
        auto *carousel = m_window->add(new PhotoCarousel(urls, current, {}, 200));
        m_window->show({300, 260});
        return carousel;
    }

private Q_SLOTS:
    void cleanup()
    {
        m_window.reset();
        Container::reset();
    }

    // A drag across the photo: a fifth of the width or more turns the page (left for the
    // next), wrapping at the ends; less is no swipe; one photo or none has nowhere to go.
    void swipes_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("dragged");
        QTest::addColumn<int>("expected");
        QTest::newRow("left, next") << 3 << 0 << -80 << 1;
        QTest::newRow("right, previous") << 3 << 1 << 80 << 0;
        QTest::newRow("right from the first wraps to the last") << 3 << 0 << 80 << 2;
        QTest::newRow("left from the last wraps to the first") << 3 << 2 << -80 << 0;
        QTest::newRow("a fifth exactly") << 3 << 0 << -60 << 1;
        QTest::newRow("short, no swipe") << 3 << 1 << -40 << 1;
        QTest::newRow("one photo") << 1 << 0 << -150 << 0;
        QTest::newRow("no photos") << 0 << 0 << -150 << 0;
    }
    void swipes()
    {
        QFETCH(int, count);
        QFETCH(int, start);
        QFETCH(int, dragged);
        QFETCH(int, expected);
        PhotoCarousel *carousel = shown(photos(count), start);
        QCOMPARE(carousel->width(), 300);
        QSignalSpy changed(carousel, &PhotoCarousel::currentChanged);
        const QPoint from = carousel->page()->geometry().center();
        QTest::mousePress(carousel, Qt::LeftButton, {}, from);
        QTest::mouseMove(carousel, from + QPoint(dragged / 2, 3));
        QTest::mouseRelease(carousel, Qt::LeftButton, {}, from + QPoint(dragged, 3));
        QCOMPARE(carousel->current(), expected);
        QCOMPARE(changed.size(), expected == start ? 0 : 1);
        if (count > 0)
            QCOMPARE(carousel->page()->url(), photos(count).at(expected));
    }

    // A tapped dot shows its photo; the dot of the photo in view is the wide one.
    void dotTaps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("tapped");
        QTest::newRow("the last") << 0 << 3;
        QTest::newRow("back to the first") << 2 << 0;
        QTest::newRow("the one in view") << 1 << 1;
    }
    void dotTaps()
    {
        QFETCH(int, start);
        QFETCH(int, tapped);
        PhotoCarousel *carousel = shown(photos(4), start);
        QSignalSpy changed(carousel, &PhotoCarousel::currentChanged);
        QWidget *row = dots(carousel);
        QVERIFY(row);
        QTest::mouseClick(row, Qt::LeftButton, {}, carousel->dotRect(tapped).center() - row->pos());
        QCOMPARE(carousel->current(), tapped);
        QCOMPARE(changed.size(), tapped == start ? 0 : 1);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(carousel->dotRect(i).width(), i == tapped ? 18 : 12);
        QCOMPARE(carousel->dotRect(0).height(), 6);
        QVERIFY(carousel->dotRect(4).isEmpty());
    }

    // What stands for the photos: a dot and a thumbnail for each, the fallback alone without
    // them, the fallback in the page of a picture that fails (which keeps its dot).
    void whatIsShown_data()
    {
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<int>("dots");
        QTest::addColumn<int>("state"); // of the page in view
        QTest::newRow("none") << QStringList() << 0 << int(NetworkImage::State::failed);
        QTest::newRow("one") << photos(1) << 1 << int(NetworkImage::State::loaded);
        QTest::newRow("three") << photos(3) << 3 << int(NetworkImage::State::loaded);
        QTest::newRow("a failing picture")
            << QStringList{broken, photos(1).first()} << 2 << int(NetworkImage::State::failed);
    }
    void whatIsShown()
    {
        QFETCH(QStringList, urls);
        QFETCH(int, dots);
        QFETCH(int, state);
        PhotoCarousel *carousel = shown(urls, 0);
        QCOMPARE(carousel->count(), int(urls.size()));
        QCOMPARE(::dots(carousel) != nullptr, dots > 0);
        int shownDots = 0;
        while (!carousel->dotRect(shownDots).isEmpty())
            ++shownDots;
        QCOMPARE(shownDots, dots);
        QTRY_COMPARE(int(carousel->page()->state()), state);
        PhotoThumbnails thumbnails(urls, 0);
        QCOMPARE(thumbnails.thumbnail(dots - 1) != nullptr, dots > 0);
        QVERIFY(!thumbnails.thumbnail(dots));
        // The next photo after a failing one shows as usual.
        if (dots > 1) {
            carousel->setCurrent(1);
            QTRY_COMPARE(carousel->page()->state(), NetworkImage::State::loaded);
        }
    }

    // A tapped thumbnail is picked and framed as the one in view.
    void thumbnailTaps()
    {
        look_test::ShownWindow<QVBoxLayout> window;
        auto *thumbnails = window.add(new PhotoThumbnails(photos(3), 0));
        window.show({80, 200});
        QSignalSpy picked(thumbnails, &PhotoThumbnails::picked);
        QTest::mouseClick(thumbnails->thumbnail(2), Qt::LeftButton);
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.first().first().toInt(), 2);
        QCOMPARE(thumbnails->current(), 2);
        QCOMPARE(thumbnails->thumbnail(2)->size(), QSize(37, 37));
    }
};

ORVANE_TEST_MAIN(TstPhotoCarousel)
#include "tst_photo_carousel.moc"
