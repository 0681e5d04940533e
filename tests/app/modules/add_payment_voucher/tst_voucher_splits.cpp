// A voucher line's splits as their dialogs keep them: the party's open bills asked of the server
// (a payment's unpaid purchases, a receipt's unpaid sales) with what each settles, the shares of
// cost centres, and the voucher's save checking every split against its line as it stands.
#include "app/data/json/codec.h"
#include "app/modules/add_journal/controllers/add_journal_controller.h"
#include "app/modules/add_payment_voucher/controllers/add_payment_voucher_controller.h"
#include "app/modules/add_payment_voucher/shared/bill_wise_entry.h"
#include "app/modules/add_payment_voucher/shared/cost_centre_wise_entry.h"
#include "app/modules/add_receipt_voucher/controllers/add_receipt_voucher_controller.h"
#include "support/page_reply.h"
#include "support/test_main.h"
#include "voucher_entry_test_support.h"

#include <QTest>
#include <boost/json.hpp>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace voucher_entry_test;
using transaction_model::BbbmLine;
using transaction_model::CostCentreLine;

namespace {

QByteArray purchaseDoc(const QString &id, const QString &number, double due)
{
    return "{\"_id\":\"" + id.toUtf8() + "\",\"voucherNo\":\"" + number.toUtf8() +
           "\",\"isPurchaseReturn\":false,\"isPaid\":false,"
           "\"purchaseDate\":\"2024-03-01T10:00:00.000\",\"dueAmount\":" +
           QByteArray::number(due) + "}";
}

QByteArray saleDoc(const QString &id, const QString &number, double due)
{
    return "{\"_id\":\"" + id.toUtf8() + "\",\"invoiceNo\":\"" + number.toUtf8() +
           "\",\"isSaleReturn\":false,\"isQuotation\":false,\"isPaid\":false,\"status\":\"final\","
           "\"paymentStatus\":\"due\",\"saleType\":\"Sales\","
           "\"taxableValue\":0,\"taxValue\":0,\"discount\":0,\"finalTotal\":0,"
           "\"roundOffAmount\":0,\"saleDate\":\"2024-03-02T11:00:00.000\",\"dueAmount\":" +
           QByteArray::number(due) + "}";
}

VoucherLine lineOf(const AccountModel &account, double amount)
{
    VoucherLine line;
    line.account = account;
    line.amount = EntryFigure(amount);
    return line;
}

BbbmLine settled(const QString &id, const QString &number, double due, double paid)
{
    BbbmLine b;
    b.voucherId = id;
    b.voucherNo = number;
    b.amountDue = due;
    b.amountPaid = paid;
    b.voucherType = u"Purchases"_s;
    return b;
}

CostCentreModel centre(const QString &id)
{
    CostCentreModel c;
    c.id = id;
    c.name = u"Centre "_s + id;
    return c;
}

CostCentreLine share(const QString &id, double amount)
{
    CostCentreLine s;
    s.costCentre = centre(id);
    s.amount = amount;
    s.narration = QString();
    return s;
}

const QDateTime openedAt(QDate(2024, 3, 5), QTime(9, 0));

} // namespace

class TstVoucherSplits : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    voucher_series::FakeSeries m_series;
    std::shared_ptr<void> m_provided;

    FakeServer &server() { return m_fixture->server(); }
    QStringList toasts() const { return m_fixture->toasts().texts(); }

    // Three open bills of the supplier, or two unpaid sales of the customer.
    void answerBills()
    {
        server().onJson(u"GET"_s, u"purchase"_s, 200,
                        page_reply::of({purchaseDoc(u"B1"_s, u"PUR-1"_s, 500),
                                        purchaseDoc(u"B2"_s, u"PUR-2"_s, 700),
                                        purchaseDoc(u"B3"_s, u"PUR-3"_s, 300)},
                                       3));
        server().onJson(
            u"GET"_s, u"sale"_s, 200,
            page_reply::of({saleDoc(u"S1"_s, u"INV-1"_s, 400), saleDoc(u"S2"_s, u"INV-2"_s, 250)},
                           2));
    }
    std::unique_ptr<BillWiseEntryController> fetched(bool receipt, const VoucherLine &line,
                                                     double amount)
    {
        auto c = std::make_unique<BillWiseEntryController>(BillWiseKind{.receipt = receipt}, line,
                                                           amount, openedAt, 2);
        QCoro::waitFor(c->getPendingDuesList());
        return c;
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
        m_fixture->seed();
        server().clearRequests();
        m_fixture->toasts().clear();
        answerBills();
        server().onJson(u"POST"_s, u"payment"_s, 201, R"({"success":true,"data":{}})");
        server().onJson(u"POST"_s, u"journal"_s, 201, R"({"success":true,"data":{}})");
    }
    void cleanupTestCase()
    {
        m_provided.reset();
        m_fixture.reset();
    }

    // ---- Bills

    // A payment asks for the supplier's unpaid purchases, a receipt for the customer's unpaid
    // sales, each at the selected location with its keys in the server's order; a party
    // without an id asks nothing (never "supplier=null").
    void billsAsked_data()
    {
        QTest::addColumn<bool>("receipt");
        QTest::addColumn<AccountModel>("party");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("payment") << false << supplier() << u"purchase"_s
                                 << u"from=&to=&type=Purchase&supplier=S1&due=1&location=L1"_s
                                 << QStringList{u"PUR-1"_s, u"PUR-2"_s, u"PUR-3"_s};
        QTest::newRow("receipt") << true << customer() << u"sale"_s
                                 << u"payment=Due&customer=P1&type=Sales&location=L1"_s
                                 << QStringList{u"INV-1"_s, u"INV-2"_s};
        AccountModel noId = supplier();
        noId.id.reset();
        QTest::newRow("a supplier without an id")
            << false << noId << u"purchase"_s << QString() << QStringList{};
    }
    void billsAsked()
    {
        QFETCH(bool, receipt);
        QFETCH(AccountModel, party);
        QFETCH(QString, path);
        QFETCH(QString, query);
        QFETCH(QStringList, numbers);
        auto c = fetched(receipt, lineOf(party, 1000), 1000);
        const QList<FakeServer::Request> asked = m_fixture->requestsTo(u"GET"_s, path);
        QCOMPARE(asked.size(), query.isEmpty() ? 0 : 1);
        if (!query.isEmpty())
            QCOMPARE(asked.at(0).rawQuery, query);
        QStringList shown;
        for (const PendingBill &bill : c->pendingBills.get())
            shown.append(bill.number.value_or(QString()));
        QCOMPARE(shown, numbers);
        QVERIFY(!c->isLoading());
        for (const PendingBill &bill : c->pendingBills.get())
            QCOMPARE(bill.paying.text, u"0.0"_s);
    }

    // The amounts typed against the line's: what remains, the usage refusal a long press
    // passes, and the allocation stored, each bill's share to four decimals.
    void allocation_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("longPress");
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QList<double>>("paid");
        // The bills are due 500, 700 and 300.
        QTest::newRow("600 of 1000")
            << QStringList{u"0"_s, u"600"_s} << false << u"Remaining 400.0 of 1000.00"_s
            << u"Amount paying is not fully used / Over used"_s << QList<double>{};
        QTest::newRow("600 of 1000, held")
            << QStringList{u"0"_s, u"600"_s} << true << u"Remaining 400.0 of 1000.00"_s << QString()
            << QList<double>{600};
        QTest::newRow("1200 of 1000, held")
            << QStringList{u"500"_s, u"700"_s} << true << u"Remaining -200.0 of 1000.00"_s
            << u"Amount paying is not fully used / Over used"_s << QList<double>{};
        QTest::newRow("400.00004 and 600")
            << QStringList{u"400.00004"_s, u"600"_s} << false << u"Remaining -0.00004 of 1000.00"_s
            << QString() << QList<double>{400, 600};
        QTest::newRow("a lone point names its bill")
            << QStringList{u"600"_s, u"."_s} << true << u"Remaining 400.0 of 1000.00"_s
            << u"Enter a valid number in Paying of line 2"_s << QList<double>{};
        QTest::newRow("more than the bill owes")
            << QStringList{u"600"_s, u"100"_s, u"300"_s} << false << u"Remaining 0.0 of 1000.00"_s
            << u"The amount paid on bill PUR-1 is more than its due 500.00"_s << QList<double>{};
        QTest::newRow("a bill left at 0 settles nothing")
            << QStringList{u"400"_s, u"600"_s, u"0"_s} << false << u"Remaining 0.0 of 1000.00"_s
            << QString() << QList<double>{400, 600};
    }
    void allocation()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, longPress);
        QFETCH(QString, remaining);
        QFETCH(QString, refusal);
        QFETCH(QList<double>, paid);
        auto c = fetched(false, lineOf(supplier(), 1000), 1000);
        for (qsizetype i = 0; i < typed.size(); ++i)
            c->setPaying(i, typed.at(i));
        QCOMPARE(c->remainingText(), remaining);
        const std::optional<QList<BbbmLine>> saved = c->saveDueBillsAmountHandler(longPress);
        QCOMPARE(saved.has_value(), refusal.isEmpty());
        QCOMPARE(toasts(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        if (!saved)
            return;
        QList<double> amounts;
        for (const BbbmLine &b : *saved)
            amounts.append(b.amountPaid);
        QCOMPARE(amounts, paid);
    }

    // A settled bill as the server receives it.
    void settledBillKeys()
    {
        auto c = fetched(false, lineOf(supplier(), 700), 700);
        c->setPaying(1, u"700"_s);
        const std::optional<QList<BbbmLine>> saved = c->saveDueBillsAmountHandler();
        QVERIFY(saved && saved->size() == 1);
        const boost::json::object sent = codec::write(saved->at(0));
        QStringList keys;
        for (const auto &entry : sent)
            keys.append(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())));
        QCOMPARE(keys,
                 (QStringList{u"voucher_Id"_s, u"voucher_No"_s, u"amountDue"_s, u"amountPaid"_s,
                              u"_id"_s, u"voucherType"_s, u"childTransaction"_s}));
        const auto text = [&sent](const char *key) {
            const boost::json::string &value = sent.at(key).as_string();
            return QString::fromUtf8(value.data(), qsizetype(value.size()));
        };
        QCOMPARE(text("voucher_Id"), u"B2"_s);
        QCOMPARE(text("voucher_No"), u"PUR-2"_s);
        QCOMPARE(sent.at("amountDue").to_number<double>(), 700.0);
        QCOMPARE(sent.at("amountPaid").to_number<double>(), 700.0);
        QVERIFY(sent.at("_id").is_null() && sent.at("childTransaction").is_null());
        QCOMPARE(text("voucherType"), u"Purchases"_s);
        auto r = fetched(true, lineOf(customer(), 250), 250);
        r->setPaying(1, u"250"_s);
        QCOMPARE(r->saveDueBillsAmountHandler()->at(0).voucherType, u"Sales"_s);
    }

    // An edited line shows its saved allocation before anything is asked; fetching then keeps
    // the saved bills the server no longer returns, in front, and puts every amount back to
    // the saved one or "0.0".
    void savedAllocation()
    {
        VoucherLine line = lineOf(supplier(), 900);
        line.isBbbmEnabled = true;
        line.bbbmLines =
            QList{settled(u"B0"_s, u"PUR-0"_s, 200, 200), settled(u"B2"_s, u"PUR-2"_s, 700, 700)};
        BillWiseEntryController c(BillWiseKind{}, line, 900, openedAt, 2);
        c.restoreSaved();
        QCOMPARE(c.pendingBills.size(), 2);
        QCOMPARE(c.pendingBills.at(0).date, openedAt);
        QCOMPARE(c.pendingBills.at(1).paying.text, u"700.0"_s);
        QVERIFY(server().requests().isEmpty());

        c.setPaying(1, u"650"_s);
        QCoro::waitFor(c.getPendingDuesList());
        QStringList numbers, amounts;
        for (const PendingBill &bill : c.pendingBills.get()) {
            numbers.append(bill.number.value_or(QString()));
            amounts.append(bill.paying.text);
        }
        QCOMPARE(numbers, (QStringList{u"PUR-0"_s, u"PUR-1"_s, u"PUR-2"_s, u"PUR-3"_s}));
        QCOMPARE(amounts, (QStringList{u"200.0"_s, u"0.0"_s, u"700.0"_s, u"0.0"_s}));
    }

    // ---- Cost centres

    // Only the eight heads, written as the server writes them, call for a split.
    void costCentreHeads_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("splits");
        QTest::newRow("Indirect Expenses") << u"Indirect Expenses"_s << true;
        QTest::newRow("Fixed Assets") << u"Fixed Assets"_s << true;
        QTest::newRow("Expenses (Direct/Mfg.)") << u"Expenses (Direct/Mfg.)"_s << true;
        QTest::newRow("another case") << u"indirect expenses"_s << false;
        QTest::newRow("a party") << u"sundry-debtors"_s << false;
    }
    void costCentreHeads()
    {
        QFETCH(QString, type);
        QFETCH(bool, splits);
        QCOMPARE(CostCentreWiseEntryController::callsForSplit(account(u"A"_s, u"A"_s, type)),
                 splits);
        QVERIFY(!CostCentreWiseEntryController::callsForSplit(std::nullopt));
    }

    // A share needs a cost centre, a positive number and a cost centre not yet taken; the
    // category stays for the next one.
    void costCentreAdding_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no cost centre") << QString() << u"10"_s << u"Cost centre is not selected"_s;
        QTest::newRow("a blank amount") << u"K2"_s << QString() << u"Amount is not valid"_s;
        QTest::newRow("0") << u"K2"_s << u"0"_s << u"Amount is not valid"_s;
        QTest::newRow("text") << u"K2"_s << u"abc"_s << u"Enter a valid number in Amount"_s;
        QTest::newRow("taken already") << u"K1"_s << u"5"_s << u"Cost centre already added"_s;
        QTest::newRow("added") << u"K2"_s << u"40"_s << QString();
    }
    void costCentreAdding()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, amount);
        QFETCH(QString, refusal);
        CostCentreWiseEntryController c(2);
        c.open({share(u"K1"_s, 60)});
        CostCategoryModel category;
        category.id = u"G1"_s;
        category.name = u"Marketing"_s;
        c.chooseCategory(category);
        if (!chosen.isEmpty())
            c.chooseCentre(centre(chosen));
        c.costCentreAmountText = amount;
        QCOMPARE(c.addCostCentreButtonHandler(), refusal.isEmpty());
        QCOMPARE(toasts(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        QCOMPARE(c.dialogCostCentreLines.size(), refusal.isEmpty() ? 2 : 1);
        QCOMPARE(c.selectedCostCategory().id, std::optional<QString>(u"G1"_s));
        if (refusal.isEmpty()) {
            QVERIFY(!c.selectedCostCentre().id);
            QVERIFY(c.costCentreAmountText().isEmpty());
            QCOMPARE(c.remainingText(100), u"Remaining 0.0 of 100.00"_s);
        }
    }

    // Save takes the shares once they come to the row's amount, both to four decimals, and
    // empties the dialog for the next row.
    void costCentreSave_data()
    {
        QTest::addColumn<QList<CostCentreLine>>("shares");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<bool>("saves");
        QTest::newRow("400 and 600") << QList{share(u"K1"_s, 400), share(u"K2"_s, 600)} << 1000.0
                                     << u"Remaining 0.0 of 1000.00"_s << true;
        QTest::newRow("33.33 three times")
            << QList{share(u"K1"_s, 33.33), share(u"K2"_s, 33.33), share(u"K3"_s, 33.33)} << 100.0
            << u"Remaining 0.01 of 100.00"_s << false;
        QTest::newRow("to the fourth decimal")
            << QList{share(u"K1"_s, 33.3333), share(u"K2"_s, 33.3333), share(u"K3"_s, 33.3334)}
            << 100.0 << u"Remaining 0.0 of 100.00"_s << true;
        QTest::newRow("99.99996 counts as 100")
            << QList{share(u"K1"_s, 50), share(u"K2"_s, 49.99996)} << 100.0
            << u"Remaining 0.00004 of 100.00"_s << true;
        QTest::newRow("over") << QList{share(u"K1"_s, 120)} << 100.0
                              << u"Remaining -20.0 of 100.00"_s << false;
        QTest::newRow("nothing of nothing")
            << QList<CostCentreLine>{} << 0.0 << u"Remaining 0.0 of 0.00"_s << true;
    }
    void costCentreSave()
    {
        QFETCH(QList<CostCentreLine>, shares);
        QFETCH(double, amount);
        QFETCH(QString, remaining);
        QFETCH(bool, saves);
        CostCentreWiseEntryController c(2);
        c.open(shares);
        QCOMPARE(c.remainingText(amount), remaining);
        const std::optional<QList<CostCentreLine>> saved = c.saveCostCentreButtonHandler(amount);
        QCOMPARE(saved.has_value(), saves);
        if (saves) {
            QCOMPARE(*saved, shares);
            QVERIFY(c.dialogCostCentreLines.isEmpty());
        } else {
            QCOMPARE(toasts(), QStringList{u"Amount paying is not fully used / Over used"_s});
            QCOMPARE(c.dialogCostCentreLines.get(), shares);
        }
    }

    // ---- The save

    // A split made for a line goes out only while it still comes to the line's amount: an
    // amount changed afterwards is refused, naming the line, and nothing is sent.
    void splitsCheckedAtSave_data()
    {
        QTest::addColumn<bool>("journal");
        QTest::addColumn<QString>("split");
        QTest::addColumn<QString>("amountNow");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("cost centres, amount unchanged")
            << false << u"costCentres"_s << u"100"_s << QString();
        QTest::newRow("cost centres, amount raised")
            << false << u"costCentres"_s << u"120"_s
            << u"The cost centres of line 1 come to 100.00, not 120.00"_s;
        QTest::newRow("projects, amount lowered")
            << false << u"projects"_s << u"90"_s
            << u"The projects of line 1 come to 100.00, not 90.00"_s;
        QTest::newRow("bills above the amount lowered")
            << false << u"bills"_s << u"50"_s
            << u"The bills of line 1 come to 100.00, more than 50.00"_s;
        QTest::newRow("bills short of the amount raised")
            << false << u"bills"_s << u"150"_s << QString();
        QTest::newRow("a journal's cost centres")
            << true << u"costCentres"_s << u"80"_s
            << u"The cost centres of line 1 come to 100.00, not 80.00"_s;
    }
    void splitsCheckedAtSave()
    {
        QFETCH(bool, journal);
        QFETCH(QString, split);
        QFETCH(QString, amountNow);
        QFETCH(QString, refusal);
        std::unique_ptr<VoucherEntryController> c;
        if (journal)
            c = std::make_unique<AddJournalController>();
        else
            c = std::make_unique<AddPaymentVoucherController>();
        c->start(false, std::nullopt, {});
        c->paymentAccount.setValue(cash());
        const AccountModel rent = account(u"R1"_s, u"Rent"_s, u"Indirect Expenses"_s);
        VoucherLine line = lineOf(rent, 100);
        if (split == u"costCentres") {
            line.costCentreLines = {share(u"K1"_s, 60), share(u"K2"_s, 40)};
        } else if (split == u"bills") {
            line.isBbbmEnabled = true;
            line.bbbmLines = QList{settled(u"B1"_s, u"PUR-1"_s, 500, 100)};
        } else {
            transaction_model::ProjectLine p;
            p.amount = 100;
            line.projectLines = {p};
            line.isProjectWiseEnabled = true;
        }
        QList<VoucherLine> lines{line};
        if (journal) {
            VoucherLine other = lineOf(cash(), 100);
            other.side = voucher_line::credit.toString();
            lines.append(other);
        }
        c->lines.assign(lines);
        c->setLineAmount(0, amountNow);
        if (journal)
            c->setLineAmount(1, amountNow);
        const bool saved = QCoro::waitFor(c->saveHandler());
        QCOMPARE(saved, refusal.isEmpty());
        if (!refusal.isEmpty()) {
            QCOMPARE(toasts().value(0), refusal);
            QVERIFY(
                m_fixture->requestsTo(u"POST"_s, journal ? u"journal"_s : u"payment"_s).isEmpty());
        }
    }

    // The entry row's split belongs to the account it was made for: choosing another account
    // drops it, the same account again keeps it.
    void entrySplitFollowsItsAccount()
    {
        AddPaymentVoucherController c;
        c.start(false, std::nullopt, {});
        const AccountModel rent = account(u"R1"_s, u"Rent"_s, u"Indirect Expenses"_s);
        c.setEntryAccount(rent);
        c.entryLine.update([](VoucherLine &row) { row.costCentreLines = {share(u"K1"_s, 10)}; });
        c.setEntryAccount(rent);
        QCOMPARE(c.entryLine().costCentreLines.size(), 1);
        c.setEntryAccount(account(u"R2"_s, u"Power"_s, u"Indirect Expenses"_s));
        QVERIFY(c.entryLine().costCentreLines.isEmpty());
    }
};

ORVANE_TEST_MAIN(TstVoucherSplits)
#include "tst_voucher_splits.moc"
