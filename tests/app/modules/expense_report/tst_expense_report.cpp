// The expense report as a user meets it over the fake server: opening shows today and asks
// nothing, Filter and Reset, the cells of each voucher (voucher numbers as text, the amount's
// plain decimal in green), a failure keeping the rows, the workbook's and the PDF's contents,
// the right that opens the page and the pictures in light and dark at both sizes.
#include "app/core/container.h"
#include "app/helpers/account_group_source.h"
#include "app/modules/expense_report/controllers/expense_report_controller.h"
#include "app/modules/expense_report/expense_report_screens.h"
#include "app/modules/expense_report/views/expense_report_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/utils/date_periods.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/grid/pdf_export_view.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/picker/search_picker_base.h"
#include "support/entry_screen_visit.h"
#include "support/look_visit.h"
#include "support/outside_readers.h"
#include "support/shop_session.h"
#include "support/test_main.h"
#include "support/workbook_rows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace expense_report_test {

QJsonObject account(const QString &name)
{
    return QJsonObject{{u"_id"_s, QString(u"acc-"_s + name)}, {u"name"_s, name}};
}

QJsonObject lineOf(const QJsonValue &to, const QJsonValue &from, double amount)
{
    return {{u"to"_s, to}, {u"from"_s, from}, {u"amount"_s, amount}};
}

// Three vouchers in the server's order: a payment of 1500 for rent; one without a description
// or type whose two lines debit A and B; one without lines, whose number sorts first as text.
QByteArray vouchers()
{
    const QJsonArray data{
        QJsonObject{{u"_id"_s, u"V10"_s},
                    {u"voucherNo"_s, u"PV/010"_s},
                    {u"type"_s, u"payment"_s},
                    {u"description"_s, u"Shop rent"_s},
                    {u"date"_s, u"2026-09-04T10:00:00.000"_s},
                    {u"finalTotal"_s, 1500},
                    {u"transactionLines"_s,
                     QJsonArray{lineOf(account(u"Rent"_s), account(u"Cash"_s), 1500)}}},
        QJsonObject{
            {u"_id"_s, u"V2"_s},
            {u"voucherNo"_s, u"PV/002"_s},
            {u"date"_s, u"2026-09-05T10:00:00.000"_s},
            {u"finalTotal"_s, 250.5},
            {u"transactionLines"_s, QJsonArray{lineOf(account(u"A"_s), account(u"Cash"_s), 200),
                                               lineOf(account(u"B"_s), QJsonValue(), 50.5)}}},
        QJsonObject{{u"_id"_s, u"V1"_s},
                    {u"voucherNo"_s, u"PV/001"_s},
                    {u"type"_s, u"Expense"_s},
                    {u"description"_s, u"Tea"_s},
                    {u"date"_s, u"2026-09-06T10:00:00.000"_s},
                    {u"finalTotal"_s, 99.99},
                    {u"transactionLines"_s, QJsonArray{}}}};
    return QJsonDocument(QJsonObject{{u"success"_s, true}, {u"data"_s, data}}).toJson();
}

} // namespace expense_report_test

using namespace expense_report_test;

class TstExpenseReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(QSize size = {1366, 768}, bool dark = false, const QList<QString> &rights = {})
    {
        const bool started =
            look_visit::open(m_visit, u"/dsr"_s, dark, size, [&](SessionFixture &f) {
                f.server().onJson(u"GET"_s, u"reports/expenses"_s, 200, vouchers());
                if (!rights.isEmpty())
                    f.signInAs(rights);
            });
        if (!started)
            return false;
        PageStack::push(routes::expenseReport);
        return rights.isEmpty() ? QTest::qWaitFor([this] { return page() != nullptr; }) : true;
    }
    // Filter, then the page holding the loaded rows.
    bool filtered()
    {
        controller()->getReports();
        return QTest::qWaitFor([this] {
            return page() && !controller()->expenses.isLoading() &&
                   page()->table()->model()->rowCount() > 0;
        });
    }
    SessionFixture &session() { return *m_visit->session; }
    ExpenseReportController *controller() const
    {
        return Container::find<ExpenseReportController>();
    }
    ExpenseReportView *page() const
    {
        return PageStack::navigator()->findChild<ExpenseReportView *>();
    }
    QList<FakeServer::Request> loads()
    {
        return session().requestsTo(u"GET"_s, u"reports/expenses"_s);
    }
    static QString cell(const DataGrid *grid, int row, const QString &field)
    {
        return grid->model()->text(row, grid->model()->columnOf(field));
    }
    static QStringList rowOf(const DataGrid *grid, int row, const QStringList &fields)
    {
        QStringList cells;
        for (const QString &field : fields)
            cells.append(cell(grid, row, field));
        return cells;
    }

private Q_SLOTS:
    void initTestCase() { registerExpenseReportScreens(); }
    void cleanup()
    {
        PermissionCheckerView::setDefaultChecker({});
        m_visit.reset();
    }

    // Opening shows today as both ends and asks nothing; Filter asks today; Reset empties the
    // period without asking, and Filter then asks an empty period.
    void filterAndReset()
    {
        QVERIFY(open());
        const QString today = DatePeriod::text(QDate::currentDate());
        QCOMPARE(controller()->fromDate(), today);
        QCOMPARE(controller()->toDate(), today);
        QTest::qWait(50);
        QCOMPARE(loads().size(), 0);
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 1);
        QCOMPARE(loads().last().rawQuery, u"from=%1&to=%1"_s.arg(today));
        controller()->resetHandler();
        QCOMPARE(controller()->fromDate(), QString());
        QCOMPARE(loads().size(), 1);
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 2);
        QCOMPARE(loads().last().rawQuery, u"from=&to="_s);
    }

    // "Group" in the panel offers the session's account groups while the business keeps them
    // and none otherwise; a chosen group stays with the filters, asks nothing of its own, and
    // Reset clears it.
    void theGroupPicker()
    {
        struct Groups : AccountGroupListSource
        {
            api::RecordList<AccountGroupModel> list{
                []() -> QCoro::Task<api::Result<QList<AccountGroupModel>>> {
                    co_return QList<AccountGroupModel>{};
                }};
            const api::RecordList<AccountGroupModel> &accountGroupList() const override
            {
                return list;
            }
        } groups;
        AccountGroupModel wholesale;
        wholesale.id = u"g1"_s;
        wholesale.name = u"Wholesale Customers"_s;
        groups.list.update([&wholesale](QList<AccountGroupModel> &held) { held = {wholesale}; });
        provided::provide<AccountGroupListSource>(
            [&groups]() -> AccountGroupListSource * { return &groups; });
        const auto withdraw = qScopeGuard([] { provided::provide<AccountGroupListSource>({}); });
        QVERIFY(open());
        const auto offered = [this](const QString &typed) {
            QPointer<CustomDialogue> panel = page()->openFilterMenuHandler();
            auto *picker =
                panel ? panel->findChild<SearchPickerBase *>(u"accountGroupPicker"_s) : nullptr;
            QStringList titles;
            if (!picker)
                return QStringList{u"no picker"_s};
            picker->setText(typed);
            picker->refreshOptions();
            for (int i = 0; i < picker->optionCount(); ++i)
                titles.append(picker->optionTile(i).title);
            panel->close();
            return titles;
        };
        QCOMPARE(offered(u"Whole"_s), QStringList());
        session().session().businessSettings.update(
            [](BusinessSettings &s) { s.accountingSettings.isAccountGroupEnabled = true; });
        QCOMPARE(offered(u"Whole"_s), QStringList{u"Wholesale Customers"_s});
        controller()->selectedAccountGroup = wholesale;
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 1);
        const QString today = DatePeriod::text(QDate::currentDate());
        QCOMPARE(loads().last().rawQuery, u"from=%1&to=%1"_s.arg(today));
        controller()->resetHandler();
        QVERIFY(!controller()->selectedAccountGroup.value());
        QCOMPARE(loads().size(), 1);
    }

    // The cells of each voucher: its type in capitals, its accounts joined, "N/A" for no
    // description, nothing for no lines; voucher numbers sort as text; the amount's cell reads
    // its plain decimal in green and the footer sums every row with two places.
    void cells()
    {
        QVERIFY(open());
        QVERIFY(filtered());
        DataGrid *grid = page()->table();
        QCOMPARE(grid->model()->rowCount(), 3);
        const QStringList fields{u"sn"_s,        u"date"_s,      u"voucherNo"_s, u"type"_s,
                                 u"drAccount"_s, u"crAccount"_s, u"narration"_s};
        QCOMPARE(rowOf(grid, 0, fields).join(u'|'),
                 u"1|04-09-2026|PV/010|PAYMENT|Rent|Cash|Shop rent"_s);
        QCOMPARE(rowOf(grid, 1, fields).join(u'|'), u"2|05-09-2026|PV/002||A, B|Cash, |N/A"_s);
        QCOMPARE(rowOf(grid, 2, fields).join(u'|'), u"3|06-09-2026|PV/001|EXPENSE|||Tea"_s);
        const int amount = grid->model()->columnOf(u"amount"_s);
        const grid::GridColumn column = grid->state().columns().at(amount);
        QCOMPARE(column.type, grid::ColumnType::number);
        QCOMPARE(column.pattern, u"#,###.##"_s);
        const QList<grid::CellPiece> pieces = column.pieces(grid->recordOf(0), QString());
        QCOMPARE(pieces.size(), 1);
        QCOMPARE(pieces.first().text, u"1500.0"_s);
        QCOMPARE(pieces.first().colour, ThemeHelper::roles().success);
        QCOMPARE(grid->footerText(amount), u"1850.49"_s);
        grid->setSort(grid::GridSort{u"voucherNo"_s, grid::SortOrder::ascending});
        QCOMPARE(cell(grid, 0, u"voucherNo"_s), u"PV/001"_s);
        QCOMPARE(cell(grid, 2, u"voucherNo"_s), u"PV/010"_s);
    }

    // The plain decimal of an amount: at least one place, never a binary remainder.
    void plainDecimal_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << 1500.0 << u"1500.0"_s;
        QTest::newRow("places") << 250.5 << u"250.5"_s;
        QTest::newRow("sum of tenths") << 0.1 + 0.2 << u"0.3"_s;
        QTest::newRow("zero") << 0.0 << u"0.0"_s;
        QTest::newRow("negative") << -12.25 << u"-12.25"_s;
    }
    void plainDecimal()
    {
        QFETCH(double, value);
        QFETCH(QString, shown);
        QCOMPARE(ExpenseReportController::plainDecimal(value), shown);
    }

    // A failed load tells "Expenses Reports Fetching Failed" once and keeps the rows.
    void failureKeepsTheRows()
    {
        QVERIFY(open());
        QVERIFY(filtered());
        session().server().onJson(u"GET"_s, u"reports/expenses"_s, 500,
                                  R"({"success":false,"message":"Could not read"})");
        session().toasts().clear();
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 2);
        QTRY_VERIFY(!controller()->expenses.isLoading());
        QCOMPARE(page()->table()->model()->rowCount(), 3);
        QTRY_VERIFY(!session().toasts().isEmpty());
        QCOMPARE(session().toasts().texts().count(u"Expenses Reports Fetching Failed"_s), 1);
    }

    // The workbook: "Voucher No" cells are text, "Total:" sums every amount; the PDF holds the
    // title and the vouchers.
    void exportsReadBack()
    {
        QVERIFY(open());
        QVERIFY(filtered());
        QTemporaryDir folder;
        page()->exportTarget.folder = folder.path();
        page()->exportTarget.businessName = u"Shop"_s;
        page()->exportTarget.open = [](const QString &) {};
        page()->exportTarget.onPanelShown = [](PdfExportView *panel) {
            QTimer::singleShot(0, panel, [panel] { panel->confirm(); });
        };
        const QString path = QCoro::waitFor(page()->exportTo(report_frame::Export::excel));
        QVERIFY2(path.endsWith(u"Shop-Reports-Expense Report.xlsx"_s), qPrintable(path));
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        QVERIFY2(read.ok, qPrintable(read.error));
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        QStringList numbers;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            if (it.value()[u"value"_s].toString().startsWith(u"PV/"_s)) {
                numbers.append(it.value()[u"value"_s].toString());
                QCOMPARE(it.value()[u"type"_s].toString(), u"s"_s);
            }
        numbers.sort();
        QCOMPARE(numbers, (QStringList{u"PV/001"_s, u"PV/002"_s, u"PV/010"_s}));
        QCOMPARE(outside_readers::rowNumbers(cells, u"Total:"_s), QStringList{u"1850.49"_s});

        const QString pdf = QCoro::waitFor(page()->exportTo(report_frame::Export::pdf));
        QVERIFY2(pdf.endsWith(u"Shop-Reports-Expense Report.pdf"_s), qPrintable(pdf));
        const outside_readers::Run text = outside_readers::run(u"pdftotext"_s, {pdf, u"-"_s});
        if (text.missing)
            QSKIP("pdftotext is not installed");
        QVERIFY(text.out.contains("Expense Report"));
        QVERIFY(text.out.contains("PV/002"));
    }

    void theRightOpensThePage_data()
    {
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("opens");
        QTest::newRow("all reports") << u"View All Reports"_s << true;
        QTest::newRow("its own") << u"View DSR/DSEP"_s << true;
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
        (void)open({1366, 768}, false, {right});
        QTRY_VERIFY(PageStack::navigator()->findChild<PermissionCheckerView *>());
        if (opens) {
            QTRY_VERIFY(page());
            return;
        }
        QVERIFY(!page());
        const QString missing = look_test::missingFrom(PageStack::navigator()->currentWidget(),
                                                       {u"Access Denied"_s}, {});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(open(size, dark));
        look_visit::picture(*m_visit, u"expense_report_empty"_s, dark, size);
        QVERIFY(filtered());
        const auto missing = [this] {
            return look_test::missingFrom(page(), {u"Expense Report"_s, u"PV/010"_s}, {});
        };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        look_visit::picture(*m_visit, u"expense_report"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstExpenseReport)
#include "tst_expense_report.moc"
