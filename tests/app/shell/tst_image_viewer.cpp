#include "app/widgets/circular_progress.h"
#include "app/widgets/image_viewer.h"
#include "support/fake_server.h"
#include "support/test_main.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

QByteArray png(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool settled(const ImagePage *page)
{
    return page->state() != ImagePage::State::loading;
}

} // namespace

class TestImageViewer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_server = std::make_unique<FakeServer>();
        QVERIFY(m_server->start());
        m_window = std::make_unique<QWidget>();
        m_window->resize(1200, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_server.reset();
    }

    void dialogSize_data();
    void dialogSize();
    void dialogFollowsTheWindow();
    void caption_data();
    void caption();
    void failedImageOnlyAffectsItsPage();
    void showsProgressWhileLoading();
    void onlyWebAddressesAreFetched_data();
    void onlyWebAddressesAreFetched();
    void closesOnBarrierOrEscape();
    void pagesTurn();
    void zoomStaysWithinBounds();

private:
    QString url(const QString &path) const { return m_server->baseUrl() + path; }

    std::unique_ptr<FakeServer> m_server;
    std::unique_ptr<QWidget> m_window;
};

void TestImageViewer::dialogSize_data()
{
    using Look = PreviewImagesDialog::Look;
    QTest::addColumn<QSizeF>("window");
    QTest::addColumn<int>("look");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("1200 x 900") << QSizeF(1200, 900) << int(Look::box) << QSize(400, 720);
    QTest::newRow("700 wide") << QSizeF(700, 900) << int(Look::box) << QSize(595, 720);
    QTest::newRow("767 wide, small") << QSizeF(767, 800) << int(Look::box) << QSize(652, 640);
    QTest::newRow("768 wide, a third") << QSizeF(768, 1000) << int(Look::box) << QSize(256, 800);
    QTest::newRow("near-black, 1366")
        << QSizeF(1366, 768) << int(Look::nearBlack) << QSize(1229, 691);
    QTest::newRow("near-black, small fills")
        << QSizeF(700, 900) << int(Look::nearBlack) << QSize(700, 900);
}

void TestImageViewer::dialogSize()
{
    QFETCH(QSizeF, window);
    QFETCH(int, look);
    QFETCH(QSize, expected);
    QCOMPARE(PreviewImagesDialog::dialogSizeFor(window, PreviewImagesDialog::Look(look)), expected);
}

void TestImageViewer::dialogFollowsTheWindow()
{
    auto *dialog = previewImagesDialog({}, m_window.get());
    QVERIFY(dialog);
    QCOMPARE(dialog->box()->size(), QSize(400, 720));
    QCOMPARE(dialog->box()->geometry().center(), m_window->rect().center());
    m_window->resize(700, 900);
    QCoreApplication::processEvents();
    QCOMPARE(dialog->box()->size(), QSize(595, 720));
    QCOMPARE(dialog->geometry(), m_window->rect());
}

void TestImageViewer::caption_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("caption");
    QTest::newRow("none") << 0 << u"0 Images Found"_s;
    QTest::newRow("three") << 3 << u"3 Images Found"_s;
}

void TestImageViewer::caption()
{
    QFETCH(int, count);
    QFETCH(QString, caption);
    m_server->on(u"GET"_s, u"img/*"_s, {200, png({8, 8}, Qt::red), "image/png", 0});
    QStringList urls;
    for (int i = 0; i < count; ++i)
        urls.append(url(u"/img/%1.png"_s.arg(i)));
    auto *dialog = previewImagesDialog(urls, m_window.get());
    QCOMPARE(dialog->caption(), caption);
    QCOMPARE(dialog->gallery()->count(), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(dialog->gallery()->page(i)->url(), urls.at(i));
}

void TestImageViewer::failedImageOnlyAffectsItsPage()
{
    m_server->on(u"GET"_s, u"img/a.png"_s, {200, png({40, 30}, Qt::red), "image/png", 0});
    m_server->on(u"GET"_s, u"img/missing.png"_s, {404, "{}", "application/json", 0});
    m_server->on(u"GET"_s, u"img/garbage.png"_s, {200, "not a picture", "image/png", 0});
    m_server->on(u"GET"_s, u"img/c.png"_s, {200, png({30, 60}, Qt::blue), "image/png", 50});
    auto *dialog = previewImagesDialog({url(u"/img/a.png"_s), url(u"/img/missing.png"_s),
                                        url(u"/img/garbage.png"_s), url(u"/img/c.png"_s)},
                                       m_window.get());
    ImageGallery *gallery = dialog->gallery();
    for (int i = 0; i < gallery->count(); ++i)
        QTRY_VERIFY(settled(gallery->page(i)));

    QCOMPARE(gallery->page(0)->state(), ImagePage::State::loaded);
    QCOMPARE(gallery->page(0)->image().size(), QSize(40, 30));
    QCOMPARE(gallery->page(1)->state(), ImagePage::State::failed);
    QCOMPARE(gallery->page(2)->state(), ImagePage::State::failed);
    QCOMPARE(gallery->page(3)->state(), ImagePage::State::loaded);
    QVERIFY(dialog->isVisible());
    for (int i = 0; i < gallery->count(); ++i)
        QVERIFY(!gallery->page(i)->progressIndicator()->isVisible());

    // Loaded at first scaled to fit inside its page, centred.
    ImagePage *tall = gallery->page(3);
    const QRectF shown = tall->imageRect();
    QCOMPARE(shown.height(), qreal(tall->height()));
    QCOMPARE(shown.width(), qreal(tall->height()) / 2);
    QCOMPARE(shown.center(), QRectF(tall->rect()).center());
}

void TestImageViewer::showsProgressWhileLoading()
{
    m_server->on(u"GET"_s, u"img/slow.png"_s, {200, png({20, 20}, Qt::green), "image/png", 400});
    auto *dialog = previewImagesDialog({url(u"/img/slow.png"_s)}, m_window.get());
    ImagePage *page = dialog->gallery()->page(0);
    QCOMPARE(page->state(), ImagePage::State::loading);
    CircularProgress *ring = page->progressIndicator();
    QVERIFY(ring->isVisible());
    QCOMPARE(ring->size(), QSize(20, 20));
    QCOMPARE(ring->value(), std::optional<qreal>(0)); // nothing received yet
    QCOMPARE(ring->geometry().center(), page->rect().center());
    QTRY_COMPARE(page->state(), ImagePage::State::loaded);
    QVERIFY(!ring->isVisible());
}

void TestImageViewer::onlyWebAddressesAreFetched_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("local file") << u"file:///etc/hostname"_s;
    QTest::newRow("resource") << u":/assets/svg/access_denid.svg"_s;
    QTest::newRow("no address") << QString();
    QTest::newRow("not a url") << u"http://"_s;
}

void TestImageViewer::onlyWebAddressesAreFetched()
{
    QFETCH(QString, address);
    auto *dialog = previewImagesDialog({address}, m_window.get());
    QCOMPARE(dialog->gallery()->page(0)->state(), ImagePage::State::failed);
    QVERIFY(m_server->requests().isEmpty());
}

void TestImageViewer::closesOnBarrierOrEscape()
{
    QPointer<PreviewImagesDialog> dialog = previewImagesDialog({}, m_window.get());
    QSignalSpy closed(dialog.data(), &PreviewImagesDialog::closed);
    // Inside the box nothing happens.
    QTest::mouseClick(dialog.data(), Qt::LeftButton, {}, dialog->box()->geometry().center());
    QCOMPARE(closed.count(), 0);
    QTest::mouseClick(dialog.data(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(closed.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);

    dialog = previewImagesDialog({}, m_window.get());
    QTest::keyClick(dialog->gallery(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);
}

void TestImageViewer::pagesTurn()
{
    m_server->on(u"GET"_s, u"img/*"_s, {200, png({8, 8}, Qt::red), "image/png", 0});
    auto *dialog = previewImagesDialog({url(u"/img/1"_s), url(u"/img/2"_s)}, m_window.get());
    ImageGallery *gallery = dialog->gallery();
    QCOMPARE(gallery->currentIndex(), 0);
    QTest::keyClick(gallery, Qt::Key_Right);
    QCOMPARE(gallery->currentIndex(), 1);
    QTest::keyClick(gallery, Qt::Key_Right); // the last page stays
    QCOMPARE(gallery->currentIndex(), 1);
    QTest::keyClick(gallery, Qt::Key_Left);
    QCOMPARE(gallery->currentIndex(), 0);

    // A drag over an unzoomed page of more than a fifth of its width turns it.
    QTRY_VERIFY(settled(gallery->page(0)));
    ImagePage *page = gallery->page(0);
    const QPoint start = page->rect().center();
    QTest::mousePress(page, Qt::LeftButton, {}, start);
    QMouseEvent move(QEvent::MouseMove, start - QPoint(page->width() / 2, 0),
                     page->mapToGlobal(start - QPoint(page->width() / 2, 0)), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(page, &move);
    QTest::mouseRelease(page, Qt::LeftButton, {}, start - QPoint(page->width() / 2, 0));
    QCOMPARE(gallery->currentIndex(), 1);
}

void TestImageViewer::zoomStaysWithinBounds()
{
    m_server->on(u"GET"_s, u"img/a.png"_s, {200, png({40, 30}, Qt::red), "image/png", 0});
    auto *dialog = previewImagesDialog({url(u"/img/a.png"_s)}, m_window.get());
    ImagePage *page = dialog->gallery()->page(0);
    QTRY_COMPARE(page->state(), ImagePage::State::loaded);
    const QPointF centre = QRectF(page->rect()).center();
    page->zoomBy(0.5, centre);
    QCOMPARE(page->zoom(), 1.0); // never smaller than the fitted view
    // Zoomed about a corner, the image is not pulled away from the page's edges.
    page->zoomBy(100, QPointF(0, 0));
    QCOMPARE(page->zoom(), 5.0);
    QVERIFY(page->imageRect().contains(QRectF(page->rect())));
    QTest::mouseDClick(page, Qt::LeftButton, {}, page->rect().center());
    QCOMPARE(page->zoom(), 1.0);
}

ORVANE_TEST_MAIN(TestImageViewer)
#include "tst_image_viewer.moc"
