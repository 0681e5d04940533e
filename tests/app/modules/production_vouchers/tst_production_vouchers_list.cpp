// The production vouchers over the fake server: the first page asked as "pageNo=0&limit=25",
// the amounts as stored in the grid ("1500.0") and at two places on a card ("1500.00"), "S/n"
// from 1 on every page, the row's menu, a deletion with its question (Yes removes and reloads
// page 0, a refusal keeps the question), a slow earlier page never replacing a later one, and the
// page's Excel read back by openpyxl.
#include "app/core/container.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/production_vouchers/controllers/production_vouchers_controller.h"
#include "app/modules/production_vouchers/production_vouchers_screens.h"
#include "app/modules/production_vouchers/views/production_vouchers_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/start_task.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/grid/record_table_model.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/look_test_support.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/outside_readers.h"
#include "support/page_reply.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

const QString vouchersPath = u"manufacturing/voucher/get/all"_s;

// A voucher as the server lists it: its two locations, its bill and both days filled in.
QByteArray pvDoc(int n, const QByteArray &total = "1500")
{
    const QByteArray id = QByteArray::number(n);
    return R"({"_id":"v)" + id + R"(","voucherNo":"PV-)" + id +
           R"(","sourceLocation":{"_id":"L1","name":"Main"},"targetLocation":{"_id":"L1",)"
           R"("name":"Main"},"startDate":"2025-03-05T00:00:00.000","endDate":)"
           R"("2025-03-05T00:00:00.000","status":"Completed","narration":"Run )" +
           id +
           R"(","bom":{"_id":"b1","name":"Bill 1","outUnit":{"_id":"U1","name":"Numbers"}},)"
           R"("addExpenses":200,"totalQuantityProduced":10,"totalCost":)" +
           total + R"(,"consumedLines":[],"generatedLines":[]})";
}

QByteArray pvPage(int pageNo = 0, int limit = 25, const QByteArray &total = "1500")
{
    return page_reply::of({pvDoc(7, total), pvDoc(8, "12.5"), pvDoc(9)}, 3, pageNo, limit);
}

} // namespace

class TstProductionVouchersList : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(QSize size = {1366, 768})
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        return m_visit->start(
                   [](SessionFixture &fixture) {
                       if (!shop_session::start(fixture))
                           return false;
                       fixture.server().onJson(u"GET"_s, vouchersPath, 200, pvPage());
                       return true;
                   },
                   routes::productionVouchers) &&
               m_visit->resize(size);
    }
    SessionFixture &session() { return *m_visit->session; }
    ProductionVouchersController *controller() const
    {
        return Container::find<ProductionVouchersController>();
    }
    QStringList queries() const { return m_visit->queries(u"GET"_s, vouchersPath); }
    template<typename V>
    V *shown() const
    {
        V *view = nullptr;
        (void)QTest::qWaitFor([&] {
            view = m_visit->navigator->findChild<V *>();
            return view && view->isVisible();
        });
        return view;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerProductionVouchersScreens();
    }
    void cleanup()
    {
        entry_screen::closeDialogues();
        m_visit.reset();
    }

    // The first page and its cells: the amounts as stored, "S/n" from 1, the title bar.
    void thePageIsShown()
    {
        QVERIFY(open());
        QTRY_COMPARE(queries(), QStringList{u"pageNo=0&limit=25"_s});
        auto *view = shown<ProductionVouchersLargeScreenView>();
        QVERIFY(view);
        RecordTableModel *m = view->table()->model();
        QTRY_COMPARE(m->rowCount(), 3);
        QCOMPARE(m->text(0, m->columnOf(u"sn"_s)), u"1"_s);
        QCOMPARE(m->text(0, m->columnOf(u"voucherNo"_s)), u"PV-7"_s);
        QCOMPARE(m->text(0, m->columnOf(u"totalCost"_s)), u"1500.0"_s);
        QCOMPARE(m->text(1, m->columnOf(u"totalCost"_s)), u"12.5"_s);
        QCOMPARE(m->text(0, m->columnOf(u"qtyProduced"_s)), u"10.0"_s);
        QCOMPARE(m->text(0, m->columnOf(u"addExpenses"_s)), u"200.0"_s);
        QCOMPARE(m->text(0, m->columnOf(u"narration"_s)), u"Run 7"_s);
        QCOMPARE(view->actionTitles(),
                 (QStringList{u"Refresh"_s, u"Pdf"_s, u"Excel"_s, u"New Voucher"_s}));
    }

    // "S/n" starts at 1 on the next page too; Refresh asks page 0 at the size the pager chose.
    void pagesAndReloads()
    {
        QVERIFY(open());
        ProductionVouchersController *c = controller();
        QTRY_COMPARE(c->vouchers.size(), 3);
        session().server().onJson(u"GET"_s, vouchersPath, 200, pvPage(1, 50));
        c->vouchers.goTo(1, 50);
        QTRY_COMPARE(queries().last(), u"pageNo=1&limit=50"_s);
        auto *view = shown<ProductionVouchersLargeScreenView>();
        QTRY_COMPARE(c->vouchers.pageNo(), 1);
        RecordTableModel *m = view->table()->model();
        QTRY_COMPARE(m->text(0, m->columnOf(u"sn"_s)), u"1"_s);
        c->refresh();
        QTRY_COMPARE(queries().last(), u"pageNo=0&limit=50"_s);
    }

    // A refresh the server refuses keeps the page shown and is told once, with the server's
    // text.
    void aFailedLoadIsToldOnce()
    {
        QVERIFY(open());
        ProductionVouchersController *c = controller();
        QTRY_COMPARE(c->vouchers.size(), 3);
        session().server().onJson(u"GET"_s, vouchersPath, 500, R"({"response":"Server down"})");
        c->refresh();
        QTRY_VERIFY(session().toasts().texts().contains(u"Server down"_s));
        QTRY_VERIFY(!c->vouchers.isLoading());
        QTest::qWait(50);
        QCOMPARE(session().toasts().texts(), QStringList{u"Server down"_s});
        QCOMPARE(c->vouchers.size(), 3);
    }

    // Two loads overlapping: the page asked last is the one shown, though the earlier reply
    // arrives after it.
    void aSlowEarlierPageIsDropped()
    {
        QVERIFY(open());
        ProductionVouchersController *c = controller();
        QTRY_COMPARE(c->vouchers.size(), 3);
        session().server().onJson(u"GET"_s, vouchersPath, 200, pvPage(0, 25, "111"), 500);
        c->refresh();
        QTRY_COMPARE(queries().size(), 2);
        session().server().onJson(u"GET"_s, vouchersPath, 200, pvPage(2, 25, "222"));
        c->vouchers.goTo(2, 25);
        QTRY_COMPARE(c->vouchers.pageNo(), 2);
        QTest::qWait(800);
        QCOMPARE(c->vouchers.at(0).totalCost, std::optional(222.0));
        QVERIFY(!c->vouchers.isLoading());
    }

    // "Delete": the question names the voucher; Yes sends the DELETE and, once the server took
    // it, says so and loads page 0 again; a refusal leaves the question open and the page as it
    // was.
    void deletion_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QStringList>("told"); // a refusal's toasts
        QTest::newRow("taken") << 200 << QByteArray(R"({"success":true})") << true << QStringList{};
        QTest::newRow("success false")
            << 200 << QByteArray(R"({"success":false})") << false << QStringList{};
        QTest::newRow("refused") << 400 << QByteArray(R"({"response":"In use"})") << false
                                 << QStringList{u"In use"_s};
    }
    void deletion()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, removed);
        QFETCH(QStringList, told);
        QVERIFY(open());
        ProductionVouchersController *c = controller();
        QTRY_COMPARE(c->vouchers.size(), 3);
        session().server().onJson(u"DELETE"_s, u"manufacturing/voucher/delete/*"_s, status, reply);
        session().server().onJson(u"GET"_s, vouchersPath, 200, pvPage(1, 50));
        c->vouchers.goTo(1, 50);
        QTRY_COMPARE(queries().last(), u"pageNo=1&limit=50"_s);
        QTRY_COMPARE(c->vouchers.pageNo(), 1);
        const qsizetype asked = queries().size();
        session().toasts().clear();
        startTask(c->deleteVoucherHandler(c->vouchers.at(0)));
        CustomDialogue *question = dialog_test::surface(u"confirmationPopupDialogue"_s);
        QVERIFY(question);
        QVERIFY(look_test::shownTexts(question).contains(u"#PV-7 Are You Sure Want To Delete?"_s));
        dialog_test::button(question, u"Yes"_s)->click();
        QTRY_COMPARE(session().requestsTo(u"DELETE"_s, u"manufacturing/voucher/delete/v7"_s).size(),
                     1);
        if (removed) {
            QTRY_VERIFY(session().toasts().texts().contains(u"Deleted Succesfully"_s));
            QTRY_COMPARE(queries().size(), asked + 1);
            QCOMPARE(queries().last(), u"pageNo=0&limit=50"_s);
            QTRY_VERIFY(!CustomDialogue::topmost());
        } else {
            QTest::qWait(300);
            QVERIFY(CustomDialogue::topmost());
            QCOMPARE(queries().size(), asked);
            QVERIFY(!session().toasts().texts().contains(u"Deleted Succesfully"_s));
            QCOMPARE(session().toasts().texts(), told);
            dialog_test::button(question, u"No"_s)->click();
            QTRY_VERIFY(!CustomDialogue::topmost());
        }
    }

    // A voucher without a number: "#" straight before the question.
    void aVoucherWithoutANumber()
    {
        ProductionVoucherModel voucher;
        QCOMPARE(ProductionVouchersController::deleteQuestion(voucher),
                 u"# Are You Sure Want To Delete?"_s);
    }

    // A small window: a card a voucher with its figures at two places, its sheet of "View",
    // "Edit" and "Delete", and the exports folded under the filter button.
    void theSmallCards()
    {
        QVERIFY(open({700, 900}));
        auto *view = shown<ProductionVouchersSmallScreenView>();
        QVERIFY(view);
        QTRY_VERIFY(view->cards()->tiles() && view->cards()->tiles()->count() == 3);
        QWidget *card = nullptr;
        QTRY_VERIFY(found(card, view->cards()->tiles()->tileAt(0)));
        QStringList lines;
        for (const CustomText *t : card->findChildren<CustomText *>(u"voucherCardLine"_s))
            lines.append(t->text());
        QCOMPARE(lines, (QStringList{u"Voucher No: PV-7"_s, u"Start Date: 05-03-2025"_s,
                                     u"Narration: Run 7"_s, u"Quantity: 10.00"_s,
                                     u"Add.Expenses: 200.00"_s, u"Amount: 1500.00"_s}));
        QVERIFY(view->actionTitles().contains(u"Export to PDF"_s));
        QVERIFY(view->actionTitles().contains(u"Export to Excel"_s));
        QVERIFY(!view->actionTitles().contains(u"New Voucher"_s));

        QTemporaryDir folder;
        const QString path = QCoro::waitFor(
            view->exportPage(grid_export::ExportFormat::xlsx,
                             {.folder = folder.path(), .open = [](const QString &) {}}));
        QVERIFY2(!path.isEmpty(), "nothing written");
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        QStringList values;
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        for (auto it = cells.begin(); it != cells.end(); ++it)
            values.append(it.value()[u"value"_s].toVariant().toString());
        QVERIFY(values.contains(u"PV-8"_s));
        QVERIFY(values.contains(u"Run 9"_s));
    }

    // The grid's "Excel": the shown page under the screen's title, read by openpyxl.
    void theExcelIsThePage()
    {
        QVERIFY(open());
        auto *view = shown<ProductionVouchersLargeScreenView>();
        QTRY_COMPARE(view->table()->model()->rowCount(), 3);
        QTemporaryDir folder;
        view->list()->exportOptions.folder = folder.path();
        view->list()->exportOptions.open = [](const QString &) {};
        const QString path =
            QCoro::waitFor(view->list()->exportTo(grid_export::ExportFormat::xlsx));
        QVERIFY2(!path.isEmpty(), "nothing written");
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        QStringList values;
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        for (auto it = cells.begin(); it != cells.end(); ++it)
            values.append(it.value()[u"value"_s].toVariant().toString());
        for (const QString &expected : {u"PV-7"_s, u"Run 8"_s, u"1500.0"_s})
            QVERIFY2(values.contains(expected), qPrintable(expected));
    }
};

ORVANE_TEST_MAIN(TstProductionVouchersList)
#include "tst_production_vouchers_list.moc"
