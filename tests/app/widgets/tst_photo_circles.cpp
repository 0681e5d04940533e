// Round photos of long lists: a picture cut to its circle on a worker, one fetch per address
// however many sizes and painters ask, an address without a picture given up once, and the
// grid's photo piece drawing the initials' circle until the photo arrives and then repainting
// itself with the photo.
#include "app/data/models/day_register_model.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/photo_circles.h"
#include "support/fake_server.h"
#include "support/test_main.h"

#include <QBuffer>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace grid;

namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 95);
    return bytes;
}

QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Three times as wide as high: blue sides and a red middle third.
QImage banded()
{
    QImage image = solid({300, 100}, Qt::blue);
    for (int y = 0; y < 100; ++y)
        for (int x = 100; x < 200; ++x)
            image.setPixelColor(x, y, Qt::red);
    return image;
}

bool near(QColor a, QColor b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Counts the paints of one widget and keeps the region each painted.
class PaintCounter : public QObject
{
public:
    int painted = 0;
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++painted;
            regions.append(static_cast<QPaintEvent *>(event)->region());
        }
        return false;
    }
};

} // namespace

class TestPhotoCircles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { PhotoCircles::instance().forget(); }

    void cut_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("side");
        QTest::addColumn<QColor>("middle");
        QTest::addColumn<QColor>("edge");

        // The circle shows the picture's middle, not the whole of it squeezed.
        QTest::newRow("wide JPEG")
            << encoded(banded(), "JPEG") << 40 << QColor(Qt::red) << QColor(Qt::red);
        QTest::newRow("wide PNG") << encoded(banded(), "PNG") << 40 << QColor(Qt::red)
                                  << QColor(Qt::red);
        // A picture smaller than the circle still fills it.
        QTest::newRow("small PNG") << encoded(solid({10, 10}, Qt::green), "PNG") << 40
                                   << QColor(Qt::green) << QColor(Qt::green);
        QTest::newRow("no picture")
            << QByteArray("<html>not found</html>") << 40 << QColor() << QColor();
    }
    void cut()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, side);
        QFETCH(QColor, middle);
        QFETCH(QColor, edge);
        const QImage circle = PhotoCircles::cut(bytes, side);
        if (!middle.isValid()) {
            QVERIFY(circle.isNull());
            return;
        }
        QCOMPARE(circle.size(), QSize(side, side));
        QVERIFY(near(circle.pixelColor(side / 2, side / 2), middle));
        // Inside the circle near its left edge, and outside it in the corner.
        QVERIFY(near(circle.pixelColor(3, side / 2), edge));
        QCOMPARE(circle.pixelColor(0, 0).alpha(), 0);
    }

    // Two sizes and three asks of one address fetch it once; an address that gives no picture
    // is told, given up, and never asked for again.
    void fetchedOncePerAddress()
    {
        FakeServer server;
        QVERIFY(server.start());
        server.on(u"GET"_s, u"photos/a.png"_s,
                  {.status = 200,
                   .body = encoded(solid({60, 60}, Qt::green), "PNG"),
                   .contentType = "image/png"});
        server.on(u"GET"_s, u"photos/missing.png"_s,
                  {.status = 404, .body = "no", .contentType = "text/plain"});
        PhotoCircles &circles = PhotoCircles::instance();
        QSignalSpy ready(&circles, &PhotoCircles::ready);
        const QString photo = server.baseUrl() + u"/photos/a.png"_s;
        QVERIFY(circles.circle(photo, 40, 1).isNull());
        QVERIFY(circles.circle(photo, 40, 1).isNull());
        QVERIFY(circles.circle(photo, 20, 2).isNull());
        QTRY_VERIFY(!circles.circle(photo, 40, 1).isNull() &&
                    !circles.circle(photo, 20, 2).isNull());
        QCOMPARE(circles.circle(photo, 20, 2).size(), QSize(40, 40));
        QVERIFY(near(circles.circle(photo, 40, 1).pixelColor(20, 20), Qt::green));
        // Another size later is cut from the bytes already fetched.
        QVERIFY(circles.circle(photo, 32, 1).isNull());
        QTRY_VERIFY(!circles.circle(photo, 32, 1).isNull());
        QCOMPARE(server.requests().size(), 1);

        const QString missing = server.baseUrl() + u"/photos/missing.png"_s;
        ready.clear();
        QVERIFY(circles.circle(missing, 40, 1).isNull());
        QTRY_VERIFY(circles.failed(missing));
        QVERIFY(ready.contains(QVariantList{missing}));
        QVERIFY(circles.circle(missing, 40, 1).isNull());
        QTest::qWait(50);
        QCOMPARE(server.requests().size(), 2);
    }

    // A grid's photo cell shows the initials' circle while the photo is on its way, and the
    // photo once it has come, the grid repainting itself when it comes.
    void gridCellShowsThePhotoWhenItComes()
    {
        FakeServer server;
        QVERIFY(server.start());
        server.on(u"GET"_s, u"photos/face.png"_s,
                  {.status = 200,
                   .body = encoded(solid({80, 80}, Qt::green), "PNG"),
                   .contentType = "image/png",
                   .delayMs = 100});
        const QString photo = server.baseUrl() + u"/photos/face.png"_s;
        const QColor fill(Qt::magenta);
        RecordColumns<DayRegisterModel> columns;
        columns.drawn(
            {.title = u"Who"_s, .field = u"who"_s, .width = 40, .alignment = Qt::AlignLeft},
            [](const DayRegisterModel &r) { return r.id.value_or(QString()); },
            [photo, fill](const DayRegisterModel &, const QString &) {
                return QList<CellPiece>{CellPiece::photo(photo, QString(), fill, Qt::white)};
            });
        QWidget window;
        auto *grid = new RecordGrid<DayRegisterModel>(std::move(columns), &window);
        (new QVBoxLayout(&window))->addWidget(grid);
        grid->setStyleOptions({.rowHeight = 80});
        window.resize(600, 400);
        DayRegisterModel one;
        one.id = u"r1"_s;
        grid->setRecords({one});

        PaintCounter paints;
        grid->view()->viewport()->installEventFilter(&paints);
        int paintsWhenReady = -1;
        connect(&PhotoCircles::instance(), &PhotoCircles::ready, this,
                [&] { paintsWhenReady = paints.painted; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto middleOfCircle = [grid] {
            GridTableView *table = grid->view();
            const QRect cell = table->visualRect(grid->model()->index(0, 0));
            const QImage shot = table->viewport()->grab(cell).toImage();
            // The circle stands at the cell's start, centred in its height.
            return shot.pixelColor(6 + 20, cell.height() / 2 + 1);
        };
        QVERIFY(!PhotoCircles::instance().failed(photo));
        if (paintsWhenReady < 0)
            QVERIFY(near(middleOfCircle(), fill, 10));
        QTRY_VERIFY(paintsWhenReady >= 0);
        // Nothing else happens to the grid: the photo's arrival alone repaints it, and only the
        // cell that waited for it.
        QTRY_VERIFY(paints.painted > paintsWhenReady);
        const QRect cell = grid->view()->visualRect(grid->model()->index(0, 0));
        for (const QRegion &painted : paints.regions.mid(paintsWhenReady))
            QVERIFY2(cell.contains(painted.boundingRect()),
                     qPrintable(u"repainted %1,%2 %3x%4 for a cell of %5x%6"_s
                                    .arg(painted.boundingRect().x())
                                    .arg(painted.boundingRect().y())
                                    .arg(painted.boundingRect().width())
                                    .arg(painted.boundingRect().height())
                                    .arg(cell.width())
                                    .arg(cell.height())));
        QVERIFY(near(middleOfCircle(), Qt::green));
    }
};

ORVANE_TEST_MAIN(TestPhotoCircles)
#include "tst_photo_circles.moc"
