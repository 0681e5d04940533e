// The purchase return as a clerk meets it on a large window: opened from a purchase's "Purchase
// Return" and a return's "Edit" with the purchase's lines, the layout by width, the gate of its
// right, a figure worked out as its cell is left, the totals bar, Alt+Enter, the question on
// leaving, and how it looks.
#include "../add_purchase/purchase_test_support.h"
#include "app/core/container.h"
#include "app/helpers/location_dropdown.h"
#include "app/helpers/pos_list_tiles.h"
#include "app/modules/add_purchase_return/add_purchase_return_screens.h"
#include "app/modules/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/add_purchase_return/views/add_purchase_return_largescreen_view.h"
#include "app/modules/add_purchase_return/views/add_purchase_return_mobile_view.h"
#include "app/modules/add_purchase_return/views/add_purchase_return_view.h"
#include "app/modules/add_purchase_return/views/add_purhase_return_product_search_view.h"
#include "app/modules/add_purchase_return/views/return_batch_views.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/purchases/widgets/purchase_actions.h"
#include "app/utils/formatting.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_app_bar.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/date_time_pickers.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/tile_grid.h"
#include "app/widgets/totals_bar.h"
#include "support/found.h"
#include "support/golden_body.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <boost/json.hpp>

using namespace Qt::StringLiterals;
using namespace purchase_test;
using Column = AddPurchaseReturnLargescreenView::Column;

namespace {

// A purchase of two and three units of two plain products.
PurchaseModel boughtPurchase()
{
    PurchaseModel p;
    p.id = u"PUR1"_s;
    p.location = u"L1"_s;
    p.supplier = supplier();
    p.discount = 0;
    p.freightCharges = 0;
    p.gstType = u"LGST"_s;
    p.voucherNo = u"PUR-0001"_s;
    QList<purchase_model::ItemLine> lines;
    for (const auto &[id, qty] : {std::pair(u"P1"_s, 2.0), std::pair(u"P2"_s, 3.0)}) {
        purchase_model::ItemLine line;
        line.product = product(id);
        line.variations = line.product->variationLines;
        line.variationLines = {{id + u"-v"_s, qty}};
        line.qty = qty;
        line.unitPriceExcTax = 100;
        line.itemTax = 18;
        lines.append(line);
    }
    p.itemLines = lines;
    return p;
}

// A product kept in two stored batches, sizes M and L.
ProductModel keptInBatches()
{
    ProductModel p = product(u"T1"_s);
    VariationModel size;
    size.id = u"size"_s;
    size.name = u"Size"_s;
    p.variations = QList<VariationModel>{size};
    QList<ProductVariationModel> batches;
    for (const auto &[id, value, mrp] :
         {std::tuple(u"B1"_s, u"M"_s, 320.0), std::tuple(u"B2"_s, u"L"_s, 360.0)}) {
        ProductVariationModel batch;
        batch.id = id;
        batch.subSku = u"TWL-"_s + value;
        batch.product = u"T1"_s;
        batch.location = u"L1"_s;
        batch.mrpInc = mrp;
        batch.salePriceInc = mrp - 40;
        batch.purchasePriceExc = 100;
        product_variation_model::Variation given;
        given.id = size;
        given.value = value;
        batch.variation1 = given;
        batches.append(batch);
    }
    p.variationLines = batches;
    return p;
}

SelectVariationPurchaseReturnView *batchSheet()
{
    CustomDialogue *top = CustomDialogue::topmost();
    return top ? qobject_cast<SelectVariationPurchaseReturnView *>(top->view()) : nullptr;
}

} // namespace

class TstPurchaseReturnScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenVisit> m_visit;

    AddPurchaseReturnController *controller() const
    {
        return Container::find<AddPurchaseReturnController>();
    }
    AddPurchaseReturnView *shown(QSize size)
    {
        m_visit->navigator->resize(size);
        return m_visit->shownEntry<AddPurchaseReturnView>();
    }
    AddPurchaseReturnLargescreenView *open(std::optional<route_args::AddPurchaseReturn> arguments,
                                           QSize size = {1366, 768})
    {
        if (arguments)
            PageStack::push(routes::addPurchaseReturn, *arguments);
        else
            PageStack::push(routes::addPurchaseReturn);
        return ScreenVisit::layoutOf<AddPurchaseReturnLargescreenView>(shown(size));
    }
    template<typename T>
    static T *topLevel()
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<T *>(top); found && found->isVisible())
                return found;
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerAddPurchaseReturnScreens();
    }
    void init()
    {
        m_visit = std::make_unique<ScreenVisit>();
        QVERIFY(m_visit->start());
    }
    void cleanup() { m_visit.reset(); }

    // The purchases' actions open the entry: a purchase's "Purchase Return" with its lines and
    // the opener's reload run when the entry goes; a return's "Edit" as an edit, its title
    // without the location picker; the returns list's "Add New" blank.
    void handOver_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("title");
        QTest::newRow("return of a purchase")
            << u"return"_s << false << 2 << u"Add Purchase Return"_s;
        QTest::newRow("edit of a return") << u"edit"_s << true << 2 << u"Edit Purchase Return"_s;
        QTest::newRow("a new return") << u"new"_s << false << 0 << u"Add Purchase Return"_s;
    }
    void handOver()
    {
        QFETCH(QString, action);
        QFETCH(bool, edit);
        QFETCH(int, lines);
        QFETCH(QString, title);
        int reloads = 0;
        const auto reload = [&reloads] { ++reloads; };
        PurchaseModel stored = boughtPurchase();
        if (action == u"edit") {
            stored.isPurchaseReturn = true;
            stored.id = u"RET1"_s;
            purchase_actions::edit(stored, reload);
        } else if (action == u"return") {
            purchase_actions::purchaseReturn(stored, reload);
        } else {
            purchase_actions::newReturn(reload);
        }
        AddPurchaseReturnView *view = shown({1366, 768});
        QVERIFY(view);
        auto *screen = qobject_cast<AddPurchaseReturnLargescreenView *>(view->layoutView());
        QVERIFY(screen);
        QCOMPARE(controller()->isEdit(), edit);
        QCOMPARE(controller()->itemLines.size(), lines);
        if (lines)
            QCOMPARE(controller()->itemLines.at(1).quantity.text, u"3.00"_s);
        QCOMPARE(screen->title(), title);
        QCOMPARE(screen->locationPicker() != nullptr, !edit);
        controller()->itemLines.clear();
        PageStack::back();
        QTRY_COMPARE(reloads, 1);
    }

    // From 768 pixels the large layout, below them the small one.
    void layoutByWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("large");
        QTest::newRow("768") << 768 << true;
        QTest::newRow("767") << 767 << false;
    }
    void layoutByWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, large);
        PageStack::push(routes::addPurchaseReturn);
        AddPurchaseReturnView *view = shown({width, 900});
        QVERIFY(view);
        QCOMPARE(qobject_cast<AddPurchaseReturnLargescreenView *>(view->layoutView()) != nullptr,
                 large);
        QCOMPARE(qobject_cast<AddPurchaseReturnMobileViewView *>(view->layoutView()) != nullptr,
                 !large);
    }

    // On a small window: minus lowers a line, Save asks the document's fields, Confirm without
    // a supplier is refused and sends nothing, and with one sends the return and leaves.
    void smallWindowConfirm()
    {
        PageStack::push(routes::addPurchaseReturn,
                        route_args::AddPurchaseReturn{false, boughtPurchase(), {}});
        AddPurchaseReturnView *view = shown({700, 900});
        QVERIFY(view);
        auto *screen = qobject_cast<AddPurchaseReturnMobileViewView *>(view->layoutView());
        QVERIFY(screen);
        AddPurchaseReturnController *c = controller();
        QCOMPARE(screen->totalText()->text(), u"₹590.00"_s);
        c->decrement(1);
        QCOMPARE(c->itemLines.at(1).quantity.text, u"2.0"_s);
        QTRY_COMPARE(screen->totalText()->text(), u"₹472.00"_s);
        look_test::saveScreenshot(m_visit->navigator.get(), u"purchase_return_small_700x900"_s);
        c->supplier.setValue(std::nullopt);
        m_visit->session->server().onJson(u"POST"_s, u"purchase/return"_s, 200,
                                          R"({"success":true})");
        m_visit->session->server().clearRequests();
        QPointer<BottomSheetMobile> sheet = screen->openConfirmationSheet();
        QVERIFY(sheet);
        // The date is picked on the calendar: a cancelled one changes nothing, a picked day is
        // shown and sent.
        auto *date = sheet->findChild<CustomInputFormField *>(u"confirmDate"_s);
        QVERIFY(date);
        QCOMPARE(date->text(), formatting::date(QDate::currentDate(), u"dd-MM-yyyy"));
        QVERIFY(date->lineEdit()->isReadOnly());
        const auto calendar = [&](QDate day, bool pick) {
            QCoro::connect(screen->selectDateAndTime(), screen, [] {});
            DatePickerDialog *days = nullptr;
            QTRY_VERIFY(found(days, topLevel<DatePickerDialog>()));
            days->calendar()->setSelectedDate(day);
            if (pick)
                days->accept();
            else
                days->reject();
            QTRY_VERIFY(!topLevel<DatePickerDialog>());
            QCoreApplication::processEvents();
        };
        calendar(QDate(2025, 3, 5), true);
        QTRY_COMPARE(c->purchaseDateController(), QDate(2025, 3, 5));
        calendar(QDate(2024, 1, 1), false);
        QCOMPARE(c->purchaseDateController(), QDate(2025, 3, 5));
        QCOMPARE(date->text(), u"05-03-2025"_s);
        look_test::saveScreenshot(sheet, u"purchase_return_confirm_700x900"_s);
        auto *confirm = sheet->findChild<QAbstractButton *>(u"confirmReturn"_s);
        QVERIFY(confirm);
        confirm->click();
        QTRY_VERIFY(
            m_visit->session->toasts().texts().contains(u"Please select a supplier first"_s));
        QVERIFY(m_visit->session->server().requests().isEmpty());
        c->supplier.setValue(supplier());
        confirm->click();
        QTRY_VERIFY(
            m_visit->session->toasts().texts().contains(u"Purchase Return added successfully"_s));
        QCOMPARE(m_visit->session->server().requests().size(), 1);
        QVERIFY(m_visit->session->server().requests().last().body.contains(
            "\"purchaseDate\":\"2025-03-05T"));
        QTRY_COMPARE(m_visit->navigator->currentRoute(), u"/purchases"_s);
        // The sheet, a window of its own, goes with the screen.
        QTRY_VERIFY(!sheet || !sheet->isVisible());
    }

    // On a small window a card's minus, and its plus after it, work the card and the total out
    // at once; Confirm then sends the figures they show.
    void cardStepsSavedAsShown_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<double>("quantity");
        QTest::newRow("minus") << QStringList{u"minus"_s} << QStringList{u"₹472.00"_s} << 2.0;
        QTest::newRow("minus, then plus")
            << QStringList{u"minus"_s, u"plus"_s} << QStringList{u"₹472.00"_s, u"₹590.00"_s} << 3.0;
    }
    void cardStepsSavedAsShown()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, totals);
        QFETCH(double, quantity);
        PageStack::push(routes::addPurchaseReturn,
                        route_args::AddPurchaseReturn{false, boughtPurchase(), {}});
        AddPurchaseReturnView *view = shown({700, 900});
        QVERIFY(view);
        auto *screen = qobject_cast<AddPurchaseReturnMobileViewView *>(view->layoutView());
        QVERIFY(screen);
        QTRY_COMPARE(screen->totalText()->text(), u"₹590.00"_s);
        for (qsizetype at = 0; at < steps.size(); ++at) {
            // The cards are made anew on every change: the second card as it stands now.
            CartListItemTile *card = nullptr;
            QTRY_VERIFY(found(card, qobject_cast<CartListItemTile *>(screen->cart()->tileAt(1))));
            QAbstractButton *step =
                steps.at(at) == u"plus" ? card->plusButton() : card->minusButton();
            QTest::mouseClick(step, Qt::LeftButton);
            QTRY_COMPARE(screen->totalText()->text(), totals.at(at));
        }
        const auto cardQuantity = [&] {
            auto *card = qobject_cast<CartListItemTile *>(screen->cart()->tileAt(1));
            return card ? card->quantityEdit()->text() : QString();
        };
        QTRY_COMPARE(cardQuantity(), QString::number(quantity, 'f', 1));
        m_visit->session->server().onJson(u"POST"_s, u"purchase/return"_s, 200,
                                          R"({"success":true})");
        m_visit->session->server().clearRequests();
        QPointer<BottomSheetMobile> sheet = screen->openConfirmationSheet();
        QVERIFY(sheet);
        auto *confirm = sheet->findChild<QAbstractButton *>(u"confirmReturn"_s);
        QVERIFY(confirm);
        confirm->click();
        QTRY_COMPARE(m_visit->session->server().requests().size(), 1);
        const boost::json::object body =
            boost::json::parse(m_visit->session->server().requests().last().body.toStdString())
                .as_object();
        QCOMPARE(u"₹"_s + formatting::twoDecimals(jsonNumber(body.at("finalTotal"))),
                 totals.last());
        // A return's quantity goes as the stock of its batches.
        double sent = 0;
        for (const boost::json::value &batch :
             body.at("itemLines").as_array().at(1).as_object().at("variations").as_array())
            sent += jsonNumber(batch.as_object().at("inStock"));
        QCOMPARE(sent, quantity);
        QTRY_VERIFY(!sheet || !sheet->isVisible());
    }

    // A card's sheet on a small window: a typed quantity works the line out at once, a typed
    // cost only on Enter; Save settles the line and closes the sheet.
    void smallWindowLineSheet()
    {
        PageStack::push(routes::addPurchaseReturn,
                        route_args::AddPurchaseReturn{false, boughtPurchase(), {}});
        AddPurchaseReturnView *view = shown({700, 900});
        QVERIFY(view);
        auto *screen = qobject_cast<AddPurchaseReturnMobileViewView *>(view->layoutView());
        QVERIFY(screen);
        AddPurchaseReturnController *c = controller();
        BottomSheetMobile *sheet = screen->openLineSheet(0);
        QVERIFY(sheet);
        const auto field = [sheet](const QString &name) {
            return sheet->findChild<CustomInputFormField *>(name);
        };
        QVERIFY(field(u"sheetQty"_s) && field(u"sheetCost"_s) && field(u"sheetLineTotal"_s));
        field(u"sheetQty"_s)->lineEdit()->selectAll();
        QTest::keyClicks(field(u"sheetQty"_s)->lineEdit(), u"3"_s);
        QTRY_COMPARE(field(u"sheetLineTotal"_s)->text(), u"354.00"_s);
        QLineEdit *cost = field(u"sheetCost"_s)->lineEdit();
        cost->setFocus();
        cost->selectAll();
        QTest::keyClicks(cost, u"50"_s);
        QCOMPARE(c->itemLines.at(0).unitCostBeforeTax.text, u"50"_s);
        QCOMPARE(field(u"sheetLineTotal"_s)->text(), u"354.00"_s);
        QTest::keyClick(cost, Qt::Key_Return);
        QTRY_COMPARE(field(u"sheetLineTotal"_s)->text(), u"177.00"_s);
        QPointer<BottomSheetMobile> open = sheet;
        QAbstractButton *save = sheet->findChild<QAbstractButton *>(u"sheetSave"_s);
        QVERIFY(save);
        save->click();
        QTRY_VERIFY(!open || !open->isVisible());
        QCOMPARE(c->itemLines.at(0).quantity.text, u"3"_s);
        QCOMPARE(c->itemLines.at(0).variations.size(), 1);
    }

    // On a small window products come from the search page, opened by the strip or the plus: 60
    // found are pages of 25, 25 and 10, and a new search starts again at the first. "Add" puts
    // a plain product on the return at once and leaves a variable one off; the bar shows
    // the return's quantity; leaving clears the search.
    void smallWindowSearch_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::newRow("strip") << u"searchStrip"_s;
        QTest::newRow("plus") << u"addProducts"_s;
    }
    void smallWindowSearch()
    {
        QFETCH(QString, opener);
        PageStack::push(routes::addPurchaseReturn);
        AddPurchaseReturnView *view = shown({700, 900});
        QVERIFY(view);
        auto *screen = qobject_cast<AddPurchaseReturnMobileViewView *>(view->layoutView());
        QVERIFY(screen);
        AddPurchaseReturnController *c = controller();
        c->gstType = u"LGST"_s;
        auto *open = screen->findChild<QAbstractButton *>(opener);
        QVERIFY(open);
        open->click();
        AddPurhaseReturnProductSearchView *page = nullptr;
        QTRY_VERIFY(found(page, qobject_cast<AddPurhaseReturnProductSearchView *>(
                                    m_visit->navigator->currentWidget())));
        QList<ProductModel> found;
        for (int i = 0; i < 60; ++i)
            found.append(product(u"P%1"_s.arg(i)));
        m_visit->lookup.searchReply = found;
        QTest::keyClicks(page->searchEdit(), u"p"_s);
        QTRY_COMPARE(page->shownProducts().size(), 25);
        QCOMPARE(m_visit->lookup.searches.last().text, u"p"_s);
        QVERIFY(page->pager()->isVisible());
        c->search.nextPageHandler();
        QCOMPARE(page->shownProducts().size(), 25);
        c->search.nextPageHandler();
        QCOMPARE(page->shownProducts().size(), 10);
        QCOMPARE(page->pageNumber()->text(), u"3"_s);
        QTest::keyClicks(page->searchEdit(), u"1"_s);
        QTRY_COMPARE(m_visit->lookup.searches.last().text, u"p1"_s);
        QTRY_COMPARE(page->pageNumber()->text(), u"1"_s);
        QCOMPARE(page->shownProducts().size(), 25);
        QCOMPARE(c->search.pageNoController(), u"1"_s);

        ProductModel variable = keptInBatches();
        variable.isVariable = true;
        m_visit->lookup.searchReply = {product(u"P1"_s), variable};
        QTest::keyClicks(page->searchEdit(), u"x"_s);
        QTRY_COMPARE(page->shownProducts().size(), 2);
        QTRY_VERIFY(page->productTiles()->tileAt(1));
        page->productTiles()->tileAt(1)->findChild<QAbstractButton *>(u"rowAdd"_s)->click();
        QTest::qWait(20);
        QVERIFY(c->itemLines.isEmpty());
        QVERIFY(!batchSheet());
        QVERIFY(!page->summaryBar()->isVisible());
        page->productTiles()->tileAt(0)->findChild<QAbstractButton *>(u"rowAdd"_s)->click();
        QTRY_COMPARE(c->itemLines.size(), 1);
        QTRY_VERIFY(page->summaryBar()->isVisible());
        QTRY_VERIFY(page->productTiles()->tileAt(0) &&
                    page->productTiles()->tileAt(0)->findChild<QAbstractButton *>(u"rowPlus"_s));
        page->productTiles()->tileAt(0)->findChild<QAbstractButton *>(u"rowPlus"_s)->click();
        page->productTiles()->tileAt(0)->findChild<QAbstractButton *>(u"rowPlus"_s)->click();
        QTRY_COMPARE(page->summaryQuantity()->text(), u"3.0 Qty"_s);
        QCOMPARE(c->itemLines.at(0).quantity.text, u"3.0"_s);
        page->leave();
        QTRY_VERIFY(qobject_cast<AddPurchaseReturnView *>(m_visit->navigator->currentWidget()));
        QCOMPARE(c->search.searchController(), QString());
        QCOMPARE(c->search.categoryFilter(), u"all"_s);
        QTRY_COMPARE(m_visit->lookup.searches.last().text, QString());
        QCOMPARE(screen->cart()->count(), 1);
    }

    // Without the right of the visit's kind the route shows the denial page.
    void accessDenied_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<bool>("granted");
        QTest::newRow("new, right") << false << QStringList{u"Add Purchase Return"_s} << true;
        QTest::newRow("new, none") << false << QStringList{u"Add Purchase"_s} << false;
        QTest::newRow("edit, only the new right")
            << true << QStringList{u"Add Purchase Return"_s} << false;
        QTest::newRow("edit, right") << true << QStringList{u"Edit Purchase Return"_s} << true;
    }
    void accessDenied()
    {
        QFETCH(bool, edit);
        QFETCH(QStringList, held);
        QFETCH(bool, granted);
        m_visit->session->signInAs(held);
        m_visit->navigator->resize(1366, 768);
        PageStack::push(routes::addPurchaseReturn,
                        route_args::AddPurchaseReturn{edit, boughtPurchase(), {}});
        auto *view = qobject_cast<AddPurchaseReturnView *>(m_visit->navigator->currentWidget());
        QVERIFY(view);
        QTRY_VERIFY(view->gate());
        QCOMPARE(view->gate()->isGranted(), granted);
        if (!granted) {
            QStringList texts;
            for (const CustomText *t : view->gate()->deniedPage()->findChildren<CustomText *>())
                texts.append(t->text());
            QVERIFY(texts.contains(u"Access Denied"_s));
            // The way out is the denied page's own back arrow.
            auto *denied = qobject_cast<AccessDeniedPage *>(view->gate()->deniedPage());
            QVERIFY(denied);
            QVERIFY(denied->appBar()->backButton());
            QVERIFY(denied->appBar()->backButton()->isVisible());
        }
    }

    // A quantity or cost typed changes nothing while it is typed; leaving its cell, by Enter,
    // Tab or a click elsewhere, works the line out, the caption tells what its total is made of
    // and the bar follows.
    void figureOnLeaving_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QString>("lineTotal");
        QTest::addColumn<QString>("barTotal");
        QTest::addColumn<QString>("note");
        QTest::newRow("3 at the purchase's 100, Enter")
            << u"3"_s << QString() << u"enter"_s << u"354.00"_s << u"₹ 708.00/-"_s
            << u"300.00 exc"_s;
        QTest::newRow("3 at 2.5, Enter")
            << u"3"_s << u"2.5"_s << u"enter"_s << u"8.85"_s << u"₹ 362.85/-"_s << u"7.50 exc"_s;
        QTest::newRow("3 at 2.5, Tab")
            << u"3"_s << u"2.5"_s << u"tab"_s << u"8.85"_s << u"₹ 362.85/-"_s << u"7.50 exc"_s;
        QTest::newRow("3 at the purchase's 100, a click elsewhere")
            << u"3"_s << QString() << u"click"_s << u"354.00"_s << u"₹ 708.00/-"_s
            << u"300.00 exc"_s;
    }
    void figureOnLeaving()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, cost);
        QFETCH(QString, leave);
        QFETCH(QString, lineTotal);
        QFETCH(QString, barTotal);
        QFETCH(QString, note);
        AddPurchaseReturnLargescreenView *screen =
            open(route_args::AddPurchaseReturn{false, boughtPurchase(), {}});
        QVERIFY(screen);
        EntryTableBase *table = screen->lines();
        TotalsBar *bar = screen->totals();
        const auto typeInto = [&](Column column, const QString &text) {
            auto *edit = qobject_cast<QLineEdit *>(table->cellInput(0, screen->column(column)));
            QVERIFY(edit);
            edit->setFocus();
            QTRY_VERIFY(edit->hasFocus());
            const QString before = controller()->itemLines.at(0).lineTotal.text;
            const QString barBefore = bar->totalText();
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, text);
            QCOMPARE(controller()->itemLines.at(0).lineTotal.text, before);
            QCOMPARE(bar->totalText(), barBefore);
        };
        if (!cost.isEmpty())
            typeInto(Column::cost, cost);
        typeInto(Column::qty, quantity);
        if (leave == u"enter") {
            QTest::keyClick(focused(), Qt::Key_Return);
        } else if (leave == u"tab") {
            QTest::keyClick(focused(), Qt::Key_Tab);
        } else {
            QWidget *reference = screen->header()->inputOf(&controller()->refNoController);
            QTest::mouseClick(reference, Qt::LeftButton);
            QTRY_VERIFY(reference->hasFocus());
        }
        QTRY_COMPARE(controller()->itemLines.at(0).lineTotal.text, lineTotal);
        QCOMPARE(entry_screen::shownIn(table, 0, screen->column(Column::lineTotal)), lineTotal);
        QTRY_COMPARE(bar->totalText(), barTotal);
        QStringList notes;
        for (const CustomText *n : table->lineList()->findChildren<CustomText *>(u"shownNote"_s))
            notes.append(n->text());
        QVERIFY2(notes.contains(note), qPrintable(notes.join(u", "_s)));
    }

    // A return reads its figures strictly: a quantity cleared and left is no figure, and its cell
    // says so under it at once, not first the save; typed again, the message goes.
    void clearedQuantityRefusedAtItsCell()
    {
        AddPurchaseReturnLargescreenView *screen =
            open(route_args::AddPurchaseReturn{false, boughtPurchase(), {}});
        QVERIFY(screen);
        EntryTableBase *table = screen->lines();
        const int at = screen->column(Column::qty);
        const auto typeAndLeave = [&](const QString &text) {
            auto *edit = qobject_cast<QLineEdit *>(table->cellInput(0, at));
            QVERIFY(edit);
            edit->setFocus();
            QTRY_VERIFY(edit->hasFocus());
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            if (text.isEmpty())
                QTest::keyClick(edit, Qt::Key_Delete);
            else
                QTest::keyClicks(edit, text);
            QTest::keyClick(focused(), Qt::Key_Tab);
        };
        const auto note = [&]() -> QWidget * {
            QWidget *cell = table->cellInput(0, at);
            return cell ? cell->parentWidget()->findChild<QWidget *>(u"entryNote"_s) : nullptr;
        };
        typeAndLeave(QString());
        QVERIFY(note());
        QTRY_VERIFY(note()->isVisible());
        QStringList under;
        for (const CustomText *text : note()->findChildren<CustomText *>())
            under.append(text->text());
        QCOMPARE(under, QStringList{u"Enter a valid number in Qty"_s});
        typeAndLeave(u"2"_s);
        QTRY_VERIFY(!note()->isVisible());
    }

    // A quantity retyped and left by Tab, Enter or a click elsewhere, then Save: the return sent
    // carries, figure for figure, what the line and the bar show at that moment, and it is the
    // same body whichever way the cell was left.
    void savedAsShown_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::newRow("Tab") << u"tab"_s;
        QTest::newRow("Enter") << u"enter"_s;
        QTest::newRow("a click elsewhere") << u"click"_s;
    }
    void savedAsShown()
    {
        QFETCH(QString, leave);
        AddPurchaseReturnLargescreenView *screen =
            open(route_args::AddPurchaseReturn{false, boughtPurchase(), {}});
        QVERIFY(screen);
        EntryTableBase *table = screen->lines();
        table->focusCell(1, screen->column(Column::qty));
        QVERIFY(focusIsOn(table, 1, screen->column(Column::qty)));
        if (leave == u"click") {
            type(u"1"_s, 0);
            QWidget *reference = screen->header()->inputOf(&controller()->refNoController);
            QTest::mouseClick(reference, Qt::LeftButton);
            QTRY_VERIFY(reference->hasFocus());
        } else {
            type(u"1"_s, leave == u"tab" ? Qt::Key_Tab : Qt::Key_Return);
        }
        TotalsBar *bar = screen->totals();
        QTRY_COMPARE(bar->totalText(), u"₹ 354.00/-"_s);
        const QString shownLine =
            entry_screen::shownIn(table, 1, screen->column(Column::lineTotal));
        QCOMPARE(shownLine, u"118.00"_s);
        const boost::json::object body =
            savedBody(*m_visit->session, *controller(), u"purchase/return"_s);
        QVERIFY(!body.empty());
        QCOMPARE(formatting::amount(jsonNumber(body.at("finalTotal")), 2),
                 bar->totalText().section(u' ', 1).section(u'/', 0, 0));
        QCOMPARE(formatting::amount(jsonNumber(body.at("taxValue")), 2), bar->valueText(2));
        const boost::json::object &line = body.at("itemLines").as_array().at(1).as_object();
        const boost::json::object &batch = line.at("variations").as_array().at(0).as_object();
        QCOMPARE(formatting::amount(jsonNumber(line.at("unit_price_inc_tax")) *
                                        jsonNumber(batch.at("purchaseQty")),
                                    2),
                 shownLine);
        const QByteArray raw = golden_body::maskedMinute(
            m_visit->session->server().lastRequest(u"POST"_s, u"purchase/return"_s)->body,
            u"purchaseDate"_s, true);
        QCOMPARE(raw, golden_body::of(u"purchase_return_quantity_retyped"_s, raw));
    }

    // Alt+Enter, with either Enter key, saves from every kind of field: the header's date,
    // reference, supplier and tax type, the charges, the entry row's code, item and quantity,
    // and a line's item and quantity; a figure typed in the cell goes with the save.
    void saveKeysFromEveryField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("keypad");
        for (const char *field : {"date", "reference", "supplier", "tax", "discount", "entry code",
                                  "entry item", "entry quantity", "line item", "line quantity"})
            QTest::newRow(field) << QString::fromLatin1(field) << false;
        QTest::newRow("line quantity, keypad Enter") << u"line quantity"_s << true;
        QTest::newRow("supplier, keypad Enter") << u"supplier"_s << true;
    }
    void saveKeysFromEveryField()
    {
        QFETCH(QString, field);
        QFETCH(bool, keypad);
        AddPurchaseReturnLargescreenView *screen =
            open(route_args::AddPurchaseReturn{false, boughtPurchase(), {}});
        QVERIFY(screen);
        AddPurchaseReturnController *c = controller();
        EntryTableBase *table = screen->lines();
        QWidget *input = nullptr;
        if (field == u"date")
            input = screen->header()->inputOf(&c->purchaseDateController);
        else if (field == u"reference")
            input = screen->header()->inputOf(&c->refNoController);
        else if (field == u"supplier")
            input = screen->header()->inputOf(&c->supplier);
        else if (field == u"tax")
            input = screen->taxHeader()->inputOf(&c->gstChoice);
        else if (field == u"discount")
            input = screen->charges()->inputOf(&c->discountController);
        else if (field.startsWith(u"entry") || field.startsWith(u"line")) {
            const qsizetype line = field.startsWith(u"entry") ? EntryTableBase::footLine : 0;
            const Column column = field.endsWith(u"code")   ? Column::sku
                                  : field.endsWith(u"item") ? Column::item
                                                            : Column::qty;
            table->focusCell(line, screen->column(column));
            QVERIFY(focusIsOn(table, line, screen->column(column)));
        }
        if (input) {
            input->setFocus();
            QTRY_VERIFY(focused() && (focused() == input || input->isAncestorOf(focused())));
        }
        if (field == u"line quantity")
            type(u"20"_s, 0);
        m_visit->session->server().onJson(u"POST"_s, u"purchase/return"_s, 200,
                                          R"({"success":true})");
        m_visit->session->server().clearRequests();
        entry_screen::pressSaveKeys(keypad);
        QTRY_COMPARE(m_visit->session->requestsTo(u"POST"_s, u"purchase/return"_s).size(), 1);
        if (field == u"line quantity") {
            const QByteArray body =
                m_visit->session->requestsTo(u"POST"_s, u"purchase/return"_s).first().body;
            QVERIFY2(body.contains("\"purchaseQty\":20.0"), body);
        }
    }

    // At three decimals the total has three, the tax two.
    void decimals()
    {
        m_visit->session->session().businessSettings.update(
            [](BusinessSettings &s) { s.generalSettings.decimalPoints = 3; });
        AddPurchaseReturnLargescreenView *screen =
            open(route_args::AddPurchaseReturn{false, boughtPurchase(), {}});
        QVERIFY(screen);
        TotalsBar *bar = screen->totals();
        QTRY_COMPARE(bar->totalText(), u"₹ 590.000/-"_s);
        QCOMPARE(bar->valueText(2), u"90.00"_s);
    }

    // Alt+Enter without a supplier says so and sends nothing.
    void saveWithoutSupplier()
    {
        AddPurchaseReturnLargescreenView *screen = open({});
        QVERIFY(screen);
        QWidget *date = screen->header()->inputOf(&controller()->purchaseDateController);
        QTRY_VERIFY(date->hasFocus());
        m_visit->session->server().clearRequests();
        QTest::keyClick(date, Qt::Key_Return, Qt::AltModifier);
        QCOMPARE(m_visit->session->toasts().texts(),
                 QStringList{u"Please select a supplier first"_s});
        QVERIFY(m_visit->session->server().requests().isEmpty());
    }

    // Leaving with lines asks first; without lines it does not.
    void leaving_data()
    {
        QTest::addColumn<bool>("withLines");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("left");
        QTest::newRow("no lines") << false << QString() << true;
        QTest::newRow("lines, No") << true << u"No"_s << false;
        QTest::newRow("lines, Yes") << true << u"Yes"_s << true;
    }
    void leaving()
    {
        QFETCH(bool, withLines);
        QFETCH(QString, answer);
        QFETCH(bool, left);
        std::optional<route_args::AddPurchaseReturn> from;
        if (withLines)
            from = route_args::AddPurchaseReturn{false, boughtPurchase(), {}};
        AddPurchaseReturnLargescreenView *screen = open(from);
        QVERIFY(screen);
        QTest::keyClick(screen, Qt::Key_Escape);
        if (!answer.isEmpty()) {
            QTRY_VERIFY(CustomDialogue::topmost());
            QStringList texts;
            for (const CustomText *t : CustomDialogue::topmost()->findChildren<CustomText *>())
                texts.append(t->text());
            QVERIFY(texts.contains(u"All unsaved data will be cleared"_s));
            for (QAbstractButton *button :
                 CustomDialogue::topmost()->findChildren<QAbstractButton *>()) {
                if (button->text() == answer)
                    button->click();
            }
        }
        if (left) {
            QTRY_COMPARE(m_visit->navigator->currentRoute(), u"/purchases"_s);
        } else {
            QTRY_VERIFY(!CustomDialogue::topmost());
            QCOMPARE(m_visit->navigator->currentRoute(), u"/add-purchase-return"_s);
        }
    }

    // A product of two stored batches goes through the sheet: the entry row's button names the
    // batch picked, Save hands the rows to the line, and Cancel later keeps them.
    void batchesInTheSheet()
    {
        AddPurchaseReturnLargescreenView *screen = open({});
        QVERIFY(screen);
        AddPurchaseReturnController *c = controller();
        c->selectProductHandler(keptInBatches());
        QCoro::Task<bool> adding = c->confirmAddProductHandler(true, -1);
        QTRY_VERIFY(batchSheet());
        SelectVariationPurchaseReturnView *sheet = batchSheet();
        const auto entryButton = [sheet] {
            return sheet->findChild<IconButtonV2 *>(u"pickEntryBatch"_s);
        };
        QTRY_VERIFY(entryButton());
        QCOMPARE(entryButton()->options().title, u"Select Batch"_s);
        sheet->addBatch();
        QCOMPARE(m_visit->session->toasts().texts().last(),
                 u"Select a Variation / Batch item first"_s);
        c->batches.pick(keptInBatches().variationLines->at(1), true);
        QTRY_COMPARE(entryButton()->options().title, u"TWL-L"_s);
        c->batches.entryRow.update([](PurchaseBatch &row) { row.quantity = u"2"_s; });
        QTest::qWait(50);
        look_test::saveScreenshot(CustomDialogue::topmost(), u"purchase_return_batches_1366x768"_s);
        sheet->addBatch();
        QCOMPARE(c->batches.variationLines.size(), 1);
        QTRY_COMPARE(entryButton()->options().title, u"Select Batch"_s);
        sheet->save();
        QVERIFY(QCoro::waitFor(std::move(adding)));
        QCOMPARE(c->itemLines.size(), 1);
        QCOMPARE(c->itemLines.at(0).variations.size(), 1);
        QCOMPARE(c->itemLines.at(0).variations.at(0).id, u"B2"_s);
        QCOMPARE(c->itemLines.at(0).variations.at(0).purchaseQty, 2.0);

        QCoro::Task<bool> settling = c->confirmAddProductHandler(false, 0);
        QTRY_VERIFY(batchSheet());
        QCOMPARE(c->batches.variationLines.size(), 1);
        c->batches.removeVariationLine(0);
        batchSheet()->cancel();
        QVERIFY(QCoro::waitFor(std::move(settling)));
        QCOMPARE(c->itemLines.at(0).variations.at(0).id, u"B2"_s);
    }

    // What a batch's figures let through as they are typed or pasted: in the entry row of the
    // sheet of large windows (S/n, Size, Batch, Quantity, MRP, ...) and in the sheet of the
    // small window's page.
    void batchFigureFilters_data()
    {
        QTest::addColumn<bool>("small");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("sheet quantity: a second point")
            << false << 3 << QString() << u"12.5.7"_s << u"12.5"_s;
        QTest::newRow("sheet MRP: no minus") << false << 4 << QString() << u"-5"_s << QString();
        QTest::newRow("page quantity: a second point")
            << true << -1 << u"batchQty"_s << u"12.5.7"_s << u"12.5"_s;
        QTest::newRow("page sale price: no minus")
            << true << -1 << u"batchPrice"_s << u"-5"_s << QString();
    }
    void batchFigureFilters()
    {
        QFETCH(bool, small);
        QFETCH(int, column);
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        PageStack::push(routes::addPurchaseReturn);
        QVERIFY(shown(small ? QSize(700, 900) : QSize(1366, 768)));
        AddPurchaseReturnController *c = controller();
        c->selectProductHandler(keptInBatches());
        QCoro::Task<bool> adding = c->confirmAddProductHandler(true, -1);
        QLineEdit *edit = nullptr;
        QPointer<BottomSheetMobile> entrySheet;
        AddVariationLinesReturnView *page = nullptr;
        if (small) {
            QTRY_VERIFY(found(page, CustomDialogue::topmost()
                                        ? qobject_cast<AddVariationLinesReturnView *>(
                                              CustomDialogue::topmost()->view())
                                        : nullptr));
            c->batches.pick(keptInBatches().variationLines->at(0), true);
            entrySheet = page->openEntrySheet();
            QVERIFY(entrySheet);
            auto *input = entrySheet->findChild<CustomInputFormField *>(field);
            QVERIFY(input);
            edit = input->lineEdit();
        } else {
            QTRY_VERIFY(batchSheet());
            QTRY_VERIFY(found(edit, qobject_cast<QLineEdit *>(batchSheet()->lines()->cellInput(
                                        EntryTableBase::footLine, column))));
        }
        edit->selectAll();
        edit->del();
        edit->insert(pasted);
        QCOMPARE(edit->text(), kept);
        if (entrySheet)
            static_cast<QDialog *>(entrySheet.data())->reject();
        if (page)
            page->cancel();
        else
            batchSheet()->cancel();
        QCoro::waitFor(std::move(adding));
        QVERIFY(c->itemLines.isEmpty());
    }

    void screenLooks_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(1366, 768), QSize(700, 900)}) {
            const QString at = u"%1x%2"_s.arg(size.width()).arg(size.height());
            QTest::newRow(qPrintable(u"light "_s + at)) << false << size;
            QTest::newRow(qPrintable(u"dark "_s + at)) << true << size;
        }
    }
    void screenLooks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        PageStack::push(routes::addPurchaseReturn,
                        route_args::AddPurchaseReturn{false, boughtPurchase(), {}});
        QVERIFY(shown(size));
        controller()->refNoController.setValue(u"PUR-0001"_s);
        controller()->discountController.setValue(u"10"_s);
        controller()->selectProductHandler(product(u"P3"_s, 12));
        QTest::qWait(100);
        look_test::saveScreenshot(m_visit->navigator.get(),
                                  u"purchase_return_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
        if (size.width() >= 768)
            return;
        // The small window's search page over the return's lines.
        m_visit->lookup.searchReply = {product(u"P1"_s), product(u"P7"_s)};
        AddPurhaseReturnProductSearchView::open();
        AddPurhaseReturnProductSearchView *page = nullptr;
        QTRY_VERIFY(found(page, qobject_cast<AddPurhaseReturnProductSearchView *>(
                                    m_visit->navigator->currentWidget())));
        QTest::keyClicks(page->searchEdit(), u"p"_s);
        QTRY_COMPARE(page->shownProducts().size(), 2);
        QTest::qWait(100);
        look_test::saveScreenshot(m_visit->navigator.get(), u"purchase_return_search_%1_%2x%3"_s
                                                                .arg(dark ? u"dark"_s : u"light"_s)
                                                                .arg(size.width())
                                                                .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstPurchaseReturnScreen)
#include "tst_purchase_return_screen.moc"
