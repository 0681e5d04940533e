// The stock transfer list over the fake server: every transfer in one request, paged, summed and
// exported here; the day as the server wrote it; the delete behind the MPIN and the question;
// the right that opens the list and those that open the entry.
#include "app/core/container.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/stock_transfer/controllers/add_stock_transfer_controller.h"
#include "app/modules/stock_transfer/controllers/stock_transfer_controller.h"
#include "app/modules/stock_transfer/stock_transfer_screens.h"
#include "app/modules/stock_transfer/views/add_stock_transfer_view.h"
#include "app/modules/stock_transfer/views/stock_transfer_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/outside_readers.h"
#include "support/page_reply.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// `count` transfers, the n-th (from 1) moving n units worth 10 × n; one dated as the server
// writes a local midnight of India.
QByteArray transfers(int count)
{
    QByteArray docs;
    for (int n = 1; n <= count; ++n) {
        if (n > 1)
            docs += ',';
        const QByteArray date = n == 1 ? "2024-03-31T18:30:00.000Z" : "2024-04-02T00:00:00.000";
        docs += "{\"_id\":\"t" + QByteArray::number(n) + "\",\"voucherNo\":\"ST-" +
                QByteArray::number(n) + "\",\"date\":\"" + date +
                "\",\"location\":{\"_id\":\"L1\",\"name\":\"Main Shop\"},"
                "\"toLocation\":{\"_id\":\"L2\",\"name\":\"Warehouse\"},\"finalTotal\":" +
                QByteArray::number(10 * n) +
                ",\"itemLines\":[{\"quantity\":" + QByteArray::number(n) + "}]}";
    }
    return "{\"success\":true,\"data\":[" + docs + "]}";
}

} // namespace

class TstStockTransferList : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;
    int m_prompts = 0;

    bool open(int count, const QList<QString> &rights = {}, bool mpin = false)
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        return m_visit->start(
                   [&](SessionFixture &fixture) {
                       if (!shop_session::start(fixture))
                           return false;
                       if (!rights.isEmpty())
                           fixture.signInAs(rights);
                       fixture.session().userSettings.update(
                           [mpin](UserSettingsModel &s) { s.security.isMPINEnabled = mpin; });
                       m_prompts = 0;
                       connect(&fixture.session(), &SessionState::mpinPromptRequested, this,
                               [this](const std::function<void(bool)> &answer, bool) {
                                   ++m_prompts;
                                   answer(true);
                               });
                       PermissionCheckerView::setDefaultChecker([](const QStringList &names) {
                           const SessionState *session = SessionState::instance();
                           return session && session->handlePermissionCheck(names);
                       });
                       fixture.server().onJson(u"GET"_s, u"stockTransfer"_s, 200, transfers(count));
                       return true;
                   },
                   routes::stockTransfer) &&
               resized();
    }
    // The large layout, which the grid is on.
    bool resized()
    {
        m_visit->navigator->resize(1366, 768);
        return QTest::qWaitFor([this] { return m_visit->navigator->width() == 1366; });
    }
    SessionFixture &session() { return *m_visit->session; }
    StockTransferLargeScreenView *large() const
    {
        return PageStack::navigator()->findChild<StockTransferLargeScreenView *>();
    }
    RecordGrid<StockTransferModel> *grid() const { return large() ? large()->table() : nullptr; }
    int column(const QString &field) const
    {
        const QList<grid::GridColumn> columns = grid()->state().columns();
        for (int i = 0; i < columns.size(); ++i)
            if (columns[i].field == field)
                return i;
        return -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerStockTransferScreens();
    }
    void cleanup()
    {
        PermissionCheckerView::setDefaultChecker({});
        m_visit.reset();
    }

    // 60 transfers at 25 a page: three pages, the third holding 51 to 60 and the footers summing
    // only those; the day as the server wrote it.
    void pagesAndFooters()
    {
        QVERIFY(open(60));
        QTRY_VERIFY(grid() && grid()->state().totalRows() == 60);
        QCOMPARE(session().requestsTo(u"GET"_s, u"stockTransfer"_s).size(), 1);
        QCOMPARE(grid()->state().pageCount(), 3);
        QCOMPARE(grid()->model()->index(0, column(u"date"_s)).data().toString(), u"31-03-2024"_s);
        grid()->requestPage(3);
        QTRY_COMPARE(grid()->state().page(), 3);
        QCOMPARE(grid()->state().rows().size(), 10);
        QCOMPARE(grid()->state().rows().first().cell(u"sn"_s).number(), 51.0);
        // 51 + … + 60 units, worth ten times as much.
        QCOMPARE(grid()->footerText(column(u"qty"_s)), u"555.00"_s);
        QCOMPARE(grid()->footerText(column(u"finalTotal"_s)), u"5550.00"_s);
    }

    // No transfers: an empty grid whose sums read 0.00.
    void anEmptyList()
    {
        QVERIFY(open(0));
        QTRY_COMPARE(grid()->state().totalRows(), 0);
        QCOMPARE(grid()->footerText(column(u"qty"_s)), u"0.00"_s);
        QCOMPARE(grid()->footerText(column(u"finalTotal"_s)), u"0.00"_s);
    }

    // The workbook holds every filtered row, not only the page shown, with their sums; a filter
    // keeps its rows.
    void theWorkbookHoldsEveryFilteredRow_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("sums");
        QTest::newRow("all") << QString() << 60 << QStringList{u"1830"_s, u"18300"_s};
        // ST-5 and ST-50 to ST-59.
        QTest::newRow("filtered") << u"ST-5"_s << 11 << QStringList{u"550"_s, u"5500"_s};
    }
    void theWorkbookHoldsEveryFilteredRow()
    {
        QFETCH(QString, filter);
        QFETCH(int, rows);
        QFETCH(QStringList, sums);
        QVERIFY(open(60));
        QTRY_COMPARE(grid()->state().totalRows(), 60);
        if (!filter.isEmpty()) {
            grid()->setFilterRows({{u"voucherNo"_s, u"Search"_s, filter}});
            QTRY_COMPARE(grid()->state().totalRows(), rows);
        }
        QTemporaryDir folder;
        const QString path = page_reply::workbook(large()->list(), folder);
        QVERIFY(path.endsWith(u"-Reports-Stock Transfer.xlsx"_s));
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        QStringList titles;
        for (const QString &c : {u"A1"_s, u"B1"_s, u"C1"_s, u"D1"_s, u"E1"_s, u"F1"_s, u"G1"_s})
            titles.append(cells[c][u"value"_s].toString());
        QCOMPARE(titles, (QStringList{u"S.No"_s, u"Date"_s, u"Voucher No"_s, u"From"_s, u"To"_s,
                                      u"Qty"_s, u"Amount"_s}));
        QString totalRow;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            if (it.value()[u"value"_s].toString() == u"Total:"_s)
                totalRow = it.key().mid(1);
        QVERIFY(!totalRow.isEmpty());
        int written = 0;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            written +=
                it.key().startsWith(u'C') && it.value()[u"value"_s].toString().startsWith(u"ST-"_s);
        QCOMPARE(written, rows);
        QStringList found;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            if (it.key().mid(1) == totalRow && it.value()[u"value"_s].isDouble())
                found.append(QString::number(it.value()[u"value"_s].toDouble()));
        found.sort();
        QCOMPARE(found, sums);
    }

    // A delete asks the MPIN and the question; Yes sends the id and, on "success" true, says so
    // and loads the list again; false says nothing and keeps it, a failure is told once; No
    // sends nothing.
    void deletes_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<int>("loads");
        QTest::newRow("yes") << u"Yes"_s << 200 << QByteArray(R"({"success":true})")
                             << QStringList{u"Voucher Has Been Deleted"_s} << 2;
        QTest::newRow("refused") << u"Yes"_s << 200 << QByteArray(R"({"success":false})")
                                 << QStringList{} << 1;
        QTest::newRow("failed") << u"Yes"_s << 500 << QByteArray(R"({"response":"Server down"})")
                                << QStringList{u"Server down"_s} << 1;
        QTest::newRow("no") << u"No"_s << 200 << QByteArray(R"({"success":true})") << QStringList{}
                            << 1;
    }
    void deletes()
    {
        QFETCH(QString, answer);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, told);
        QFETCH(int, loads);
        QVERIFY(open(3, {u"View All Stock Transfers"_s}, true));
        QTRY_COMPARE(grid()->state().totalRows(), 3);
        session().server().onJson(u"DELETE"_s, u"stockTransfer"_s, status, reply);
        session().toasts().clear();
        auto *c = Container::find<StockTransferController>();
        QVERIFY(c);
        bool done = false;
        QCoro::connect(c->deleteHandler(c->transfers.at(1)), this, [&done](bool) { done = true; });
        QCOMPARE(m_prompts, 1);
        CustomDialogue *question = nullptr;
        QTRY_VERIFY(found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)));
        dialog_test::button(question, answer)->click();
        QTRY_VERIFY(done);
        const QList<FakeServer::Request> sent =
            session().requestsTo(u"DELETE"_s, u"stockTransfer"_s);
        QCOMPARE(sent.size(), answer == u"Yes" ? 1 : 0);
        if (!sent.isEmpty())
            QCOMPARE(sent.first().body, QByteArray(R"({"_id":"t2"})"));
        QTRY_COMPARE(session().requestsTo(u"GET"_s, u"stockTransfer"_s).size(), loads);
        QCOMPARE(session().toasts().texts(), told);
    }

    // A list that failed is told once, in the client's text; the rows shown stay.
    void aFailedListIsToldOnce()
    {
        QVERIFY(open(3, {u"View All Stock Transfers"_s}, true));
        QTRY_COMPARE(grid()->state().totalRows(), 3);
        auto *c = Container::find<StockTransferController>();
        QVERIFY(c);
        session().server().onJson(u"GET"_s, u"stockTransfer"_s, 500,
                                  R"({"response":"Server down"})");
        session().toasts().clear();
        c->transfers.reload();
        QTRY_VERIFY(c->transfers.error() && !c->transfers.isLoading());
        QCOMPARE(session().toasts().texts(), QStringList{u"Server down"_s});
        QCOMPARE(c->transfers.size(), 3);
    }

    // The list's right, and the entry's rights for a new transfer and an edit.
    void rightsGateTheScreens_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("add");
        QTest::addColumn<bool>("edit");
        QTest::newRow("none") << QStringList{u"Sell"_s} << false << false << false;
        QTest::newRow("view and add")
            << QStringList{u"View All Stock Transfers"_s, u"Add Stock Transfer"_s} << true << true
            << false;
        QTest::newRow("view and edit")
            << QStringList{u"View All Stock Transfers"_s, u"Edit Stock Transfer"_s} << true << false
            << true;
    }
    void rightsGateTheScreens()
    {
        QFETCH(QStringList, rights);
        QFETCH(bool, list);
        QFETCH(bool, add);
        QFETCH(bool, edit);
        QVERIFY(open(2, rights));
        auto *gate = PageStack::navigator()->findChild<PermissionCheckerView *>();
        QVERIFY(gate);
        QCOMPARE(gate->child() != nullptr, list);
        for (const bool editing : {false, true}) {
            StockTransferModel stored;
            stored.id = u"t1"_s;
            AddStockTransferView entry(stock_transfer::EntryArguments{editing, stored});
            auto *entryGate = entry.findChild<PermissionCheckerView *>();
            QVERIFY(entryGate);
            QCOMPARE(entryGate->child() != nullptr, editing ? edit : add);
        }
    }
};

ORVANE_TEST_MAIN(TstStockTransferList)
#include "tst_stock_transfer_list.moc"
