// The stock transfer orders in the whole program against the demo server, driven as a user
// does: Inventory → "Stock Transfer" lists the location's orders; a tab, a sort by a column's
// header, the pager and a typed filter each ask the server; a voucher number opens the order,
// which exports its lines; "Add New" drafts two lines from the keyboard, Alt+Enter saves the
// order and the list shows it, and leaving a draft asks first. Esc goes back.
//
// The steps depend on each other's order; each checks what the user sees and the query the
// server received.
#include "app/core/container.h"
#include "app/main_window.h"
#include "app/modules/add_stock_transfer_order/controllers/add_stock_transfer_order_controller.h"
#include "app/modules/add_stock_transfer_order/views/add_stock_transfer_order_view.h"
#include "app/modules/layout/views/side_menu.h"
#include "app/modules/stock_transfer_order/controllers/stock_transfer_order_controller.h"
#include "app/modules/stock_transfer_order/views/stock_transfer_order_view.h"
#include "app/modules/stock_transfer_order_details/controllers/stock_transfer_order_details_controller.h"
#include "app/modules/stock_transfer_order_details/views/stock_transfer_order_details_view.h"
#include "app/routes/app_navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/picker/search_picker_base.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/totals_bar.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/outside_readers.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

#include <ctime>

using namespace Qt::StringLiterals;

namespace {

const QString stoListPath = u"stock-transfer-order/get/all"_s;

using e2e::clickAction;
using e2e::heldClick;
using e2e::pickByKeys;
using e2e::stepWaitMs;
using e2e::typeOverField;
using e2e::visibleIn;

} // namespace

class TestE2eStockTransferOrder : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void theListByTabSortPageAndFilter();
    void anOrderOpensAndExports();
    void aDraftOfTwoLines();

private:
    void starting() override;
    void started() override;
    StockTransferOrderLargeView *list() const
    {
        return visibleIn<StockTransferOrderLargeView>(m_window.get());
    }
    StockTransferOrderController *controller() const
    {
        return Container::find<StockTransferOrderController>();
    }
    QStringList listQueries()
    {
        QStringList queries;
        for (const DemoServerProcess::Request &r : m_server.requests())
            if (r.method == u"GET" && r.path == stoListPath)
                queries.append(r.query);
        return queries;
    }
    // Waits for the list to have asked `query` last and shown its answer.
    bool asked(const QString &query)
    {
        return QTest::qWaitFor(
            [&] {
                const QStringList queries = listQueries();
                return !queries.isEmpty() && queries.last() == query && controller() &&
                       !controller()->orders.isLoading();
            },
            stepWaitMs);
    }
    int column(const QString &field) const
    {
        const QList<grid::GridColumn> columns = list()->table()->state().columns();
        for (int i = 0; i < columns.size(); ++i)
            if (columns[i].field == field)
                return i;
        return -1;
    }
    bool clickMenu(const QString &title, const QString &sub);

    QString m_location;
};

void TestE2eStockTransferOrder::starting()
{
    qputenv("TZ", "Asia/Kolkata");
    tzset();
}

void TestE2eStockTransferOrder::started()
{
    m_location = SessionState::instance()->selectedLocation().id.value_or(QString());
    QVERIFY(!m_location.isEmpty());
}

bool TestE2eStockTransferOrder::clickMenu(const QString &title, const QString &sub)
{
    return e2e::clickMenu(currentPage(), title, sub);
}

void TestE2eStockTransferOrder::theListByTabSortPageAndFilter()
{
    QVERIFY2(clickMenu(u"Inventory"_s, u"Stock Transfer"_s), qPrintable(trail()));
    QTRY_VERIFY2_WITH_TIMEOUT(list() != nullptr, qPrintable(trail()), stepWaitMs);
    const QString base = u"limit=25&location="_s + m_location;
    QVERIFY2(asked(u"pageNo=0&"_s + base), qPrintable(listQueries().join(u" | "_s)));
    QTRY_COMPARE_WITH_TIMEOUT(list()->table()->state().rows().size(), 25, stepWaitMs);
    screenshot(u"e2e_sto_list_1366x768"_s);

    SegmentedControlWithActions *tabs = list()->tabs();
    heldClick(tabs, tabs->segmentRect(2).center());
    QVERIFY2(asked(u"pageNo=0&"_s + base + u"&status=Pending%20Approval"_s),
             qPrintable(listQueries().join(u" | "_s)));
    for (const StockTransferOrder &o : controller()->orders())
        QCOMPARE(o.status, u"Pending Approval"_s);
    heldClick(tabs, tabs->segmentRect(0).center());
    QVERIFY(asked(u"pageNo=0&"_s + base));

    // "Total Amount" from its header: ascending, then descending.
    QHeaderView *header = list()->table()->view()->horizontalHeader();
    const int total = column(u"finalTotal"_s);
    const QPoint onTotal(header->sectionViewportPosition(total) + header->sectionSize(total) / 2,
                         header->height() / 4);
    heldClick(header->viewport(), onTotal);
    QVERIFY(asked(u"pageNo=0&"_s + base + u"&sort=finalTotal:ascending"_s));
    heldClick(header->viewport(), onTotal);
    QVERIFY2(asked(u"pageNo=0&"_s + base + u"&sort=finalTotal:descending"_s),
             qPrintable(listQueries().join(u" | "_s)));

    PaginationWidgetV2 *pager = list()->table()->pager();
    QVERIFY(pager && pager->nextButton());
    heldClick(pager->nextButton());
    QVERIFY2(asked(u"pageNo=1&"_s + base + u"&sort=finalTotal:descending"_s),
             qPrintable(listQueries().join(u" | "_s)));
    QTRY_COMPARE_WITH_TIMEOUT(list()->table()->state().rows().size(), 15, stepWaitMs);

    // A filter typed in the voucher number's field goes back to the first page.
    GridFilterField *field = list()->table()->view()->filterHeader()->field(column(u"voucherNo"_s));
    QVERIFY(field);
    typeOverField(field->lineEdit(), u"0012"_s);
    QVERIFY2(asked(u"pageNo=0&"_s + base +
                   u"&sort=finalTotal:descending&filter=voucherNo:Search:0012"_s),
             qPrintable(listQueries().join(u" | "_s)));
    QTRY_COMPARE_WITH_TIMEOUT(list()->table()->state().rows().size(), 1, stepWaitMs);
    QCOMPARE(controller()->orders.at(0).voucherNo, u"STO-0012"_s);
}

void TestE2eStockTransferOrder::anOrderOpensAndExports()
{
    QVERIFY(list());
    // Every order of the location again, newest first: STO-0001 is the oldest.
    GridFilterField *field = list()->table()->view()->filterHeader()->field(column(u"voucherNo"_s));
    typeOverField(field->lineEdit(), u"STO-0001"_s);
    QVERIFY2(asked(u"pageNo=0&limit=25&location="_s + m_location +
                   u"&sort=finalTotal:descending&filter=voucherNo:Search:STO-0001"_s),
             qPrintable(listQueries().join(u" | "_s)));
    QTRY_COMPARE_WITH_TIMEOUT(list()->table()->state().rows().size(), 1, stepWaitMs);
    GridTableView *view = list()->table()->view();
    const QRect cell = view->visualRect(view->model()->index(0, column(u"voucherNo"_s)));
    heldClick(view->viewport(), QPoint(cell.left() + 20, cell.center().y()));
    STODetailsLargeScreenView *page = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(page, visibleIn<STODetailsLargeScreenView>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    auto *details = Container::find<StockTransferOrderDetailsController>();
    QVERIFY(details);
    QTRY_VERIFY2_WITH_TIMEOUT(details->order().voucherNo == u"STO-0001"_s, qPrintable(trail()),
                              stepWaitMs);
    // 31-12-2024 18:45 in India, as the server's 13:15 UTC reads there.
    QCOMPARE(page->fieldText(u"Date"_s), u"31-12-2024"_s);
    QCOMPARE(page->fieldText(u"Time"_s), u"06:45 PM"_s);
    QCOMPARE(details->rows.size(), 6); // the shirt's three batches and the mat
    screenshot(u"e2e_sto_details_1366x768"_s);

    QTemporaryDir folder;
    grid::GridExportOptions options;
    options.folder = folder.path();
    options.open = [](const QString &) {};
    const QString path =
        QCoro::waitFor(page->exportLines(grid_export::ExportFormat::xlsx, options));
    QVERIFY(path.endsWith(u"STO #STO-0001.xlsx"_s));
    const outside_readers::Run read = outside_readers::sheetJs(path);
    if (!read.missing) {
        const QByteArray cells = read.out;
        QVERIFY(cells.contains("1.2"));
        QVERIFY(!cells.contains("Total:"));
    }
    QTest::keyClick(page, Qt::Key_Escape);
    QTRY_VERIFY2_WITH_TIMEOUT(list() != nullptr, qPrintable(trail()), stepWaitMs);
}

void TestE2eStockTransferOrder::aDraftOfTwoLines()
{
    QVERIFY(list());
    const qsizetype loads = listQueries().size();
    QVERIFY(clickAction(list(), u"Add New"_s));
    AddSTOLargeScreenView *form = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(form, visibleIn<AddSTOLargeScreenView>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    auto *c = Container::find<AddStockTransferOrderController>();
    QVERIFY(c);
    QCOMPARE(c->sourceLocation()->id, m_location);
    QVERIFY(!c->voucherSeries().isEmpty());
    // A toast is a window of its own and may have taken the activation.
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    auto *destination =
        qobject_cast<SearchPickerBase *>(form->header()->editorOf(&c->destinationLocation));
    QVERIFY2(pickByKeys(destination, u"Kochi"_s, u"Kochi Branch"_s), qPrintable(trail()));
    QTRY_VERIFY2_WITH_TIMEOUT(c->destinationLocation() &&
                                  c->destinationLocation()->name == u"Kochi Branch"_s,
                              qPrintable(trail()), stepWaitMs);
    using Column = AddSTOLargeScreenView::Column;
    const auto focusedOn = [&](Column column) {
        return QTest::qWaitFor(
            [&] {
                return QApplication::focusWidget() &&
                       QApplication::focusWidget() ==
                           form->lines()->cellInput(EntryTableBase::footLine, int(column));
            },
            stepWaitMs);
    };
    QVERIFY2(
        focusedOn(Column::sku),
        qPrintable(
            trail() + u" focus "_s +
            (QApplication::focusWidget()
                 ? QString::fromLatin1(QApplication::focusWidget()->metaObject()->className()) +
                       u" "_s + QApplication::focusWidget()->objectName() + u" in "_s +
                       QString::fromLatin1(
                           QApplication::focusWidget()->parentWidget()->metaObject()->className())
                 : u"none"_s) +
            u" dest "_s +
            (c->destinationLocation() ? c->destinationLocation()->name.value_or(u"?"_s)
                                      : u"unset"_s)));
    QTest::keyClicks(QApplication::focusWidget(), u"STO-MAT"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY2(focusedOn(Column::qty), qPrintable(trail()));
    QCOMPARE(c->staticProductLine().productName, u"Coir Door Mat"_s);
    QTest::keyClicks(QApplication::focusWidget(), u"2"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(c->itemLines.size(), 1, stepWaitMs);
    QVERIFY2(focusedOn(Column::item), qPrintable(trail()));
    auto *sku = qobject_cast<QLineEdit *>(
        form->lines()->cellInput(EntryTableBase::footLine, int(Column::sku)));
    QVERIFY(sku);
    typeOverField(sku, u"STO-SOAP"_s);
    QTest::keyClick(sku, Qt::Key_Return);
    QVERIFY2(focusedOn(Column::qty), qPrintable(trail()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(c->itemLines.size(), 2, stepWaitMs);
    QCOMPARE(c->itemLines.at(1).quantity.text, u"1"_s);
    QTRY_COMPARE_WITH_TIMEOUT(form->totals()->valueText(1), u"3.00"_s, stepWaitMs);
    screenshot(u"e2e_sto_entry_1366x768"_s);

    // Alt+Enter from the entry row's cell sends the order; the entry closes on the list, which
    // reads the server again (still filtered by the number typed before, so the new draft's row
    // is not among the ones shown).
    m_toasts->clear();
    const qsizetype sentBefore = m_server.requests().size();
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    form->focusCell(EntryTableBase::footLine, Column::sku);
    QVERIFY2(focusedOn(Column::sku), qPrintable(trail()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::AltModifier);
    QTRY_VERIFY2_WITH_TIMEOUT(
        m_toasts->contains(AlertType::success, AddStockTransferOrderController::saved.toString()),
        qPrintable(trail()), stepWaitMs);
    QJsonObject posted;
    for (const DemoServerProcess::Request &r : m_server.requests().mid(sentBefore))
        if (r.method == u"POST" && r.path == u"stock-transfer-order/create")
            posted = r.body.toObject();
    QCOMPARE(posted.value(u"itemLines"_s).toArray().size(), 2);
    QCOMPARE(posted.value(u"destinationBranch"_s)[u"locationId"_s][u"name"_s].toString(),
             u"Kochi Branch"_s);
    QTRY_VERIFY2_WITH_TIMEOUT(list() != nullptr, qPrintable(trail()), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(listQueries().size() > loads && controller() &&
                                 !controller()->orders.isLoading(),
                             stepWaitMs);
    screenshot(u"e2e_sto_saved_1366x768"_s);

    // A new draft with a line asks before it is left.
    QVERIFY(clickAction(list(), u"Add New"_s));
    QTRY_VERIFY2_WITH_TIMEOUT(found(form, visibleIn<AddSTOLargeScreenView>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    c = Container::find<AddStockTransferOrderController>();
    QVERIFY(c);
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    form->focusCell(EntryTableBase::footLine, Column::sku);
    QVERIFY2(focusedOn(Column::sku), qPrintable(trail()));
    QTest::keyClicks(QApplication::focusWidget(), u"STO-MAT"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY2(focusedOn(Column::qty), qPrintable(trail()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(c->itemLines.size(), 1, stepWaitMs);
    QTest::keyClick(form, Qt::Key_Escape);
    CustomDialogue *question = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(question, CustomDialogue::topmost()), stepWaitMs);
    QAbstractButton *yes = dialog_test::button(question, u"Yes"_s);
    QVERIFY(yes);
    heldClick(yes);
    QTRY_VERIFY2_WITH_TIMEOUT(list() != nullptr, qPrintable(trail()), stepWaitMs);
    QTest::keyClick(list(), Qt::Key_Escape);
    QTRY_VERIFY2_WITH_TIMEOUT(navigator()->currentRoute() == u"/layout"_s, qPrintable(trail()),
                              stepWaitMs);
}

ORVANE_TEST_MAIN(TestE2eStockTransferOrder)
#include "tst_e2e_stock_transfer_order.moc"
