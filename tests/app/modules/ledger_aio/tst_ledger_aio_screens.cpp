// The all-in-one ledger's screens over the fake server, as a user sees them: the cards of the
// first page with their titles and the pager on both widths, "Next Page" to the last page, the
// small window's filter sheet whose "Reset" keeps the dates, and the pictures in light and dark
// at both sizes.
#include "app/core/container.h"
#include "app/modules/ledger_aio/controllers/ledger_aio_controller.h"
#include "app/modules/ledger_aio/ledger_aio_screens.h"
#include "app/modules/ledger_aio/views/ledger_aio_view.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/look_test_support.h"
#include "support/entry_screen_visit.h"
#include "support/look_visit.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

// The runner compiles its files in unity batches: this file's helpers stand in a namespace of
// its own, where another file's of the same names cannot meet them.
namespace tst_ledger_aio_screens {

using namespace Qt::StringLiterals;

namespace {

// Newest first: a voucher, a sale of three lines, a purchase return, a stock journal, then sales
// up to `count` entries.
QByteArray aioReply(int count)
{
    QList<QByteArray> docs{
        R"({"_id":"v1","type":"transaction","refType":"receipt","voucherNo":"RCT-9","amount":30,
            "description":"Received in cash","date":"2025-03-20T04:30:00.000Z",
            "from":{"_id":"A1","name":"Nila Traders"},"to":{"_id":"C1","name":"Cash"}})",
        R"({"_id":"s15","type":"sale","refType":"sale","voucherNo":"15","amount":95,
            "date":"2025-03-18T04:30:00.000Z","to":{"_id":"A1","name":"Nila Traders"},
            "itemLines":[{"sku":"K1","name":"Rice 5 kg","quantity":1,"price":45,"tax":2},
                         {"sku":"K2","name":"Tea 500 g","quantity":2,"price":20,"tax":1,
                          "variationData":[{"name":"Size","value":"Large"}]},
                         {"sku":"K3","name":"Jaggery","quantity":1,"price":10,"tax":0}]})",
        R"({"_id":"p12","type":"purchase","refType":"purchaseReturn","voucherNo":"12","amount":40,
            "date":"2025-03-10T04:30:00.000Z","to":{"_id":"A1","name":"Nila Traders"},
            "itemLines":[{"sku":"K4","name":"Pepper","quantity":2,"price":20,"tax":1}]})",
        R"({"_id":"j3","type":"stockJournal","refType":"stockJournal","voucherNo":"3","amount":9,
            "date":"2025-03-08T04:30:00.000Z","from":{"name":"Main"},"to":{"name":"Kochi"},
            "itemLines":[{"sku":"K5","name":"Oil","quantity":1,"price":9,"type":"Consumed"}]})",
    };
    for (int n = int(docs.size()); n < count; ++n)
        docs.append("{\"_id\":\"s" + QByteArray::number(n) +
                    "\",\"type\":\"sale\",\"refType\":\"sale\",\"voucherNo\":\"" +
                    QByteArray::number(100 + n) +
                    "\",\"amount\":10,\"date\":\"2025-03-01T04:30:00.000Z\",\"itemLines\":[]}");
    return "{\"success\":true,\"data\":[" + docs.join(',') + "]}";
}

} // namespace

class TstLedgerAioScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(int count, QSize size, bool dark = false)
    {
        if (!look_visit::open(m_visit, u"/dsr", dark, size, [&](SessionFixture &f) {
                f.server().onJson(u"GET"_s, u"ledger/aio/A1"_s, 200, aioReply(count));
            }))
            return false;
        AccountModel account;
        account.id = u"A1"_s;
        account.name = u"Nila Traders"_s;
        account.openingBalance = 100;
        PageStack::push(routes::ledgerAio, {account});
        return QTest::qWaitFor([] {
            auto *c = Container::find<LedgerAioController>();
            return c && c->ledgerItems.hasLoaded() && !c->ledgerItems.isLoading();
        });
    }
    LedgerAioView *view() const { return PageStack::navigator()->findChild<LedgerAioView *>(); }
    LedgerAioController *controller() const { return Container::find<LedgerAioController>(); }

private Q_SLOTS:
    void initTestCase() { registerLedgerAioScreens(); }
    void cleanup() { m_visit.reset(); }

    // Both widths: the first page's cards under their titles, the pager, "Next Page" to the
    // last page; the small window's "Reset" closes its sheet and keeps the dates.
    void cardsAndPages_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("large") << QSize(1366, 768);
        QTest::newRow("small") << QSize(700, 900);
    }
    void cardsAndPages()
    {
        QFETCH(QSize, size);
        QVERIFY(open(45, size));
        QTRY_VERIFY(view());
        const bool small = size.width() < 768;
        QCOMPARE(view()->title(), u"Nila Traders Legder"_s);
        const QString card = small ? u"saleWidgetMobile"_s : u"saleWidget"_s;
        const auto missing = [this, card] {
            return look_test::missingFrom(view(),
                                          {u"VOUCHER #RCT-9"_s, u"SALE #15"_s,
                                           u"PURCHASE RETURN #12"_s, u"-30.00"_s, u"1 / 3"_s},
                                          {card});
        };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        if (!small)
            QVERIFY(
                look_test::missingFrom(view(), {u"STOCK JOURNAL #3"_s, u"Consumed"_s}).isEmpty());
        auto *next = view()->findChild<QPushButton *>(u"Next Page"_s);
        QVERIFY(next);
        next->click();
        next->click();
        next->click();
        QTRY_COMPARE(view()->pageText()->text(), u"3 / 3"_s);
        if (small) {
            controller()->fromDate = u"01-03-2025"_s;
            controller()->toDate = u"31-03-2025"_s;
            view()->openFilter();
            QPushButton *reset = nullptr;
            const auto shownReset = [&reset] {
                for (QWidget *top : QApplication::topLevelWidgets())
                    for (QPushButton *b : top->findChildren<QPushButton *>(u"Reset"_s))
                        if (b->isVisible())
                            reset = b;
                return reset != nullptr;
            };
            QTRY_VERIFY(shownReset());
            reset->click();
            QCOMPARE(controller()->fromDate(), u"01-03-2025"_s);
        }
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(open(25, size, dark));
        QTRY_VERIFY(view());
        const auto missing = [this] {
            return look_test::missingFrom(view(), {u"SALE #15"_s, u"Total: 95.00"_s, u"1 / 2"_s});
        };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        look_visit::picture(*m_visit, u"ledger_aio"_s, dark, size);
    }
};

} // namespace tst_ledger_aio_screens

using tst_ledger_aio_screens::TstLedgerAioScreens;

ORVANE_TEST_MAIN(TstLedgerAioScreens)
#include "tst_ledger_aio_screens.moc"
