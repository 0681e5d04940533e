// The purchase entry on a narrow window, by touch: the lines as cards, the total bar, Save
// leading to the payment page without a supplier, the payment page's tabs and buttons, and the
// product search page's paging, cards and strip.
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/pos_list_tiles.h"
#include "app/modules/add_purchase/add_purchase_screens.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/add_purchase/views/add_purchase_view.h"
#include "app/modules/add_purchase/views/add_variation_lines_view.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/purchases/shared/add_purchase_mobile_v2_view.h"
#include "app/modules/purchases/shared/add_purchase_payment_view.h"
#include "app/modules/purchases/shared/add_purchase_search_product_view.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_buttons.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/tile_grid.h"
#include "purchase_test_support.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace purchase_test;

namespace {

PurchaseLine placed(const QString &id, const QString &quantity, const QString &cost)
{
    PurchaseLine line;
    line.product = product(id, cost.toDouble(), 0);
    line.productName = line.product->name.value_or(QString());
    line.sku = line.product->sku.value_or(QString());
    line.variations = line.product->variationLines.value_or(QList<ProductVariationModel>{});
    line.quantity = EntryFigure::shown(quantity);
    line.unitCostBeforeTax = EntryFigure::shown(cost);
    line.unitCostIncTax = EntryFigure::shown(cost);
    line.lineTotal =
        EntryFigure::shown(QString::number(quantity.toDouble() * cost.toDouble(), 'f', 2));
    return line;
}

QList<ProductModel> found(int count)
{
    QList<ProductModel> products;
    for (int i = 1; i <= count; ++i)
        products << product(u"F%1"_s.arg(i));
    return products;
}

void tap(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

} // namespace

class TstPurchaseSmallLayout : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenVisit> m_visit;
    Accounts m_accounts;

    AddPurchaseController *controller() const { return Container::find<AddPurchaseController>(); }
    QStringList toasts() const { return m_visit->session->toasts().texts(); }
    AddPurchaseMobileV2View *open(std::optional<route_args::AddPurchase> arguments = {})
    {
        m_visit->navigator->resize(700, 900);
        if (arguments)
            PageStack::push(routes::addPurchase, *arguments);
        else
            PageStack::push(routes::addPurchase);
        AddPurchaseMobileV2View *small = nullptr;
        (void)QTest::qWaitFor([&] {
            auto *view = qobject_cast<AddPurchaseView *>(m_visit->navigator->currentWidget());
            small = view ? qobject_cast<AddPurchaseMobileV2View *>(view->layoutView()) : nullptr;
            return small && small->isVisible();
        });
        return small;
    }
    template<typename Page>
    Page *current() const
    {
        Page *page = nullptr;
        (void)QTest::qWaitFor([&] {
            page = qobject_cast<Page *>(m_visit->navigator->currentWidget());
            return page && page->isVisible();
        });
        return page;
    }
    QList<CartListItemTile *> cards(AddPurchaseMobileV2View *screen) const
    {
        QCoreApplication::processEvents();
        return screen->cart()->findChildren<CartListItemTile *>();
    }
    AddPurchasePaymentView *paymentPage(AddPurchaseMobileV2View *screen)
    {
        tap(screen->saveButton());
        return current<AddPurchasePaymentView>();
    }
    void chooseTab(AddPurchasePaymentView *page, int index)
    {
        CustomToggleButtons *tabs = page->tabs();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->cellRect(index).center());
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerAddPurchaseScreens();
    }
    void init()
    {
        m_visit = std::make_unique<ScreenVisit>();
        QVERIFY(m_visit->start());
        m_accounts.accounts.assign({account(u"CASH"_s, u"Cash"_s), account(u"BANK"_s, u"Bank"_s)});
        provided::provide<PaymentAccountListSource>([this] { return &m_accounts; });
        m_visit->session->session().userSettings.update([](UserSettingsModel &settings) {
            settings.posSettings.defaultCashAcc = u"CASH"_s;
            settings.posSettings.defaultBankAcc = u"BANK"_s;
        });
    }
    void cleanup() { m_visit.reset(); }

    // An edit is titled without its number; each line is a card with its line total, minus at
    // a quantity of 1 takes the line away, plus counts on; the bar shows the grand total.
    void cardsAndBar()
    {
        PurchaseModel stored;
        stored.id = u"P9"_s;
        stored.voucherNo = u"PUR-0009"_s;
        stored.location = u"L1"_s;
        AddPurchaseMobileV2View *screen =
            open(route_args::AddPurchase{.isEdit = true, .purchase = stored, .callback = {}});
        QVERIFY(screen);
        QCOMPARE(screen->title(), u"Edit Purchase"_s);
        AddPurchaseController *c = controller();
        c->itemLines.assign({placed(u"A"_s, u"1"_s, u"590"_s), placed(u"B"_s, u"2"_s, u"330"_s)});
        c->totalsTrigger.refresh();
        QList<CartListItemTile *> shown = cards(screen);
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown.at(0)->findChild<CustomText *>(QString(), Qt::FindChildrenRecursively));
        QStringList texts;
        for (auto *text : shown.at(0)->findChildren<CustomText *>())
            texts << text->text();
        QVERIFY2(texts.contains(u"₹590.00"_s), qPrintable(texts.join(u" | "_s)));
        QCOMPARE(screen->totalText()->text(), u"₹ 1250.00/-"_s);

        tap(shown.at(1)->plusButton());
        QCOMPARE(c->itemLines.at(1).quantity.text, u"3.0"_s);
        tap(cards(screen).at(0)->minusButton());
        QTRY_COMPARE(c->itemLines.size(), 1);
        QCOMPARE(toasts().last(), u"Item Removed"_s);
        QTRY_COMPARE(cards(screen).size(), 1);
        QCOMPARE(screen->totalText()->text(), u"₹ 990.00/-"_s);
    }

    // Save without a supplier opens the payment page on "Quick Pay"; the tab chosen last is the
    // one it opens on again.
    void saveOpensPaymentPage()
    {
        AddPurchaseMobileV2View *screen = open();
        QVERIFY(screen);
        controller()->itemLines.assign({placed(u"A"_s, u"1"_s, u"500"_s)});
        AddPurchasePaymentView *page = paymentPage(screen);
        QVERIFY(page);
        QVERIFY(!toasts().contains(u"Please select a supplier first"_s));
        QCOMPARE(page->title(), u"Payment"_s);
        QCOMPARE(page->tabs()->value(), u"Quick Pay"_s);
        QCOMPARE(page->body()->currentIndex(), 0);
        chooseTab(page, 2);
        QTRY_COMPARE(page->body()->currentIndex(), 2);
        PageStack::back();
        QTRY_VERIFY(!qobject_cast<AddPurchasePaymentView *>(m_visit->navigator->currentWidget()));
        page = paymentPage(screen);
        QVERIFY(page);
        QCOMPARE(page->tabs()->value(), u"Extra"_s);
        QCOMPARE(page->body()->currentIndex(), 2);
    }

    // "*" fills what is left to pay, or says the payments are full.
    void fillBalance_data()
    {
        QTest::addColumn<double>("paid");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("message");
        QTest::newRow("200 of 500 paid") << 200.0 << u"300.00"_s << QString();
        QTest::newRow("all paid") << 500.0 << u"0.00"_s << QString();
        QTest::newRow("600 of 500 paid") << 600.0 << u"0"_s << u"Payments are full"_s;
    }
    void fillBalance()
    {
        QFETCH(double, paid);
        QFETCH(QString, amount);
        QFETCH(QString, message);
        AddPurchaseMobileV2View *screen = open();
        QVERIFY(screen);
        AddPurchaseController *c = controller();
        c->itemLines.assign({placed(u"A"_s, u"1"_s, u"500"_s)});
        TransactionModel line;
        line.name = u"Cash"_s;
        line.amount = paid;
        c->payments.paymentLines.assign({line});
        AddPurchasePaymentView *page = paymentPage(screen);
        QVERIFY(page);
        chooseTab(page, 1);
        QTRY_COMPARE(page->body()->currentIndex(), 1);
        m_visit->session->toasts().clear();
        tap(page->findChild<IconButtonV2 *>(u"fillBalance"_s));
        QCOMPARE(page->amountField()->text(), amount);
        QCOMPARE(c->payments.multiPayAmountController(), amount);
        QCOMPARE(toasts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    // The account options need a supplier; Cash beside a Multi Pay line is refused, and once
    // the line is taken away Cash pays the whole total in one line and saves.
    void multiPayThenCash()
    {
        AddPurchaseMobileV2View *screen = open();
        QVERIFY(screen);
        AddPurchaseController *c = controller();
        c->itemLines.assign({placed(u"A"_s, u"1"_s, u"500"_s)});
        AddPurchasePaymentView *page = paymentPage(screen);
        QVERIFY(page);
        chooseTab(page, 1);
        QTRY_COMPARE(page->body()->currentIndex(), 1);
        QCOMPARE(page->accountOptions().size(), 3);
        QCOMPARE(page->accountOptions().at(0)->options().title, u"Advance Balance"_s);
        c->payments.multiPayAmountController.setValue(u"100"_s);
        tap(page->accountOptions().at(0));
        QCOMPARE(toasts().last(), u"Please select a supplier first"_s);
        QVERIFY(c->payments.paymentLines.isEmpty());

        c->supplier.setValue(supplier());
        tap(page->accountOptions().at(1));
        QCOMPARE(c->payments.paymentLines.size(), 1);
        chooseTab(page, 0);
        QTRY_COMPARE(page->body()->currentIndex(), 0);
        tap(page->findChild<IconButtonV2 *>(u"payCash"_s));
        QTRY_COMPARE(toasts().last(), u"Payment Lines Should Be Empty To Continue"_s);
        chooseTab(page, 1);
        QTRY_COMPARE(page->body()->currentIndex(), 1);
        QAbstractButton *remove = nullptr;
        QTRY_VERIFY(
            found(remove,
                  page->findChild<QWidget *>(u"multiPayLines"_s)->findChild<QAbstractButton *>()));
        tap(remove);
        QTRY_VERIFY(c->payments.paymentLines.isEmpty());
        m_visit->session->server().onJson(u"POST"_s, u"purchase"_s, 200, R"({"success":true})");
        m_visit->session->server().clearRequests();
        chooseTab(page, 0);
        QTRY_COMPARE(page->body()->currentIndex(), 0);
        tap(page->findChild<IconButtonV2 *>(u"payCash"_s));
        // The screen closes once the server took the purchase: the request tells what was paid.
        const auto posted = [this] {
            for (const FakeServer::Request &r : m_visit->session->server().requests())
                if (r.method == u"POST"_s && r.path == u"/api/v1/purchase"_s)
                    return QString::fromUtf8(r.body);
            return QString();
        };
        QTRY_VERIFY(!posted().isEmpty());
        QVERIFY2(posted().contains(u"\"name\":\"Cash Purchase\""_s), qPrintable(posted()));
        QCOMPARE(posted().count(u"\"type\":\"expensePurchase\""_s), 1);
        // The payment page and then the saved purchase's entry screen are both gone.
        QTRY_VERIFY(PageStack::current() != AddPurchasePaymentView::pageName &&
                    PageStack::current() != u"/add-purchase"_s);
    }

    // The search page: no pager for one page of results, a second page of one card for 26; a
    // product without batches is out of stock; the strip counts the purchase's quantity.
    void searchPage_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("pager");
        QTest::newRow("25") << 25 << false;
        QTest::newRow("26") << 26 << true;
    }
    void searchPage()
    {
        QFETCH(int, count);
        QFETCH(bool, pager);
        QList<ProductModel> products = found(count);
        products[0].variationLines = QList<ProductVariationModel>{};
        m_visit->lookup.searchReply = products;
        AddPurchaseMobileV2View *screen = open();
        QVERIFY(screen);
        AddPurchaseController *c = controller();
        c->itemLines.assign({placed(u"A"_s, u"1"_s, u"10"_s), placed(u"B"_s, u"2"_s, u"10"_s)});
        tap(screen->searchStrip());
        auto *page = current<AddPurchaseSearchProductView>();
        QVERIFY(page);
        QTRY_COMPARE(c->search.products.size(), count);
        QTRY_COMPARE(page->shownProducts().size(), 25);
        QCOMPARE(page->pager()->isVisible(), pager);
        QCOMPARE(page->summaryQuantity()->text(), u"3.0 Qty"_s);
        QTRY_VERIFY(page->productTiles()->findChild<QWidget *>(u"rowUnavailable"_s));
        QCOMPARE(page->productTiles()->findChild<CustomText *>(u"rowUnavailable"_s)->text(),
                 u"Out of Stock"_s);
        if (pager) {
            c->search.nextPageHandler();
            QTRY_COMPARE(page->shownProducts().size(), 1);
            QCOMPARE(page->pageNumber()->text(), u"2"_s);
            // Typing is one search once it pauses, and its results start at page 1.
            m_visit->lookup.searchReply = found(10);
            const qsizetype before = m_visit->lookup.searches.size();
            QTest::keyClicks(page->searchEdit(), u"tea"_s);
            QTRY_COMPARE(m_visit->lookup.searches.size(), before + 1);
            QCOMPARE(m_visit->lookup.searches.last().text, u"tea"_s);
            QTRY_COMPARE(page->shownProducts().size(), 10);
            QCOMPARE(page->pageNumber()->text(), u"1"_s);
            QVERIFY(!page->pager()->isVisible());
        }
    }

    // A card's sheet: every figure typed works the line out at once (a purchase's rule), the
    // cost with tax worked back into the cost before it; Save settles the line and closes.
    void lineSheet()
    {
        AddPurchaseMobileV2View *screen = open();
        QVERIFY(screen);
        AddPurchaseController *c = controller();
        c->gstType = u"LGST"_s;
        c->addProductHandlerForEdit(product(u"P1"_s), product(u"P1"_s).variationLines.value(), 0, 0,
                                    100, 2, 18);
        BottomSheetMobile *sheet = screen->openLineSheet(0);
        QVERIFY(sheet);
        const auto field = [sheet](const QString &name) {
            return sheet->findChild<CustomInputFormField *>(name);
        };
        QVERIFY(field(u"sheetQty"_s) && field(u"sheetCostInc"_s) && field(u"sheetLineTotal"_s));
        field(u"sheetQty"_s)->lineEdit()->selectAll();
        QTest::keyClicks(field(u"sheetQty"_s)->lineEdit(), u"3"_s);
        QTRY_COMPARE(field(u"sheetLineTotal"_s)->text(), u"354"_s);
        QLineEdit *costInc = field(u"sheetCostInc"_s)->lineEdit();
        costInc->setFocus();
        costInc->selectAll();
        QTest::keyClicks(costInc, u"59"_s);
        QTRY_COMPARE(field(u"sheetCost"_s)->text(), u"50"_s);
        QPointer<BottomSheetMobile> open = sheet;
        auto *save = sheet->findChild<QAbstractButton *>(u"sheetSave"_s);
        QVERIFY(save);
        save->click();
        QTRY_VERIFY(!open || !open->isVisible());
        QCOMPARE(c->itemLines.at(0).quantity.text, u"3"_s);
        QCOMPARE(c->itemLines.at(0).unitCostBeforeTax.text, u"50"_s);
        QCOMPARE(c->itemLines.at(0).lineTotal.text, u"177"_s);
    }

    // "Add" on a card opens the add-product sheet over the entry row; Confirm puts the line on
    // the purchase and the card shows its stepper.
    void addFromCard()
    {
        m_visit->lookup.searchReply = found(2);
        AddPurchaseMobileV2View *screen = open();
        QVERIFY(screen);
        AddPurchaseController *c = controller();
        tap(screen->addButton());
        auto *page = current<AddPurchaseSearchProductView>();
        QVERIFY(page);
        QTRY_COMPARE(page->shownProducts().size(), 2);
        BottomSheetMobile *sheet = page->getConfirmBottomSheet(c->search.products.at(0), -1);
        QVERIFY(sheet);
        auto *quantity = sheet->findChild<CustomInputFormField *>(u"sheetQty"_s);
        QVERIFY(quantity);
        quantity->lineEdit()->selectAll();
        QTest::keyClicks(quantity->lineEdit(), u"2"_s);
        QTRY_COMPARE(sheet->findChild<CustomInputFormField *>(u"sheetLineTotal"_s)->text(),
                     c->staticProductLine().lineTotal.text);
        tap(sheet->findChild<QAbstractButton *>(u"sheetConfirm"_s));
        QTRY_COMPARE(c->itemLines.size(), 1);
        QCOMPARE(c->itemLines.at(0).quantity.text, u"2"_s);
        QTRY_VERIFY(page->summaryBar()->isVisible());
        QTRY_VERIFY(page->productTiles()->findChild<QWidget *>(u"rowPlus"_s));
    }

    // On a narrow window a product's batches are entered on the page of cards: "+" opens the
    // sheet of the next batch (its fixed type a list), a refused one stays typed, Save puts the
    // batches on the line; the page's Cancel leaves the line as it was.
    void batchPage()
    {
        AddPurchaseMobileV2View *screen = open();
        QVERIFY(screen);
        AddPurchaseController *c = controller();
        ProductModel p = product(u"P9"_s);
        p.isVariable = true;
        VariationModel size;
        size.id = u"V1"_s;
        size.name = u"Size"_s;
        size.isFixed = true;
        size.itemLines = {u"S"_s, u"M"_s};
        VariationModel pack;
        pack.id = u"V2"_s;
        pack.name = u"Pack"_s;
        pack.isFixed = false;
        p.variations = QList<VariationModel>{size, pack};
        QVERIFY(c->selectProductHandler(p));
        c->setLineText(true, -1, &PurchaseLine::quantity, u"2"_s);
        std::optional<bool> confirmed;
        QCoro::connect(c->confirmAddProductHandler(true, -1), c,
                       [&](bool done) { confirmed = done; });
        AddVariationLinesView *page = nullptr;
        QTRY_VERIFY(found(page, [] {
            CustomDialogue *top = CustomDialogue::topmost();
            return top ? qobject_cast<AddVariationLinesView *>(top->view()) : nullptr;
        }()));
        QCOMPARE(page->title(), u"Batch Wise Entry"_s);

        BottomSheetMobile *sheet = page->openEntrySheet();
        QVERIFY(sheet);
        QVERIFY(sheet->findChild<CustomDropDownListMobile *>());
        auto *value = sheet->findChild<CustomInputFormField *>(u"batchValue1"_s);
        QVERIFY(value);
        QCOMPARE(value->lineEdit()->placeholderText(), u"Enter Pack"_s);
        tap(sheet->findChild<QAbstractButton *>(u"batchAdd"_s));
        QTRY_COMPARE(toasts().last(), u"Add Variation Values"_s);
        QCOMPARE(c->batches.variationLines.size(), 0);

        c->batches.entryRow.update([](PurchaseBatch &b) { b.values[0] = u"M"_s; });
        sheet = page->openEntrySheet();
        value = sheet->findChild<CustomInputFormField *>(u"batchValue1"_s);
        QTest::keyClicks(value->lineEdit(), u"Box"_s);
        QCOMPARE(c->batches.entryRow().values[1], u"Box"_s);
        QTest::qWait(100);
        look_test::saveScreenshot(m_visit->navigator.get(),
                                  u"purchase_small_batch_sheet_700x900"_s);
        tap(sheet->findChild<QAbstractButton *>(u"batchAdd"_s));
        QTRY_COMPARE(c->batches.variationLines.size(), 1);
        QTRY_COMPARE(page->findChildren<QWidget *>(u"batchCard"_s).size(), 1);
        QStringList shown;
        for (auto *text : page->findChild<QWidget *>(u"batchCard"_s)->findChildren<CustomText *>())
            shown << text->text();
        for (const QString &expected : {u"N/A"_s, u"M"_s, u"Box"_s, u"2"_s})
            QVERIFY2(shown.contains(expected), qPrintable(shown.join(u" | "_s)));

        tap(page->findChild<QAbstractButton *>(u"batchSave"_s));
        QTRY_VERIFY(confirmed.has_value());
        QVERIFY(*confirmed);
        QCOMPARE(c->itemLines.size(), 1);
        const QList<ProductVariationModel> bought = c->itemLines.at(0).variations;
        QCOMPARE(bought.size(), 1);
        QCOMPARE(bought.at(0).variation2->value, u"Box"_s);

        // Reopened and left by Cancel: the line keeps its batch.
        confirmed.reset();
        QCoro::connect(c->confirmAddProductHandler(false, 0), c,
                       [&](bool done) { confirmed = done; });
        QTRY_VERIFY(found(page, [] {
            CustomDialogue *top = CustomDialogue::topmost();
            return top ? qobject_cast<AddVariationLinesView *>(top->view()) : nullptr;
        }()));
        tap(page->findChild<QAbstractButton *>(u"batchCancel"_s));
        QTRY_VERIFY(confirmed.has_value());
        QCOMPARE(c->itemLines.at(0).variations.size(), 1);
    }

    void looks_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void looks()
    {
        QFETCH(bool, dark);
        look_test::useTheme(1, dark);
        const QString mode = dark ? u"dark"_s : u"light"_s;
        QList<ProductModel> products = found(3);
        products[2].variationLines = QList<ProductVariationModel>{};
        m_visit->lookup.searchReply = products;
        AddPurchaseMobileV2View *screen = open();
        QVERIFY(screen);
        AddPurchaseController *c = controller();
        c->itemLines.assign({placed(u"F1"_s, u"1"_s, u"590"_s), placed(u"B"_s, u"2"_s, u"330"_s)});
        c->totalsTrigger.refresh();
        QTRY_COMPARE(cards(screen).size(), 2);
        QTest::qWait(100);
        look_test::saveScreenshot(m_visit->navigator.get(),
                                  u"purchase_small_lines_%1_700x900"_s.arg(mode));
        tap(screen->searchStrip());
        auto *search = current<AddPurchaseSearchProductView>();
        QVERIFY(search);
        QTRY_COMPARE(search->shownProducts().size(), 3);
        QTest::qWait(100);
        look_test::saveScreenshot(m_visit->navigator.get(),
                                  u"purchase_small_search_%1_700x900"_s.arg(mode));
        BottomSheetMobile *sheet = search->getConfirmBottomSheet(c->search.products.at(0), -1);
        QVERIFY(sheet);
        QTest::qWait(100);
        look_test::saveScreenshot(m_visit->navigator.get(),
                                  u"purchase_small_add_sheet_%1_700x900"_s.arg(mode));
        static_cast<QDialog *>(sheet)->reject();
        search->leave();
        QTRY_VERIFY(qobject_cast<AddPurchaseView *>(m_visit->navigator->currentWidget()));
        AddPurchasePaymentView *page = paymentPage(screen);
        QVERIFY(page);
        TransactionModel cash;
        cash.name = u"Cash"_s;
        cash.amount = 200;
        c->payments.paymentLines.assign({cash});
        for (int tab : {0, 1}) {
            chooseTab(page, tab);
            QTRY_COMPARE(page->body()->currentIndex(), tab);
            QTest::qWait(100);
            look_test::saveScreenshot(m_visit->navigator.get(),
                                      u"purchase_small_payment%1_%2_700x900"_s.arg(tab).arg(mode));
        }
    }
};

ORVANE_TEST_MAIN(TstPurchaseSmallLayout)
#include "tst_purchase_small_layout.moc"
