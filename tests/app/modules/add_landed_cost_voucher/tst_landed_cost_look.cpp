// The landed cost screens as a user sees them, light and dark at both window sizes: the list
// with its sums, and the entry with a purchase, its items spread by amount and an expense. A
// picture of each goes to $ORVANE_TEST_OUTPUT; what must be on it is checked here.
#include "app/core/container.h"
#include "app/modules/add_landed_cost_voucher/add_landed_cost_voucher_screens.h"
#include "app/modules/add_landed_cost_voucher/controllers/add_landed_cost_voucher_controller.h"
#include "app/modules/add_landed_cost_voucher/views/add_landed_cost_voucher_view.h"
#include "app/modules/landed_cost_vouchers/controllers/landed_cost_vouchers_controller.h"
#include "app/modules/landed_cost_vouchers/landed_cost_vouchers_screens.h"
#include "app/modules/pending/pending_screens.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/look_test_support.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/look_visit.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray landedLookReply =
    R"({"success":true,"data":{"docs":[{"_id":"lc1","voucherNo":"LC-0001","date":"2026-04-08T04:30:00.000Z","amountDistributionMethod":"Quantity","finalTotal":200,"totalItems":2,"totalQty":5,"narration":"Freight","addedBy":{"name":"Anil Kumar"}},{"_id":"lc2","voucherNo":"LC-0002","date":"2026-04-09T04:30:00.000Z","amountDistributionMethod":"Amount","finalTotal":150.5,"totalItems":1,"totalQty":3,"addedBy":null}],"pageNo":0,"limit":25,"totalDocs":2,"totalPages":1}})";

PurchaseModel landedLookPurchase()
{
    PurchaseModel p;
    p.id = u"PU1"_s;
    p.voucherNo = u"PUR-0001"_s;
    AccountModel supplier;
    supplier.id = u"S1"_s;
    supplier.name = u"Western Ghats Spice Wholesale"_s;
    p.supplier = supplier;
    p.finalTotal = 1180;
    QList<purchase_model::ItemLine> lines;
    for (const auto &[name, qty, cost] : {std::tuple{u"Black Pepper 250 g"_s, 2.0, 10.0},
                                          std::tuple{u"Cardamom 100 g"_s, 3.0, 20.0}}) {
        purchase_model::ItemLine line;
        ProductModel product;
        product.id = name;
        product.name = name;
        product.sku = u"10"_s + QString::number(int(qty));
        line.product = product;
        ProductVariationModel v;
        v.id = name + u"-V"_s;
        line.variations = QList<ProductVariationModel>{v};
        line.qty = qty;
        line.unitPriceExcTax = cost;
        lines.append(line);
    }
    p.itemLines = lines;
    return p;
}

} // namespace

class TstLandedCostLook : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(QStringView route, bool dark, QSize size)
    {
        return look_visit::open(m_visit, route, dark, size, [](SessionFixture &fixture) {
            fixture.server().onJson(u"GET"_s, u"landed-cost/get"_s, 200, landedLookReply);
        });
    }
    void picture(const QString &name, bool dark, QSize size)
    {
        look_visit::picture(*m_visit, name, dark, size);
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerLandedCostVouchersScreens();
        registerAddLandedCostVoucherScreens();
    }
    void cleanup() { m_visit.reset(); }

    void landedCostScreens_data() { look_test::addLookRows(); }
    void landedCostScreens()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(open(routes::landedCostVouchers, dark, size));
        auto *list = Container::find<LandedCostVouchersController>();
        QVERIFY(list);
        if (size.width() >= 768)
            QTRY_COMPARE(list->vouchers.size(), 2);
        picture(u"landed_cost_list"_s, dark, size);

        PageStack::push(routes::addLandedCostVoucher, {});
        AddLandedCostVoucherView *entry = nullptr;
        QTRY_VERIFY(found(entry, PageStack::navigator()->findChild<AddLandedCostVoucherView *>()));
        auto *c = Container::find<AddLandedCostVoucherController>();
        QVERIFY(c);
        c->selectedPurchase.setValue(landedLookPurchase());
        QVERIFY(c->addPurchaseLineHandler());
        QVERIFY(c->generateItemsListHandler());
        AccountModel cash;
        cash.id = u"CR"_s;
        cash.name = u"Cash"_s;
        c->crAccount.setValue(cash);
        c->drAccount.setValue(landedLookPurchase().supplier);
        c->amountController.setValue(u"100"_s);
        c->lineNarrationController.setValue(u"Lorry hire"_s);
        QVERIFY(c->addExpenseLineHandler());
        c->amountDistributionMethod.setValue(u"Amount"_s);
        QVERIFY(c->calculateLandedCostHandler());
        if (auto *large = qobject_cast<AddLandedCostVoucherLargeView *>(entry->layoutView()))
            QTRY_COMPARE(large->summaries(),
                         u"Total Value: 1180 From 1 Vouchers|Total Items: 5 From 2 Items|"
                         "Total Expense Amount: 100"_s);
        picture(u"landed_cost_entry"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstLandedCostLook)
#include "tst_landed_cost_look.moc"
