// The project detail: its money summary as a table of cases (the share of a split transaction,
// the seven totals by type and kind in any case, gross profit and due with their colours, the
// rows shown and left out, the advances counted by this project's share), the account summary
// record, and its loads over the fake server (the project, then its report, under one busy
// state; the entries oldest first with an undated one last; a report without its lists keeping
// what was shown; an id that is no project; overlapping loads, the latest deciding).
#include "app/data/json/codec.h"
#include "app/data/models/account_wise_summary_model.h"
#include "app/modules/project_detail/controllers/project_detail_controller.h"
#include "app/modules/project_detail/project_money_summary.h"
#include "app/utils/start_task.h"
#include "support/session_fixture.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace project_money_test {

const QString here = u"P1"_s;

struct Line
{
    QString project;
    std::optional<double> amount;
};

LedgerAioItemModel item(std::optional<QString> type, std::optional<QString> refType,
                        QList<Line> lines, std::optional<double> amount = std::nullopt,
                        std::optional<double> advance = std::nullopt)
{
    LedgerAioItemModel i;
    i.type = std::move(type);
    i.refType = std::move(refType);
    i.amount = amount;
    i.byAdvanceBalance = advance;
    for (const Line &l : lines) {
        ledger_aio_item_model::ProjectLine line;
        line.projectId = l.project;
        line.amount = l.amount;
        i.projectLines.append(line);
    }
    return i;
}

LedgerAioItemModel mine(const QString &type, const QString &refType, double amount)
{
    return item(type, refType, {{here, amount}}, amount);
}

// "label value colour" per shown row, the way the table reads.
QStringList shown(const project_money::Totals &totals)
{
    QStringList out;
    for (const project_money::Row &row : project_money::rows(totals))
        out.append(row.label + u' ' + QString::number(row.value, 'f', 2) + u' ' +
                   (row.green ? u"green"_s : u"orange"_s));
    return out;
}

} // namespace project_money_test

using namespace project_money_test;
using Items = QList<LedgerAioItemModel>;

class TstProjectMoneySummary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void totals_data()
    {
        QTest::addColumn<Items>("items");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<double>("value");
        QTest::newRow("an invoice split 600 here, 400 elsewhere")
            << Items{item(u"sale"_s, u"sales"_s, {{here, 600.0}, {u"P2"_s, 400.0}}, 1000)}
            << u"invoiced"_s << 600.0;
        QTest::newRow("type and kind in any case")
            << Items{item(u"Sale"_s, u"Sales"_s, {{here, 250.0}}, 250)} << u"invoiced"_s << 250.0;
        QTest::newRow("two lines here both count")
            << Items{item(u"sale"_s, u"sales"_s, {{here, 100.0}, {here, 50.0}}, 150)}
            << u"invoiced"_s << 150.0;
        QTest::newRow("a line without an amount adds nothing")
            << Items{item(u"sale"_s, u"sales"_s, {{here, std::nullopt}}, 100)} << u"invoiced"_s
            << 0.0;
        QTest::newRow("a receipt of another project")
            << Items{item(u"receipt"_s, u"receipt"_s, {{u"P2"_s, 500.0}}, 500)} << u"receipts"_s
            << 0.0;
        QTest::newRow("no kind counts nowhere")
            << Items{item(u"sale"_s, std::nullopt, {{here, 500.0}}, 500)} << u"invoiced"_s << 0.0;
        QTest::newRow("no type: a receipt still, by its kind")
            << Items{item(std::nullopt, u"receipt"_s, {{here, 70.0}}, 70)} << u"receipts"_s << 70.0;
        QTest::newRow("an expense purchase's payment is a payment only")
            << Items{mine(u"expensepurchase"_s, u"payment"_s, 80)} << u"payments"_s << 80.0;
        QTest::newRow("... and no expense purchase")
            << Items{mine(u"expensepurchase"_s, u"payment"_s, 80)} << u"expensePurchases"_s << 0.0;
        QTest::newRow("a sale return")
            << Items{mine(u"sale"_s, u"return"_s, 100)} << u"invoiceReturned"_s << 100.0;
        QTest::newRow("an expense purchase return")
            << Items{mine(u"expensePurchase"_s, u"return"_s, 50)} << u"expensePurchaseReturns"_s
            << 50.0;
        // An advance counts by this project's share of its transaction, none without a line here.
        QTest::newRow("an advance of a split receipt: 60 % of it")
            << Items{item(u"receipt"_s, u"receipt"_s, {{here, 600.0}, {u"P2"_s, 400.0}}, 1000, 100)}
            << u"adjustments"_s << 60.0;
        QTest::newRow("an advance of another project's receipt")
            << Items{item(u"receipt"_s, u"receipt"_s, {{u"P2"_s, 400.0}}, 400, 100)}
            << u"adjustments"_s << 0.0;
        QTest::newRow("an advance without an amount, on this project alone")
            << Items{item(u"receipt"_s, u"receipt"_s, {{here, 0.0}}, std::nullopt, 30)}
            << u"adjustments"_s << 30.0;
    }
    void totals()
    {
        QFETCH(Items, items);
        QFETCH(QString, figure);
        QFETCH(double, value);
        const project_money::Totals t = project_money::totalsOf(items, here);
        const QMap<QString, double> figures{{u"invoiced"_s, t.invoiced},
                                            {u"invoiceReturned"_s, t.invoiceReturned},
                                            {u"expensePurchases"_s, t.expensePurchases},
                                            {u"expensePurchaseReturns"_s, t.expensePurchaseReturns},
                                            {u"payments"_s, t.payments},
                                            {u"receipts"_s, t.receipts},
                                            {u"adjustments"_s, t.adjustments}};
        QVERIFY(figures.contains(figure));
        QCOMPARE(figures.value(figure), value);
    }

    // The rows as the table shows them, their order, colours and the rows left out.
    void rows_data()
    {
        QTest::addColumn<Items>("items");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no items") << Items{}
                                  << QStringList{u"Total Payments Recieved/Receipts 0.00 green"_s,
                                                 u"Total Expenses/Payments 0.00 orange"_s,
                                                 u"Total Expense Purchases 0.00 orange"_s,
                                                 u"Total Expense Purchases Returns 0.00 green"_s,
                                                 u"Total Invoiced 0.00 green"_s,
                                                 u"Gross Profit 0.00 orange"_s,
                                                 u"Due 0.00 green"_s};
        QTest::newRow("due 400 in orange")
            << Items{mine(u"sale"_s, u"sales"_s, 1000), mine(u"sale"_s, u"return"_s, 100),
                     mine(u"receipt"_s, u"receipt"_s, 500)}
            << QStringList{u"Total Payments Recieved/Receipts 500.00 green"_s,
                           u"Total Expenses/Payments 0.00 orange"_s,
                           u"Total Expense Purchases 0.00 orange"_s,
                           u"Total Expense Purchases Returns 0.00 green"_s,
                           u"Total Invoiced 1000.00 green"_s,
                           u"Total Invoice Returned 100.00 green"_s,
                           u"Gross Profit 500.00 green"_s,
                           u"Due 400.00 orange"_s};
        QTest::newRow("overpaid: due -300 in green")
            << Items{mine(u"sale"_s, u"sales"_s, 1000), mine(u"sale"_s, u"return"_s, 100),
                     mine(u"receipt"_s, u"receipt"_s, 1200)}
            << QStringList{u"Total Payments Recieved/Receipts 1200.00 green"_s,
                           u"Total Expenses/Payments 0.00 orange"_s,
                           u"Total Expense Purchases 0.00 orange"_s,
                           u"Total Expense Purchases Returns 0.00 green"_s,
                           u"Total Invoiced 1000.00 green"_s,
                           u"Total Invoice Returned 100.00 green"_s,
                           u"Gross Profit 1200.00 green"_s,
                           u"Due -300.00 green"_s};
        QTest::newRow("gross profit 100 and an adjustment")
            << Items{mine(u"receipt"_s, u"receipt"_s, 500), mine(u"payment"_s, u"payment"_s, 200),
                     mine(u"expensepurchase"_s, u"purchase"_s, 250),
                     mine(u"expensepurchase"_s, u"return"_s, 50),
                     item(u"sale"_s, u"sales"_s, {{here, 300.0}}, 300, 40)}
            << QStringList{u"Total Payments Recieved/Receipts 500.00 green"_s,
                           u"Total Expenses/Payments 200.00 orange"_s,
                           u"Total Expense Purchases 250.00 orange"_s,
                           u"Total Expense Purchases Returns 50.00 green"_s,
                           u"Total Invoiced 300.00 green"_s,
                           u"Gross Profit 100.00 green"_s,
                           u"Adjustments 40.00 orange"_s,
                           u"Due -240.00 green"_s};
    }
    void rows()
    {
        QFETCH(Items, items);
        QFETCH(QStringList, expected);
        QCOMPARE(shown(project_money::totalsOf(items, here)), expected);
    }

    // The account summary: its five keys required, written in the server's order.
    void accountSummaryRecord()
    {
        const QByteArray text = R"({"accountType":"cash","totalDebitAmount":250.5,)"
                                R"("accountName":"Cash","accountId":"A1","totalCreditAmount":100})";
        const auto read =
            codec::read<AccountWiseSummaryModel>(codec::parseObject(text.toStdString()));
        QCOMPARE(read.accountName, u"Cash"_s);
        QCOMPARE(read.totalDebitAmount, 250.5);
        QCOMPARE(codec::encodeBytes(codec::write(read)),
                 QByteArray(R"({"accountId":"A1","accountName":"Cash","totalCreditAmount":100.0,)"
                            R"("totalDebitAmount":250.5,"accountType":"cash"})"));
        bool refused = false;
        try {
            const std::string short_ = R"({"accountId":"A1","accountName":"Cash",)"
                                       R"("totalCreditAmount":1,"totalDebitAmount":2})";
            (void)codec::read<AccountWiseSummaryModel>(codec::parseObject(short_));
        } catch (const codec::ReadError &) {
            refused = true;
        }
        QVERIFY(refused);
    }
};

ORVANE_TEST_MAIN(TstProjectMoneySummary)

namespace project_detail_test {

QByteArray detail(const QByteArray &id, const QByteArray &name)
{
    return R"({"success":true,"data":{"_id":")" + id + R"(","name":")" + name +
           R"(","agreedFee":250,"projectId":"PRJ-7"}})";
}

QByteArray entry(const QByteArray &no, const QByteArray &date, double share)
{
    const QByteArray when = date.isEmpty() ? QByteArray() : R"("date":")" + date + R"(",)";
    return R"({"type":"sale","refType":"sales","voucherNo":")" + no + R"(",)" + when +
           R"("amount":1000,"projectLines":[{"projectId":"P1","amount":)" +
           QByteArray::number(share) + R"(}]})";
}

QByteArray report(const QByteArrayList &entries)
{
    return R"({"success":true,"data":{"aioData":[)" + entries.join(',') +
           R"(],"accountWiseSummary":[{"accountId":"A1","accountName":"Cash",)"
           R"("totalCreditAmount":10,"totalDebitAmount":20,"accountType":"cash"}]}})";
}

QStringList numbers(const QList<LedgerAioItemModel> &items)
{
    QStringList out;
    for (const LedgerAioItemModel &i : items)
        out.append(i.voucherNo.value_or(u"?"_s));
    return out;
}

} // namespace project_detail_test

using namespace project_detail_test;

class TstProjectDetailController : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    FakeServer &server() { return m_fixture->server(); }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(shop_session::start(*m_fixture));
    }
    void cleanup() { m_fixture.reset(); }

    void loadsTheProjectThenItsReport()
    {
        server().onJson(u"GET"_s, u"project/detail/P1"_s, 200, detail("P1", "Shop"));
        server().onJson(
            u"GET"_s, u"project/report/P1"_s, 200,
            report({entry("INV-9", "2024-05-03T10:00:00.000", 600), entry("INV-8", {}, 100),
                    entry("INV-7", "2024-05-01T10:00:00.000", 300)}));
        ProjectDetailController c(route_args::ProjectDetail{.id = u"P1"_s});
        QVERIFY(c.isLoading());
        QTRY_VERIFY(!c.isLoading());
        QCOMPARE(c.project().name, std::optional(u"Shop"_s));
        QCOMPARE(numbers(c.reportItems()), (QStringList{u"INV-7"_s, u"INV-9"_s, u"INV-8"_s}));
        QCOMPARE(c.accountSummaries().size(), 1);
        QCOMPARE(c.totals().invoiced, 1000.0);
        const QList<FakeServer::Request> &sent = server().requests();
        QStringList paths;
        for (const FakeServer::Request &r : sent)
            paths.append(r.path);
        QCOMPARE(paths,
                 (QStringList{u"/api/v1/project/detail/P1"_s, u"/api/v1/project/report/P1"_s}));
    }

    // A report without its lists keeps what was shown; an id that is no project keeps the empty
    // record and ends the busy state.
    void failuresKeepWhatWasShown()
    {
        server().onJson(u"GET"_s, u"project/detail/P1"_s, 200, detail("P1", "Shop"));
        server().onJson(u"GET"_s, u"project/report/P1"_s, 200,
                        report({entry("INV-1", "2024-05-01T10:00:00.000", 10)}));
        ProjectDetailController c(route_args::ProjectDetail{.id = u"P1"_s});
        QTRY_VERIFY(!c.isLoading());
        QCOMPARE(c.reportItems().size(), 1);
        server().onJson(u"GET"_s, u"project/report/P1"_s, 200, R"({"success":true,"data":{}})");
        c.reload();
        QTRY_VERIFY(!c.isLoading());
        QCOMPARE(c.reportItems().size(), 1);

        server().onJson(u"GET"_s, u"project/detail/nope"_s, 404,
                        R"({"success":false,"message":"Project not found"})");
        server().onJson(u"GET"_s, u"project/report/nope"_s, 404,
                        R"({"success":false,"message":"Project not found"})");
        ProjectDetailController missing(route_args::ProjectDetail{.id = u"nope"_s});
        QTRY_VERIFY(!missing.isLoading());
        QCOMPARE(missing.project().id, std::nullopt);
        QVERIFY(missing.reportItems().isEmpty());
        QVERIFY(m_fixture->toasts().texts().contains(u"Project Data Fetching Failed"_s));
    }

    // Two loads overlapping: the slower first one's answer is dropped, and the busy state lasts
    // until the last of them is over.
    void theLatestLoadDecides()
    {
        server().on(u"GET"_s, u"project/detail/P1"_s,
                    {.body = detail("P1", "Old"), .delayMs = 400});
        server().onJson(u"GET"_s, u"project/report/P1"_s, 200,
                        report({entry("OLD-1", "2024-05-01T10:00:00.000", 10)}));
        server().onJson(u"GET"_s, u"project/detail/P2"_s, 200, detail("P2", "New"));
        server().onJson(u"GET"_s, u"project/report/P2"_s, 200,
                        report({entry("NEW-1", "2024-05-01T10:00:00.000", 10)}));
        ProjectDetailController c(std::nullopt);
        c.getData(u"P1"_s);
        c.getData(u"P2"_s);
        QTRY_COMPARE(c.project().name, std::optional(u"New"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!c.isLoading(), 3000);
        QCOMPARE(c.project().name, std::optional(u"New"_s));
        QCOMPARE(numbers(c.reportItems()), QStringList{u"NEW-1"_s});
    }
};

ORVANE_TEST_MAIN(TstProjectDetailController)
#include "tst_project_detail.moc"
