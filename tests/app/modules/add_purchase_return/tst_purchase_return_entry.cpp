// The purchase return as the user builds it and the server receives it: opening from a purchase,
// from a return being edited or blank; the lines' steps and their strict reading; the batch-wise
// entry over stored batches; the body in the writer's order, its refusals, and what the screen
// does with the server's answer.
#include "../add_purchase/purchase_test_support.h"
#include "app/core/event_hub.h"
#include "app/data/api/base_api.h"
#include "app/helpers/stock_events.h"
#include "app/modules/add_purchase/controllers/purchase_batches.h"
#include "app/modules/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/utils/formatting.h"
#include "support/golden_body.h"
#include "support/product_lookup_fake.h"
#include "support/test_main.h"
#include "support/unanswered_save.h"
#include "support/voucher_series_fake.h"

#include <QScopeGuard>
#include <QTest>
#include <boost/json.hpp>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace purchase_test;

namespace {

ProductVariationModel storedBatch(const QString &id, const QString &subSku, double mrp, double sale)
{
    ProductVariationModel batch;
    batch.id = id;
    batch.subSku = subSku;
    batch.product = u"T1"_s;
    batch.location = u"L1"_s;
    batch.mrpInc = mrp;
    batch.salePriceInc = sale;
    batch.purchasePriceExc = 100;
    product_variation_model::Variation size;
    VariationModel type;
    type.id = u"size"_s;
    type.name = u"Size"_s;
    size.id = type;
    size.value = subSku.right(1);
    batch.variation1 = size;
    return batch;
}

// A product kept in two stored batches, sizes M and L.
ProductModel towelProduct()
{
    ProductModel p = product(u"T1"_s);
    p.stockManagementMethod = u"Batch"_s;
    VariationModel size;
    size.id = u"size"_s;
    size.name = u"Size"_s;
    p.variations = QList<VariationModel>{size};
    p.variationLines = QList<ProductVariationModel>{storedBatch(u"B1"_s, u"TWL-M"_s, 320, 280),
                                                    storedBatch(u"B2"_s, u"TWL-L"_s, 360, 310)};
    return p;
}

purchase_model::ItemLine storedItemLine(const ProductModel &p, double qty, double cost,
                                        QList<ProductVariationModel> variations,
                                        QList<purchase_model::VariationLinePurchase> counts)
{
    purchase_model::ItemLine line;
    line.product = p;
    line.variations = std::move(variations);
    line.variationLines = std::move(counts);
    line.qty = qty;
    line.unitPriceExcTax = cost;
    line.itemTax = cost * 0.18;
    line.unitMrp = cost * 1.5;
    line.unitPrice = cost * 1.3;
    return line;
}

// A purchase of two units of P1 and three of the towel (one of size M, two of L), at L2.
PurchaseModel returnedPurchase()
{
    const ProductModel plain = product(u"P1"_s);
    PurchaseModel p =
        storedAt(u"PUR1"_s, u"PUR-0001"_s, u"IGST"_s, QDateTime(QDate(2025, 2, 3), QTime(9, 15)),
                 {storedItemLine(plain, 2, 100, {plain.variationLines->first()}, {{u"P1-v"_s, 2}}),
                  storedItemLine(towelProduct(), 3, 100, *towelProduct().variationLines,
                                 {{u"B1"_s, 1}, {u"B2"_s, 2}})});
    p.discount = 5;
    p.freightCharges = 0;
    p.refNo = u"INV/7"_s;
    return p;
}

} // namespace

class TstPurchaseReturnEntry : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    product_lookup::FakeLookup m_lookup;
    std::shared_ptr<void> m_provided;
    voucher_series::FakeSeries m_series;
    std::shared_ptr<void> m_seriesProvided;

    std::unique_ptr<AddPurchaseReturnController>
    opened(std::optional<route_args::AddPurchaseReturn> from = {})
    {
        auto c = std::make_unique<AddPurchaseReturnController>();
        c->onInit(from);
        return c;
    }

    // The entry row's product confirmed at `quantity` and `cost`.
    bool add(AddPurchaseReturnController &c, const ProductModel &p, const QString &quantity,
             const QString &cost = u"100"_s)
    {
        c.selectProductHandler(p);
        c.setLineText(true, -1, &PurchaseLine::quantity, quantity);
        c.setLineText(true, -1, &PurchaseLine::unitCostBeforeTax, cost);
        c.subTotalAmountHandler(true, -1);
        return QCoro::waitFor(c.confirmAddProductHandler(true, -1));
    }

    // The body the server received from a save (empty when nothing was sent).
    boost::json::object saved(AddPurchaseReturnController &c, const QString &method = u"POST"_s)
    {
        return savedBody(*m_fixture, c, u"purchase/return"_s, method);
    }

    QString lastToast() const
    {
        const QStringList texts = m_fixture->toasts().texts();
        return texts.isEmpty() ? QString() : texts.last();
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(startPurchasing(*m_fixture));
        m_lookup = {};
        m_provided = product_lookup::provideLookup(&m_lookup);
        VoucherSeriesModel series;
        series.id = u"VSR"_s;
        series.type = u"Purchase Return Voucher"_s;
        series.location = u"L1"_s;
        series.isDefault = true;
        VoucherSeriesModel purchases = series;
        purchases.id = u"VSP"_s;
        purchases.type = u"Purchase Voucher"_s;
        m_series.series.assign({purchases, series});
        m_seriesProvided = voucher_series::provideSeries(&m_series);
    }
    void cleanup()
    {
        m_seriesProvided.reset();
        m_provided.reset();
        m_fixture.reset();
    }

    // From a purchase: its lines in fixed form, each batch carrying the count of the purchase's
    // variation line of its place, today's date, the purchase's own tax type and location; the
    // callback runs when the screen goes.
    void opensFromPurchase()
    {
        m_fixture->session().businessSettings.update(
            [](BusinessSettings &settings) { settings.taxSettings.isTaxFirstEnabled = true; });
        bool closed = false;
        auto c = opened(
            route_args::AddPurchaseReturn{false, returnedPurchase(), [&] { closed = true; }});
        QVERIFY(!c->isEdit());
        QCOMPARE(c->itemLines.size(), 2);
        QCOMPARE(c->itemLines.at(0).quantity.text, u"2.00"_s);
        QCOMPARE(c->itemLines.at(1).quantity.text, u"3.00"_s);
        QCOMPARE(c->itemLines.at(0).lineTotal.text, u"236.00"_s);
        const QList<ProductVariationModel> &batches = c->itemLines.at(1).variations;
        QCOMPARE(batches.size(), 2);
        QCOMPARE(batches.at(0).purchaseQty, 1.0);
        QCOMPARE(batches.at(1).purchaseQty, 2.0);
        QCOMPARE(c->discountController(), u"5.00"_s);
        QCOMPARE(c->freightChargesController(), u"0.00"_s);
        QCOMPARE(c->purchaseDateController(), QDate::currentDate());
        QCOMPARE(c->refNoController(), u"INV/7"_s);
        QCOMPARE(c->supplier()->id, u"S1"_s);
        // The purchase's type survives the business's default; the goods leave where they
        // came in.
        QCOMPARE(c->gstType(), u"IGST"_s);
        QCOMPARE(c->location().id, u"L2"_s);
        QCOMPARE(c->voucherSeriesId(), u"VSR"_s);
        QCOMPARE(c->title(), u"Add Purchase Return"_s);
        QVERIFY(!closed);
        c.reset();
        QVERIFY(closed);
    }

    // Blank: the business's default tax type at the selected location; an edit: the return's
    // date and series, under "Edit Purchase Return".
    void opensBlankOrEdit()
    {
        m_fixture->session().businessSettings.update(
            [](BusinessSettings &settings) { settings.taxSettings.isTaxFirstEnabled = true; });
        auto blank = opened();
        QCOMPARE(blank->gstType(), u"LGST"_s);
        QCOMPARE(blank->location().id, u"L1"_s);
        QVERIFY(blank->itemLines.isEmpty());
        QCOMPARE(blank->staticProductLine().quantity.text, u"1"_s);

        PurchaseModel stored = returnedPurchase();
        stored.id = u"RET1"_s;
        stored.isPurchaseReturn = true;
        stored.ogPurchaseId = u"PUR1"_s;
        stored.voucherSeries = u"VS-OLD"_s;
        auto edit = opened(route_args::AddPurchaseReturn{true, stored, {}});
        QVERIFY(edit->isEdit());
        QCOMPARE(edit->purchaseDateController(), QDate(2025, 2, 3));
        QCOMPARE(edit->voucherSeriesId(), u"VS-OLD"_s);
        QCOMPARE(edit->title(), u"Edit Purchase Return"_s);
        QCOMPARE(AddPurchaseReturnController::getPermissions(true),
                 QStringList{u"Edit Purchase Return"_s});
        QCOMPARE(AddPurchaseReturnController::getPermissions(false),
                 QStringList{u"Add Purchase Return"_s});
    }

    // A stored line whose batches and counts differ is left out with Error 139, and the return
    // cannot then be saved without it.
    void mismatchedStoredLine()
    {
        PurchaseModel p = returnedPurchase();
        (*p.itemLines)[1].variationLines = {{u"B1"_s, 3}};
        auto c = opened(route_args::AddPurchaseReturn{false, p, {}});
        QCOMPARE(c->itemLines.size(), 1);
        QVERIFY(m_fixture->toasts().texts().contains(
            u"Data mismatch, Please contact support (Error Code: 139)"_s));
        QVERIFY(saved(*c).empty());
        QVERIFY(lastToast().contains(u"Error Code: 139"_s));
    }

    // Minus and plus on a line, read as numbers.
    void steps_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("variable");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QString>("after"); // empty: the line is gone
        QTest::addColumn<QString>("toast");
        QTest::newRow("minus on 2.00") << u"2.00"_s << false << false << u"1.0"_s << QString();
        QTest::newRow("minus on 1.0")
            << u"1.0"_s << false << false << QString() << u"Item Removed"_s;
        QTest::newRow("minus on 1.000")
            << u"1.000"_s << false << false << QString() << u"Item Removed"_s;
        QTest::newRow("minus on 2.5") << u"2.5"_s << false << false << u"1.5"_s << QString();
        QTest::newRow("plus on 0") << u"0"_s << false << true << u"1.0"_s << QString();
        QTest::newRow("plus on blank") << u""_s << false << true << u""_s << QString();
        QTest::newRow("plus on variable")
            << u"2.00"_s << true << true << u"2.00"_s << u"We can't do that"_s;
    }
    void steps()
    {
        QFETCH(QString, quantity);
        QFETCH(bool, variable);
        QFETCH(bool, plus);
        QFETCH(QString, after);
        QFETCH(QString, toast);
        auto c = opened(route_args::AddPurchaseReturn{false, returnedPurchase(), {}});
        if (variable)
            c->itemLines.update(
                [](QList<PurchaseLine> &lines) { lines[0].product->isVariable = true; });
        c->setLineText(false, 0, &PurchaseLine::quantity, quantity);
        m_fixture->toasts().clear();
        if (plus)
            c->increment(0);
        else
            c->decrement(0);
        const bool gone = after.isEmpty() && !plus;
        QCOMPARE(c->itemLines.size(), gone ? 1 : 2);
        if (!gone)
            QCOMPARE(c->itemLines.at(0).quantity.text, after);
        if (!toast.isEmpty())
            QCOMPARE(lastToast(), toast);
    }

    // Typing writes the cell only; Enter's handler works the line out, 3 × 2.5 at 18 %.
    void figuresOnEnter()
    {
        auto c = opened(route_args::AddPurchaseReturn{false, returnedPurchase(), {}});
        c->setLineText(false, 0, &PurchaseLine::quantity, u"3"_s);
        c->setLineText(false, 0, &PurchaseLine::unitCostBeforeTax, u"2.5"_s);
        QCOMPARE(c->itemLines.at(0).lineTotal.text, u"236.00"_s);
        c->subTotalAmountHandler(false, 0);
        QCOMPARE(c->itemLines.at(0).lineTotal.text, u"8.85"_s);
        QCOMPARE(c->itemLines.at(0).itemTax.text, u"1.35"_s);
        // A cleared quantity is no figure: the line keeps what it showed.
        c->setLineText(false, 0, &PurchaseLine::quantity, QString());
        c->subTotalAmountHandler(false, 0);
        QCOMPARE(c->itemLines.at(0).lineTotal.text, u"8.85"_s);
        // A blank cost with tax counts as 0.
        c->setLineText(false, 0, &PurchaseLine::unitCostIncTax, QString());
        c->convertIncExcAmountHandler(false, 0);
        QCOMPARE(c->itemLines.at(0).unitCostBeforeTax.text, u"0.00"_s);
    }

    // A product with no stock line here is entered at its latest prices (its last stock line
    // elsewhere, as a purchase of it would be), from no batch.
    void noStockHere()
    {
        auto c = opened();
        ProductModel p = towelProduct();
        for (ProductVariationModel &line : *p.variationLines)
            line.location = u"L2"_s;
        (*p.variationLines)[1].purchasePriceExc = 120;
        QVERIFY(c->selectProductHandler(p));
        QVERIFY(c->staticProductLine().variation);
        QVERIFY(!c->staticProductLine().variation->id);
        QCOMPARE((QStringList{c->staticProductLine().unitCostBeforeTax.text,
                              c->staticProductLine().unitMrp.text,
                              c->staticProductLine().unitPrice.text}),
                 (QStringList{u"120.00"_s, u"360.00"_s, u"310.00"_s}));
    }

    // A product kept in two stock lines here starts the entry row from the first of them: its id
    // and its figures.
    void firstStockHere()
    {
        auto c = opened();
        QVERIFY(c->selectProductHandler(towelProduct()));
        QCOMPARE(c->staticProductLine().variation->id, u"B1"_s);
        QCOMPARE((QStringList{c->staticProductLine().unitMrp.text,
                              c->staticProductLine().unitPrice.text}),
                 (QStringList{u"320.00"_s, u"280.00"_s}));
    }

    // One stored batch goes back by direct entry with its id; two go through the batch-wise
    // entry, whose empty result adds nothing, and whose result on a placed line that comes back
    // empty leaves its batches.
    void directOrBatchWise()
    {
        auto c = opened();
        int asked = 0;
        std::optional<QList<ProductVariationModel>> answer;
        c->batchEntry =
            [&](ProductModel) -> QCoro::Task<std::optional<QList<ProductVariationModel>>> {
            ++asked;
            co_return answer;
        };
        QVERIFY(add(*c, product(u"P1"_s), u"2"_s));
        QCOMPARE(asked, 0);
        QCOMPARE(c->itemLines.at(0).variations.first().id, u"P1-v"_s);
        QCOMPARE(c->itemLines.at(0).variations.first().purchaseQty, 2.0);

        // A product with no stock here goes back from no batch of another location.
        ProductModel elsewhere = product(u"P2"_s);
        (*elsewhere.variationLines)[0].location = u"L2"_s;
        QVERIFY(add(*c, elsewhere, u"1"_s));
        QVERIFY(!c->itemLines.at(1).variations.first().id);
        QCOMPARE(c->itemLines.at(1).unitCostBeforeTax.text, u"100"_s);
        c->removeProduct(1);

        answer = QList<ProductVariationModel>{};
        QVERIFY(!add(*c, towelProduct(), u"2"_s));
        QCOMPARE(asked, 1);
        QCOMPARE(lastToast(), u"Please Add Atleast One Variation To Continue"_s);
        QCOMPARE(c->itemLines.size(), 1);

        answer = QList<ProductVariationModel>{storedBatch(u"B1"_s, u"TWL-M"_s, 320, 280)};
        (*answer)[0].purchaseQty = 2;
        QVERIFY(QCoro::waitFor(c->confirmAddProductHandler(true, -1)));
        QCOMPARE(c->itemLines.size(), 2);
        answer = QList<ProductVariationModel>{};
        QVERIFY(!QCoro::waitFor(c->confirmAddProductHandler(false, 1)));
        QCOMPARE(c->itemLines.at(1).variations.size(), 1);
        // Cancelled: the line keeps its batches.
        answer.reset();
        QVERIFY(QCoro::waitFor(c->confirmAddProductHandler(false, 1)));
        QCOMPARE(c->itemLines.at(1).variations.first().id, u"B1"_s);
    }

    // The entry row of the batch-wise entry: the checks of an addition, in their order, and a
    // picked batch's figures.
    void batchRow_data()
    {
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("nothing picked")
            << false << u"1"_s << u"Select a Variation / Batch item first"_s;
        QTest::newRow("empty quantity") << true << u""_s << u"Fill All The Fields"_s;
        QTest::newRow("a blank quantity")
            << true << u" "_s << u"TWL-L: Enter a valid number in Quantity"_s;
        QTest::newRow("picked") << true << u"2"_s << QString();
    }
    void batchRow()
    {
        QFETCH(bool, picked);
        QFETCH(QString, quantity);
        QFETCH(QString, refusal);
        PurchaseReturnBatches batches;
        batches.decimalPoints = 3;
        batches.load(towelProduct(), {}, true, u"5"_s, u"4"_s);
        QCOMPARE(batches.entryRow().mrp, u"5"_s);
        if (picked) {
            batches.pick(towelProduct().variationLines->at(1), true);
            QCOMPARE(batches.entryRow().mrp, u"360.000"_s);
            QCOMPARE(batches.entryRow().salePrice, u"310.000"_s);
            QCOMPARE(batches.entryRow().values[0], u"L"_s);
            QCOMPARE(batches.variationId()->subSku, u"TWL-L"_s);
        }
        batches.entryRow.update([&](PurchaseBatch &row) { row.quantity = quantity; });
        QCOMPARE(batches.addVariationDependenciesHandler(towelProduct(), std::nullopt, true),
                 refusal);
        QCOMPARE(batches.variationLines.size(), refusal.isEmpty() ? 1 : 0);
        if (refusal.isEmpty()) {
            QCOMPARE(batches.variationLines.at(0).record.id, u"B2"_s);
            QCOMPARE(batches.variationLines.at(0).record.subSku, u"TWL-L"_s);
            // The next row starts from the last batch's prices, one unit, nothing picked.
            QCOMPARE(batches.entryRow().mrp, u"360.000"_s);
            QCOMPARE(batches.entryRow().quantity, u"1"_s);
            QVERIFY(!batches.variationId());
        }
    }

    // Rows loaded from a line and saved: quantities as typed, in order, a row with no stored
    // batch kept and flagged, an unreadable or cleared figure naming its row and field.
    void batchSave()
    {
        PurchaseReturnBatches batches;
        QList<ProductVariationModel> given;
        for (const auto &[id, qty] : {std::pair{u"B1"_s, 2.0}, {u"B2"_s, 1.5}, {u"B1"_s, 3.0}}) {
            ProductVariationModel batch = storedBatch(id, id, 320, 280);
            batch.purchaseQty = qty;
            given.append(batch);
        }
        ProductVariationModel lost = given.first();
        lost.id.reset();
        given.append(lost);
        const QStringList refusals = batches.load(towelProduct(), given, false, {}, {});
        QCOMPARE(refusals, QStringList{u"Select a Variation / Batch item first"_s});
        QCOMPARE(batches.variationLines.size(), 4);
        QCOMPARE(batches.variationLines.at(3).flag, u"Select a Variation / Batch item first"_s);
        QCOMPARE(batches.entryRow().mrp, u"0"_s);
        PurchaseBatches::Saved result = batches.saveVariationsHandler();
        QVERIFY(!result.batches);
        QCOMPARE(result.refusal, u"Batch 4: Select a Variation / Batch item first"_s);
        batches.removeVariationLine(3);
        batches.variationLines.update([](QList<PurchaseBatch> &rows) { rows[1].mrp = u"."_s; });
        result = batches.saveVariationsHandler();
        QCOMPARE(result.refusal, u"Batch 2: Enter a valid number in MRP"_s);
        QCOMPARE(batches.variationLines.size(), 3);
        // A return's figures are fixed-form: a cleared one is no figure, never a 0 sent back.
        batches.variationLines.update([](QList<PurchaseBatch> &rows) {
            rows[1].mrp = u"320"_s;
            rows[1].salePrice.clear();
        });
        result = batches.saveVariationsHandler();
        QCOMPARE(result.refusal, u"Batch 2: Enter a valid number in Sale Price"_s);
        batches.variationLines.update(
            [](QList<PurchaseBatch> &rows) { rows[1].salePrice = u"280"_s; });
        result = batches.saveVariationsHandler();
        QVERIFY(result.batches);
        QCOMPARE(result.batches->size(), 3);
        QCOMPARE(result.batches->at(0).purchaseQty, 2.0);
        QCOMPARE(result.batches->at(1).purchaseQty, 1.5);
        QCOMPARE(result.batches->at(2).purchaseQty, 3.0);
        QVERIFY(!result.batches->at(0).subSku);
        QVERIFY(batches.variationLines.isEmpty());
    }

    // Two units at 100 under LGST at 18, discount 10, freight 5: the writer's keys in order,
    // the return's marks, its figures and tax block; the screen closes, the stock is re-read.
    void lgstReturn()
    {
        int stockReloads = 0;
        QObject context;
        EventHub::subscribe<StockChangedEvent>(&context,
                                               [&](const StockChangedEvent &) { ++stockReloads; });
        auto c = opened();
        c->supplier.setValue(supplier());
        c->gstType = u"LGST"_s;
        c->purchaseDateController.setValue(QDate(2025, 3, 5));
        QVERIFY(add(*c, product(u"P1"_s), u"2"_s));
        c->discountController.setValue(u"10"_s);
        c->freightChargesController.setValue(u"5"_s);
        QCOMPARE(c->grandTotal(), 231.0);
        const boost::json::object body = saved(*c);
        QCOMPARE(bodyKeys(body), documentKeys);
        const QByteArray raw = m_fixture->server().requests().last().body;
        for (const char *expected :
             {"\"_id\":null,", "\"isPurchaseReturn\":true", "\"type\":\"Return\"",
              "\"paymentStatus\":\"paid\"", "\"isPaid\":true", "\"taxableValue\":200.0,",
              "\"taxValue\":36.0,", "\"finalTotal\":231.0,", "\"roundOffAmount\":0.0,",
              "\"paymentLines\":[]", "\"voucherNo\":null", "\"ogPurchaseId\":null",
              "\"voucherSeries\":\"VSR\"", "\"discount\":10.0,", "\"freightCharges\":5.0,",
              "\"dueAmount\":0.0,", "\"status\":\"final\""})
            QVERIFY2(raw.contains(expected), expected);
        QVERIFY(raw.contains(R"("taxLines":[{"title":"SGST","amount":18.0,"percentage":9.0},)"
                             R"({"title":"CGST","amount":18.0,"percentage":9.0}])"));
        const boost::json::object &batch = body.at("itemLines")
                                               .as_array()
                                               .at(0)
                                               .as_object()
                                               .at("variations")
                                               .as_array()
                                               .at(0)
                                               .as_object();
        QCOMPARE(jsonText(batch.at("_id")), u"P1-v"_s);
        QCOMPARE(jsonNumber(batch.at("purchaseQty")), 2.0);
        QCOMPARE(jsonNumber(batch.at("inStock")), 2.0);
        QCOMPARE(jsonText(batch.at("location")), u"L1"_s);
        QCOMPARE(lastToast(), u"Purchase Return added successfully"_s);
        QCOMPARE(stockReloads, 1);
        QVERIFY(!c->isLoading());
    }

    // From a purchase: its id as the return's purchase; the edit of that return sends both
    // ids unchanged, by PATCH.
    void returnOfPurchaseAndItsEdit()
    {
        auto c = opened(route_args::AddPurchaseReturn{false, returnedPurchase(), {}});
        boost::json::object body = saved(*c);
        QVERIFY(body.at("_id").is_null());
        // No date typed: the opening's day at its hour and minute, to the minute.
        const QTime minute(c->openedAt.time().hour(), c->openedAt.time().minute());
        QCOMPARE(jsonText(body.at("purchaseDate")),
                 QDateTime(c->openedAt.date(), minute).toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s));
        QVERIFY(jsonText(body.at("purchaseDate")).endsWith(u":00.000"_s));
        QCOMPARE(jsonText(body.at("ogPurchaseId")), u"PUR1"_s);
        QCOMPARE(jsonText(body.at("location")), u"L2"_s);
        const boost::json::array &towelBatches =
            body.at("itemLines").as_array().at(1).as_object().at("variations").as_array();
        QCOMPARE(towelBatches.size(), 2u);
        QCOMPARE(jsonNumber(towelBatches.at(1).as_object().at("purchaseQty")), 2.0);

        PurchaseModel stored = returnedPurchase();
        stored.id = u"RET1"_s;
        stored.isPurchaseReturn = true;
        stored.ogPurchaseId = u"PUR1"_s;
        stored.location = u"L1"_s;
        auto edit = opened(route_args::AddPurchaseReturn{true, stored, {}});
        body = saved(*edit, u"PATCH"_s);
        QCOMPARE(jsonText(body.at("_id")), u"RET1"_s);
        QCOMPARE(jsonText(body.at("ogPurchaseId")), u"PUR1"_s);
        QCOMPARE(jsonText(body.at("location")), u"L1"_s);
        QCOMPARE(lastToast(), u"Purchase Return Updated successfully"_s);
    }

    // The whole body, byte for byte, as recorded before the entry changed shape: an LGST return
    // of two rates typed line by line with a discount and freight, the IGST return of a stored
    // purchase (a plain line and a line of two batches) with one quantity lowered, and its edit.
    void recordedBodies_data()
    {
        QTest::addColumn<int>("from"); // 0 typed, 1 from a purchase, 2 an edit
        QTest::newRow("purchase_return_lgst") << 0;
        QTest::newRow("purchase_return_from_purchase") << 1;
        QTest::newRow("purchase_return_edit") << 2;
    }
    void recordedBodies()
    {
        QFETCH(int, from);
        std::unique_ptr<AddPurchaseReturnController> c;
        if (from == 0) {
            c = opened();
            c->supplier.setValue(supplier());
            c->gstType = u"LGST"_s;
            c->purchaseDateController.setValue(QDate(2025, 3, 5));
            c->refNoController.setValue(u"DN/4"_s);
            QVERIFY(add(*c, product(u"P1"_s), u"2"_s));
            QVERIFY(add(*c, product(u"P2"_s, 100, 5, u"2002"_s), u"3"_s, u"40.5"_s));
            c->discountController.setValue(u"2.5"_s);
            c->freightChargesController.setValue(u"5"_s);
        } else {
            PurchaseModel p = returnedPurchase();
            if (from == 2) {
                p.id = u"RET1"_s;
                p.isPurchaseReturn = true;
                p.ogPurchaseId = u"PUR1"_s;
                p.voucherNo = u"PR-0002"_s;
                p.voucherSeries = u"VS-OLD"_s;
            }
            c = opened(route_args::AddPurchaseReturn{from == 2, p, {}});
            c->purchaseDateController.setValue(QDate(2025, 3, 5));
            c->setLineText(false, 0, &PurchaseLine::quantity, u"1"_s);
            c->subTotalAmountHandler(false, 0);
        }
        QVERIFY(!saved(*c, from == 2 ? u"PATCH"_s : u"POST"_s).empty());
        QByteArray raw = m_fixture->server().requests().last().body;
        if (from != 2)
            raw = golden_body::maskedMinute(raw, u"purchaseDate"_s);
        QCOMPARE(raw, golden_body::of(QString::fromLatin1(QTest::currentDataTag()), raw));
    }

    // A purchase's line whose product was stored without its tax scheme takes the catalogue's
    // before it is shown, whatever tax the line was stored with: the line, the bar and the return
    // sent carry the same tax. A product the catalogue does not know shows and sends none.
    void aStoredProductTakesItsScheme_data()
    {
        QTest::addColumn<double>("storedTax");
        QTest::addColumn<bool>("known");
        QTest::addColumn<double>("tax");
        QTest::newRow("stored with its tax") << 18.0 << true << 36.0;
        QTest::newRow("stored without it") << 0.0 << true << 36.0;
        QTest::newRow("unknown to the catalogue") << 18.0 << false << 0.0;
    }
    void aStoredProductTakesItsScheme()
    {
        QFETCH(double, storedTax);
        QFETCH(bool, known);
        QFETCH(double, tax);
        ProductModel trimmed = product(u"P1"_s);
        trimmed.taxScheme.reset();
        trimmed.taxId.reset();
        purchase_model::ItemLine line =
            storedItemLine(trimmed, 2, 100, {trimmed.variationLines->first()}, {{u"P1-v"_s, 2}});
        line.itemTax = storedTax;
        PurchaseModel bought = storedAt(u"PUR9"_s, u"PUR-0009"_s, u"LGST"_s,
                                        QDateTime(QDate(2025, 2, 3), QTime(9, 15)), {line});
        bought.discount = 0;
        bought.freightCharges = 0;
        m_lookup.skuReply = known ? QList{product(u"P1"_s)} : QList<ProductModel>{};
        auto c = opened(route_args::AddPurchaseReturn{false, bought, {}});
        QTRY_COMPARE(c->itemLines.size(), 1);
        QVERIFY(!c->isLoading());
        QCOMPARE(m_lookup.skusAsked, QStringList{u"SKU-P1"_s});
        const QString shownTax = formatting::amount(tax, 2);
        QCOMPARE(c->itemLines.at(0).itemTax.text, shownTax);
        QCOMPARE(c->itemLines.at(0).lineTotal.text, formatting::amount(200 + tax, 2));
        QCOMPARE(c->totalTax(), tax);
        const boost::json::object body = saved(*c);
        QCOMPARE(jsonNumber(body.at("taxValue")), tax);
        QCOMPARE(jsonNumber(body.at("taxableValue")), 200.0);
        QCOMPARE(jsonNumber(body.at("finalTotal")), 200 + tax);
        const boost::json::object &taxData = body.at("taxData").as_object();
        QCOMPARE(jsonNumber(taxData.at("totalTaxAmount")), tax);
        // The halves of the line's rate, of nothing when the scheme stayed unknown.
        const boost::json::array &taxLines = taxData.at("taxLines").as_array();
        QCOMPARE(taxLines.size(), 2u);
        for (const boost::json::value &half : taxLines)
            QCOMPARE(jsonNumber(half.at("amount")), tax / 2);
        const boost::json::object &sent = body.at("itemLines").as_array().at(0).as_object();
        QCOMPARE(jsonNumber(sent.at("item_tax")), tax / 2);
        // The line's product goes with the scheme it was shown with.
        QCOMPARE(sent.at("product").at("taxScheme").is_null(), !known);
    }

    // What stops a save before anything is sent.
    void refusals_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("batchQuantity"); // of the towel's second batch
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("withSupplier");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("batches of 1 + 2 on 4")
            << u"4"_s << u"2"_s << u"05-03-2025"_s << true
            << u"Product purchase quantity in not equal to their variation quanity for SKU: SKU-T1:"_s;
        QTest::newRow("no quantity") << u"0"_s << u"2"_s << u"05-03-2025"_s << true
                                     << u"Enter a quantity above 0 in line 2"_s;
        QTest::newRow("a cleared quantity") << u""_s << u"2"_s << u"05-03-2025"_s << true
                                            << u"Enter a valid number in Qty of line 2"_s;
        for (const char *figure : {".", "-", "1e5"})
            QTest::addRow("quantity \"%s\"", figure)
                << QString::fromLatin1(figure) << u"2"_s << u"05-03-2025"_s << true
                << u"Enter a valid number in Qty of line 2"_s;
        QTest::newRow("no such day")
            << u"3"_s << u"2"_s << u"31-02-2025"_s << true << u"Enter a valid date in Date"_s;
        QTest::newRow("no supplier")
            << u"3"_s << u"2"_s << u"05-03-2025"_s << false << u"Please select a supplier first"_s;
    }
    void refusals()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, batchQuantity);
        QFETCH(QString, date);
        QFETCH(bool, withSupplier);
        QFETCH(QString, refusal);
        auto c = opened(route_args::AddPurchaseReturn{false, returnedPurchase(), {}});
        if (!withSupplier)
            c->supplier.setValue(std::nullopt);
        c->setLineText(false, 1, &PurchaseLine::quantity, quantity);
        c->itemLines.update([&](QList<PurchaseLine> &lines) {
            lines[1].variations[1].purchaseQty = batchQuantity.toDouble();
        });
        if (QDate::fromString(date, u"dd-MM-yyyy"_s).isValid())
            c->purchaseDateController.setValue(QDate::fromString(date, u"dd-MM-yyyy"_s));
        else
            c->purchaseDateController.setEntryInvalid(true, date);
        QVERIFY(saved(*c).empty());
        QCOMPARE(lastToast(), refusal);
        QVERIFY(!c->isLoading());
        // Nothing of the return is lost: the lines, and the figure as it was typed.
        QCOMPARE(c->itemLines.size(), 2);
        QCOMPARE(c->itemLines.at(1).quantity.text, quantity);
        QCOMPARE(c->itemLines.at(0).quantity.text, u"2.00"_s);
    }

    // The server refuses: its text, then the return's own failure; every line stays for
    // another try, and the stock is re-read all the same.
    void serverRefusal_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("failure");
        QTest::newRow("new") << false << u"New Purchase Return Failed"_s;
        QTest::newRow("edit") << true << u"Purchase Return Update Failed"_s;
    }
    void serverRefusal()
    {
        QFETCH(bool, edit);
        QFETCH(QString, failure);
        int stockReloads = 0;
        QObject context;
        EventHub::subscribe<StockChangedEvent>(&context,
                                               [&](const StockChangedEvent &) { ++stockReloads; });
        PurchaseModel stored = returnedPurchase();
        if (edit) {
            stored.id = u"RET1"_s;
            stored.isPurchaseReturn = true;
        }
        auto c = opened(route_args::AddPurchaseReturn{edit, stored, {}});
        m_fixture->server().onJson(edit ? u"PATCH"_s : u"POST"_s, u"purchase/return"_s, 500,
                                   R"({"response":"Try later"})");
        m_fixture->toasts().clear();
        QVERIFY(!QCoro::waitFor(c->saveSaleHandler()));
        QCOMPARE(m_fixture->toasts().texts(), (QStringList{u"Try later"_s, failure}));
        QCOMPARE(c->itemLines.size(), 2);
        QCOMPARE(c->itemLines.at(1).variations.size(), 2);
        QCOMPARE(stockReloads, 1);
        QVERIFY(!c->isLoading());
    }

    // A return whose answer never came is kept and looked for among the supplier's latest
    // returns before it is sent again.
    void unansweredReturn_data() { unanswered_save::rows(); }
    void unansweredReturn()
    {
        QFETCH(bool, open);
        auto c = opened(route_args::AddPurchaseReturn{false, returnedPurchase(), {}});
        unanswered_save::Answers answers{open};
        c->askOpenSaved = unanswered_save::openHook<PurchaseModel>(answers);
        c->askCheckAgain = unanswered_save::againHook(answers);
        unanswered_save::check(
            *m_fixture,
            {.post = u"purchase/return"_s,
             .lookUp = u"purchase/search"_s,
             .timedOut =
                 u"The server did not answer in time: the purchase return may have been saved. "
                 "Check the purchase returns list before saving it again."_s,
             .found = u"NO-0107 may be this return. Open it instead?"_s,
             .checkFailed = u"Could not check whether the return was saved. Check again?"_s,
             .save = [&] { return c->saveSaleHandler(); },
             .narrowedBy = {{u"type"_s, u"Return"_s}, {u"supplier"_s, u"S1"_s}}},
            answers, [&] { return c->itemLines.size() == 2; });
    }

    // An edit whose answer never came may have been saved: it is told so, not as a plain
    // failure, the return stays on the screen, and the next save patches it again with no
    // look-up first (a patch of the same return books nothing twice).
    void unansweredEdit()
    {
        PurchaseModel stored = returnedPurchase();
        stored.id = u"RET1"_s;
        stored.isPurchaseReturn = true;
        stored.ogPurchaseId = u"PUR1"_s;
        stored.voucherNo = u"PR-0002"_s;
        auto c = opened(route_args::AddPurchaseReturn{true, stored, {}});
        const qsizetype lines = c->itemLines.size();
        using namespace std::chrono_literals;
        ApiReq::timeoutDuration = 300ms;
        const auto restore = qScopeGuard([] { ApiReq::timeoutDuration = 120s; });
        FakeServer &server = m_fixture->server();
        server.on(u"PATCH"_s, u"purchase/return"_s,
                  {200, R"({"success":true})", "application/json", 900});
        m_fixture->toasts().clear();
        QVERIFY(!QCoro::waitFor(c->saveSaleHandler()));
        QCOMPARE(m_fixture->toasts().texts(),
                 QStringList{u"The server did not answer in time: the purchase return may have "
                             "been saved. Check the purchase returns list before saving it "
                             "again."_s});
        QCOMPARE(c->itemLines.size(), lines);
        server.onJson(u"PATCH"_s, u"purchase/return"_s, 200, R"({"success":true})");
        QVERIFY(QCoro::waitFor(c->saveSaleHandler()));
        QCOMPARE(m_fixture->requestsTo(u"PATCH"_s, u"purchase/return"_s).size(), 2);
        QVERIFY(m_fixture->requestsTo(u"GET"_s, u"purchase/search"_s).isEmpty());
    }

    // A save already running: the second is not sent.
    void oneSaveAtATime()
    {
        auto c = opened(route_args::AddPurchaseReturn{false, returnedPurchase(), {}});
        m_fixture->server().onJson(u"POST"_s, u"purchase/return"_s, 200, R"({"success":true})");
        m_fixture->server().clearRequests();
        QCoro::Task<bool> first = c->saveSaleHandler();
        QVERIFY(c->isLoading());
        QVERIFY(!QCoro::waitFor(c->saveSaleHandler()));
        QVERIFY(QCoro::waitFor(std::move(first)));
        QCOMPARE(m_fixture->server().requests().size(), 1);
    }
};

ORVANE_TEST_MAIN(TstPurchaseReturnEntry)
#include "tst_purchase_return_entry.moc"
