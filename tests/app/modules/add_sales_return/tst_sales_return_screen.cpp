// The sales return screen as a clerk meets it on a large window: opened on "/add-sales-return"
// over another page, walked by the keyboard from the code field to the cart and on, saved from
// the totals bar; and the gate of its right.
#include "app/core/container.h"
#include "app/modules/add_sales_return/add_sales_return_screens.h"
#include "app/modules/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/modules/add_sales_return/views/add_sale_return_large_view.h"
#include "app/modules/add_sales_return/views/add_sales_return_view.h"
#include "app/modules/pending/pending_screens.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/picker/search_picker_base.h"
#include "app/widgets/totals_bar.h"
#include "sales_return_test_support.h"
#include "support/golden_body.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace sales_return_test;
using entry_screen::focused;
using entry_screen::focusIsOn;
using Column = AddSaleReturnLargescreenViewView::Column;

class TstSalesReturnScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenVisit> m_visit;

    AddSalesReturnController *controller() const
    {
        return Container::find<AddSalesReturnController>();
    }
    AddSaleReturnLargescreenViewView *open(std::optional<route_args::AddSalesReturn> arguments = {},
                                           QSize size = {1366, 768})
    {
        m_visit->navigator->resize(size);
        if (arguments)
            PageStack::push(routes::addSalesReturn, *arguments);
        else
            PageStack::push(routes::addSalesReturn);
        AddSaleReturnLargescreenViewView *screen = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            screen = m_visit->navigator->currentWidget()
                         ->findChild<AddSaleReturnLargescreenViewView *>();
            return screen && screen->isVisible();
        });
        return shown ? screen : nullptr;
    }
    void type(const QString &text, int key = Qt::Key_Return)
    {
        QTest::keyClicks(focused(), text);
        QTest::keyClick(focused(), Qt::Key(key));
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
    void cleanup() { m_visit.reset(); }

    // A clerk types a code, the quantity, passes the MRP and the price, and Enter in the
    // discount adds the line; 200 ms later the code field of the entry row has the keys again.
    // The cart row's figures are what the entry row showed, and the entry quantity reads "0".
    void lineByKeyboard_data()
    {
        QTest::addColumn<bool>("mrpDisabled");
        QTest::newRow("with MRP") << false;
        QTest::newRow("MRP disabled") << true;
    }
    void lineByKeyboard()
    {
        QFETCH(bool, mrpDisabled);
        m_visit->session->session().businessSettings.update(
            [&](BusinessSettings &s) { s.inventorySettings.isMrpDisabled = mrpDisabled; });
        m_visit->lookup.skuReply = QList{product(u"P1"_s)};
        AddSaleReturnLargescreenViewView *screen = open();
        QVERIFY(screen);
        EntryTableBase *table = screen->lines();
        QStringList titles;
        for (const EntryColumn &column : table->columns())
            titles.append(column.title);
        QCOMPARE(titles.contains(u"Mrp"_s), !mrpDisabled);
        QCOMPARE(screen->column(Column::mrp) < 0, mrpDisabled);
        controller()->gstType = u"LGST"_s;

        table->focusCell(EntryTableBase::footLine, screen->column(Column::sku));
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, screen->column(Column::sku)));
        type(u"C1"_s);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, screen->column(Column::qty)));
        QCOMPARE(controller()->staticProductLine().productName, u"Product P1"_s);
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        type(u"2"_s);
        if (!mrpDisabled) {
            QVERIFY(focusIsOn(table, EntryTableBase::footLine, screen->column(Column::mrp)));
            QTest::keyClick(focused(), Qt::Key_Return);
        }
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, screen->column(Column::price)));
        QCOMPARE(controller()->subTotalText(controller()->staticProductLine()), u"200.00"_s);
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, screen->column(Column::discount)));
        QTest::keyClick(focused(), Qt::Key_Return);
        QTRY_COMPARE(controller()->itemLines.size(), 1);
        QCOMPARE(controller()->itemLines.at(0).quantity.text, u"2"_s);
        QCOMPARE(controller()->itemTaxText(controller()->itemLines.at(0)), u"30.51"_s);
        QCOMPARE(controller()->staticProductLine().quantity.text, u"0"_s);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, screen->column(Column::sku)));
        QTRY_VERIFY(table->cellInput(0, screen->column(Column::subTotal)));
        QCOMPARE(qobject_cast<CustomText *>(table->cellInput(0, screen->column(Column::subTotal)))
                     ->text(),
                 u"200.00"_s);
        auto *hint = qobject_cast<QLineEdit *>(table->cellInput(0, screen->column(Column::sku)));
        QCOMPARE(hint->placeholderText(), u"1"_s);
        TotalsBar *bar = screen->totals();
        QCOMPARE(bar->valueText(0), u"1"_s);
        QCOMPARE(bar->totalText(), u"₹ 200.00/-"_s);
    }

    // Enter in a cart row's discount works the line out and, a moment later, gives the keys to
    // the next row's code field, or the entry row's after the last row. Arrow Down walks the
    // cells that take typing, passing the shown ones, and leaves the table at its end.
    void cartRowKeys()
    {
        AddSaleReturnLargescreenViewView *screen = open();
        QVERIFY(screen);
        AddSalesReturnController *c = controller();
        c->gstType = u"LGST"_s;
        for (const QString &id : {u"P1"_s, u"P2"_s}) {
            const ProductModel p = product(id);
            c->addProductHandler(p, p.variationLines->first());
            QVERIFY(c->confirmAddProductHandler());
        }
        EntryTableBase *table = screen->lines();
        const int discount = screen->column(Column::discount);
        table->focusCell(0, discount);
        QVERIFY(focusIsOn(table, 0, discount));
        QTest::keyClick(focused(), Qt::Key_End);
        type(u"5"_s);
        QCOMPARE(c->itemLines.at(0).lineDiscountAmount.text, u"05"_s);
        QCOMPARE(c->subTotalText(c->itemLines.at(0)), u"95.00"_s);
        QVERIFY(focusIsOn(table, 1, screen->column(Column::sku)));
        table->focusCell(1, discount);
        QVERIFY(focusIsOn(table, 1, discount));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, screen->column(Column::sku)));

        // Down from a row's quantity passes its shown MRP to the price; from the last row's
        // discount it goes to the entry row.
        table->focusCell(0, screen->column(Column::qty));
        QVERIFY(focusIsOn(table, 0, screen->column(Column::qty)));
        QTest::keyClick(focused(), Qt::Key_Down);
        QVERIFY(focusIsOn(table, 0, screen->column(Column::price)));
        QTest::keyClick(focused(), Qt::Key_Up);
        QVERIFY(focusIsOn(table, 0, screen->column(Column::qty)));
        table->focusCell(1, discount);
        QVERIFY(focusIsOn(table, 1, discount));
        QTest::keyClick(focused(), Qt::Key_Down);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, screen->column(Column::sku)));
        // Up from the first row's code field leaves the table for the header's last field, the
        // tax type.
        table->focusCell(0, screen->column(Column::sku));
        QVERIFY(focusIsOn(table, 0, screen->column(Column::sku)));
        QTest::keyClick(focused(), Qt::Key_Up);
        QTRY_VERIFY(focused() && !table->isAncestorOf(focused()));
        QVERIFY(screen->taxHeader()->isAncestorOf(focused()));
    }

    // Another product chosen in a cart row is refused and the row keeps its own; removing a
    // row renumbers the rows below it.
    void cartRowProductAndRemoval()
    {
        AddSaleReturnLargescreenViewView *screen = open();
        QVERIFY(screen);
        AddSalesReturnController *c = controller();
        for (const QString &id : {u"P1"_s, u"P2"_s}) {
            const ProductModel p = product(id);
            c->addProductHandler(p, p.variationLines->first());
            QVERIFY(c->confirmAddProductHandler());
        }
        EntryTableBase *table = screen->lines();
        m_visit->session->server().onJson(
            u"GET"_s, u"product/search"_s, 200,
            R"({"success":true,"data":[{"_id":"P9","name":"Other","isStockManaged":false,)"
            R"("isEnabled":true,"isVariable":false,"isPriceFixed":false,)"
            R"("variationLines":[{"_id":"V9","salePriceInc":10}]}]})");
        const int item = screen->column(Column::item);
        table->focusCell(0, item);
        QVERIFY(focusIsOn(table, 0, item));
        QTest::keyClicks(focused(), u"Oth"_s);
        SearchPickerBase *picker = nullptr;
        for (QWidget *up = focused(); up && !picker; up = up->parentWidget())
            picker = qobject_cast<SearchPickerBase *>(up);
        QVERIFY(picker);
        QTRY_VERIFY(picker->overlayShown());
        QTRY_VERIFY(picker->optionCount() > 0);
        QTest::keyClick(focused(), Qt::Key_Return);
        QTRY_COMPARE(m_visit->session->toasts().texts(),
                     QStringList{u"Changing product is not allowed. Instead remove this line and "
                                 "add new line"_s});
        QCOMPARE(c->itemLines.at(0).productName, u"Product P1"_s);
        QVERIFY(focusIsOn(table, 0, screen->column(Column::qty)));
        QTRY_COMPARE(qobject_cast<QLineEdit *>(table->cellInput(0, item))->text(), u"Product P1"_s);
        c->removeProduct(0);
        QTRY_VERIFY(table->cellInput(0, screen->column(Column::sku)));
        QTRY_COMPARE(qobject_cast<QLineEdit *>(table->cellInput(0, screen->column(Column::sku)))
                         ->placeholderText(),
                     u"1"_s);
        QCOMPARE(c->itemLines.at(0).productName, u"Product P2"_s);
    }

    // The bill discount reaches the bar with each keystroke, not at its next redraw.
    void billDiscountInTheBar()
    {
        AddSaleReturnLargescreenViewView *screen = open();
        QVERIFY(screen);
        AddSalesReturnController *c = controller();
        const ProductModel p = product(u"P1"_s);
        c->addProductHandler(p, p.variationLines->first());
        QVERIFY(c->confirmAddProductHandler());
        QWidget *input = screen->discountForm()->inputOf(&c->discountController);
        input->setFocus();
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(input, u"12.5"_s);
        TotalsBar *bar = screen->totals();
        QCOMPARE(bar->valueText(1), u"12.50"_s);
        QCOMPARE(bar->totalText(), u"₹ 87.50/-"_s);
    }

    // A line's figure changed by Tab, Enter or a click elsewhere: the row's tax and sub-total
    // and the bill's total show the new figures at once, and the save sends what they show.
    void editShowsAndSavesAtOnce_data()
    {
        QTest::addColumn<int>("leave"); // how the cell is left
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("a click elsewhere") << 0;
    }
    void editShowsAndSavesAtOnce()
    {
        QFETCH(int, leave);
        AddSaleReturnLargescreenViewView *screen = open();
        QVERIFY(screen);
        AddSalesReturnController *c = controller();
        c->gstType = u"LGST"_s;
        AccountModel customer;
        customer.id = u"A1"_s;
        c->customer.setValue(customer);
        for (const QString &id : {u"P1"_s, u"P2"_s}) {
            const ProductModel p = product(id);
            c->addProductHandler(p, p.variationLines->first());
            QVERIFY(c->confirmAddProductHandler());
        }
        EntryTableBase *table = screen->lines();
        const int qty = screen->column(Column::qty);
        table->focusCell(0, qty);
        QVERIFY(focusIsOn(table, 0, qty));
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused(), u"3"_s);
        if (leave)
            QTest::keyClick(focused(), Qt::Key(leave));
        else
            screen->discountForm()->inputOf(&c->discountController)->setFocus();
        const auto shown = [&](Column column) {
            auto *text = qobject_cast<CustomText *>(table->cellInput(0, screen->column(column)));
            return text ? text->text() : QString();
        };
        QCOMPARE(shown(Column::subTotal), u"300.00"_s);
        QCOMPARE(shown(Column::tax), u"45.76"_s);
        TotalsBar *bar = screen->totals();
        QCOMPARE(bar->totalText(), u"₹ 400.00/-"_s);
        m_visit->session->server().onJson(u"POST"_s, u"sale/return"_s, 200, R"({"success":true})");
        bar->saveButton()->click();
        QTRY_VERIFY(m_visit->session->server().lastRequest(u"POST"_s, u"sale/return"_s));
        const QByteArray body =
            m_visit->session->server().lastRequest(u"POST"_s, u"sale/return"_s)->body;
        QVERIFY2(body.contains(R"("finalTotal":400.0,)"), body.constData());
        QVERIFY2(body.contains(R"("quantity":3.0,)"), body.constData());
        // The same body whichever way the cell was left.
        const QByteArray masked = golden_body::maskedMinute(body, u"saleDate"_s, true);
        QCOMPARE(masked, golden_body::of(u"sale_return_quantity_retyped"_s, masked));
    }

    // A figure that is no number ("." alone, a sign, an exponent) is refused at its cell with the
    // message naming it; the save then says so and sends nothing, and every line keeps its
    // texts.
    void figureThatIsNoNumber_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("lone point in Qty")
            << int(Column::qty) << u"."_s << u"Enter a valid number in Qty"_s;
        QTest::newRow("lone point in Price")
            << int(Column::price) << u"."_s << u"Enter a valid number in Price"_s;
        QTest::newRow("lone point in Discount")
            << int(Column::discount) << u"."_s << u"Enter a valid number in Discount"_s;
    }
    void figureThatIsNoNumber()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        AddSaleReturnLargescreenViewView *screen = open();
        QVERIFY(screen);
        AddSalesReturnController *c = controller();
        c->gstType = u"LGST"_s;
        AccountModel customer;
        customer.id = u"A1"_s;
        c->customer.setValue(customer);
        for (const QString &id : {u"P1"_s, u"P2"_s}) {
            const ProductModel p = product(id);
            c->addProductHandler(p, p.variationLines->first());
            QVERIFY(c->confirmAddProductHandler());
        }
        EntryTableBase *table = screen->lines();
        const int at = screen->column(Column(column));
        table->focusCell(1, at);
        QVERIFY(focusIsOn(table, 1, at));
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused(), typed);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QWidget *cell = table->cellInput(1, at);
        QVERIFY(cell);
        QStringList under;
        for (const CustomText *text : cell->parentWidget()->findChildren<CustomText *>())
            under.append(text->text());
        QFETCH(QString, message);
        QVERIFY2(under.contains(message), qPrintable(under.join(u" | "_s)));
        // The figure and the whole message stand in the row: the input keeps the height of the
        // other line's, and the message is not cut short.
        QTRY_COMPARE(cell->height(), table->cellInput(0, at)->height());
        auto *note = cell->parentWidget()->findChild<QWidget *>(u"entryNote"_s);
        QVERIFY(note && note->isVisible());
        const int needed = note->hasHeightForWidth() ? note->heightForWidth(note->width())
                                                     : note->sizeHint().height();
        QVERIFY2(note->height() >= needed,
                 qPrintable(u"%1 of %2"_s.arg(note->height()).arg(needed)));
        // ... and the row stands whole above the entry row.
        QWidget *foot = table->findChild<QWidget *>(u"entryFoot"_s);
        QVERIFY(foot);
        QTRY_VERIFY(note->mapTo(table, QPoint(0, note->height())).y() <= foot->y());
        look_test::saveScreenshot(m_visit->navigator.get(), u"sales_return_not_a_number"_s);
        m_visit->session->toasts().clear();
        m_visit->session->server().onJson(u"POST"_s, u"sale/return"_s, 200, R"({"success":true})");
        screen->totals()->saveButton()->click();
        QTRY_COMPARE(m_visit->session->toasts().texts(), QStringList{u"Some Error Occured"_s});
        QVERIFY(!m_visit->session->server().lastRequest(u"POST"_s, u"sale/return"_s));
        QCOMPARE(qobject_cast<QLineEdit *>(table->cellInput(1, at))->text(), typed);
        QCOMPARE(c->itemLines.size(), 2);
    }

    // Alt+Enter, with either Enter key, saves from every kind of field of the screen: a header
    // field, the customer picker, the entry row's code and quantity, a cart row's figure, the
    // bill discount.
    void altEnterSavesFromEveryField_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("keypad");
        for (const char *place :
             {"date", "customer", "entry code", "entry quantity", "cart quantity", "bill discount"})
            QTest::newRow(place) << QString::fromLatin1(place) << false;
        QTest::newRow("cart quantity, keypad Enter") << u"cart quantity"_s << true;
    }
    void altEnterSavesFromEveryField()
    {
        QFETCH(QString, place);
        QFETCH(bool, keypad);
        AddSaleReturnLargescreenViewView *screen = open();
        QVERIFY(screen);
        AddSalesReturnController *c = controller();
        c->gstType = u"LGST"_s;
        AccountModel customer;
        customer.id = u"A1"_s;
        c->customer.setValue(customer);
        const ProductModel p = product(u"P1"_s);
        c->addProductHandler(p, p.variationLines->first());
        QVERIFY(c->confirmAddProductHandler());
        EntryTableBase *table = screen->lines();
        if (place == u"date") {
            screen->header()->inputOf(&c->dateController)->setFocus();
        } else if (place == u"customer") {
            screen->header()->inputOf(&c->customer)->setFocus();
        } else if (place == u"entry code") {
            table->focusCell(EntryTableBase::footLine, screen->column(Column::sku));
        } else if (place == u"entry quantity") {
            table->focusCell(EntryTableBase::footLine, screen->column(Column::qty));
        } else if (place == u"cart quantity") {
            table->focusCell(0, screen->column(Column::qty));
        } else {
            screen->discountForm()->inputOf(&c->discountController)->setFocus();
        }
        QTRY_VERIFY(focused() && screen->isAncestorOf(focused()));
        m_visit->session->server().onJson(u"POST"_s, u"sale/return"_s, 200, R"({"success":true})");
        QTest::keyClick(focused(), keypad ? Qt::Key_Enter : Qt::Key_Return,
                        keypad ? Qt::AltModifier | Qt::KeypadModifier : Qt::AltModifier);
        QTRY_VERIFY(m_visit->session->server().lastRequest(u"POST"_s, u"sale/return"_s));
    }

    // The title follows the kind of visit; the totals bar's tile saves.
    void titleAndSave()
    {
        SaleModel saved;
        saved.id = u"R1"_s;
        saved.invoiceNo = u"SR-3"_s;
        saved.saleDate = DateTimeValue::local(QDateTime(QDate(2025, 3, 5), QTime(14, 30)));
        AccountModel customer;
        customer.id = u"A1"_s;
        saved.customer = customer;
        sale_model::ItemLine stored;
        stored.product = product(u"P1"_s);
        stored.variationId = stored.product->variationLines->first();
        stored.quantity = 1;
        stored.unitPriceBeforeDiscount = 100;
        stored.unitPriceIncTax = 100;
        saved.itemLines = QList{stored};
        AddSaleReturnLargescreenViewView *screen = open(route_args::AddSalesReturn{true, saved});
        QVERIFY(screen);
        QCOMPARE(screen->title(), u"Edit Sales Return #SR-3"_s);
        m_visit->session->server().onJson(u"PATCH"_s, u"sale/return"_s, 200, R"({"success":true})");
        screen->totals()->saveButton()->click();
        QTRY_COMPARE(m_visit->session->toasts().texts(),
                     QStringList{u"Sale return has been updated successfully"_s});
        QTRY_COMPARE(m_visit->navigator->currentRoute(), u"/sales"_s);
    }

    // The entry row's note is asked in its dialog and written at Done, not while it is typed;
    // the dialog opens again on the note written.
    void entryNoteAtDone()
    {
        AddSaleReturnLargescreenViewView *screen = open();
        QVERIFY(screen);
        const auto noteField = [] {
            CustomDialogue *dialog = CustomDialogue::topmost();
            return dialog ? dialog->findChild<QLineEdit *>() : nullptr;
        };
        screen->setSellLineNoteHandler();
        QTRY_VERIFY(noteField());
        QTest::keyClicks(noteField(), u"IMEI 7"_s);
        QCOMPARE(controller()->staticProductLine().sellLineNote, QString());
        QAbstractButton *done = nullptr;
        for (QAbstractButton *b : CustomDialogue::topmost()->findChildren<QAbstractButton *>())
            done = b->text() == u"Done" ? b : done;
        QVERIFY(done);
        done->click();
        QTRY_COMPARE(controller()->staticProductLine().sellLineNote, u"IMEI 7"_s);
        QTRY_VERIFY(!CustomDialogue::topmost());
        screen->setSellLineNoteHandler();
        QTRY_VERIFY(noteField());
        QCOMPARE(noteField()->text(), u"IMEI 7"_s);
    }

    // Without the right of the visit's kind the route shows the denial page with a way back.
    void accessDenied_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<bool>("granted");
        QTest::newRow("new, no right") << false << QStringList{u"Edit Sale Return"_s} << false;
        QTest::newRow("new, right") << false << QStringList{u"Add Sales Return"_s} << true;
        QTest::newRow("edit, no right") << true << QStringList{u"Add Sales Return"_s} << false;
    }
    void accessDenied()
    {
        QFETCH(bool, edit);
        QFETCH(QStringList, held);
        m_visit->session->signInAs(held);
        m_visit->navigator->resize(1366, 768);
        PageStack::push(routes::addSalesReturn, route_args::AddSalesReturn{edit, SaleModel{}});
        auto *view = qobject_cast<AddSalesReturnView *>(m_visit->navigator->currentWidget());
        QVERIFY(view);
        QTRY_VERIFY(view->gate());
        QTEST(view->gate()->isGranted(), "granted");
        QFETCH(bool, granted);
        if (!granted) {
            QVERIFY(view->gate()->deniedPage());
            QStringList texts;
            for (const CustomText *t : view->gate()->deniedPage()->findChildren<CustomText *>())
                texts.append(t->text());
            QVERIFY(texts.contains(u"Access Denied"_s));
        }
    }

    void screenLooks_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void screenLooks()
    {
        QFETCH(bool, dark);
        look_test::useTheme(1, dark);
        AddSaleReturnLargescreenViewView *screen = open();
        QVERIFY(screen);
        AddSalesReturnController *c = controller();
        c->gstType = u"LGST"_s;
        ProductModel p = product(u"P1"_s);
        product_variation_model::Variation size;
        VariationModel sizeType;
        sizeType.name = u"Size"_s;
        size.id = sizeType;
        size.value = u"XL"_s;
        (*p.variationLines)[0].variation1 = size;
        for (const QString &quantity : {u"2"_s, u"1"_s}) {
            c->addProductHandler(p, p.variationLines->first());
            c->setEntryText(&ReturnLine::quantity, quantity);
            c->subTotalAmountHandler(true);
            QVERIFY(c->confirmAddProductHandler());
            p = product(u"P2"_s, 55.5, 5);
        }
        c->discountController.setValue(u"10"_s);
        QTest::qWait(100);
        look_test::saveScreenshot(m_visit->navigator.get(), u"sales_return_large_%1_1366x768"_s.arg(
                                                                dark ? u"dark"_s : u"light"_s));
    }
};

ORVANE_TEST_MAIN(TstSalesReturnScreen)
#include "tst_sales_return_screen.moc"
