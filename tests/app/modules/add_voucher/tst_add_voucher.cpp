// The quick receipt or payment as its controller keeps it: the party's open bills asked of the
// server, the amount spread over them, the project split, and the voucher posted with its one
// line, or refused with the reason and nothing sent.
#include "app/modules/add_voucher/controllers/add_voucher_controller.h"
#include "quick_voucher_support.h"
#include "support/page_reply.h"
#include "support/test_main.h"

#include <QSignalSpy>
#include <QTest>
#include <boost/json.hpp>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace voucher_entry_test;

class TstAddVoucher : public QObject
{
    Q_OBJECT
    static constexpr int payment = AddVoucherController::payment;
    static constexpr int receipt = AddVoucherController::receipt;

    static QStringList paying(const AddVoucherController &c)
    {
        QStringList texts;
        for (const PendingBill &bill : c.pendingBills.get())
            texts.append(bill.paying.text);
        return texts;
    }

    static QStringList numbers(const AddVoucherController &c)
    {
        QStringList texts;
        for (const PendingBill &bill : c.pendingBills.get())
            texts.append(bill.number.value_or(QString()));
        return texts;
    }

    static ProjectModel project(const QString &id)
    {
        ProjectModel p;
        p.id = id;
        p.name = u"Project "_s + id;
        return p;
    }

    static boost::json::object bodyOf(const FakeServer::Request &request)
    {
        return boost::json::parse(request.body.toStdString()).as_object();
    }

    std::unique_ptr<SessionFixture> m_fixture;
    voucher_series::FakeSeries m_series;
    std::shared_ptr<void> m_provided;

    FakeServer &server() { return m_fixture->server(); }
    QStringList toasts() const { return m_fixture->toasts().texts(); }

    // Sales due 300, 500, 400 and purchases due 300, 500, 400, each kind sent newest first so
    // that the order shown is the dialog's own.
    void answerBills()
    {
        server().onJson(
            u"GET"_s, u"sale"_s, 200,
            page_reply::of(
                {quick_voucher_test::saleDoc(u"S3"_s, u"INV-3"_s, 400, u"2024-03-03T00:00:00Z"_s),
                 quick_voucher_test::saleDoc(u"S2"_s, u"INV-2"_s, 500, u"2024-03-02T00:00:00Z"_s),
                 quick_voucher_test::saleDoc(u"S1"_s, u"INV-1"_s, 300, u"2024-03-01T00:00:00Z"_s)},
                3));
        server().onJson(u"GET"_s, u"purchase"_s, 200,
                        page_reply::of({quick_voucher_test::purchaseDoc(u"B3"_s, u"PUR-3"_s, 400,
                                                                        u"2024-02-03T00:00:00Z"_s),
                                        quick_voucher_test::purchaseDoc(u"B2"_s, u"PUR-2"_s, 500,
                                                                        u"2024-02-02T00:00:00Z"_s),
                                        quick_voucher_test::purchaseDoc(u"B1"_s, u"PUR-1"_s, 300,
                                                                        u"2024-02-01T00:00:00Z"_s)},
                                       3));
    }
    // A controller opened as `kind` for `party`, its first bills in.
    std::unique_ptr<AddVoucherController> opened(int kind, const std::optional<AccountModel> &party,
                                                 const QString &voucherId = {},
                                                 const QString &projectId = {})
    {
        auto c = std::make_unique<AddVoucherController>();
        c->setDataOnInit(kind, party, voucherId, projectId);
        if (!QTest::qWaitFor([&] { return !c->isLoading(); }))
            return nullptr;
        return c;
    }
    QList<FakeServer::Request> posted(int kind) const
    {
        return m_fixture->requestsTo(u"POST"_s, kind == receipt ? u"receipt"_s : u"payment"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(shop_session::start(*m_fixture));
        m_provided = voucher_series::provideSeries(&m_series);
    }
    void init()
    {
        m_series.series.assign(bothKinds());
        server().clearRequests();
        m_fixture->toasts().clear();
        answerBills();
        server().onJson(u"POST"_s, u"receipt"_s, 201, R"({"success":true,"data":{}})");
        server().onJson(u"POST"_s, u"payment"_s, 201, R"({"success":true,"data":{}})");
    }
    void cleanupTestCase()
    {
        m_provided.reset();
        m_fixture.reset();
    }

    // ---- Bills

    // A receipt asks for the customer's unpaid sales, a payment for the supplier's unpaid
    // purchases, and lists them oldest first; a party without an id asks nothing (never
    // "customer=null").
    void billsAsked_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<AccountModel>("party");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("receipt") << receipt << customer() << u"sale"_s
                                 << u"payment=Due&customer=P1&type=Sales&location=L1"_s
                                 << QStringList{u"INV-1"_s, u"INV-2"_s, u"INV-3"_s};
        QTest::newRow("payment") << payment << supplier() << u"purchase"_s
                                 << u"from=&to=&type=Purchase&supplier=S1&due=1&location=L1"_s
                                 << QStringList{u"PUR-1"_s, u"PUR-2"_s, u"PUR-3"_s};
        AccountModel noId = customer();
        noId.id.reset();
        QTest::newRow("a customer without an id")
            << receipt << noId << u"sale"_s << QString() << QStringList{};
    }
    void billsAsked()
    {
        QFETCH(int, kind);
        QFETCH(AccountModel, party);
        QFETCH(QString, path);
        QFETCH(QString, query);
        QFETCH(QStringList, listed);
        auto c = opened(kind, party);
        QVERIFY(c);
        const QList<FakeServer::Request> asked = m_fixture->requestsTo(u"GET"_s, path);
        QCOMPARE(asked.size(), query.isEmpty() ? 0 : 1);
        if (!query.isEmpty())
            QCOMPARE(asked.at(0).rawQuery, query);
        QCOMPARE(numbers(*c), listed);
        QCOMPARE(paying(*c), QStringList(listed.size(), u"0.0"_s));
    }

    // A tab shows only its own kind's bills, at once and after its fetch; the latest fetch is
    // the one that stands, and the busy state lasts until it has ended.
    void tabsShowTheirOwnKind()
    {
        auto c = opened(payment, supplier());
        QVERIFY(c);
        QCOMPARE(numbers(*c), (QStringList{u"PUR-1"_s, u"PUR-2"_s, u"PUR-3"_s}));
        // The purchases answer slowly: tapping Receipt then Payment then Receipt again, the
        // sales of the last tap stand, never the purchases answered after them.
        server().onJson(
            u"GET"_s, u"purchase"_s, 200,
            page_reply::of(
                {quick_voucher_test::purchaseDoc(u"B9"_s, u"PUR-9"_s, 90, u"2024-01-01"_s)}, 1),
            400);
        c->setKind(receipt);
        QCOMPARE(numbers(*c), QStringList{});
        c->setKind(payment);
        c->setKind(receipt);
        QVERIFY(c->isLoading());
        QTRY_COMPARE(m_fixture->requestsTo(u"GET"_s, u"purchase"_s).size(), 2);
        QTRY_VERIFY(!c->isLoading());
        QTest::qWait(500);
        QCOMPARE(c->voucherKind(), receipt);
        QCOMPARE(numbers(*c), (QStringList{u"INV-1"_s, u"INV-2"_s, u"INV-3"_s}));
        QVERIFY(!c->isLoading());
    }

    // Another party chosen in "Account" lists that party's bills: a payment to one party never
    // settles another's purchases.
    void anotherPartyBringsItsOwnBills()
    {
        auto c = opened(payment, std::nullopt);
        QVERIFY(c);
        QVERIFY(m_fixture->requestsTo(u"GET"_s, u"purchase"_s).isEmpty());
        c->partyAccount = supplier();
        QTRY_COMPARE(numbers(*c), (QStringList{u"PUR-1"_s, u"PUR-2"_s, u"PUR-3"_s}));
        QCOMPARE(m_fixture->requestsTo(u"GET"_s, u"purchase"_s).at(0).rawQuery,
                 u"from=&to=&type=Purchase&supplier=S1&due=1&location=L1"_s);
    }

    // Auto-fill spreads the amount over the bills due 300, 500 and 400, oldest first, at the
    // business's two decimals; the rest keep "0.0".
    void autoFill_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QStringList>("filled");
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<QString>("toast");
        const QStringList untouched{u"0.0"_s, u"0.0"_s, u"0.0"_s};
        QTest::newRow("1000") << receipt << u"1000"_s
                              << QStringList{u"300.00"_s, u"500.00"_s, u"200.00"_s}
                              << u"Remaining 0.0 of 1000.0"_s << QString();
        QTest::newRow("250") << receipt << u"250"_s << QStringList{u"250.00"_s, u"0.0"_s, u"0.0"_s}
                             << u"Remaining 0.0 of 250.0"_s << QString();
        QTest::newRow("1500 leaves 300")
            << payment << u"1500"_s << QStringList{u"300.00"_s, u"500.00"_s, u"400.00"_s}
            << u"Remaining 300.0 of 1500.0"_s << QString();
        QTest::newRow("0") << receipt << u"0"_s << untouched << u"Remaining 0.0 of 0.0"_s
                           << u"Please enter a valid amount"_s;
        QTest::newRow("blank") << payment << QString() << untouched << u"Remaining 0.0 of 0.0"_s
                               << u"Please enter a valid amount"_s;
    }
    void autoFill()
    {
        QFETCH(int, kind);
        QFETCH(QString, amount);
        QFETCH(QStringList, filled);
        QFETCH(QString, remaining);
        QFETCH(QString, toast);
        auto c = opened(kind, kind == receipt ? customer() : supplier());
        QVERIFY(c);
        c->amountController = amount;
        c->autoFillZoz();
        QCOMPARE(paying(*c), filled);
        QCOMPARE(c->billRemainingText(), remaining);
        if (!toast.isEmpty())
            QCOMPARE(toasts().value(0), toast);
    }

    void autoFillWithoutBills_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("toast");
        QTest::newRow("payment") << payment << u"No pending purchase found"_s;
        QTest::newRow("receipt") << receipt << u"No pending sale found"_s;
    }
    void autoFillWithoutBills()
    {
        QFETCH(int, kind);
        QFETCH(QString, toast);
        server().onJson(u"GET"_s, u"sale"_s, 200, page_reply::of({}, 0));
        server().onJson(u"GET"_s, u"purchase"_s, 200, page_reply::of({}, 0));
        auto c = opened(kind, kind == receipt ? customer() : supplier());
        QVERIFY(c);
        c->amountController = u"100"_s;
        c->autoFillZoz();
        QCOMPARE(toasts(), QStringList{toast});
    }

    // ---- Saving

    // From a sale due 100: the amount against the sale's due at four decimals, which the
    // switch or a held Save waives.
    void dueOfTheSale_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("ignore");
        QTest::addColumn<bool>("saved");
        QTest::newRow("100.00004") << u"100.00004"_s << false << true;
        QTest::newRow("100.00005") << u"100.00005"_s << false << false;
        QTest::newRow("100.00005, usage alert ignored") << u"100.00005"_s << true << true;
        QTest::newRow("150, usage alert ignored") << u"150"_s << true << true;
    }
    void dueOfTheSale()
    {
        QFETCH(QString, amount);
        QFETCH(bool, ignore);
        QFETCH(bool, saved);
        server().onJson(u"GET"_s, u"sale"_s, 200,
                        page_reply::of({quick_voucher_test::saleDoc(u"S1"_s, u"INV-1"_s, 100,
                                                                    u"2024-03-01T00:00:00Z"_s)},
                                       1));
        auto c = opened(receipt, customer(), u"S1"_s);
        QVERIFY(c);
        c->paymentAccount = cash();
        c->amountController = amount;
        c->ignoreUsageAlert = ignore;
        QSignalSpy closed(c.get(), &AddVoucherController::saved);
        QCOMPARE(QCoro::waitFor(c->saveHandler()), saved);
        QCOMPARE(posted(receipt).size(), saved ? 1 : 0);
        QCOMPARE(closed.size(), saved ? 1 : 0);
        if (!saved) {
            QCOMPARE(toasts(),
                     QStringList{u"Maximum amound should be due amount of the voucher"_s});
            return;
        }
        const boost::json::object body = bodyOf(posted(receipt).at(0));
        const boost::json::object line = body.at("transactionLines").as_array().at(0).as_object();
        const boost::json::object bill = line.at("bbbmLines").as_array().at(0).as_object();
        QCOMPARE(bill.at("voucher_Id").as_string(), "S1");
        QCOMPARE(bill.at("amountDue").to_number<double>(), 100.0);
        QCOMPARE(bill.at("amountPaid").to_number<double>(), amount.toDouble());
        QCOMPARE(toasts(), QStringList{u"Receipt Voucher has been saved"_s});
    }

    // The receipt sent: one line from the customer to the cash account, its amount as typed and
    // the voucher's total at four decimals, the sale settled, the series of receipts.
    void receiptSent()
    {
        server().onJson(u"GET"_s, u"sale"_s, 200,
                        page_reply::of({quick_voucher_test::saleDoc(u"S1"_s, u"INV-1"_s, 100,
                                                                    u"2024-03-01T00:00:00Z"_s)},
                                       1));
        auto c = opened(receipt, customer(), u"S1"_s);
        QVERIFY(c);
        c->paymentAccount = cash();
        c->amountController = u"10.123456"_s;
        c->narrationController = u"Part payment"_s;
        c->dateController = QDateTime(QDate(2024, 3, 5), QTime(9, 30));
        c->voucherNoController = u"77"_s;
        QVERIFY(QCoro::waitFor(c->saveHandler()));
        QCOMPARE(posted(receipt).size(), 1);
        QVERIFY(posted(payment).isEmpty());
        const boost::json::object body = bodyOf(posted(receipt).at(0));
        QCOMPARE(body.at("finalTotal").to_number<double>(), 10.1235);
        QCOMPARE(body.at("location").as_string(), "L1");
        QCOMPARE(body.at("voucherSeries").as_string(), "RA");
        QCOMPARE(body.at("description").as_string(), "Part payment");
        QVERIFY(body.at("voucherNo").is_null());
        QVERIFY(body.at("_id").is_null());
        const boost::json::array &lines = body.at("transactionLines").as_array();
        QCOMPARE(lines.size(), 1u);
        const boost::json::object &line = lines.at(0).as_object();
        QCOMPARE(line.at("amount").to_number<double>(), 10.123456);
        QCOMPARE(line.at("name").as_string(), "Anjali");
        QCOMPARE(line.at("from").as_object().at("_id").as_string(), "P1");
        QCOMPARE(line.at("to").as_object().at("_id").as_string(), "C1");
        QCOMPARE(line.at("narration").as_string(), "Part payment");
        QCOMPARE(line.at("isBbbmEnabled").as_bool(), true);
        QCOMPARE(line.at("isProjectWiseEnabled").as_bool(), false);
        QVERIFY(line.at("projectLines").as_array().empty());
        QVERIFY(line.at("costCentreLines").as_array().empty());
        const boost::json::object &bill = line.at("bbbmLines").as_array().at(0).as_object();
        QCOMPARE(bill.at("voucher_No").as_string(), "INV-1");
        QCOMPARE(bill.at("voucherType").as_string(), "Sales");
        QVERIFY(bill.at("_id").is_null());
        QVERIFY(bill.at("childTransaction").is_null());
    }

    // A payment goes from the paying account to the supplier, its bills as the user gave them;
    // a bill left at 0 is not settled, and the voucher's own bill gets nothing on its own then.
    void paymentSent()
    {
        auto c = opened(payment, supplier(), u"B1"_s);
        QVERIFY(c);
        c->paymentAccount = bank();
        c->amountController = u"600"_s;
        c->setPaying(1, u"450"_s);
        QVERIFY(QCoro::waitFor(c->saveHandler()));
        const boost::json::object body = bodyOf(posted(payment).at(0));
        const boost::json::object &line = body.at("transactionLines").as_array().at(0).as_object();
        QCOMPARE(line.at("from").as_object().at("_id").as_string(), "B1");
        QCOMPARE(line.at("to").as_object().at("_id").as_string(), "S1");
        QCOMPARE(body.at("voucherSeries").as_string(), "PA");
        const boost::json::array &bills = line.at("bbbmLines").as_array();
        QCOMPARE(bills.size(), 1u);
        QCOMPARE(bills.at(0).as_object().at("voucher_Id").as_string(), "B2");
        QCOMPARE(bills.at(0).as_object().at("amountPaid").to_number<double>(), 450.0);
        QCOMPARE(bills.at(0).as_object().at("voucherType").as_string(), "Purchases");
        QCOMPARE(toasts(), QStringList{u"Payment Voucher has been saved"_s});
    }

    // Each refusal names what is wrong and sends nothing.
    void refusals_data()
    {
        QTest::addColumn<bool>("withCash");
        QTest::addColumn<bool>("partyWithId");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QStringList>("bills");
        QTest::addColumn<bool>("ignore");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("refusal");
        const QStringList none{u"0.0"_s, u"0.0"_s, u"0.0"_s};
        QTest::newRow("no paying account") << false << true << u"100"_s << none << false
                                           << QString() << u"Please Select From & To Accounts"_s;
        QTest::newRow("a party without an id")
            << true << false << u"100"_s << none << false << QString()
            << u"Please Select From & To Accounts"_s;
        QTest::newRow("amount 0") << true << true << u"0"_s << none << false << QString()
                                  << u"Please enter a valid amount"_s;
        QTest::newRow("amount \".\"") << true << true << u"."_s << none << false << QString()
                                      << u"Enter a valid number in Amount"_s;
        QTest::newRow("a bill's amount \".\"")
            << true << true << u"100"_s << QStringList{u"0.0"_s, u"."_s, u"0.0"_s} << false
            << QString() << u"Enter a valid number in Paying of line 2"_s;
        QTest::newRow("bills above the amount")
            << true << true << u"500"_s << QStringList{u"300"_s, u"300"_s, u"0.0"_s} << false
            << QString() << u"The bills come to 600.00, more than the amount 500.00"_s;
        QTest::newRow("bills above the amount, usage alert ignored")
            << true << true << u"500"_s << QStringList{u"300"_s, u"300"_s, u"0.0"_s} << true
            << QString() << u"The bills come to 600.00, more than the amount 500.00"_s;
        QTest::newRow("a bill above its due")
            << true << true << u"1000"_s << QStringList{u"350"_s, u"0.0"_s, u"0.0"_s} << false
            << QString() << u"The amount paid on bill INV-1 is more than its due 300.00"_s;
        QTest::newRow("a date that is no date")
            << true << true << u"100"_s << none << false << u"31-02-2024 10:00"_s
            << u"Enter a valid date and time in Date"_s;
    }
    void refusals()
    {
        QFETCH(bool, withCash);
        QFETCH(bool, partyWithId);
        QFETCH(QString, amount);
        QFETCH(QStringList, bills);
        QFETCH(bool, ignore);
        QFETCH(QString, date);
        QFETCH(QString, refusal);
        AccountModel party = customer();
        if (!partyWithId)
            party.id.reset();
        auto c = opened(receipt, party);
        QVERIFY(c);
        if (withCash)
            c->paymentAccount = cash();
        c->amountController = amount;
        c->ignoreUsageAlert = ignore;
        for (qsizetype i = 0; i < bills.size() && i < c->pendingBills.size(); ++i)
            c->setPaying(i, bills.at(i));
        if (!date.isEmpty())
            c->dateController = QDateTime();
        QVERIFY(!QCoro::waitFor(c->saveHandler()));
        QCOMPARE(toasts(), QStringList{refusal});
        QVERIFY(posted(receipt).isEmpty());
    }

    // A bill given more than its due passes when the user ignores the usage alert.
    void aBillAboveItsDueIgnored()
    {
        auto c = opened(receipt, customer());
        QVERIFY(c);
        c->paymentAccount = cash();
        c->amountController = u"1000"_s;
        c->setPaying(0, u"350"_s);
        c->ignoreUsageAlert = true;
        QVERIFY(QCoro::waitFor(c->saveHandler()));
        const boost::json::object body = bodyOf(posted(receipt).at(0));
        const auto &bill = body.at("transactionLines")
                               .as_array()
                               .at(0)
                               .as_object()
                               .at("bbbmLines")
                               .as_array()
                               .at(0)
                               .as_object();
        QCOMPARE(bill.at("amountPaid").to_number<double>(), 350.0);
    }

    // A post the server refuses keeps everything; the next fetch puts the bills' amounts back.
    void aRefusedPostKeepsTheAmounts()
    {
        server().onJson(u"POST"_s, u"receipt"_s, 400, R"({"success":false,"message":"Locked"})");
        auto c = opened(receipt, customer());
        QVERIFY(c);
        c->paymentAccount = cash();
        c->amountController = u"400"_s;
        c->setPaying(1, u"400"_s);
        QSignalSpy closed(c.get(), &AddVoucherController::saved);
        QVERIFY(!QCoro::waitFor(c->saveHandler()));
        QCOMPARE(closed.size(), 0);
        QVERIFY(!c->isLoading());
        QCOMPARE(c->amountController(), u"400"_s);
        c->setKind(receipt);
        QTRY_VERIFY(!c->isLoading());
        QCOMPARE(paying(*c), (QStringList{u"0.0"_s, u"400.0"_s, u"0.0"_s}));
    }

    // ---- Projects

    // The project entry row against a voucher of 100.
    void projectLines_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<bool>("withProject");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("120 on 100") << u"100"_s << QStringList{} << true << u"120"_s
                                    << u"Please enter a amount less than or equal to salary"_s;
        QTest::newRow("a second line after 100")
            << u"100"_s << QStringList{u"100"_s} << true << u"1"_s << u"Amount fully used"_s;
        QTest::newRow("no voucher amount")
            << QString() << QStringList{} << true << u"10"_s << u"Amount filed are required"_s;
        QTest::newRow("no project") << u"100"_s << QStringList{} << false << u"10"_s
                                    << u"Project and amount fileds are required"_s;
        QTest::newRow("60 then 40")
            << u"100"_s << QStringList{u"60"_s} << true << u"40"_s << QString();
    }
    void projectLines()
    {
        QFETCH(QString, amount);
        QFETCH(QStringList, added);
        QFETCH(bool, withProject);
        QFETCH(QString, next);
        QFETCH(QString, refusal);
        auto c = opened(receipt, customer());
        QVERIFY(c);
        c->amountController = amount;
        for (const QString &each : added) {
            c->chooseProject(project(u"J1"_s));
            c->setProjectAmount(each);
            QVERIFY(c->addProjectWiseLineHandler());
        }
        if (withProject)
            c->chooseProject(project(u"J2"_s));
        c->setProjectAmount(next);
        QCOMPARE(c->addProjectWiseLineHandler(), refusal.isEmpty());
        QCOMPARE(toasts(), refusal.isEmpty() ? QStringList{} : QStringList{refusal});
        QCOMPARE(c->projectLines.size(), added.size() + (refusal.isEmpty() ? 1 : 0));
    }

    // A project chosen is offered what the lines before it leave.
    void aChosenProjectIsOfferedTheRest()
    {
        auto c = opened(receipt, customer());
        QVERIFY(c);
        c->amountController = u"100"_s;
        c->chooseProject(project(u"J1"_s));
        c->setProjectAmount(u"60"_s);
        QVERIFY(c->addProjectWiseLineHandler());
        c->chooseProject(project(u"J2"_s));
        QCOMPARE(c->projectAmount(), u"40.0"_s);
        QCOMPARE(c->projectRemainingText(), u"Remaining 40.0 of 100.0"_s);
    }

    // Opened from a project as a receipt: the whole amount goes to that project.
    void fromAProject()
    {
        auto c = opened(receipt, customer(), QString(), u"PR1"_s);
        QVERIFY(c);
        c->paymentAccount = cash();
        c->amountController = u"250"_s;
        QVERIFY(QCoro::waitFor(c->saveHandler()));
        const boost::json::object body = bodyOf(posted(receipt).at(0));
        const auto &line = body.at("transactionLines").as_array().at(0).as_object();
        QCOMPARE(line.at("isProjectWiseEnabled").as_bool(), true);
        const auto &projects = line.at("projectLines").as_array();
        QCOMPARE(projects.size(), 1u);
        QCOMPARE(projects.at(0).as_object().at("project").as_object().at("_id").as_string(), "PR1");
        QCOMPARE(projects.at(0).as_object().at("amount").to_number<double>(), 250.0);
    }

    // The opener hears of the close once, however the dialog went.
    void theOpenerHearsOnce()
    {
        int heard = 0;
        {
            AddVoucherController c;
            c.setDataOnInit(payment, supplier(), {}, {}, [&heard] { ++heard; });
            QTRY_VERIFY(!c.isLoading());
        }
        QCOMPARE(heard, 1);
    }
};

ORVANE_TEST_MAIN(TstAddVoucher)
#include "tst_add_voucher.moc"
