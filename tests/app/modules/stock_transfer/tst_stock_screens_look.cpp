// The stock screens as a user sees them, light and dark at both window sizes: the transfer list
// and its entry with two lines, the voucher list and the count entry with a line. A picture of
// each goes to $ORVANE_TEST_OUTPUT; what must be on it is checked here.
#include "app/core/container.h"
#include "app/modules/add_stock_adjustment/add_stock_adjustment_screens.h"
#include "app/modules/add_stock_adjustment/controllers/add_stock_adjustment_controller.h"
#include "app/modules/add_stock_adjustment/views/add_stock_adjustment_view.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/stock_adjustments/stock_adjustments_screens.h"
#include "app/modules/stock_transfer/controllers/add_stock_transfer_controller.h"
#include "app/modules/stock_transfer/controllers/stock_transfer_controller.h"
#include "app/modules/stock_transfer/stock_transfer_screens.h"
#include "app/modules/stock_transfer/views/add_stock_transfer_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/totals_bar.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/look_visit.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray transferReply =
    R"({"success":true,"data":[{"_id":"t1","voucherNo":"ST-0001","date":"2024-03-31T18:30:00.000Z","location":{"_id":"L1","name":"Main Shop"},"toLocation":{"_id":"L2","name":"Warehouse"},"finalTotal":236,"itemLines":[{"quantity":2}]},{"_id":"t2","voucherNo":"ST-0002","date":"2024-04-02T00:00:00.000","location":null,"toLocation":null,"finalTotal":0,"itemLines":[]}]})";
const QByteArray voucherReply =
    R"({"success":true,"data":{"docs":[{"_id":"v1","voucherNo":"PSV-0001","date":"2026-04-08T04:30:00.000Z","narration":"Monthly count","finalTotal":-60,"adjustmentLines":[]},{"_id":"v2","voucherNo":"PSV-0002","date":"2026-04-09T04:30:00.000Z","finalTotal":40,"adjustmentLines":[]}],"pageNo":0,"limit":25,"totalDocs":2,"totalPages":1}})";

ProductModel lookProduct(const QString &id, double rate, const QString &at, double stock)
{
    ProductModel p;
    p.id = id;
    p.name = u"Product "_s + id;
    p.sku = u"SKU-"_s + id;
    TaxSchemeModel scheme;
    scheme.value = rate;
    p.taxScheme = scheme;
    ProductVariationModel batch;
    batch.id = id + u"-b"_s;
    batch.location = at;
    batch.inStock = stock;
    batch.purchasePriceExc = 100;
    batch.mrpInc = 150;
    p.variationLines = QList{batch};
    return p;
}

} // namespace

class TstStockScreensLook : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(QStringView route, bool dark, QSize size)
    {
        return look_visit::open(m_visit, route, dark, size, [](SessionFixture &fixture) {
            fixture.server().onJson(u"GET"_s, u"stockTransfer"_s, 200, transferReply);
            fixture.server().onJson(u"GET"_s, u"inventory/physical-stock-voucher/get/all"_s, 200,
                                    voucherReply);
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
        registerStockTransferScreens();
        registerStockAdjustmentsScreens();
        registerAddStockAdjustmentScreens();
    }
    void cleanup() { m_visit.reset(); }

    void transferScreens_data() { look_test::addLookRows(); }
    void transferScreens()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(open(routes::stockTransfer, dark, size));
        QTRY_VERIFY(Container::find<StockTransferController>() &&
                    Container::find<StockTransferController>()->transfers.size() == 2);
        picture(u"stock_transfer_list"_s, dark, size);

        Container::find<StockTransferController>()->addTransfer();
        AddStockTransferView *entry = nullptr;
        QTRY_VERIFY(found(entry, PageStack::navigator()->findChild<AddStockTransferView *>()));
        AddStockTransferController *c = entry->controller();
        LocationModel from;
        from.id = u"L1"_s;
        from.name = u"Main Shop"_s;
        LocationModel to;
        to.id = u"L2"_s;
        to.name = u"Warehouse"_s;
        c->fromLocation.setValue(from);
        c->toLocation.setValue(to);
        for (const QString &id : {u"P1"_s, u"P2"_s}) {
            const ProductModel p = lookProduct(id, 18, u"L1"_s, 5);
            c->addProductHandler(p, p.variationLines->first());
            c->setEntryText(&TransferLine::quantity, u"2"_s);
            c->subTotalAmountHandler(true);
            QVERIFY(c->confirmAddProductHandler());
        }
        auto *form = qobject_cast<AddStockTransferForm *>(entry->layoutView());
        QVERIFY(form);
        QTRY_COMPARE(form->totals()->totalText(), u"Final: ₹472.00"_s);
        QCOMPARE(form->totals()->valueText(0), u"2"_s);
        picture(u"stock_transfer_entry"_s, dark, size);
    }

    void countScreens_data() { look_test::addLookRows(); }
    void countScreens()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(open(routes::stockAdjustments, dark, size));
        QTest::qWait(300);
        picture(u"stock_adjustments_list"_s, dark, size);
        PageStack::push(routes::addStockAdjustment, {});
        AddStockAdjustmentView *entry = nullptr;
        QTRY_VERIFY(found(entry, PageStack::navigator()->findChild<AddStockAdjustmentView *>()));
        if (auto *c = Container::find<AddStockAdjustmentController>()) {
            const ProductModel p = lookProduct(u"P1"_s, 0, u"L1"_s, 10);
            QVERIFY(QCoro::waitFor(c->selectProductHandler(p)));
            c->setEntryText(&CountLine::physicalQuantity, u"8"_s);
            QVERIFY(c->confirmAddProductHandler());
            QCOMPARE(c->adjustmentLines.at(0).diffQuantity.text, u"-2.0"_s);
        }
        picture(u"stock_adjustment_entry"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstStockScreensLook)
#include "tst_stock_screens_look.moc"
