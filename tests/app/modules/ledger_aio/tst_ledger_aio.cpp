// The all-in-one ledger over the fake server: the first load's request, the balance walk and the
// sides it gives (from the opening balance, or from the balance before a period), the pages of
// twenty, the cards' titles and signs, and the A4 print read back (pieces of ten lines, every
// kind of entry labelled, the footer on every sheet, Questrial embedded, nothing compressed).
#include "app/core/container.h"
#include "app/helpers/ledger_entry_cards.h"
#include "app/modules/ledger/widgets/pdf_print_ledger.h"
#include "app/modules/ledger_aio/controllers/ledger_aio_controller.h"
#include "app/modules/ledger_aio/widgets/pdf_print_ledger_aio.h"
#include "app/widgets/custom_text.h"
#include "support/outside_readers.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QTemporaryDir>
#include <QTest>

// The runner compiles its files in unity batches: this file's helpers stand in a namespace of
// its own, where another file's of the same names cannot meet them.
namespace tst_ledger_aio {

using namespace Qt::StringLiterals;

namespace {

using ledger_aio_item_model::From;
using ledger_aio_item_model::ItemLine;

From party(const QString &id, const QString &name = {})
{
    From f;
    f.id = id;
    if (!name.isEmpty())
        f.name = name;
    return f;
}

LedgerAioItemModel item(const QString &type, const QString &refType, double amount,
                        std::optional<double> balance = std::nullopt, const QString &from = {},
                        const QString &to = {})
{
    LedgerAioItemModel e;
    e.type = type;
    e.refType = refType;
    e.amount = amount;
    e.balance = balance;
    if (!from.isEmpty())
        e.from = party(from);
    if (!to.isEmpty())
        e.to = party(to);
    return e;
}

QList<ItemLine> lines(int count)
{
    QList<ItemLine> all;
    for (int n = 1; n <= count; ++n) {
        ItemLine l;
        l.sku = u"K"_s + QString::number(n);
        l.name = u"Item "_s + QString::number(n);
        l.quantity = 2;
        l.price = 5;
        all.append(l);
    }
    return all;
}

QStringList pagesOf(const QByteArray &pdf, QTemporaryDir &dir, QString *fonts = nullptr)
{
    const QString path = dir.filePath(u"aio.pdf"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(pdf);
    file.close();
    if (fonts)
        *fonts = QString::fromUtf8(outside_readers::run(u"pdffonts"_s, {path}).out);
    QStringList pages =
        QString::fromUtf8(outside_readers::run(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s}).out)
            .split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

} // namespace

class TstLedgerAio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first load sends both dates empty, encoded as they stand; a refused load keeps the
    // entries.
    void loads()
    {
        SessionFixture fixture;
        QVERIFY(shop_session::start(fixture));
        fixture.server().onJson(u"GET"_s, u"ledger/aio/A 1"_s, 200,
                                R"({"success":true,"data":[{"type":"sale","refType":"sale",
                                    "amount":50,"voucherNo":"15"}]})");
        AccountModel a;
        a.id = u"A 1"_s;
        a.openingBalance = 100;
        LedgerAioController c(a);
        c.loadOnce();
        QTRY_COMPARE(c.ledgerItems.size(), 1);
        const FakeServer::Request sent = fixture.requestsTo(u"GET"_s, u"ledger/aio/A 1"_s).first();
        QCOMPARE(sent.rawPath, u"/api/v1/ledger/aio/A%201"_s);
        QCOMPARE(sent.rawQuery, u"from=&to="_s);
        QCOMPARE(c.ledgerItems.at(0).balance, std::optional<double>(150));
        QCOMPARE(c.rangeLabel(), QString());
        fixture.server().onJson(u"GET"_s, u"ledger/aio/A 1"_s, 200,
                                R"({"success":true,"data":{}})");
        c.fromDate = u"01-03-2025&x=1"_s;
        c.toDate = u"31-03-2025"_s;
        c.getTransactions();
        QTRY_VERIFY(c.ledgerItems.error().has_value());
        QCOMPARE(c.ledgerItems.size(), 1);
        QCOMPARE(fixture.requestsTo(u"GET"_s, u"ledger/aio/A 1"_s)
                     .last()
                     .query.queryItemValue(u"from"_s, QUrl::FullyDecoded),
                 u"01-03-2025&x=1"_s);
        Container::reset();
    }

    // The walk, newest first: from the opening balance, or from the balance before the oldest
    // entry as the server gave it; an entry on neither side keeps the server's balance.
    void balanceWalk_data()
    {
        QTest::addColumn<QList<LedgerAioItemModel>>("entries");
        QTest::addColumn<QList<double>>("balances");
        QTest::addColumn<QList<int>>("sides"); // 1 credit, 0 debit, -1 none
        QTest::newRow("opening balance")
            << QList<LedgerAioItemModel>{item(u"transaction"_s, u"payment"_s, 30, {}, u"A1"_s,
                                              u"B2"_s),
                                         item(u"sale"_s, u"sale"_s, 50)}
            << QList<double>{120, 150} << QList<int>{1, 0};
        // A period's oldest entry, a sale of 50 the server left at 650: the period starts at 600.
        QTest::newRow("a period") << QList<LedgerAioItemModel>{item(u"transaction"_s, u"receipt"_s,
                                                                    40, 610, u"A1"_s, u"B2"_s),
                                                               item(u"sale"_s, u"sale"_s, 50, 650)}
                                  << QList<double>{610, 650} << QList<int>{1, 0};
        QTest::newRow("neither side")
            << QList<LedgerAioItemModel>{item(u"sale"_s, u"sale"_s, 50),
                                         item(u"stockJournal"_s, u"stockJournal"_s, 9, 77),
                                         item(u"transaction"_s, u"payment"_s, 5, {}, u"A1"_s,
                                              u"A1"_s)}
            << QList<double>{150, 77, 0} << QList<int>{0, -1, -1};
    }
    void balanceWalk()
    {
        QFETCH(QList<LedgerAioItemModel>, entries);
        QFETCH(QList<double>, balances);
        QFETCH(QList<int>, sides);
        LedgerAioController::setBalanceValueHandler(entries, u"A1"_s, 100);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            QCOMPARE(entries[i].balance.value_or(0), balances[i]);
            QCOMPARE(entries[i].isCredit.has_value() ? int(*entries[i].isCredit) : -1, sides[i]);
        }
    }

    // Twenty cards a page, as many pages as that takes, one for none; and the totals.
    void pages_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pages");
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("20") << 20 << 1;
        QTest::newRow("25") << 25 << 2;
        QTest::newRow("45") << 45 << 3;
    }
    void pages()
    {
        QFETCH(int, count);
        QFETCH(int, pages);
        SessionFixture fixture;
        QVERIFY(shop_session::start(fixture));
        QByteArray docs;
        for (int n = 0; n < count; ++n)
            docs += QByteArray(n ? "," : "") + R"({"type":"sale","refType":"sale","amount":1})";
        fixture.server().onJson(u"GET"_s, u"ledger/aio/A1"_s, 200,
                                "{\"success\":true,\"data\":[" + docs + "]}");
        AccountModel a;
        a.id = u"A1"_s;
        LedgerAioController c(a);
        c.loadOnce();
        QTRY_VERIFY(c.ledgerItems.hasLoaded() && !c.ledgerItems.isLoading());
        QCOMPARE(c.allPages() + 1, pages);
        for (int p = 0; p < pages + 1; ++p)
            c.nextPageHandler();
        QCOMPARE(c.currentPage(), pages - 1);
        QCOMPARE(c.pagintedList().size(), count - 20 * (pages - 1));
        QCOMPARE(c.totalDebititValue(), double(count));
        QCOMPARE(c.totalCreditValue(), 0.0);
        Container::reset();
    }

    // The cards' titles, the voucher's "To" and its signed amount.
    void cards_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("refType");
        QTest::addColumn<QString>("title");
        QTest::newRow("sale") << u"sale"_s << u"sale"_s << u"SALE #7"_s;
        QTest::newRow("sale return") << u"sale"_s << u"saleReturn"_s << u"SALE RETURN #7"_s;
        QTest::newRow("purchase return")
            << u"purchase"_s << u"purchaseReturn"_s << u"PURCHASE RETURN #7"_s;
        QTest::newRow("stock journal return")
            << u"stockJournal"_s << u"SJ RETURN"_s << u"STOCK JOURNAL RETURN #7"_s;
    }
    void cards()
    {
        QFETCH(QString, type);
        QFETCH(QString, refType);
        QFETCH(QString, title);
        LedgerAioItemModel e = item(type, refType, 10);
        e.voucherNo = u"7"_s;
        e.itemLines = lines(2);
        QWidget *card =
            type == u"stockJournal"
                ? static_cast<QWidget *>(new StockJournalWidget(e, Qt::blue))
                : new SaleWidget(e, ledger_cards::titleFor(e), ledger_cards::accentFor(e));
        auto *shown = card->findChild<CustomText *>(u"cardTitle"_s);
        QVERIFY(shown);
        QCOMPARE(shown->text(), title);
        delete card;
    }
    void voucherCells()
    {
        LedgerAioItemModel e = item(u"transaction"_s, u"payment"_s, 30);
        e.from = party(u"A1"_s, u"Cash"_s);
        e.to = party(u"B2"_s, u"Cash"_s);
        QCOMPARE(ledger_cards::voucherTo(e), u"-"_s);
        e.to = party(u"B2"_s, u"Bank"_s);
        QCOMPARE(ledger_cards::voucherTo(e), u"Bank"_s);
        e.from.reset();
        e.to.reset();
        QCOMPARE(ledger_cards::voucherTo(e), u"-"_s);
        QCOMPARE(ledger_cards::signedAmount(e), u"+30.00"_s);
        e.isCredit = true;
        QCOMPARE(ledger_cards::signedAmount(e), u"-30.00"_s);
    }

    // The print: a sale of 25 lines in pieces of 10, 10 and 5 numbered on, one "Total: "; every
    // entry printed under its kind, one without lines too; the footer on every sheet.
    void print()
    {
        if (outside_readers::run(u"pdftotext"_s, {u"-v"_s}).error.contains(u"did not run"_s))
            QSKIP("poppler-utils is not installed");
        const QString family = PdfPrintLedger::questrialFamily();
        QVERIFY(!family.isEmpty());
        ledger_aio_print::Shown shown;
        shown.account.name = u"Nila Traders"_s;
        shown.account.balance = 75;
        shown.business.name = u"Malabar Fresh Mart"_s;
        shown.printedAt = QDateTime(QDate(2026, 12, 28), QTime(15, 5));
        LedgerAioItemModel big = item(u"sale"_s, u"sale"_s, 250);
        big.voucherNo = u"15"_s;
        big.itemLines = lines(25);
        LedgerAioItemModel bare = item(u"purchase"_s, u"purchaseReturn"_s, 12);
        bare.voucherNo = u"12"_s;
        LedgerAioItemModel journal = item(u"stockJournal"_s, u"stockJournal"_s, 9);
        journal.voucherNo = u"3"_s;
        journal.itemLines = lines(1);
        LedgerAioItemModel voucher = item(u"transaction"_s, u"receipt"_s, 30, 45);
        voucher.voucherNo = u"RCT-9"_s;
        voucher.isCredit = true;
        // Enough vouchers to run onto more sheets.
        shown.entries = {big, bare, journal};
        for (int n = 0; n < 30; ++n)
            shown.entries.append(voucher);
        QTemporaryDir dir;
        QString fonts;
        const QByteArray pdf = PdfPrintLedgerAio::document(shown, family).write();
        QVERIFY(!pdf.contains("/FlateDecode"));
        const QStringList pages = pagesOf(pdf, dir, &fonts);
        QVERIFY(pages.size() >= 2);
        QVERIFY(fonts.contains(u"Questrial"_s));
        const QString all = pages.join(u'\n');
        QCOMPARE(all.count(u"SALE #15"_s), 1);
        QCOMPARE(all.count(u"Total: 250.00"_s), 1);
        for (const QString &title : {u"PURCHASE RETURN #12"_s, u"STOCK JOURNAL #3"_s,
                                     u"VOUCHER #RCT-9"_s, u"Total: 12.00"_s})
            QVERIFY2(all.contains(title), qPrintable(title));
        // The 25 lines numbered 1 to 25, the head row once.
        static const QRegularExpression serial(u"^\\s*(\\d+)\\s+K\\1\\b"_s,
                                               QRegularExpression::MultilineOption);
        int numbered = 0;
        for (auto it = serial.globalMatch(all); it.hasNext(); it.next())
            ++numbered;
        QCOMPARE(numbered, 25 + 1);
        QCOMPARE(all.count(u"Subtotal"_s), 2);
        for (int p = 0; p < pages.size(); ++p) {
            QVERIFY(pages[p].contains(u"Orvane"_s));
            QVERIFY(pages[p].contains(u"Page No: "_s + QString::number(p + 1)));
            QVERIFY(pages[p].contains(u"28 Monday December 2026 - 03:05 PM"_s));
        }
        QVERIFY(pages.last().contains(u"Total Credit Value"_s));
        // Each of the head's two rules is one line of 112 hyphens, never broken onto a second.
        static const QRegularExpression ruleLine(u"^\\s*(-+)\\s*$"_s,
                                                 QRegularExpression::MultilineOption);
        QList<qsizetype> rules;
        for (auto it = ruleLine.globalMatch(pages.first()); it.hasNext();)
            rules.append(it.next().capturedLength(1));
        QCOMPARE(rules, (QList<qsizetype>{112, 112}));
    }

    void periodText()
    {
        QCOMPARE(PdfPrintLedgerAio::periodText(u"01-04-2024"_s, u"30-04-2024"_s),
                 u"2024-04-01 00:00:00.000 -  2024-04-30 00:00:00.000"_s);
        QCOMPARE(PdfPrintLedgerAio::periodText({}, u"30-04-2024"_s), QString());
    }
};

} // namespace tst_ledger_aio

using tst_ledger_aio::TstLedgerAio;

ORVANE_TEST_MAIN(TstLedgerAio)
#include "tst_ledger_aio.moc"
