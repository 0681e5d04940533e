// The purchase entry as a clerk meets it on a large window: opened on "/add-purchase" over the
// purchases' page, a line typed from the keyboard, the cells' filters, the totals bar, the
// payments sheet, the question on leaving, the title bar's fields and the gate of its right.
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/location_dropdown.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/add_purchase/add_purchase_screens.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/add_purchase/views/add_purchase_largescreen_view.h"
#include "app/modules/add_purchase/views/add_purchase_view.h"
#include "app/modules/add_purchase/views/select_variation_purchase_view.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/purchases/shared/add_purchase_mobile_v2_view.h"
#include "app/modules/purchases/shared/purchase_payment_lines_view.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/picker/search_picker_base.h"
#include "app/widgets/totals_bar.h"
#include "purchase_test_support.h"
#include "support/found.h"
#include "support/golden_body.h"
#include "support/test_main.h"

#include <QCoroTask>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <boost/json.hpp>

using namespace Qt::StringLiterals;
using namespace purchase_test;
using Column = AddPurchaseLargescreenView::Column;

namespace {

// A line of the purchase as the entry row left it.
PurchaseLine placed(const QString &id, const QString &quantity, const QString &cost,
                    const QString &total)
{
    PurchaseLine line;
    line.product = product(id);
    line.productName = line.product->name.value_or(QString());
    line.sku = line.product->sku.value_or(QString());
    line.variations = line.product->variationLines.value_or(QList<ProductVariationModel>{});
    line.quantity = EntryFigure::shown(quantity);
    line.unitCostBeforeTax = EntryFigure::shown(cost);
    line.unitCostIncTax = EntryFigure::shown(cost);
    line.lineTotal = EntryFigure::shown(total);
    return line;
}

} // namespace

class TstPurchaseScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenVisit> m_visit;
    Accounts m_accounts;

    AddPurchaseController *controller() const { return Container::find<AddPurchaseController>(); }
    AddPurchaseView *push(std::optional<route_args::AddPurchase> arguments, QSize size)
    {
        return m_visit->openEntry<AddPurchaseView>(routes::addPurchase, arguments, size);
    }
    AddPurchaseLargescreenView *open(std::optional<route_args::AddPurchase> arguments = {},
                                     QSize size = {1366, 768})
    {
        return ScreenVisit::layoutOf<AddPurchaseLargescreenView>(push(std::move(arguments), size));
    }
    static PurchasePaymentLinesView *sheet()
    {
        CustomDialogue *top = CustomDialogue::topmost();
        return top ? qobject_cast<PurchasePaymentLinesView *>(top->view()) : nullptr;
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
        AddPurchaseView *view = push({}, {width, 900});
        QVERIFY(view);
        QCOMPARE(qobject_cast<AddPurchaseLargescreenView *>(view->layoutView()) != nullptr, large);
        QCOMPARE(qobject_cast<AddPurchaseMobileV2View *>(view->layoutView()) != nullptr, !large);
    }

    // A clerk types a code, the quantity and the cost, passes the figures to the selling price,
    // and Enter there adds the line; 200 ms later the entry row's Item field has the keys. The
    // caption under the line total says what it is made of.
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
        m_visit->lookup.skuReply = QList{product(u"P1"_s, 2.5)};
        AddPurchaseLargescreenView *screen = open();
        QVERIFY(screen);
        EntryTableBase *table = screen->lines();
        QStringList titles;
        for (const EntryColumn &column : table->columns())
            titles.append(column.title);
        QCOMPARE(titles.contains(u"MRP"_s), !mrpDisabled);
        AddPurchaseController *c = controller();

        table->focusCell(EntryTableBase::footLine, screen->column(Column::sku));
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, screen->column(Column::sku)));
        type(u"C1"_s);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, screen->column(Column::qty)));
        QCOMPARE(c->staticProductLine().productName, u"Product P1"_s);
        type(u"3"_s);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, screen->column(Column::cost)));
        QCOMPARE(c->staticProductLine().lineTotal.text, u"7.5"_s);
        auto *made = table->footer()->findChild<CustomText *>(u"shownNote"_s);
        QVERIFY(made);
        QCOMPARE(made->text(), u"7.50 exc"_s);
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, screen->column(Column::costInc)));
        QTest::keyClick(focused(), Qt::Key_Return);
        if (!mrpDisabled) {
            QVERIFY(focusIsOn(table, EntryTableBase::footLine, screen->column(Column::mrp)));
            QTest::keyClick(focused(), Qt::Key_Return);
        }
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, screen->column(Column::price)));
        type(u"4"_s);
        QTRY_COMPARE(c->itemLines.size(), 1);
        QCOMPARE(c->itemLines.at(0).quantity.text, u"3"_s);
        QCOMPARE(c->itemLines.at(0).unitPrice.text, u"4"_s);
        QVERIFY(!focused() || !table->isAncestorOf(focused()));
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, screen->column(Column::item)));
        TotalsBar *bar = screen->totals();
        QCOMPARE(bar->valueText(0), u"1"_s);
        QCOMPARE(bar->valueText(1), u"3"_s);
        QCOMPARE(bar->totalText(), u"₹ 7.50/-"_s);
    }

    // Enter in a placed line's selling price settles it and, a moment later, gives the keys to
    // the next line's Item, or the entry row's after the last line. An empty code field moves on
    // to Item without a look-up.
    void placedLineKeys()
    {
        AddPurchaseLargescreenView *screen = open();
        QVERIFY(screen);
        AddPurchaseController *c = controller();
        c->itemLines.assign(
            {placed(u"P1"_s, u"1"_s, u"10"_s, u"10"_s), placed(u"P2"_s, u"1"_s, u"20"_s, u"20"_s)});
        EntryTableBase *table = screen->lines();
        const int price = screen->column(Column::price);
        table->focusCell(0, price);
        QVERIFY(focusIsOn(table, 0, price));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(focusIsOn(table, 1, screen->column(Column::item)));
        table->focusCell(1, price);
        QVERIFY(focusIsOn(table, 1, price));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, screen->column(Column::item)));

        table->focusCell(EntryTableBase::footLine, screen->column(Column::sku));
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, screen->column(Column::sku)));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, screen->column(Column::item)));
        QVERIFY(m_visit->lookup.skusAsked.isEmpty());
    }

    // A placed line's figure typed as a lone point and left: the cell itself says, under it,
    // which figure is no number, whole, with the row grown to hold it above the next line; the
    // figure mended, the message goes. (The cost with tax is worked out again from the cost
    // before tax as it is left.)
    void figureThatIsNoNumber_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("message");
        QTest::newRow("Qty") << int(Column::qty) << u"Enter a valid number in Qty"_s;
        QTest::newRow("cost before tax")
            << int(Column::cost) << u"Enter a valid number in Unit Cost (Before Tax)"_s;
        QTest::newRow("MRP") << int(Column::mrp) << u"Enter a valid number in MRP"_s;
        QTest::newRow("selling price")
            << int(Column::price) << u"Enter a valid number in Unit Selling Price (inc.tax)"_s;
    }
    void figureThatIsNoNumber()
    {
        QFETCH(int, column);
        QFETCH(QString, message);
        AddPurchaseLargescreenView *screen = open();
        QVERIFY(screen);
        controller()->itemLines.assign(
            {placed(u"P1"_s, u"1"_s, u"10"_s, u"10"_s), placed(u"P2"_s, u"1"_s, u"20"_s, u"20"_s)});
        EntryTableBase *table = screen->lines();
        const int at = screen->column(Column(column));
        const auto typeAndLeave = [&](const QString &text) {
            table->focusCell(0, at);
            QVERIFY(focusIsOn(table, 0, at));
            QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(focused(), text);
            QTest::keyClick(focused(), Qt::Key_Tab);
        };
        const auto note = [&]() -> QWidget * {
            QWidget *cell = table->cellInput(0, at);
            return cell ? cell->parentWidget()->findChild<QWidget *>(u"entryNote"_s) : nullptr;
        };
        typeAndLeave(u"."_s);
        QWidget *shown = note();
        QVERIFY(shown);
        QTRY_VERIFY(shown->isVisible());
        QStringList under;
        for (const CustomText *text : shown->findChildren<CustomText *>())
            under.append(text->text());
        QCOMPARE(under, QStringList{message});
        QTRY_COMPARE(table->cellInput(0, at)->height(), table->cellInput(1, at)->height());
        const int needed = shown->hasHeightForWidth() ? shown->heightForWidth(shown->width())
                                                      : shown->sizeHint().height();
        QVERIFY2(shown->height() >= needed,
                 qPrintable(u"%1 of %2"_s.arg(shown->height()).arg(needed)));
        // ... above the next line, which stands whole above the entry row.
        QWidget *next = table->cellInput(1, at);
        QTRY_VERIFY(shown->mapTo(table, QPoint(0, shown->height())).y() <=
                    next->mapTo(table, QPoint(0, 0)).y());
        QWidget *foot = table->findChild<QWidget *>(u"entryFoot"_s);
        QVERIFY(foot);
        QTRY_VERIFY(next->mapTo(table, QPoint(0, next->height())).y() <= foot->y());
        look_test::saveScreenshot(m_visit->navigator.get(), u"purchase_not_a_number"_s);

        typeAndLeave(u"5"_s);
        QTRY_VERIFY(!note() || !note()->isVisible());
    }

    // What a cell lets through as it is typed or pasted.
    void filters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("cost: a second point") << u"cost"_s << u"1.2.3"_s << u"1.2"_s;
        QTest::newRow("cost: no minus") << u"cost"_s << u"-5"_s << QString();
        QTest::newRow("discount: a letter after 12.5") << u"discount"_s << u"12.5a"_s << u"12.5"_s;
        QTest::newRow("round off: -2.5 pasted") << u"round"_s << u"-2.5"_s << u"-2.5"_s;
        QTest::newRow("round off: a lone minus") << u"round"_s << u"-"_s << QString();
    }
    void filters()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        AddPurchaseLargescreenView *screen = open();
        QVERIFY(screen);
        AddPurchaseController *c = controller();
        QLineEdit *edit = nullptr;
        if (field == u"cost") {
            c->selectProductHandler(product(u"P1"_s));
            screen->lines()->focusCell(EntryTableBase::footLine, screen->column(Column::cost));
            QVERIFY(
                focusIsOn(screen->lines(), EntryTableBase::footLine, screen->column(Column::cost)));
            edit = qobject_cast<QLineEdit *>(focused());
        } else {
            TextField &f = field == u"discount" ? c->discountController : c->roundOffController;
            edit = qobject_cast<QLineEdit *>(screen->charges()->inputOf(&f));
            edit->setFocus();
        }
        QVERIFY(edit);
        edit->selectAll();
        edit->del();
        if (typed.size() > 1) {
            edit->insert(typed); // pasted
        } else {
            QTest::keyClicks(edit, typed);
        }
        QCOMPARE(edit->text(), kept);
    }

    // The bar's total, in the currency's symbol with the business's decimals.
    void barTotal()
    {
        AddPurchaseLargescreenView *screen = open();
        QVERIFY(screen);
        controller()->itemLines.assign({placed(u"P1"_s, u"10"_s, u"100"_s, u"1180"_s)});
        QCOMPARE(screen->totals()->totalText(), u"₹ 1180.00/-"_s);
    }

    // A new purchase is bought at a location of the title bar's picker; an edit keeps its own,
    // and its title names it.
    void titleAndLocation()
    {
        AddPurchaseLargescreenView *screen = open();
        QVERIFY(screen);
        QCOMPARE(screen->title(), u"Add Purchase"_s);
        QVERIFY(screen->locationPicker());
        QCOMPARE(screen->locationPicker()->width(), 250);
        PageStack::back();
        QTRY_COMPARE(m_visit->navigator->currentRoute(), u"/purchases"_s);

        PurchaseModel stored;
        stored.id = u"p1"_s;
        stored.voucherNo = u"PUR-0001"_s;
        stored.supplier = supplier();
        screen = open(route_args::AddPurchase{true, stored, {}});
        QVERIFY(screen);
        QCOMPARE(screen->title(), u"Edit Purchase #PUR-0001"_s);
        QVERIFY(!screen->locationPicker());
    }

    // The voucher number may be typed only with "Purchase Backward Entry"; what is typed is the
    // controller's number (the one the save sends), and a number the controller takes (an edit's)
    // shows in the field.
    void voucherNumber_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("administrator") << true << QStringList() << true;
        QTest::newRow("without the right") << false << QStringList{u"Add Purchase"_s} << false;
        QTest::newRow("with it") << false
                                 << QStringList{u"Add Purchase"_s, u"Purchase Backward Entry"_s}
                                 << true;
    }
    void voucherNumber()
    {
        QFETCH(bool, admin);
        QFETCH(QStringList, held);
        QFETCH(bool, enabled);
        if (!admin)
            m_visit->session->signInAs(held);
        AddPurchaseLargescreenView *screen = open();
        QVERIFY(screen);
        QCOMPARE(screen->voucherNumber()->input()->isEnabled(), enabled);
        AddPurchaseController *c = controller();
        c->voucherNoController.load(u"PV-7"_s);
        QCOMPARE(screen->voucherNumber()->text(), u"PV-7"_s);
        if (!enabled)
            return;
        screen->voucherNumber()->lineEdit()->clear();
        QTest::keyClicks(screen->voucherNumber()->lineEdit(), u"PV-12"_s);
        QCOMPARE(c->voucherNoController(), u"PV-12"_s);
    }

    // Without the right of the visit's kind the route shows the denial page.
    void accessDenied_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<bool>("granted");
        QTest::newRow("new, right") << false << QStringList{u"Add Purchase"_s} << true;
        QTest::newRow("edit, only the new right")
            << true << QStringList{u"Add Purchase"_s} << false;
        QTest::newRow("edit, right") << true << QStringList{u"Edit Purchase"_s} << true;
    }
    void accessDenied()
    {
        QFETCH(bool, edit);
        QFETCH(QStringList, held);
        QFETCH(bool, granted);
        m_visit->session->signInAs(held);
        m_visit->navigator->resize(1366, 768);
        PurchaseModel stored;
        stored.supplier = supplier();
        PageStack::push(routes::addPurchase, route_args::AddPurchase{edit, stored, {}});
        auto *view = qobject_cast<AddPurchaseView *>(m_visit->navigator->currentWidget());
        QVERIFY(view);
        QTRY_VERIFY(view->gate());
        QCOMPARE(view->gate()->isGranted(), granted);
        if (!granted) {
            QStringList texts;
            for (const CustomText *t : view->gate()->deniedPage()->findChildren<CustomText *>())
                texts.append(t->text());
            QVERIFY(texts.contains(u"Access Denied"_s));
        }
    }

    // Leaving with lines asks first; without lines (a supplier chosen or not) it does not.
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
        AddPurchaseLargescreenView *screen = open();
        QVERIFY(screen);
        controller()->supplier.setValue(supplier());
        if (withLines)
            controller()->itemLines.assign({placed(u"P1"_s, u"1"_s, u"10"_s, u"10"_s)});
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
            QCOMPARE(m_visit->navigator->currentRoute(), u"/add-purchase"_s);
            QCOMPARE(controller()->itemLines.size(), 1);
        }
    }

    // Alt+Enter without a supplier says so and opens nothing.
    void saveWithoutSupplier()
    {
        AddPurchaseLargescreenView *screen = open();
        QVERIFY(screen);
        controller()->itemLines.assign({placed(u"P1"_s, u"1"_s, u"10"_s, u"10"_s)});
        QWidget *date = screen->header()->inputOf(&controller()->purchaseDateController);
        QTRY_VERIFY(date->hasFocus());
        QTest::keyClick(date, Qt::Key_Return, Qt::AltModifier);
        QCOMPARE(m_visit->session->toasts().texts(),
                 QStringList{u"Please select a supplier first"_s});
        QVERIFY(!sheet());
    }

    // The supplier picked in the header by keys stays chosen, the tax type takes the cursor, and
    // Alt+Enter goes on to the payments sheet instead of asking for a supplier.
    void supplierPickedByKeys()
    {
        m_visit->session->server().onJson(
            u"GET"_s, u"accounts/search/v2"_s, 200,
            R"({"success":true,"data":{"docs":[{"_id":"S1","name":"Suresh Traders"},)"
            R"({"_id":"S2","name":"Sundar Agencies"}],"totalDocs":2,"totalPages":1,"page":0,)"
            R"("limit":10}})");
        AddPurchaseLargescreenView *screen = open();
        QVERIFY(screen);
        AddPurchaseController *c = controller();
        c->itemLines.assign({placed(u"P1"_s, u"1"_s, u"10"_s, u"10"_s)});
        auto *picker = qobject_cast<SearchPickerBase *>(screen->header()->editorOf(&c->supplier));
        QVERIFY(picker);
        // The screen's own first focus, in the date, before the user clicks elsewhere.
        QTRY_VERIFY(screen->header()->inputOf(&c->purchaseDateController)->hasFocus());
        QTest::mouseClick(picker->lineEdit(), Qt::LeftButton);
        QTRY_VERIFY(picker->lineEdit()->hasFocus());
        QTest::keyClicks(picker->lineEdit(), u"Su"_s);
        QTRY_VERIFY(picker->overlayShown() && !picker->isLoading() && picker->optionCount() == 2);
        QTest::keyClick(picker->lineEdit(), Qt::Key_Down);
        QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
        QVERIFY(c->supplier());
        QCOMPARE(c->supplier()->id, std::optional(u"S2"_s));
        QCOMPARE(picker->text(), u"Sundar Agencies"_s);
        QTRY_VERIFY(screen->taxHeader() && focused() == screen->taxHeader()->firstInput());
        QTest::keyClick(focused(), Qt::Key_Return, Qt::AltModifier);
        QTRY_VERIFY(sheet());
        QVERIFY(!m_visit->session->toasts().texts().contains(u"Please select a supplier first"_s));
    }

    // A line's cost with tax retyped and left by Tab, Enter or a click elsewhere, then Save: the
    // purchase sent carries, figure for figure, what the line and the bar show then, and it is
    // the same body whichever way the cell was left.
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
        AddPurchaseLargescreenView *screen = open();
        QVERIFY(screen);
        AddPurchaseController *c = controller();
        c->supplier.setValue(supplier());
        c->gstType = u"LGST"_s;
        QVERIFY(c->selectProductHandler(product(u"P1"_s)));
        c->setLineText(true, -1, &PurchaseLine::quantity, u"2"_s);
        QVERIFY(QCoro::waitFor(c->confirmAddProductHandler(true, -1)));
        EntryTableBase *table = screen->lines();
        const int costInc = screen->column(Column::costInc);
        table->focusCell(0, costInc);
        QVERIFY(focusIsOn(table, 0, costInc));
        type(u"236"_s, 0);
        if (leave == u"click") {
            QWidget *reference = screen->header()->inputOf(&c->refNoController);
            QTest::mouseClick(reference, Qt::LeftButton);
            QTRY_VERIFY(reference->hasFocus());
        } else {
            QTest::keyClick(focused(), leave == u"tab" ? Qt::Key_Tab : Qt::Key_Return);
        }
        TotalsBar *bar = screen->totals();
        QTRY_COMPARE(bar->totalText(), u"₹ 472.00/-"_s);
        QCOMPARE(entry_screen::shownIn(table, 0, screen->column(Column::lineTotal)), u"472"_s);
        QCOMPARE(entry_screen::shownIn(table, 0, screen->column(Column::cost)), u"200"_s);
        m_visit->session->server().onJson(u"POST"_s, u"purchase"_s, 200, R"({"success":true})");
        QVERIFY(QCoro::waitFor(c->saveSaleHandler()));
        const QByteArray raw =
            m_visit->session->server().lastRequest(u"POST"_s, u"purchase"_s)->body;
        const boost::json::object body = boost::json::parse(raw.toStdString()).as_object();
        QCOMPARE(jsonNumber(body.at("finalTotal")), 472.0);
        QCOMPARE(jsonNumber(body.at("taxValue")), 72.0);
        const boost::json::object &line = body.at("itemLines").as_array().at(0).as_object();
        QCOMPARE(jsonNumber(line.at("unit_price_exc_tax")), 200.0);
        QCOMPARE(jsonNumber(line.at("unit_price_inc_tax")), 236.0);
        const QByteArray masked = golden_body::maskedMinute(raw, u"purchaseDate"_s, true);
        QCOMPARE(masked, golden_body::of(u"purchase_cost_retyped"_s, masked));
    }

    // Alt+Enter, with either Enter key, goes on to the payments from every kind of field: the
    // header's date, reference, supplier and tax type, the charges, the entry row's code, item and
    // a figure, a line's item and a figure.
    void saveKeysFromEveryField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("keypad");
        for (const char *field : {"date", "reference", "supplier", "tax", "round off", "entry code",
                                  "entry item", "entry cost", "line item", "line cost with tax"})
            QTest::newRow(field) << QString::fromLatin1(field) << false;
        QTest::newRow("line cost with tax, keypad Enter") << u"line cost with tax"_s << true;
        QTest::newRow("date, keypad Enter") << u"date"_s << true;
    }
    void saveKeysFromEveryField()
    {
        QFETCH(QString, field);
        QFETCH(bool, keypad);
        AddPurchaseLargescreenView *screen = open();
        QVERIFY(screen);
        AddPurchaseController *c = controller();
        c->supplier.setValue(supplier());
        c->itemLines.assign({placed(u"P1"_s, u"1"_s, u"10"_s, u"10"_s)});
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
        else if (field == u"round off")
            input = screen->charges()->inputOf(&c->roundOffController);
        if (input) {
            input->setFocus();
            QTRY_VERIFY(focused() && (focused() == input || input->isAncestorOf(focused())));
        } else {
            const qsizetype line = field.startsWith(u"entry") ? EntryTableBase::footLine : 0;
            const Column column = field.endsWith(u"code")   ? Column::sku
                                  : field.endsWith(u"item") ? Column::item
                                  : field.endsWith(u"tax")  ? Column::costInc
                                                            : Column::cost;
            table->focusCell(line, screen->column(column));
            QVERIFY(focusIsOn(table, line, screen->column(column)));
        }
        if (field == u"line cost with tax")
            type(u"20"_s, 0);
        entry_screen::pressSaveKeys(keypad);
        QTRY_VERIFY(sheet());
        int asked = 0;
        for (QWidget *widget : QApplication::allWidgets())
            asked += qobject_cast<PurchasePaymentLinesView *>(widget) != nullptr;
        QCOMPARE(asked, 1);
        // The figure typed in the cell was worked out before the payments opened.
        if (field == u"line cost with tax")
            QCOMPARE(c->itemLines.at(0).lineTotal.text, u"20"_s);
    }

    // The payments sheet by keyboard: an account picked, its amount typed and Enter adds the
    // line; the amounts usable and used; Cancel keeps the lines for the next time; Save sends.
    void paymentsSheet()
    {
        AddPurchaseLargescreenView *screen = open();
        QVERIFY(screen);
        AddPurchaseController *c = controller();
        c->supplier.setValue(supplier());
        c->itemLines.assign({placed(u"P1"_s, u"10"_s, u"118"_s, u"1180"_s)});
        screen->totals()->saveButton()->click();
        QTRY_VERIFY(sheet());
        PurchasePaymentLinesView *payments = sheet();
        EntryTableBase *table = payments->lines();
        const int accountColumn = int(PurchasePaymentLinesView::Column::account);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, accountColumn));
        QTest::keyClicks(focused(), u"Cas"_s);
        SearchPickerBase *picker = nullptr;
        for (QWidget *up = focused(); up && !picker; up = up->parentWidget())
            picker = qobject_cast<SearchPickerBase *>(up);
        QVERIFY(picker);
        QTRY_VERIFY(picker->overlayShown());
        QTRY_COMPARE(picker->optionCount(), 1);
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine,
                          int(PurchasePaymentLinesView::Column::amount)));
        QCOMPARE(c->payments.newPaymentLine().name, u"Cash"_s);
        type(u"200"_s);
        QTRY_COMPARE(c->payments.paymentLines.size(), 1);
        QCOMPARE(c->payments.paymentLines.at(0).amount, 200.0);
        QCOMPARE(c->payments.paymentLines.at(0).from->id, u"CASH"_s);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, accountColumn));
        QTRY_VERIFY(table->cellInput(0, int(PurchasePaymentLinesView::Column::amount)));
        QCOMPARE(qobject_cast<CustomText *>(
                     table->cellInput(0, int(PurchasePaymentLinesView::Column::amount)))
                     ->text(),
                 u"200.00"_s);
        QCOMPARE(payments->usableText(), u"Amount Usable: 1180.00"_s);
        QCOMPARE(payments->usedText(), u"Amount Used: 200.00"_s);

        qobject_cast<QAbstractButton *>(payments->cancelButton())->click();
        QTRY_VERIFY(!sheet());
        QCOMPARE(c->payments.paymentLines.size(), 1);
        screen->totals()->saveButton()->click();
        QTRY_VERIFY(sheet());
        QCOMPARE(sheet()->usedText(), u"Amount Used: 200.00"_s);

        m_visit->session->server().onJson(u"POST"_s, u"purchase"_s, 200, R"({"success":true})");
        // The reopened sheet takes the keys once its account cell has the focus, as a user sees.
        QVERIFY(focusIsOn(sheet()->lines(), EntryTableBase::footLine, accountColumn));
        QTest::keyClick(focused(), Qt::Key_Return, Qt::AltModifier);
        QTRY_COMPARE(m_visit->navigator->currentRoute(), u"/purchases"_s);
        QVERIFY(!sheet());
        QVERIFY(m_visit->session->server().lastRequest(u"POST"_s, u"purchase"_s));
        QVERIFY(m_visit->session->toasts().texts().contains(u"Purchase added successfully"_s));
    }

    // A variable product's batches typed in the sheet: the values, then the figures, Enter in the
    // last adds the batch; a refusal keeps the sheet open; Alt+Enter puts the batches on the line,
    // Esc leaves the line as it was.
    void batchSheetByKeys()
    {
        AddPurchaseLargescreenView *screen = open();
        QVERIFY(screen);
        AddPurchaseController *c = controller();
        ProductModel p = product(u"P9"_s);
        p.isVariable = true;
        VariationModel size;
        size.id = u"V1"_s;
        size.name = u"Size"_s;
        VariationModel pack;
        pack.id = u"V2"_s;
        pack.name = u"Pack"_s;
        p.variations = QList<VariationModel>{size, pack};
        QVERIFY(c->selectProductHandler(p));
        c->setLineText(true, -1, &PurchaseLine::quantity, u"3"_s);
        std::optional<bool> confirmed;
        QCoro::connect(c->confirmAddProductHandler(true, -1), c,
                       [&](bool done) { confirmed = done; });
        SelectVariationPurchaseView *batches = nullptr;
        QTRY_VERIFY(found(batches, [] {
            CustomDialogue *top = CustomDialogue::topmost();
            return top ? qobject_cast<SelectVariationPurchaseView *>(top->view()) : nullptr;
        }()));
        EntryTableBase *table = batches->lines();
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, 1));
        // Only the first value: refused, the typed row kept.
        type(u"M"_s);
        QCOMPARE(c->batches.entryRow().values[0], u"M"_s);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, 2));
        QTest::keyClick(focused(), Qt::Key_Return); // the empty second value
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, 3));
        QCOMPARE(c->batches.entryRow().quantity, u"3"_s); // from the item row
        type(u"3"_s);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, 4));
        type(u"150"_s);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, 5));
        type(u"130"_s);
        QTRY_VERIFY(m_visit->session->toasts().texts().contains(u"Add Variation Values"_s));
        QCOMPARE(c->batches.variationLines.size(), 0);
        QVERIFY(table->cellInput(EntryTableBase::footLine, 2));
        table->focusCell(EntryTableBase::footLine, 2);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, 2));
        type(u"Box"_s, 0);
        table->focusCell(EntryTableBase::footLine, 5);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, 5));
        QTest::keyClick(focused(), Qt::Key_Return);
        QTRY_COMPARE(c->batches.variationLines.size(), 1);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, 1));
        QCOMPARE(c->batches.entryRow().mrp, u"150"_s); // kept for the next batch
        QTest::keyClick(focused(), Qt::Key_Return, Qt::AltModifier);
        QTRY_VERIFY(confirmed.has_value());
        QVERIFY(*confirmed);
        QCOMPARE(c->itemLines.size(), 1);
        const QList<ProductVariationModel> &bought = c->itemLines.at(0).variations;
        QCOMPARE(bought.size(), 1);
        QCOMPARE(bought.at(0).variation1->value, u"M"_s);
        QCOMPARE(bought.at(0).variation2->value, u"Box"_s);
        QCOMPARE(bought.at(0).purchaseQty, 3.0);
        QCOMPARE(bought.at(0).mrpInc, 150.0);
        QCOMPARE(bought.at(0).salePriceInc, 130.0);

        // The placed line's batches reopened and left with Esc: they stay as they were.
        confirmed.reset();
        QCoro::connect(c->confirmAddProductHandler(false, 0), c,
                       [&](bool done) { confirmed = done; });
        QTRY_VERIFY(CustomDialogue::topmost());
        QTRY_COMPARE(c->batches.variationLines.size(), 1);
        auto *reopened =
            qobject_cast<SelectVariationPurchaseView *>(CustomDialogue::topmost()->view());
        QVERIFY(reopened);
        QVERIFY(focusIsOn(reopened->lines(), EntryTableBase::footLine, 1));
        QTest::keyClick(focused(), Qt::Key_Escape);
        QTRY_VERIFY(confirmed.has_value());
        QCOMPARE(c->itemLines.at(0).variations, bought);
        QVERIFY(!CustomDialogue::topmost());
    }

    void batchSheetLooks_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void batchSheetLooks()
    {
        QFETCH(bool, dark);
        look_test::useTheme(1, dark);
        QVERIFY(open());
        AddPurchaseController *c = controller();
        ProductModel p = product(u"P9"_s);
        p.isVariable = true;
        p.isExpiryDateEnabled = true;
        VariationModel size;
        size.id = u"V1"_s;
        size.name = u"Size"_s;
        p.variations = QList<VariationModel>{size};
        QVERIFY(c->selectProductHandler(p));
        ProductVariationModel stored;
        stored.id = u"B1"_s;
        stored.variation1 = product_variation_model::Variation{size, u"M"_s};
        stored.purchaseQty = 2;
        stored.mrpInc = 150;
        stored.salePriceInc = 130;
        stored.expiresOn = DateTimeValue::local(QDateTime(QDate(2027, 3, 1), QTime(0, 0)));
        PurchaseLine line = placed(u"P9"_s, u"2"_s, u"100"_s, u"200"_s);
        line.product = p;
        line.variations = {stored};
        c->itemLines.assign({line});
        QCoro::connect(c->confirmAddProductHandler(false, 0), c, [](bool) {});
        QTRY_VERIFY(CustomDialogue::topmost());
        QTRY_COMPARE(c->batches.variationLines.size(), 1);
        QTest::qWait(100);
        look_test::saveScreenshot(CustomDialogue::topmost(), u"purchase_batches_%1_1366x768"_s.arg(
                                                                 dark ? u"dark"_s : u"light"_s));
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
        m_visit->session->session().businessSettings.update(
            [](BusinessSettings &s) { s.taxSettings.isVATEnabled = true; });
        AddPurchaseLargescreenView *screen = open();
        QVERIFY(screen);
        AddPurchaseController *c = controller();
        c->gstType = u"LGST"_s;
        c->supplier.setValue(supplier());
        c->refNoController.setValue(u"INV/778"_s);
        for (const auto &[id, quantity] :
             {std::pair(u"P1"_s, u"2"_s), std::pair(u"P2"_s, u"3"_s)}) {
            c->selectProductHandler(product(id, id == u"P1" ? 100 : 42.5));
            c->setLineText(true, -1, &PurchaseLine::quantity, quantity);
            QVERIFY(QCoro::waitFor(c->confirmAddProductHandler(true, -1)));
        }
        c->selectProductHandler(product(u"P3"_s, 12));
        c->freightChargesController.setValue(u"40"_s);
        c->roundOffController.setValue(u"-0.5"_s);
        QTest::qWait(100);
        const QString mode = dark ? u"dark"_s : u"light"_s;
        look_test::saveScreenshot(m_visit->navigator.get(),
                                  u"purchase_large_%1_1366x768"_s.arg(mode));
        c->payments.paymentLines.append([] {
            TransactionModel cash;
            cash.name = u"Cash"_s;
            cash.amount = 200;
            return cash;
        }());
        screen->totals()->saveButton()->click();
        QTRY_VERIFY(sheet());
        QTest::qWait(150);
        look_test::saveScreenshot(m_visit->navigator.get(),
                                  u"purchase_payments_%1_1366x768"_s.arg(mode));
    }
};

ORVANE_TEST_MAIN(TstPurchaseScreen)
#include "tst_purchase_screen.moc"
