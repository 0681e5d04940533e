#include "app/core/container.h"
#include "app/modules/inventry/controllers/inventry_controller.h"
#include "app/modules/inventry/inventry_screens.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/pos_v2_screens.h"
#include "app/modules/pos_v2/views/layouts/layout2/pos_layout2_view.h"
#include "app/modules/pos_v2/views/layouts/layout2/posv2_search_product_view_l2.h"
#include "app/modules/pos_v2/views/layouts/layout2/widgets/category_widegt_mobile.h"
#include "app/modules/pos_v2/views/layouts/layout3/pos_layout3_small_screen_view.h"
#include "app/modules/pos_v2/views/layouts/layout3/pos_layout3_view.h"
#include "app/modules/pos_v2/views/layouts/layout3/posv2_product_pages_l3.h"
#include "app/modules/pos_v2/views/layouts/layout3/widgets/category_entry.h"
#include "app/modules/pos_v2/views/layouts/widgets/bottom_total_area.h"
#include "app/modules/pos_v2/views/layouts/widgets/product_card.h"
#include "app/modules/pos_v2/views/layouts/widgets/product_row.h"
#include "app/modules/pos_v2/views/layouts/widgets/product_rows.h"
#include "app/modules/pos_v2/views/order_options_view.h"
#include "app/modules/pos_v2/views/payment_viewV2/payment_view_v2.h"
#include "app/modules/pos_v2/views/pos_bill_column.h"
#include "app/modules/pos_v2/views/pos_product_grid.h"
#include "app/modules/pos_v2/views/pos_search_bar.h"
#include "app/modules/pos_v2/views/pos_summary_bar.h"
#include "app/modules/pos_v2/views/pos_v2_view.h"
#include "app/modules/pos_v2/views/posv2_search_product_view.h"
#include "app/modules/pos_v2/widgets/cart_item_tile_l2.h"
#include "app/modules/pos_v2/widgets/cart_item_tile_l3.h"
#include "app/modules/pos_v2/widgets/discount_dialogue.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/day_register_store.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"
#include "pos_v2_test_support.h"
#include "support/found.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString rupee = u"\u20B9"_s;

ProductModel layoutProduct(const QString &id, double price)
{
    ProductModel p;
    p.id = id;
    p.name = u"Product "_s + id;
    p.sku = u"SKU-"_s + id;
    ProductVariationModel line;
    line.id = u"V-"_s + id;
    line.salePriceInc = price;
    p.variationLines = QList{line};
    return p;
}

QList<CategoryModel> namedCategories(int count)
{
    QList<CategoryModel> categories;
    for (int i = 0; i < count; ++i) {
        CategoryModel category;
        category.id = u"C%1"_s.arg(i);
        category.name = u"Category %1"_s.arg(i);
        categories.append(category);
    }
    return categories;
}

QStringList textsOf(const QWidget *root)
{
    QStringList texts;
    for (const CustomText *text : root->findChildren<CustomText *>())
        if (text->isVisible())
            texts.append(text->text());
    return texts;
}

template<typename W>
W *visibleChild(const QWidget *root, const QString &name = {})
{
    for (W *child : root->findChildren<W *>(name))
        if (child->isVisible())
            return child;
    return nullptr;
}

} // namespace

// The screens of POS layouts 2 and 3 as the cashier meets them on "/pos-v2": their totals bars,
// category strip and entries, product cards and rows, the bill column with its order panel, the
// small screens and the product pages they push.
class TstPosV2Layouts : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;
    InventryController *m_inventory = nullptr;

    PosV2Controller *controller() const { return Container::find<PosV2Controller>(); }
    void setPictures(bool on)
    {
        UserSettingsModel user = m_fixture->session().userSettings();
        user.posSettings.isProductImageEnabled = on;
        m_fixture->session().userSettings = user;
    }
    PosV2View *open(qint64 layout, QSize size,
                    std::optional<route_args::PosV2> arguments = std::nullopt)
    {
        pos_v2_test::setPosLayout(*m_fixture, layout);
        m_navigator->resize(size);
        if (arguments)
            PageStack::push(routes::posV2, *arguments);
        else
            PageStack::push(routes::posV2);
        // The visit loads its first category: what a case puts in the product list comes after.
        if (!QTest::qWaitFor([this] { return controller() && !controller()->isCategoryLoading(); }))
            return nullptr;
        return qobject_cast<PosV2View *>(m_navigator->currentWidget());
    }
    template<typename View>
    View *shown() const
    {
        return visibleChild<View>(m_navigator->currentWidget());
    }
    // The rows that follow the bill are made again on the next turn of the event loop.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QTest::qWait(10);
    }
    void addLines(int count, double price = 10)
    {
        for (int i = 0; i < count; ++i) {
            const ProductModel p =
                layoutProduct(u"L%1"_s.arg(controller()->cartLines.size()), price);
            controller()->addProductHandler(p, p.variationLines->first());
        }
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerInventryScreens();
        registerPosV2Screens();
    }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(pos_v2_test::startSelling(*m_fixture));
        pos_v2_test::openRegister();
        m_fixture->server().onJson(u"GET"_s, u"product/search"_s, 200,
                                   R"({"success":true,"data":[]})");
        m_inventory = new InventryController;
        Container::put(m_inventory, {.tag = {}, .permanent = true});
        m_navigator = pos_v2_test::salesNavigator();
        QVERIFY(m_navigator);
        QApplication::setActiveWindow(m_navigator.get());
        m_fixture->toasts().clear();
    }
    void cleanup()
    {
        pos_v2_test::closeSurfaces();
        m_navigator.reset();
        DayRegisterStore::instance()->reset();
        Container::remove<InventryController>({}, true);
        m_fixture.reset();
    }

    // ---- Totals bars

    // Each bar shows the bill in the business's decimals, "Apply" until a discount is set, the
    // total with a trailing blank, and its arrow runs what the screen gave it even on an empty
    // bill.
    void totalsBars_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("price"); // 0: an empty bill
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("subTotal");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("height");
        const int l2 = int(BottomTotalAea::Look::layout2);
        const int l3 = int(BottomTotalAea::Look::layout3);
        const int small = int(BottomTotalAea::Look::layout2Small);
        QTest::newRow("layout 2, no discount")
            << l2 << 2 << 120.0 << QString() << u"120.00"_s << u"Apply"_s << u"120.00 "_s << 120;
        QTest::newRow("layout 3, 50 off")
            << l3 << 2 << 120.0 << u"50"_s << u"120.00"_s << u"50.00"_s << u"70.00 "_s << 120;
        QTest::newRow("small, no decimals")
            << small << 0 << 1234.6 << QString() << u"1235"_s << u"Apply"_s << u"1235 "_s << 90;
        QTest::newRow("empty bill")
            << l2 << 2 << 0.0 << QString() << u"0.00"_s << u"Apply"_s << u"0.00 "_s << 120;
    }
    void totalsBars()
    {
        QFETCH(int, look);
        QFETCH(int, decimals);
        QFETCH(double, price);
        QFETCH(QString, discount);
        QFETCH(QString, subTotal);
        QFETCH(QString, chip);
        QFETCH(QString, total);
        QFETCH(int, height);
        PosV2Controller c;
        c.decimalPoints = decimals;
        if (price > 0) {
            const ProductModel p = layoutProduct(u"T"_s, price);
            c.addProductHandler(p, p.variationLines->first());
        }
        c.billDiscountController.setValue(discount);
        int proceeded = 0;
        BottomTotalAea bar(c, BottomTotalAea::Look(look), [&proceeded] { ++proceeded; });
        c.viewRefresh.refresh();
        QCOMPARE(bar.subTotalText()->text(), subTotal);
        QCOMPARE(bar.discountChip()->text(), chip);
        QCOMPARE(bar.totalText()->text(), rupee + total);
        QCOMPARE(bar.height(), height);
        QCOMPARE(bar.totalLabel()->style().weight,
                 BottomTotalAea::Look(look) == BottomTotalAea::Look::layout2 ? 500 : 600);
        bar.proceedButton()->click();
        QCOMPARE(proceeded, 1);
    }

    // The discount row opens the bill discount dialog, 500 wide (inset from a small window's
    // sides), which a press beside it leaves open.
    void discountRowOpensTheDialog_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("dialogWidth");
        QTest::newRow("layout 2") << int(BottomTotalAea::Look::layout2) << 1366 << 500;
        QTest::newRow("layout 3") << int(BottomTotalAea::Look::layout3) << 1366 << 500;
        QTest::newRow("small window") << int(BottomTotalAea::Look::layout2Small) << 400 << 370;
    }
    void discountRowOpensTheDialog()
    {
        QFETCH(int, look);
        QFETCH(int, windowWidth);
        QFETCH(int, dialogWidth);
        PosV2Controller c;
        auto window = pos_v2_test::activeWindow({windowWidth, 800});
        QVERIFY(window);
        auto *bar = new BottomTotalAea(c, BottomTotalAea::Look(look), {}, window.get());
        bar->setGeometry(0, 600, windowWidth, bar->height());
        bar->show();
        QTest::mouseClick(bar->discountRow(), Qt::LeftButton);
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        QVERIFY(dialog->view()->findChild<DiscountDialogue *>() ||
                qobject_cast<DiscountDialogue *>(dialog->view()));
        QCOMPARE(dialog->box().width(), dialogWidth);
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::qWait(50);
        QCOMPARE(CustomDialogue::topmost(), dialog);
    }

    // ---- Category strip

    // Five categories in the header and the rest in the body; a category hidden from the POS is
    // not offered. A tap on one in the body chooses it by its own index and collapses the strip.
    void categoryStrip_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("inHeader");
        QTest::addColumn<int>("inBody");
        QTest::newRow("none") << 0 << 0 << 0;
        QTest::newRow("three") << 3 << 3 << 0;
        QTest::newRow("twelve") << 12 << 5 << 7;
    }
    void categoryStrip()
    {
        QFETCH(int, count);
        QFETCH(int, inHeader);
        QFETCH(int, inBody);
        QList<CategoryModel> categories = namedCategories(count);
        CategoryModel hidden;
        hidden.id = u"H"_s;
        hidden.name = u"Staff Canteen"_s;
        hidden.isPosHidden = true;
        categories.insert(std::min<qsizetype>(2, categories.size()), hidden);
        m_inventory->categories.update([&](QList<CategoryModel> &l) { l = categories; });
        PosV2Controller c;
        auto window = pos_v2_test::activeWindow({700, 900});
        QVERIFY(window);
        auto *strip = new CategoryWidegtMobile(c, window.get());
        strip->setGeometry(0, 0, 700, 600);
        strip->show();
        QCOMPARE(strip->headerCells().size(), inHeader);
        QCOMPARE(strip->bodyCells().size(), inBody);
        QVERIFY(!textsOf(strip).contains(u"Staff Canteen"_s));
        QVERIFY(textsOf(strip).contains(u"Categories"_s));
        QVERIFY(!strip->isExpanded() && !strip->body()->isVisible() && !strip->arrowPointsUp());

        QTest::mouseClick(strip->header(), Qt::LeftButton, {}, QPoint(100, 10));
        QVERIFY(strip->isExpanded() && strip->body()->isVisible() && strip->arrowPointsUp());
        if (count < 12)
            return;
        QTest::mouseClick(strip->bodyCells().at(2), Qt::LeftButton);
        QCOMPARE(c.selectedCategoryIndex(), 7);
        QVERIFY(!strip->isExpanded() && !strip->body()->isVisible());
        QTRY_VERIFY(strip->bodyCells().size() == 7 &&
                    strip->bodyCells().at(2)->findChild<CustomText *>()->text() == u"Category 7"_s);
    }

    // ---- Product cards

    // Both designs show the stock as a short number and the unit; the text design prices a
    // product by its last line and shows no price without lines; the badges stand as tags.
    void productCard_data()
    {
        QTest::addColumn<bool>("pictures");
        QTest::addColumn<QString>("unit"); // empty: none
        QTest::addColumn<double>("stock");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<QStringList>("badges");
        QTest::addColumn<QString>("stockText");
        QTest::addColumn<QString>("price");
        QTest::newRow("text, pieces") << false << u"Pcs"_s << 12.0 << true << QStringList()
                                      << u"12.0 Pcs"_s << rupee + u" 120.00"_s;
        QTest::newRow("text, no unit") << false << QString() << 12.0 << true << QStringList()
                                       << u"12.0 "_s << rupee + u" 120.00"_s;
        QTest::newRow("text, no lines")
            << false << u"Kg"_s << 2.5 << false << QStringList{u"New"_s, u"Offer"_s} << u"2.5 Kg"_s
            << QString();
        QTest::newRow("pictures, two badges")
            << true << u"Pcs"_s << 3.0 << true << QStringList{u"New"_s, u"Bestseller"_s}
            << u"3.0 Pcs"_s << rupee + u" 120.00"_s;
        QTest::newRow("pictures, no lines")
            << true << u"Pcs"_s << 3.0 << false << QStringList() << u"3.0 Pcs"_s << rupee + u" 0"_s;
    }
    void productCard()
    {
        QFETCH(bool, pictures);
        QFETCH(QString, unit);
        QFETCH(double, stock);
        QFETCH(bool, lines);
        QFETCH(QStringList, badges);
        QFETCH(QString, stockText);
        QFETCH(QString, price);
        setPictures(pictures);
        ProductModel p = layoutProduct(u"P"_s, 120);
        // Two lines: the last one prices the card.
        ProductVariationModel first = p.variationLines->first();
        first.salePriceInc = 99;
        p.variationLines =
            lines ? QList{first, p.variationLines->first()} : QList<ProductVariationModel>{};
        p.inStock = stock;
        if (!unit.isEmpty()) {
            UnitModel u;
            u.shortName = unit;
            p.unit = u;
        }
        p.badges = badges;
        ProductCard card(p);
        card.resize(240, card.height());
        card.show();
        QCOMPARE(card.height(), pictures ? 200 : 180);
        QCOMPARE(card.stockText(), stockText);
        QCOMPARE(card.priceText(), price);
        QCOMPARE(card.badgeTexts(), badges);
        // No pictures: the picture icon in its box.
        QCOMPARE(card.icon(),
                 pictures ? ProductCard::Icon::pictureIcon : ProductCard::Icon::productIcon);
    }

    // ---- The bill column of the large screens

    void addLargeLayoutRows()
    {
        QTest::addColumn<qint64>("layout");
        QTest::newRow("layout 2") << qint64(2);
        QTest::newRow("layout 3") << qint64(3);
    }

    // In order mode the first press of the arrow opens the order panel and sends nothing; a card
    // returns the column to the cart with its line; switching order mode off closes the panel.
    void billColumnStates_data() { addLargeLayoutRows(); }
    void billColumnStates()
    {
        QFETCH(qint64, layout);
        QVERIFY(open(layout, {1366, 768}));
        PosBillColumn *bill = nullptr;
        QTRY_VERIFY(found(bill, shown<PosBillColumn>()));
        QCOMPARE(bill->title()->text(), u"Invoice Items"_s);
        QTest::mouseClick(bill->orderModeSwitch()->switchFace(), Qt::LeftButton);
        QVERIFY(controller()->isOrderMode());
        // The mode changes the visit's permission: the screen is built anew.
        QTRY_VERIFY(found(bill, shown<PosBillColumn>()) && bill->orderModeSwitch()->value());
        QCOMPARE(bill->title()->text(), u"Order Items"_s);
        QVERIFY(!bill->showsOrderPanel());

        m_fixture->server().clearRequests();
        bill->totalsBar()->proceedButton()->click();
        QTRY_VERIFY(bill->orderPanel() && bill->orderPanel()->isVisible());
        QStringList types;
        for (QAbstractButton *button : bill->orderPanel()->orderTypeButtons())
            types.append(static_cast<IconButtonV2 *>(button)->options().title);
        QCOMPARE(types, (QStringList{u"Dine In"_s, u"Delivery"_s, u"Take Away"_s}));
        QVERIFY(bill->orderPanel()->findChild<OrderOptionsView *>());
        QTest::qWait(50);
        // Nothing saved, nothing asked for: the panel may load its tables, no more.
        for (const FakeServer::Request &request : m_fixture->server().requests())
            QCOMPARE(request.method, u"GET"_s);
        QVERIFY(!CustomDialogue::topmost());

        controller()->productList.assign({layoutProduct(u"A"_s, 50)});
        TileGrid *cards = nullptr;
        QTRY_VERIFY(found(cards, visibleChild<TileGrid>(m_navigator->currentWidget(),
                                                        u"posProductGrid"_s)) &&
                    cards->tileAt(0));
        QTest::mouseClick(cards->tileAt(0), Qt::LeftButton);
        QTRY_VERIFY(!bill->showsOrderPanel() && bill->cartList()->isVisible());
        QTRY_VERIFY(bill->cartList()->tileAt(0));
        QCOMPARE(controller()->cartLines.size(), 1);

        bill->totalsBar()->proceedButton()->click();
        QTRY_VERIFY(bill->showsOrderPanel());
        QTest::mouseClick(bill->orderModeSwitch()->switchFace(), Qt::LeftButton);
        QVERIFY(!controller()->isOrderMode() && !controller()->showOrderOptions());
        QTRY_VERIFY(found(bill, shown<PosBillColumn>()) && !bill->showsOrderPanel());
        QCOMPARE(bill->title()->text(), u"Invoice Items"_s);
    }

    // An order opened for editing offers "Update" in place of "Save".
    void editedOrderButtons_data() { addLargeLayoutRows(); }
    void editedOrderButtons()
    {
        QFETCH(qint64, layout);
        OrderModel order;
        order.id = u"O1"_s;
        order.orderType = u"Delivery"_s;
        QVERIFY(open(layout, {1366, 768},
                     route_args::PosV2{.isOrderMode = true, .isEditOrder = true, .order = order}));
        PosBillColumn *bill = nullptr;
        QTRY_VERIFY(found(bill, shown<PosBillColumn>()));
        bill->totalsBar()->proceedButton()->click();
        QTRY_VERIFY(bill->orderPanel());
        QStringList texts;
        for (QAbstractButton *button : bill->orderPanel()->actionButtons())
            texts.append(static_cast<IconButtonV2 *>(button)->options().title);
        QCOMPARE(texts, (QStringList{u"Update"_s, u"KOT"_s, u"Update & Bill"_s, u"KOT & Bill"_s}));
        // The type of the order is the one chosen.
        QStringList chosen;
        for (QAbstractButton *button : bill->orderPanel()->orderTypeButtons())
            if (static_cast<IconButtonV2 *>(button)->options().bgColor ==
                ThemeHelper::roles().primary)
                chosen.append(static_cast<IconButtonV2 *>(button)->options().title);
        QCOMPARE(chosen, QStringList{u"Delivery"_s});
    }

    // A line shows its variation's sub-SKU, "N/A" when it has none; layout 2 also its labels.
    void cartTileSku_data() { addLargeLayoutRows(); }
    void cartTileSku()
    {
        QFETCH(qint64, layout);
        QVERIFY(open(layout, {1366, 768}));
        ProductModel plain = layoutProduct(u"A"_s, 50);
        ProductModel coded = layoutProduct(u"B"_s, 60);
        ProductVariationModel variation = coded.variationLines->first();
        variation.subSku = u"B-RED"_s;
        coded.variationLines = QList{variation};
        controller()->addProductHandler(plain, plain.variationLines->first());
        controller()->addProductHandler(coded, variation);
        PosBillColumn *bill = nullptr;
        QTRY_VERIFY(found(bill, shown<PosBillColumn>()) && bill->cartList()->tileAt(1));
        const auto sku = [&](qsizetype i) {
            QWidget *tile = bill->cartList()->tileAt(i);
            if (auto *l2 = qobject_cast<pos_layout2::CartItemTile *>(tile))
                return l2->skuText();
            return qobject_cast<pos_layout3::CartItemTile *>(tile)->skuText();
        };
        QCOMPARE(sku(0), u"SKU: N/A"_s);
        QCOMPARE(sku(1), u"SKU: B-RED"_s);
        QCOMPARE(bool(qobject_cast<pos_layout2::CartItemTile *>(bill->cartList()->tileAt(0))),
                 layout == 2);
    }

    // While a category loads the product area shows twenty placeholders, then the cards; with
    // no product, "No Products Found".
    void productAreaStates_data() { addLargeLayoutRows(); }
    void productAreaStates()
    {
        QFETCH(qint64, layout);
        QVERIFY(open(layout, {1366, 768}));
        PosProductGrid *products = nullptr;
        QTRY_VERIFY(found(products, shown<PosProductGrid>()));
        GridStatePanel *states = products->states();
        controller()->isCategoryLoading.set(true);
        QCOMPARE(states->kind(), GridStatePanel::Kind::loading);
        auto *placeholders = states->findChild<TileGrid *>(u"placeholders"_s);
        QVERIFY(placeholders && placeholders->isVisible());
        QCOMPARE(placeholders->count(), 20);
        controller()->isCategoryLoading.set(false);
        controller()->productList.assign({});
        QCOMPARE(states->kind(), GridStatePanel::Kind::empty);
        QVERIFY(states->isVisible());
        controller()->productList.assign({layoutProduct(u"A"_s, 50)});
        QTRY_VERIFY(!states->isVisible());
        // Another category of as many products shows its own cards; a line added keeps them.
        const auto firstCard = [&] {
            auto *card = qobject_cast<ProductCard *>(products->grid()->tileAt(0));
            return card ? card->nameText() : QString();
        };
        QTRY_COMPARE(firstCard(), u"Product A"_s);
        controller()->productList.assign({layoutProduct(u"B"_s, 60)});
        QTRY_COMPARE(firstCard(), u"Product B"_s);
        QPointer<QWidget> card = products->grid()->tileAt(0);
        addLines(1);
        QTest::qWait(20);
        QCOMPARE(products->grid()->tileAt(0), card.data());
    }

    // Layout 3's ring moves to the chosen category at once, while its products are still on
    // their way.
    void ringMovesBeforeTheProducts()
    {
        m_inventory->categories.update([&](QList<CategoryModel> &l) { l = namedCategories(3); });
        m_fixture->server().onJson(u"GET"_s, u"product/search"_s, 200,
                                   R"({"success":true,"data":[]})", 400);
        QVERIFY(open(3, {1366, 768}));
        auto *screen = shown<PosLayout3LargeScreenView>();
        QVERIFY(screen);
        QTRY_VERIFY(!controller()->isCategoryLoading() && screen->categoryEntries()->tileAt(2));
        QTest::mouseClick(screen->categoryEntries()->tileAt(2), Qt::LeftButton);
        QTRY_VERIFY(
            qobject_cast<CategoryEntry *>(screen->categoryEntries()->tileAt(2)) &&
            qobject_cast<CategoryEntry *>(screen->categoryEntries()->tileAt(2))->isSelected());
        QVERIFY(controller()->isCategoryLoading());
        QVERIFY(!qobject_cast<CategoryEntry *>(screen->categoryEntries()->tileAt(0))->isSelected());
        QTRY_VERIFY(!controller()->isCategoryLoading());
    }

    // ---- Layout 2 on a small window

    // The title names the sale at the start of the bar; the captioned switch moves the payment
    // panel to its order tab and back.
    void smallLayout2Bar_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("title");
        QTest::newRow("new sale") << false << u"Add Sale"_s;
        QTest::newRow("edited sale") << true << u"Edit Sale"_s;
    }
    void smallLayout2Bar()
    {
        QFETCH(bool, editing);
        QFETCH(QString, title);
        SaleModel sale = PosV2Controller::freshSale();
        sale.id = u"S1"_s;
        QVERIFY(open(2, {700, 900},
                     editing ? std::optional(route_args::PosV2{.isEditMode = true, .sale = sale})
                             : std::nullopt));
        PosLayout2SmallScreenView *page = nullptr;
        QTRY_VERIFY(found(page, shown<PosLayout2SmallScreenView>()));
        QCOMPARE(page->title(), title);
        QVERIFY(page->titleText()->style().align & Qt::AlignLeft);
        QCOMPARE(page->orderModeCaption()->text(), u"Order Mode"_s);
        QVERIFY(page->totalsBar()->isVisible());
        QCOMPARE(page->totalsBar()->look(), BottomTotalAea::Look::layout2Small);
        QTest::mouseClick(page->orderModeSwitch(), Qt::LeftButton);
        QCOMPARE(controller()->paymentTabIndex(), 3);
        QTRY_VERIFY(found(page, shown<PosLayout2SmallScreenView>()) &&
                    page->orderModeSwitch()->value());
        QTest::mouseClick(page->orderModeSwitch(), Qt::LeftButton);
        QVERIFY(!controller()->isOrderMode());
        QCOMPARE(controller()->paymentTabIndex(), 0);
    }

    // "Search product.." opens the product panel; a plain product's "Add" turns into its stepper,
    // whose minus at "1.0" brings "Add" back; a variable product keeps "Add"; a product without
    // variation lines is priced "N/A". The summary bar counts the bill and leads back to it.
    void productPanel()
    {
        m_inventory->categories.update([&](QList<CategoryModel> &l) { l = namedCategories(2); });
        QVERIFY(open(2, {700, 900}));
        PosLayout2SmallScreenView *page = nullptr;
        QTRY_VERIFY(found(page, shown<PosLayout2SmallScreenView>()));
        QTest::mouseClick(page->searchBox(), Qt::LeftButton);
        QTRY_COMPARE(m_navigator->currentRoute(), u"Posv2SearchProductViewL2"_s);
        auto *panel = qobject_cast<Posv2SearchProductViewL2 *>(m_navigator->currentWidget());
        QVERIFY(panel);
        QCOMPARE(panel->itemsHeader()->text(), u"Items (Category 0)"_s);
        QVERIFY(m_navigator->focusWidget() != panel->searchEdit());
        QVERIFY(!panel->summaryBar()->isVisible());

        ProductModel variable = layoutProduct(u"V"_s, 75);
        variable.isVariable = true;
        ProductModel bare = layoutProduct(u"N"_s, 0);
        bare.variationLines = QList<ProductVariationModel>{};
        controller()->productList.assign({layoutProduct(u"A"_s, 120), variable, bare});
        TileGrid *rows = panel->products()->rows();
        const auto row = [rows](qsizetype i) {
            return qobject_cast<ProductRow *>(rows->tileAt(i));
        };
        QTRY_VERIFY(row(2));
        QCOMPARE(row(0)->priceText(), rupee + u"120.0"_s);
        QCOMPARE(row(2)->priceText(), u"N/A"_s);
        QTest::mouseClick(row(0)->action()->addButton(), Qt::LeftButton);
        QTRY_VERIFY(row(0) && row(0)->action()->isStepper());
        QVERIFY(row(0)->showsInBill());
        QCOMPARE(row(0)->action()->quantityEdit()->text(), u"1.0"_s);
        QTest::mouseClick(row(0)->action()->plusButton(), Qt::LeftButton);
        QTRY_VERIFY(panel->summaryBar()->isVisible());
        QCOMPARE(panel->summaryBar()->quantity()->text(), u"2.00 Qty"_s);
        QCOMPARE(panel->summaryBar()->total()->text(), rupee + u"240.00"_s);

        // A variable product in the bill still offers "Add", for another variation.
        controller()->addProductHandler(variable, variable.variationLines->first());
        QTRY_VERIFY(row(1) && row(1)->showsInBill());
        QVERIFY(!row(1)->action()->isStepper());

        controller()->removeProduct(1);
        settle();
        QVERIFY(row(0) && row(0)->action()->isStepper());
        QTest::mouseClick(row(0)->action()->minusButton(), Qt::LeftButton);
        settle();
        QCOMPARE(row(0)->action()->quantityEdit()->text(), u"1.0"_s);
        QTest::mouseClick(row(0)->action()->minusButton(), Qt::LeftButton);
        QTRY_VERIFY(row(0) && !row(0)->action()->isStepper());
        QVERIFY(controller()->cartLines.isEmpty());
        QVERIFY(!panel->summaryBar()->isVisible());

        const ProductModel again = layoutProduct(u"A"_s, 120);
        controller()->addProductHandler(again, again.variationLines->first());
        QTRY_VERIFY(panel->summaryBar()->isVisible());
        panel->searchBar()->field()->setText(u"tea"_s);
        QCOMPARE(controller()->searchController(), u"tea"_s);
        QTest::mouseClick(panel->summaryBar(), Qt::LeftButton);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/pos-v2"_s);
        QTRY_COMPARE(controller()->searchController(), QString());
    }

    // ---- Layout 3 on a small window

    // An empty bill: the title, "(auto)" and today's date, the two ways of adding products and
    // a zero total; a sale being edited is "Edit Bill", still "(auto)".
    void smallLayout3Empty_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("title");
        QTest::newRow("new bill") << false << u"New Bill"_s;
        QTest::newRow("edited bill") << true << u"Edit Bill"_s;
    }
    void smallLayout3Empty()
    {
        QFETCH(bool, editing);
        QFETCH(QString, title);
        SaleModel sale = PosV2Controller::freshSale();
        sale.id = u"S1"_s;
        QVERIFY(open(3, {700, 900},
                     editing ? std::optional(route_args::PosV2{.isEditMode = true, .sale = sale})
                             : std::nullopt));
        PosLayout3SmallScreenView *page = nullptr;
        QTRY_VERIFY(found(page, shown<PosLayout3SmallScreenView>()));
        QCOMPARE(page->title(), title);
        QCOMPARE(page->billNumber()->text(), u"(auto)"_s);
        QCOMPARE(page->billDate()->text(), formatting::date(QDate::currentDate(), u"dd MMM yyyy"));
        QCOMPARE(page->productsHeading()->text(), u"Products"_s);
        QVERIFY(!page->addMoreButton()->isVisible());
        QVERIFY(page->scanTile()->isVisible() && page->stockTile()->isVisible());
        QVERIFY(textsOf(page->scanTile()).contains(u"Scan to add"_s));
        QVERIFY(textsOf(page->stockTile()).contains(u"Add from stock"_s));
        QCOMPARE(page->totalCount()->text(), u"Total(0)"_s);
        QCOMPARE(page->totalText()->text(), rupee + u"0.00 "_s);
        QVERIFY(page->addCustomerBox()->isVisible());

        addLines(3, 50);
        QTRY_COMPARE(page->productsHeading()->text(), u"Products (3)"_s);
        QVERIFY(page->addMoreButton()->isVisible());
        QTRY_VERIFY(page->cartList()->isVisible() && page->cartList()->tileAt(2));
        QCOMPARE(page->totalCount()->text(), u"Total(3)"_s);
    }

    // The category browser's bar counts the quantities without decimals, the search page's with
    // two; both list a product at its first line's price as the number prints.
    void productPagesOfLayout3()
    {
        m_inventory->categories.update([&](QList<CategoryModel> &l) { l = namedCategories(2); });
        QVERIFY(open(3, {700, 900}));
        PosLayout3SmallScreenView *page = nullptr;
        QTRY_VERIFY(found(page, shown<PosLayout3SmallScreenView>()));
        QTest::mouseClick(page->stockTile(), Qt::LeftButton);
        QTRY_COMPARE(m_navigator->currentRoute(), u"Posv2ProductCategoryViewL3"_s);
        auto *browser = qobject_cast<Posv2ProductCategoryViewL3 *>(m_navigator->currentWidget());
        QVERIFY(browser);
        QCOMPARE(browser->totalText()->text(), u"Total(0): "_s + rupee + u"0.00"_s);

        addLines(2, 120);
        controller()->setDependency(u"quantity", 0, u"1.5"_s);
        controller()->subTotalAmountHandler(0);
        controller()->setDependency(u"quantity", 1, u"1"_s);
        controller()->subTotalAmountHandler(1);
        QTRY_COMPARE(browser->totalText()->text(), u"Total(3): "_s + rupee + u"300.00"_s);

        controller()->productList.assign({layoutProduct(u"P"_s, 120)});
        TileGrid *rows = browser->products()->rows();
        QTRY_VERIFY(qobject_cast<ProductRow *>(rows->tileAt(0)));
        QCOMPARE(qobject_cast<ProductRow *>(rows->tileAt(0))->priceText(), rupee + u"120.0"_s);

        m_fixture->server().clearRequests();
        QTest::mouseClick(browser->searchBar(), Qt::LeftButton);
        QTRY_COMPARE(m_navigator->currentRoute(), u"Posv2SearchProductViewL3"_s);
        auto *search = qobject_cast<Posv2SearchProductViewL3 *>(m_navigator->currentWidget());
        QVERIFY(search);
        QTRY_VERIFY(!m_fixture->server().requests().isEmpty());
        QCOMPARE(m_fixture->server().requests().first().query.queryItemValue(u"search"_s),
                 QString());
        QTRY_COMPARE(m_navigator->focusWidget(), search->searchEdit());
        QCOMPARE(search->summaryBar()->quantity()->text(), u"2.50 Qty"_s);
        QTest::mouseClick(search->summaryBar(), Qt::LeftButton);
        QTRY_COMPARE(m_navigator->currentRoute(), u"Posv2ProductCategoryViewL3"_s);
        QTest::mouseClick(qobject_cast<Posv2ProductCategoryViewL3 *>(m_navigator->currentWidget())
                              ->continueButton(),
                          Qt::LeftButton);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/pos-v2"_s);
    }

    // "Add customer details" makes an account of the typed name and phone, sends it as the
    // account record, and shows the customer it names; a phone too long for the record is
    // refused before anything is sent.
    void quickCustomer_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("refusal"); // empty: sent
        QTest::newRow("ten digits") << u"9846023456"_s << QString();
        QTest::newRow("too long") << u"98460234569846023456"_s << u"Phone No is too long"_s;
    }
    void quickCustomer()
    {
        QFETCH(QString, phone);
        QFETCH(QString, refusal);
        m_fixture->server().onJson(
            u"POST"_s, u"accounts"_s, 201,
            R"({"success":true,"data":{"_id":"A9","name":"Asha Menon","phone":9846023456,)"
            R"("type":"sundry-debtors"}})");
        QVERIFY(open(3, {700, 900}));
        PosLayout3SmallScreenView *page = nullptr;
        QTRY_VERIFY(found(page, shown<PosLayout3SmallScreenView>()));
        QTest::mouseClick(page->addCustomerBox(), Qt::LeftButton);
        DialogFrame *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()
                                      ? CustomDialogue::topmost()->findChild<DialogFrame *>()
                                      : nullptr));
        controller()->contact.customerNameController.setValue(u"Asha Menon"_s);
        controller()->contact.phoneController.setValue(phone);
        controller()->contact.stateController.setValue(u"Kerala"_s);
        const auto posted = [this] {
            QList<FakeServer::Request> accounts;
            for (const FakeServer::Request &request : m_fixture->server().requests())
                if (request.method == u"POST"_s && request.path.endsWith(u"/accounts"_s))
                    accounts.append(request);
            return accounts;
        };
        dialog->saveButton()->click();
        if (!refusal.isEmpty()) {
            QTRY_VERIFY(m_fixture->toasts().texts().contains(refusal));
            QTest::qWait(50);
            QVERIFY(posted().isEmpty());
            QVERIFY(page->addCustomerBox()->isVisible());
            return;
        }
        QTRY_COMPARE(posted().size(), 1);
        const FakeServer::Request sent = posted().first();
        QVERIFY2(sent.body.contains(R"("phone":9846023456)"), sent.body.constData());
        // A decimal of the record, written with its point as every decimal of it is.
        QVERIFY2(sent.body.contains(R"("openingBalance":0.0,)"), sent.body.constData());
        QVERIFY(sent.body.contains(R"("type":"sundry-debtors")"));
        QVERIFY(sent.body.contains(R"("name":"Asha Menon")"));
        const QJsonObject account = QJsonDocument::fromJson(sent.body).object();
        QCOMPARE(account[u"address"_s].toObject()[u"state"_s].toString(), u"Kerala"_s);
        QTRY_COMPARE(page->customerName()->text(), u"Asha Menon"_s);
        QVERIFY(page->customerName()->isVisible() && !page->addCustomerBox()->isVisible());
        QCOMPARE(controller()->selectedCustomer().id, u"A9"_s);
    }

    // "Collect Payment" runs the customer step and then opens the payment page.
    void collectPayment()
    {
        QVERIFY(open(3, {700, 900}));
        PosLayout3SmallScreenView *page = nullptr;
        QTRY_VERIFY(found(page, shown<PosLayout3SmallScreenView>()));
        addLines(1, 80);
        AccountModel walkIn;
        walkIn.id = u"W1"_s;
        walkIn.name = u"Walk-in"_s;
        controller()->handleCustomerSelecion(walkIn);
        page->collectPaymentButton()->click();
        QTRY_VERIFY([] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->findChild<PaymentViewV2 *>())
                    return true;
            return QApplication::activeWindow() &&
                   QApplication::activeWindow()->findChild<PaymentViewV2 *>();
        }());
    }

    // The bill discount's input takes digits and one point only, and needs "Sales Discount
    // Alteration"; without it "Amount" and "Percentage" can still be switched.
    void discountSection_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("allowed") << true;
        QTest::newRow("not allowed") << false;
    }
    void discountSection()
    {
        QFETCH(bool, allowed);
        UserModel user = m_fixture->session().user();
        user.admin = false;
        UserRoleModel role;
        role.permissions = allowed ? QStringList{u"Add Sale"_s, u"Sales Discount Alteration"_s}
                                   : QStringList{u"Add Sale"_s};
        user.role = role;
        m_fixture->session().user = user;
        QVERIFY(open(3, {700, 900}));
        PosLayout3SmallScreenView *page = nullptr;
        QTRY_VERIFY(found(page, shown<PosLayout3SmallScreenView>()));
        QVERIFY(!page->discountSection()->isExpanded());
        page->discountSection()->setExpanded(true);
        QLineEdit *input = page->discountForm()->discountInput();
        QVERIFY(input);
        QCOMPARE(input->isEnabled(), allowed);
        QVERIFY(page->discountForm()->typeInput()->isEnabled());
        page->discountForm()->discountType().setValue(u"2"_s);
        QCOMPARE(controller()->billDiscountType(), 2);
        if (!allowed)
            return;
        input->setFocus();
        // The letter is dropped; the second point ends the number, so the 3 is not taken.
        QTest::keyClicks(input, u"12a.5.3"_s);
        QCOMPARE(input->text(), u"12.5"_s);
        QCOMPARE(controller()->billDiscountController(), u"12.5"_s);
    }

    // ---- The product pages' steppers

    // A quantity typed in a row's stepper is the line's quantity: the line and the bill's totals
    // follow it at once, on layout 1's search page and on layouts 2 and 3's pages alike. A letter
    // is not taken.
    void typedQuantityCounts_data()
    {
        QTest::addColumn<qint64>("layout");
        QTest::newRow("layout 1") << qint64(1);
        QTest::newRow("layout 2") << qint64(2);
        QTest::newRow("layout 3") << qint64(3);
    }
    void typedQuantityCounts()
    {
        QFETCH(qint64, layout);
        QVERIFY(open(layout, {700, 900}));
        QTRY_VERIFY(controller() && !controller()->isCategoryLoading());
        if (layout == 1)
            PosV2MobileView::openSearchPage(*controller());
        else if (layout == 2)
            PosLayout2SmallScreenView::openProductPanel(*controller());
        else
            Posv2ProductCategoryViewL3::openSearch(*controller());
        QTRY_VERIFY(m_navigator->currentRoute() != u"/pos-v2"_s);
        QWidget *page = m_navigator->currentWidget();
        const ProductModel tea = layoutProduct(u"T"_s, 40);
        controller()->productList.assign({tea});
        controller()->addProductHandler(tea, tea.variationLines->first());
        QLineEdit *quantity = nullptr;
        QTRY_VERIFY(found(quantity, visibleChild<QLineEdit>(page, u"rowQuantity"_s)));
        quantity->setFocus();
        quantity->selectAll();
        QTest::keyClicks(quantity, u"3x"_s);
        QCOMPARE(quantity->text(), u"3"_s);
        QCOMPARE(controller()->dependency(u"quantity", 0), u"3"_s);
        QCOMPARE(controller()->subTotal(), 120.0);
        QCOMPARE(controller()->grandTotal(), 120.0);
        QCOMPARE(visibleChild<PosSummaryBar>(page)->total()->text(), rupee + u"120.00"_s);
    }

    // A product is in the bill by its `_id`: two records without one are not the same product.
    void recordsWithoutIdAreNotInTheBill()
    {
        PosV2Controller c;
        ProductModel unnamed = layoutProduct(u"X"_s, 10);
        unnamed.id.reset();
        c.addProductHandler(unnamed, unnamed.variationLines->first());
        QCOMPARE(c.cartLines.size(), 1);
        ProductRow other(c, unnamed, ProductRow::Look::layout2);
        QVERIFY(!other.showsInBill());
        QVERIFY(!other.action()->isStepper());
        const ProductModel tea = layoutProduct(u"T"_s, 40);
        c.addProductHandler(tea, tea.variationLines->first());
        QVERIFY(ProductRow(c, tea, ProductRow::Look::layout3).action()->isStepper());
    }

    // ---- Looks

    // The screens of both layouts as the cashier sees them, light and dark at each size, with
    // cards, lines and, on small windows, the pages they push.
    void looks_data()
    {
        QTest::addColumn<qint64>("layout");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("pictures");
        for (const qint64 layout : {2, 3})
            for (const bool dark : {false, true})
                for (const QSize size : {QSize(1366, 768), QSize(700, 900)})
                    QTest::addRow("layout %d %s %dx%d", int(layout), dark ? "dark" : "light",
                                  size.width(), size.height())
                        << layout << dark << size << (layout == 3);
    }
    void looks()
    {
        QFETCH(qint64, layout);
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QFETCH(bool, pictures);
        SessionFixture::useTheme(1, dark);
        setPictures(pictures);
        QList<CategoryModel> categories = namedCategories(7);
        categories[0].image =
            look_test::pictureAddress(QImage(u":/assets/icons/icon.png"_s).scaled(64, 64));
        m_inventory->categories.update([&](QList<CategoryModel> &l) { l = categories; });
        QVERIFY(open(layout, size));
        QTRY_VERIFY(!controller()->isCategoryLoading());
        QList<ProductModel> products;
        for (int i = 0; i < 9; ++i) {
            ProductModel p = layoutProduct(u"G%1"_s.arg(i), 40 + 5 * i);
            p.name = u"Malabar Tea %1 00 g"_s.arg(i + 1);
            p.isStockManaged = true;
            p.inStock = 10 + i;
            UnitModel unit;
            unit.shortName = u"Pcs"_s;
            p.unit = unit;
            if (i < 2)
                p.badges = {u"New"_s, u"Bestseller"_s};
            products.append(p);
        }
        controller()->productList.assign(products);
        addLines(3, 120);
        QTest::qWait(150);
        const QString suffix = u"l%1_%2_%3x%4"_s.arg(layout)
                                   .arg(dark ? u"dark"_s : u"light"_s)
                                   .arg(size.width())
                                   .arg(size.height());
        look_test::saveScreenshot(m_navigator.get(), u"pos_layout_"_s + suffix);
        if (size.width() >= 768) {
            controller()->isOrderMode.set(true);
            PosBillColumn *bill = nullptr;
            QTRY_VERIFY(found(bill, shown<PosBillColumn>()));
            bill->totalsBar()->proceedButton()->click();
            QTRY_VERIFY(bill->showsOrderPanel());
            QTest::qWait(100);
            look_test::saveScreenshot(m_navigator.get(), u"pos_layout_order_"_s + suffix);
            return;
        }
        if (layout == 2) {
            PosLayout2SmallScreenView::openProductPanel(*controller());
            QTRY_COMPARE(m_navigator->currentRoute(), u"Posv2SearchProductViewL2"_s);
            QTest::qWait(100);
            look_test::saveScreenshot(m_navigator.get(), u"pos_layout_panel_"_s + suffix);
            return;
        }
        Posv2ProductCategoryViewL3::open(*controller());
        QTRY_COMPARE(m_navigator->currentRoute(), u"Posv2ProductCategoryViewL3"_s);
        QTest::qWait(100);
        look_test::saveScreenshot(m_navigator.get(), u"pos_layout_browser_"_s + suffix);
        Posv2ProductCategoryViewL3::openSearch(*controller());
        QTRY_COMPARE(m_navigator->currentRoute(), u"Posv2SearchProductViewL3"_s);
        QTest::qWait(100);
        look_test::saveScreenshot(m_navigator.get(), u"pos_layout_search_"_s + suffix);
    }
};

ORVANE_TEST_MAIN(TstPosV2Layouts)
#include "tst_pos_v2_layouts.moc"
