// The voucher lists and a voucher's page in the whole program against the demo server, driven
// as a clerk does: "Payments" in the side menu lists the location's payments with one request;
// a click on a title sorts and keeps the page, the pager moves on, a typed filter goes back to
// the first page; two vouchers ticked are deleted together from "Batch Update"; a row clicked
// opens its page, whose "Delete" removes it and goes back to the list; Esc leaves a page.
//
// The steps depend on each other's order; each checks what the user sees and what the server
// received.
#include "app/core/container.h"
#include "app/main_window.h"
#include "app/modules/voucher_details/controllers/voucher_details_controller.h"
#include "app/modules/voucher_details/views/voucher_details_view.h"
#include "app/modules/vouchers/controllers/voucher_list_controller.h"
#include "app/modules/vouchers/views/voucher_list_views.h"
#include "app/routes/app_navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/pagination_widget_v2.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

// The runner compiles its files in unity batches: this file's helpers stand in a namespace of
// its own, where another file's of the same names cannot meet them.
namespace tst_e2e_voucher_lists {

using namespace Qt::StringLiterals;

namespace {

const QString searchPath = u"payment/search"_s;

using e2e::heldClick;
using e2e::stepWaitMs;
using e2e::typeOverField;
using e2e::visibleIn;

} // namespace

class TestE2eVoucherLists : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void theListSortsPagesAndFilters();
    void twoTickedAreDeletedTogether();
    void aRowOpensItsPageWhichDeletesIt();

private:
    void started() override;
    VoucherListLargeView *list() const { return visibleIn<VoucherListLargeView>(m_window.get()); }
    VoucherListController *controller() const { return Container::find<PaymentsController>(); }
    QStringList queries()
    {
        QStringList out;
        for (const DemoServerProcess::Request &r : m_server.requests())
            if (r.method == u"GET" && r.path == searchPath)
                out.append(QUrl::fromPercentEncoding(r.query.toUtf8()));
        return out;
    }
    // Waits for the list to have asked `query` last and shown its answer.
    bool asked(const QString &query)
    {
        return QTest::qWaitFor(
            [&] {
                const QStringList sent = queries();
                return !sent.isEmpty() && sent.last() == query && controller() &&
                       !controller()->vouchers.isLoading();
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
    bool sayYes()
    {
        CustomDialogue *question = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    return found(question, dialog_test::surface(u"confirmationPopupDialogue"_s));
                },
                stepWaitMs))
            return false;
        heldClick(dialog_test::button(question, u"Yes"_s));
        return true;
    }

    QString m_base;
};

void TestE2eVoucherLists::started()
{
    const QString location = SessionState::instance()->selectedLocation().id.value_or(QString());
    QVERIFY(!location.isEmpty());
    m_base = u"&location="_s + location;
    e2e::activate(m_window.get());
}

void TestE2eVoucherLists::theListSortsPagesAndFilters()
{
    m_server.clearRequests();
    QVERIFY2(e2e::clickMenu(currentPage(), u"Payments"_s), qPrintable(trail()));
    QTRY_VERIFY2_WITH_TIMEOUT(list() != nullptr, qPrintable(trail()), stepWaitMs);
    QVERIFY2(asked(u"voucherType=payment&pageNo=0&limit=25"_s + m_base),
             qPrintable(queries().join(u" | "_s)));
    QTRY_COMPARE_WITH_TIMEOUT(list()->table()->state().rows().size(), 25, stepWaitMs);
    QTest::qWait(VoucherListController::reloadPause + 200);
    QCOMPARE(queries().size(), 1);
    screenshot(u"e2e_payments_1366x768"_s);

    PaginationWidgetV2 *pager = list()->table()->pager();
    QVERIFY(pager && pager->nextButton());
    heldClick(pager->nextButton());
    QVERIFY2(asked(u"voucherType=payment&pageNo=1&limit=25"_s + m_base),
             qPrintable(queries().join(u" | "_s)));
    QTRY_COMPARE_WITH_TIMEOUT(list()->table()->state().rows().size(), 5, stepWaitMs);

    // "Amount" from its title: ascending, on the page shown.
    QHeaderView *header = list()->table()->view()->horizontalHeader();
    const int amount = column(u"finalTotal"_s);
    heldClick(header->viewport(),
              QPoint(header->sectionViewportPosition(amount) + header->sectionSize(amount) / 2,
                     header->height() / 4));
    QVERIFY2(asked(u"voucherType=payment&pageNo=1&limit=25&sort=finalTotal:ascending"_s + m_base),
             qPrintable(queries().join(u" | "_s)));

    // A number typed in the voucher number's filter goes back to the first page.
    GridFilterField *field = list()->table()->view()->filterHeader()->field(column(u"voucherNo"_s));
    QVERIFY(field);
    typeOverField(field->lineEdit(), u"012"_s);
    QTRY_VERIFY2_WITH_TIMEOUT(
        !queries().isEmpty() &&
            queries().last().startsWith(
                u"voucherType=payment&pageNo=0&limit=25&sort=finalTotal:ascending&filter=voucherNo:"_s) &&
            !controller()->vouchers.isLoading(),
        qPrintable(queries().join(u" | "_s)), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!controller()->vouchers.isEmpty(), stepWaitMs);
    for (const VoucherModel &v : controller()->vouchers())
        QVERIFY(v.voucherNo.value_or(QString()).contains(u"012"_s));
    typeOverField(field->lineEdit(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(!queries().last().contains(u"filter="_s) &&
                                 !controller()->vouchers.isLoading() &&
                                 controller()->vouchers.size() == 25,
                             stepWaitMs);
}

void TestE2eVoucherLists::twoTickedAreDeletedTogether()
{
    QVERIFY(list());
    VoucherListController *c = controller();
    const qint64 before = c->vouchers.totalDocs();
    heldClick(list()->selectBox());
    QTRY_VERIFY(c->isSelectMode());
    // The first two rows' boxes, in the S/n cells.
    GridTableView *view = list()->table()->view();
    const int serial = column(u"sn"_s);
    QStringList ticked;
    for (int row : {1, 0}) {
        const QRect cell = view->visualRect(view->model()->index(row, serial));
        view->model()->setData(view->model()->index(row, serial), Qt::Checked, Qt::CheckStateRole);
        Q_UNUSED(cell);
        ticked.append(c->vouchers.at(row).id.value_or(QString()));
    }
    QTRY_COMPARE(c->selectedVoucherIds.get(), QList<QString>(ticked.cbegin(), ticked.cend()));
    QVERIFY(e2e::clickAction(m_window.get(), u"Batch Update"_s));
    QWidget *remove = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(remove, visibleIn<QWidget>(m_window.get(), u"bulkDelete"_s)),
                             stepWaitMs);
    heldClick(remove);
    QVERIFY2(sayYes(), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(
        !e2e::requestsTo(m_server.requests(), u"DELETE"_s, u"payment/bulk"_s).isEmpty(),
        stepWaitMs);
    const QJsonObject body =
        e2e::requestsTo(m_server.requests(), u"DELETE"_s, u"payment/bulk"_s).last().body.toObject();
    QCOMPARE(body[u"type"_s].toString(), u"Payment"_s);
    QCOMPARE(body[u"_id"_s].toArray().size(), 2);
    QCOMPARE(body[u"_id"_s].toArray()[0].toString(), ticked[0]);
    QTRY_COMPARE_WITH_TIMEOUT(c->vouchers.totalDocs(), before - 2, stepWaitMs);
    QVERIFY(c->selectedVoucherIds.isEmpty());
    heldClick(list()->selectBox());
    QTRY_VERIFY(!c->isSelectMode());
}

void TestE2eVoucherLists::aRowOpensItsPageWhichDeletesIt()
{
    QVERIFY(list());
    VoucherListController *c = controller();
    QTRY_VERIFY_WITH_TIMEOUT(!c->vouchers.isEmpty() && !c->vouchers.isLoading(), stepWaitMs);
    const VoucherModel first = c->vouchers.at(0);
    GridTableView *view = list()->table()->view();
    const QRect cell = view->visualRect(view->model()->index(0, column(u"voucherNo"_s)));
    heldClick(view->viewport(), QPoint(cell.left() + 20, cell.center().y()));
    VoucherDetailsView *page = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(page, visibleIn<VoucherDetailsView>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    auto *details = Container::find<VoucherDetailsController>();
    QVERIFY(details);
    QTRY_VERIFY_WITH_TIMEOUT(details->voucher.hasLoaded(), stepWaitMs);
    QCOMPARE(page->title(), u"Vocuher #"_s + first.voucherNo.value_or(QString()));
    QCOMPARE(page->fieldText(u"Type"_s), u"PAYMENT"_s);
    screenshot(u"e2e_voucher_details_1366x768"_s);

    // Esc leaves the page; the row opens it again.
    QTest::keyClick(page, Qt::Key_Escape);
    QTRY_VERIFY2_WITH_TIMEOUT(list() != nullptr, qPrintable(trail()), stepWaitMs);
    heldClick(list()->table()->view()->viewport(), QPoint(cell.left() + 20, cell.center().y()));
    QTRY_VERIFY2_WITH_TIMEOUT(found(page, visibleIn<VoucherDetailsView>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(Container::find<VoucherDetailsController>() &&
                                 Container::find<VoucherDetailsController>()->voucher.hasLoaded(),
                             stepWaitMs);
    QVERIFY(e2e::clickAction(page, u"Delete"_s));
    QVERIFY2(sayYes(), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(
        !e2e::requestsTo(m_server.requests(), u"DELETE"_s, u"receipt"_s).isEmpty(), stepWaitMs);
    QCOMPARE(e2e::requestsTo(m_server.requests(), u"DELETE"_s, u"receipt"_s).last().body.toObject(),
             (QJsonObject{{u"_id"_s, first.id.value_or(QString())}}));
    QTRY_VERIFY2_WITH_TIMEOUT(list() != nullptr, qPrintable(trail()), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!c->vouchers.isLoading() && !c->vouchers.isEmpty() &&
                                 c->vouchers.at(0).id != first.id,
                             stepWaitMs);
}

} // namespace tst_e2e_voucher_lists

using tst_e2e_voucher_lists::TestE2eVoucherLists;

ORVANE_TEST_MAIN(TestE2eVoucherLists)
#include "tst_e2e_voucher_lists.moc"
