// The profit and loss statement over the fake server: the financial year's request at the
// selected location, the sections with every payment and income placed by its account type
// (none dropped), the summary's figures and colours, the ledger opened from an account's name,
// the period and Reset, a refused date, failures and late replies that keep the statement, the
// A4 print's expenses tables, the right that opens the page, the small window's summary and
// the pictures in light and dark at both sizes; and the older page's empty title.
#include "app/core/container.h"
#include "app/modules/profit_loss/profit_loss_screens.h"
#include "app/modules/profit_loss_2/controllers/profit_loss_2_controller.h"
#include "app/modules/profit_loss_2/profit_loss_2_screens.h"
#include "app/modules/profit_loss_2/views/profit_loss_2_view.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/date_periods.h"
#include "app/utils/export/statement_pdf.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/date_filter_drop_down.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/screen_base.h"
#include "app/widgets/statement_table.h"
#include "support/entry_screen_visit.h"
#include "support/look_visit.h"
#include "support/outside_readers.h"
#include "support/shop_session.h"
#include "support/statement_visit.h"
#include "support/test_main.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// Payments of a direct type, of no type, of an indirect type and of another type; income of
// "Direct Income", of no type, of "Indirect Income" and of another type.
const QByteArray statementReply = R"({"success":true,"data":{
 "sales":{"totalSales":56000,"totalSellReturn":1200,"totalDiscounts":800,"totalSellRoundOff":-0.3},
 "purchases":{"totalPurchases":30000,"totalPurchaseReturn":500,"totalPurchaseDiscounts":100,
  "totalPurchaseRoundOff":0.2,"totalFreightCharges":300,"totalPurchaseCostFromSales":24000},
 "expenses":{"total":5150,
  "payments":{"totalPayments":4150,"data":[
   {"toAccount":"A1","toAccountName":"Loading Charges","type":"Direct Expenses","totalPayments":1250},
   {"toAccount":"A2","toAccountName":"Staff Tea","totalPayments":400},
   {"toAccount":"A3","toAccountName":"Godown Rent","type":"Indirect Expenses","totalPayments":2000},
   {"toAccount":"A4","type":"Capital Account","totalPayments":500}]},
  "expensePurchases":{"totalExpensePurchases":1000}},
 "income":{"totalReceived":3610.5,"data":[
   {"toAccount":"I1","toAccountName":"Scrap Sales","type":"Direct Income","totalReceipts":900},
   {"toAccount":"I2","toAccountName":"Tips","totalReceipts":10},
   {"toAccount":"I3","toAccountName":"Rent Received","type":"Indirect Income","totalReceipts":2400},
   {"toAccount":"I4","toAccountName":"Interest Received","type":"Other Income","totalReceipts":300.5}]},
 "cogs":24000,"openingStockValue":0,"closingStockValue":5500,"grossProfit":30800,
 "netProfit":500,"netProfitWoOpeningBalance":300,"openingBalance":200}})";

QList<QStringList> cellsOf(const StatementTable *table)
{
    QList<QStringList> cells;
    for (const StatementRow &row : table->rows())
        cells.append(row.cells);
    return cells;
}

// A statement of `payments` payment entries and `income` income entries, as the print reads it.
ProfitLossModel statementOf(int payments, int income)
{
    ProfitLossModel report;
    profit_loss_model::Expenses expenses;
    expenses.total = 99;
    profit_loss_model::Payments paid;
    for (int i = 1; i <= payments; ++i) {
        profit_loss_model::PaymentsDatum p;
        p.toAccountName = u"Payee %1"_s.arg(i);
        p.totalPayments = i;
        paid.data.append(p);
    }
    expenses.payments = paid;
    report.expenses = expenses;
    profit_loss_model::Income received;
    for (int i = 1; i <= income; ++i) {
        profit_loss_model::IncomeDatum d;
        d.toAccountName = u"Payer %1"_s.arg(i);
        d.totalReceipts = i;
        received.data.append(d);
    }
    report.income = received;
    return report;
}

} // namespace

class TstProfitLoss2 : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(QSize size = {1366, 768}, bool dark = false, const QList<QString> &rights = {},
              const QByteArray &reply = statementReply)
    {
        if (!statement_visit::open(m_visit, routes::profitLoss2, u"reports/pl"_s, reply, size, dark,
                                   rights))
            return false;
        return rights.isEmpty() ? QTest::qWaitFor([this] {
            return view() && loads().size() == 1 && !controller()->profitLossReport.isLoading();
        })
                                : true;
    }
    SessionFixture &session() { return *m_visit->session; }
    ProfitLoss2Controller *controller() const { return Container::find<ProfitLoss2Controller>(); }
    ProfitLoss2View *view() const { return PageStack::navigator()->findChild<ProfitLoss2View *>(); }
    QList<FakeServer::Request> loads() { return session().requestsTo(u"GET"_s, u"reports/pl"_s); }
    QList<QStringList> section(int i) const { return cellsOf(view()->sectionTables()[i]); }

private Q_SLOTS:
    void initTestCase()
    {
        registerProfitLoss2Screens();
        registerProfitLossScreens();
    }
    void cleanup()
    {
        PermissionCheckerView::setDefaultChecker({});
        m_visit.reset();
    }

    // The year at the selected location, "from", "to", "location" in that order. Every
    // payment and income is listed: a direct type with the purchases or sales, every other
    // type (none included) with the expenses or the indirect income.
    void opensOnTheFinancialYear()
    {
        QVERIFY(open());
        QCOMPARE(loads().first().rawQuery, u"from=01-04-2026&to=31-03-2027&location=L1"_s);
        QCOMPARE(section(0), (QList<QStringList>{{u"Total Purchases"_s, u"30000.00"_s},
                                                 {u"Purchases Cost Against Sales"_s, u"24000.00"_s},
                                                 {u"Total Purchase Return"_s, u"500.00"_s},
                                                 {u"Loading Charges"_s, u"1250.00"_s}}));
        QCOMPARE(section(1), (QList<QStringList>{{u"Total Expenses"_s, u"5150.00"_s},
                                                 {u"Staff Tea"_s, u"400.00"_s},
                                                 {u"Godown Rent"_s, u"2000.00"_s},
                                                 {u"N/A"_s, u"500.00"_s},
                                                 {u"Expense Purchases"_s, u"1000.00"_s}}));
        QCOMPARE(section(2), (QList<QStringList>{{u"Total Sales"_s, u"56000.00"_s},
                                                 {u"Total Sale Return"_s, u"1200.00"_s},
                                                 {u"Scrap Sales"_s, u"900.00"_s}}));
        QCOMPARE(section(3), (QList<QStringList>{{u"Total Income Received"_s, u"3610.50"_s},
                                                 {u"Tips"_s, u"10.00"_s},
                                                 {u"Rent Received"_s, u"2400.00"_s},
                                                 {u"Interest Received"_s, u"300.50"_s}}));
        QCOMPARE(section(4), (QList<QStringList>{{u"Opening Stock"_s, u"0.00"_s},
                                                 {u"Closing Stock"_s, u"5500.00"_s},
                                                 {u"COGS"_s, u"24000.00"_s}}));
        const QList<StatementRow> purchases = view()->sectionTables()[0]->rows();
        QCOMPARE(purchases[0].nameColour, profit_loss::green());
        QCOMPARE(purchases[2].amountColour, profit_loss::orange());
        QVERIFY(!purchases[3].nameColour.isValid());
        const QList<StatementRow> inventory = view()->sectionTables()[4]->rows();
        QCOMPARE(inventory[0].nameColour, profit_loss::orange());
        QCOMPARE(inventory[0].amountColour, profit_loss::green());
        // "Net Profit" is the year's own; "Final" the server's net profit.
        QCOMPARE(view()->summaryShown(),
                 (QList<QStringList>{
                     {u"Gross Profit"_s,
                      u"Total sales (exc tax) - Total purchase cost againts sales (exc tax)"_s,
                      u"30800.00"_s},
                     {u"Net Profit"_s, u"Gross Profit + Income - Total Expenses"_s, u"300.00"_s},
                     {u"Opening Balance"_s, u"Previous Financial Year Net Profit"_s, u"200.00"_s},
                     {u"Final"_s, u"Current F.Y Net + Opening Balance"_s, u"500.00"_s}}));
    }

    // The summary's last two lines stand only for an opening balance other than 0, negative
    // included; a figure above 0 is green, 0 and below orange.
    void theSummary_data()
    {
        QTest::addColumn<QByteArray>("figures");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<QColor>>("colours");
        const QColor g = profit_loss::green();
        const QColor o = profit_loss::orange();
        QTest::newRow("no opening balance")
            << QByteArray(R"("grossProfit":0,"netProfitWoOpeningBalance":0.01,"openingBalance":0)")
            << QStringList{u"Gross Profit"_s, u"Net Profit"_s} << QList<QColor>{o, g};
        QTest::newRow("opening balance absent")
            << QByteArray(R"("grossProfit":-1,"netProfitWoOpeningBalance":5)")
            << QStringList{u"Gross Profit"_s, u"Net Profit"_s} << QList<QColor>{o, g};
        QTest::newRow("negative opening balance")
            << QByteArray(
                   R"("grossProfit":1,"netProfitWoOpeningBalance":1,"openingBalance":-50,"netProfit":-49)")
            << QStringList{u"Gross Profit"_s, u"Net Profit"_s, u"Opening Balance"_s, u"Final"_s}
            << QList<QColor>{g, g, o, o};
    }
    void theSummary()
    {
        QFETCH(QByteArray, figures);
        QFETCH(QStringList, titles);
        QFETCH(QList<QColor>, colours);
        QVERIFY(open({1366, 768}, false, {}, R"({"success":true,"data":{)" + figures + "}}"));
        QStringList shown;
        for (const QStringList &line : view()->summaryShown())
            shown.append(line.first());
        QCOMPARE(shown, titles);
        QCOMPARE(view()->summaryColours(), colours);
    }

    // An account's name opens its ledger with the entry's id and name and zero balances; an
    // entry without a name opens its account all the same; a fixed line opens nothing.
    void theLedgerJump()
    {
        QVERIFY(open());
        QVERIFY(!view()->openLedger(1, 0));
        QCOMPARE(PageStack::current(), u"/profit-loss-2"_s);
        QVERIFY(view()->openLedger(1, 3));
        QTRY_COMPARE(PageStack::current(), u"/ledger"_s);
        const AccountModel account = PageStack::arguments(routes::ledger)->account;
        QCOMPARE(account.id, std::optional(u"A4"_s));
        QVERIFY(!account.name);
        QCOMPARE(account.balance, std::optional(0.0));
        QCOMPARE(account.openingBalance, std::optional(0.0));
        PageStack::back();
        QTRY_COMPARE(PageStack::current(), u"/profit-loss-2"_s);
        // A click on the name itself.
        StatementTable *income = view()->sectionTables()[3];
        const QRect name = income->visualRect(income->model()->index(2, 0));
        QTest::mouseClick(income->viewport(), Qt::LeftButton, {}, name.center());
        QTRY_COMPARE(PageStack::current(), u"/ledger"_s);
        QCOMPARE(PageStack::arguments(routes::ledger)->account.name,
                 std::optional(u"Rent Received"_s));
    }

    // A period writes both dates; Reset empties them and loads at once with the locations
    // kept; no location is sent as an empty value.
    void theFilterSheet()
    {
        QVERIFY(open());
        CustomDialogue *sheet = view()->openFilterMenuHandler();
        QVERIFY(sheet);
        auto *period = sheet->findChild<DateFilterDropDown *>(u"period"_s);
        QVERIFY(period);
        QVERIFY(period->choose(DatePeriod::yesterday));
        const QString yesterday = DatePeriod::text(QDate::currentDate().addDays(-1));
        QCOMPARE(controller()->fromDate(), yesterday);
        QCOMPARE(controller()->toDate(), yesterday);
        QCOMPARE(loads().size(), 1);
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 2);
        QCOMPARE(loads().last().rawQuery, u"from=%1&to=%1&location=L1"_s.arg(yesterday));

        controller()->resetHandler();
        QTRY_COMPARE(loads().size(), 3);
        QCOMPARE(loads().last().rawQuery, u"from=&to=&location=L1"_s);
        controller()->selectedLocations.assign({});
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 4);
        QCOMPARE(loads().last().rawQuery, u"from=&to=&location="_s);
    }

    // A date that names no day is refused by name; a failure or a reply of the wrong shape
    // keeps the statement; of two loads under way only the later one's reply is shown.
    void badInputFailuresAndLateReplies()
    {
        QVERIFY(open());
        session().toasts().clear();
        controller()->fromDate = u"32-01-2027"_s;
        controller()->getReports();
        QCOMPARE(session().toasts().texts(), QStringList{u"\"32-01-2027\" is not a date"_s});
        QCOMPARE(loads().size(), 1);
        controller()->fromDate = u"01-04-2026"_s;

        session().server().onJson(u"GET"_s, u"reports/pl"_s, 500,
                                  R"({"success":false,"message":"down"})");
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 2);
        QTRY_VERIFY(!controller()->profitLossReport.isLoading());
        QTRY_VERIFY(session().toasts().texts().contains(u"P and L Reports Fetching Failed"_s));
        QCOMPARE(section(2).first(), (QStringList{u"Total Sales"_s, u"56000.00"_s}));

        session().server().onJson(u"GET"_s, u"reports/pl"_s, 200,
                                  R"({"success":true,"data":[1,2]})");
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 3);
        QTRY_VERIFY(!controller()->profitLossReport.isLoading());
        QCOMPARE(section(2).first(), (QStringList{u"Total Sales"_s, u"56000.00"_s}));

        // The first reply comes after the second: it is not applied.
        session().server().onJson(u"GET"_s, u"reports/pl"_s, 200,
                                  R"({"success":true,"data":{"sales":{"totalSales":1}}})", 400);
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 4);
        session().server().onJson(u"GET"_s, u"reports/pl"_s, 200,
                                  R"({"success":true,"data":{"sales":{"totalSales":2}}})");
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 5);
        QTRY_COMPARE(section(2).first(), (QStringList{u"Total Sales"_s, u"2.00"_s}));
        QTRY_VERIFY(!controller()->profitLossReport.isLoading());
        QTest::qWait(600);
        QCOMPARE(section(2).first(), (QStringList{u"Total Sales"_s, u"2.00"_s}));
    }

    // The print's expense rows are the payments, "Expenses Purchases" and "Total Expenses",
    // cut into tables of 26; the gap before them shrinks by 2 per income entry and never goes
    // below 0.
    void theExpensesTables_data()
    {
        QTest::addColumn<int>("payments");
        QTest::addColumn<QList<int>>("tableRows");
        QTest::newRow("none") << 0 << QList<int>{3};
        QTest::newRow("24 fill one") << 24 << QList<int>{27};
        QTest::newRow("25 spill one") << 25 << QList<int>{27, 2};
    }
    void theExpensesTables()
    {
        QFETCH(int, payments);
        QFETCH(QList<int>, tableRows);
        const QList<profit_loss_model::PaymentsDatum> rows =
            profit_loss::expenseRows(statementOf(payments, 0));
        QCOMPARE(rows.size(), payments + 2);
        QCOMPARE(rows[payments].toAccountName, std::optional(u"Expenses Purchases"_s));
        QCOMPARE(rows.last().toAccountName, std::optional(u"Total Expenses"_s));
        QList<int> counted;
        for (const pdf::ElementPtr &table : profit_loss::expensesTables(rows))
            counted.append(int(std::static_pointer_cast<pdf::Table>(table)->rows.size()));
        QCOMPARE(counted, tableRows);
    }
    void theGapBeforeTheExpenses_data()
    {
        QTest::addColumn<int>("income");
        QTest::addColumn<double>("gap");
        QTest::newRow("none") << 0 << 200.0;
        QTest::newRow("ten") << 10 << 180.0;
        QTest::newRow("past a hundred") << 120 << 0.0;
    }
    void theGapBeforeTheExpenses()
    {
        QFETCH(int, income);
        QFETCH(double, gap);
        QCOMPARE(profit_loss::firstPageFreeSpace(statementOf(0, income)), gap);
    }

    // The A4 print of 25 payments: two expenses tables, each with its head, the sections and
    // the summary with the opening balance, the sales' freight as the statement gives it (no
    // line without it); A4 pages, a sound file.
    void a4Print_data()
    {
        QTest::addColumn<bool>("freight");
        QTest::newRow("sales freight") << true;
        QTest::newRow("no sales freight") << false;
    }
    void a4Print()
    {
        QFETCH(bool, freight);
        QVERIFY(open());
        const QString from = u"01-04-2026"_s;
        ProfitLossModel report = statementOf(25, 3);
        report.sales = profit_loss_model::Sales{};
        report.sales->totalSales = 56000;
        if (freight)
            report.sales->totalFreightCharges = 75;
        report.openingBalance = 200;
        report.netProfit = 500;
        report.netProfitWoOpeningBalance = 300;
        statement_pdf::Letterhead head;
        head.business = u"Spice Co"_s;
        const QByteArray bytes = ProfitLoss2Controller::printDocument(
                                     head, report, from, u"31-03-2027"_s,
                                     statement_pdf::questrialFamily(), QDateTime::currentDateTime())
                                     .write();
        QVERIFY(bytes.startsWith("%PDF"));
        QTemporaryDir folder;
        const QString path = folder.filePath(u"pl.pdf"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        if (const QString output = qEnvironmentVariable("ORVANE_TEST_OUTPUT");
            !output.isEmpty() && freight) {
            QFile::remove(output + u"/profit_loss_a4.pdf"_s);
            QFile::copy(path, output + u"/profit_loss_a4.pdf"_s);
        }
        const outside_readers::Run text = outside_readers::run(u"pdftotext"_s, {path, u"-"_s});
        if (!text.ok)
            QSKIP("pdftotext is not installed");
        const QString shown = QString::fromUtf8(text.out);
        QVERIFY2(shown.contains(u"PROFIT AND LOSS REPORT"_s), qPrintable(shown));
        QVERIFY(QRegularExpression(u"From:\\s+01-04-2026"_s).match(shown).hasMatch());
        QVERIFY(shown.contains(u"Payer 3"_s));
        // Four sections and two expenses tables, each under its own head.
        QCOMPARE(shown.count(u"Amount"_s), 6);
        QVERIFY(shown.contains(u"Payee 25"_s) && shown.contains(u"Total Expenses"_s));
        QVERIFY(shown.contains(u"Final"_s) && shown.contains(u"500.00"_s));
        // The purchases always show their freight; the sales only where the statement has one.
        QCOMPARE(shown.count(u"Total Freight Charges"_s), freight ? 2 : 1);
        QCOMPARE(shown.contains(u"75.00"_s), freight);
        const outside_readers::Run info = outside_readers::run(u"pdfinfo"_s, {path});
        QVERIFY2(QRegularExpression(u"Page size:\\s+595\\.2\\d* x 841\\.89 pts"_s)
                     .match(QString::fromUtf8(info.out))
                     .hasMatch(),
                 info.out.constData());
        const outside_readers::Run check = outside_readers::run(u"qpdf"_s, {u"--check"_s, path});
        if (!check.missing && !check.error.contains(u"did not run"_s))
            QVERIFY2(check.ok, qPrintable(check.error));
    }

    // Printing from the page makes the document of the statement on screen.
    void printsWhatIsShown()
    {
        QVERIFY(open());
        const QByteArray bytes = QCoro::waitFor(controller()->generatePdf());
        QVERIFY(bytes.startsWith("%PDF"));
        QTemporaryDir folder;
        const QString path = folder.filePath(u"pl.pdf"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const outside_readers::Run text = outside_readers::run(u"pdftotext"_s, {path, u"-"_s});
        if (!text.ok)
            QSKIP("pdftotext is not installed");
        const QString shown = QString::fromUtf8(text.out);
        QVERIFY2(shown.contains(u"Loading Charges"_s) && shown.contains(u"31-03-2027"_s),
                 qPrintable(shown));
    }

    // Either right opens the page; without both it is refused and nothing is asked.
    void theRightOpensThePage_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("opens");
        QTest::newRow("own right") << QStringList{u"View Profit Loss"_s} << true;
        QTest::newRow("all reports") << QStringList{u"View All Reports"_s} << true;
        QTest::newRow("neither") << QStringList{u"View Balance Sheet"_s} << false;
    }
    void theRightOpensThePage()
    {
        QFETCH(QStringList, rights);
        QFETCH(bool, opens);
        statement_visit::checkGate(
            opens,
            [&] {
                (void)open({1366, 768}, false, rights);
            },
            [this] { return view() != nullptr; }, [this] { return loads().size(); });
    }

    // The older page: its title over nothing.
    void theOlderPage()
    {
        QVERIFY(open());
        PageStack::push(routes::profitLoss);
        QTRY_COMPARE(PageStack::current(), u"/profit-loss"_s);
        auto *page = qobject_cast<ScreenBase *>(
            PageStack::navigator()->currentWidget()->findChild<ScreenBase *>());
        QVERIFY(page);
        QCOMPARE(page->title(), u"Profit and Loss"_s);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(open(size, dark));
        const bool small = size.width() < 768;
        if (small) {
            // Five closed tiles; the summary without the opening balance and the final figure.
            QCOMPARE(view()->tiles().size(), 5);
            for (CustomExpansionTile *tile : view()->tiles())
                QVERIFY(!tile->isExpanded());
            QCOMPARE(view()->summaryShown().size(), 2);
            view()->tiles()[1]->setExpanded(true);
        }
        const QStringList wanted =
            small ? QStringList{u"Profit and Loss V2"_s, u"Purchases"_s, u"Other Income"_s,
                                u"Net Profit"_s}
                  : QStringList{u"Profit and Loss V2"_s, u"Print PDF"_s,
                                u"Purchases / Direct Expenses"_s, u"Profit & Loss"_s, u"Final"_s};
        const auto missing = [this, wanted] { return look_test::missingFrom(view(), wanted, {}); };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        if (small)
            for (const QString &shown : look_test::shownTexts(view()))
                QVERIFY2(!shown.contains(u"Opening Balance"_s) && shown != u"Final"_s,
                         qPrintable(shown));
        look_visit::picture(*m_visit, u"profit_loss"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstProfitLoss2)
#include "tst_profit_loss_2.moc"
