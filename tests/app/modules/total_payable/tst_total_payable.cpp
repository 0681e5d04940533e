// The payables and receivables over the fake server: the accounts and the bills each side asks
// for, in the server's order, the filters that narrow the bills, the cells, the links to the
// ledger and the bill, the reset that keeps the locations, the workbooks' totals, the small
// window's own columns, the right that opens the page, and the pictures at both sizes.
#include "app/core/container.h"
#include "app/modules/total_payable/controllers/total_payable_controller.h"
#include "app/modules/total_payable/total_payable_screens.h"
#include "app/modules/total_payable/views/total_payable_view.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_data.h"
#include "app/utils/date_periods.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/view_pills.h"
#include "support/entry_screen_visit.h"
#include "support/look_visit.h"
#include "support/outside_readers.h"
#include "support/shop_session.h"
#include "support/test_main.h"
#include "support/workbook_rows.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

const QByteArray accountsReply =
    R"({"success":true,"data":[{"_id":"S1","name":"Wayanad Pepper","type":"sundry-creditors",)"
    R"("balance":1250.5,"gstin":"32AAW"},{"_id":"S2","name":"Malabar Packaging",)"
    R"("type":"sundry-creditors","balance":749.5}]})";
const QByteArray billsReply =
    R"({"success":true,"data":[{"_id":"B1","billNo":"PB-1","date":"2026-04-03T04:30:00.000Z",)"
    R"("customerName":"Wayanad Pepper","finalTotal":1500,"dueAmount":1000},)"
    R"({"_id":"B2","billNo":"PB-2","customerName":"Malabar Packaging","finalTotal":800.25,)"
    R"("dueAmount":800.25}]})";

int payColumnOf(const DataGrid *grid, const QString &field)
{
    const QList<grid::GridColumn> columns = grid->state().columns();
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].field == field)
            return i;
    return -1;
}

QString payCell(const DataGrid *grid, int row, const QString &field)
{
    return grid->model()->index(row, payColumnOf(grid, field)).data().toString();
}

MultiSelectItem payItem(const QString &key, const char *value)
{
    MultiSelectItem i;
    i.key = key;
    i.value = value;
    return i;
}

} // namespace

class TstTotalPayable : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;
    PayableKind m_kind = PayableKind::payable;

    bool open(PayableKind kind, QSize size = {1366, 768}, bool dark = false,
              const QList<QString> &rights = {})
    {
        m_kind = kind;
        const bool started = look_visit::open(m_visit, u"/dsr", dark, size, [&](SessionFixture &f) {
            f.server().onJson(u"GET"_s, u"accounts"_s, 200, accountsReply);
            f.server().onJson(u"GET"_s, u"reports/payable"_s, 200, billsReply);
            f.server().onJson(u"GET"_s, u"reports/receivable"_s, 200, billsReply);
            // The user works at two locations.
            UserModel user = f.session().user();
            LocationModel one;
            one.id = u"L1"_s;
            one.name = u"Main Shop"_s;
            LocationModel two;
            two.id = u"L2"_s;
            two.name = u"Kochi"_s;
            user.locations = QList<LocationModel>{one, two};
            f.session().user = user;
            if (!rights.isEmpty())
                f.signInAs(rights);
        });
        if (!started)
            return false;
        PageStack::push(kind == PayableKind::payable ? routes::totalPayable.name
                                                     : routes::totalReceivable.name);
        if (!rights.isEmpty())
            return true;
        return QTest::qWaitFor([this] {
            PayablesReportController *c = controller();
            return c && c->accounts.hasLoaded() && c->bills.hasLoaded() && !c->bills.isLoading();
        });
    }
    SessionFixture &session() { return *m_visit->session; }
    PayablesReportController *controller() const
    {
        if (m_kind == PayableKind::payable)
            return Container::find<TotalPayableController>();
        return Container::find<TotalReceivableController>();
    }
    TotalPayableView *view() const
    {
        return PageStack::navigator()->findChild<TotalPayableView *>();
    }
    QString billPath() const
    {
        return m_kind == PayableKind::payable ? u"reports/payable"_s : u"reports/receivable"_s;
    }
    QList<FakeServer::Request> billLoads() { return session().requestsTo(u"GET"_s, billPath()); }
    QList<FakeServer::Request> accountLoads()
    {
        return session().requestsTo(u"GET"_s, u"accounts"_s);
    }

private Q_SLOTS:
    void initTestCase() { registerTotalPayableScreens(); }
    void cleanup()
    {
        PermissionCheckerView::setDefaultChecker({});
        m_visit.reset();
    }

    // Opening: the parties of the user's locations, then today's bills at the same locations.
    void opening_data()
    {
        QTest::addColumn<bool>("payable");
        QTest::newRow("payable") << true;
        QTest::newRow("receivable") << false;
    }
    void opening()
    {
        QFETCH(bool, payable);
        QVERIFY(open(payable ? PayableKind::payable : PayableKind::receivable));
        const QString today = DatePeriod::text(QDate::currentDate());
        QCOMPARE(accountLoads().size(), 1);
        QCOMPARE(accountLoads().first().rawQuery,
                 payable ? u"payable=1&location=L1%2CL2"_s : u"payable=-1&location=L1%2CL2"_s);
        QCOMPARE(billLoads().size(), 1);
        QCOMPARE(billLoads().first().rawQuery, u"from=%1&to=%1&location=L1%2CL2"_s.arg(today));
        QCOMPARE(view()->title(), payable ? u"Total Payable"_s : u"Total Receivable"_s);

        DataGrid *accounts = view()->accountTable();
        QTRY_COMPARE(accounts->model()->rowCount(), 2);
        QCOMPARE(payCell(accounts, 0, u"gstin"_s), u"32AAW"_s);
        QCOMPARE(payCell(accounts, 1, u"gstin"_s), u"N/A"_s);
        QCOMPARE(accounts->footerText(payColumnOf(accounts, u"balance"_s)), u"2000.00"_s);
        QCOMPARE(accounts->footerText(payColumnOf(accounts, u"name"_s)), u"Total"_s);
        // The bills stand behind the switch until their view is chosen.
        QVERIFY(!view()->billTable()->isVisible());
        view()->viewSwitch()->setSelectedIndex(1);
        controller()->selectedView = 1;
        DataGrid *bills = view()->billTable();
        QTRY_VERIFY(bills->isVisible());
        QTRY_COMPARE(bills->model()->rowCount(), 2);
        QCOMPARE(payCell(bills, 0, u"saleDate"_s), u"03-04-2026"_s);
        QCOMPARE(bills->footerText(payColumnOf(bills, u"totalAmount"_s)), u"2300.25"_s);
        QCOMPARE(bills->footerText(payColumnOf(bills, u"payable"_s)), u"1800.25"_s);
        QVERIFY(bills->state().columns().at(payColumnOf(bills, u"saleDate"_s)).noMenu);
        QCOMPARE(bills->state().columns().at(payColumnOf(bills, u"payable"_s)).title, u"Payable"_s);
    }

    // The bills' query: the group before the party, both dates or neither, the categories, the
    // locations last; values stay one value.
    void billQueries_data()
    {
        QTest::addColumn<bool>("payable");
        QTest::addColumn<bool>("both");
        QTest::addColumn<QString>("query");
        QTest::newRow("payable, account and group")
            << true << true
            << u"accGroup=G%261&supplier=S%201&from=01-04-2026&to=30-04-2026&category=c1%2Cc2"
               u"&location=L1%2CL2"_s;
        QTest::newRow("receivable, no period")
            << false << false
            << u"accGroup=G%261&customer=S%201&category=c1%2Cc2&location=L1%2CL2"_s;
    }
    void billQueries()
    {
        QFETCH(bool, payable);
        QFETCH(bool, both);
        QFETCH(QString, query);
        QVERIFY(open(payable ? PayableKind::payable : PayableKind::receivable));
        PayablesReportController *c = controller();
        AccountModel party;
        party.id = u"S 1"_s;
        c->selectedAccount = party;
        c->accountGroup = u"G&1"_s;
        if (both)
            c->period = DatePeriod::Range{QDate(2026, 4, 1), QDate(2026, 4, 30)};
        else
            c->period.reset();
        c->selectedCategories.assign({payItem(u"Tea"_s, "c1"), payItem(u"Rice"_s, "c2")});
        c->getData();
        QTRY_COMPARE(billLoads().size(), 2);
        QCOMPARE(billLoads().last().rawQuery, query);
        // The accounts carry none of the bill filters.
        QCOMPARE(accountLoads().last().rawQuery,
                 payable ? u"payable=1&location=L1%2CL2"_s : u"payable=-1&location=L1%2CL2"_s);

        // Reset: the party, the group and the categories go, the period is today, the
        // locations stay.
        c->resetFilter();
        QTRY_COMPARE(billLoads().size(), 3);
        QCOMPARE(billLoads().last().rawQuery,
                 u"from=%1&to=%1&location=L1%2CL2"_s.arg(DatePeriod::text(QDate::currentDate())));
        QCOMPARE(c->selectedLocations().size(), 2);
    }

    // "Open Ledger" opens the party's ledger; "View Bill" the bill's own page by side.
    void links_data()
    {
        QTest::addColumn<bool>("payable");
        QTest::addColumn<QString>("billRoute");
        QTest::newRow("payable") << true << u"/purchase-detail"_s;
        QTest::newRow("receivable") << false << u"/sale-detail"_s;
    }
    void links()
    {
        QFETCH(bool, payable);
        QFETCH(QString, billRoute);
        QVERIFY(open(payable ? PayableKind::payable : PayableKind::receivable));
        DataGrid *accounts = view()->accountTable();
        QTRY_COMPARE(accounts->model()->rowCount(), 2);
        Q_EMIT accounts->actionTriggered(1, u"ledger"_s);
        QTRY_COMPARE(PageStack::current(), u"/ledger"_s);
        QCOMPARE(PageStack::arguments(routes::ledger)->account.name, u"Malabar Packaging"_s);
        PageStack::back();
        QTRY_VERIFY(view());

        controller()->selectedView = 1;
        QTRY_VERIFY(view()->billTable()->isVisible());
        DataGrid *bills = view()->billTable();
        QTRY_COMPARE(bills->model()->rowCount(), 2);
        Q_EMIT bills->actionTriggered(0, u"bill"_s);
        QTRY_COMPARE(PageStack::current(), billRoute);
        if (!payable)
            QCOMPARE(PageStack::arguments(routes::saleDetail)->id, u"B1"_s);
    }

    // The view shown decides what is exported: its title and its totals.
    void workbooks_data()
    {
        QTest::addColumn<bool>("payable");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("totals");
        QTest::newRow("payable accounts")
            << true << 0 << u"-Reports-Payable Report (Accounts).xlsx"_s << QStringList{u"2000"_s};
        QTest::newRow("payable bills") << true << 1 << u"-Reports-Payable Report (Bills).xlsx"_s
                                       << QStringList{u"1800.25"_s, u"2300.25"_s};
        QTest::newRow("receivable accounts")
            << false << 0 << u"-Reports-Receivable Report (Accounts).xlsx"_s
            << QStringList{u"2000"_s};
    }
    void workbooks()
    {
        QFETCH(bool, payable);
        QFETCH(int, shown);
        QFETCH(QString, file);
        QFETCH(QStringList, totals);
        QVERIFY(open(payable ? PayableKind::payable : PayableKind::receivable));
        controller()->selectedView = shown;
        DataGrid *grid = shown == 0 ? static_cast<DataGrid *>(view()->accountTable())
                                    : static_cast<DataGrid *>(view()->billTable());
        QTRY_COMPARE(grid->model()->rowCount(), 2);
        QTemporaryDir folder;
        for (int v : {0, 1}) {
            view()->binding(v)->exportOptions.folder = folder.path();
            view()->binding(v)->exportOptions.open = [](const QString &) {};
        }
        const QString path = QCoro::waitFor(view()->exportTo(grid_export::ExportFormat::xlsx));
        QVERIFY2(path.endsWith(file), qPrintable(path));
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        QCOMPARE(outside_readers::rowNumbers(read.json()[u"cells"_s].toObject(), u"Total:"_s),
                 totals);
    }

    // The small window keeps its own account columns for the receivables; the large window's
    // stay as they were.
    void smallColumns()
    {
        QVERIFY(open(PayableKind::receivable, {700, 900}));
        QTRY_VERIFY(view());
        const auto widthOf = [](const DataGrid *grid, const QString &field) {
            return grid->state().columns().at(payColumnOf(grid, field)).width;
        };
        QCOMPARE(widthOf(view()->accountTable(), u"name"_s), 60.0);
        QCOMPARE(controller()->getTableHead().columns().at(2).width, 40.0);
        QCOMPARE(controller()->getBillTableHead().columns().size(), 8);
    }

    // A small window switches the views with pills, at once; the receivables' captions are
    // smaller than the payables'.
    void smallWindowPills_data()
    {
        QTest::addColumn<bool>("payable");
        QTest::addColumn<int>("textSize");
        QTest::newRow("payable") << true << appFont().pixelSize();
        QTest::newRow("receivable") << false << 12;
    }
    void smallWindowPills()
    {
        QFETCH(bool, payable);
        QFETCH(int, textSize);
        QVERIFY(open(payable ? PayableKind::payable : PayableKind::receivable, {700, 900}));
        QTRY_VERIFY(view() && view()->viewPills());
        QVERIFY(!view()->viewSwitch());
        ViewPills *pills = view()->viewPills();
        QTRY_VERIFY(pills->isVisible());
        QCOMPARE(pills->captions(), (QStringList{u"Account Wise View"_s, u"Bill Wise View"_s}));
        QCOMPARE(pills->selectedIndex(), 0);
        QCOMPARE(pills->captionFont(1).pixelSize(), textSize);
        QVERIFY(pills->captionFont(0).weight() > pills->captionFont(1).weight());
        QCOMPARE(pills->pillRect(0).width(), pills->pillRect(1).width());
        QTest::mouseClick(pills, Qt::LeftButton, {}, pills->pillRect(1).center());
        QCOMPARE(controller()->selectedView(), 1);
        QCOMPARE(pills->selectedIndex(), 1);
        QVERIFY(pills->captionFont(1).weight() > pills->captionFont(0).weight());
        QTRY_VERIFY(view()->billTable()->isVisible());
        QVERIFY(!view()->accountTable()->isVisible());
    }

    // A tap on a receivables account marks its row; the payables' grid takes no selection.
    void tapSelectsAReceivableAccount_data()
    {
        QTest::addColumn<bool>("payable");
        QTest::addColumn<bool>("selects");
        QTest::newRow("payable") << true << false;
        QTest::newRow("receivable") << false << true;
    }
    void tapSelectsAReceivableAccount()
    {
        QFETCH(bool, payable);
        QFETCH(bool, selects);
        QVERIFY(open(payable ? PayableKind::payable : PayableKind::receivable));
        DataGrid *accounts = view()->accountTable();
        QTRY_COMPARE(accounts->model()->rowCount(), 2);
        QTRY_VERIFY(accounts->isVisible());
        const QModelIndex cell = accounts->model()->index(1, payColumnOf(accounts, u"balance"_s));
        QTableView *table = accounts->view();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        const QModelIndexList rows = table->selectionModel()->selectedRows();
        QCOMPARE(rows.size(), selects ? 1 : 0);
        if (selects)
            QCOMPARE(rows.first().row(), 1);
        // Marking a row opens nothing: the ledger stays behind its own link.
        QCOMPARE(PageStack::current(),
                 payable ? routes::totalPayable.name : routes::totalReceivable.name);
    }

    // Either right opens the page; without both it is refused and nothing is asked.
    void theRightOpensThePage_data()
    {
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("opens");
        QTest::newRow("all reports") << u"View All Reports"_s << true;
        QTest::newRow("its own") << u"View Accounts Report"_s << true;
        QTest::newRow("neither") << u"Sell"_s << false;
    }
    void theRightOpensThePage()
    {
        QFETCH(QString, right);
        QFETCH(bool, opens);
        PermissionCheckerView::setDefaultChecker([](const QStringList &names) {
            const SessionState *session = SessionState::instance();
            return session && session->handlePermissionCheck(names);
        });
        (void)open(PayableKind::payable, {1366, 768}, false, {right});
        QTRY_VERIFY(PageStack::navigator()->findChild<PermissionCheckerView *>());
        if (opens) {
            QTRY_VERIFY(view());
            QTRY_COMPARE(billLoads().size(), 1);
            return;
        }
        QVERIFY(!view());
        const QString missing = look_test::missingFrom(PageStack::navigator()->currentWidget(),
                                                       {u"Access Denied"_s}, {});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QCOMPARE(billLoads().size(), 0);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(open(PayableKind::payable, size, dark));
        QTRY_COMPARE(view()->accountTable()->model()->rowCount(), 2);
        const auto missing = [this](const QStringList &texts) {
            return look_test::missingFrom(view(), texts, {});
        };
        QTRY_VERIFY2(missing({u"Total Payable"_s, u"Wayanad Pepper"_s, u"N/A"_s}).isEmpty(),
                     qPrintable(missing({u"Total Payable"_s, u"Wayanad Pepper"_s, u"N/A"_s})));
        look_visit::picture(*m_visit, u"total_payable"_s, dark, size);
        controller()->selectedView = 1;
        QTRY_VERIFY(view()->billTable()->isVisible());
        QTRY_VERIFY2(missing({u"PB-1"_s}).isEmpty(), qPrintable(missing({u"PB-1"_s})));
        look_visit::picture(*m_visit, u"total_payable_bills"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstTotalPayable)
#include "tst_total_payable.moc"
