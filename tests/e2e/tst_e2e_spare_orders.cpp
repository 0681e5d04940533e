// The spare orders of an approver in the whole program against the demo server: the job sheets'
// bar opens "Spare Orders" on its "Requested" tab; a spare is approved and then allotted from its
// rows, each move through the spare-line dialog with a comment; the replaced part of a used
// spare is verified; each move shows in the next list; Esc goes back.
//
// The steps depend on each other's order; each checks what the user sees and what the server
// received.
#include "app/modules/repairs/views/repairs_view.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "e2e/demo_server_process.h"
#include "e2e/spare_flow_support.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractButton>
#include <QLineEdit>

using namespace Qt::StringLiterals;

using e2e::heldClick;
using e2e::stepWaitMs;
using e2e::visibleIn;

class TestE2eSpareOrders : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void reachedFromTheJobSheets();
    void approvedThenAllotted();
    void replacedPartVerified();
    void escapeGoesBack();

private:
    SpareRequestManageView *m_view = nullptr;

    QList<DemoServerProcess::Request> sent(const QString &method, const QString &path)
    {
        return e2e::requestsTo(m_server.requests(), method, path);
    }
    bool save(CustomDialogue *dialog)
    {
        auto *frame = qobject_cast<DialogFrame *>(dialog->view());
        if (!frame)
            return false;
        heldClick(frame->saveButton());
        return QTest::qWaitFor([] { return !CustomDialogue::topmost(); }, stepWaitMs);
    }
};

// "Spare Orders" on the job sheets' bar: the first list is the "Requested" tab's at the location.
void TestE2eSpareOrders::reachedFromTheJobSheets()
{
    QVERIFY2(e2e::clickAction(m_window.get(), u"Repair"_s), qPrintable(trail()));
    // The repairs frame opens on its dashboard; the job sheets are its second entry.
    QTRY_VERIFY_WITH_TIMEOUT(e2e::clickLandingEntry(m_window.get(), u"Job Sheets"_s), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(visibleIn<RepairsView>(m_window.get()), stepWaitMs);
    m_server.clearRequests();
    QVERIFY2(e2e::clickAction(m_window.get(), u"Spare Orders"_s), qPrintable(trail()));
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/spare-request-manage"_s), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(found(m_view, visibleIn<SpareRequestManageView>(m_window.get())),
                             stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(spare_flow::rowOf(m_view->grid(), u"Part 1"_s) >= 0, stepWaitMs);
    const auto asked = sent(u"GET"_s, u"repair/jobsheet/spares/requests/get/all"_s);
    QVERIFY(!asked.isEmpty());
    QVERIFY2(asked.first().query.startsWith(u"status=Requested&location="_s),
             qPrintable(asked.first().query));
}

// "Approve" opens the line's dialog with "Approved" ticked; the comment typed goes with it and
// the line leaves the tab. On "Approved", "Allot" moves it on.
void TestE2eSpareOrders::approvedThenAllotted()
{
    CustomDialogue *dialog = spare_flow::press(m_view, u"Part 1"_s, u"Approved"_s);
    QVERIFY2(dialog, qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(spare_flow::choice(dialog, u"Approved"_s), stepWaitMs);
    QVERIFY(spare_flow::choice(dialog, u"Approved"_s)->value());
    auto *c = dialog->findChild<SparePartRequestController *>();
    auto *comments =
        qobject_cast<QLineEdit *>(dialog->findChild<FormView *>()->inputOf(&c->comments));
    QVERIFY(comments);
    heldClick(comments);
    QTest::keyClicks(comments, u"in stock"_s);
    m_server.clearRequests();
    QVERIFY2(save(dialog), qPrintable(trail()));
    QVERIFY2(m_server.requestLog().contains(R"("currentStatus":"Approved","comments":"in stock")"),
             m_server.requestLog().constData());
    QTRY_VERIFY_WITH_TIMEOUT(spare_flow::rowOf(m_view->grid(), u"Part 1"_s) < 0, stepWaitMs);

    QVERIFY(spare_flow::showTab(m_view, u"Approved"_s));
    dialog = spare_flow::press(m_view, u"Part 1"_s, u"Allotted"_s);
    QVERIFY2(dialog, qPrintable(trail()));
    QVERIFY(spare_flow::choice(dialog, u"Allotted"_s)->value());
    QVERIFY2(save(dialog), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(spare_flow::rowOf(m_view->grid(), u"Part 1"_s) < 0, stepWaitMs);
    QVERIFY(spare_flow::showTab(m_view, u"Allotted"_s));
    QTRY_VERIFY_WITH_TIMEOUT(spare_flow::rowOf(m_view->grid(), u"Part 1"_s) >= 0, stepWaitMs);
}

// A used spare whose replaced part nobody checked offers "Verify"; verified, it offers the logs.
void TestE2eSpareOrders::replacedPartVerified()
{
    QVERIFY(spare_flow::showTab(m_view, u"Used"_s));
    CustomDialogue *dialog = spare_flow::press(m_view, u"Part 5"_s, u"verify"_s);
    QVERIFY2(dialog, qPrintable(trail()));
    QAbstractButton *verify = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(verify, visibleIn<QAbstractButton>(dialog, u"spareOgVerify"_s)),
                             stepWaitMs);
    m_server.clearRequests();
    heldClick(verify);
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    QVERIFY2(m_server.requestLog().contains(R"("currentStatus":"Verified"})"),
             m_server.requestLog().constData());
    QTRY_VERIFY_WITH_TIMEOUT(
        !sent(u"GET"_s, u"repair/jobsheet/spares/requests/get/all"_s).isEmpty(), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(spare_flow::rowOf(m_view->grid(), u"Part 5"_s) >= 0, stepWaitMs);
    const int row = spare_flow::rowOf(m_view->grid(), u"Part 5"_s);
    const auto actions = SpareRequestManageController::actionsFor(
        *static_cast<const SpareRequestModel *>(m_view->grid()->recordOf(row)));
    QCOMPARE(actions.value(0).caption, u"View Logs"_s);
}

void TestE2eSpareOrders::escapeGoesBack()
{
    QTest::qWait(300);
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(),
                    Qt::Key_Escape);
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/repairs"_s), qPrintable(trail()));
}

ORVANE_TEST_MAIN(TestE2eSpareOrders)
#include "tst_e2e_spare_orders.moc"
