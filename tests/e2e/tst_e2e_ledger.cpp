// A supplier's ledger in the whole program against the demo server, driven as a user does:
// Purchases → All Purchases, a click on the Western Ghats purchase, a click on its supplier opens
// the ledger of the month; "Current Financial Year" picked and "Search" clicked lists the
// purchase on the credit side with the balance the server ran; the F2 tab shows it as "Cr";
// "Print" opens the statement's preview, "All In One" the documents as cards; Esc goes back each
// time.
#include "app/core/container.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/main_window.h"
#include "app/modules/ledger/controllers/ledger_controller.h"
#include "app/modules/ledger/views/ledger_view.h"
#include "app/modules/ledger_aio/controllers/ledger_aio_controller.h"
#include "app/modules/ledger_aio/views/ledger_aio_view.h"
#include "app/modules/purchase_detail/views/purchase_detail_view.h"
#include "app/modules/purchases/views/purchase_list_views.h"
#include "app/routes/app_navigator.h"
#include "app/routes/navigation_controller.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/date_filter_drop_down.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QPushButton>
#include <QTest>

// The runner compiles its files in unity batches: this file's helpers stand in a namespace of
// its own, where another file's of the same names cannot meet them.
namespace tst_e2e_ledger {

using namespace Qt::StringLiterals;
using e2e::chooseIn;
using e2e::clickAction;
using e2e::heldClick;
using e2e::stepWaitMs;

namespace {

const QString supplier = u"Western Ghats Spice Wholesale"_s;

int columnOf(const DataGrid *grid, const QString &field)
{
    const QList<grid::GridColumn> columns = grid->state().columns();
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].field == field)
            return i;
    return -1;
}

} // namespace

class TestE2eLedger : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void aSuppliersLedgerFromItsPurchase();

private:
    void started() override { e2e::activate(m_window.get()); }
    template<typename W>
    W *shown() const
    {
        return e2e::visibleIn<W>(m_window.get());
    }
};

void TestE2eLedger::aSuppliersLedgerFromItsPurchase()
{
    // The side menu's entry, or its route where the menu folds it away.
    if (!e2e::clickMenu(m_window.get(), u"Purchases"_s, u"All Purchases"_s))
        NavigationController::registerPermanent()->navigateTo(u"/purchases"_s);
    PurchaseListLargeView *list = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     list = shown<PurchaseListLargeView>();
                     return list && list->table()->model()->rowCount() > 0;
                 },
                 stepWaitMs),
             qPrintable(trail()));

    // The Western Ghats purchase's row, clicked.
    GridTableView *table = list->table()->view();
    const int supplierColumn = list->table()->model()->columnOf(u"supplier"_s);
    int row = -1;
    for (int r = 0; r < list->table()->model()->rowCount() && row < 0; ++r)
        if (list->table()->model()->index(r, supplierColumn).data().toString() == supplier)
            row = r;
    QVERIFY2(row >= 0, "the Western Ghats purchase is listed");
    heldClick(table->viewport(),
              table->visualRect(list->table()->model()->index(row, supplierColumn)).center());
    PurchaseDetailView *detail = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(detail, shown<PurchaseDetailView>()), qPrintable(trail()),
                              stepWaitMs);

    // Its supplier, clicked, opens the ledger of this month.
    LinkText *link = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        [&] {
            for (LinkText *l : detail->findChildren<LinkText *>())
                if (l->text() == supplier && l->isVisible())
                    link = l;
            return link != nullptr;
        }(),
        qPrintable(trail()), stepWaitMs);
    heldClick(link);
    LedgerLargescreenView *ledger = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(ledger, shown<LedgerLargescreenView>()), qPrintable(trail()),
                              stepWaitMs);
    auto *c = Container::find<LedgerController>();
    QVERIFY(c);
    QTRY_VERIFY2_WITH_TIMEOUT(c->transactions.hasLoaded() && !c->transactions.isLoading(),
                              qPrintable(trail()), stepWaitMs);
    QCOMPARE(ledger->title(), supplier + u" Ledger"_s);
    const QDate today = QDate::currentDate();
    QCOMPARE(c->fromDate(), QDate(today.year(), today.month(), 1).toString(u"dd-MM-yyyy"_s));

    // The financial year picked in the Filter panel, then "Search".
    heldClick(ledger->filterPanel()->header());
    QTRY_VERIFY_WITH_TIMEOUT(
        ledger->filterPanel()->isExpanded() && ledger->profilePanel()->isExpanded(), stepWaitMs);
    auto *period = ledger->findChild<DateFilterDropDown *>(u"ledgerPeriod"_s);
    QVERIFY(period);
    const QString month = ledger->rangeText()->text();
    QVERIFY2(chooseIn(period, u"Current Financial Year"_s), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(ledger->rangeText()->text() != month, stepWaitMs);
    QVERIFY2(ledger->rangeText()->text().endsWith(u"-2027)"_s),
             qPrintable(ledger->rangeText()->text()));
    const qsizetype asked = m_server.requests().size();
    auto *search = ledger->findChild<QPushButton *>(u"Search"_s);
    QVERIFY(search);
    heldClick(search);
    QTRY_VERIFY2_WITH_TIMEOUT(m_server.requests().size() > asked && !c->transactions.isLoading() &&
                                  ledger->table() && ledger->table()->state().totalRows() > 0,
                              qPrintable(trail()), stepWaitMs);
    DataGrid *f1 = ledger->table();
    bool credited = false;
    for (int r = 0; r < f1->model()->rowCount(); ++r)
        credited = credited ||
                   (f1->model()->index(r, columnOf(f1, u"transactionNo"_s)).data().toString() ==
                        u"PUR-0001" &&
                    !f1->model()->index(r, columnOf(f1, u"credit"_s)).data().toString().isEmpty());
    QVERIFY2(credited, "the purchase stands on the credit side");
    screenshot(u"e2e_ledger_1366x768"_s);

    // F2: the same entries with their side as "Dr" and "Cr".
    SegmentedControlWithActions *tabs = ledger->formatTabs();
    heldClick(tabs, tabs->segmentRect(1).center());
    QTRY_VERIFY_WITH_TIMEOUT(ledger->table() && ledger->table() != f1 &&
                                 ledger->table()->state().totalRows() > 0,
                             stepWaitMs);
    DataGrid *f2 = ledger->table();
    QStringList sides;
    for (int r = 0; r < f2->model()->rowCount(); ++r)
        sides << f2->model()->index(r, columnOf(f2, u"typeF2"_s)).data().toString();
    QVERIFY2(sides.contains(u"Cr"_s), qPrintable(sides.join(u',')));

    // "Print": the statement's preview; Esc back to the ledger.
    QVERIFY(clickAction(ledger, u"Print"_s));
    PdfPreviewCommon *preview = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(preview, shown<PdfPreviewCommon>()) &&
                                  preview->pdfData().startsWith("%PDF"),
                              qPrintable(trail()), stepWaitMs);
    QVERIFY(!preview->pdfData().contains("/FlateDecode"));
    screenshot(u"e2e_ledger_statement_1366x768"_s);
    QTest::keyClick(preview, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(shown<LedgerLargescreenView>() == ledger, stepWaitMs);

    // "All In One": the documents as cards; Esc back, then back to the purchase.
    QVERIFY(clickAction(ledger, u"All In One"_s));
    LedgerAioView *aio = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(aio, shown<LedgerAioView>()), qPrintable(trail()), stepWaitMs);
    auto *a = Container::find<LedgerAioController>();
    QVERIFY(a);
    QTRY_VERIFY2_WITH_TIMEOUT(a->ledgerItems.hasLoaded() && !a->ledgerItems.isLoading() &&
                                  a->ledgerItems.size() > 0,
                              qPrintable(trail()), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(aio->findChild<QWidget *>(u"saleWidget"_s), stepWaitMs);
    screenshot(u"e2e_ledger_aio_1366x768"_s);
    QTest::keyClick(aio, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(shown<LedgerLargescreenView>() == ledger, stepWaitMs);
    QTest::keyClick(ledger, Qt::Key_Escape);
    QTRY_VERIFY2_WITH_TIMEOUT(shown<PurchaseDetailView>(), qPrintable(trail()), stepWaitMs);
}

} // namespace tst_e2e_ledger

using tst_e2e_ledger::TestE2eLedger;

ORVANE_TEST_MAIN(TestE2eLedger)
#include "tst_e2e_ledger.moc"
