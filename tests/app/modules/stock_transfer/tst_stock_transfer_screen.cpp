// The transfer entry driven from the keyboard as a user leads it: Enter in the entry row's
// quantity values the row, the check button adds it, the totals follow and leave the entry row
// out, a letter or a second point does not go into a number cell, and Esc goes back to the list.
#include "app/core/container.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/stock_transfer/controllers/add_stock_transfer_controller.h"
#include "app/modules/stock_transfer/controllers/stock_transfer_controller.h"
#include "app/modules/stock_transfer/stock_transfer_screens.h"
#include "app/modules/stock_transfer/views/add_stock_transfer_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/totals_bar.h"
#include "support/entry_screen_visit.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

class TstStockTransferScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;
    using Column = AddStockTransferForm::Column;

    AddStockTransferForm *openEntry()
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        if (!m_visit->start(
                [](SessionFixture &fixture) {
                    if (!shop_session::start(fixture))
                        return false;
                    fixture.server().onJson(u"GET"_s, u"stockTransfer"_s, 200,
                                            R"({"success":true,"data":[]})");
                    return true;
                },
                routes::stockTransfer))
            return nullptr;
        m_visit->navigator->resize(1366, 768);
        auto *list = Container::find<StockTransferController>();
        if (!list)
            return nullptr;
        list->addTransfer();
        AddStockTransferView *entry = nullptr;
        if (!QTest::qWaitFor([&] {
                return (entry = PageStack::navigator()->findChild<AddStockTransferView *>());
            }))
            return nullptr;
        m_visit->activate();
        return qobject_cast<AddStockTransferForm *>(entry->layoutView());
    }
    QLineEdit *entryCell(AddStockTransferForm *form, Column column)
    {
        form->lines()->focusCell(EntryTableBase::footLine, int(column));
        QLineEdit *edit = nullptr;
        (void)QTest::qWaitFor([&] {
            edit = qobject_cast<QLineEdit *>(
                form->lines()->cellInput(EntryTableBase::footLine, int(column)));
            return edit && edit->hasFocus();
        });
        return edit;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerStockTransferScreens();
    }
    void cleanup() { m_visit.reset(); }

    void aLineIsEnteredByKeyboard()
    {
        AddStockTransferForm *form = openEntry();
        QVERIFY(form);
        QCOMPARE(form->title(), u"Add Stock Transfer"_s);
        auto *c = PageStack::navigator()->findChild<AddStockTransferView *>()->controller();
        ProductModel p;
        p.id = u"P1"_s;
        p.name = u"Turmeric"_s;
        TaxSchemeModel scheme;
        scheme.value = 18;
        p.taxScheme = scheme;
        ProductVariationModel batch;
        batch.id = u"B1"_s;
        batch.location = u"L1"_s;
        batch.purchasePriceExc = 100;
        p.variationLines = QList{batch};
        QVERIFY(QCoro::waitFor(c->selectProductHandler(p)));
        QCOMPARE(c->staticProductLine().itemTax.text, u"18.00"_s);
        QCOMPARE(c->staticProductLine().lineTotal.text, u"118.00"_s);

        QLineEdit *qty = entryCell(form, Column::qty);
        QVERIFY(qty);
        qty->selectAll();
        QTest::keyClicks(qty, u"2a.5."_s);
        QCOMPARE(qty->text(), u"2.5"_s);
        QTest::keyClick(qty, Qt::Key_Backspace);
        QTest::keyClick(qty, Qt::Key_Backspace);
        QTest::keyClick(qty, Qt::Key_Return);
        QCOMPARE(c->staticProductLine().quantity.text, u"2"_s);
        QCOMPARE(c->staticProductLine().lineTotal.text, u"236.00"_s);
        QCOMPARE(c->staticProductLine().itemTax.text, u"36.00"_s);
        QCOMPARE(form->totals()->totalText(), u"Final: ₹0.00"_s);

        QAbstractButton *add = nullptr;
        for (QAbstractButton *b : form->lines()->footer()->findChildren<QAbstractButton *>())
            if (b->accessibleName() == u"Add line")
                add = b;
        QVERIFY(add);
        add->click();
        QCOMPARE(c->productLines.size(), 1);
        QTRY_COMPARE(form->totals()->totalText(), u"Final: ₹236.00"_s);
        QCOMPARE(form->totals()->valueText(0), u"1"_s);

        QTest::keyClick(
            PageStack::navigator()->focusWidget() ? PageStack::navigator()->focusWidget() : form,
            Qt::Key_Escape);
        QTRY_VERIFY(!PageStack::navigator()->findChild<AddStockTransferView *>());
        QCOMPARE(PageStack::current(), routes::stockTransfer.toString());
    }

    // A figure that is no number (a lone point) is refused at its cell, the message naming its
    // column under what was typed; the line and the bill keep the figures they had.
    void aFigureThatIsNoNumberIsNamedAtItsCell_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("message");
        QTest::newRow("Qty") << int(Column::qty) << u"Enter a valid number in Qty"_s;
        QTest::newRow("MRP") << int(Column::mrp) << u"Enter a valid number in MRP"_s;
        QTest::newRow("Unit Cost") << int(Column::cost) << u"Enter a valid number in Unit Cost"_s;
    }
    void aFigureThatIsNoNumberIsNamedAtItsCell()
    {
        QFETCH(int, column);
        QFETCH(QString, message);
        AddStockTransferForm *form = openEntry();
        QVERIFY(form);
        auto *c = PageStack::navigator()->findChild<AddStockTransferView *>()->controller();
        ProductModel p;
        p.id = u"P1"_s;
        p.name = u"Turmeric"_s;
        ProductVariationModel batch;
        batch.id = u"B1"_s;
        batch.location = u"L1"_s;
        batch.purchasePriceExc = 100;
        p.variationLines = QList{batch};
        QVERIFY(QCoro::waitFor(c->selectProductHandler(p)));
        QVERIFY(c->confirmAddProductHandler());
        QTRY_COMPARE(form->totals()->totalText(), u"Final: ₹100.00"_s);

        EntryTableBase *table = form->lines();
        table->focusCell(0, column);
        QLineEdit *edit = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            edit = qobject_cast<QLineEdit *>(table->cellInput(0, column));
            return edit && edit->hasFocus();
        }));
        edit->selectAll();
        QTest::keyClicks(edit, u"."_s);
        QTest::keyClick(edit, Qt::Key_Tab);
        QWidget *cell = table->cellInput(0, column);
        QVERIFY(cell);
        QStringList under;
        QTRY_VERIFY2(([&] {
                         under.clear();
                         for (const CustomText *text :
                              cell->parentWidget()->findChildren<CustomText *>())
                             under.append(text->text());
                         return under.contains(message);
                     }()),
                     qPrintable(under.join(u" | "_s)));
        QCOMPARE(c->productLines.at(0).lineTotal.text, u"100.00"_s);
        QCOMPARE(form->totals()->totalText(), u"Final: ₹100.00"_s);
    }
};

ORVANE_TEST_MAIN(TstStockTransferScreen)
#include "tst_stock_transfer_screen.moc"
