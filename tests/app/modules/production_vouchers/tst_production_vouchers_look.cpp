// The manufacturing landing, the production vouchers and a voucher's page as a user sees them,
// light and dark at both window sizes. A picture of each goes to $ORVANE_TEST_OUTPUT; what must
// be on it is checked here. The entry is pictured with a bill generated for 10.
#include "app/core/container.h"
#include "app/data/json/codec.h"
#include "app/modules/add_production_voucher/add_production_voucher_screens.h"
#include "app/modules/add_production_voucher/controllers/add_production_voucher_controller.h"
#include "app/modules/add_production_voucher/views/add_production_voucher_view.h"
#include "app/modules/add_production_voucher/views/bom_variation_view.h"
#include "app/modules/bom/bom_screens.h"
#include "app/modules/manufacturing_model/controllers/manufacturing_model_controller.h"
#include "app/modules/manufacturing_model/manufacturing_model_screens.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/production_vouchers/controllers/production_vouchers_controller.h"
#include "app/modules/production_vouchers/production_vouchers_screens.h"
#include "app/modules/production_vouchers/views/production_vouchers_view.h"
#include "app/modules/production_vouchers_details/production_vouchers_details_screens.h"
#include "app/routes/arguments/manufacturing.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/grid/record_table_model.h"
#include "app/widgets/look_test_support.h"
#include "support/entry_screen_visit.h"
#include "support/look_visit.h"
#include "support/page_reply.h"
#include "support/test_main.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray lookVoucher =
    R"({"_id":"v1","voucherNo":"PV-7","sourceLocation":{"_id":"L1","name":"Kozhikode Main"},)"
    R"("targetLocation":{"_id":"L2","name":"Kochi Branch"},"startDate":"2025-03-05T00:00:00.000",)"
    R"("endDate":"2025-03-06T00:00:00.000","status":"Completed","narration":"Festival stock",)"
    R"("bom":{"_id":"b1","name":"Spice gift box","outUnit":{"_id":"U1","name":"Numbers"}},)"
    R"("addExpenses":200,"totalQuantityProduced":10,"totalCost":1500,)"
    R"("consumedLines":[{"item":{"_id":"P1","name":"Black Pepper 250 g","sku":"1001",)"
    R"("unit":{"name":"Numbers"},"isStockManaged":true,"isEnabled":true,"isVariable":false,)"
    R"("isPriceFixed":false},"quantity":4,"wastage":0,"rate":12.5,"variations":[]}],)"
    R"("generatedLines":[{"item":{"_id":"P8","name":"Spice gift box","sku":"2001",)"
    R"("isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false},)"
    R"("quantity":10,"rate":150,"variations":[]}]})";

} // namespace

class TstProductionVouchersLook : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(QStringView route, bool dark, QSize size)
    {
        return look_visit::open(m_visit, route, dark, size, [](SessionFixture &fixture) {
            fixture.server().onJson(u"GET"_s, u"manufacturing/voucher/get/all"_s, 200,
                                    page_reply::of({lookVoucher}, 1));
            fixture.server().onJson(u"GET"_s, u"manufacturing/bom/get/all"_s, 200,
                                    page_reply::of({}, 0));
            fixture.server().onJson(
                u"GET"_s, u"product/variation/search"_s, 200,
                R"({"success":true,"data":[{"_id":"e1","subSku":"1001","batchId":"PEP-24",)"
                R"("inStock":40,"purchasePriceExc":12,"purchasePriceTax":0.6,"salePriceInc":18}]})");
        });
    }
    void picture(const QString &name, bool dark, QSize size)
    {
        look_visit::picture(*m_visit, name, dark, size, nullptr);
    }
    QWidget *top() const { return m_visit->navigator->currentWidget(); }
    void expectShown(QWidget *root, const QStringList &texts)
    {
        const QString missing = look_test::missingFrom(root, texts, {});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerBomScreens();
        registerProductionVouchersScreens();
        registerProductionVouchersDetailsScreens();
        registerManufacturingModelScreens();
        registerAddProductionVoucherScreens();
    }
    void cleanup() { m_visit.reset(); }

    void manufacturingScreens_data() { look_test::addLookRows(); }
    void manufacturingScreens()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        const bool small = size.width() < 768;
        QVERIFY(open(routes::manufacturingModel, dark, size));
        QTRY_VERIFY(ManufacturingModelController::vouchers() &&
                    ManufacturingModelController::vouchers()->vouchers.size() == 1);
        QTest::qWait(150);
        expectShown(top(), small ? QStringList{u"Production"_s, u"Voucher No: PV-7"_s,
                                               u"Amount: 1500.00"_s, u"Vouchers"_s, u"B.O.M"_s}
                                 : QStringList{u"Production Vouchers"_s, u"PV-7"_s, u"1500.0"_s,
                                               u"Vouchers"_s, u"B.O.M"_s, u"Sale"_s, u"POS"_s});
        picture(u"manufacturing_landing"_s, dark, size);
        if (!small) {
            // Beside the side bar the row's "Actions" is in view, not past the grid's edge.
            auto *list = top()->findChild<ProductionVouchersLargeScreenView *>();
            QVERIFY(list);
            QTableView *grid = list->table()->view();
            RecordTableModel *m = list->table()->model();
            const QRect actions = grid->visualRect(m->index(0, m->columnOf(u"action"_s)));
            QVERIFY2(actions.right() <= grid->viewport()->width(),
                     qPrintable(QString::number(actions.right())));
        }

        ProductionVouchersController::openDetail(
            ManufacturingModelController::vouchers()->vouchers.at(0));
        QTest::qWait(150);
        expectShown(top(),
                    {u"Production Voucher"_s, u"Voucher No: PV-7"_s, u"Items Produced"_s,
                     u"Items Consumed"_s, u"Black Pepper 250 g - 1001"_s, u"Spice gift box"_s});
        picture(u"production_voucher_details"_s, dark, size);
    }

    void theEntry_data() { look_test::addLookRows(); }
    void theEntry()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        const bool small = size.width() < 768;
        QVERIFY(open(routes::manufacturingModel, dark, size));
        PageStack::push(routes::addProductionVoucher, route_args::AddProductionVoucher{});
        AddProductionVoucherController *c = nullptr;
        QTRY_VERIFY(c = Container::find<AddProductionVoucherController>());
        const ProductionVoucherModel shown =
            codec::read<ProductionVoucherModel>(codec::parseObject(lookVoucher.toStdString()));
        BillOfMaterialModel bill = *shown.bom;
        bill.outQty = 10;
        bill.outProduct = shown.generatedLines.at(0).item;
        bill.expensesPerUnit = 5;
        bill.rawMaterials = {{.item = shown.consumedLines.at(0).item, .quantity = 4, .rate = 12.5}};
        c->setBom(bill);
        c->quantityController.setValue(u"10"_s);
        QVERIFY(c->generateButtonHandler());
        QTest::qWait(150);
        expectShown(top(), small
                               ? QStringList{u"Add Production Voucher"_s, u"Items Produced"_s,
                                             u"Items Consumed"_s, u"Generate"_s}
                               : QStringList{u"Add Production Voucher"_s, u"Voucher Information"_s,
                                             u"Items Produced"_s, u"Items Consumed"_s,
                                             u"Sub Total"_s, u"Black Pepper 250 g - 1001"_s,
                                             u"Total Production Cost: 50.00"_s});
        picture(u"production_voucher_entry"_s, dark, size);
        if (small)
            return;
        // The first line's batches over the entry.
        auto *entry = top()->findChild<AddProductionVoucherLargeScreenView *>();
        QVERIFY(entry);
        entry->openBatches(0);
        BomVariationView *batches = nullptr;
        QTRY_VERIFY([&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if ((batches = w->findChild<BomVariationView *>()))
                    return batches->table()->cellInput(0, BomVariationView::consumption) != nullptr;
            return false;
        }());
        expectShown(batches,
                    {u"Batch Wise Entry"_s, u"SKU: 1001"_s, u"40.00"_s, u"12.60"_s, u"18.00"_s});
        look_visit::picture(batches->window(), u"production_voucher_batches"_s, dark, size);
        batches->cancel();
    }
};

ORVANE_TEST_MAIN(TstProductionVouchersLook)
#include "tst_production_vouchers_look.moc"
