#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "support/session_fixture.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QTest>

#include <QCoroSignal>
#include <QCoroTask>
#include <QTimer>

namespace {

// A bill of 1000 with the cash account "CASH" configured and the default customer "D1".
std::unique_ptr<PosV2Controller> billOf1000()
{
    auto c = std::make_unique<PosV2Controller>();
    c->decimalPoints = 2;
    ProductModel p;
    p.id = u"P1"_qs;
    ProductVariationModel v;
    v.id = u"V1"_qs;
    v.salePriceInc = 1000;
    c->addProductHandler(p, v);
    c->cashAccountId.set(u"CASH"_qs);
    AccountModel customer;
    customer.id = u"D1"_qs;
    c->defaultCustomer.set(customer);
    return c;
}

TransactionModel lineOf(double amount, bool isChild = false)
{
    TransactionModel line;
    line.name = u"Bank"_qs;
    line.amount = amount;
    if (isChild)
        line.isChild = true;
    return line;
}

} // namespace

class TstPosV2Payments : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    ToastRecorder m_toasts;

private Q_SLOTS:
    // Every line records who took it: the user signed in, "U1".
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        SessionSeed seed;
        seed.userId = u"U1"_qs;
        m_fixture->seed(seed);
        m_toasts.clear();
    }
    void cleanup() { m_fixture.reset(); }

    void accountPayments_data()
    {
        QTest::addColumn<double>("alreadyPaid"); // one loaded line of this, 0: none
        QTest::addColumn<QString>("received");
        QTest::addColumn<double>("newLine"); // 0: no line added
        QTest::addColumn<QString>("receivedAfter");
        QTest::addColumn<QString>("message"); // error, empty: none
        QTest::newRow("part of the bill") << 0.0 << u"300"_qs << 300.0 << u"0"_qs << QString();
        QTest::newRow("more than the bill") << 0.0 << u"1500"_qs << 1000.0 << u"0"_qs << QString();
        QTest::newRow("the rest") << 400.0 << u"1500"_qs << 600.0 << u"0"_qs << QString();
        QTest::newRow("already covered") << 1000.0 << u"200"_qs << 0.0 << u"0"_qs
                                         << u"Payment already added for the grand total"_qs;
        QTest::newRow("nothing received, covered")
            << 1000.0 << u"0"_qs << 0.0 << u"0"_qs
            << u"Payment already added for the grand total"_qs;
        QTest::newRow("nothing received, due")
            << 0.0 << u" "_qs << 0.0 << u" "_qs << u"Please Enter Received Amount"_qs;
        QTest::newRow("a lone point")
            << 0.0 << u"."_qs << 0.0 << u"."_qs << u"Please Enter Received Amount"_qs;
    }
    void accountPayments()
    {
        QFETCH(double, alreadyPaid);
        QFETCH(QString, received);
        QFETCH(double, newLine);
        QFETCH(QString, message);
        auto c = billOf1000();
        if (alreadyPaid != 0)
            c->paymentLines.append(lineOf(alreadyPaid));
        const qsizetype before = c->paymentLines.size();
        c->amountReceivedController.setValue(received);
        QCoro::waitFor(c->addPaymentLineHandler(u"BANK"_qs, u"State Bank"_qs));
        QTEST(c->amountReceivedController.value(), "receivedAfter");
        if (newLine == 0) {
            QCOMPARE(c->paymentLines.size(), before);
        } else {
            QCOMPARE(c->paymentLines.size(), before + 1);
            const TransactionModel &line = c->paymentLines.get().last();
            QCOMPARE(line.amount, newLine);
            QCOMPARE(line.name, u"State Bank"_qs);
            QCOMPARE(line.to->id, u"BANK"_qs);
            QCOMPARE(line.from->id, u"D1"_qs);
            QCOMPARE(line.addedBy->id, u"U1"_qs);
            QCOMPARE(c->balanceAmount(), 1000 - alreadyPaid - newLine);
        }
        if (!message.isEmpty())
            QVERIFY(m_toasts.contains(AlertType::error, message));
        // No customer was chosen: the default one is applied first.
        QVERIFY(m_toasts.contains(AlertType::success, u"Default customer has been applied"_qs));
        QCOMPARE(c->selectedCustomer().id, u"D1"_qs);
    }

    void noCustomerAtAll()
    {
        auto c = billOf1000();
        c->defaultCustomer.set(AccountModel{});
        c->amountReceivedController.setValue(u"300"_qs);
        QCoro::waitFor(c->addPaymentLineHandler(u"BANK"_qs, u"State Bank"_qs));
        QVERIFY(c->paymentLines.isEmpty());
        QCOMPARE(m_toasts.texts(), QStringList{u"Please select a customer"_qs});
    }

    void advanceBalance()
    {
        auto c = billOf1000();
        AccountModel customer;
        customer.id = u"C7"_qs;
        c->selectedCustomer.set(customer);
        c->amountReceivedController.setValue(u"250"_qs);
        QCoro::waitFor(c->addPaymentLineHandler(QString(), u"Advance Balance"_qs));
        QCOMPARE(c->paymentLines.size(), 1);
        QCOMPARE(c->paymentLines.at(0).from->id, u"C7"_qs);
        QCOMPARE(c->paymentLines.at(0).to->id, u"C7"_qs);
        QVERIFY(m_toasts.isEmpty());
    }

    void quickSales_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("withLine"); // a line is there before
        QTest::addColumn<bool>("saves");    // what the save reports
        QTest::addColumn<int>("saveCalls"); // how often the save ran
        QTest::addColumn<int>("linesAfter");
        QTest::addColumn<QString>("message");
        QTest::newRow("cash saved") << u"Cash Sale"_qs << false << true << 1 << 1 << QString();
        // A refused or failed quick sale takes its line back.
        QTest::newRow("cash refused") << u"Cash Sale"_qs << false << false << 1 << 0 << QString();
        QTest::newRow("cash after a line")
            << u"Cash Sale"_qs << true << true << 0 << 1 << u"Payments are not empty"_qs;
        QTest::newRow("bank unset")
            << u"Bank Sale"_qs << false << true << 0 << 0 << u"Defaults are not configured yet"_qs;
        QTest::newRow("credit") << u"Credit"_qs << false << true << 1 << 0 << QString();
        QTest::newRow("credit after a line")
            << u"Credit"_qs << true << true << 0 << 1 << u"Payments are not empty"_qs;
        QTest::newRow("kot") << u"KOT"_qs << true << true << 1 << 1 << QString();
    }
    void quickSales()
    {
        QFETCH(QString, mode);
        QFETCH(bool, withLine);
        QFETCH(bool, saves);
        QFETCH(QString, message);
        auto c = billOf1000();
        if (withLine)
            c->paymentLines.append(lineOf(100));
        // Credit must not take a line of the received amount as well.
        c->amountReceivedController.setValue(u"500"_qs);
        int calls = 0;
        QList<bool> prints;
        c->saveSaleHandler = [&](bool print) -> QCoro::Task<bool> {
            ++calls;
            prints.append(print);
            co_return saves;
        };
        QCoro::waitFor(c->addPaymentLineHandler(QString(), mode, false));
        QTEST(calls, "saveCalls");
        QTEST(int(c->paymentLines.size()), "linesAfter");
        if (!message.isEmpty())
            QVERIFY(m_toasts.contains(AlertType::error, message));
        if (mode == u"Cash Sale" && calls == 1) {
            QCOMPARE(prints, QList<bool>{false});
            if (saves) {
                QCOMPARE(c->paymentLines.at(0).amount, 1000.0);
                QCOMPARE(c->paymentLines.at(0).to->id, u"CASH"_qs);
                QCOMPARE(c->paymentLines.at(0).addedBy->id, u"U1"_qs);
            }
        }
        QCOMPARE(c->amountReceivedController.value(), u"500"_qs);
    }

    // The screen can close while a quick sale is on its way: the save then answers false, and
    // the controller it would take the line back from is gone.
    void quickSaleOfAClosedScreen()
    {
        auto c = billOf1000();
        QTimer answer;
        answer.setSingleShot(true);
        c->saveSaleHandler = [&answer](bool) -> QCoro::Task<bool> {
            answer.start(0);
            co_await qCoro(&answer, &QTimer::timeout);
            co_return false;
        };
        QCoro::Task<> sale = c->addPaymentLineHandler(QString(), u"Cash Sale"_qs, false);
        c.reset();
        QCoro::waitFor(std::move(sale));
    }

    void removingLines()
    {
        auto c = billOf1000();
        c->saleReturnTotal.set(100);
        c->paymentLines.append(lineOf(400, true));
        c->paymentLines.append(lineOf(300));
        QCOMPARE(c->totalPaid(), 800.0);
        c->removePaymentLineHandler(0);
        QCOMPARE(c->paymentLines.size(), 2);
        QVERIFY(m_toasts.contains(AlertType::error,
                                  u"Removing ZOZ Voucher Payments are not allowed"_qs));
        c->removePaymentLineHandler(1);
        QCOMPARE(c->paymentLines.size(), 1);
        QCOMPARE(c->balanceAmount(), 500.0);

        c->amountReceivedController.setValue(u"1200"_qs);
        QCOMPARE(c->changeReturn(), 200.0);
    }
};

ORVANE_TEST_MAIN(TstPosV2Payments)
#include "tst_pos_v2_payments.moc"
