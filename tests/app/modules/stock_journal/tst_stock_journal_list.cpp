// The stock journals of a location over the fake server: a page at a time, the S/G cell with
// "N/A" for a side without a location, "N/A" for a journal without narration, the Amount column
// kept by the consumed value, a row's menu, the delete behind its right and its question, the
// workbook without a total line, a saved journal reloading the page, and the page refused without
// the view right.
#include "app/core/container.h"
#include "app/core/event_hub.h"
#include "app/modules/add_stock_journal/stock_journal_events.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/stock_journal/controllers/stock_journals_controller.h"
#include "app/modules/stock_journal/stock_journal_screens.h"
#include "app/modules/stock_journal/views/stock_journals_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/grid/record_table_model.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/permission_checker_view.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/outside_readers.h"
#include "support/page_reply.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// Journal n: the odd ones have a narration, every third one no generated location.
QByteArray journalPage(int pageNo, int limit, int total)
{
    return page_reply::of(pageNo, limit, total, [](int n) -> QByteArray {
        return "{\"_id\":\"j" + QByteArray::number(n) + "\",\"voucherNo\":\"SJ-" +
               QByteArray::number(n) + "\",\"date\":\"2026-04-08T04:30:00.000Z\"," +
               (n % 2 ? QByteArray("\"narration\":\"Moved\",") : QByteArray()) +
               "\"consumedLocation\":\"L1\"," +
               (n % 3 ? QByteArray("\"generatedLocation\":\"L2\",") : QByteArray()) +
               "\"totalConsumedValue\":" + QByteArray::number(1250 - n) +
               ",\"totalConsumedQuantity\":" + QByteArray::number(n + 1) +
               ",\"totalGeneratedValue\":900,\"totalGeneratedQuantity\":2,\"itemLines\":[]}";
    });
}

} // namespace

class TstStockJournalList : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(std::optional<QStringList> rights = std::nullopt)
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        return m_visit->start(
                   [rights](SessionFixture &fixture) {
                       if (!shop_session::start(fixture))
                           return false;
                       LocationModel main = fixture.session().selectedLocation();
                       LocationModel branch;
                       branch.id = u"L2"_s;
                       branch.name = u"Kochi Branch"_s;
                       fixture.session().locations.assign({main, branch});
                       if (rights)
                           fixture.signInAs(*rights);
                       fixture.server().onJson(u"GET"_s, u"inventory/stock-journal/get/all"_s, 200,
                                               journalPage(0, 25, 40));
                       return true;
                   },
                   routes::stockJournal) &&
               m_visit->resize();
    }
    SessionFixture &session() { return *m_visit->session; }
    StockJournalsController *controller() const
    {
        return Container::find<StockJournalsController>();
    }
    StockJournalLargeScreenView *view() const
    {
        return m_visit->navigator->findChild<StockJournalLargeScreenView *>();
    }
    QStringList queries() const
    {
        return m_visit->queries(u"GET"_s, u"inventory/stock-journal/get/all"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerStockJournalScreens();
    }
    void cleanup() { m_visit.reset(); }

    // The first page of the location, its cells, Refresh back to the first page of 25 and a
    // saved journal loading the page again.
    void aPageOfTheLocation()
    {
        QVERIFY(open());
        QTRY_COMPARE(queries(), QStringList{u"pageNo=0&limit=25&location=L1"_s});
        QTRY_VERIFY(view());
        RecordGrid<StockJournalVoucherModel> *grid = view()->table();
        QTRY_COMPARE(grid->model()->rowCount(), 25);
        RecordTableModel *m = grid->model();
        QCOMPARE(m->text(0, m->columnOf(u"sgl"_s)), u"Main Shop => N/A"_s);
        QCOMPARE(m->text(1, m->columnOf(u"sgl"_s)), u"Main Shop => Kochi Branch"_s);
        QCOMPARE(m->text(0, m->columnOf(u"narration"_s)), u"N/A"_s);
        QCOMPARE(m->text(1, m->columnOf(u"narration"_s)), u"Moved"_s);
        QCOMPARE(m->text(0, m->columnOf(u"date"_s)), u"08-04-2026"_s);
        QCOMPARE(m->text(0, m->columnOf(u"sn"_s)), u"1"_s);
        // The cell draws both sides; its value is the consumed value, not a quantity.
        QCOMPARE(m->text(2, m->columnOf(u"amount"_s)), u"1,248"_s);
        QCOMPARE(StockJournalsController::figuresOf(1250, 10), u"1250.00 (10.00)"_s);

        session().server().onJson(u"GET"_s, u"inventory/stock-journal/get/all"_s, 200,
                                  journalPage(1, 10, 40));
        controller()->vouchers.goTo(1, 10);
        QTRY_COMPARE(queries().size(), 2);
        QCOMPARE(queries().last(), u"pageNo=1&limit=10&location=L1"_s);
        // "S/n" starts again on every page.
        QTRY_COMPARE(m->text(0, m->columnOf(u"sn"_s)), u"1"_s);
        controller()->refresh();
        QTRY_COMPARE(queries().size(), 3);
        QCOMPARE(queries().last(), u"pageNo=0&limit=25&location=L1"_s);
        EventHub::publish(StockJournalSavedEvent{});
        QTRY_COMPARE(queries().size(), 4);
    }

    // A row's "•••" button opens that row's menu: edit, delete and the delivery challan.
    void aRowsButtonOpensItsMenu()
    {
        QVERIFY(open());
        QTRY_VERIFY(view());
        RecordGrid<StockJournalVoucherModel> *grid = view()->table();
        QTRY_COMPARE(grid->model()->rowCount(), 25);
        Q_EMIT grid->actionTriggered(0, u"menu"_s);
        QMenu *menu = nullptr;
        QTRY_VERIFY(found(menu, qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QStringList titles;
        for (const QAction *action : menu->actions())
            titles.append(action->text());
        QCOMPARE(titles, (QStringList{u"Edit"_s, u"Delete"_s, u"Print Delivery Challan"_s}));
        menu->close();
    }

    // Without "Delete Stock Journals" nothing is asked; with it the question names the journal,
    // "Yes" deletes it and the page loads again; a failed delete is told once and the page stays.
    void aJournalIsDeletedWithItsRightAndQuestion_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("told");
        const QStringList viewing{u"View All Stock Journals"_s};
        const QStringList deleting = viewing + QStringList{u"Delete Stock Journals"_s};
        QTest::newRow("no right") << viewing << QString() << 200
                                  << QStringList{u"You Are Not Authorized For This"_s};
        QTest::newRow("yes") << deleting << u"Yes"_s << 200
                             << QStringList{u"Voucher Has Been Deleted"_s};
        QTest::newRow("yes, failed")
            << deleting << u"Yes"_s << 500 << QStringList{u"Server down"_s};
        QTest::newRow("no") << deleting << u"No"_s << 200 << QStringList{};
    }
    void aJournalIsDeletedWithItsRightAndQuestion()
    {
        QFETCH(QStringList, rights);
        QFETCH(QString, answer);
        QFETCH(int, status);
        QFETCH(QStringList, told);
        QVERIFY(open(rights));
        StockJournalsController *c = controller();
        QTRY_COMPARE(c->vouchers.size(), 25);
        session().server().onJson(u"DELETE"_s, u"inventory/stock-journal/delete/j3"_s, status,
                                  status == 200 ? R"({"success":true})"
                                                : R"({"response":"Server down"})");
        session().toasts().clear();
        bool done = false;
        QCoro::connect(c->deleteHandler(c->vouchers.at(3)), this, [&done](bool) { done = true; });
        if (!answer.isEmpty()) {
            CustomDialogue *question = nullptr;
            QTRY_VERIFY(found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)));
            bool asked = false;
            for (CustomText *text : question->findChildren<CustomText *>())
                asked = asked || text->text() == u"Are You Sure Want To Delete? #SJ-3"_s;
            QVERIFY(asked);
            dialog_test::button(question, answer)->click();
        }
        QTRY_VERIFY(done);
        const bool deleted = answer == u"Yes";
        QCOMPARE(session().requestsTo(u"DELETE"_s, u"inventory/stock-journal/delete/j3"_s).size(),
                 deleted ? 1 : 0);
        QTRY_COMPARE(session().toasts().texts(), told);
        QTRY_COMPARE(queries().size(), deleted && status == 200 ? 2 : 1);
    }

    // A page that failed is told once, in the client's text; the page shown stays.
    void aFailedPageIsToldOnce()
    {
        QVERIFY(open());
        StockJournalsController *c = controller();
        QTRY_COMPARE(c->vouchers.size(), 25);
        session().server().onJson(u"GET"_s, u"inventory/stock-journal/get/all"_s, 500,
                                  R"({"response":"Server down"})");
        session().toasts().clear();
        c->refresh();
        QTRY_VERIFY(c->vouchers.error() && !c->vouchers.isLoading());
        QCOMPARE(session().toasts().texts(), QStringList{u"Server down"_s});
        QCOMPARE(c->vouchers.size(), 25);
    }

    // The workbook of the page: its title, the grid's columns and no total line.
    void theWorkbookHasNoTotals()
    {
        QVERIFY(open());
        QTRY_VERIFY(view());
        QTRY_COMPARE(view()->table()->model()->rowCount(), 25);
        QTemporaryDir folder;
        const QString path = page_reply::workbook(view()->list(), folder);
        QVERIFY(path.endsWith(u"-Reports-Stock Journals.xlsx"_s));
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        const QJsonObject cells = QJsonDocument::fromJson(read.out).object()[u"cells"_s].toObject();
        QStringList values;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            values.append(it.value()[u"value"_s].toVariant().toString());
        QVERIFY2(values.contains(u"S/G"_s), qPrintable(values.join(u'|')));
        QVERIFY(values.contains(u"Main Shop => N/A"_s));
        QVERIFY(values.contains(u"1250"_s));
        QVERIFY(!values.contains(u"Total:"_s));
    }

    // A user without a view right gets the access-denied page, not the grid.
    void theListNeedsItsViewRight()
    {
        QVERIFY(open(QStringList{u"Add Stock Journals"_s}));
        PermissionCheckerView *gate = nullptr;
        QTRY_VERIFY(found(gate, m_visit->navigator->findChild<PermissionCheckerView *>()));
        QVERIFY(!gate->isGranted());
        QVERIFY(!view());
        bool denied = false;
        for (CustomText *text : gate->findChildren<CustomText *>())
            denied = denied || text->text() == u"Access Denied"_s;
        QVERIFY(denied);
    }
};

ORVANE_TEST_MAIN(TstStockJournalList)
#include "tst_stock_journal_list.moc"
