// Production vouchers in the whole program against the demo server, driven as a user does: the
// side menu's "Production" opens the landing, which asks both lists' first pages at once and
// shows the fixtures' vouchers; a tapped row opens the voucher's page, whose "B.O.M:" link
// opens its bill; Esc goes back each time; a row's "Delete" asks about the voucher by its
// number, and Yes removes it on the server and lists page 0 again without it.
#include "app/core/container.h"
#include "app/main_window.h"
#include "app/modules/manufacturing_model/views/manufacturing_model_view.h"
#include "app/modules/production_vouchers/controllers/production_vouchers_controller.h"
#include "app/modules/production_vouchers/views/production_vouchers_view.h"
#include "app/routes/page_stack.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/detail_page.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/grid/record_table_model.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;
using e2e::heldClick;
using e2e::stepWaitMs;

class TestE2eProductionVouchers : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void vouchersAreListedOpenedAndDeleted();

private:
    void started() override
    {
        e2e::activate(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    bool reachesRoute(const QString &route) { return e2e::reachesRoute(m_window.get(), route); }
    bool asked(const QString &method, const QString &path, const QString &query)
    {
        const QList<DemoServerProcess::Request> all = m_server.requests();
        return std::any_of(all.cbegin(), all.cend(), [&](const DemoServerProcess::Request &r) {
            return r.method == method && r.path == path && r.query == query;
        });
    }
    template<typename W>
    W *shown() const
    {
        return e2e::visibleIn<W>(m_window.get());
    }
};

void TestE2eProductionVouchers::vouchersAreListedOpenedAndDeleted()
{
    m_server.clearRequests();
    QVERIFY2(e2e::clickMenu(m_window.get(), u"Production"_s), qPrintable(trail()));
    QVERIFY2(reachesRoute(u"/manufacturing-model"_s), qPrintable(trail()));
    ProductionVouchersLargeScreenView *list = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(list, shown<ProductionVouchersLargeScreenView>()),
                              qPrintable(trail()), stepWaitMs);
    RecordTableModel *rows = list->table()->model();
    QTRY_VERIFY_WITH_TIMEOUT(rows->rowCount() == 5, stepWaitMs);
    QVERIFY2(asked(u"GET"_s, u"manufacturing/voucher/get/all"_s, u"pageNo=0&limit=25"_s),
             qPrintable(e2e::describe(m_server.requests())));
    QVERIFY2(asked(u"GET"_s, u"manufacturing/bom/get/all"_s, u"pageNo=0&limit=25"_s),
             qPrintable(e2e::describe(m_server.requests())));
    QCOMPARE(rows->text(0, rows->columnOf(u"sn"_s)), u"1"_s);

    // A row opens its voucher; its bill's link opens the bill; Esc back twice.
    auto *vouchers = Container::find<ProductionVouchersController>();
    QVERIFY(vouchers);
    const ProductionVoucherModel first = vouchers->vouchers.at(0);
    Q_EMIT list->table()->rowActivated(0);
    QVERIFY2(reachesRoute(u"/production-vouchers-details"_s), qPrintable(trail()));
    DetailPage *details = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(details, shown<DetailPage>()), stepWaitMs);
    QCOMPARE(details->fieldText(u"Status:"_s), first.status.value_or(QString()));
    LinkText *bill = nullptr;
    for (LinkText *l : details->findChildren<LinkText *>())
        if (l->isVisible())
            bill = l;
    QVERIFY(bill);
    heldClick(bill);
    QVERIFY2(reachesRoute(u"/bom-details"_s), qPrintable(trail()));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get(),
                    Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/production-vouchers-details"_s), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(found(details, shown<DetailPage>()), stepWaitMs);
    QTest::keyClick(details, Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/manufacturing-model"_s), qPrintable(trail()));

    // "Delete" from the row's menu, the question by the voucher's number, Yes.
    list->openMenu(first);
    QMenu *menu = nullptr;
    QTRY_VERIFY(found(menu, qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QStringList entries;
    for (QAction *a : menu->actions())
        entries.append(a->text());
    QCOMPARE(entries, (QStringList{u"View"_s, u"Edit"_s, u"Delete"_s}));
    menu->actions().at(2)->trigger();
    CustomDialogue *question = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(question, CustomDialogue::topmost()), stepWaitMs);
    QAbstractButton *yes = nullptr;
    for (QAbstractButton *b : question->findChildren<QAbstractButton *>())
        if (b->text() == u"Yes"_s)
            yes = b;
    QVERIFY(yes);
    heldClick(yes);
    QTRY_VERIFY2_WITH_TIMEOUT(m_toasts->texts().contains(u"Deleted Succesfully"_s),
                              qPrintable(trail()), stepWaitMs);
    QVERIFY(asked(u"DELETE"_s, u"manufacturing/voucher/delete/"_s + first.id.value_or(QString()),
                  QString()));
    QTRY_VERIFY_WITH_TIMEOUT(rows->rowCount() == 4, stepWaitMs);
    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY2_WITH_TIMEOUT(PageStack::current() != u"/manufacturing-model"_s,
                              qPrintable(trail()), stepWaitMs);
}

ORVANE_TEST_MAIN(TestE2eProductionVouchers)
#include "tst_e2e_production_vouchers.moc"
