// The spare orders against the fake server: a row's buttons for each kind of user, the list's
// query (the tab, the period only when whole, the filters after the location, values encoded),
// 30 requests over two pages, a failed load keeping the rows, and a row's move through the
// spare-line dialog reloading the list.
#include "../../widgets/look_test_support.h"
#include "../repairs/repairs_test_support.h"
#include "app/helpers/repair_helper/spare_request_dialog.h"
#include "app/modules/repair_details/repair_details_screens.h"
#include "app/modules/spare_request_manage/controllers/spare_request_manage_controller.h"
#include "app/modules/spare_request_manage/spare_request_manage_screens.h"
#include "app/modules/spare_request_manage/views/spare_request_manage_small_view.h"
#include "app/modules/spare_request_manage/views/spare_request_manage_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_checkbox_mobile.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_toggle_buttons.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/pagination_widget_v2.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString ordersPath = u"repair/jobsheet/spares/requests/get/all"_s;

// `count` requests over the flow's statuses; the servicer alternates between "u1" (the test's
// user) and "u2".
QByteArray orders(int count, const QByteArray &status = {})
{
    static const QList<QByteArray> statuses{"Requested", "Approved", "Allotted", "Used",
                                            "Received By Technician"};
    QByteArray docs;
    for (int i = 1; i <= count; ++i) {
        if (!docs.isEmpty())
            docs += ',';
        const QByteArray n = QByteArray::number(i);
        const QByteArray s = status.isEmpty() ? statuses[(i - 1) % statuses.size()] : status;
        docs += R"({"_id":"sp)" + n + R"(","jobSheetNo":"JS-)" + n + R"(","jobSheetId":"j)" + n +
                R"(","date":"2026-12-0)" + QByteArray::number(1 + i % 9) +
                R"(T10:00:00.000","item":{"_id":"p)" + n + R"(","name":"Part )" + n +
                R"("},"servicer":{"_id":"u)" + QByteArray(i % 2 ? "1" : "2") +
                R"(","name":"Ravi"},"status":")" + s + R"(","logs":[]})";
    }
    return R"({"success":true,"data":[)" + docs + "]}";
}

SpareRequestModel request(const QString &status, std::optional<bool> checked = {})
{
    SpareRequestModel r;
    r.status = status;
    if (checked) {
        OriginalSpareModel og;
        og.partName = u"Old"_s;
        if (*checked)
            og.verifiedBy = UserModel{};
        r.originalSpare = og;
    }
    return r;
}

QStringList captions(const QList<SpareRequestManageController::Action> &actions)
{
    QStringList out;
    for (const auto &a : actions)
        out.append(a.caption);
    return out;
}

} // namespace

class TstSpareRequestManage : public QObject
{
    Q_OBJECT

    repairs_test::Session m_s;

    SpareRequestManageView *open(int width = 1366)
    {
        m_s.navigator->resize(width, 800);
        PageStack::push(routes::spareRequestManage);
        SpareRequestManageView *view = nullptr;
        const auto shown = [&] {
            QWidget *top = m_s.navigator->currentWidget();
            view = top ? top->findChild<SpareRequestManageView *>() : nullptr;
            if (!view && top)
                view = qobject_cast<SpareRequestManageView *>(top);
            return view && !m_s.requestsTo(u"GET"_s, ordersPath).isEmpty();
        };
        if (!QTest::qWaitFor(shown, 5000))
            return nullptr;
        return view;
    }
    QList<FakeServer::Request> asked() const { return m_s.requestsTo(u"GET"_s, ordersPath); }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_s.startRepairs());
        registerRepairDetailsScreens();
        registerSpareRequestManageScreens();
        m_s.server().onJson(u"GET"_s, ordersPath, 200, orders(3));
    }
    void cleanup() { m_s.stop(); }

    // The buttons of a row by its status and the viewer.
    void buttons_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QVariant>("checked"); // null: no original part
        QTest::addColumn<bool>("approver");
        QTest::addColumn<bool>("servicer");
        QTest::addColumn<QStringList>("buttons");
        const QVariant none;
        QTest::newRow("approver, Requested")
            << u"Requested"_s << none << true << false << QStringList{u"Approve"_s, u"Reject"_s};
        QTest::newRow("approver, Approved")
            << u"Approved"_s << none << true << false << QStringList{u"Allot"_s, u"Reject"_s};
        QTest::newRow("approver, Returned") << u"Returned By Technician"_s << none << true << false
                                            << QStringList{u"Return Received"_s};
        QTest::newRow("approver, another's Allotted")
            << u"Allotted"_s << none << true << false << QStringList{u"View Logs"_s};
        QTest::newRow("servicer, Allotted")
            << u"Allotted"_s << none << false << true << QStringList{u"Received By Technician"_s};
        QTest::newRow("servicer, Received") << u"Received By Technician"_s << none << false << true
                                            << QStringList{u"Used"_s, u"Returned By Technician"_s};
        QTest::newRow("neither, Requested")
            << u"Requested"_s << none << false << false << QStringList{u"View Logs"_s};
        QTest::newRow("approver, Used without a part")
            << u"Used"_s << none << true << false << QStringList{u"Verify"_s};
        QTest::newRow("approver, Used, part unchecked")
            << u"Used"_s << QVariant(false) << true << false << QStringList{u"Verify"_s};
        QTest::newRow("approver, Used, part checked")
            << u"Used"_s << QVariant(true) << true << false << QStringList{u"View Logs"_s};
        QTest::newRow("servicer, Used, part unchecked")
            << u"Used"_s << QVariant(false) << false << true << QStringList{u"View Logs"_s};
        QTest::newRow("approver, Rejected")
            << u"Rejected"_s << none << true << true << QStringList{u"View Logs"_s};
    }
    void buttons()
    {
        QFETCH(QString, status);
        QFETCH(QVariant, checked);
        QFETCH(bool, approver);
        QFETCH(bool, servicer);
        QFETCH(QStringList, buttons);
        const SpareRequestModel r = request(
            status, checked.isNull() ? std::nullopt : std::optional<bool>(checked.toBool()));
        QCOMPARE(captions(SpareRequestManageController::actionsFor(r, approver, servicer)),
                 buttons);
    }

    // The first load asks the "Requested" tab at the location; a tab asks its own status; the
    // period goes only when whole; the filters follow the location, each value encoded.
    void query()
    {
        SpareRequestManageView *view = open();
        QVERIFY(view);
        QCOMPARE(asked().value(0).rawQuery, u"status=Requested&location=L1"_s);
        auto *c = Container::find<SpareRequestManageController>();
        QVERIFY(c);
        m_s.server().clearRequests();
        QTest::mouseClick(view->tabs(), Qt::LeftButton, {}, view->tabs()->cellRect(8).center());
        QTRY_COMPARE(asked().size(), 1);
        QCOMPARE(asked()[0].rawQuery, u"status=All&location=L1"_s);

        UserModel servicer;
        servicer.id = u"u&2"_s;
        servicer.name = u"Ravi"_s;
        c->servicer = servicer;
        UserModel advisor;
        advisor.id = u"a#1"_s;
        c->advisor = advisor;
        ProductModel spare;
        spare.id = u"p1"_s;
        c->spare = spare;
        c->period = DatePeriod::Range{QDate(2026, 12, 1), QDate()};
        m_s.server().clearRequests();
        c->filter.apply();
        QTRY_COMPARE(asked().size(), 1);
        QCOMPARE(asked()[0].rawQuery,
                 u"status=All&location=L1&servicer=u%262&advisor=a%231&item=p1"_s);
        c->period = DatePeriod::Range{QDate(2026, 12, 1), QDate(2026, 12, 5)};
        m_s.server().clearRequests();
        c->filter.apply();
        QTRY_COMPARE(asked().size(), 1);
        QCOMPARE(asked()[0].rawQuery, u"status=All&from=01-12-2026&to=05-12-2026&location=L1&"
                                      u"servicer=u%262&advisor=a%231&item=p1"_s);
        m_s.server().clearRequests();
        c->filter.reset();
        QTRY_COMPARE(asked().size(), 1);
        QCOMPARE(asked()[0].rawQuery, u"status=All&location=L1"_s);
        QCOMPARE(view->tabs()->value(), u"All"_s);
    }

    // Thirty requests at 25 a page: 1 to 25, then 26 to 30, with their columns.
    void pages()
    {
        m_s.server().onJson(u"GET"_s, ordersPath, 200, orders(30));
        SpareRequestManageView *view = open();
        QVERIFY(view);
        DataGrid *grid = view->grid();
        QTRY_COMPARE(grid->model()->rowCount(), 25);
        const auto column = [grid](const QString &field) { return grid->model()->columnOf(field); };
        QCOMPARE(grid->model()->text(0, column(u"sn"_s)), u"1"_s);
        QCOMPARE(grid->model()->text(0, column(u"spareName"_s)), u"Part 1"_s);
        QCOMPARE(grid->model()->text(0, column(u"jobNo"_s)), u"JS-1"_s);
        QCOMPARE(grid->model()->text(0, column(u"date"_s)), u"02-12-2026"_s);
        QCOMPARE(grid->model()->text(0, column(u"currentStatus"_s)), u"Requested"_s);
        QCOMPARE(grid->model()->text(0, column(u"advisorName"_s)), u"N/A"_s);
        QCOMPARE(grid->model()->text(0, column(u"techName"_s)), u"Ravi"_s);
        grid->requestPage(2);
        QTRY_COMPARE(grid->model()->rowCount(), 5);
        QCOMPARE(grid->model()->text(0, column(u"sn"_s)), u"26"_s);
        QCOMPARE(grid->model()->text(4, column(u"sn"_s)), u"30"_s);
    }

    // A failed load is told once, the client's text then what failed, and keeps the rows it
    // showed.
    void failedLoadKeepsRows()
    {
        SpareRequestManageView *view = open();
        QVERIFY(view);
        QTRY_COMPARE(view->grid()->model()->rowCount(), 3);
        m_s.toasts().clear();
        m_s.server().onJson(u"GET"_s, ordersPath, 500, R"({"success":false})");
        view->refresh();
        QTRY_VERIFY(m_s.toasts().texts().contains(u"Spare Orders Fetching Failed"_s));
        QTest::qWait(50);
        QCOMPARE(m_s.toasts().texts(),
                 (QStringList{u"Something is wrong"_s, u"Spare Orders Fetching Failed"_s}));
        QCOMPARE(view->grid()->model()->rowCount(), 3);
    }

    // A row's "Approve" opens the line's dialog with "Approved" chosen; the move goes to the
    // line's job sheet and the list loads again.
    void moveFromARow()
    {
        m_s.fixture->signInAs({u"SpareParts Approval"_s});
        m_s.server().onJson(u"POST"_s, u"repair/jobsheet/spares/approve/j1"_s, 200,
                            R"({"success":true})");
        SpareRequestManageView *view = open();
        QVERIFY(view);
        QTRY_COMPARE(view->grid()->model()->rowCount(), 3);
        m_s.server().clearRequests();
        Q_EMIT view->grid()->actionTriggered(0, u"Approved"_s);
        CustomDialogue *d = nullptr;
        QTRY_VERIFY((d = CustomDialogue::topmost()));
        auto *c = d->findChild<SparePartRequestController *>();
        QVERIFY(c);
        QCOMPARE(c->selectedStatus(), u"Approved"_s);
        QCOMPARE(c->spareLine().item->name, u"Part 1"_s);
        QTest::mouseClick(qobject_cast<DialogFrame *>(d->view())->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(asked().size(), 1);
        const QList<FakeServer::Request> sent =
            m_s.requestsTo(u"POST"_s, u"repair/jobsheet/spares/approve/j1"_s);
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent[0].body.startsWith(
            R"({"_id":"sp1","jobsheetId":"j1","spareId":"p1","currentStatus":"Approved")"));
        QTRY_VERIFY(!CustomDialogue::topmost());
    }

    // A small window: a card per request of the page, thirty at 25 a page, 1 to 25 then 26 to
    // 30 of 30 on two pages; another tab keeps the page.
    void smallPages()
    {
        m_s.server().onJson(u"GET"_s, ordersPath, 200, orders(30));
        m_s.navigator->resize(700, 900);
        PageStack::push(routes::spareRequestManage);
        SpareRequestManageSmallView *view = nullptr;
        QTRY_VERIFY(found(view, m_s.navigator->findChild<SpareRequestManageSmallView *>()));
        QTRY_COMPARE(view->findChildren<QWidget *>(u"spareRequestCard"_s).size(), 25);
        PaginationWidgetV2::Values v = view->pager()->values();
        QCOMPARE(v.from, 1);
        QCOMPARE(v.to, 25);
        QCOMPARE(v.totalDocs, 30);
        QCOMPARE(v.totalPages, 2);
        QTRY_VERIFY(!Container::find<SpareRequestManageController>()->spareRequestList.isLoading());
        m_s.server().clearRequests();
        Q_EMIT view->pager()->pageChange(1, 25);
        QTRY_COMPARE(asked().size(), 1);
        QTRY_VERIFY(!Container::find<SpareRequestManageController>()->spareRequestList.isLoading());
        QTRY_COMPARE(view->findChildren<QWidget *>(u"spareRequestCard"_s).size(), 5);
        v = view->pager()->values();
        QCOMPARE(v.from, 26);
        QCOMPARE(v.to, 30);
        QCOMPARE(v.currentPage, 1);
        QTRY_VERIFY(look_test::shownTexts(view).contains(u"Job No: JS-26"_s));
        m_s.server().clearRequests();
        QTest::mouseClick(view->tabs(), Qt::LeftButton, {}, view->tabs()->cellRect(8).center());
        QTRY_COMPARE(asked().size(), 1);
        QTRY_COMPARE(view->pager()->values().currentPage, 1);
    }

    void looks_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        for (const bool dark : {false, true})
            for (const QSize &size : {QSize(1366, 768), QSize(700, 900)})
                QTest::addRow("%s %dx%d", dark ? "dark" : "light", size.width(), size.height())
                    << dark << size;
    }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        m_s.fixture->signInAs({u"SpareParts Approval"_s});
        m_s.server().onJson(u"GET"_s, ordersPath, 200, orders(8));
        m_s.navigator->resize(size);
        PageStack::push(routes::spareRequestManage);
        QWidget *view = nullptr;
        const bool small = size.width() < 768;
        if (small) {
            QTRY_VERIFY(found(view, m_s.navigator->findChild<SpareRequestManageSmallView *>()));
            QTRY_COMPARE(view->findChildren<QWidget *>(u"spareRequestCard"_s).size(), 8);
        } else {
            SpareRequestManageView *large = nullptr;
            QTRY_VERIFY(found(large, m_s.navigator->findChild<SpareRequestManageView *>()));
            QTRY_COMPARE(large->grid()->model()->rowCount(), 8);
            view = large;
        }
        QTest::qWait(100);
        const QString missing = look_test::missingFrom(
            view, {u"Spare Orders"_s},
            {u"spareStatusTabs"_s, small ? u"spareRequestCards"_s : u"spareRequestGrid"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        look_test::saveScreenshot(m_s.navigator.get(), u"spare-orders-"_s +
                                                           (dark ? u"dark"_s : u"light"_s) + u'-' +
                                                           QString::number(size.width()) + u'x' +
                                                           QString::number(size.height()));
    }
};

ORVANE_TEST_MAIN(TstSpareRequestManage)
#include "tst_spare_request_manage.moc"
