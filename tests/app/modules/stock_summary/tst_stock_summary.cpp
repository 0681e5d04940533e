// The stock summary over the fake server: nothing asked on opening, the query of Filter in its
// order with values that stay one value, a failure that keeps the rows, Reset that asks
// nothing, the columns of both layouts, pages of 25, a workbook without totals, the rights and
// the pictures.
#include "app/core/container.h"
#include "app/modules/stock_summary/controllers/stock_summary_controller.h"
#include "app/modules/stock_summary/stock_summary_screens.h"
#include "app/modules/stock_summary/views/stock_summary_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/date_periods.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "support/entry_screen_visit.h"
#include "support/look_visit.h"
#include "support/outside_readers.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace stock_summary_test {

QByteArray summaryReply(int products)
{
    QJsonArray data;
    for (int i = 1; i <= products; ++i)
        data.append(QJsonObject{{u"_id"_s, u"P%1"_s.arg(i)},
                                {u"name"_s, u"Item %1"_s.arg(i)},
                                {u"sku"_s, u"S%1"_s.arg(i)},
                                {u"openingStock"_s, 10},
                                {u"quantityIn"_s, 5},
                                {u"quantityOut"_s, 2.5},
                                {u"closingStock"_s, 12.5},
                                {u"currentStock"_s, 12.5},
                                {u"purchaseIn"_s, 5},
                                {u"saleOut"_s, 2.5}});
    return QJsonDocument(QJsonObject{{u"success"_s, true}, {u"data"_s, data}}).toJson();
}

} // namespace stock_summary_test

using stock_summary_test::summaryReply;

class TstStockSummary : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(const QByteArray &reply, QSize size = {1366, 768}, bool dark = false,
              const QList<QString> &rights = {})
    {
        const bool started = look_visit::open(m_visit, u"/dsr", dark, size, [&](SessionFixture &f) {
            f.server().onJson(u"GET"_s, u"reports/stock-summary"_s, 200, reply);
            if (!rights.isEmpty())
                f.signInAs(rights);
        });
        if (!started)
            return false;
        PageStack::push(routes::stockSummary);
        return rights.isEmpty() ? QTest::qWaitFor([this] { return view() != nullptr; }) : true;
    }
    SessionFixture &session() { return *m_visit->session; }
    StockSummaryController *controller() const { return Container::find<StockSummaryController>(); }
    StockSummaryView *view() const
    {
        return PageStack::navigator()->findChild<StockSummaryView *>();
    }
    QList<FakeServer::Request> loads()
    {
        return session().requestsTo(u"GET"_s, u"reports/stock-summary"_s);
    }
    bool filtered()
    {
        const qsizetype before = loads().size();
        controller()->getReports();
        return QTest::qWaitFor([&] {
            return loads().size() == before + 1 && !controller()->stockSummary.isLoading();
        });
    }
    QStringList titles() const
    {
        QStringList out;
        for (const grid::GridColumn &column : view()->grid()->state().shownColumns())
            out.append(column.title);
        return out;
    }

private Q_SLOTS:
    void initTestCase() { registerStockSummaryScreens(); }
    void cleanup()
    {
        PermissionCheckerView::setDefaultChecker({});
        m_visit.reset();
    }

    // Opening asks nothing; Filter asks for the location alone, then with the period and the
    // item in that order, each value one value however it is spelt.
    void theQueryOfFilter()
    {
        QVERIFY(open(summaryReply(2)));
        QTest::qWait(100);
        QCOMPARE(loads().size(), 0);
        QCOMPARE(view()->grid()->model()->rowCount(), 0);
        QVERIFY(filtered());
        QCOMPARE(loads().last().rawQuery, u"location=L1"_s);
        QTRY_COMPARE(view()->grid()->model()->rowCount(), 2);

        controller()->period = DatePeriod::Range{QDate(2024, 4, 1), QDate(2025, 3, 31)};
        ProductModel item;
        item.id = u"P2&x=1"_s;
        controller()->product = item;
        QVERIFY(filtered());
        QCOMPARE(loads().last().rawQuery,
                 u"location=L1&from=01-04-2024&to=31-03-2025&product=P2%26x%3D1"_s);

        // Reset alone asks nothing and leaves the rows; Filter then asks for the location alone.
        const qsizetype asked = loads().size();
        controller()->resetHandler();
        QTest::qWait(50);
        QCOMPARE(loads().size(), asked);
        QVERIFY(!controller()->product());
        QVERIFY(filtered());
        QCOMPARE(loads().last().rawQuery, u"location=L1"_s);
    }

    // The panel offers the item and the period; its Filter asks.
    void filterPanel()
    {
        QVERIFY(open(summaryReply(1)));
        CustomDialogue *panel = view()->openFilterMenuHandler();
        QVERIFY(panel);
        const auto missing = [panel] {
            return look_test::missingFrom(panel, {u"Item"_s, u"Date"_s}, {});
        };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        QCOMPARE(loads().size(), 0);
        auto *wrapper = panel->findChild<FilterSideDialogueWrapper *>();
        QVERIFY(wrapper);
        QTest::mouseClick(wrapper->filterButton(), Qt::LeftButton);
        QTRY_COMPARE(loads().size(), 1);
    }

    // A failed load, or a reply that is no list, keeps the rows shown.
    void failuresKeepTheRows_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("failed");
        QTest::newRow("server error")
            << 500 << QByteArray(R"({"success":false,"message":"Could not read"})");
        QTest::newRow("wrong shape") << 200 << QByteArray(R"({"success":true,"data":{"a":1}})");
    }
    void failuresKeepTheRows()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, failed);
        QVERIFY(open(summaryReply(3)));
        QVERIFY(filtered());
        QTRY_COMPARE(view()->grid()->model()->rowCount(), 3);
        session().server().onJson(u"GET"_s, u"reports/stock-summary"_s, status, failed);
        QVERIFY(filtered());
        QTest::qWait(50);
        QCOMPARE(view()->grid()->model()->rowCount(), 3);
        QTRY_VERIFY(session().toasts().texts().join(u'|').contains(
            u"Stock Summary Reports Fetching Failed"_s));
    }

    // "Final Cl. Qty" sixth on a large window, last on a small one; the numbers start with
    // "Op. Oty".
    void columnsOfBothLayouts_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("closing");
        QTest::newRow("large") << QSize(1366, 768) << 5;
        QTest::newRow("small") << QSize(700, 900) << 11;
    }
    void columnsOfBothLayouts()
    {
        QFETCH(QSize, size);
        QFETCH(int, closing);
        QVERIFY(open(summaryReply(1), size));
        const QStringList shown = titles();
        QCOMPARE(shown.size(), 12);
        QCOMPARE(shown.mid(0, 3), (QStringList{u"SKU"_s, u"Item"_s, u"Op. Oty"_s}));
        QCOMPARE(shown.indexOf(u"Final Cl. Qty"_s), closing);
    }

    // Sixty rows page as 25, 25 and 10.
    void pagesOf25()
    {
        QVERIFY(open(summaryReply(60)));
        QVERIFY(filtered());
        DataGrid *grid = view()->grid();
        QTRY_COMPARE(grid->model()->rowCount(), 25);
        QList<int> pages{grid->model()->rowCount()};
        for (int page = 2; page <= 3; ++page) {
            grid->requestPage(page);
            QTRY_COMPARE(grid->state().page(), page);
            pages.append(grid->model()->rowCount());
        }
        QCOMPARE(pages, (QList<int>{25, 25, 10}));
    }

    // The workbook lists the rows without a "Total:" line.
    void workbookWithoutTotals()
    {
        QVERIFY(open(summaryReply(2)));
        QVERIFY(filtered());
        QTRY_COMPARE(view()->grid()->model()->rowCount(), 2);
        QTemporaryDir folder;
        view()->exportTarget.folder = folder.path();
        view()->exportTarget.open = [](const QString &) {};
        const QString path = QCoro::waitFor(view()->exportTo(report_frame::Export::excel));
        QVERIFY2(path.endsWith(u"-Reports-Stock Summary.xlsx"_s), qPrintable(path));
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        QVERIFY2(read.ok, qPrintable(read.error));
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        bool item = false;
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            QVERIFY(it.value()[u"value"_s].toString() != u"Total:"_s);
            item = item || it.value()[u"value"_s].toString() == u"Item 2"_s;
        }
        QVERIFY(item);
    }

    void theRightOpensThePage_data()
    {
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("opens");
        QTest::newRow("all reports") << u"View All Reports"_s << true;
        QTest::newRow("its own") << u"View Stock Summary"_s << true;
        QTest::newRow("the stock report's") << u"View Stock Report"_s << false;
    }
    void theRightOpensThePage()
    {
        QFETCH(QString, right);
        QFETCH(bool, opens);
        PermissionCheckerView::setDefaultChecker([](const QStringList &names) {
            const SessionState *session = SessionState::instance();
            return session && session->handlePermissionCheck(names);
        });
        (void)open(summaryReply(1), {1366, 768}, false, {right});
        QTRY_VERIFY(PageStack::navigator()->findChild<PermissionCheckerView *>());
        if (opens) {
            QTRY_VERIFY(view());
            return;
        }
        QVERIFY(!view());
        const QString missing = look_test::missingFrom(PageStack::navigator()->currentWidget(),
                                                       {u"Access Denied"_s}, {});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(open(summaryReply(3), size, dark));
        QVERIFY(filtered());
        QTRY_COMPARE(view()->grid()->model()->rowCount(), 3);
        const QStringList shown{u"Stock Summary"_s, u"Item 1"_s};
        const auto missing = [this, shown] { return look_test::missingFrom(view(), shown, {}); };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        look_visit::picture(*m_visit, u"stock_summary"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstStockSummary)
#include "tst_stock_summary.moc"
