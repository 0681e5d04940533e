#include "app/core/container.h"
#include "app/helpers/pos_list_tiles.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/helpers/select_variation_view.h"
#include "app/helpers/template_helper/receipt_test_support.h"
#include "app/modules/inventry/controllers/inventry_controller.h"
#include "app/modules/inventry/inventry_screens.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/pos_v2_screens.h"
#include "app/modules/pos_v2/views/pos_large_screen_frame.h"
#include "app/modules/pos_v2/views/pos_summary_bar.h"
#include "app/modules/pos_v2/views/pos_v2_medium_screen_view.h"
#include "app/modules/pos_v2/views/pos_v2_mobile_view.h"
#include "app/modules/pos_v2/views/pos_v2_view.h"
#include "app/modules/pos_v2/views/posv2_search_product_view.h"
#include "app/modules/pos_v2/widgets/payments/total_section.h"
#include "app/modules/pos_v2/widgets/price_edit_dialogue.h"
#include "app/modules/pos_v2/widgets/v2cart_list_item_tile.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/day_register_store.h"
#include "app/session/printer_store.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tile_grid.h"
#include "platform/printing/capture_listener.h"
#include "platform/printing/printer_connection_manager.h"
#include "pos_v2_test_support.h"
#include "support/found.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

ProductModel product(const QString &id, double price, double cost = 0)
{
    ProductModel p;
    p.id = id;
    p.name = u"Product "_s + id;
    p.sku = u"SKU-"_s + id;
    ProductVariationModel line;
    line.id = u"V-"_s + id;
    line.salePriceInc = price;
    line.purchasePriceExc = cost;
    p.variationLines = QList{line};
    return p;
}

QAbstractButton *buttonWithText(QWidget *root, const QString &text)
{
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
        if (b->text() == text && b->isVisible())
            return b;
    return nullptr;
}

// How far apart the darkest and the lightest grey are in the middle of `widget` as `window`
// shows it: an icon that cannot be told from what it is drawn on gives a small range.
int greyRangeInMiddle(const QImage &window, QWidget *root, QWidget *widget)
{
    const QRect area(widget->mapTo(root, QPoint(0, 0)), widget->size());
    const int side = qMax(2, qMin(area.width(), area.height()) / 2);
    QRect middle(0, 0, side, side);
    middle.moveCenter(area.center());
    int darkest = 255;
    int lightest = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x) {
            const int grey = qGray(window.pixel(x, y));
            darkest = qMin(darkest, grey);
            lightest = qMax(lightest, grey);
        }
    return lightest - darkest;
}

} // namespace

// The POS screen as the cashier meets it: opened on "/pos-v2" over another page, at the
// window sizes of a counter, with the keys and the clicks of a sale.
class TstPosV2Screen : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;

    void setLayoutSetting(qint64 layout) { pos_v2_test::setPosLayout(*m_fixture, layout); }

    PosV2View *open(QSize size, std::optional<route_args::PosV2> arguments = std::nullopt)
    {
        m_navigator->resize(size);
        if (arguments)
            PageStack::push(routes::posV2, *arguments);
        else
            PageStack::push(routes::posV2);
        return qobject_cast<PosV2View *>(m_navigator->currentWidget());
    }
    // A toast is a window of its own and takes the activation: the keys of the screen need its
    // window active again.
    void activate()
    {
        QApplication::setActiveWindow(m_navigator.get());
        (void)QTest::qWaitForWindowActive(m_navigator.get());
    }
    PosV2Controller *controller() const { return Container::find<PosV2Controller>(); }
    template<typename View>
    View *shown() const
    {
        View *view = m_navigator->currentWidget()->findChild<View *>();
        return view && view->isVisible() ? view : nullptr;
    }
    void addLines(int count, double price = 10)
    {
        for (int i = 0; i < count; ++i) {
            const ProductModel p = product(u"L%1"_s.arg(controller()->cartLines.size()), price);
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
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_navigator.get()));
        QApplication::setActiveWindow(m_navigator.get());
        QVERIFY(QTest::qWaitForWindowActive(m_navigator.get()));
        PageStack::push(routes::sales);
        m_fixture->toasts().clear();
    }
    void cleanup()
    {
        pos_v2_test::closeSurfaces();
        m_navigator.reset();
        DayRegisterStore::instance()->reset();
        Container::remove<PrintInvoiceControllerV2>({}, true);
        Container::remove<InventryController>({}, true);
        m_fixture.reset();
    }

    // Every layout setting but 2 and 3 is layout 1; the window's width picks the variant and the
    // product columns.
    void layoutByWidth_data()
    {
        QTest::addColumn<qint64>("setting");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("columns");
        QTest::newRow("0 at 1366")
            << qint64(0) << 1366 << u"posLayout1View"_s << u"posV2LargeScreen"_s << 4;
        QTest::newRow("4 at 1365")
            << qint64(4) << 1365 << u"posLayout1View"_s << u"posV2MediumScreen"_s << 3;
        QTest::newRow("1 at 768") << qint64(1) << 768 << u"posLayout1View"_s
                                  << u"posV2MediumScreen"_s << 3;
        QTest::newRow("1 at 767") << qint64(1) << 767 << u"posLayout1View"_s << u"posV2MobileView"_s
                                  << 0;
        for (const qint64 layout : {2, 3}) {
            const QString view = u"posLayout%1View"_s.arg(layout);
            const QString screens = u"posLayout%1"_s.arg(layout);
            QTest::addRow("%d at 1366", int(layout))
                << layout << 1366 << view << screens + u"LargeScreen"_s << 4;
            QTest::addRow("%d at 1365", int(layout))
                << layout << 1365 << view << screens + u"MediumScreen"_s << 3;
            QTest::addRow("%d at 767", int(layout))
                << layout << 767 << view << screens + u"SmallScreen"_s << 0;
        }
    }
    void layoutByWidth()
    {
        QFETCH(qint64, setting);
        QFETCH(int, width);
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        QFETCH(int, columns);
        setLayoutSetting(setting);
        PosV2View *view = open({width, 800});
        QVERIFY(view);
        QCOMPARE(controller()->posLayout(), setting);
        QTRY_VERIFY(view->layoutView() && view->layoutView()->findChild<QWidget *>(variant));
        QCOMPARE(view->layoutView()->objectName(), layout);
        auto *screen = view->layoutView()->findChild<PosLargeScreenFrame *>();
        QCOMPARE(screen ? screen->gridColumnCount() : 0, columns);
        if (screen)
            QCOMPARE(screen->findChild<TileGrid *>(u"posProductGrid"_s)->columns(), columns);
    }

    // The cart lines take the large look (leading icon, taller row) only while the window is in
    // the large class, from the first build on and again whenever a resize crosses a limit
    // without changing the variant.
    void cartTilesFollowTheWindowWidth()
    {
        PosV2View *view = open({1366, 768});
        QVERIFY(view);
        addLines(1);
        const auto tileIsLarge = [this](bool large) {
            auto *screen = shown<PosV2MediumScreenView>();
            if (!screen || !screen->isLargeVariant())
                return false;
            auto *tile = qobject_cast<V2cartListItemTile *>(screen->cartList()->tileAt(0));
            return tile && bool(tile->findChild<SvgPicture *>(u"productIcon"_s)) == large &&
                   screen->cartList()->cellRect(0).height() ==
                       V2cartListItemTile::heightFor(0, large);
        };
        QTRY_VERIFY(tileIsLarge(true));
        m_navigator->resize(1950, 768);
        QTRY_VERIFY(tileIsLarge(false));
        m_navigator->resize(1400, 768);
        QTRY_VERIFY(tileIsLarge(true));
    }

    // The large screens of the three layouts stand in one frame: its back, "Close" and the bill's
    // scrolling are checked in each.
    void addLayoutRows()
    {
        QTest::addColumn<qint64>("layout");
        for (const qint64 layout : {1, 2, 3})
            QTest::addRow("layout %d", int(layout)) << layout;
    }

    // Back leaves an empty bill at once; a bill with a line is asked about, and "No" keeps it.
    void leaveGuard_data() { addLayoutRows(); }
    void leaveGuard()
    {
        QFETCH(qint64, layout);
        setLayoutSetting(layout);
        QVERIFY(open({1366, 768}));
        m_navigator->requestBack();
        QTRY_COMPARE(m_navigator->currentRoute(), u"/sales"_s);

        PosV2View *view = open({1366, 768});
        QVERIFY(view);
        addLines(1);
        QVERIFY(m_navigator->requestBack());
        CustomDialogue *popup = CustomDialogue::topmost();
        QVERIFY(popup);
        QStringList texts;
        for (const CustomText *text : popup->findChildren<CustomText *>())
            texts.append(text->text());
        QVERIFY(texts.contains(u"All unsaved data will be cleared"_s));
        buttonWithText(popup, u"No"_s)->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(m_navigator->currentRoute(), u"/pos-v2"_s);
        QCOMPARE(controller()->cartLines.size(), 1);

        // The screen's own back arrow goes through the same question.
        auto *screen = shown<PosLargeScreenFrame>();
        QVERIFY(screen);
        QTest::mouseClick(screen->findChild<QWidget *>(u"posBack"_s), Qt::LeftButton);
        QTRY_VERIFY(CustomDialogue::topmost());
        buttonWithText(CustomDialogue::topmost(), u"Yes"_s)->click();
        QTRY_COMPARE(m_navigator->currentRoute(), u"/sales"_s);
    }

    // "Close" of the day register leaves a filled bill only when the cashier agrees, and then
    // asks for the closing balance.
    void closeRegisterAsksFirst_data() { addLayoutRows(); }
    void closeRegisterAsksFirst()
    {
        QFETCH(qint64, layout);
        setLayoutSetting(layout);
        QVERIFY(open({1366, 768}));
        addLines(1);
        auto *screen = shown<PosLargeScreenFrame>();
        QVERIFY(screen && screen->closeButton()->isVisible());
        screen->closeButton()->click();
        QTRY_VERIFY(CustomDialogue::topmost());
        buttonWithText(CustomDialogue::topmost(), u"No"_s)->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(m_navigator->currentRoute(), u"/pos-v2"_s);
        QCOMPARE(controller()->cartLines.size(), 1);

        shown<PosLargeScreenFrame>()->closeButton()->click();
        QTRY_VERIFY(CustomDialogue::topmost());
        buttonWithText(CustomDialogue::topmost(), u"Yes"_s)->click();
        QTRY_COMPARE(m_navigator->currentRoute(), u"/sales"_s);
        QTRY_VERIFY(CustomDialogue::topmost() &&
                    CustomDialogue::topmost()->findChildren<CustomText *>().size() > 0);
        bool asked = false;
        for (const CustomText *text : CustomDialogue::topmost()->findChildren<CustomText *>())
            asked = asked || text->text() == u"Close Day Register"_s;
        QVERIFY(asked);
    }

    // The permission of the visit: a sale opened for editing needs "Edit Sale".
    void permissionOfTheVisit_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("isEdit");
        QTest::addColumn<bool>("granted");
        QTest::newRow("add sale, new bill") << false << QStringList{u"Add Sale"_s} << false << true;
        QTest::newRow("add sale, editing") << false << QStringList{u"Add Sale"_s} << true << false;
        QTest::newRow("edit sale, editing") << false << QStringList{u"Edit Sale"_s} << true << true;
        QTest::newRow("administrator") << true << QStringList{} << true << true;
    }
    void permissionOfTheVisit()
    {
        QFETCH(bool, admin);
        QFETCH(QStringList, permissions);
        QFETCH(bool, isEdit);
        QFETCH(bool, granted);
        UserModel user = m_fixture->session().user();
        user.admin = admin;
        UserRoleModel role;
        role.permissions = permissions;
        user.role = role;
        m_fixture->session().user = user;
        SaleModel sale = PosV2Controller::freshSale();
        sale.id = u"S1"_s;
        route_args::PosV2 visit{.isEditMode = isEdit};
        if (isEdit)
            visit.sale = sale;
        PosV2View *view = open({1366, 768}, visit);
        QVERIFY(view);
        QCOMPARE(view->gate()->isGranted(), granted);
        if (!granted) {
            QStringList texts;
            for (const CustomText *text : view->gate()->deniedPage()->findChildren<CustomText *>())
                texts.append(text->text());
            QVERIFY(texts.contains(u"Access Denied"_s));
        }
    }

    // PageDown shows and hides the cost on every line, wherever the focus is; a dialog over the
    // screen keeps the key to itself.
    void purchaseCostKey()
    {
        QVERIFY(open({1366, 768}));
        const ProductModel tea = product(u"T"_s, 120, 90);
        controller()->addProductHandler(tea, tea.variationLines->first());
        auto *screen = shown<PosV2MediumScreenView>();
        QTRY_VERIFY(screen->cartList()->tileAt(0));
        auto *tile = qobject_cast<V2cartListItemTile *>(screen->cartList()->tileAt(0));
        QVERIFY(!tile->showsCost());
        activate();
        screen->skuField()->input()->setFocus();
        QTest::keyClick(screen->skuField()->input(), Qt::Key_PageDown);
        QVERIFY(tile->showsCost());
        QCOMPARE(tile->findChild<CustomText *>(u"cost"_s)->text(), u"Cost: \u20B990.00"_s);
        QTest::keyClick(tile->quantityEdit(), Qt::Key_PageDown);
        QVERIFY(!tile->showsCost());
        QTest::keyClick(screen->skuField()->input(), Qt::Key_PageDown, Qt::ShiftModifier);
        QVERIFY(!tile->showsCost());
    }

    // A tap on a cart line opens its price editor: a dialog on the large screens, a sheet on
    // the small page.
    void cartLineOpensThePriceEditor_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sheet");
        QTest::newRow("large") << 1366 << false;
        QTest::newRow("small") << 700 << true;
    }
    void cartLineOpensThePriceEditor()
    {
        QFETCH(int, width);
        QFETCH(bool, sheet);
        QVERIFY(open({width, 900}));
        addLines(1, 100);
        TileGrid *cart = nullptr;
        for (TileGrid *grid : m_navigator->currentWidget()->findChildren<TileGrid *>(u"posCart"_s))
            if (grid->isVisible())
                cart = grid;
        QVERIFY(cart);
        QTRY_VERIFY(cart->tileAt(0));
        QTest::mouseClick(cart->tileAt(0), Qt::LeftButton, {}, QPoint(30, 10));
        PriceEditDialogue *editor = nullptr;
        QTRY_VERIFY([&editor] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *found = top->findChild<PriceEditDialogue *>())
                    editor = found;
            return editor != nullptr;
        }());
        QCOMPARE(editor->index(), 0);
        bool inSheet = false;
        for (QWidget *w = editor; w; w = w->parentWidget())
            inSheet = inSheet || qobject_cast<BottomSheetMobile *>(w);
        QCOMPARE(inSheet, sheet);
        editor->window()->close();
    }

    // PageUp sends the drawer its pulse and says so only once the printer took it; a till with
    // no printer to take it says that instead of nothing.
    void cashDrawerKey_data()
    {
        QTest::addColumn<bool>("printerUp");
        QTest::addColumn<bool>("forInvoices");
        QTest::addColumn<bool>("printingOn");
        QTest::addColumn<QString>("message"); // empty: the printer's own failure
        QTest::addColumn<qint64>("layout");
        QTest::newRow("printer listening") << true << true << true << u"CashDrawer Open"_s << 1ll;
        QTest::newRow("printer gone") << false << true << true << QString() << 1ll;
        QTest::newRow("no invoice printer")
            << true << false << true << u"No printer is set for the cash drawer"_s << 1ll;
        QTest::newRow("printing off")
            << true << true << false << u"No printer is set for the cash drawer"_s << 1ll;
        QTest::newRow("layout 2") << true << true << true << u"CashDrawer Open"_s << 2ll;
        QTest::newRow("layout 3") << true << true << true << u"CashDrawer Open"_s << 3ll;
    }
    void cashDrawerKey()
    {
        QFETCH(bool, printerUp);
        QFETCH(bool, forInvoices);
        QFETCH(bool, printingOn);
        QFETCH(QString, message);
        QFETCH(qint64, layout);
        setLayoutSetting(layout);
        CaptureListener listener;
        QVERIFY(listener.listen());
        const quint16 port = listener.port();
        if (!printerUp)
            listener.server.close();
        PrinterConnectionManager::Options options;
        options.networkPort = port;
        options.networkTimeout = std::chrono::milliseconds(1000);
        PrinterConnectionManager manager(options);
        auto *printer =
            Container::put(new PrintInvoiceControllerV2, {.tag = {}, .permanent = true});
        printer->onInit(&manager);
        if (printingOn)
            receipt_test::printOnPosPrintersOnly(m_fixture->session());
        PrinterModel counter = receipt_test::loopbackPrinter(u"Counter"_s);
        counter.isForInvoice = forInvoices;
        PrinterStore::instance()->printers.assign({counter});

        QVERIFY(open({1366, 768}));
        auto *screen = shown<PosLargeScreenFrame>();
        activate();
        screen->skuField()->input()->setFocus();
        QTest::keyClick(screen->skuField()->input(), Qt::Key_PageUp, Qt::ShiftModifier);
        QTest::keyClick(screen->skuField()->input(), Qt::Key_PageUp);
        if (!message.isEmpty()) {
            QTRY_VERIFY(m_fixture->toasts().texts().contains(message));
        } else {
            QTRY_VERIFY(!m_fixture->toasts().texts().isEmpty());
            QTest::qWait(50);
            QVERIFY(!m_fixture->toasts().texts().contains(u"CashDrawer Open"_s));
            QVERIFY(
                !m_fixture->toasts().texts().contains(u"No printer is set for the cash drawer"_s));
        }
        const bool pulsed = printerUp && forInvoices && printingOn;
        if (pulsed)
            QTRY_COMPARE(listener.received.value(0), QByteArray::fromHex("1b70303330"));
        QCOMPARE(listener.received.size(), pulsed ? 1 : 0);
        PrinterStore::instance()->printers.clear();
    }

    // Enter looks a typed code up; on an empty field it asks nothing and the field keeps the
    // keyboard for the next code.
    void skuEnter()
    {
        m_fixture->server().onJson(
            u"GET"_s, u"product/search"_s, 200,
            R"({"success":true,"data":[{"_id":"P1","name":"Tea","isVariable":false,)"
            R"("isStockManaged":false,"inStock":0,"isEnabled":true,"isPriceFixed":false,)"
            R"("variationLines":[{"_id":"V1","salePriceInc":120,"inStock":0}]}]})");
        // The codes are looked up through the inventory's product search.
        Container::put(new InventryController, {.tag = {}, .permanent = true});
        QVERIFY(open({1366, 768}));
        auto *screen = shown<PosV2MediumScreenView>();
        QLineEdit *sku = screen->skuField()->lineEdit();
        activate();
        // The screen opens with the keyboard in the product search.
        QTRY_COMPARE(m_navigator->focusWidget(), screen->productSearch()->lineEdit());
        QTest::mouseClick(sku, Qt::LeftButton);
        QTRY_COMPARE(m_navigator->focusWidget(), sku);
        m_fixture->server().clearRequests();
        QTest::keyClick(sku, Qt::Key_Return);
        QTest::qWait(50);
        for (const FakeServer::Request &request : m_fixture->server().requests())
            QVERIFY(!request.query.hasQueryItem(u"sku"_s));
        QVERIFY(controller()->cartLines.isEmpty());
        QCOMPARE(m_navigator->focusWidget(), sku);

        QTest::keyClicks(sku, u"8901"_s);
        QTest::keyClick(sku, Qt::Key_Return);
        QTRY_VERIFY2(controller()->cartLines.size() == 1,
                     qPrintable(m_fixture->toasts().texts().join(u"|"_s)));
        bool asked = false;
        for (const FakeServer::Request &request : m_fixture->server().requests())
            asked = asked || request.query.queryItemValue(u"sku"_s) == u"8901"_s;
        QVERIFY(asked);
        QTRY_COMPARE(sku->text(), QString());
        QCOMPARE(m_navigator->focusWidget(), sku);
    }

    // The sixth line brings the cart to its end; the fifth leaves it where it is.
    void sixthLineScrollsTheCart_data() { addLayoutRows(); }
    void sixthLineScrollsTheCart()
    {
        QFETCH(qint64, layout);
        setLayoutSetting(layout);
        // Low enough that five lines of any layout fill the cart.
        QVERIFY(open({1366, 600}));
        auto *screen = shown<PosLargeScreenFrame>();
        QVERIFY(screen);
        addLines(4);
        const ProductModel fifth = product(u"F"_s, 10);
        screen->chooseProduct(fifth, false);
        QCoreApplication::processEvents();
        QScrollBar *bar = screen->cartList()->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), 0);
        const ProductModel sixth = product(u"S"_s, 10);
        screen->chooseProduct(sixth, false);
        QTRY_COMPARE(bar->value(), bar->maximum());
        QVERIFY(screen->cartList()->tileAt(5));
    }

    // The products of the category: four or three to a row, placeholders while they load, the
    // empty picture when there are none; a tap on a card adds it.
    void productGrid()
    {
        QVERIFY(open({1366, 768}));
        auto *screen = shown<PosV2MediumScreenView>();
        controller()->isCategoryLoading.set(true);
        QCOMPARE(screen->productStates()->kind(), GridStatePanel::Kind::loading);
        controller()->isCategoryLoading.set(false);
        controller()->productList.assign({});
        QCOMPARE(screen->productStates()->kind(), GridStatePanel::Kind::empty);
        QVERIFY(screen->productStates()->isVisible());
        auto *empty = screen->productStates()->findChild<QLabel *>(u"emptyText"_s);
        QVERIFY(empty && empty->isVisible());
        QCOMPARE(empty->text(), u"No Products Found"_s);

        controller()->productList.assign({product(u"A"_s, 50), product(u"B"_s, 60)});
        QTRY_VERIFY(screen->productGrid()->tileAt(1));
        QVERIFY(screen->productGrid()->isVisible());
        auto *card = qobject_cast<ProductListItemTile *>(screen->productGrid()->tileAt(1));
        QCOMPARE(card->product().id, u"B"_s);
        QTest::mouseClick(card, Qt::LeftButton);
        QTRY_COMPARE(controller()->cartLines.size(), 1);
        QCOMPARE(controller()->cartLines.at(0).product->id, u"B"_s);
    }

    // A card pressed while the products change under it (a line added by a scan, another
    // category's reply) is the card released: the tap adds the product the cashier pressed on.
    // A line added leaves the cards as they are; a new list remakes them once the button is up.
    void aTapOnACardOutlivesAChange_data()
    {
        QTest::addColumn<bool>("newList");
        QTest::newRow("a line added") << false;
        QTest::newRow("another list arrives") << true;
    }
    void aTapOnACardOutlivesAChange()
    {
        QFETCH(bool, newList);
        QVERIFY(open({1366, 768}));
        auto *screen = shown<PosV2MediumScreenView>();
        controller()->productList.assign({product(u"A"_s, 50), product(u"B"_s, 60)});
        QTRY_VERIFY(screen->productGrid()->tileAt(1));
        screen->chooseProduct(controller()->productList.at(0), false);
        QTRY_COMPARE(controller()->cartLines.size(), 1);

        QPointer<QWidget> card = screen->productGrid()->tileAt(1);
        QTest::mousePress(card, Qt::LeftButton);
        if (newList)
            controller()->productList.assign({product(u"C"_s, 70), product(u"D"_s, 80)});
        else
            screen->chooseProduct(product(u"S"_s, 10), false);
        // The grid's own remake waits a turn of the event loop; give it several.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        QVERIFY2(card, "the pressed card was deleted before its release");
        QTest::mouseRelease(card, Qt::LeftButton);
        QTRY_COMPARE(controller()->cartLines.size(), newList ? 2 : 3);
        QCOMPARE(controller()->cartLines.get().last().product->id, u"B"_s);

        const auto shownSecond = [screen] {
            auto *tile = qobject_cast<ProductListItemTile *>(screen->productGrid()->tileAt(1));
            return tile ? tile->product().id : QString();
        };
        QTRY_COMPARE(shownSecond(), newList ? u"D"_s : u"B"_s);
        // Only a new list makes new cards: lines added cost no screenful of them.
        QCOMPARE(screen->productGrid()->tileAt(1) == card.data(), !newList);
    }

    // A product stocked at two places asks which line to sell, offers only this place's line and
    // adds the one taken; the pick is not lost silently.
    void productWithSeveralLinesAsks()
    {
        QVERIFY(open({1366, 768}));
        auto *screen = shown<PosV2MediumScreenView>();
        ProductModel tea = product(u"T"_s, 120);
        ProductVariationModel here = tea.variationLines->first();
        here.location = u"L1"_s;
        ProductVariationModel there = here;
        there.id = u"V-T2"_s;
        there.location = u"L2"_s;
        tea.variationLines = QList{here, there};
        controller()->productList.assign({tea});
        QTRY_VERIFY(screen->productGrid()->tileAt(0));
        QTest::mouseClick(screen->productGrid()->tileAt(0), Qt::LeftButton);
        SelectVariationView *chooser = nullptr;
        QTRY_VERIFY(
            found(chooser, CustomDialogue::topmost()
                               ? CustomDialogue::topmost()->findChild<SelectVariationView *>()
                               : nullptr));
        QCOMPARE(chooser->table()->model()->rowCount(), 1);
        QAbstractItemView *rows = chooser->table()->view();
        const int sku = chooser->table()->model()->columnOf(u"sku"_s);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                          rows->visualRect(rows->model()->index(0, sku)).center());
        QTRY_COMPARE(controller()->cartLines.size(), 1);
        QCOMPARE(controller()->cartLines.at(0).variationId->id, here.id);
    }

    // Tapping a category redraws the column under the tapped cell; the tap still selects it.
    void categoryTap()
    {
        auto *inventory = new InventryController;
        Container::put(inventory, {.tag = {}, .permanent = true});
        CategoryModel drinks;
        drinks.id = u"C1"_s;
        drinks.name = u"Drinks"_s;
        CategoryModel snacks;
        snacks.id = u"C2"_s;
        snacks.name = u"Snacks"_s;
        inventory->categories.update([&](QList<CategoryModel> &list) { list = {drinks, snacks}; });
        QVERIFY(open({1366, 768}));
        auto *screen = shown<PosV2MediumScreenView>();
        QTRY_VERIFY(screen->categoryList()->tileAt(1));
        QTest::mouseClick(screen->categoryList()->tileAt(1), Qt::LeftButton);
        QTRY_COMPARE(controller()->selectedCategoryIndex(), 1);
    }

    // The categories box follows the inventory's list, however late it loads: the screen may
    // be built before the list arrives, before the inventory's controller is made at all, or
    // stay open while the list loads again with one more category.
    void categoriesThatArriveLater_data()
    {
        QTest::addColumn<bool>("inventoryFirst");
        QTest::addColumn<bool>("loadedFirst");
        QTest::newRow("the list loads after the screen") << true << false;
        QTest::newRow("the inventory comes after the screen") << false << false;
        QTest::newRow("the list loads again") << true << true;
    }
    void categoriesThatArriveLater()
    {
        QFETCH(bool, inventoryFirst);
        QFETCH(bool, loadedFirst);
        const auto category = [](const QString &id, const QString &name) {
            CategoryModel c;
            c.id = id;
            c.name = name;
            return c;
        };
        const auto makeInventory = [] {
            auto *inventory = new InventryController;
            Container::put(inventory, {.tag = {}, .permanent = true});
            return inventory;
        };
        InventryController *inventory = inventoryFirst ? makeInventory() : nullptr;
        if (loadedFirst)
            inventory->categories.update(
                [&](QList<CategoryModel> &list) { list = {category(u"C1"_s, u"Drinks"_s)}; });
        QVERIFY(open({1366, 768}));
        auto *screen = shown<PosV2MediumScreenView>();
        QVERIFY(screen);
        QCOMPARE(screen->categoryList()->tileAt(0) != nullptr, loadedFirst);
        if (!inventory)
            inventory = makeInventory();
        inventory->categories.update([&](QList<CategoryModel> &list) {
            list = {category(u"C1"_s, u"Drinks"_s), category(u"C2"_s, u"Snacks"_s)};
        });
        QTRY_VERIFY(screen->categoryList()->tileAt(1));
        QVERIFY(!screen->categoryList()->tileAt(2));
    }

    // Amounts in the plain decimal form on the large screens and with two decimals on the
    // small page; the large variant has the "Discount:" row, the medium one the chip only.
    // A saved bill empties the cart, and the total with it.
    void totals_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("price");
        QTest::addColumn<int>("discountType"); // 1: an amount, 2: a percentage
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("total");
        const QList<std::pair<const char *, int>> widths{
            {"large", 1366}, {"medium", 1365}, {"small", 700}};
        for (const auto &[name, width] : widths) {
            QTest::addRow("%s, whole", name) << width << 120.0 << 1 << QString() << u"120.00"_s;
            QTest::addRow("%s, 23.085", name) << width << 25.65 << 2 << u"10"_s << u"23.09"_s;
            QTest::addRow("%s, 640.44 - 9.29", name)
                << width << 640.44 << 1 << u"9.29"_s << u"631.15"_s;
            QTest::addRow("%s, 333.33 less 10 %%", name)
                << width << 333.33 << 2 << u"10"_s << u"300.00"_s;
        }
    }
    // Every layout and the payment panel show the bill's total as one text: rounded on its
    // decimal digits at the business's places. The large variant has the "Discount:" row, the
    // medium one the chip only; a saved bill empties the cart, and the total with it.
    void totals()
    {
        QFETCH(int, width);
        QFETCH(double, price);
        QFETCH(int, discountType);
        QFETCH(QString, discount);
        QFETCH(QString, total);
        QVERIFY(open({width, 900}));
        addLines(1, price);
        controller()->billDiscountType.set(discountType);
        controller()->billDiscountController.setValue(discount);
        controller()->viewRefresh.refresh();
        QWidget *layout = m_navigator->currentWidget();
        QTRY_VERIFY(layout->findChild<CustomText *>(u"totalAmount"_s));
        CustomText *shown = nullptr;
        for (CustomText *text : layout->findChildren<CustomText *>(u"totalAmount"_s))
            if (text->isVisible())
                shown = text;
        QVERIFY(shown);
        QTRY_COMPARE(shown->text(), u"\u20B9"_s + total);
        TotalSection panel(*controller(), width < 768);
        QCOMPARE(panel.totalValue()->text(), total);
        const QPointer<CustomText> totalText(shown);
        controller()->resetHandler();
        QCoreApplication::processEvents();
        QVERIFY(totalText);
        QCOMPARE(totalText->text(), u"\u20B90.00"_s);
        bool discountRow = false;
        for (const CustomText *text : layout->findChildren<CustomText *>())
            discountRow = discountRow || (text->isVisible() && text->text() == u"Discount:"_s);
        QCOMPARE(discountRow, width >= 1366);
    }

    // In order mode, the order button of a sale being edited only says "Already Invoiced".
    void orderModeWhileEditing()
    {
        SaleModel sale = PosV2Controller::freshSale();
        sale.id = u"S1"_s;
        QVERIFY(open({1366, 768}, route_args::PosV2{.isEditMode = true, .sale = sale}));
        // The permission of the visit changes with the mode: the screen is built anew.
        controller()->isOrderMode.set(true);
        PosV2MediumScreenView *screen = nullptr;
        QTRY_VERIFY(found(screen, shown<PosV2MediumScreenView>()) &&
                    screen->orderButton()->isVisible());
        QCOMPARE(screen->itemsTitle()->text(), u"Order Items"_s);
        QVERIFY(screen->tablePicker()->isVisible());
        m_fixture->toasts().clear();
        screen->orderButton()->click();
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Already Invoiced"_s});
        QTest::qWait(20);
        QVERIFY(!CustomDialogue::topmost());
        controller()->isOrderMode.set(false);
        QTRY_VERIFY(found(screen, shown<PosV2MediumScreenView>()) &&
                    !screen->orderButton()->isVisible());
        QVERIFY(!screen->tablePicker()->isVisible());
        QCOMPARE(screen->itemsTitle()->text(), u"Invoice Items"_s);
    }

    // The screen as the cashier sees it, with cards and lines, light and dark at each size;
    // the small page's search page too.
    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        QVERIFY(open(size));
        QList<ProductModel> products;
        for (int i = 0; i < 9; ++i)
            products.append(product(u"G%1"_s.arg(i), 40 + 5 * i, 30));
        controller()->productList.assign(products);
        addLines(3, 120);
        controller()->showPurchaseCost.set(true);
        QTest::qWait(100);
        const QString suffix =
            u"%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());
        look_test::saveScreenshot(m_navigator.get(), u"pos_screen_"_s + suffix);
        if (auto *page = shown<PosV2MobileView>()) {
            QTest::mouseClick(page->searchBox(), Qt::LeftButton);
            QTRY_COMPARE(m_navigator->currentRoute(), u"Posv2SearchProductView"_s);
            QTest::qWait(100);
            look_test::saveScreenshot(m_navigator.get(), u"pos_search_page_"_s + suffix);
        }
    }

    // Every round icon button of the screen and of the small page's search page, and the search
    // box's icon, stands out from what it is drawn on, in both modes.
    void iconsStandOut_data() { look_test::addLookRows(); }
    void iconsStandOut()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        QVERIFY(open(size));
        QTest::qWait(50);
        const auto check = [this](QWidget *page, const QList<QWidget *> &icons) {
            const QImage shot = m_navigator->grab().toImage();
            for (QWidget *icon : icons)
                if (icon->isVisible())
                    QVERIFY2(greyRangeInMiddle(shot, m_navigator.get(), icon) > 80,
                             qPrintable(QLatin1String(icon->metaObject()->className()) + u' ' +
                                        icon->objectName() + u' ' + icon->accessibleName() +
                                        u" on "_s + page->objectName()));
        };
        QWidget *screen = m_navigator->currentWidget();
        const QList<RoundedIconButton *> buttons = screen->findChildren<RoundedIconButton *>();
        QVERIFY(!buttons.isEmpty());
        check(screen, {buttons.cbegin(), buttons.cend()});
        if (QTest::currentTestFailed())
            return;
        if (auto *page = shown<PosV2MobileView>()) {
            QTest::mouseClick(page->searchBox(), Qt::LeftButton);
            QTRY_COMPARE(m_navigator->currentRoute(), u"Posv2SearchProductView"_s);
            auto *search = qobject_cast<Posv2SearchProductView *>(m_navigator->currentWidget());
            QVERIFY(search);
            QTest::qWait(50);
            QList<QWidget *> icons;
            for (RoundedIconButton *button : search->findChildren<RoundedIconButton *>())
                icons.append(button);
            // The search box's own icon, in front of its text.
            QLabel *lens = nullptr;
            for (QLabel *label : search->searchEdit()->parentWidget()->findChildren<QLabel *>())
                if (!label->pixmap().isNull())
                    lens = label;
            QVERIFY(lens);
            icons.append(lens);
            check(search, icons);
        }
    }

    // The small page: its title, the order switch that picks the payment tab, and the search
    // page its search box opens, which clears its text on leaving.
    void smallScreen()
    {
        QVERIFY(open({700, 900}));
        auto *page = shown<PosV2MobileView>();
        QVERIFY(page);
        QCOMPARE(page->title(), u"Add Sale"_s);
        QTest::mouseClick(page->orderModeSwitch(), Qt::LeftButton);
        QVERIFY(controller()->isOrderMode());
        QCOMPARE(controller()->paymentTabIndex(), 3);
        // The mode changes the permission of the visit: the page is built anew.
        QTRY_VERIFY(found(page, shown<PosV2MobileView>()) && page->orderModeSwitch()->value());
        QTest::mouseClick(page->orderModeSwitch(), Qt::LeftButton);
        QVERIFY(!controller()->isOrderMode());
        QCOMPARE(controller()->paymentTabIndex(), 0);

        controller()->productList.assign({product(u"A"_s, 50)});
        QTRY_VERIFY(found(page, shown<PosV2MobileView>()) && !page->orderModeSwitch()->value());
        QTest::mouseClick(page->searchBox(), Qt::LeftButton);
        QTRY_COMPARE(m_navigator->currentRoute(), u"Posv2SearchProductView"_s);
        auto *search = qobject_cast<Posv2SearchProductView *>(m_navigator->currentWidget());
        QVERIFY(search);
        QVERIFY(!search->summaryBar()->isVisible());
        QTRY_VERIFY(search->productRows()->tileAt(0));
        QAbstractButton *add =
            search->productRows()->tileAt(0)->findChild<QAbstractButton *>(u"rowAdd"_s);
        QVERIFY(add);
        add->click();
        QTRY_COMPARE(controller()->cartLines.size(), 1);
        QTRY_VERIFY(search->summaryBar()->isVisible());
        QCOMPARE(search->summaryQuantity()->text(), u"1.00 Qty"_s);
        QCOMPARE(search->summaryTotal()->text(), u"\u20B950.00"_s);
        // In the bill and not variable: the stepper takes the place of "Add".
        QTRY_VERIFY(search->productRows()->tileAt(0) &&
                    search->productRows()->tileAt(0)->findChild<QWidget *>(u"rowPlus"_s));
        QTest::mouseClick(search->productRows()->tileAt(0)->findChild<QWidget *>(u"rowPlus"_s),
                          Qt::LeftButton);
        QTRY_COMPARE(controller()->dependency(u"quantity", 0), u"2.0"_s);

        controller()->searchController.setValue(u"tea"_s);
        QTest::mouseClick(search->summaryBar(), Qt::LeftButton);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/pos-v2"_s);
        QTRY_COMPARE(controller()->searchController.value(), QString());
    }
};

ORVANE_TEST_MAIN(TstPosV2Screen)
#include "tst_pos_v2_screen.moc"
