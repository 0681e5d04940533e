// The spare orders of a sheet's technician in the whole program against the demo server: signed
// in as the servicer without either spare right, the allotted spare is taken in, then used with
// the part it replaced typed in (refused until the part's name is given); the technician is
// offered nothing more on it, and the server kept the part.
//
// The steps depend on each other's order; each checks what the user sees and what the server
// received.
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "e2e/demo_server_process.h"
#include "e2e/spare_flow_support.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

using e2e::heldClick;
using e2e::stepWaitMs;
using e2e::visibleIn;

class TestE2eSpareServicer : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void receivedThenUsed();

private:
    DemoServerProcess::SavedUser signedInUser() const override
    {
        return {u"919876543211"_s, u"Divya Menon"_s, u"Malabar Fresh Mart"_s};
    }
    void started() override { e2e::activate(m_window.get()); }
};

void TestE2eSpareServicer::receivedThenUsed()
{
    PageStack::push(routes::spareRequestManage);
    SpareRequestManageView *view = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(view, visibleIn<SpareRequestManageView>(m_window.get())),
                             stepWaitMs);
    QVERIFY(spare_flow::showTab(view, u"Allotted"_s));
    CustomDialogue *dialog = spare_flow::press(view, u"Part 3"_s, u"Received By Technician"_s);
    QVERIFY2(dialog, qPrintable(trail()));
    QVERIFY(spare_flow::choice(dialog, u"Received By Technician"_s)->value());
    heldClick(qobject_cast<DialogFrame *>(dialog->view())->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);

    QVERIFY(spare_flow::showTab(view, u"Received By Technician"_s));
    dialog = spare_flow::press(view, u"Part 3"_s, u"Used"_s);
    QVERIFY2(dialog, qPrintable(trail()));
    auto *c = dialog->findChild<SparePartRequestController *>();
    // Chosen by the row, "Used" still waits for a tick to open the part's fields.
    heldClick(spare_flow::choice(dialog, u"Used"_s));
    QTRY_VERIFY_WITH_TIMEOUT(c->partName.isEnabled(), stepWaitMs);
    auto *frame = qobject_cast<DialogFrame *>(dialog->view());
    m_server.clearRequests();
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Part Name Is Required"_s), stepWaitMs);
    QCOMPARE(CustomDialogue::topmost(), dialog);
    const FormView *form = dialog->findChild<FormView *>(u"originalSpareForm"_s);
    QVERIFY(form);
    auto *name = qobject_cast<QLineEdit *>(form->inputOf(&c->partName));
    heldClick(name);
    QTest::keyClicks(name, u"Old port"_s);
    auto *qty = qobject_cast<QLineEdit *>(form->inputOf(&c->partQty));
    heldClick(qty);
    QTest::keyClicks(qty, u"1"_s);
    for (ChoiceField *field : {&c->condition, &c->disposalStatus}) {
        auto *box = qobject_cast<QComboBox *>(form->inputOf(field));
        QVERIFY(box);
        // As a choice in the list: the index shown, then picked.
        const int index = box->findText(field == &c->condition ? u"Working"_s : u"Scrap"_s);
        QVERIFY(index >= 0);
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }
    QCOMPARE(c->condition(), u"Working"_s);
    QCOMPARE(c->disposalStatus(), u"Scrap"_s);
    heldClick(frame->saveButton());
    QVERIFY2(QTest::qWaitFor([] { return !CustomDialogue::topmost(); }, stepWaitMs),
             qPrintable(trail()));
    // The server's log holds the body as it read it.
    QVERIFY2(m_server.requestLog().contains(
                 R"("currentStatus":"Used","comments":"","originalSpare":{"note":"",)"
                 R"("partNumber":"","partName":"Old port","quantity":1,"condition":"Working",)"
                 R"("disposalStatus":"Scrap")"),
             m_server.requestLog().constData());

    QVERIFY(spare_flow::showTab(view, u"Used"_s));
    QTRY_VERIFY_WITH_TIMEOUT(spare_flow::rowOf(view->grid(), u"Part 3"_s) >= 0, stepWaitMs);
    const int row = spare_flow::rowOf(view->grid(), u"Part 3"_s);
    const auto *request = static_cast<const SpareRequestModel *>(view->grid()->recordOf(row));
    QVERIFY(request && request->originalSpare);
    QCOMPARE(request->originalSpare->partName, u"Old port"_s);
    QCOMPARE(SpareRequestManageController::actionsFor(*request).value(0).caption, u"View Logs"_s);
}

ORVANE_TEST_MAIN(TestE2eSpareServicer)
#include "tst_e2e_spare_servicer.moc"
