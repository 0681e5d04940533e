// The landed cost voucher's page: the voucher read by its id with its purchases, items and
// expenses as the user reads them, the busy, empty and failed states, Refresh, Edit opening the
// entry on the voucher and showing it again once the entry closes, and Esc back to the list.
#include "app/core/container.h"
#include "app/modules/landed_cost_voucher_detail/controllers/landed_cost_voucher_detail_controller.h"
#include "app/modules/landed_cost_voucher_detail/landed_cost_voucher_detail_screens.h"
#include "app/modules/landed_cost_voucher_detail/views/landed_cost_voucher_detail_view.h"
#include "app/modules/pending/pending_screens.h"
#include "app/routes/arguments/purchases.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/grid/record_table_model.h"
#include "app/widgets/look_test_support.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/look_visit.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A voucher of one purchase, two items and one expense of 150 spread by quantity.
const QByteArray voucherReply = R"({"success":true,"data":{
  "_id":"lc7","voucherNo":"LC-0007","date":"2025-03-05T04:30:00.000Z",
  "amountDistributionMethod":"Quantity","narration":"Freight from Kochi","finalTotal":150,
  "addedBy":{"_id":"u1","name":"Asha"},
  "voucherLines":[{"voucherId":"p1","voucherNo":"PUR-0042","voucherType":"Purchase Invoice",
    "purchaseVoucherId":{"_id":"p1","isPurchaseReturn":false,"isPaid":false,
      "supplier":{"_id":"s1","name":"Suresh Traders"}},
    "amount":2360}],
  "itemLines":[
    {"product":{"_id":"P1","name":"Black Pepper 250 g","sku":"1001","isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false},"quantity":10,
     "purchasePriceExc":150,"addCharges":10,"landedCost":160},
    {"product":{"_id":"P2","name":"Green Cardamom 100 g","sku":"1002","isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false},"quantity":5,
     "purchasePriceExc":172,"addCharges":10,"landedCost":182}],
  "sundryLines":[{"from":{"_id":"a1","name":"Cash"},"to":{"_id":"a2","name":"Freight Inward"},
    "amount":150,"narration":"Lorry hire"}]}})";

} // namespace

class TstLandedCostVoucherDetail : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    LandedCostVoucherDetailLargeView *open(const QString &id, QSize size = {1366, 768})
    {
        m_visit->navigator->resize(size);
        PageStack::push(routes::landedCostVoucherDetail, {.id = id});
        LandedCostVoucherDetailLargeView *page = nullptr;
        (void)QTest::qWaitFor([&] {
            page = m_visit->navigator->findChild<LandedCostVoucherDetailLargeView *>();
            return page && page->isVisible();
        });
        return page;
    }
    LandedCostVoucherDetailController *controller() const
    {
        return Container::find<LandedCostVoucherDetailController>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerLandedCostVoucherDetailScreens();
    }
    void init()
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        QVERIFY(m_visit->start([](SessionFixture &fixture) { return shop_session::start(fixture); },
                               routes::landedCostVouchers));
    }
    void cleanup() { m_visit.reset(); }

    // The voucher as read: its information, the purchase with its supplier, each item's cost,
    // charge and landing cost, the expense and the totals.
    void theVoucherIsShown()
    {
        m_visit->session->server().onJson(u"GET"_s, u"landed-cost/get/detail/lc7"_s, 200,
                                          voucherReply);
        LandedCostVoucherDetailLargeView *page = open(u"lc7"_s);
        QVERIFY(page);
        QTRY_COMPARE(page->fieldText(u"Voucher No"_s), u"LC-0007"_s);
        QCOMPARE(page->fieldText(u"Added By"_s), u"Asha"_s);
        QCOMPARE(page->fieldText(u"Distribution Method"_s), u"Quantity"_s);
        QCOMPARE(page->fieldText(u"Narration"_s), u"Freight from Kochi"_s);
        // The purchase's and the expense's tables.
        QStringList shown;
        for (const CustomText *text : page->findChildren<CustomText *>())
            shown.append(text->text());
        for (const QString &expected :
             {u"Purchase Invoice"_s, u"PUR-0042"_s, u"Suresh Traders"_s, u"2360.00"_s, u"Cash"_s,
              u"Freight Inward"_s, u"150.00"_s, u"Lorry hire"_s})
            QVERIFY2(shown.contains(expected), qPrintable(expected));
        QCOMPARE(page->fieldText(u"Total Value"_s), u"2360.00"_s);
        QCOMPARE(page->fieldText(u"Total Items"_s), u"2"_s);
        QCOMPARE(page->fieldText(u"Total Quantity"_s), u"15.00"_s);
        QCOMPARE(page->fieldText(u"Total Expense Amount"_s), u"150.00"_s);
        auto *items = page->findChild<RecordGrid<landed_cost_voucher_model::ItemLine> *>(
            u"landedCostItems"_s);
        QVERIFY(items);
        RecordTableModel *m = items->model();
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(m->text(1, m->columnOf(u"item"_s)), u"Green Cardamom 100 g"_s);
        QCOMPARE(m->text(1, m->columnOf(u"landedCost"_s)), u"182"_s);
        QCOMPARE(m->text(0, m->columnOf(u"addCharges"_s)), u"10"_s);
        QCOMPARE(m_visit->session->requestsTo(u"GET"_s, u"landed-cost/get/detail/lc7"_s).size(), 1);
        QTest::keyClick(page, Qt::Key_Escape);
        QTRY_COMPARE(m_visit->navigator->currentRoute(), routes::landedCostVouchers.toString());
    }

    // A page opened without an id says so; a failed first load is told once and shows the
    // failure with Retry, which asks again.
    void emptyAndFailed()
    {
        LandedCostVoucherDetailLargeView *page = open(QString());
        QVERIFY(page);
        QTRY_COMPARE(page->state(), ScreenBase::State::empty);
        QVERIFY(m_visit->session->toasts().texts().contains(u"Id is required"_s));
        PageStack::back();

        m_visit->session->server().onJson(u"GET"_s, u"landed-cost/get/detail/lc8"_s, 500,
                                          R"({"success":false,"message":"Server down"})");
        m_visit->session->toasts().clear();
        page = open(u"lc8"_s);
        QVERIFY(page);
        QTRY_COMPARE(page->state(), ScreenBase::State::error);
        // Told once, in the client's text (the reply names no reason).
        QCOMPARE(m_visit->session->toasts().texts(), QStringList{u"Something is wrong"_s});
        m_visit->session->server().onJson(u"GET"_s, u"landed-cost/get/detail/lc8"_s, 200,
                                          voucherReply);
        page->refresh();
        QTRY_COMPARE(page->state(), ScreenBase::State::content);
        QCOMPARE(m_visit->session->requestsTo(u"GET"_s, u"landed-cost/get/detail/lc8"_s).size(), 2);
    }

    // Edit opens the entry on the voucher; when the entry closes the page reads it again.
    void editOpensTheEntry()
    {
        m_visit->session->server().onJson(u"GET"_s, u"landed-cost/get/detail/lc7"_s, 200,
                                          voucherReply);
        LandedCostVoucherDetailLargeView *page = open(u"lc7"_s);
        QVERIFY(page);
        QTRY_VERIFY(controller()->voucher.hasLoaded());
        QVERIFY(page->actionTitles().contains(u"Edit"_s));
        controller()->editHandler();
        QTRY_COMPARE(m_visit->navigator->currentRoute(), routes::addLandedCostVoucher.toString());
        const std::optional<route_args::AddLandedCostVoucher> given =
            PageStack::arguments(routes::addLandedCostVoucher);
        QVERIFY(given && given->isEdit && given->id == u"lc7"_s && given->onClose);
        given->onClose();
        QTRY_COMPARE(m_visit->session->requestsTo(u"GET"_s, u"landed-cost/get/detail/lc7"_s).size(),
                     2);
    }

    // Light and dark at each look size; a small window shows the switch-to-desktop page.
    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        m_visit.reset();
        QVERIFY(look_visit::open(
            m_visit, routes::landedCostVouchers, dark, size, [](SessionFixture &fixture) {
                fixture.server().onJson(u"GET"_s, u"landed-cost/get/detail/lc7"_s, 200,
                                        voucherReply);
            }));
        PageStack::push(routes::landedCostVoucherDetail, {.id = u"lc7"_s});
        if (size.width() >= 768) {
            LandedCostVoucherDetailLargeView *page = nullptr;
            QTRY_VERIFY(
                found(page, m_visit->navigator->findChild<LandedCostVoucherDetailLargeView *>()));
            QTRY_COMPARE(page->fieldText(u"Voucher No"_s), u"LC-0007"_s);
        }
        look_visit::picture(*m_visit, u"landed_cost_voucher_detail"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstLandedCostVoucherDetail)
#include "tst_landed_cost_voucher_detail.moc"
