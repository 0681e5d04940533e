// The stock transfer order list over the fake server: the query each tab, sort, filter and
// page sends, the rows and badges of a page, a failed load, and the right that opens it.
#include "app/core/container.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/stock_transfer_order/controllers/stock_transfer_order_controller.h"
#include "app/modules/stock_transfer_order/stock_transfer_order_screens.h"
#include "app/modules/stock_transfer_order/views/stock_transfer_order_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/permission_checker_view.h"
#include "support/entry_screen_visit.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString listPath = u"stock-transfer-order/get/all"_s;

// A page of `count` orders as the server reports page `pageNo`: the first without a source,
// with line quantities 1.5, none and 2; the statuses in turn.
QByteArray page(int count, int pageNo = 0)
{
    static const QStringList statuses{u"Completed"_s, u"Cancelled"_s, u"Draft"_s};
    QByteArray docs;
    for (int n = 1; n <= count; ++n) {
        if (n > 1)
            docs += ',';
        const QByteArray source =
            n == 1 ? "null" : R"({"locationId":{"_id":"L1","name":"Main Shop"}})";
        docs += R"({"_id":"o)" + QByteArray::number(n) + R"(","voucherNo":"STO-)" +
                QByteArray::number(n) + R"(","date":"2024-12-31T13:15:00.000Z","status":")" +
                statuses[(n - 1) % 3].toUtf8() + R"(","sourceBranch":)" + source +
                R"(,"destinationBranch":{"locationId":{"_id":"L2","name":"Warehouse"}},)"
                R"("finalTotal":120,"itemLines":[{"qty":1.5},{},{"qty":2}]})";
    }
    return R"({"data":{"docs":[)" + docs + R"(],"totalDocs":)" + QByteArray::number(count) +
           R"(,"totalPages":5,"pageNo":)" + QByteArray::number(pageNo) +
           R"(,"limit":25,"from":1,"to":)" + QByteArray::number(count) + "}}";
}

} // namespace

class TstStoList : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(const QList<QString> &rights = {})
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        const bool started = m_visit->start(
            [&](SessionFixture &fixture) {
                if (!shop_session::start(fixture))
                    return false;
                if (!rights.isEmpty())
                    fixture.signInAs(rights);
                PermissionCheckerView::setDefaultChecker([](const QStringList &names) {
                    const SessionState *session = SessionState::instance();
                    return session && session->handlePermissionCheck(names);
                });
                fixture.server().onJson(u"GET"_s, listPath, 200, page(3));
                return true;
            },
            routes::stockTransferOrder);
        if (!started)
            return false;
        m_visit->navigator->resize(1366, 768);
        return QTest::qWaitFor([this] { return m_visit->navigator->width() == 1366; });
    }
    SessionFixture &session() { return *m_visit->session; }
    StockTransferOrderLargeView *large() const
    {
        return PageStack::navigator()->findChild<StockTransferOrderLargeView *>();
    }
    RecordGrid<StockTransferOrder> *grid() const { return large() ? large()->table() : nullptr; }
    StockTransferOrderController *controller() const
    {
        return Container::find<StockTransferOrderController>();
    }
    QStringList queries() const
    {
        QStringList sent;
        for (const FakeServer::Request &r : m_visit->session->requestsTo(u"GET"_s, listPath))
            sent.append(r.rawQuery);
        return sent;
    }
    // The text a cell shows.
    QString cell(int row, const QString &field) const
    {
        const QList<grid::GridColumn> columns = grid()->state().columns();
        for (int i = 0; i < columns.size(); ++i)
            if (columns[i].field == field)
                return grid()->model()->index(row, i).data().toString();
        return u"(no column)"_s;
    }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TZ", "Asia/Kolkata");
        tzset();
        registerPendingScreens();
        registerStockTransferOrderScreens();
    }
    void cleanup()
    {
        PermissionCheckerView::setDefaultChecker({});
        m_visit.reset();
    }

    // Each step sends the query the server reads, and a tab or a sort keeps the page.
    void eachStepSendsItsQuery_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("query");
        const QString base = u"pageNo=0&limit=25&location=L1"_s;
        QTest::newRow("first load") << QString() << base;
        QTest::newRow("a status tab") << u"tab"_s << base + u"&status=Pending%20Approval"_s;
        QTest::newRow("sort") << u"sort"_s << base + u"&sort=finalTotal:descending"_s;
        QTest::newRow("filter") << u"filter"_s << base + u"&filter=voucherNo:Search:12"_s;
        QTest::newRow("hostile filter")
            << u"hostile"_s << base + u"&filter=voucherNo:Search:1%262%3D3%234%2B5%25"_s;
        QTest::newRow("page 3, then a tab")
            << u"page"_s << u"pageNo=3&limit=25&location=L1&status=Draft"_s;
        QTest::newRow("sorted on page 3")
            << u"sortPage"_s << u"pageNo=3&limit=25&location=L1&sort=finalTotal:descending"_s;
        QTest::newRow("filter on page 3 goes to the first page")
            << u"filterPage"_s << base + u"&filter=voucherNo:Search:12"_s;
        QTest::newRow("the last filter taken away on page 3 keeps it")
            << u"filterGonePage"_s << u"pageNo=3&limit=25&location=L1"_s;
        QTest::newRow("a refresh on page 3, sorted")
            << u"refreshPage"_s << u"pageNo=3&limit=25&location=L1&sort=finalTotal:descending"_s;
        QTest::newRow("a page size") << u"size"_s << u"pageNo=0&limit=50&location=L1"_s;
    }
    void eachStepSendsItsQuery()
    {
        QFETCH(QString, step);
        QFETCH(QString, query);
        QVERIFY(open());
        QTRY_COMPARE(queries().size(), 1);
        QTRY_VERIFY(grid() && grid()->state().rows().size() == 3);
        StockTransferOrderController *c = controller();
        if (step.endsWith(u"Page"_s) || step == u"page"_s) {
            session().server().onJson(u"GET"_s, listPath, 200, page(3, 3));
            c->getData(3, 25);
            QTRY_COMPARE(queries().size(), 2);
            QTRY_COMPARE(c->orders.pageNo(), 3);
        }
        const auto settle = [&](qsizetype count) {
            QTRY_COMPARE(queries().size(), count);
            QTRY_VERIFY(!c->orders.isLoading());
        };
        if (step == u"filterGonePage") {
            grid()->setFilterRows({{u"voucherNo"_s, u"Search"_s, u"12"_s}});
            settle(3);
            c->getData(3, 25);
            settle(4);
        } else if (step == u"refreshPage") {
            grid()->setSort(grid::GridSort{u"finalTotal"_s, grid::SortOrder::descending});
            settle(3);
        }
        const qsizetype before = queries().size();
        if (step == u"tab")
            c->statusChanged(2);
        else if (step == u"page")
            c->statusChanged(1);
        else if (step.startsWith(u"sort"_s))
            grid()->setSort(grid::GridSort{u"finalTotal"_s, grid::SortOrder::descending});
        else if (step == u"filterGonePage")
            grid()->setFilterRows({});
        else if (step.startsWith(u"filter"_s))
            grid()->setFilterRows({{u"voucherNo"_s, u"Search"_s, u"12"_s}});
        else if (step == u"hostile")
            grid()->setFilterRows({{u"voucherNo"_s, u"Search"_s, u"1&2=3#4+5%"_s}});
        else if (step == u"refreshPage")
            c->getStageItems();
        else if (step == u"size") {
            QComboBox *sizes = grid()->pager()->perPage();
            sizes->setCurrentIndex(sizes->findText(u"50"_s));
            Q_EMIT sizes->activated(sizes->currentIndex());
        }
        if (!step.isEmpty())
            QTRY_COMPARE(queries().size(), before + 1);
        QCOMPARE(queries().last(), query);
    }

    // The rows of a page: "N/A" for no source, the lines' quantities summed at two decimals,
    // the local day and time, and each status on its badge.
    void rowsOfAPage()
    {
        QVERIFY(open());
        QTRY_VERIFY(grid() && grid()->state().rows().size() == 3);
        QCOMPARE(cell(0, u"sourceLocation"_s), u"N/A"_s);
        QCOMPARE(cell(1, u"sourceLocation"_s), u"Main Shop"_s);
        QCOMPARE(cell(0, u"destinationLocation"_s), u"Warehouse"_s);
        QCOMPARE(cell(0, u"qty"_s), u"3.50"_s);
        QCOMPARE(cell(0, u"finalTotal"_s), u"120.00"_s);
        QCOMPARE(cell(0, u"date"_s), u"31-12-2024 6:45 PM"_s);
        QCOMPARE(cell(2, u"sn"_s), u"3"_s);
        const ThemeRoles &roles = ThemeHelper::roles();
        QCOMPARE(roles.success, QColor(0x3B, 0xCF, 0x88));
        QCOMPARE(roles.danger, QColor(0xEB, 0x63, 0x63));
        QCOMPARE(roles.warning, QColor(0xF6, 0x76, 0x1A));
        const QList<StockTransferOrder> shown = grid()->records();
        QCOMPARE(StockTransferOrderController::statusColour(shown[0].status), roles.success);
        QCOMPARE(StockTransferOrderController::statusColour(shown[1].status), roles.danger);
        QCOMPARE(StockTransferOrderController::statusColour(shown[2].status), roles.warning);
        QCOMPARE(StockTransferOrderController::statusColour(std::nullopt), roles.warning);
    }

    // A refused load and a reply of the wrong shape keep the rows shown, told once: the client's
    // toast and "STO Fetching Failed".
    void aFailedLoadKeepsTheRows_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("refused") << 500 << QByteArray(R"({"response":"Down"})");
        QTest::newRow("data a list") << 200 << QByteArray(R"({"data":[]})");
    }
    void aFailedLoadKeepsTheRows()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QVERIFY(open());
        QTRY_VERIFY(grid() && grid()->state().rows().size() == 3);
        session().server().onJson(u"GET"_s, listPath, status, reply);
        session().toasts().clear();
        controller()->statusChanged(3);
        QTRY_COMPARE(session().toasts().texts().size(), 2);
        QCOMPARE(session().toasts().texts().last(), u"STO Fetching Failed"_s);
        QTRY_VERIFY(!controller()->orders.isLoading());
        QCOMPARE(session().toasts().texts().size(), 2);
        QCOMPARE(grid()->state().rows().size(), 3);
        QCOMPARE(controller()->orders.size(), 3);
    }

    // While the server answers, the grid dims the page it shows; a status with no orders shows
    // the empty look in place of the rows, and orders again take it away.
    void loadingEmptyAndRowsAgain()
    {
        QVERIFY(open());
        QTRY_VERIFY(grid() && grid()->state().rows().size() == 3);
        QCOMPARE(grid()->loadState(), DataGrid::LoadState::content);
        QVERIFY(!grid()->statePanel()->isVisible());
        const QByteArray none = R"({"data":{"docs":[],"totalDocs":0,"totalPages":0,"pageNo":0,)"
                                R"("limit":25,"from":0,"to":0}})";
        session().server().onJson(u"GET"_s, listPath, 200, none, 400);
        controller()->statusChanged(4);
        QTRY_COMPARE(grid()->loadState(), DataGrid::LoadState::loading);
        QVERIFY(!grid()->statePanel()->isVisible());
        QTRY_VERIFY(grid()->view()->isDimmed());
        QCOMPARE(grid()->state().rows().size(), 3);
        QTRY_COMPARE(grid()->loadState(), DataGrid::LoadState::empty);
        QVERIFY(!grid()->view()->isDimmed());
        QVERIFY(grid()->statePanel()->isVisible());
        QCOMPARE(grid()->statePanel()->kind(), GridStatePanel::Kind::empty);
        QCOMPARE(grid()->state().rows().size(), 0);
        QVERIFY(session().toasts().texts().isEmpty());

        session().server().onJson(u"GET"_s, listPath, 200, page(3));
        controller()->statusChanged(0);
        QTRY_COMPARE(grid()->loadState(), DataGrid::LoadState::content);
        QCOMPARE(grid()->state().rows().size(), 3);
        QVERIFY(!grid()->statePanel()->isVisible());
    }

    // Without the right the list is refused, and nothing is asked of the server.
    void theRightOpensTheList()
    {
        QVERIFY(open({u"Sell"_s}));
        auto *gate = PageStack::navigator()->findChild<PermissionCheckerView *>();
        QVERIFY(gate);
        QVERIFY(!gate->child());
        QVERIFY(gate->deniedPage());
        QVERIFY(queries().isEmpty());
    }
};

ORVANE_TEST_MAIN(TstStoList)
#include "tst_sto_list.moc"
