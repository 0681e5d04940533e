#include "../widgets/look_test_support.h"
#include "app/helpers/pos_list_tiles.h"
#include "app/widgets/network_image.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

ProductVariationModel batch(std::optional<double> salePrice, std::optional<double> mrp)
{
    ProductVariationModel line;
    line.salePriceInc = salePrice;
    line.mrpInc = mrp;
    return line;
}

ProductModel product(const QString &name, bool stockManaged, std::optional<double> stock,
                     QList<ProductVariationModel> batches)
{
    ProductModel p;
    p.name = name;
    p.isStockManaged = stockManaged;
    p.inStock = stock;
    UnitModel unit;
    unit.shortName = u"pcs"_s;
    p.unit = unit;
    if (!batches.isEmpty())
        p.variationLines = batches;
    return p;
}

} // namespace

class TstPosListTiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    void usePosSettings(bool mrpFirst, bool pictures)
    {
        BusinessSettings business = m_fixture->session().businessSettings();
        business.posSettings.setMrpAsMainPrice = mrpFirst;
        m_fixture->session().businessSettings = business;
        UserSettingsModel user = m_fixture->session().userSettings();
        user.posSettings.isProductImageEnabled = pictures;
        m_fixture->session().userSettings = user;
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
    }
    void cleanup() { m_fixture.reset(); }

    void productCardTexts_data()
    {
        QTest::addColumn<ProductModel>("item");
        QTest::addColumn<bool>("mrpFirst");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("stock");
        const QList<ProductVariationModel> priced{batch(120, 150), batch(90, 95)};
        QTest::newRow("sale price, stock-managed")
            << product(u"Tea"_s, true, 12, priced) << false << u"₹120.00"_s << u"12.0 pcs"_s;
        QTest::newRow("MRP first")
            << product(u"Tea"_s, true, 12, priced) << true << u"₹150.00"_s << u"12.0 pcs"_s;
        QTest::newRow("no batches: no price, still stock")
            << product(u"Tea"_s, true, 3.5, {}) << false << QString() << u"3.5 pcs"_s;
        QTest::newRow("not stock-managed")
            << product(u"Service"_s, false, 12, priced) << false << u"₹120.00"_s << QString();
        QTest::newRow("price absent: the symbol alone")
            << product(u"Tea"_s, true, -2, {batch(std::nullopt, 10)}) << false << u"₹"_s
            << u"-2.0 pcs"_s;
    }
    void productCardTexts()
    {
        QFETCH(ProductModel, item);
        QFETCH(bool, mrpFirst);
        usePosSettings(mrpFirst, false);
        const ProductListItemTile tile(item);
        QTEST(tile.priceText(), "price");
        QTEST(tile.stockText(), "stock");
        QCOMPARE(tile.nameText(), item.name.value());
    }

    // A picture only when the user asks for pictures and the product has one.
    void pictureOrIcon_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QList<QString>>("images");
        QTest::addColumn<bool>("picture");
        QTest::newRow("off") << false << QList<QString>{u"http://127.0.0.1:1/a.png"_s} << false;
        QTest::newRow("on, no images") << true << QList<QString>{} << false;
        QTest::newRow("on, an image")
            << true << QList<QString>{u"http://127.0.0.1:1/a.png"_s} << true;
    }
    void pictureOrIcon()
    {
        QFETCH(bool, enabled);
        QFETCH(QList<QString>, images);
        usePosSettings(false, enabled);
        ProductModel item = product(u"Tea"_s, false, {}, {});
        item.images = images;
        const ProductListItemTile tile(item);
        QTEST(tile.picture() != nullptr, "picture");
    }

    void unreachablePictureFallsBack()
    {
        usePosSettings(false, true);
        ProductModel item = product(u"Tea"_s, false, {}, {});
        item.images = {u"http://127.0.0.1:1/missing.png"_s};
        ProductListItemTile tile(item);
        QVERIFY(tile.picture());
        QTRY_COMPARE(tile.picture()->state(), NetworkImage::State::failed);
    }

    // The picture area runs the card's width but is only a few lines high: a square picture
    // shows whole and square there, neither cropped to a band across its middle nor widened.
    void pictureKeepsItsShape()
    {
        usePosSettings(false, true);
        QImage square(20, 20, QImage::Format_RGB32);
        square.fill(Qt::red);
        ProductModel item = product(u"Tea"_s, false, {}, {});
        item.images = {look_test::pictureAddress(square)};
        look_test::ShownWindow<QVBoxLayout> shown;
        auto *tile = shown.add(new ProductListItemTile(item));
        shown.show({158, 158});
        NetworkImage *picture = tile->picture();
        QVERIFY(picture);
        QTRY_COMPARE(picture->state(), NetworkImage::State::loaded);
        QVERIFY(picture->width() > 2 * picture->height());

        QImage canvas(picture->size(), QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        picture->render(&canvas, {}, {}, QWidget::DrawChildren);
        const auto painted = [&canvas](QPoint from, QPoint step) {
            int count = 0;
            for (QPoint at = from; canvas.rect().contains(at); at += step)
                count += canvas.pixelColor(at).alpha() > 128 ? 1 : 0;
            return count;
        };
        const int across = painted({0, canvas.height() / 2}, {1, 0});
        const int down = painted({canvas.width() / 2, 0}, {0, 1});
        QCOMPARE(down, canvas.height());
        QVERIFY2(qAbs(across - down) <= 1, qPrintable(u"%1 wide, %2 high"_s.arg(across).arg(down)));
    }

    void cartRowsActAsTheUserDoes()
    {
        look_test::ShownWindow<QVBoxLayout> shown;
        shown.box->setSpacing(0);
        Rx<QString> first(u"1"_s);
        Rx<QString> second(u"2"_s);
        int changes = 0;
        int taps = 0;
        int plus = 0;
        int minus = 0;
        QString seen;
        CartListItemTile::Options options;
        options.title = u"Kerala Matta Rice 5 kg"_s;
        options.subtitle = u"₹420.00"_s;
        options.onQuantityChanged = [&] {
            ++changes;
            seen = first();
        };
        options.onTap = [&] { ++taps; };
        options.onIncrement = [&] {
            ++plus;
            first = u"3"_s;
        };
        options.onDecrement = [&] { ++minus; };
        auto *top = shown.add(new CartListItemTile(options, first));
        options.index = 1;
        auto *below = shown.add(new CartListItemTile(options, second));
        shown.show({420, 200});

        QVERIFY(top->hasTopLine());
        QVERIFY(!below->hasTopLine());

        // Each edit reaches the caller's text first, then onQuantityChanged, once.
        QTest::mouseClick(top->quantityEdit(), Qt::LeftButton);
        top->quantityEdit()->selectAll();
        QTest::keyClicks(top->quantityEdit(), u"25"_s);
        QCOMPARE(changes, 2);
        QCOMPARE(seen, u"25"_s);
        QCOMPARE(first(), u"25"_s);

        // A change the caller makes shows without another call.
        QTest::mouseClick(top->plusButton(), Qt::LeftButton);
        QCOMPARE(plus, 1);
        QCOMPARE(top->quantityEdit()->text(), u"3"_s);
        QCOMPARE(changes, 2);
        QTest::mouseClick(top->minusButton(), Qt::LeftButton);
        QCOMPARE(minus, 1);

        QTest::mouseClick(top, Qt::LeftButton, {}, QPoint(20, top->height() / 2));
        QCOMPARE(taps, 1);
        QCOMPARE(second(), u"2"_s);
    }

    // A line removed while its tile waits for the queued rebuild: a key typed into that tile
    // must neither write to the line's freed text nor report a change for it.
    void keystrokeAfterTheLineIsRemoved_data()
    {
        QTest::addColumn<bool>("formInput");
        QTest::newRow("form input") << true;
        QTest::newRow("plain text") << false;
    }
    void keystrokeAfterTheLineIsRemoved()
    {
        QFETCH(bool, formInput);
        int changes = 0;
        CartListItemTile::Options options;
        options.title = u"Kerala Matta Rice 5 kg"_s;
        options.onQuantityChanged = [&changes] { ++changes; };
        std::unique_ptr<QObject> line;
        std::unique_ptr<CartListItemTile> tile;
        if (formInput) {
            auto quantity = std::make_unique<TextField>(u"Quantity"_s);
            *quantity = u"1"_s;
            tile = std::make_unique<CartListItemTile>(options, *quantity);
            line = std::move(quantity);
        } else {
            auto quantity = std::make_unique<Rx<QString>>(u"1"_s);
            tile = std::make_unique<CartListItemTile>(options, *quantity);
            line = std::move(quantity);
        }
        tile->resize(420, tile->sizeHint().height());
        tile->show();
        QVERIFY(QTest::qWaitForWindowExposed(tile.get()));

        line.reset();
        QTest::keyClick(tile->quantityEdit(), Qt::Key_5);
        QCOMPARE(changes, 0);
    }

    // The quantity box is 50 wide: a figure of a return's two decimals shows whole in it, not
    // cut to "4.0(" by the box's own padding.
    void quantityFitsItsBox_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::newRow("two decimals") << u"4.00"_s;
        QTest::newRow("tens with two decimals") << u"12.50"_s;
        QTest::newRow("shortest form") << u"2.0"_s;
    }
    void quantityFitsItsBox()
    {
        QFETCH(QString, quantity);
        look_test::ShownWindow<QVBoxLayout> shown;
        CartListItemTile::Options options;
        options.title = u"Kerala Matta Rice 5 kg"_s;
        options.subtitle = u"₹420.00"_s;
        auto *tile = shown.add(new CartListItemTile(options, quantity));
        shown.show({420, 200});
        QLineEdit *box = tile->quantityEdit();
        QCOMPARE(box->width(), 50);
        QStyleOptionFrame frame;
        frame.initFrom(box);
        frame.rect = box->rect();
        frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
        // Inside the padding and border the line keeps a margin of 2 on each side.
        const int room =
            box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box).width() - 4;
        QVERIFY2(
            box->fontMetrics().horizontalAdvance(quantity) <= room,
            qPrintable(u"%1 wide, room for %2"_s.arg(box->fontMetrics().horizontalAdvance(quantity))
                           .arg(room)));
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        usePosSettings(false, false);

        QWidget window;
        auto *grid = new QGridLayout;
        const QList<ProductModel> products{
            product(u"Kerala Matta Rice 5 kg"_s, true, 12, {batch(420, 450)}),
            product(u"Filter Coffee Powder 500 g with a long name that wraps"_s, true, -2,
                    {batch(180, 200), batch(95, 100)}),
            product(u"Gift Wrapping"_s, false, {}, {batch(30, 30)}),
            product(u"Loose Sugar"_s, true, 3.5, {})};
        const int columns = size.width() < 768 ? 2 : 4;
        for (int i = 0; i < products.size(); ++i)
            grid->addWidget(new ProductListItemTile(products[i]), i / columns, i % columns);
        auto *cart = new QVBoxLayout;
        cart->setSpacing(0);
        Rx<QString> quantities[3]{Rx<QString>(u"1"_s), Rx<QString>(u"2.5"_s), Rx<QString>(u"10"_s)};
        for (int i = 0; i < 3; ++i) {
            CartListItemTile::Options options;
            options.title = products[i].name.value();
            options.subtitle = ProductListItemTile::priceFor(products[i]);
            options.index = i;
            cart->addWidget(new CartListItemTile(options, quantities[i]));
        }
        auto *column = new QVBoxLayout(&window);
        column->addLayout(grid);
        column->addLayout(cart);
        column->addStretch();
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        {
            const QString missing =
                look_test::missingFrom(&window, {u"Kerala Matta Rice 5 kg"_s, u"Gift Wrapping"_s,
                                                 u"Loose Sugar"_s, u"2.5"_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
        look_test::saveScreenshot(&window,
                                  u"pos_list_tiles_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstPosListTiles)
#include "tst_pos_list_tiles.moc"
