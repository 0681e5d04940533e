// The stock journal and the landed cost voucher in the whole program against the demo server,
// driven as a user does: Inventory → "Stock Journal" lists the journals; "New Voucher" opens the
// entry, whose header and lines are typed by keyboard and saved with Alt+Enter; the saved
// journal heads the list, and its delivery challan opens from the row's menu. Purchases →
// "Landed Cost (V)" lists the vouchers; a voucher is typed, spread by quantity and saved, the
// list loads again when the entry closes, and the saved voucher's row opens its page. Esc goes
// back each time.
#include "app/core/container.h"
#include "app/main_window.h"
#include "app/modules/add_landed_cost_voucher/controllers/add_landed_cost_voucher_controller.h"
#include "app/modules/add_landed_cost_voucher/views/add_landed_cost_voucher_view.h"
#include "app/modules/add_stock_journal/controllers/add_stock_journal_controller.h"
#include "app/modules/add_stock_journal/views/add_stock_journal_view.h"
#include "app/modules/landed_cost_voucher_detail/controllers/landed_cost_voucher_detail_controller.h"
#include "app/modules/landed_cost_voucher_detail/views/landed_cost_voucher_detail_view.h"
#include "app/modules/landed_cost_vouchers/controllers/landed_cost_vouchers_controller.h"
#include "app/modules/landed_cost_vouchers/views/landed_cost_vouchers_view.h"
#include "app/modules/layout/views/side_menu.h"
#include "app/modules/stock_journal/controllers/stock_journals_controller.h"
#include "app/modules/stock_journal/views/stock_journals_view.h"
#include "app/modules/stock_journal/widgets/print_challan_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/page_stack.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/picker/search_picker_base.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using e2e::chooseIn;
using e2e::clickAction;
using e2e::heldClick;
using e2e::pickByKeys;
using e2e::pickerOf;
using e2e::stepWaitMs;

class TestE2eStockJournal : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void aJournalIsTypedSavedAndListed();
    void aLandedCostIsSpreadSavedAndListed();

private:
    void started() override;
    bool reachesRoute(const QString &route) { return e2e::reachesRoute(m_window.get(), route); }
    template<typename W>
    W *shown() const
    {
        return e2e::visibleIn<W>(m_window.get());
    }
    bool clickMenu(const QString &title, const QString &sub)
    {
        return e2e::clickMenu(m_window.get(), title, sub);
    }
    QString logText();
};

void TestE2eStockJournal::started()
{
    // The pickers' options show in a window that is active, as a user's is.
    e2e::activate(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

QString TestE2eStockJournal::logText()
{
    // The raw log keeps the order of the keys the client sent.
    return QString::fromUtf8(m_server.requestLog());
}

void TestE2eStockJournal::aJournalIsTypedSavedAndListed()
{
    m_server.clearRequests();
    QVERIFY2(clickMenu(u"Inventory"_s, u"Stock Journal"_s), qPrintable(trail()));
    QVERIFY2(reachesRoute(u"/stock-journal"_s), qPrintable(trail()));
    StockJournalLargeScreenView *list = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(list, shown<StockJournalLargeScreenView>()),
                              qPrintable(trail()), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(list->table()->model()->rowCount() == 25, stepWaitMs);

    QVERIFY(clickAction(list, u"New Voucher"_s));
    QVERIFY2(reachesRoute(u"/add-stock-journal"_s), qPrintable(trail()));
    AddStockJournalLargeScreenView *entry = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(entry, shown<AddStockJournalLargeScreenView>()),
                              qPrintable(trail()), stepWaitMs);
    auto *c = Container::find<AddStockJournalController>();
    QVERIFY(c);
    QVERIFY(chooseIn(qobject_cast<QComboBox *>(entry->header()->inputOf(&c->consumedLocation)),
                     u"Kozhikode Main"_s));
    QVERIFY(chooseIn(qobject_cast<QComboBox *>(entry->header()->inputOf(&c->generatedLocation)),
                     u"Kochi Branch"_s));
    // The offscreen platform leaves a closed drop-down's popup the active window.
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    using Column = AddStockJournalLargeScreenView::Column;
    const auto cell = [entry](Column column) {
        return entry->lines()->cellInput(EntryTableBase::footLine, int(column));
    };
    QString step;
    const auto line = [&](const QString &type, const QString &quantity) {
        step = u"type"_s;
        entry->lines()->focusCell(EntryTableBase::footLine, int(Column::type));
        if (!pickByKeys(pickerOf(cell(Column::type)), type.left(3), type))
            return false;
        step = u"product"_s;
        if (!pickByKeys(pickerOf(cell(Column::product)), u"Black"_s, u"Black Pepper 250 g"_s))
            return false;
        step = u"batch"_s;
        if (!QTest::qWaitFor([&] { return c->staticLine().variation.has_value(); }, stepWaitMs))
            return false;
        step = u"quantity"_s;
        auto *qty = qobject_cast<QLineEdit *>(cell(Column::quantity));
        if (!qty)
            return false;
        heldClick(qty);
        QTest::keyClicks(qty, quantity);
        QTest::keyClick(qty, Qt::Key_Return);
        step = u"price"_s;
        QWidget *price = cell(Column::price);
        if (!QTest::qWaitFor([price] { return price && price->hasFocus(); }, stepWaitMs))
            return false;
        step = u"added"_s;
        const qsizetype before = c->lines.size();
        QTest::keyClick(price, Qt::Key_Return);
        return QTest::qWaitFor([&] { return c->lines.size() == before + 1; }, stepWaitMs);
    };
    QVERIFY2(line(u"Consumed"_s, u"2"_s), qPrintable(step + u" "_s + trail()));
    QVERIFY2(line(u"Generated"_s, u"2"_s), qPrintable(step + u" "_s + trail()));
    QCOMPARE(c->lines.at(0).price.text, u"160.00"_s);
    QCOMPARE(c->lines.at(1).price.text, u"152.38"_s);

    // Once the cursor is back on the entry row's type, Alt+Enter saves.
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     QWidget *focused = QApplication::focusWidget();
                     QWidget *type = cell(Column::type);
                     return focused && type && (focused == type || type->isAncestorOf(focused));
                 },
                 stepWaitMs),
             qPrintable(trail()));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : entry,
                    Qt::Key_Return, Qt::AltModifier);
    QVERIFY2(reachesRoute(u"/stock-journal"_s), qPrintable(trail()));
    QTRY_VERIFY2_WITH_TIMEOUT(
        m_toasts->texts().contains(u"Stock Journal Voucher Saved Successfully"_s),
        qPrintable(trail()), stepWaitMs);
    const QString log = logText();
    QVERIFY2(log.contains(u"{\"_id\":null,\"business\":null,\"voucherNo\":\"\","
                          "\"consumedLocation\":\"6650a1000000000000000101\","
                          "\"generatedLocation\":\"6650a1000000000000000102\",\"date\":"_s),
             qPrintable(log.right(3000)));
    QVERIFY2(log.contains(u"\"totalConsumedValue\":320"_s), qPrintable(log.right(3000)));
    auto *journals = Container::find<StockJournalsController>();
    QTRY_VERIFY_WITH_TIMEOUT(!journals->vouchers.isEmpty() &&
                                 journals->vouchers.at(0).narration.value_or(QString()).isEmpty() &&
                                 journals->vouchers.at(0).totalConsumedQuantity == 2,
                             stepWaitMs);

    // The challan of the saved journal, from its row's menu.
    list->openMenu(journals->vouchers.at(0));
    QMenu *menu = nullptr;
    QTRY_VERIFY(found(menu, qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QAction *print = nullptr;
    for (QAction *a : menu->actions())
        if (a->text() == u"Print Delivery Challan"_s)
            print = a;
    QVERIFY(print);
    print->trigger();
    PrintChallanView *challan = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(challan, shown<PrintChallanView>()), qPrintable(trail()),
                              stepWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(challan->preview() || !m_toasts->texts().isEmpty(),
                              qPrintable(trail()), stepWaitMs);
    QTest::keyClick(challan, Qt::Key_Escape);
    QTRY_VERIFY(!shown<PrintChallanView>());
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
}

void TestE2eStockJournal::aLandedCostIsSpreadSavedAndListed()
{
    while (navigator()->currentRoute() != u"/layout"_s && PageStack::back()) {
    }
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    m_server.clearRequests();
    QVERIFY2(clickMenu(u"Purchases"_s, u"Landed Cost (V)"_s), qPrintable(trail()));
    QVERIFY2(reachesRoute(u"/landed-cost-vouchers"_s), qPrintable(trail()));
    LandedCostVouchersLargeView *list = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(list, shown<LandedCostVouchersLargeView>()),
                              qPrintable(trail()), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(list->table()->model()->rowCount() == 25, stepWaitMs);
    QVERIFY(clickAction(list, u"New Voucher"_s));
    QVERIFY2(reachesRoute(u"/add-landed-cost-voucher"_s), qPrintable(trail()));
    AddLandedCostVoucherLargeView *entry = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(entry, shown<AddLandedCostVoucherLargeView>()),
                              qPrintable(trail()), stepWaitMs);
    auto *c = Container::find<AddLandedCostVoucherController>();
    QVERIFY(c);
    QVERIFY2(pickByKeys(pickerOf(entry->purchaseRow()->editorOf(&c->selectedSupplier)),
                        u"Western"_s, u"Western Ghats Spice Wholesale"_s),
             qPrintable(trail()));
    QVERIFY2(pickByKeys(pickerOf(entry->purchaseRow()->editorOf(&c->selectedPurchase)), u"PLC"_s,
                        u"PLC-0001"_s),
             qPrintable(trail()));
    heldClick(entry->findChild<QWidget *>(u"landedCostAddPurchase"_s));
    QTRY_COMPARE(c->purchaseLines.size(), 1);
    heldClick(entry->findChild<QWidget *>(u"landedCostGetItems"_s));
    QTRY_COMPARE(c->itemLines.size(), 1);
    QVERIFY2(
        pickByKeys(pickerOf(entry->expenseRow()->editorOf(&c->crAccount)), u"Cash"_s, u"Cash"_s),
        qPrintable(trail()));
    QVERIFY2(pickByKeys(pickerOf(entry->expenseRow()->editorOf(&c->drAccount)), u"Western"_s,
                        u"Western Ghats Spice Wholesale"_s),
             qPrintable(trail()));
    auto *amount = qobject_cast<QLineEdit *>(entry->expenseRow()->inputOf(&c->amountController));
    heldClick(amount);
    QTest::keyClicks(amount, u"100"_s);
    auto *narration =
        qobject_cast<QLineEdit *>(entry->expenseRow()->inputOf(&c->lineNarrationController));
    heldClick(narration);
    QTest::keyClicks(narration, u"Lorry hire"_s);
    QTest::keyClick(narration, Qt::Key_Return);
    QTRY_COMPARE(c->expenseLines.size(), 1);
    heldClick(entry->findChild<QWidget *>(u"landedCostCalculate"_s));
    QTRY_COMPARE(c->itemLines.at(0).charge, u"10"_s);
    // The list's head before the save: the voucher saved is the list's newest only once the
    // list's page has come back, and until then its rows are the old ones.
    auto *vouchers = Container::find<LandedCostVouchersController>();
    QVERIFY(vouchers && !vouchers->vouchers.isEmpty());
    const std::optional<QString> oldHead = vouchers->vouchers.at(0).voucherNo;
    const qsizetype listed = m_server.requests().size();
    heldClick(entry->findChild<QWidget *>(u"landedCostSave"_s));
    QVERIFY2(reachesRoute(u"/landed-cost-vouchers"_s), qPrintable(trail()));
    QTRY_VERIFY2_WITH_TIMEOUT(m_toasts->texts().contains(u"Success"_s), qPrintable(trail()),
                              stepWaitMs);
    const QString log = logText();
    QVERIFY2(log.contains(u"{\"_id\":null,\"location\":\"6650a1000000000000000101\",\"date\":"_s),
             qPrintable(log.right(3000)));
    // The entry told the list when it closed: the page is asked again.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QList<DemoServerProcess::Request> sent = m_server.requests();
            for (qsizetype i = listed; i < sent.size(); ++i)
                if (sent[i].method == u"GET" && sent[i].path == u"landed-cost/get")
                    return true;
            return false;
        }(),
        stepWaitMs);

    // The voucher just saved heads the list; a click on its row opens its page with its
    // purchase, item and expense, and Esc goes back to the list.
    QCOMPARE(Container::find<LandedCostVouchersController>(), vouchers);
    QTRY_VERIFY_WITH_TIMEOUT(!vouchers->vouchers.isEmpty() &&
                                 vouchers->vouchers.at(0).voucherNo != oldHead &&
                                 list->table()->model()->rowCount() > 0,
                             stepWaitMs);
    const QString number = vouchers->vouchers.at(0).voucherNo.value_or(QString());
    GridTableView *view = list->table()->view();
    const QRect row = view->visualRect(view->model()->index(0, 2));
    heldClick(view->viewport(), row.center());
    QVERIFY2(reachesRoute(u"/landed-cost-voucher-detail"_s), qPrintable(trail()));
    LandedCostVoucherDetailLargeView *page = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(page, shown<LandedCostVoucherDetailLargeView>()),
                              qPrintable(trail()), stepWaitMs);
    auto *detail = Container::find<LandedCostVoucherDetailController>();
    QVERIFY(detail);
    QTRY_VERIFY2_WITH_TIMEOUT(detail->voucher.hasLoaded() && !detail->voucher.isLoading(),
                              qPrintable(trail()), stepWaitMs);
    QCOMPARE(page->fieldText(u"Voucher No"_s), number);
    QCOMPARE(page->fieldText(u"Distribution Method"_s), u"Quantity"_s);
    QCOMPARE(page->fieldText(u"Total Expense Amount"_s), u"100.00"_s);
    QCOMPARE(detail->voucher().itemLines.size(), 1);
    QCOMPARE(detail->voucher().sundryLines.size(), 1);
    screenshot(u"e2e_landed_cost_detail_1366x768"_s);
    QTest::keyClick(page, Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/landed-cost-vouchers"_s), qPrintable(trail()));
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
}

ORVANE_TEST_MAIN(TestE2eStockJournal)
#include "tst_e2e_stock_journal.moc"
