// The expense purchase return entry as a clerk meets it: opened on
// "/add-expense-purchase-return" over the purchases' page, the layout by the window's width, the
// title, a line typed from the keyboard, Save through the supplier and the split to the request
// on each layout, the small layout's cards and total, the gate of its right, and its looks.
#include "../add_purchase/purchase_test_support.h"
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/project_split.h"
#include "app/modules/add_expense_purchase_return/add_expense_purchase_return_screens.h"
#include "app/modules/add_expense_purchase_return/controllers/add_expense_purchase_return_controller.h"
#include "app/modules/add_expense_purchase_return/views/add_expense_purchase_return_largescreen_view.h"
#include "app/modules/add_expense_purchase_return/views/add_expense_purchase_return_mobile_view.h"
#include "app/modules/add_expense_purchase_return/views/add_expense_purchase_return_view.h"
#include "app/modules/pending/pending_screens.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/tile_grid.h"
#include "app/widgets/totals_bar.h"
#include "support/look_visit.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <boost/json.hpp>

using namespace Qt::StringLiterals;
using namespace purchase_test;
using Column = AddExpensePurchaseReturnLargescreenView::Column;

class TstExpensePurchaseReturnScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<ExpenseScreenVisit> m_visit;

    AddExpensePurchaseReturnController *controller() const
    {
        return Container::find<AddExpensePurchaseReturnController>();
    }
    AddExpensePurchaseReturnView *push(std::optional<route_args::AddExpensePurchaseReturn> a,
                                       QSize size)
    {
        return m_visit->openEntry<AddExpensePurchaseReturnView>(routes::addExpensePurchaseReturn, a,
                                                                size);
    }
    AddExpensePurchaseReturnLargescreenView *
    open(std::optional<route_args::AddExpensePurchaseReturn> a = {})
    {
        return ScreenVisit::layoutOf<AddExpensePurchaseReturnLargescreenView>(
            push(std::move(a), {1366, 768}));
    }
    AddExpensePurchaseReturnMobileView *openSmall()
    {
        return ScreenVisit::layoutOf<AddExpensePurchaseReturnMobileView>(push({}, {700, 900}));
    }
    void oneLine()
    {
        QVERIFY(addOneLine(*controller()));
        controller()->subTotalAmountHandler(false, 0);
    }
    int returnsSent() const
    {
        int count = 0;
        for (const FakeServer::Request &r : m_visit->session->server().requests())
            if (r.path == u"/api/v1/expense-purchase/return"_s)
                ++count;
        return count;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerAddExpensePurchaseReturnScreens();
    }
    void init()
    {
        m_visit = std::make_unique<ExpenseScreenVisit>();
        QVERIFY(m_visit->start());
        m_visit->session->server().onJson(u"POST"_s, u"expense-purchase/return"_s, 200,
                                          R"({"success":true})");
    }
    void cleanup() { m_visit.reset(); }

    // From 768 pixels the large layout, below them the small one; the title tells a new return
    // from an edit on both, and neither offers a location.
    void layoutAndTitle_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("edit");
        QTest::newRow("768, new") << 768 << false;
        QTest::newRow("1366, edit") << 1366 << true;
        QTest::newRow("767, new") << 767 << false;
        QTest::newRow("700, edit") << 700 << true;
    }
    void layoutAndTitle()
    {
        QFETCH(int, width);
        QFETCH(bool, edit);
        PurchaseModel stored;
        stored.id = u"R1"_s;
        stored.supplier = supplier();
        AddExpensePurchaseReturnView *view =
            push(edit ? std::optional(route_args::AddExpensePurchaseReturn{true, stored, {}})
                      : std::nullopt,
                 {width, 900});
        QVERIFY(view);
        auto *large = qobject_cast<AddExpensePurchaseReturnLargescreenView *>(view->layoutView());
        auto *small = qobject_cast<AddExpensePurchaseReturnMobileView *>(view->layoutView());
        QCOMPARE(large != nullptr, width >= 768);
        QCOMPARE(small != nullptr, width < 768);
        auto *screen = static_cast<ScreenBase *>(view->layoutView());
        QCOMPARE(screen->title(),
                 edit ? u"Edit Expense Purchase Return"_s : u"Add Expense Purchase Return"_s);
        if (large)
            QVERIFY(!large->locationPicker());
    }

    // Columns without the cost with tax or prices; a code, the quantity and the cost typed:
    // Enter in the cost works the row out and adds it, and 200 ms later the entry row's SKU has
    // the keys; Enter in a placed line's cost works it out again.
    void lineByKeyboard()
    {
        m_visit->lookup.skuReply = QList{product(u"P1"_s)};
        AddExpensePurchaseReturnLargescreenView *screen = open();
        QVERIFY(screen);
        AddExpensePurchaseReturnController *c = controller();
        c->gstType = u"LGST"_s;
        EntryTableBase *table = screen->lines();
        QStringList titles;
        for (const EntryColumn &column : table->columns())
            titles.append(column.title);
        QCOMPARE(titles, (QStringList{u"Sn"_s, u"SKU"_s, u"Item"_s, u"Qty"_s,
                                      u"Unit Cost (Before Tax)"_s, u"Line Total"_s, u"Action"_s}));
        const int sku = screen->column(Column::sku);
        const int qty = screen->column(Column::qty);
        const int cost = screen->column(Column::cost);
        QCOMPARE(screen->column(Column::costInc), -1);

        table->focusCell(EntryTableBase::footLine, sku);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, sku));
        type(u"C1"_s);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, qty));
        type(u"2"_s);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, cost));
        type(u"50"_s);
        QTRY_COMPARE(c->itemLines.size(), 1);
        QCOMPARE(c->itemLines.at(0).lineTotal.text, u"118.00"_s);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, sku));
        QCOMPARE(c->staticProductLine().quantity.text, u"0"_s);
        TotalsBar *bar = screen->totals();
        QCOMPARE(bar->valueText(0), u"1"_s);
        QTRY_COMPARE(bar->totalText(), u"₹ 118.00/-"_s);

        table->focusCell(0, cost);
        QVERIFY(focusIsOn(table, 0, cost));
        type(u"100"_s);
        QTRY_COMPARE(c->itemLines.at(0).lineTotal.text, u"236.00"_s);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, sku));
    }

    // Save without a supplier says so and opens nothing; with one, the split of the whole
    // amount, and only a saved split sends the return, which closes the screen.
    void save_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<bool>("splitSaved");
        QTest::newRow("large, split saved") << true << true;
        QTest::newRow("large, split cancelled") << true << false;
        QTest::newRow("small, split saved") << false << true;
        QTest::newRow("small, split cancelled") << false << false;
    }
    void save()
    {
        QFETCH(bool, large);
        QFETCH(bool, splitSaved);
        AddExpensePurchaseReturnView *view = push({}, large ? QSize(1366, 768) : QSize(700, 900));
        QVERIFY(view);
        oneLine();
        m_visit->split.saves = splitSaved;
        const auto tapSave = [&] {
            if (large) {
                qobject_cast<AddExpensePurchaseReturnLargescreenView *>(view->layoutView())
                    ->totals()
                    ->saveButton()
                    ->click();
                return;
            }
            auto *small = qobject_cast<AddExpensePurchaseReturnMobileView *>(view->layoutView());
            BottomSheetMobile *sheet = small->openConfirmationSheet();
            QVERIFY(sheet);
            auto *confirm = sheet->findChild<QAbstractButton *>(u"confirmReturn"_s);
            QVERIFY(confirm);
            confirm->click();
        };
        m_visit->session->toasts().clear();
        tapSave();
        QCOMPARE(m_visit->session->toasts().texts(),
                 QStringList{u"Please select a supplier first"_s});
        QCOMPARE(m_visit->split.asked, 0);
        closeDialogues();

        controller()->supplier.setValue(supplier());
        tapSave();
        QTRY_COMPARE(m_visit->split.asked, 1);
        QCOMPARE(m_visit->split.amount, 118.0);
        if (splitSaved) {
            QTRY_COMPARE(returnsSent(), 1);
            QTRY_COMPARE(m_visit->navigator->currentRoute(), u"/purchases"_s);
        } else {
            QTest::qWait(100);
            QCOMPARE(returnsSent(), 0);
            QVERIFY(
                qobject_cast<AddExpensePurchaseReturnView *>(m_visit->navigator->currentWidget()));
        }
    }

    // A line's quantity retyped and left by Tab, Enter or a click elsewhere works the line and
    // the bar out at once; Save then sends, through the split, what they show.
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
        AddExpensePurchaseReturnLargescreenView *screen = open();
        QVERIFY(screen);
        AddExpensePurchaseReturnController *c = controller();
        c->supplier.setValue(supplier());
        oneLine();
        EntryTableBase *table = screen->lines();
        table->focusCell(0, int(Column::qty));
        QVERIFY(focusIsOn(table, 0, Column::qty));
        type(u"2"_s, leave);
        if (!leave) {
            QWidget *reference = screen->header()->inputOf(&c->refNoController);
            QTest::mouseClick(reference, Qt::LeftButton);
            QTRY_VERIFY(reference->hasFocus());
        }
        QTRY_COMPARE(screen->totals()->totalText(), u"₹ 236.00/-"_s);
        QCOMPARE(entry_screen::shownIn(table, 0, screen->column(Column::lineTotal)), u"236.00"_s);
        m_visit->split.saves = true;
        screen->totals()->saveButton()->click();
        QTRY_COMPARE(returnsSent(), 1);
        QCOMPARE(m_visit->split.amount, 236.0);
        const boost::json::object body = lastBody(*m_visit->session);
        QCOMPARE(jsonNumber(body.at("finalTotal")), 236.0);
        QCOMPARE(jsonNumber(body.at("taxValue")), 36.0);
        const boost::json::object &line = body.at("itemLines").as_array().at(0).as_object();
        // A return's quantity goes as its batch's stock.
        QCOMPARE(jsonNumber(line.at("variations").as_array().at(0).as_object().at("inStock")), 2.0);
    }

    // A line's quantity retyped and left by Tab works the line and the bar out; Alt+Enter, with
    // either Enter key, from every kind of field saves through the split, sending what they show
    // (a quantity still being typed included).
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
        m_visit->session->server().onJson(u"POST"_s, u"expense-purchase/return"_s, 200,
                                          R"({"success":true})");
        AddExpensePurchaseReturnLargescreenView *screen = open();
        QVERIFY(screen);
        AddExpensePurchaseReturnController *c = controller();
        c->supplier.setValue(supplier());
        oneLine();
        EntryTableBase *table = screen->lines();
        table->focusCell(0, int(Column::qty));
        QVERIFY(focusIsOn(table, 0, Column::qty));
        type(u"2"_s, Qt::Key_Tab);
        QTRY_COMPARE(screen->totals()->totalText(), u"₹ 236.00/-"_s);
        QCOMPARE(entry_screen::shownIn(table, 0, screen->column(Column::lineTotal)), u"236.00"_s);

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
        const bool typing = field == u"line quantity";
        if (typing)
            type(u"3"_s, 0);
        m_visit->split.saves = true;
        entry_screen::pressSaveKeys(keypad);
        QTRY_COMPARE(returnsSent(), 1);
        QCOMPARE(m_visit->split.amount, typing ? 354.0 : 236.0);
        const boost::json::object body = lastBody(*m_visit->session);
        QCOMPARE(jsonNumber(body.at("finalTotal")), typing ? 354.0 : 236.0);
        QCOMPARE(jsonNumber(body.at("taxValue")), typing ? 54.0 : 36.0);
    }

    // The small layout's cards show the selling price, its foot the total with two decimals.
    void smallCart()
    {
        AddExpensePurchaseReturnMobileView *screen = openSmall();
        QVERIFY(screen);
        oneLine();
        QTRY_COMPARE(screen->cart()->builtTiles().size(), 1);
        QStringList texts;
        for (CustomText *text : screen->cart()->builtTiles().first()->findChildren<CustomText *>())
            texts.append(text->text());
        QVERIFY2(texts.contains(u"₹130.00"_s), qPrintable(texts.join(u" | "_s)));
        QCOMPARE(screen->totalText()->text(), u"₹118.00"_s);
    }

    // Without "Add Expense Purchase Return" the denial page.
    void rightsAndEntry()
    {
        m_visit->session->signInAs({u"Add Expense Purchase"_s});
        AddExpensePurchaseReturnView *view = push({}, {1366, 768});
        QVERIFY(view);
        QVERIFY(!view->layoutView());
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        AddExpensePurchaseReturnView *view = push({}, size);
        QVERIFY(view);
        AddExpensePurchaseReturnController *c = controller();
        c->supplier.setValue(supplier());
        oneLine();
        QVERIFY(c->selectProductHandler(product(u"P2"_s, 45.5)));
        QVERIFY(QCoro::waitFor(c->confirmAddProductHandler(true, -1)));
        c->freightChargesController.setValue(u"20"_s);
        look_visit::picture(*m_visit, u"expense_purchase_return"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstExpensePurchaseReturnScreen)
#include "tst_expense_purchase_return_screen.moc"
