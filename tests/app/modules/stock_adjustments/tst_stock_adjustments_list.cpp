// The physical stock vouchers of a location over the fake server: a page at a time with the
// query's keys in the server's order, "N/A" for a voucher without narration, Refresh back to the
// first page of 25, and the delete behind its question.
#include "app/core/container.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/stock_adjustments/controllers/stock_adjustments_controller.h"
#include "app/modules/stock_adjustments/stock_adjustments_screens.h"
#include "app/modules/stock_adjustments/views/stock_adjustments_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/grid/record_grid.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/page_reply.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

QByteArray page(int pageNo, int limit, int total)
{
    return page_reply::of(pageNo, limit, total, [](int n) -> QByteArray {
        return "{\"_id\":\"v" + QByteArray::number(n) + "\",\"voucherNo\":\"PSV-" +
               QByteArray::number(n) + "\",\"date\":\"2026-04-08T04:30:00.000Z\"," +
               (n % 2 ? QByteArray("\"narration\":\"Count\",") : QByteArray()) +
               "\"finalTotal\":-60,\"adjustmentLines\":[]}";
    });
}

} // namespace

class TstStockAdjustmentsList : public QObject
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
                       fixture.server().onJson(u"GET"_s,
                                               u"inventory/physical-stock-voucher/get/all"_s, 200,
                                               page(0, 25, 30));
                       return true;
                   },
                   routes::stockAdjustments) &&
               // The large layout, which the grid is on.
               m_visit->resize();
    }
    SessionFixture &session() { return *m_visit->session; }
    StockAdjustmentsController *controller() const
    {
        return Container::find<StockAdjustmentsController>();
    }
    QStringList queries() const
    {
        return m_visit->queries(u"GET"_s, u"inventory/physical-stock-voucher/get/all"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerStockAdjustmentsScreens();
    }
    void cleanup() { m_visit.reset(); }

    void aPageOfTheLocation()
    {
        QVERIFY(open());
        QTRY_COMPARE(queries(), QStringList{u"pageNo=0&limit=25&location=L1"_s});
        StockAdjustmentsController *c = controller();
        QTRY_COMPARE(c->vouchers.size(), 25);
        QCOMPARE(StockAdjustmentsController::narrationOf(c->vouchers.at(0)), u"N/A"_s);
        QCOMPARE(StockAdjustmentsController::narrationOf(c->vouchers.at(1)), u"Count"_s);

        // Another page and size, then Refresh: the first page of 25 again.
        session().server().onJson(u"GET"_s, u"inventory/physical-stock-voucher/get/all"_s, 200,
                                  page(1, 10, 30));
        c->vouchers.goTo(1, 10);
        QTRY_COMPARE(queries().size(), 2);
        QCOMPARE(queries().last(), u"pageNo=1&limit=10&location=L1"_s);
        c->refresh();
        QTRY_COMPARE(queries().size(), 3);
        QCOMPARE(queries().last(), u"pageNo=0&limit=25&location=L1"_s);
    }

    void aVoucherIsDeletedAfterItsQuestion_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("yes") << u"Yes"_s << QStringList{u"Voucher Has Been Deleted"_s};
        QTest::newRow("no") << u"No"_s << QStringList{};
    }
    void aVoucherIsDeletedAfterItsQuestion()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, told);
        QVERIFY(open());
        StockAdjustmentsController *c = controller();
        QTRY_COMPARE(c->vouchers.size(), 25);
        session().server().onJson(u"DELETE"_s, u"inventory/physical-stock-voucher/delete/v3"_s, 200,
                                  R"({"success":true})");
        session().toasts().clear();
        bool done = false;
        QCoro::connect(c->deleteHandler(c->vouchers.at(3)), this, [&done](bool) { done = true; });
        CustomDialogue *question = nullptr;
        QTRY_VERIFY(found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)));
        QVERIFY(!question->findChildren<QWidget *>().isEmpty());
        bool asked = false;
        for (CustomText *text : question->findChildren<CustomText *>())
            asked = asked || text->text() == u"Are You Sure Want To Delete? #PSV-3"_s;
        QVERIFY(asked);
        dialog_test::button(question, answer)->click();
        QTRY_VERIFY(done);
        const qsizetype deletes =
            session()
                .requestsTo(u"DELETE"_s, u"inventory/physical-stock-voucher/delete/v3"_s)
                .size();
        QCOMPARE(deletes, answer == u"Yes" ? 1 : 0);
        QTRY_COMPARE(session().toasts().texts(), told);
        QTRY_COMPARE(queries().size(), answer == u"Yes" ? 2 : 1);
    }
};

ORVANE_TEST_MAIN(TstStockAdjustmentsList)
#include "tst_stock_adjustments_list.moc"
