// The account ledger over the fake server: the month it opens on and the requests it sends, the
// side of each entry in both formats, the texts of balances, the small window's pages, which
// load applies when two overlap, what a failure or a reply of the wrong shape keeps, the
// exports' titles and the statement's file name.
#include "app/core/container.h"
#include "app/modules/ledger/controllers/ledger_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/grid/record_grid.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QTest>

// The runner compiles its files in unity batches: this file's helpers stand in a namespace of
// its own, where another file's of the same names cannot meet them.
namespace tst_ledger_controller {

using namespace Qt::StringLiterals;

namespace {

const QString account = u"A1"_s;

// An entry of `type` for the ledger of A1: `from` and `to` are account ids ("" for none).
QByteArray entry(const QString &type, double amount, const QString &from = {},
                 const QString &to = {}, const QString &no = u"V-1"_s, double balance = 0)
{
    QByteArray e = "{\"type\":\"" + type.toUtf8() + "\",\"amount\":" + QByteArray::number(amount) +
                   ",\"balance\":" + QByteArray::number(balance) + ",\"transactionNo\":\"" +
                   no.toUtf8() + "\",\"date\":\"2025-03-05T04:30:00.000Z\"";
    if (!from.isEmpty())
        e += ",\"from\":{\"_id\":\"" + from.toUtf8() + "\"}";
    if (!to.isEmpty())
        e += ",\"to\":{\"_id\":\"" + to.toUtf8() + "\"}";
    return e + '}';
}

QByteArray ledgerReply(const QList<QByteArray> &entries)
{
    QByteArray docs;
    for (const QByteArray &e : entries)
        docs += (docs.isEmpty() ? "" : ",") + e;
    return "{\"success\":true,\"data\":{\"docs\":[" + docs + "]}}";
}

QByteArray entries(int count)
{
    QList<QByteArray> all;
    for (int n = 0; n < count; ++n)
        all.append(entry(u"sale"_s, 10, {}, {}, u"S-"_s + QString::number(n)));
    return ledgerReply(all);
}

AccountModel theAccount(const QString &id = account, const QString &name = u"Sample Traders"_s)
{
    AccountModel a;
    a.id = id;
    a.name = name;
    return a;
}

QString cell(const grid::RecordColumns<TransactionModel> &columns, const TransactionModel &entry,
             const QString &field)
{
    const grid::GridRow row = columns.row(entry, 1);
    const grid::GridValue value = row.cell(field).value();
    if (const auto *text = std::get_if<QString>(&value))
        return *text;
    if (const auto *number = std::get_if<double>(&value))
        return QString::number(*number);
    return {};
}

} // namespace

class TstLedgerController : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    SessionFixture &session() { return *m_fixture; }
    void answer(const QByteArray &ledger, int delayMs = 0, const QString &id = account)
    {
        session().server().onJson(u"GET"_s, u"ledger/"_s + id, 200, ledger, delayMs);
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(shop_session::start(*m_fixture));
        session().server().onJson(u"GET"_s, u"accounts/detail"_s, 200,
                                  R"({"success":true,"data":{"_id":"A1","name":"Sample Traders",
                                      "balance":-0.5,"openingBalance":100}})");
        answer(entries(0));
    }
    void cleanup()
    {
        Container::reset();
        m_fixture.reset();
    }

    // The month of the day the ledger opens on, sent as typed, the location and the switch; the
    // account's details at once.
    void opensOnTheMonth_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("query");
        QTest::newRow("march") << QDate(2025, 3, 15)
                               << u"from=01-03-2025&to=31-03-2025&location=L1&expanded=false"_s;
        QTest::newRow("leap february")
            << QDate(2024, 2, 10) << u"from=01-02-2024&to=29-02-2024&location=L1&expanded=false"_s;
    }
    void opensOnTheMonth()
    {
        QFETCH(QDate, today);
        QFETCH(QString, query);
        LedgerController c(theAccount(), today);
        c.loadOnce();
        QTRY_COMPARE(session().requestsTo(u"GET"_s, u"ledger/A1"_s).size(), 1);
        QCOMPARE(session().requestsTo(u"GET"_s, u"ledger/A1"_s).first().rawQuery, query);
        QTRY_COMPARE(session().requestsTo(u"GET"_s, u"accounts/detail"_s).size(), 1);
        QCOMPARE(session().requestsTo(u"GET"_s, u"accounts/detail"_s).first().rawQuery, u"id=A1"_s);
        QTRY_COMPARE(c.account().balance, std::optional<double>(-0.5));
        QCOMPARE(c.rangeLabel(), u"("_s + c.fromDate() + u" to "_s + c.toDate() + u")"_s);
    }

    // "&", "#" and blanks in a date or an account id stay one value; "Reset" sends both dates
    // empty.
    void oddTextsStayOneValue()
    {
        session().server().onJson(u"GET"_s, u"accounts/detail"_s, 500, "{}");
        LedgerController c(theAccount(u"x&y #1"_s), QDate(2025, 3, 15));
        c.loadOnce();
        QTRY_COMPARE(session().requestsTo(u"GET"_s, u"ledger/x&y #1"_s).size(), 1);
        QCOMPARE(session().requestsTo(u"GET"_s, u"accounts/detail"_s).first().rawQuery,
                 u"id=x%26y%20%231"_s);
        QTRY_VERIFY(c.account.error().has_value());
        c.fromDate = u"01-03-2025&to=x"_s;
        c.toDate = u"#31 03"_s;
        c.getTransactions();
        QTRY_COMPARE(session().requestsTo(u"GET"_s, u"ledger/x&y #1"_s).size(), 2);
        const FakeServer::Request sent = session().requestsTo(u"GET"_s, u"ledger/x&y #1"_s).last();
        QCOMPARE(sent.rawPath, u"/api/v1/ledger/x%26y%20%231"_s);
        QCOMPARE(sent.query.queryItemValue(u"from"_s, QUrl::FullyDecoded), u"01-03-2025&to=x"_s);
        QCOMPARE(sent.query.queryItemValue(u"to"_s, QUrl::FullyDecoded), u"#31 03"_s);
        c.searchHandler(true);
        QTRY_COMPARE(session().requestsTo(u"GET"_s, u"ledger/x&y #1"_s).size(), 3);
        QCOMPARE(session().requestsTo(u"GET"_s, u"ledger/x&y #1"_s).last().rawQuery,
                 u"from=&to=&location=L1&expanded=false"_s);
    }

    // The side of an entry for A1 in both formats, and what the totals count.
    void sides_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("type");
        QTest::newRow("payment to another")
            << entry(u"payment"_s, 40, account, u"B2"_s) << u"40"_s << QString() << u"Cr"_s;
        QTest::newRow("receipt from another")
            << entry(u"receipt"_s, 40, u"B2"_s, account) << QString() << u"40"_s << u"Dr"_s;
        QTest::newRow("sale") << entry(u"sale"_s, 40) << QString() << u"40"_s << u"Dr"_s;
        QTest::newRow("purchase") << entry(u"purchase"_s, 40) << u"40"_s << QString() << u"Cr"_s;
        QTest::newRow("to itself")
            << entry(u"payment"_s, 40, account, account) << QString() << QString() << QString();
        QTest::newRow("no type") << QByteArray(R"({"amount":40})") << QString() << QString()
                                 << QString();
    }
    void sides()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, credit);
        QFETCH(QString, debit);
        QFETCH(QString, type);
        answer(ledgerReply({json}));
        LedgerController c(theAccount(), QDate(2025, 3, 15));
        c.loadOnce();
        QTRY_COMPARE(c.transactions.size(), 1);
        const TransactionModel &e = c.transactions.at(0);
        const auto f1 = LedgerController::columns(account, 0);
        const auto f2 = LedgerController::columnsF2(account);
        QCOMPARE(cell(f1, e, u"credit"_s), credit);
        QCOMPARE(cell(f1, e, u"debit"_s), debit);
        QCOMPARE(cell(f2, e, u"typeF2"_s), type);
        QCOMPARE(cell(f2, e, u"creditF2"_s), credit.isEmpty() ? u"0"_s : credit);
        QCOMPARE(cell(f2, e, u"debitF2"_s), debit.isEmpty() ? u"0"_s : debit);
        QCOMPARE(c.totalCreditValue(), credit.isEmpty() ? 0.0 : 40.0);
        QCOMPARE(c.totalDebititValue(), debit.isEmpty() ? 0.0 : 40.0);
    }

    // Balances read with two decimals and a leading minus; the F1 footer shows the account's,
    // orange below zero and green from zero up.
    void balanceTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("orange");
        QTest::newRow("negative") << -1500.0 << u"-1500.00"_s << true;
        QTest::newRow("a half below zero") << -0.5 << u"-0.50"_s << true;
        QTest::newRow("zero") << 0.0 << u"0.00"_s << false;
        QTest::newRow("grouping left out") << 1234.5 << u"1234.50"_s << false;
    }
    void balanceTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, shown);
        QFETCH(bool, orange);
        TransactionModel e;
        e.balance = value;
        const auto f1 = LedgerController::columns(account, value);
        QCOMPARE(cell(f1, e, u"balance"_s), shown);
        for (const grid::GridColumn &column : f1.columns())
            if (column.field == u"balance") {
                QCOMPARE(column.footerText, shown);
                QVERIFY(column.footerColor ==
                        (orange ? &ThemeRoles::warning : &ThemeRoles::success));
            }
    }

    // Twenty cards a page, as many pages as that takes and one for none; the buttons stop at
    // either end.
    void smallWindowPages_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("45") << 45 << QList<int>{20, 20, 5};
        QTest::newRow("40 (no empty third)") << 40 << QList<int>{20, 20};
        QTest::newRow("none") << 0 << QList<int>{0};
    }
    void smallWindowPages()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, pages);
        answer(entries(count));
        LedgerController c(theAccount(), QDate(2025, 3, 15));
        c.loadOnce();
        QTRY_VERIFY(c.transactions.hasLoaded() && !c.transactions.isLoading());
        QCOMPARE(c.allPages() + 1, pages.size());
        c.prevPageHandler();
        QCOMPARE(c.currentPage(), 0);
        for (int page = 0; page < pages.size(); ++page) {
            QCOMPARE(c.currentPage(), page);
            QCOMPARE(c.pagintedList().size(), pages[page]);
            c.nextPageHandler();
        }
        QCOMPARE(c.currentPage(), pages.size() - 1);
        QCOMPARE(c.totalDebititValue(), 10.0 * count);
        // A new load starts again from the first page.
        c.getTransactions();
        QTRY_VERIFY(!c.transactions.isLoading());
        QCOMPARE(c.currentPage(), 0);
    }

    // Of two loads, the later one is shown though the earlier answers last, and the busy state
    // lasts until it has; a failure and a reply of the wrong shape keep what is shown.
    void onlyTheLatestLoadApplies()
    {
        answer(entries(3), 600);
        LedgerController c(theAccount(), QDate(2025, 3, 15));
        c.loadOnce();
        QTRY_COMPARE(session().requestsTo(u"GET"_s, u"ledger/A1"_s).size(), 1);
        answer(entries(5));
        c.fromDate = u"01-01-2025"_s;
        c.getTransactions();
        QTRY_COMPARE(c.transactions.size(), 5);
        QVERIFY(!c.transactions.isLoading());
        QTest::qWait(800);
        QCOMPARE(c.transactions.size(), 5);
    }
    void failuresKeepTheLedger_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("refused") << 500 << QByteArray(R"({"success":false,"response":"down"})");
        QTest::newRow("docs not a list")
            << 200 << QByteArray(R"({"success":true,"data":{"docs":{"type":"sale"}}})");
        QTest::newRow("data a list") << 200 << QByteArray(R"({"success":true,"data":[]})");
    }
    void failuresKeepTheLedger()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        answer(entries(4));
        LedgerController c(theAccount(), QDate(2025, 3, 15));
        c.loadOnce();
        QTRY_COMPARE(c.transactions.size(), 4);
        session().server().onJson(u"GET"_s, u"ledger/A1"_s, status, reply);
        session().toasts().clear();
        c.getTransactions();
        QTRY_VERIFY(c.transactions.error().has_value());
        QCOMPARE(c.transactions.size(), 4);
        QVERIFY(!c.transactions.isLoading());
        QTRY_VERIFY(!session().toasts().texts().isEmpty());
    }

    // A reply without "docs" is an empty ledger, and an entry without date, type or amount lists
    // with empty cells.
    void missingValues()
    {
        answer(R"({"success":true,"data":{}})");
        LedgerController c(theAccount(), QDate(2025, 3, 15));
        c.loadOnce();
        QTRY_VERIFY(c.transactions.hasLoaded());
        QCOMPARE(c.transactions.size(), 0);
        QCOMPARE(c.totalCreditValue(), 0.0);
        TransactionModel bare;
        const auto f1 = LedgerController::columns(account, std::nullopt);
        for (const QString &field : {u"date"_s, u"credit"_s, u"debit"_s, u"transactionNo"_s})
            QCOMPARE(cell(f1, bare, field), QString());
        QCOMPARE(cell(f1, bare, u"balance"_s), u"0.00"_s);
    }

    // The exports' titles and the statement's file name.
    void titles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("customId");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("file");
        QTest::newRow("custom id") << u"Sample Traders"_s << u"C-7"_s << u"Sample Traders Ledger"_s
                                   << u"Sample Traders Ledger (C-7)"_s << u"Sample Traders"_s;
        QTest::newRow("none") << u"Sample Traders"_s << QString() << u"Sample Traders Ledger"_s
                              << u"Sample Traders Ledger"_s << u"Sample Traders"_s;
        QTest::newRow("unsafe name") << u"A/B: Co"_s << QString() << u"A/B: Co Ledger"_s
                                     << u"A/B: Co Ledger"_s << u"A_B_ Co"_s;
        QTest::newRow("no name") << QString() << QString() << u" Ledger"_s << u" Ledger"_s
                                 << u"Account"_s;
    }
    void titles()
    {
        QFETCH(QString, name);
        QFETCH(QString, customId);
        QFETCH(QString, sheet);
        QFETCH(QString, pdf);
        QFETCH(QString, file);
        session().server().onJson(u"GET"_s, u"accounts/detail"_s, 500, "{}");
        AccountModel a = theAccount();
        a.name = name.isEmpty() ? std::nullopt : std::optional(name);
        if (!customId.isEmpty())
            a.customId = customId;
        LedgerController c(a, QDate(2025, 3, 15));
        c.loadOnce();
        QTRY_VERIFY(c.account.error().has_value());
        QCOMPARE(c.exportTitle(false), sheet);
        QCOMPARE(c.exportTitle(true), pdf);
        QCOMPARE(c.printFileName(), file);
    }
};

} // namespace tst_ledger_controller

using tst_ledger_controller::TstLedgerController;

ORVANE_TEST_MAIN(TstLedgerController)
#include "tst_ledger_controller.moc"
