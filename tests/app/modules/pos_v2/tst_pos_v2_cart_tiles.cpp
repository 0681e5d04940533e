#include "app/core/form_field.h"
#include "app/modules/pos_v2/widgets/cart_item_tile_l2.h"
#include "app/modules/pos_v2/widgets/cart_item_tile_l3.h"
#include "app/modules/pos_v2/widgets/cart_list_item_tile_l2.h"
#include "app/modules/pos_v2/widgets/cart_list_item_tile_l3.h"
#include "app/modules/pos_v2/widgets/v2cart_list_item_tile.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/network_image.h"
#include "app/widgets/svg_picture.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

enum class Kind { cardL2, cardL3, listL2, listL3 };

struct Calls
{
    int taps = 0;
    int increments = 0;
    int decrements = 0;
};

template<typename Options>
Options withActions(Calls &calls, bool largeScreen = false)
{
    Options options;
    options.name = u"Malabar Tea Dust 500 g"_s;
    options.price = u"\u20B9100.00"_s;
    options.largeScreen = largeScreen;
    options.onTap = [&calls] { ++calls.taps; };
    options.onIncrement = [&calls] { ++calls.increments; };
    options.onDecrement = [&calls] { ++calls.decrements; };
    return options;
}

std::unique_ptr<CartTileBase> makeTile(Kind kind, TextField &quantity, Calls &calls,
                                       bool largeScreen = false)
{
    switch (kind) {
    case Kind::cardL2:
        return std::make_unique<pos_layout2::CartItemTile>(
            withActions<pos_layout2::CartItemTile::Options>(calls, largeScreen), quantity);
    case Kind::cardL3:
        return std::make_unique<pos_layout3::CartItemTile>(
            withActions<pos_layout3::CartItemTile::Options>(calls, largeScreen), quantity);
    case Kind::listL2:
        return std::make_unique<CartListItemTileL2>(
            withActions<CartListItemTileL2::Options>(calls, largeScreen), quantity);
    case Kind::listL3:
        return std::make_unique<CartListItemTileL3>(
            withActions<CartListItemTileL3::Options>(calls, largeScreen), quantity);
    }
    return nullptr;
}

void addKindColumn()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("layout 2 card") << Kind::cardL2;
    QTest::newRow("layout 3 card") << Kind::cardL3;
    QTest::newRow("layout 2 list") << Kind::listL2;
    QTest::newRow("layout 3 list") << Kind::listL3;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

// The cart line tiles of layouts 2 and 3, each built alone the way the layout views build them.
class TstPosV2CartTiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
    }
    void cleanup() { m_fixture.reset(); }

    // Each action is called once from its own place, and a button press is no tap on the tile.
    void tapsAndButtonsCallTheirActions_data() { addKindColumn(); }
    void tapsAndButtonsCallTheirActions()
    {
        QFETCH(Kind, kind);
        TextField quantity{u"Quantity"_s};
        quantity = u"2"_s;
        Calls calls;
        auto tile = makeTile(kind, quantity, calls);
        tile->resize(420, tile->sizeHint().height());
        tile->show();
        QVERIFY(QTest::qWaitForWindowExposed(tile.get()));

        QTest::mouseClick(tile->minusButton(), Qt::LeftButton);
        QCOMPARE(calls.decrements, 1);
        QCOMPARE(calls.increments, 0);
        QTest::mouseClick(tile->plusButton(), Qt::LeftButton);
        QCOMPARE(calls.increments, 1);
        QCOMPARE(calls.decrements, 1);
        QCOMPARE(calls.taps, 0);
        QVERIFY(tile->minusButton()->x() < tile->plusButton()->x());

        QTest::mouseClick(tile.get(), Qt::LeftButton, {}, QPoint(4, tile->height() / 2));
        QCOMPARE(calls.taps, 1);
        QTest::mouseClick(tile->findChild<QWidget *>(u"name"_s), Qt::LeftButton);
        QCOMPARE(calls.taps, 2);
        QCOMPARE(calls.increments, 1);
        QCOMPARE(calls.decrements, 1);
    }

    // The quantity cannot be typed here; it only follows the line's input, as plus and minus
    // change it.
    void quantityIsTextFollowingTheLine_data() { addKindColumn(); }
    void quantityIsTextFollowingTheLine()
    {
        QFETCH(Kind, kind);
        TextField quantity{u"Quantity"_s};
        quantity = u"2"_s;
        Calls calls;
        auto tile = makeTile(kind, quantity, calls);
        QVERIFY(!tile->findChild<QLineEdit *>());
        QCOMPARE(tile->quantityText(), u"2"_s);
        quantity = u"3"_s;
        QCOMPARE(tile->quantityText(), u"3"_s);
    }

    // The layout-1 tile's quantity is typed: each keystroke reaches the line's input before
    // onQuantityChanged runs, once; a change made by plus or minus shows without another call.
    void typedQuantityReachesTheLineFirst()
    {
        TextField quantity{u"Quantity"_s};
        quantity = u"1"_s;
        QStringList seen;
        V2cartListItemTile::Options options;
        options.name = u"Malabar Tea Dust 500 g"_s;
        options.price = u"\u20B9100.00"_s;
        options.onQuantityChanged = [&] { seen.append(quantity()); };
        V2cartListItemTile tile(options, quantity);
        tile.resize(420, tile.sizeHint().height());
        tile.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tile));
        QLineEdit *field = tile.quantityEdit();
        QVERIFY(field);
        QCOMPARE(field->text(), u"1"_s);

        field->selectAll();
        QTest::keyClicks(field, u"25"_s);
        QCOMPARE(seen, (QStringList{u"2"_s, u"25"_s}));
        QCOMPARE(tile.quantityText(), u"25"_s);

        quantity = u"26"_s;
        QCOMPARE(field->text(), u"26"_s);
        QCOMPARE(seen.size(), 2);
    }

    void skuLine_data()
    {
        QTest::addColumn<bool>("layout2");
        QTest::addColumn<QString>("sku");
        QTest::addColumn<QString>("shown");
        for (const bool layout2 : {true, false}) {
            const char *layout = layout2 ? "layout 2" : "layout 3";
            QTest::addRow("%s without sub-SKU", layout) << layout2 << QString() << u"SKU: N/A"_s;
            QTest::addRow("%s with sub-SKU", layout)
                << layout2 << u"TEA-500"_s << u"SKU: TEA-500"_s;
        }
    }
    void skuLine()
    {
        QFETCH(bool, layout2);
        QFETCH(QString, sku);
        QFETCH(QString, shown);
        TextField quantity{u"Quantity"_s};
        Calls calls;
        if (layout2) {
            auto options = withActions<pos_layout2::CartItemTile::Options>(calls);
            options.sku = sku;
            QCOMPARE(pos_layout2::CartItemTile(options, quantity).skuText(), shown);
        } else {
            auto options = withActions<pos_layout3::CartItemTile::Options>(calls);
            options.sku = sku;
            QCOMPARE(pos_layout3::CartItemTile(options, quantity).skuText(), shown);
        }
    }

    // Absent attributes leave no blank line, and the divider only stands above real labels.
    void variationLabels_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("shown");
        const QString colour = u"Colour : Red"_s;
        const QString size = u"Size : XL"_s;
        const QString fit = u"Fit : Slim"_s;
        QTest::newRow("three") << QStringList{colour, size, fit} << QStringList{colour, size, fit};
        QTest::newRow("two") << QStringList{colour, size, {}} << QStringList{colour, size};
        QTest::newRow("gap in the middle")
            << QStringList{colour, {}, fit} << QStringList{colour, fit};
        QTest::newRow("none") << QStringList{{}, {}, {}} << QStringList{};
    }
    void variationLabels()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, shown);
        TextField quantity{u"Quantity"_s};
        Calls calls;
        auto options = withActions<pos_layout2::CartItemTile::Options>(calls);
        options.variationLabels = given;
        pos_layout2::CartItemTile tile(options, quantity);
        QCOMPARE(tile.labelTexts(), shown);
        QCOMPARE(tile.findChildren<QFrame *>(u"labelDivider"_s).size(), shown.isEmpty() ? 0 : 1);
    }

    void largeScreenPrice_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("size");
        QTest::newRow("layout 2 large") << Kind::cardL2 << true << 15;
        QTest::newRow("layout 2 medium") << Kind::cardL2 << false << 13;
        QTest::newRow("layout 3 large") << Kind::cardL3 << true << 15;
        QTest::newRow("layout 3 medium") << Kind::cardL3 << false << 13;
    }
    void largeScreenPrice()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, large);
        QFETCH(int, size);
        TextField quantity{u"Quantity"_s};
        Calls calls;
        auto tile = makeTile(kind, quantity, calls, large);
        QCOMPARE(tile->priceSize(), size);
        QCOMPARE(tile->priceText(), u"\u20B9100.00"_s);
    }

    // The list is closed at its top by the first line alone: later lines would double the rule.
    void onlyTheFirstListLineHasATopRule()
    {
        SessionFixture::useTheme(1, false);
        TextField first{u"Quantity"_s};
        TextField second{u"Quantity"_s};
        Calls calls;
        auto options = withActions<CartListItemTileL2::Options>(calls);
        QWidget list;
        options.index = 0;
        auto *top = new CartListItemTileL2(options, first);
        options.index = 1;
        auto *next = new CartListItemTileL2(options, second);
        ui::setLayout(&list, ui::column({top, next}, 0));
        list.resize(420, list.sizeHint().height());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));

        // Left of the content, inside the margin: only the rules are drawn there.
        const auto ruled = [](QWidget *tile, int y) {
            const QImage image = tile->grab().toImage();
            return image.pixel(2, y) != image.pixel(2, image.height() / 2);
        };
        QVERIFY(ruled(top, 0));
        QVERIFY(ruled(top, top->height() - 1));
        QVERIFY(!ruled(next, 0));
        QVERIFY(ruled(next, next->height() - 1));
    }

    void listLayout3Picture_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("loads");
        QTest::newRow("no picture") << QString() << false;
        QTest::newRow("picture that cannot load") << u"http://127.0.0.1:1/tea.png"_s << true;
    }
    void listLayout3Picture()
    {
        QFETCH(QString, url);
        QFETCH(bool, loads);
        TextField quantity{u"Quantity"_s};
        Calls calls;
        auto options = withActions<CartListItemTileL3::Options>(calls);
        options.imageUrl = url;
        CartListItemTileL3 tile(options, quantity);
        auto *picture = tile.findChild<NetworkImage *>(u"picture"_s);
        if (!loads) {
            QVERIFY(!picture);
            auto *icon = tile.findChild<SvgPicture *>(u"productIcon"_s);
            QVERIFY(icon);
            QCOMPARE(icon->parentWidget()->size(), QSize(50, 50));
            return;
        }
        QVERIFY(picture);
        QCOMPARE(picture->url(), url);
        QCOMPARE(picture->size(), QSize(50, 50));
        QTRY_COMPARE(picture->state(), NetworkImage::State::failed);
    }

    void screenshots_data() { look_test::addLookRows(); }
    void screenshots()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        const bool large = size.width() >= 1366;
        TextField quantities[4] = {TextField{u"Quantity"_s}, TextField{u"Quantity"_s},
                                   TextField{u"Quantity"_s}, TextField{u"Quantity"_s}};
        for (TextField &quantity : quantities)
            quantity = u"2"_s;
        Calls calls;
        auto cardL2 = withActions<pos_layout2::CartItemTile::Options>(calls, large);
        cardL2.variationLabels = {u"Colour : Red"_s, u"Size : XL"_s, {}};
        auto cardL3 = withActions<pos_layout3::CartItemTile::Options>(calls, large);
        cardL3.sku = u"TEA-500"_s;
        auto listL2 = withActions<CartListItemTileL2::Options>(calls);
        auto listL3 = withActions<CartListItemTileL3::Options>(calls);
        QWidget window;
        ui::setLayout(&window,
                      ui::column({new pos_layout2::CartItemTile(cardL2, quantities[0]),
                                  new pos_layout3::CartItemTile(cardL3, quantities[1]),
                                  new CartListItemTileL2(listL2, quantities[2]),
                                  new CartListItemTileL3(listL3, quantities[3]), ui::stretch()}),
                      QMargins(12, 12, 12, 12));
        window.resize(size.width() >= 1366 ? 480 : 380, 420);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString tag = (dark ? u"dark-"_s : u"light-"_s) + QString::number(size.width());
        {
            const QString missing =
                look_test::missingFrom(&window, {u"TEA-500"_s, u"Colour : Red"_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
        look_test::saveScreenshot(&window, u"pos-cart-tiles-"_s + tag);
    }
};

ORVANE_TEST_MAIN(TstPosV2CartTiles)
#include "tst_pos_v2_cart_tiles.moc"
