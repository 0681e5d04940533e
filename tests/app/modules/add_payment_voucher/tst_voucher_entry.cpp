// A payment or receipt voucher as the server receives it: the record's keys in the writer's
// order, amounts to four decimals and the total of the amounts as sent, the sides of each line,
// the series a new voucher takes, an edit restored as stored, the refusals before anything is
// sent, one save at a time, and the opener's function run once.
#include "app/core/event_hub.h"
#include "app/data/json/codec.h"
#include "app/helpers/voucher_events.h"
#include "app/modules/add_journal/controllers/add_journal_controller.h"
#include "app/modules/add_payment_voucher/controllers/add_payment_voucher_controller.h"
#include "app/modules/add_receipt_voucher/controllers/add_receipt_voucher_controller.h"
#include "support/test_main.h"
#include "voucher_entry_test_support.h"

#include <QTest>
#include <boost/json.hpp>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace voucher_entry_test;

namespace {

const QStringList voucherKeys{u"_id"_s,       u"business"_s,         u"location"_s,
                              u"voucherNo"_s, u"description"_s,      u"type"_s,
                              u"date"_s,      u"finalTotal"_s,       u"gstType"_s,
                              u"addedBy"_s,   u"transactionLines"_s, u"createdAt"_s,
                              u"updatedAt"_s, u"voucherSeries"_s};

QStringList keysOf(const boost::json::object &object)
{
    QStringList keys;
    for (const auto &entry : object)
        keys.append(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())));
    return keys;
}

boost::json::object bodyOf(const FakeServer::Request &request)
{
    return boost::json::parse(request.body.toStdString()).as_object();
}

boost::json::value accountJson(const AccountModel &account)
{
    return codec::write(account);
}

// Waits for the save started by `task` and gives its answer.
bool awaited(QCoro::Task<bool> task)
{
    return QCoro::waitFor(std::move(task));
}

} // namespace

class TstVoucherEntry : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    voucher_series::FakeSeries m_series;
    std::shared_ptr<void> m_provided;

    template<typename C>
    std::unique_ptr<C> fresh(const std::optional<VoucherModel> &edit = {},
                             std::function<void()> onClose = {})
    {
        auto c = std::make_unique<C>();
        c->start(edit.has_value(), edit, std::move(onClose));
        return c;
    }
    // A line typed into the entry row and added (a journal's on that side).
    static bool add(VoucherEntryController &c, const AccountModel &to, const QString &amount,
                    const QString &narration = {}, QStringView side = voucher_line::debit)
    {
        c.setEntryAccount(to);
        c.setEntrySide(side.toString());
        c.entryLine.update([&](VoucherLine &row) {
            row.amount = row.amount.typed(amount);
            row.narration = narration;
        });
        return awaited(c.addNewLinetHandler());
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
        m_fixture->server().clearRequests();
        m_fixture->toasts().clear();
        m_fixture->server().onJson(u"POST"_s, u"payment"_s, 201, R"({"success":true,"data":{}})");
        m_fixture->server().onJson(u"PATCH"_s, u"payment"_s, 200, R"({"success":true,"data":{}})");
        m_fixture->server().onJson(u"POST"_s, u"receipt"_s, 201, R"({"success":true,"data":{}})");
        m_fixture->server().onJson(u"PATCH"_s, u"receipt"_s, 200, R"({"success":true,"data":{}})");
        m_fixture->server().onJson(u"POST"_s, u"journal"_s, 201, R"({"success":true,"data":{}})");
        m_fixture->server().onJson(u"PATCH"_s, u"journal"_s, 200, R"({"success":true,"data":{}})");
    }
    void cleanupTestCase()
    {
        m_provided.reset();
        m_fixture.reset();
    }

    // The series a new voucher is numbered in, by what the role lists; an edit keeps its own.
    void seriesChosen_data()
    {
        QTest::addColumn<QStringList>("roleSeries");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no role list: the default") << QStringList{} << u"PA"_s;
        QTest::newRow("the role lists B") << QStringList{u"PB"_s} << u"PB"_s;
        QTest::newRow("only another kind's series") << QStringList{u"RB"_s} << u"PA"_s;
    }
    void seriesChosen()
    {
        QFETCH(QStringList, roleSeries);
        QFETCH(QString, expected);
        UserModel user = m_fixture->session().user();
        UserRoleModel role;
        role.voucherSeries = roleSeries;
        user.role = role;
        m_fixture->session().user = user;
        auto c = fresh<AddPaymentVoucherController>();
        QCOMPARE(c->voucherSeriesId(), expected);

        VoucherModel stored;
        stored.id = u"V9"_s;
        stored.voucherSeries = u"PB"_s;
        auto edit = fresh<AddPaymentVoucherController>(stored);
        QCOMPARE(edit->voucherSeriesId(), u"PB"_s);
    }

    void paymentBody()
    {
        int closed = 0;
        auto c = fresh<AddPaymentVoucherController>({}, [&closed] { ++closed; });
        QList<VoucherSavedEvent> announced;
        QObject listener;
        EventHub::subscribe<VoucherSavedEvent>(
            &listener, [&](const VoucherSavedEvent &e) { announced.append(e); });
        c->paymentAccount.setValue(cash());
        c->dateController.setValue(QDateTime(QDate(2024, 3, 1), QTime(9, 30)));
        c->descriptionController.setValue(u"March"_s);
        QVERIFY(add(*c, supplier(), u"10.00005"_s, u"rice"_s));
        QVERIFY(add(*c, supplier(), u"0.00005"_s));
        QVERIFY(awaited(c->saveHandler()));

        const auto sent = m_fixture->requestsTo(u"POST"_s, u"payment"_s);
        QCOMPARE(sent.size(), 1);
        const QByteArray raw = sent.first().body;
        const boost::json::object body = bodyOf(sent.first());
        QCOMPARE(keysOf(body), voucherKeys);
        for (const char *key : {"_id", "business", "voucherNo", "type", "gstType", "addedBy",
                                "createdAt", "updatedAt"})
            QVERIFY2(body.at(key).is_null(), key);
        QVERIFY(raw.contains(R"("date":"2024-03-01T09:30:00.000")"));
        QVERIFY(raw.contains(R"("finalTotal":10.0002)"));
        QCOMPARE(body.at("location").as_string(), "L1");
        QCOMPARE(body.at("description").as_string(), "March");
        QCOMPARE(body.at("voucherSeries").as_string(), "PA");
        const boost::json::array &lines = body.at("transactionLines").as_array();
        QCOMPARE(lines.size(), std::size_t(2));
        QVERIFY(raw.contains(R"("amount":10.0001)"));
        QVERIFY(raw.contains(R"("amount":0.0001)"));
        for (const boost::json::value &line : lines) {
            QCOMPARE(line.at("name").as_string(), "Cash");
            QCOMPARE(line.at("from"), accountJson(cash()));
            QCOMPARE(line.at("to"), accountJson(supplier()));
            QCOMPARE(line.at("isBbbmEnabled"), boost::json::value(false));
            QCOMPARE(line.at("bbbmLines"), boost::json::value(boost::json::array{}));
        }
        QCOMPARE(lines.at(0).at("narration").as_string(), "rice");
        QVERIFY(m_fixture->toasts().texts().contains(u"Payment Voucher has been saved"_s));
        QCOMPARE(announced.size(), 1);
        QCOMPARE(announced.first().voucher.finalTotal.value_or(0), 10.0002);
        c.reset();
        QCOMPARE(closed, 1);
    }

    // A receipt's lines pay into the voucher's account: the payer is `from`.
    void receiptSides()
    {
        auto c = fresh<AddReceiptVoucherController>();
        c->paymentAccount.setValue(bank());
        c->dateController.setValue(QDateTime(QDate(2024, 3, 1), QTime(9, 30)));
        QVERIFY(add(*c, customer(), u"250"_s));
        QVERIFY(awaited(c->saveHandler()));
        const auto sent = m_fixture->requestsTo(u"POST"_s, u"receipt"_s);
        QCOMPARE(sent.size(), 1);
        const boost::json::object body = bodyOf(sent.first());
        const boost::json::value &line = body.at("transactionLines").at(0);
        QCOMPARE(line.at("from"), accountJson(customer()));
        QCOMPARE(line.at("to"), accountJson(bank()));
        QCOMPARE(line.at("name").as_string(), "Bank");
        QVERIFY(m_fixture->toasts().texts().contains(u"Receipt Voucher has been saved"_s));
    }

    // Two presses while the first save is on its way send one voucher.
    void oneSaveAtATime()
    {
        m_fixture->server().onJson(u"POST"_s, u"receipt"_s, 201, R"({"success":true,"data":{}})",
                                   300);
        auto c = fresh<AddReceiptVoucherController>();
        c->paymentAccount.setValue(cash());
        c->dateController.setValue(QDateTime(QDate(2024, 3, 1), QTime(9, 30)));
        QVERIFY(add(*c, customer(), u"100"_s));
        QCoro::Task<bool> first = c->saveHandler();
        QVERIFY(c->isLoading());
        QVERIFY(!awaited(c->saveHandler()));
        QVERIFY(awaited(std::move(first)));
        QCOMPARE(m_fixture->requestsTo(u"POST"_s, u"receipt"_s).size(), 1);
    }

    // An edit comes back as stored and goes out as a patch of the same voucher, without the
    // number the server gave it.
    void editRestoredAsStored()
    {
        m_fixture->session().businessSettings.update(
            [](BusinessSettings &s) { s.generalSettings.decimalPoints = 3; });
        VoucherModel stored;
        stored.id = u"V1"_s;
        stored.voucherNo = u"RCT-0007"_s;
        stored.type = u"receipt"_s;
        stored.voucherSeries = u"RB"_s;
        stored.date = DateTimeValue::local(QDateTime(QDate(2024, 3, 1), QTime(9, 30)));
        QList<TransactionModel> lines;
        for (const auto &[payer, amount] : {std::pair{customer(), 10.125}, {supplier(), 4.0}}) {
            TransactionModel t;
            t.from = payer;
            t.to = cash();
            t.amount = amount;
            t.narration = u"n"_s;
            lines.append(t);
        }
        stored.transactionLines = lines;
        auto c = fresh<AddReceiptVoucherController>(stored);
        m_fixture->session().businessSettings.update(
            [](BusinessSettings &s) { s.generalSettings.decimalPoints = 2; });
        QVERIFY(c->isEdit());
        QCOMPARE(c->voucherNoController(), u"RCT-0007"_s);
        QCOMPARE(c->paymentAccount()->id, cash().id);
        QCOMPARE(c->lines.size(), 2);
        QCOMPARE(c->lines.at(0).amount.text, u"10.125"_s);
        QCOMPARE(c->lines.at(0).accountName(), u"Anjali"_s);
        QCOMPARE(c->lines.at(1).amount.text, u"4"_s);
        QVERIFY(awaited(c->saveHandler()));
        const auto sent = m_fixture->requestsTo(u"PATCH"_s, u"receipt"_s);
        QCOMPARE(sent.size(), 1);
        const boost::json::object body = bodyOf(sent.first());
        QCOMPARE(body.at("_id").as_string(), "V1");
        QVERIFY(body.at("voucherNo").is_null());
        QCOMPARE(body.at("voucherSeries").as_string(), "RB");
        QVERIFY(sent.first().body.contains(R"("amount":10.125)"));
        QVERIFY(m_fixture->toasts().texts().contains(u"Receipt Voucher has been updated"_s));
    }

    // Nothing goes out while the voucher cannot be read whole; everything entered stays.
    void refusals_data()
    {
        QTest::addColumn<bool>("withAccount");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no payment account")
            << false << u"10"_s << QString() << u"Please select a payment account"_s;
        QTest::newRow("no lines") << true << QString() << QString()
                                  << u"Please select a payment account"_s;
        QTest::newRow("a date typed in part")
            << true << u"10"_s << u"5-3-2024 9:30"_s << u"Please enter a date and time"_s;
        QTest::newRow("no such day")
            << true << u"10"_s << u"31-02-2024 10:00"_s << u"Enter a valid date and time in Date"_s;
        QTest::newRow("an amount that is no number")
            << true << u"."_s << QString() << u"Enter a valid number in Amount of line 1"_s;
    }
    void refusals()
    {
        QFETCH(bool, withAccount);
        QFETCH(QString, amount);
        QFETCH(QString, dateText);
        QFETCH(QString, expected);
        auto c = fresh<AddPaymentVoucherController>();
        if (withAccount)
            c->paymentAccount.setValue(cash());
        if (!amount.isEmpty()) {
            // A line typed as a number, then retyped in its cell.
            QVERIFY(add(*c, supplier(), u"1"_s));
            c->setLineAmount(0, amount);
        }
        if (!dateText.isEmpty()) {
            c->dateController.setValue(QDateTime());
            c->dateController.setEntryInvalid(true, dateText);
        }
        QVERIFY(!awaited(c->saveHandler()));
        QCOMPARE(m_fixture->toasts().texts().value(0), expected);
        QVERIFY(m_fixture->requestsTo(u"POST"_s, u"payment"_s).isEmpty());
        QCOMPARE(c->lines.size(), amount.isEmpty() ? 0 : 1);
    }

    // The entry row adds a line only with an account and an amount; its account stays for the
    // next line, its amount and narration do not.
    void entryRow_data()
    {
        QTest::addColumn<bool>("withAccount");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no account") << false << u"10"_s << u"Please select a account and amount"_s;
        QTest::newRow("no amount") << true << QString() << u"Please select a account and amount"_s;
        QTest::newRow("a lone point") << true << u"."_s << u"Enter a valid number in Amount"_s;
        QTest::newRow("0 is an amount") << true << u"0"_s << QString();
    }
    void entryRow()
    {
        QFETCH(bool, withAccount);
        QFETCH(QString, amount);
        QFETCH(QString, refusal);
        auto c = fresh<AddPaymentVoucherController>();
        if (withAccount)
            c->setEntryAccount(supplier());
        c->entryLine.update([&](VoucherLine &row) {
            row.amount = row.amount.typed(amount);
            row.narration = u"n"_s;
        });
        const bool added = awaited(c->addNewLinetHandler());
        QCOMPARE(added, refusal.isEmpty());
        QCOMPARE(c->lines.size(), added ? 1 : 0);
        if (!added) {
            QCOMPARE(m_fixture->toasts().texts().value(0), refusal);
            return;
        }
        QCOMPARE(c->entryLine().amount.text, QString());
        QCOMPARE(c->entryLine().narration, QString());
        QCOMPARE(c->entryLine().accountName(), u"Rice Mills"_s);
    }

    void totalFollowsTheLines()
    {
        auto c = fresh<AddPaymentVoucherController>();
        QCOMPARE(c->totalText(), u"0.00"_s);
        QVERIFY(add(*c, supplier(), u"0.1"_s));
        QVERIFY(add(*c, supplier(), u"0.2"_s));
        QVERIFY(add(*c, supplier(), u"5"_s));
        QCOMPARE(c->totalText(), u"5.30"_s);
        c->setLineAmount(2, u"7.5"_s);
        QCOMPARE(c->totalText(), u"7.80"_s);
        c->removeHandler(1);
        QCOMPARE(c->lines.size(), 2);
        QCOMPARE(c->lines.at(1).amount.text, u"7.5"_s);
        QCOMPARE(c->totalText(), u"7.60"_s);
        auto r = fresh<AddReceiptVoucherController>();
        QVERIFY(add(*r, customer(), u"5"_s));
        QCOMPARE(r->smallTotalText(), u"5.00 "_s);
    }

    void permissions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("new payment")
            << u"payment"_s << false
            << QStringList{u"Add All Vouchers"_s, u"Add Payment Vouchers"_s};
        QTest::newRow("payment edit")
            << u"payment"_s << true
            << QStringList{u"Edit All Vouchers"_s, u"Edit Payment Vouchers"_s};
        QTest::newRow("new receipt")
            << u"receipt"_s << false
            << QStringList{u"Add All Vouchers"_s, u"Add Receipt Vouchers"_s};
        QTest::newRow("receipt edit")
            << u"receipt"_s << true
            << QStringList{u"Edit All Vouchers"_s, u"Edit Receipt Vouchers"_s};
        QTest::newRow("new journal")
            << u"journal"_s << false << QStringList{u"Add All Vouchers"_s, u"Add Journals"_s};
        QTest::newRow("journal edit")
            << u"journal"_s << true << QStringList{u"Edit All Vouchers"_s, u"Edit Journals"_s};
    }
    void permissions()
    {
        QFETCH(QString, kind);
        QFETCH(bool, edit);
        QFETCH(QStringList, expected);
        const VoucherKind &of = kind == u"journal"   ? VoucherKind::journal()
                                : kind == u"receipt" ? VoucherKind::receipt()
                                                     : VoucherKind::payment();
        QCOMPARE(VoucherEntryController::getPermissions(of, edit), expected);
    }

    // A journal names each line's account on both sides and its side in `type`; its total is
    // its debits.
    void journalBody()
    {
        auto c = fresh<AddJournalController>();
        QCOMPARE(c->voucherSeriesId(), QString()); // no "Journal Voucher" series here
        c->dateController.setValue(QDateTime(QDate(2024, 3, 1), QTime(9, 30)));
        QVERIFY(add(*c, supplier(), u"100"_s, u"set off"_s));
        QVERIFY(add(*c, customer(), u"60"_s, {}, voucher_line::credit));
        QVERIFY(add(*c, customer(), u"40"_s, {}, voucher_line::credit));
        QCOMPARE(c->totalDebit(), 100.0);
        QCOMPARE(c->totalCredit(), 100.0);
        QVERIFY(awaited(c->saveHandler()));
        const auto sent = m_fixture->requestsTo(u"POST"_s, u"journal"_s);
        QCOMPARE(sent.size(), 1);
        const boost::json::object body = bodyOf(sent.first());
        QCOMPARE(keysOf(body), voucherKeys);
        QVERIFY(sent.first().body.contains(R"("finalTotal":100)"));
        const boost::json::array &lines = body.at("transactionLines").as_array();
        QCOMPARE(lines.size(), std::size_t(3));
        const QList<std::pair<AccountModel, const char *>> expected{{supplier(), "journalDebit"},
                                                                    {customer(), "journalCredit"},
                                                                    {customer(), "journalCredit"}};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const boost::json::value &line = lines.at(i);
            QCOMPARE(line.at("from"), accountJson(expected.at(qsizetype(i)).first));
            QCOMPARE(line.at("to"), accountJson(expected.at(qsizetype(i)).first));
            QCOMPARE(line.at("name").as_string(),
                     expected.at(qsizetype(i)).first.name->toStdString());
            QCOMPARE(line.at("type").as_string(), expected.at(qsizetype(i)).second);
            QCOMPARE(line.at("projectLines"), boost::json::value(boost::json::array{}));
            QVERIFY(line.at("isProjectWiseEnabled").is_null());
        }
        QVERIFY(m_fixture->toasts().texts().contains(u"Journal Voucher has been saved"_s));
    }

    // The sides are compared as they will be sent, each line rounded first, and as the lines
    // stand at the save, not as they stood when a line was last added.
    void journalBalance_data()
    {
        QTest::addColumn<QStringList>("debits");
        QTest::addColumn<QStringList>("credits");
        QTest::addColumn<QString>("retypedLast"); // the last line's amount typed again in place
        QTest::addColumn<bool>("sideTurned");     // the first line turned to the other side
        QTest::addColumn<bool>("saved");
        QTest::newRow("100 against 99.9")
            << QStringList{u"100"_s} << QStringList{u"99.9"_s} << QString() << false << false;
        QTest::newRow("100 against 99.99999")
            << QStringList{u"100"_s} << QStringList{u"99.99999"_s} << QString() << false << true;
        QTest::newRow("two halves of a ten-thousandth against one")
            << QStringList{u"0.00005"_s, u"0.00005"_s} << QStringList{u"0.0001"_s} << QString()
            << false << false;
        QTest::newRow("an amount changed in place")
            << QStringList{u"100"_s} << QStringList{u"100"_s} << u"90"_s << false << false;
        QTest::newRow("a side turned in place")
            << QStringList{u"100"_s, u"100"_s} << QStringList{u"200"_s} << QString() << true
            << false;
    }
    void journalBalance()
    {
        QFETCH(QStringList, debits);
        QFETCH(QStringList, credits);
        QFETCH(QString, retypedLast);
        QFETCH(bool, sideTurned);
        QFETCH(bool, saved);
        auto c = fresh<AddJournalController>();
        for (const QString &amount : debits)
            QVERIFY(add(*c, supplier(), amount));
        for (const QString &amount : credits)
            QVERIFY(add(*c, customer(), amount, {}, voucher_line::credit));
        if (!retypedLast.isEmpty())
            c->setLineAmount(c->lines.size() - 1, retypedLast);
        if (sideTurned)
            c->setLineSide(0, voucher_line::credit.toString());
        QCOMPARE(awaited(c->saveHandler()), saved);
        QCOMPARE(m_fixture->requestsTo(u"POST"_s, u"journal"_s).size(), saved ? 1 : 0);
        if (!saved)
            QCOMPARE(m_fixture->toasts().texts().value(0),
                     u"Total Credit and Debit amounts should be equal"_s);
    }

    // A journal line moves an amount: none, or nothing at all, is no line.
    void journalEntryRow_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::newRow("0") << u"0"_s;
        QTest::newRow("empty") << QString();
    }
    void journalEntryRow()
    {
        QFETCH(QString, amount);
        auto c = fresh<AddJournalController>();
        QVERIFY(!add(*c, supplier(), amount));
        QCOMPARE(c->lines.size(), 0);
        QCOMPARE(m_fixture->toasts().texts().value(0), u"Please select a account and amount"_s);
    }

    // An edited journal comes back in order with its sides, allocations and splits, and goes
    // out as a patch under its own id with no line ids.
    void journalEditRestored()
    {
        VoucherModel stored;
        stored.id = u"J1"_s;
        stored.voucherNo = u"JRN-0004"_s;
        stored.type = u"journal"_s;
        stored.voucherSeries = u"JB"_s;
        stored.date = DateTimeValue::local(QDateTime(QDate(2024, 3, 1), QTime(9, 30)));
        QList<TransactionModel> lines;
        const QList<std::tuple<AccountModel, QString, double>> shape{
            {supplier(), u"journalDebit"_s, 70.0},
            {bank(), u"journalDebit"_s, 30.0},
            {customer(), u"journalCredit"_s, 99.5},
            {cash(), u"journalCredit"_s, 0.5}};
        for (const auto &[who, side, amount] : shape) {
            TransactionModel t;
            t.id = u"line-"_s + *who.id;
            t.from = who;
            t.to = who;
            t.type = side;
            t.amount = amount;
            lines.append(t);
        }
        transaction_model::BbbmLine bill;
        bill.voucherId = u"P7"_s;
        bill.voucherNo = u"PUR-7"_s;
        bill.amountPaid = 70;
        lines[0].isBbbmEnabled = true;
        lines[0].bbbmLines = QList<transaction_model::BbbmLine>{bill};
        transaction_model::CostCentreLine share;
        share.amount = 30;
        lines[1].costCentreLines = {share};
        stored.transactionLines = lines;

        auto c = fresh<AddJournalController>(stored);
        QCOMPARE(c->lines.size(), 4);
        QStringList sides;
        for (const VoucherLine &line : c->lines.get())
            sides << line.sideText() + u' ' + line.accountName();
        QCOMPARE(sides,
                 (QStringList{u"Dr Rice Mills"_s, u"Dr Bank"_s, u"Cr Anjali"_s, u"Cr Cash"_s}));
        QCOMPARE(c->voucherSeriesId(), u"JB"_s);
        QCOMPARE(c->voucherNoController(), u"JRN-0004"_s);
        QVERIFY(awaited(c->saveHandler()));
        const auto sent = m_fixture->requestsTo(u"PATCH"_s, u"journal"_s);
        QCOMPARE(sent.size(), 1);
        const boost::json::object body = bodyOf(sent.first());
        QCOMPARE(body.at("_id").as_string(), "J1");
        QVERIFY(body.at("voucherNo").is_null());
        const boost::json::array &out = body.at("transactionLines").as_array();
        for (const boost::json::value &line : out)
            QVERIFY(line.at("_id").is_null());
        QCOMPARE(out.at(0).at("bbbmLines").as_array().size(), std::size_t(1));
        QCOMPARE(out.at(0).at("isBbbmEnabled"), boost::json::value(true));
        QCOMPARE(out.at(1).at("costCentreLines").as_array().size(), std::size_t(1));
        QVERIFY(m_fixture->toasts().texts().contains(u"Journal Voucher has been updated"_s));
    }

    // A failed save keeps every line and tells the server's reason once.
    void refusedByTheServer()
    {
        m_fixture->server().onJson(u"POST"_s, u"payment"_s, 400,
                                   R"({"success":false,"response":"Books are closed"})");
        auto c = fresh<AddPaymentVoucherController>();
        c->paymentAccount.setValue(cash());
        QVERIFY(add(*c, supplier(), u"10"_s));
        QVERIFY(add(*c, supplier(), u"20"_s));
        QVERIFY(!awaited(c->saveHandler()));
        QCOMPARE(m_fixture->toasts().texts().count(u"Books are closed"_s), 1);
        QCOMPARE(c->lines.size(), 2);
        QVERIFY(!c->isLoading());
    }
};

ORVANE_TEST_MAIN(TstVoucherEntry)
#include "tst_voucher_entry.moc"
