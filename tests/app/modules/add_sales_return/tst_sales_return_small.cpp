// The sales return on a small window, by touch: the product search page with its pages and its
// bar, the cart's tiles and their steps, the line sheet, and the confirmation sheet that saves.
#include "app/core/container.h"
#include "app/helpers/pos_list_tiles.h"
#include "app/modules/add_sales_return/add_sales_return_screens.h"
#include "app/modules/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/modules/add_sales_return/views/add_sale_return_mobile_view.h"
#include "app/modules/add_sales_return/views/add_sale_return_product_search_view.h"
#include "app/modules/pending/pending_screens.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/date_time_pickers.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/tile_grid.h"
#include "sales_return_test_support.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>

using namespace Qt::StringLiterals;
using namespace sales_return_test;

class TstSalesReturnSmall : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenVisit> m_visit;

    AddSalesReturnController *controller() const
    {
        return Container::find<AddSalesReturnController>();
    }
    AddSaleReturnMobileViewView *open()
    {
        m_visit->navigator->resize(700, 900);
        PageStack::push(routes::addSalesReturn);
        AddSaleReturnMobileViewView *screen = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            screen =
                m_visit->navigator->currentWidget()->findChild<AddSaleReturnMobileViewView *>();
            return screen && screen->isVisible();
        });
        return shown ? screen : nullptr;
    }
    AddSaleReturnProductSearchView *searchPage() const
    {
        return qobject_cast<AddSaleReturnProductSearchView *>(m_visit->navigator->currentWidget());
    }
    template<typename T>
    static T *topLevel()
    {
        // Windows of their own, and the sheets drawn inside the window.
        for (QWidget *top : QApplication::allWidgets())
            if (auto *found = qobject_cast<T *>(top); found && found->isVisible())
                return found;
        return nullptr;
    }
    void addLine(const ProductModel &p, const QString &quantity = u"1"_s)
    {
        controller()->addProductHandler(p, p.variationLines->first());
        controller()->setEntryText(&ReturnLine::quantity, quantity);
        controller()->subTotalAmountHandler(true);
        QVERIFY(controller()->confirmAddProductHandler());
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerAddSalesReturnScreens();
    }
    void init()
    {
        m_visit = std::make_unique<ScreenVisit>();
        QVERIFY(m_visit->start());
    }
    void cleanup()
    {
        QList<QPointer<QWidget>> tops;
        for (QWidget *top : QApplication::allWidgets())
            if (qobject_cast<BottomSheetMobile *>(top) || qobject_cast<QDialog *>(top))
                tops.append(top);
        for (const QPointer<QWidget> &top : tops)
            delete top.data();
        m_visit.reset();
    }

    // The page opens on "No Products Found" until a search; 25 results fit one page, a 26th
    // gives the pager and a second page of one tile; leaving empties the search box.
    void searchPages()
    {
        AddSaleReturnMobileViewView *screen = open();
        QVERIFY(screen);
        screen->openSearchPage();
        QTRY_VERIFY(searchPage());
        AddSaleReturnProductSearchView *page = searchPage();
        QTRY_COMPARE(page->states()->kind(), GridStatePanel::Kind::empty);
        QVERIFY(page->states()->isVisible());
        QList<ProductModel> found;
        for (int i = 0; i < 26; ++i)
            found.append(product(u"P%1"_s.arg(i)));
        m_visit->lookup.searchReply = found.mid(0, 25);
        QTest::keyClicks(page->searchEdit(), u"p"_s);
        QTRY_COMPARE(page->shownProducts().size(), 25);
        QCOMPARE(m_visit->lookup.searches.last().text, u"p"_s);
        QVERIFY(!page->pager()->isVisible());
        m_visit->lookup.searchReply = found;
        QTest::keyClicks(page->searchEdit(), u"r"_s);
        QTRY_VERIFY(page->pager()->isVisible());
        QCOMPARE(page->pageNumber()->text(), u"1"_s);
        controller()->search.nextPageHandler();
        QCOMPARE(page->pageNumber()->text(), u"2"_s);
        QTRY_COMPARE(page->shownProducts().size(), 1);
        QTRY_COMPARE(page->productTiles()->count(), 1);
        page->leave();
        QTRY_VERIFY(!searchPage());
        QCOMPARE(controller()->search.searchController(), QString());
        QCOMPARE(controller()->search.categoryFilter(), u"all"_s);
        QTRY_COMPARE(m_visit->lookup.searches.last().text, QString());
    }

    // "Add" on a tile puts the product into the cart; the tile then steps its quantity, and
    // minus at 1 takes the line out again. The bar shows the cart's quantity and amount and
    // hides with an empty cart.
    void tilesAndBar()
    {
        AddSaleReturnMobileViewView *screen = open();
        QVERIFY(screen);
        controller()->gstType = u"LGST"_s;
        m_visit->lookup.searchReply = {product(u"P1"_s), product(u"P2"_s, 50)};
        screen->openSearchPage();
        QTRY_VERIFY(searchPage());
        AddSaleReturnProductSearchView *page = searchPage();
        QTest::keyClicks(page->searchEdit(), u"p"_s);
        QTRY_COMPARE(page->productTiles()->count(), 2);
        QVERIFY(!page->summaryBar()->isVisible());
        QTRY_VERIFY(page->productTiles()->tileAt(0));
        auto *add = page->productTiles()->tileAt(0)->findChild<QAbstractButton *>(u"rowAdd"_s);
        QVERIFY(add);
        add->click();
        QTRY_COMPARE(controller()->itemLines.size(), 1);
        QTRY_VERIFY(page->summaryBar()->isVisible());
        QCOMPARE(page->summaryQuantity()->text(), u"1.0 Qty"_s);
        QCOMPARE(page->summaryTotal()->text(), u"₹100.00"_s);
        QTRY_VERIFY(page->productTiles()->tileAt(0) &&
                    page->productTiles()->tileAt(0)->findChild<QAbstractButton *>(u"rowPlus"_s));
        page->productTiles()->tileAt(0)->findChild<QAbstractButton *>(u"rowPlus"_s)->click();
        page->productTiles()->tileAt(0)->findChild<QAbstractButton *>(u"rowPlus"_s)->click();
        QTRY_COMPARE(page->summaryQuantity()->text(), u"3.0 Qty"_s);
        QCOMPARE(page->summaryTotal()->text(), u"₹300.00"_s);
        QCOMPARE(page->productTiles()->tileAt(0)->findChild<QLineEdit *>(u"rowQuantity"_s)->text(),
                 u"3.0"_s);
        controller()->setLineText(0, &ReturnLine::quantity, u"1"_s);
        page->productTiles()->tileAt(0)->findChild<QAbstractButton *>(u"rowMinus"_s)->click();
        QTRY_VERIFY(controller()->itemLines.isEmpty());
        QTRY_VERIFY(page->productTiles()->tileAt(0) &&
                    page->productTiles()->tileAt(0)->findChild<QAbstractButton *>(u"rowAdd"_s));
        QVERIFY(!page->summaryBar()->isVisible());
    }

    // The cart's tiles: minus at "1.0" removes the line; the line sheet's quantity works the
    // line out as it is typed.
    void cartTilesAndLineSheet()
    {
        AddSaleReturnMobileViewView *screen = open();
        QVERIFY(screen);
        controller()->gstType = u"LGST"_s;
        addLine(product(u"P1"_s), u"2"_s);
        addLine(product(u"P2"_s), u"1.0"_s);
        QTRY_COMPARE(screen->cart()->count(), 2);
        QCOMPARE(screen->totalText()->text(), u"₹300.00"_s);
        QTRY_VERIFY(screen->cart()->tileAt(1));
        auto *tile = qobject_cast<CartListItemTile *>(screen->cart()->tileAt(1));
        QVERIFY(tile);
        QCOMPARE(tile->quantityEdit()->text(), u"1.0"_s);
        tile->minusButton()->click();
        QTRY_COMPARE(controller()->itemLines.size(), 1);
        QTRY_COMPARE(screen->totalText()->text(), u"₹200.00"_s);

        BottomSheetMobile *sheet = screen->openLineSheet(0);
        QVERIFY(sheet);
        auto *quantity = sheet->findChild<CustomInputFormField *>(u"sheetQty"_s);
        QTRY_VERIFY(quantity->lineEdit()->hasFocus());
        quantity->lineEdit()->selectAll();
        QTest::keyClicks(quantity->lineEdit(), u"3"_s);
        QCOMPARE(controller()->itemLines.at(0).quantity.text, u"3"_s);
        QCOMPARE(sheet->findChild<CustomInputFormField *>(u"sheetSubtotal"_s)->text(), u"300.00"_s);
        QCOMPARE(sheet->findChild<CustomInputFormField *>(u"sheetTax"_s)->text(), u"45.76"_s);
        QTRY_COMPARE(screen->totalText()->text(), u"₹300.00"_s);
    }

    // A cart tile's plus or minus works the tile and the total out at once; Confirm then sends
    // the quantity and the total they show.
    void tileStepsSavedAsShown_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("total");
        QTest::newRow("plus") << true << u"3.0"_s << u"₹400.00"_s;
        QTest::newRow("minus") << false << u"1.0"_s << u"₹200.00"_s;
    }
    void tileStepsSavedAsShown()
    {
        QFETCH(bool, plus);
        QFETCH(QString, quantity);
        QFETCH(QString, total);
        AddSaleReturnMobileViewView *screen = open();
        QVERIFY(screen);
        controller()->gstType = u"LGST"_s;
        addLine(product(u"P1"_s), u"2"_s);
        addLine(product(u"P2"_s), u"1"_s);
        QTRY_COMPARE(screen->totalText()->text(), u"₹300.00"_s);
        CartListItemTile *tile = nullptr;
        QTRY_VERIFY(found(tile, qobject_cast<CartListItemTile *>(screen->cart()->tileAt(0))));
        QTest::mouseClick(plus ? tile->plusButton() : tile->minusButton(), Qt::LeftButton);
        QTRY_COMPARE(screen->totalText()->text(), total);
        const auto tileQuantity = [&] {
            auto *now = qobject_cast<CartListItemTile *>(screen->cart()->tileAt(0));
            return now ? now->quantityEdit()->text() : QString();
        };
        QTRY_COMPARE(tileQuantity(), quantity);
        AccountModel a;
        a.id = u"A1"_s;
        a.name = u"Anu"_s;
        controller()->customer.setValue(a);
        m_visit->session->server().onJson(u"POST"_s, u"sale/return"_s, 200, R"({"success":true})");
        BottomSheetMobile *sheet = screen->openConfirmSheet();
        QVERIFY(sheet);
        auto *confirm = sheet->findChild<QAbstractButton *>(u"confirmSave"_s);
        QVERIFY(confirm);
        confirm->click();
        QTRY_VERIFY(m_visit->session->server().lastRequest(u"POST"_s, u"sale/return"_s));
        const QJsonObject body =
            QJsonDocument::fromJson(
                m_visit->session->server().lastRequest(u"POST"_s, u"sale/return"_s)->body)
                .object();
        QCOMPARE(u"₹"_s + QString::number(body.value(u"finalTotal"_s).toDouble(), 'f', 2), total);
        QCOMPARE(QString::number(
                     body.value(u"itemLines"_s).toArray().at(0)[u"quantity"_s].toDouble(), 'f', 1),
                 quantity);
    }

    // The confirmation sheet: a date and a time picked give "05-03-2025 14:30"; "Confirm" closes
    // the sheet and saves.
    void confirmSheet()
    {
        AddSaleReturnMobileViewView *screen = open();
        QVERIFY(screen);
        addLine(product(u"P1"_s));
        AccountModel a;
        a.id = u"A1"_s;
        a.name = u"Anu"_s;
        controller()->customer.setValue(a);
        BottomSheetMobile *sheet = screen->openConfirmSheet();
        QVERIFY(sheet);
        auto *date = sheet->findChild<CustomInputFormField *>(u"sheetDate"_s);
        QVERIFY(date);
        QCoro::connect(screen->selectDateAndTime(), screen, [] {});
        QTRY_VERIFY(topLevel<DatePickerDialog>());
        DatePickerDialog *days = topLevel<DatePickerDialog>();
        days->calendar()->setSelectedDate(QDate(2025, 3, 5));
        days->accept();
        QTRY_VERIFY(topLevel<TimePickerDialog>());
        TimePickerDialog *clock = topLevel<TimePickerDialog>();
        clock->timeEdit()->setTime(QTime(14, 30));
        clock->accept();
        QTRY_COMPARE(date->text(), u"05-03-2025 14:30"_s);
        m_visit->session->server().onJson(u"POST"_s, u"sale/return"_s, 200, R"({"success":true})");
        auto *confirm = sheet->findChild<QAbstractButton *>(u"confirmSave"_s);
        QVERIFY(confirm);
        QPointer<BottomSheetMobile> guard(sheet);
        confirm->click();
        QTRY_COMPARE(m_visit->session->toasts().texts(),
                     QStringList{u"Sale return has been saved successfully"_s});
        QTRY_VERIFY(!guard || !guard->isVisible());
        const QByteArray body = m_visit->session->server().requests().last().body;
        QVERIFY(body.contains("\"saleDate\":\"2025-03-05T14:30:00.000\""));
    }

    void smallLooks_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void smallLooks()
    {
        QFETCH(bool, dark);
        look_test::useTheme(1, dark);
        AddSaleReturnMobileViewView *screen = open();
        QVERIFY(screen);
        addLine(product(u"P1"_s), u"2"_s);
        addLine(product(u"P2"_s, 45.5), u"1"_s);
        QTest::qWait(100);
        const QString mode = dark ? u"dark"_s : u"light"_s;
        look_test::saveScreenshot(m_visit->navigator.get(),
                                  u"sales_return_small_%1_700x900"_s.arg(mode));
        m_visit->lookup.searchReply = {product(u"P1"_s), product(u"P3"_s, 60),
                                       product(u"P4"_s, 12)};
        screen->openSearchPage();
        QTRY_VERIFY(searchPage());
        QTest::keyClicks(searchPage()->searchEdit(), u"p"_s);
        QTRY_COMPARE(searchPage()->productTiles()->count(), 3);
        QTest::qWait(100);
        look_test::saveScreenshot(m_visit->navigator.get(),
                                  u"sales_return_search_%1_700x900"_s.arg(mode));
        searchPage()->leave();
        QTRY_VERIFY(!searchPage());
        screen->openConfirmSheet();
        QTest::qWait(150);
        if (auto *sheet = topLevel<BottomSheetMobile>())
            look_test::saveScreenshot(sheet, u"sales_return_confirm_%1_700x900"_s.arg(mode));
    }
};

ORVANE_TEST_MAIN(TstSalesReturnSmall)
#include "tst_sales_return_small.moc"
