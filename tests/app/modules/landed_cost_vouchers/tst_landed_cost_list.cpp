// The landed cost vouchers over the fake server: one request once the changes pause, the sort
// and the column filters the server applies (a filter's own "&", "=" and "#" kept in its
// value), the last filter taken away reloading once, the delete behind its question, a tapped
// row opening the voucher's page with the voucher, and the entry that reloads the list when it
// closes.
#include "app/core/container.h"
#include "app/modules/landed_cost_voucher_detail/landed_cost_voucher_detail_screens.h"
#include "app/modules/landed_cost_voucher_detail/views/landed_cost_voucher_detail_view.h"
#include "app/modules/landed_cost_vouchers/controllers/landed_cost_vouchers_controller.h"
#include "app/modules/landed_cost_vouchers/landed_cost_vouchers_screens.h"
#include "app/modules/landed_cost_vouchers/views/landed_cost_vouchers_view.h"
#include "app/modules/pending/pending_screens.h"
#include "app/routes/arguments/purchases.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/grid/record_table_model.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/page_reply.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

QByteArray landedPage(int count)
{
    return page_reply::of(0, 25, count, [](int n) -> QByteArray {
        return "{\"_id\":\"lc" + QByteArray::number(n) + "\",\"voucherNo\":\"LC-" +
               QByteArray::number(n) +
               "\",\"date\":\"2024-03-05T08:37:00.000Z\",\"amountDistributionMethod\":"
               "\"Quantity\",\"finalTotal\":100,\"totalItems\":2,\"totalQty\":5,"
               "\"addedBy\":{\"name\":\"Asha\"}}";
    });
}

} // namespace

class TstLandedCostList : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open()
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        return m_visit->start(
                   [](SessionFixture &fixture) {
                       if (!shop_session::start(fixture))
                           return false;
                       fixture.server().onJson(u"GET"_s, u"landed-cost/get"_s, 200, landedPage(3));
                       return true;
                   },
                   routes::landedCostVouchers) &&
               m_visit->resize();
    }
    SessionFixture &session() { return *m_visit->session; }
    LandedCostVouchersController *controller() const
    {
        return Container::find<LandedCostVouchersController>();
    }
    QStringList queries() const { return m_visit->queries(u"GET"_s, u"landed-cost/get"_s); }
    // What the next request asks once `change` is made and the pause is over.
    QString after(const std::function<void()> &change)
    {
        const qsizetype before = queries().size();
        change();
        if (!QTest::qWaitFor([&] { return queries().size() > before; }, 3000))
            return u"nothing"_s;
        QTest::qWait(LandedCostVouchersController::reloadPause + 100);
        return queries().size() == before + 1 ? queries().last() : u"more than one"_s;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerLandedCostVouchersScreens();
        registerLandedCostVoucherDetailScreens();
    }
    void cleanup() { m_visit.reset(); }

    // One request once the list has waited, then the sort and the filters as the server reads
    // them; a filter's value keeps its own separators. A sort and the last filter taken away keep
    // the page, new filters go back to the first; a refresh asks the page shown as it stands.
    void theServerSortsAndFilters()
    {
        QVERIFY(open());
        QTRY_COMPARE(queries(), QStringList{u"pageNo=0&limit=25&location=L1"_s});
        QTest::qWait(LandedCostVouchersController::reloadPause + 100);
        QCOMPARE(queries().size(), 1);
        LandedCostVouchersController *c = controller();
        QTRY_COMPARE(c->vouchers.size(), 3);
        LandedCostVouchersLargeView *view =
            m_visit->navigator->findChild<LandedCostVouchersLargeView *>();
        QVERIFY(view);
        RecordGrid<LandedCostVoucherModel> *grid = view->table();
        QCOMPARE(after([c] { c->vouchers.goTo(2, 25); }), u"pageNo=2&limit=25&location=L1"_s);
        const grid::GridSort descending{u"voucherNo"_s, grid::SortOrder::descending};
        QCOMPARE(after([&] { grid->setSort(descending); }),
                 u"pageNo=2&limit=25&sort=voucherNo%3Adescending&location=L1"_s);
        const QList<grid::GridFilterRow> search{{u"voucherNo"_s, u"Search"_s, u"LC"_s}};
        QCOMPARE(
            after([&] { grid->setFilterRows(search); }),
            u"pageNo=0&limit=25&sort=voucherNo%3Adescending&filter=voucherNo%3ASearch%3ALC&location=L1"_s);
        const QList<grid::GridFilterRow> odd{{u"narration"_s, u"Search"_s, u"a&b=c#d"_s}};
        QCOMPARE(
            after([&] { grid->setFilterRows(odd); }),
            u"pageNo=0&limit=25&sort=voucherNo%3Adescending&filter=narration%3ASearch%3Aa%26b%3Dc%23d&location=L1"_s);
        QCOMPARE(after([&] { grid->setFilterRows({}); }),
                 u"pageNo=0&limit=25&sort=voucherNo%3Adescending&location=L1"_s);
        // A burst of changes asks once, as things stand at the last.
        QCOMPARE(after([c] {
                     c->vouchers.goTo(1, 25);
                     c->vouchers.goTo(0, 50);
                 }),
                 u"pageNo=0&limit=50&sort=voucherNo%3Adescending&location=L1"_s);
        QCOMPARE(after([c] { c->vouchers.goTo(1, 25); }),
                 u"pageNo=1&limit=25&sort=voucherNo%3Adescending&location=L1"_s);
        QCOMPARE(after([c] { c->vouchers.reload(); }),
                 u"pageNo=1&limit=25&sort=voucherNo%3Adescending&location=L1"_s);
    }

    // The cells and sums, the delete after its question, and a tapped row's page.
    void theRowsAreShownDeletedAndOpened()
    {
        QVERIFY(open());
        LandedCostVouchersLargeView *view =
            m_visit->navigator->findChild<LandedCostVouchersLargeView *>();
        QVERIFY(view);
        RecordGrid<LandedCostVoucherModel> *grid = view->table();
        QTRY_COMPARE(grid->model()->rowCount(), 3);
        RecordTableModel *m = grid->model();
        QCOMPARE(m->text(0, m->columnOf(u"finalTotal"_s)), u"100.00"_s);
        QCOMPARE(m->text(0, m->columnOf(u"addedBy"_s)), u"Asha"_s);
        QCOMPARE(grid->footerText(m->columnOf(u"finalTotal"_s)), u"300.00"_s);
        QCOMPARE(grid->footerText(m->columnOf(u"date"_s)), u"Total"_s);

        LandedCostVouchersController *c = controller();
        session().server().onJson(u"DELETE"_s, u"landed-cost/delete/lc1"_s, 200,
                                  R"({"success":true})");
        session().toasts().clear();
        bool done = false;
        QCoro::connect(c->deleteHandler(c->vouchers.at(1)), this, [&done](bool) { done = true; });
        CustomDialogue *question = nullptr;
        QTRY_VERIFY(found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)));
        dialog_test::button(question, u"Yes"_s)->click();
        QTRY_VERIFY(done);
        QCOMPARE(session().requestsTo(u"DELETE"_s, u"landed-cost/delete/lc1"_s).size(), 1);
        QTRY_COMPARE(session().toasts().texts(),
                     QStringList{u"Voucher Has Been Deleted Successfully"_s});
        QTRY_COMPARE(queries().size(), 2);

        session().server().onJson(u"GET"_s, u"landed-cost/get/detail/lc0"_s, 200,
                                  R"({"success":true,"data":{"_id":"lc0","voucherNo":"LC-0"}})");
        c->openDetail(c->vouchers.at(0));
        LandedCostVoucherDetailLargeView *page = nullptr;
        QTRY_VERIFY(
            found(page, m_visit->navigator->findChild<LandedCostVoucherDetailLargeView *>()));
        QTRY_COMPARE(page->fieldText(u"Voucher No"_s), u"LC-0"_s);
    }

    // What the page's buttons reach: Refresh asks the page shown as it stands, a row's edit opens
    // the entry on its voucher (the list loads again when the entry closes), a row's delete asks
    // first; a voucher without an id is never asked about nor sent.
    void theButtonsReachTheVouchers()
    {
        QVERIFY(open());
        LandedCostVouchersController *c = controller();
        QTRY_COMPARE(c->vouchers.size(), 3);
        auto *view = m_visit->navigator->findChild<LandedCostVouchersLargeView *>();
        QVERIFY(view);
        QCOMPARE(after([c] { c->vouchers.goTo(1, 25); }), u"pageNo=1&limit=25&location=L1"_s);
        auto *refresh = qobject_cast<QAbstractButton *>(
            view->actionButtonAt(view->actionTitles().indexOf(u"Refresh"_s)));
        QVERIFY(refresh);
        QCOMPARE(after([refresh] { refresh->click(); }), u"pageNo=1&limit=25&location=L1"_s);

        RecordGrid<LandedCostVoucherModel> *grid = view->table();
        QTRY_COMPARE(grid->model()->rowCount(), 3);
        Q_EMIT grid->actionTriggered(2, u"edit"_s);
        QTRY_COMPARE(m_visit->navigator->currentRoute(), routes::addLandedCostVoucher.toString());
        const std::optional<route_args::AddLandedCostVoucher> given =
            PageStack::arguments(routes::addLandedCostVoucher);
        QVERIFY(given && given->isEdit && given->id == u"lc2"_s && given->onClose);
        QCOMPARE(after([&given] { given->onClose(); }), u"pageNo=1&limit=25&location=L1"_s);
        QVERIFY(PageStack::back());
        QTRY_COMPARE(m_visit->navigator->currentRoute(), routes::landedCostVouchers.toString());

        Q_EMIT grid->actionTriggered(0, u"remove"_s);
        CustomDialogue *question = nullptr;
        QTRY_VERIFY(found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)));
        dialog_test::button(question, u"No"_s)->click();
        QTRY_VERIFY(!dialog_test::surface(u"confirmationPopupDialogue"_s));

        bool done = false;
        bool removed = true;
        QCoro::connect(c->deleteHandler(LandedCostVoucherModel{}), this, [&](bool r) {
            removed = r;
            done = true;
        });
        QTRY_VERIFY(done);
        QVERIFY(!removed);
        QVERIFY(!dialog_test::surface(u"confirmationPopupDialogue"_s));
        for (const FakeServer::Request &sent : session().server().requests())
            QVERIFY2(sent.method != u"DELETE", qPrintable(sent.path));
    }

    // A failed page and a failed delete are told once each: the page in the client's text, the
    // page shown kept; the delete in the client's text and then "Voucher Delete Failed", the list
    // not read again.
    void failuresAreToldOnce()
    {
        QVERIFY(open());
        LandedCostVouchersController *c = controller();
        QTRY_COMPARE(c->vouchers.size(), 3);
        session().server().onJson(u"GET"_s, u"landed-cost/get"_s, 500,
                                  R"({"response":"Server down"})");
        session().toasts().clear();
        QCOMPARE(after([c] { c->vouchers.reload(); }), u"pageNo=0&limit=25&location=L1"_s);
        QTRY_VERIFY(c->vouchers.error() && !c->vouchers.isLoading());
        QCOMPARE(session().toasts().texts(), QStringList{u"Server down"_s});
        QCOMPARE(c->vouchers.size(), 3);

        session().server().onJson(u"DELETE"_s, u"landed-cost/delete/lc1"_s, 500,
                                  R"({"response":"Voucher is locked"})");
        session().toasts().clear();
        const qsizetype asked = queries().size();
        bool done = false;
        QCoro::connect(c->deleteHandler(c->vouchers.at(1)), this, [&done](bool) { done = true; });
        CustomDialogue *question = nullptr;
        QTRY_VERIFY(found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)));
        dialog_test::button(question, u"Yes"_s)->click();
        QTRY_VERIFY(done);
        QCOMPARE(session().toasts().texts(),
                 (QStringList{u"Voucher is locked"_s, u"Voucher Delete Failed"_s}));
        QCOMPARE(queries().size(), asked);
    }
};

ORVANE_TEST_MAIN(TstLandedCostList)
#include "tst_landed_cost_list.moc"
