// What a purchase comes to and what pays it: the totals read from the lines' texts and the
// figure fields, the payments sheet's line, the Multi Pay lines, and the refusals of each.
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "purchase_test_support.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace purchase_test;

namespace {

// A line whose texts stand as the row showed them.
PurchaseLine shownLine(const QString &total, const QString &tax, const QString &quantity = u"1"_s)
{
    PurchaseLine line;
    line.product = product(u"P1"_s);
    line.lineTotal = EntryFigure::shown(total);
    line.itemTax = EntryFigure::shown(tax);
    line.quantity = EntryFigure::shown(quantity);
    return line;
}

TransactionModel paid(double amount, bool child = false)
{
    TransactionModel line;
    line.name = u"Cash"_s;
    line.amount = amount;
    if (child)
        line.isChild = true;
    return line;
}

} // namespace

class TstPurchasePayments : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    std::unique_ptr<AddPurchaseController> opened(const QList<PurchaseLine> &lines)
    {
        auto c = std::make_unique<AddPurchaseController>();
        c->onInit(std::nullopt);
        c->itemLines.assign(lines);
        c->supplier.setValue(supplier());
        m_fixture->toasts().clear();
        return c;
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(startPurchasing(*m_fixture));
    }
    void cleanup() { m_fixture.reset(); }

    // The totals from the lines' texts: the round-off is in the grand total only; a half-typed
    // figure counts as nothing yet.
    void totals_data()
    {
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("freight");
        QTest::addColumn<QString>("roundOff");
        QTest::addColumn<double>("grand");
        QTest::addColumn<double>("beforeRoundOff");
        QTest::newRow("discount 4, freight 10") << u"4"_s << u"10"_s << u"0"_s << 360.0 << 360.0;
        QTest::newRow("round-off -0.40") << u"4"_s << u"10"_s << u"-0.40"_s << 359.6 << 360.0;
        QTest::newRow("a lone point and a lone minus")
            << u"."_s << u"10"_s << u"-"_s << 364.0 << 364.0;
    }
    void totals()
    {
        QFETCH(QString, discount);
        QFETCH(QString, freight);
        QFETCH(QString, roundOff);
        QFETCH(double, grand);
        QFETCH(double, beforeRoundOff);
        auto c = opened({shownLine(u"118"_s, u"18"_s), shownLine(u"236"_s, u"36"_s, u"0"_s)});
        c->discountController.setValue(discount);
        c->freightChargesController.setValue(freight);
        c->roundOffController.setValue(roundOff);
        QCOMPARE(c->grandTotal(), grand);
        QCOMPARE(c->getGrandTotal(), beforeRoundOff);
        QCOMPARE(c->totalTax(), 54.0);
        QCOMPARE(c->qtyTotal(), 2.0); // a quantity of 0 counts as 1
        QCOMPARE(c->payments.balanceAmount(), grand);
    }

    // The payments sheet's line: an account and an amount above nothing, not past the total.
    void sheetLine_data()
    {
        QTest::addColumn<bool>("account");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("message"); // empty: added
        QTest::newRow("the rest, exactly") << true << u"400"_s << QString();
        QTest::newRow("a paisa past it")
            << true << u"400.01"_s << u"Already Used / Overused full amount"_s;
        QTest::newRow("no account")
            << false << u"100"_s << u"Select Payment Account and Enter Amount First"_s;
        QTest::newRow("no amount yet")
            << true << QString() << u"Select Payment Account and Enter Amount First"_s;
    }
    void sheetLine()
    {
        QFETCH(bool, account);
        QFETCH(QString, amount);
        QFETCH(QString, message);
        auto c = opened({shownLine(u"1000"_s, u"0"_s)});
        c->payments.paymentLines.append(paid(600));
        if (account) {
            AccountModel bank;
            bank.id = u"BANK"_s;
            bank.name = u"HDFC Bank"_s;
            c->payments.choosePaymentAccount(bank);
        }
        if (!amount.isEmpty())
            c->payments.setPaymentLineAmount(amount);
        m_fixture->toasts().clear();
        QCOMPARE(c->payments.addPaymentLine(), message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(m_fixture->toasts().texts(), QStringList{message});
            QCOMPARE(c->payments.paymentLines.size(), 1);
            return;
        }
        QCOMPARE(c->payments.paymentLines.size(), 2);
        const TransactionModel &line = c->payments.paymentLines.at(1);
        QCOMPARE(line.name, u"HDFC Bank"_s);
        QCOMPARE(line.type, u"expensePurchase"_s);
        QCOMPARE(line.from->id, u"BANK"_s);
        QCOMPARE(line.to->id, u"S1"_s);
        QCOMPARE(c->payments.totalPaid(), 1000.0);
        // The next line starts from nothing.
        QVERIFY(!c->payments.newPaymentLine().from);
    }

    // The sheet's amount as it is typed.
    void sheetAmount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("0.5") << u"0.5"_s << 0.5 << QStringList();
        QTest::newRow("0") << u"0"_s << 7.0 << QStringList{u"Enter amount first"_s};
        QTest::newRow("emptied") << QString() << 7.0 << QStringList{u"Enter amount first"_s};
        QTest::newRow("a lone point") << u"."_s << 7.0 << QStringList();
    }
    void sheetAmount()
    {
        QFETCH(QString, typed);
        QFETCH(double, amount);
        QFETCH(QStringList, toasts);
        auto c = opened({shownLine(u"100"_s, u"0"_s)});
        c->payments.choosePaymentAccount(supplier());
        c->payments.setPaymentLineAmount(u"7"_s);
        m_fixture->toasts().clear();
        c->payments.setPaymentLineAmount(typed);
        QCOMPARE(c->payments.newPaymentLine().amount, amount);
        QCOMPARE(m_fixture->toasts().texts(), toasts);
        // Choosing the supplier itself pays from its advance: from and to are the supplier.
        QCOMPARE(c->payments.newPaymentLine().from->id, u"S1"_s);
        QCOMPARE(c->payments.newPaymentLine().to->id, u"S1"_s);
    }

    // A Multi Pay line of the amount typed there, and what refuses it.
    void multiPay_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message"); // empty: added
        QTest::newRow("an account") << QString() << u"200"_s << u"Cash"_s << QString();
        QTest::newRow("more than the balance") << QString() << u"900"_s << u"Cash"_s << QString();
        QTest::newRow("advance balance")
            << QString() << u"200"_s << u"Advance Balance"_s << QString();
        QTest::newRow("no supplier")
            << u"no supplier"_s << u"200"_s << u"Cash"_s << u"Please select a supplier first"_s;
        QTest::newRow("no amount")
            << QString() << QString() << u"Cash"_s << u"Please enter amount first"_s;
        QTest::newRow("0.00") << QString() << u"0.00"_s << u"Cash"_s
                              << u"0 is not a valid amount"_s;
        QTest::newRow("a lone point")
            << QString() << u"."_s << u"Cash"_s << u"Enter a valid number in Amount"_s;
        QTest::newRow("already paid")
            << u"full"_s << u"200"_s << u"Cash"_s << u"Payments are full"_s;
        QTest::newRow("the return counts as paid")
            << u"returned"_s << u"200"_s << u"Cash"_s << u"Payments are full"_s;
    }
    void multiPay()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, amount);
        QFETCH(QString, name);
        QFETCH(QString, message);
        auto c = opened({shownLine(u"500"_s, u"0"_s)});
        if (setUp == u"no supplier")
            c->supplier.setValue(std::nullopt);
        if (setUp == u"full")
            c->payments.paymentLines.append(paid(500));
        if (setUp == u"returned") {
            c->payments.paymentLines.append(paid(400));
            c->purchaseReturnTotal = 100;
        }
        const qsizetype before = c->payments.paymentLines.size();
        c->payments.multiPayAmountController.setValue(amount);
        m_fixture->toasts().clear();
        c->payments.addPaymentLineV2(u"CASH"_s, name);
        if (!message.isEmpty()) {
            QCOMPARE(m_fixture->toasts().texts(), QStringList{message});
            QCOMPARE(c->payments.paymentLines.size(), before);
            if (message == u"Payments are full")
                QCOMPARE(c->payments.multiPayAmountController(), u"0"_s);
            return;
        }
        QCOMPARE(c->payments.paymentLines.size(), 1);
        const TransactionModel &line = c->payments.paymentLines.at(0);
        QCOMPARE(line.name, name);
        QCOMPARE(line.amount, amount.toDouble());
        QCOMPARE(line.from->id, name == u"Advance Balance" ? u"S1"_s : u"CASH"_s);
        QCOMPARE(line.to->id, u"S1"_s);
        // The amount stays for a second tap.
        QCOMPARE(c->payments.multiPayAmountController(), amount);
    }

    // A line a voucher made stays, and keeps counting as paid.
    void voucherLinesStay()
    {
        auto c = opened({shownLine(u"500"_s, u"0"_s)});
        c->payments.paymentLines.assign({paid(100, true), paid(50)});
        c->payments.removePaymentLine(0);
        QCOMPARE(m_fixture->toasts().texts(),
                 QStringList{u"Removing ZOZ Voucher Payments are not allowed"_s});
        QCOMPARE(c->payments.totalPaid(), 150.0);
        c->payments.removePaymentLine(1);
        QCOMPARE(c->payments.totalPaid(), 100.0);
        QCOMPARE(c->payments.balanceAmount(), 400.0);
    }
};

ORVANE_TEST_MAIN(TstPurchasePayments)
#include "tst_purchase_payments.moc"
