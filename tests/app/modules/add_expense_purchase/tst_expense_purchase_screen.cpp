// The expense purchase entry as a clerk meets it: opened on "/add-expense-purchase" over the
// purchases' page, the layout by the window's width, the title and the location, a line typed
// from the keyboard, Save through the split over projects to the payments on each layout, the
// small layout's cards, total and search page, the gate of its right, and its looks.
#include "../add_purchase/purchase_test_support.h"
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/project_split.h"
#include "app/modules/add_expense_purchase/add_expense_purchase_screens.h"
#include "app/modules/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "app/modules/add_expense_purchase/views/add_expense_purchase_largescreen_view.h"
#include "app/modules/add_expense_purchase/views/add_expense_purchase_mobile_view.h"
#include "app/modules/add_expense_purchase/views/add_expense_purchase_view.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/purchases/shared/add_purchase_payment_view.h"
#include "app/modules/purchases/shared/add_purchase_search_product_view.h"
#include "app/modules/purchases/shared/purchase_payment_lines_view.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/tile_grid.h"
#include "app/widgets/totals_bar.h"
#include "support/found.h"
#include "support/look_visit.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <boost/json.hpp>

using namespace Qt::StringLiterals;
using namespace purchase_test;
using Column = AddExpensePurchaseLargescreenView::Column;

class TstExpensePurchaseScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<ExpenseScreenVisit> m_visit;
    Accounts m_accounts;

    AddExpensePurchaseController *controller() const
    {
        return Container::find<AddExpensePurchaseController>();
    }
    AddExpensePurchaseView *push(std::optional<route_args::AddExpensePurchase> arguments,
                                 QSize size)
    {
        return m_visit->openEntry<AddExpensePurchaseView>(routes::addExpensePurchase, arguments,
                                                          size);
    }
    AddExpensePurchaseLargescreenView *open(std::optional<route_args::AddExpensePurchase> a = {})
    {
        return ScreenVisit::layoutOf<AddExpensePurchaseLargescreenView>(
            push(std::move(a), {1366, 768}));
    }
    AddExpensePurchaseMobileView *openSmall()
    {
        return ScreenVisit::layoutOf<AddExpensePurchaseMobileView>(push({}, {700, 900}));
    }
    void oneLine() { QVERIFY(addOneLine(*controller())); }
    static QString sheetTitle()
    {
        CustomDialogue *top = CustomDialogue::topmost();
        auto *sheet = top ? qobject_cast<PurchasePaymentLinesView *>(top->view()) : nullptr;
        return sheet ? sheet->title() : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerAddExpensePurchaseScreens();
    }
    void init()
    {
        m_visit = std::make_unique<ExpenseScreenVisit>();
        QVERIFY(m_visit->start());
        m_accounts.accounts.assign({account(u"CASH"_s, u"Cash"_s), account(u"BANK"_s, u"Bank"_s)});
        provided::provide<PaymentAccountListSource>([this] { return &m_accounts; });
    }
    void cleanup() { m_visit.reset(); }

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
        AddExpensePurchaseView *view = push({}, {width, 900});
        QVERIFY(view);
        QCOMPARE(qobject_cast<AddExpensePurchaseLargescreenView *>(view->layoutView()) != nullptr,
                 large);
        QCOMPARE(qobject_cast<AddExpensePurchaseMobileView *>(view->layoutView()) != nullptr,
                 !large);
    }

    // New, the title asks for a new one and the location may be chosen; an edit names its number
    // and keeps its own location.
    void titleAndLocation()
    {
        AddExpensePurchaseLargescreenView *screen = open();
        QVERIFY(screen);
        QCOMPARE(screen->title(), u"Add Expense Purchase"_s);
        QVERIFY(screen->locationPicker());
        PageStack::back();
        QTRY_COMPARE(m_visit->navigator->currentRoute(), u"/purchases"_s);

        PurchaseModel stored;
        stored.id = u"e1"_s;
        stored.voucherNo = u"EXP-0007"_s;
        stored.supplier = supplier();
        screen = open(route_args::AddExpensePurchase{true, stored, {}});
        QVERIFY(screen);
        QCOMPARE(screen->title(), u"Edit Expense Purchase #EXP-0007"_s);
        QVERIFY(!screen->locationPicker());
    }

    // A code, the quantity and the cost with tax typed: Enter in the cost with tax works the
    // cost back, adds the line, and 200 ms later the entry row's Item has the keys. No MRP or
    // selling price columns.
    void lineByKeyboard()
    {
        m_visit->lookup.skuReply = QList{product(u"P1"_s)};
        AddExpensePurchaseLargescreenView *screen = open();
        QVERIFY(screen);
        AddExpensePurchaseController *c = controller();
        c->gstType = u"LGST"_s;
        EntryTableBase *table = screen->lines();
        QStringList titles;
        for (const EntryColumn &column : table->columns())
            titles.append(column.title);
        QCOMPARE(titles,
                 (QStringList{u"Sn"_s, u"SKU"_s, u"Item"_s, u"Qty"_s, u"Unit Cost (Before Tax)"_s,
                              u"Unit Cost (Inc Tax)"_s, u"Line Total"_s, u"Action"_s}));

        table->focusCell(EntryTableBase::footLine, int(Column::sku));
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, Column::sku));
        type(u"C1"_s);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, Column::qty));
        QCOMPARE(c->staticProductLine().unitCostIncTax.text, u"118.00"_s);
        type(u"2"_s);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, Column::cost));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, Column::costInc));
        type(u"59"_s);
        QTRY_COMPARE(c->itemLines.size(), 1);
        const PurchaseLine &line = c->itemLines.at(0);
        QCOMPARE(line.unitCostBeforeTax.text, u"50.00"_s);
        QCOMPARE(line.unitCostIncTax.text, u"59.00"_s);
        QCOMPARE(line.lineTotal.text, u"118.00"_s);
        QVERIFY(!focused() || !table->isAncestorOf(focused()));
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, Column::item));
        TotalsBar *bar = screen->totals();
        QCOMPARE(bar->valueText(0), u"1"_s);
        QCOMPARE(bar->valueText(1), u"18.00"_s);
        QCOMPARE(bar->valueText(2), u"100.00"_s);
        // A discount shows in the bar as it is typed.
        c->discountController.setValue(u"18"_s);
        QTRY_COMPARE(bar->totalText(), u"₹ 100.00/-"_s);
    }

    // A line's cost with tax retyped and left by Tab, Enter or a click elsewhere works the line
    // and the bar out at once; saved then, the purchase sends what they show, and the split is
    // asked for that amount.
    void savedAsShown_data()
    {
        QTest::addColumn<int>("leave");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("a click elsewhere") << 0;
    }
    void savedAsShown()
    {
        QFETCH(int, leave);
        AddExpensePurchaseLargescreenView *screen = open();
        QVERIFY(screen);
        AddExpensePurchaseController *c = controller();
        c->supplier.setValue(supplier());
        QVERIFY(addOneLine(*c));
        c->setLineText(false, 0, &PurchaseLine::quantity, u"2"_s);
        EntryTableBase *table = screen->lines();
        table->focusCell(0, int(Column::costInc));
        QVERIFY(focusIsOn(table, 0, Column::costInc));
        type(u"59"_s, leave);
        if (!leave) {
            QWidget *reference = screen->header()->inputOf(&c->refNoController);
            QTest::mouseClick(reference, Qt::LeftButton);
            QTRY_VERIFY(reference->hasFocus());
        }
        QTRY_COMPARE(screen->totals()->totalText(), u"₹ 118.00/-"_s);
        QCOMPARE(entry_screen::shownIn(table, 0, int(Column::lineTotal)), u"118.00"_s);
        QCOMPARE(entry_screen::shownIn(table, 0, int(Column::cost)), u"50.00"_s);
        QCOMPARE(screen->totals()->valueText(1), u"18.00"_s);
        // Enter hands the keys to the entry row a moment later; the save keys go where they are.
        QTRY_VERIFY(focused() && screen->isAncestorOf(focused()));
        m_visit->split.saves = true;
        entry_screen::pressSaveKeys();
        QTRY_COMPARE(m_visit->split.asked, 1);
        QCOMPARE(m_visit->split.amount, 118.0);
        entry_screen::closeDialogues();
        const boost::json::object body = savedBody(*m_visit->session, *c, u"expense-purchase"_s);
        QVERIFY(!body.empty());
        QCOMPARE(jsonNumber(body.at("finalTotal")), 118.0);
        QCOMPARE(jsonNumber(body.at("taxValue")), 18.0);
        const boost::json::object &line = body.at("itemLines").as_array().at(0).as_object();
        QCOMPARE(jsonNumber(line.at("unit_price_exc_tax")), 50.0);
        QCOMPARE(jsonNumber(line.at("unit_price_inc_tax")), 59.0);
    }

    // Alt+Enter, with either Enter key, goes on to the split from every kind of field.
    void saveKeysFromEveryField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("keypad");
        for (const char *field : {"date", "reference", "supplier", "discount", "entry code",
                                  "entry item", "line item", "line quantity"})
            QTest::newRow(field) << QString::fromLatin1(field) << false;
        QTest::newRow("line quantity, keypad Enter") << u"line quantity"_s << true;
    }
    void saveKeysFromEveryField()
    {
        QFETCH(QString, field);
        QFETCH(bool, keypad);
        AddExpensePurchaseLargescreenView *screen = open();
        QVERIFY(screen);
        AddExpensePurchaseController *c = controller();
        c->supplier.setValue(supplier());
        oneLine();
        EntryTableBase *table = screen->lines();
        QWidget *input = nullptr;
        if (field == u"date")
            input = screen->header()->inputOf(&c->purchaseDateController);
        else if (field == u"reference")
            input = screen->header()->inputOf(&c->refNoController);
        else if (field == u"supplier")
            input = screen->header()->inputOf(&c->supplier);
        else if (field == u"discount")
            input = screen->charges()->inputOf(&c->discountController);
        if (input) {
            input->setFocus();
            QTRY_VERIFY(focused() && (focused() == input || input->isAncestorOf(focused())));
        } else {
            const qsizetype line = field.startsWith(u"entry") ? EntryTableBase::footLine : 0;
            const Column column = field.endsWith(u"code")   ? Column::sku
                                  : field.endsWith(u"item") ? Column::item
                                                            : Column::qty;
            table->focusCell(line, int(column));
            QVERIFY(focusIsOn(table, line, column));
        }
        if (field == u"line quantity")
            type(u"3"_s, 0);
        m_visit->split.saves = false;
        entry_screen::pressSaveKeys(keypad);
        QTRY_COMPARE(m_visit->split.asked, 1);
        // The quantity being typed went with the save: three units of 118.
        QCOMPARE(m_visit->split.amount, field == u"line quantity" ? 354.0 : 118.0);
    }

    // Save without a supplier says so and opens nothing; with one, the split of the whole amount
    // and then the payments sheet, whether the split was saved or not.
    void largeSave_data()
    {
        QTest::addColumn<bool>("splitSaved");
        QTest::newRow("split saved") << true;
        QTest::newRow("split cancelled") << false;
    }
    void largeSave()
    {
        QFETCH(bool, splitSaved);
        AddExpensePurchaseLargescreenView *screen = open();
        QVERIFY(screen);
        oneLine();
        m_visit->split.saves = splitSaved;
        m_visit->session->toasts().clear();
        screen->totals()->saveButton()->click();
        QCOMPARE(m_visit->session->toasts().texts(),
                 QStringList{u"Please select a supplier first"_s});
        QCOMPARE(m_visit->split.asked, 0);
        QVERIFY(!CustomDialogue::topmost());

        controller()->supplier.setValue(supplier());
        screen->totals()->saveButton()->click();
        QTRY_COMPARE(m_visit->split.asked, 1);
        QCOMPARE(m_visit->split.amount, 118.0);
        QTRY_COMPARE(sheetTitle(), u"Payment Entry"_s);
        QCOMPARE(controller()->projectLines.size(), splitSaved ? 1 : 0);
    }

    // On a small window the split comes first with no supplier asked; only a saved split leads
    // to the payment page, and "Cancel" returns to the entry.
    void smallSave_data()
    {
        QTest::addColumn<bool>("splitSaved");
        QTest::newRow("split saved") << true;
        QTest::newRow("split cancelled") << false;
    }
    void smallSave()
    {
        QFETCH(bool, splitSaved);
        AddExpensePurchaseMobileView *screen = openSmall();
        QVERIFY(screen);
        oneLine();
        m_visit->split.saves = splitSaved;
        screen->saveButton()->click();
        QTRY_COMPARE(m_visit->split.asked, 1);
        if (splitSaved) {
            QTRY_COMPARE(PageStack::current(), AddPurchasePaymentView::expensePageName);
        } else {
            QTest::qWait(100);
            QVERIFY(qobject_cast<AddExpensePurchaseView *>(m_visit->navigator->currentWidget()));
        }
    }

    // The small layout's cards show the cost with tax, its bar the total with two decimals, and
    // the search page the cart's quantity.
    void smallCart()
    {
        AddExpensePurchaseMobileView *screen = openSmall();
        QVERIFY(screen);
        oneLine();
        AddExpensePurchaseController *c = controller();
        QTRY_COMPARE(screen->cart()->builtTiles().size(), 1);
        QWidget *tile = screen->cart()->builtTiles().first();
        QStringList texts;
        for (CustomText *text : tile->findChildren<CustomText *>())
            texts.append(text->text());
        QVERIFY2(texts.contains(u"₹118.00"_s), qPrintable(texts.join(u" | "_s)));
        QCOMPARE(screen->totalText()->text(), u"₹ 118.00"_s);

        QVERIFY(c->selectProductHandler(product(u"P2"_s)));
        c->setLineText(true, -1, &PurchaseLine::quantity, u"1.5"_s);
        QVERIFY(QCoro::waitFor(c->confirmAddProductHandler(true, -1)));
        c->setLineText(false, 0, &PurchaseLine::quantity, u"2"_s);
        screen->openSearchPage();
        AddPurchaseSearchProductView *page = nullptr;
        QTRY_VERIFY(found(page, qobject_cast<AddPurchaseSearchProductView *>(
                                    m_visit->navigator->currentWidget())));
        QTRY_COMPARE(page->summaryQuantity()->text(), u"3.5 Qty"_s);
    }

    // A refused product opens no add-product sheet; one the entry takes opens one of four
    // fields.
    void confirmSheet()
    {
        AddExpensePurchaseMobileView *screen = openSmall();
        QVERIFY(screen);
        screen->openSearchPage();
        AddPurchaseSearchProductView *page = nullptr;
        QTRY_VERIFY(found(page, qobject_cast<AddPurchaseSearchProductView *>(
                                    m_visit->navigator->currentWidget())));
        ProductModel bare = product(u"P9"_s);
        bare.variationLines = QList<ProductVariationModel>{};
        QVERIFY(!page->getConfirmBottomSheet(bare, -1));
        BottomSheetMobile *sheet = page->getConfirmBottomSheet(product(u"P1"_s), -1);
        QVERIFY(sheet);
        QVERIFY(!sheet->findChild<QWidget *>(u"sheetMrp"_s));
        QVERIFY(sheet->findChild<QWidget *>(u"sheetCostInc"_s));
    }

    // Without "Add Expense Purchase" the denial page.
    void rightsAndEntry()
    {
        m_visit->session->signInAs({u"Add Purchase"_s});
        AddExpensePurchaseView *view = push({}, {1366, 768});
        QVERIFY(view);
        QVERIFY(!view->layoutView());
        PageStack::back();
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        AddExpensePurchaseView *view = push({}, size);
        QVERIFY(view);
        AddExpensePurchaseController *c = controller();
        c->supplier.setValue(supplier());
        oneLine();
        QVERIFY(c->selectProductHandler(product(u"P2"_s, 45.5)));
        QVERIFY(QCoro::waitFor(c->confirmAddProductHandler(true, -1)));
        c->freightChargesController.setValue(u"20"_s);
        look_visit::picture(*m_visit, u"expense_purchase"_s, dark, size);
        if (size.width() >= 768) {
            m_visit->split.saves = true;
            qobject_cast<AddExpensePurchaseLargescreenView *>(view->layoutView())
                ->totals()
                ->saveButton()
                ->click();
            QTRY_COMPARE(sheetTitle(), u"Payment Entry"_s);
            look_visit::picture(CustomDialogue::topmost(), u"expense_purchase_payments"_s, dark,
                                size);
        }
    }
};

ORVANE_TEST_MAIN(TstExpensePurchaseScreen)
#include "tst_expense_purchase_screen.moc"
