// Purchases, vouchers and their series, stock movements and manufacturing: every record against
// its recorded fixture (byte for byte), and the rules that set these records apart from the
// plain table rules.

#include "app/data/models/bill_of_material_model.h"
#include "app/data/models/expense_category_model.h"
#include "app/data/models/landed_cost_voucher_model.h"
#include "app/data/models/physical_stock_voucher.h"
#include "app/data/models/production_voucher_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/stock_journal_voucher_model.h"
#include "app/data/models/stock_transfer_model.h"
#include "app/data/models/voucher_model.h"
#include "app/data/models/voucher_series_model.h"
#include "record_test_support.h"
#include "support/test_main.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using record_test::at;
using record_test::codecOf;
using record_test::fixtureWith;
using record_test::rewritten;
using record_test::valueOf;
using record_test::written;

namespace {

const QList<record_test::RecordCase> purchaseCases{
    {u"purchase variation line"_s, codecOf<purchase_model::VariationLinePurchase>(),
     at(u"variation_line_purchase.json")},
    {u"purchase item line"_s, codecOf<purchase_model::ItemLine>(), at(u"purchase_item_line.json")},
    {u"purchase"_s, codecOf<PurchaseModel>(), at(u"purchase.json")},
    {u"voucher"_s, codecOf<VoucherModel>(), at(u"voucher.json")},
    {u"voucher series"_s, codecOf<VoucherSeriesModel>(), at(u"voucher_series.json")},
    {u"transfer item line"_s, codecOf<stock_transfer_model::ItemLine>(),
     at(u"stock_transfer_item_line.json")},
    {u"sundry line"_s, codecOf<stock_transfer_model::SundryLine>(), at(u"sundry_line.json")},
    {u"stock transfer"_s, codecOf<StockTransferModel>(), at(u"stock_transfer.json")},
    {u"adjustment line"_s, codecOf<physical_stock_voucher::AdjustmentLine>(),
     at(u"adjustment_line.json")},
    {u"physical stock voucher"_s, codecOf<PhysicalStockVoucher>(),
     at(u"physical_stock_voucher.json")},
    {u"landed cost voucher line"_s, codecOf<landed_cost_voucher_model::VoucherLine>(),
     at(u"landed_cost_voucher_line.json")},
    {u"landed cost item line"_s, codecOf<landed_cost_voucher_model::ItemLine>(),
     at(u"landed_cost_item_line.json")},
    {u"landed cost voucher"_s, codecOf<LandedCostVoucherModel>(), at(u"landed_cost_voucher.json")},
    {u"stock journal line"_s, codecOf<stock_journal_voucher_model::ItemLine>(),
     at(u"stock_journal_line.json")},
    {u"stock journal voucher"_s, codecOf<StockJournalVoucherModel>(),
     at(u"stock_journal_voucher.json")},
    {u"bom line"_s, codecOf<BomProductLine>(), at(u"bom_product_line.json")},
    {u"bill of material"_s, codecOf<BillOfMaterialModel>(), at(u"bill_of_material.json")},
    {u"production batch"_s, codecOf<production_voucher_model::Variation>(),
     at(u"production_variation.json")},
    {u"production line"_s, codecOf<production_voucher_model::EdLine>(), at(u"ed_line.json")},
    {u"production voucher"_s, codecOf<ProductionVoucherModel>(), at(u"production_voucher.json")},
};

std::string fixtureText(const char16_t *name)
{
    return record_test::compact(record_test::fixture(at(name)));
}

// The five keys a production voucher cannot do without.
std::string productionWith(const char *key, const std::optional<boost::json::value> &value)
{
    boost::json::object voucher{{"sourceLocation", boost::json::object{}},
                                {"targetLocation", boost::json::object{}},
                                {"startDate", "2024-04-01T00:00:00.000Z"},
                                {"endDate", "2024-04-02T00:00:00.000Z"},
                                {"bom", boost::json::object{{"outUnit", boost::json::object{}}}}};
    return record_test::withKey(voucher, QString::fromLatin1(key), value).toStdString();
}

} // namespace

class TstPurchaseRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixtureWrittenBack_data() { record_test::addFixtureRows(purchaseCases); }
    void fixtureWrittenBack() { record_test::checkFixtureWrittenBack(); }
    void wrongTypeFails_data() { record_test::addWrongTypeRows(purchaseCases); }
    void wrongTypeFails() { record_test::checkWrongTypeFails(); }
    void nullReadsAsAbsent_data() { record_test::addNullKeyRows(purchaseCases); }
    void nullReadsAsAbsent() { record_test::checkNullReadsAsAbsent(); }

    // Every written fixture is JSON that Node.js parses as it is.
    void writtenBodiesParseInNode() { record_test::checkBodiesParseInNode(purchaseCases); }

    // Bodies and read results that the server or a screen relies on, byte for byte.
    void exactBodies_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        QTest::newRow("purchase with only its two flags")
            << rewritten<PurchaseModel>(R"({"isPurchaseReturn":false,"isPaid":false})")
            << uR"(ok {"_id":null,"business":null,"location":null,"addedBy":null,)"
               uR"("purchaseReturnTotal":null,"purchaseDate":null,"refDate":null,)"
               uR"("financialYear":null,"supplier":null,"isPurchaseReturn":false,"status":null,)"
               uR"("type":null,"paymentStatus":null,"isPaid":false,"voucherNo":null,)"
               uR"("refNo":null,"taxableValue":null,"freightCharges":null,"taxValue":null,)"
               uR"("gstType":null,"discount":null,"subTotal":null,"finalTotal":null,)"
               uR"("dueAmount":null,"roundOffAmount":null,"staffNote":null,"itemLines":null,)"
               uR"("paymentLines":null,"createdAt":null,"updatedAt":null,)"
               uR"("returnPurchaseId":null,"ogPurchaseId":null,"amoundPaid":null,)"
               uR"("projectLines":[],"taxData":null,"voucherSeries":null})"_s;
        QTest::newRow("purchase amount paid is never read")
            << valueOf(rewritten<PurchaseModel>(
                           R"({"isPurchaseReturn":false,"isPaid":false,"amoundPaid":500})"),
                       u"amoundPaid"_s, u"projectLines"_s)
            << u"null"_s;
        QTest::newRow("purchase line without variation lines, variations empty")
            << rewritten<purchase_model::ItemLine>(R"({"variations":[]})")
            << uR"(ok {"product":null,"variations":[],"_id":null,"qty":null,)"
               uR"("unit_price":null,"unitMrp":null,"unit_price_inc_tax":null,)"
               uR"("unit_price_exc_tax":null,"item_tax":null,"variationLines":[]})"_s;
        QTest::newRow("purchase line without variations")
            << valueOf(rewritten<purchase_model::ItemLine>("{}"), u"variations"_s, u"_id"_s)
            << u"null"_s;
        QTest::newRow("variation line quantity always a decimal")
            << rewritten<purchase_model::VariationLinePurchase>(R"({"id":"a1","quantity":2})")
            << uR"(ok {"id":"a1","quantity":2.0})"_s;

        QTest::newRow("empty voucher: 14 keys, all null")
            << rewritten<VoucherModel>("{}")
            << uR"(ok {"_id":null,"business":null,"location":null,"voucherNo":null,)"
               uR"("description":null,"type":null,"date":null,"finalTotal":null,)"
               uR"("gstType":null,"addedBy":null,"transactionLines":null,"createdAt":null,)"
               uR"("updatedAt":null,"voucherSeries":null})"_s;
        QTest::newRow("voucher with no transaction lines")
            << valueOf(rewritten<VoucherModel>(R"({"transactionLines":[]})"), u"transactionLines"_s,
                       u"createdAt"_s)
            << u"[]"_s;
        QTest::newRow("empty series: 17 keys, financial years a list")
            << rewritten<VoucherSeriesModel>("{}")
            << uR"(ok {"_id":null,"business":null,"location":null,"name":null,"type":null,)"
               uR"("renumberingFrequency":null,"prefix":null,"suffix":null,)"
               uR"("startingNumber":null,"currentNumber":null,"padding":null,)"
               uR"("isEmbedDateEnabled":null,"embedDatePlacement":null,)"
               uR"("embedDateFormat":null,"separator":null,"isDefault":null,)"
               uR"("financialYears":[]})"_s;
        QTest::newRow("series built in code without financial years")
            << valueOf(written(VoucherSeriesModel()), u"financialYears"_s, u"-"_s) << u"null}"_s;
        QTest::newRow("series padding whole")
            << valueOf(rewritten<VoucherSeriesModel>(R"({"padding":4})"), u"padding"_s,
                       u"isEmbedDateEnabled"_s)
            << u"4"_s;

        QTest::newRow("transfer without lines writes two empty lists")
            << rewritten<StockTransferModel>(R"({"_id":"T1"})")
            << uR"(ok {"business":null,"location":null,"date":null,"addedBy":null,)"
               uR"("financialYear":null,"toLocation":null,"voucherNo":null,)"
               uR"("taxableValue":null,"taxValue":null,"gstType":null,"finalTotal":null,)"
               uR"("staffNote":null,"itemLines":[],"sundryLines":[],"_id":"T1"})"_s;
        QTest::newRow("charge line type a whole number")
            << rewritten<stock_transfer_model::SundryLine>(R"({"type":1})")
            << uR"(ok {"account":null,"value":null,"type":1.0,"amount":null})"_s;
        QTest::newRow("transfer date without a zone kept")
            << valueOf(rewritten<StockTransferModel>(R"({"date":"2024-01-05T00:00:00.000"})"),
                       u"date"_s, u"addedBy"_s)
            << u"\"2024-01-05T00:00:00.000\""_s;
        QTest::newRow("transfer date in UTC kept")
            << valueOf(rewritten<StockTransferModel>(R"({"date":"2024-01-05T00:00:00.000Z"})"),
                       u"date"_s, u"addedBy"_s)
            << u"\"2024-01-05T00:00:00.000Z\""_s;

        QTest::newRow("physical stock voucher without lines")
            << valueOf(rewritten<PhysicalStockVoucher>("{}"), u"adjustmentLines"_s, u"addedBy"_s)
            << u"[]"_s;
        QTest::newRow("empty landed cost voucher: three empty lists")
            << rewritten<LandedCostVoucherModel>("{}")
            << uR"(ok {"_id":null,"location":null,"date":null,"voucherNo":null,)"
               uR"("voucherSeries":null,"narration":null,"finalTotal":null,"addedBy":null,)"
               uR"("amountDistributionMethod":null,"voucherLines":[],"itemLines":[],)"
               uR"("sundryLines":[],"totalItems":null,"totalQty":null})"_s;
        QTest::newRow("landed cost line without variations")
            << valueOf(rewritten<landed_cost_voucher_model::ItemLine>("{}"), u"variations"_s,
                       u"quantity"_s)
            << u"[]"_s;
        QTest::newRow("landed cost purchase null")
            << valueOf(rewritten<landed_cost_voucher_model::VoucherLine>(
                           R"({"purchaseVoucherId":null})"),
                       u"purchaseVoucherId"_s, u"accountId"_s)
            << u"null"_s;
        QTest::newRow("empty stock journal")
            << rewritten<StockJournalVoucherModel>("{}")
            << uR"(ok {"_id":null,"business":null,"voucherNo":null,"consumedLocation":null,)"
               uR"("generatedLocation":null,"date":null,"voucherSeries":null,)"
               uR"("narration":null,"totalConsumedQuantity":null,)"
               uR"("totalGeneratedQuantity":null,"totalConsumedValue":null,)"
               uR"("totalGeneratedValue":null,"itemLines":[],"addedBy":null})"_s;
        QTest::newRow("stock journal line variation null")
            << valueOf(rewritten<stock_journal_voucher_model::ItemLine>(R"({"variation":null})"),
                       u"variation"_s, u"quantity"_s)
            << u"null"_s;
        QTest::newRow("stock journal local date kept")
            << valueOf(rewritten<StockJournalVoucherModel>(R"({"date":"2024-02-29T09:05:00.000"})"),
                       u"date"_s, u"voucherSeries"_s)
            << u"\"2024-02-29T09:05:00.000\""_s;

        QTest::newRow("bill with only an empty unit")
            << rewritten<BillOfMaterialModel>(R"({"outUnit":{}})")
            << uR"(ok {"_id":null,"business":null,"name":null,"uId":null,"outProduct":null,)"
               uR"("outQty":null,"outUnit":{"_id":null,"name":null,"shortName":null,)"
               uR"("isDecimalsAllowed":null,"createdAt":null,"updatedAt":null},)"
               uR"("narration":null,"totalCost":null,"expensesPerUnit":null,)"
               uR"("rawMaterials":[],"byproducts":[]})"_s;
        QTest::newRow("production voucher with its five keys: two empty lists")
            << valueOf(rewritten<ProductionVoucherModel>(productionWith("narration", std::nullopt)),
                       u"consumedLines"_s, u"addedBy"_s)
            << u"[],\"generatedLines\":[]"_s;
        QTest::newRow("production line: no pending flag written")
            << rewritten<production_voucher_model::EdLine>("{}")
            << uR"(ok {"item":null,"variations":[],"quantity":null,"wastage":null,)"
               uR"("rate":null,"variation":null})"_s;
        QTest::newRow("production batch: no stock in hand written")
            << rewritten<production_voucher_model::Variation>(R"({"quantity":3})")
            << uR"(ok {"variation":null,"quantity":3.0})"_s;

        ExpenseCategoryModel travel;
        travel.title = u"Travel"_s;
        QTest::newRow("expense category with only a title")
            << written(travel)
            << uR"({"_id":null,"title":"Travel","description":null,"isChild":null,)"
               uR"("parentAccount":null,"parentCategory":null})"_s;
        ExpenseCategoryModel local;
        local.title = u"Local"_s;
        local.isChild = true;
        local.parentCategory = travel;
        ExpenseCategoryModel taxi;
        taxi.title = u"Taxi"_s;
        taxi.isChild = true;
        taxi.parentCategory = local;
        QTest::newRow("expense category two levels deep")
            << QString::fromStdString(expenseCategoryModelToJson(taxi))
            << uR"({"_id":null,"title":"Taxi","description":null,"isChild":true,)"
               uR"("parentAccount":null,"parentCategory":{"_id":null,"title":"Local",)"
               uR"("description":null,"isChild":true,"parentAccount":null,)"
               uR"("parentCategory":{"_id":null,"title":"Travel","description":null,)"
               uR"("isChild":null,"parentAccount":null,"parentCategory":null}}})"_s;
    }
    void exactBodies()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // The reads that must fail, and the key each failure names.
    void readFails_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("expected");

        QTest::newRow("purchase without isPaid")
            << rewritten<PurchaseModel>(R"({"isPurchaseReturn":false})") << u"error isPaid"_s;
        QTest::newRow("purchase with isPaid null")
            << rewritten<PurchaseModel>(R"({"isPurchaseReturn":false,"isPaid":null})")
            << u"error isPaid"_s;
        QTest::newRow("purchase without isPurchaseReturn")
            << rewritten<PurchaseModel>(R"({"isPaid":false})") << u"error isPurchaseReturn"_s;
        QTest::newRow("purchase supplier as an id")
            << rewritten<PurchaseModel>(
                   fixtureWith(u"purchase.json", u"supplier"_s, boost::json::value("A1")))
            << u"error supplier"_s;
        QTest::newRow("purchase tax data as an id")
            << rewritten<PurchaseModel>(
                   fixtureWith(u"purchase.json", u"taxData"_s, boost::json::value("T1")))
            << u"error taxData"_s;
        QTest::newRow("purchase payment line not an object")
            << rewritten<PurchaseModel>(
                   R"({"isPurchaseReturn":false,"isPaid":false,"paymentLines":["P1"]})")
            << u"error paymentLines[0]"_s;
        QTest::newRow("purchase line product as an id")
            << rewritten<purchase_model::ItemLine>(R"({"product":"P1"})") << u"error product"_s;
        QTest::newRow("variation line without quantity")
            << rewritten<PurchaseModel>(R"({"isPurchaseReturn":false,"isPaid":false,)"
                                        R"("itemLines":[{"variationLines":[{"id":"a1"}]}]})")
            << u"error itemLines[0].variationLines[0].quantity"_s;
        QTest::newRow("variation line without id")
            << rewritten<purchase_model::VariationLinePurchase>(R"({"quantity":1})")
            << u"error id"_s;
        QTest::newRow("malformed purchase date")
            << rewritten<PurchaseModel>(
                   R"({"isPurchaseReturn":false,"isPaid":false,"purchaseDate":"31/03/2024"})")
            << u"error purchaseDate"_s;

        QTest::newRow("series padding 4.0")
            << rewritten<VoucherSeriesModel>(R"({"padding":4.0})") << u"error padding"_s;
        QTest::newRow("series financial year not a text")
            << rewritten<VoucherSeriesModel>(R"({"financialYears":[1]})")
            << u"error financialYears[0]"_s;
        QTest::newRow("voucher transaction lines not a list")
            << rewritten<VoucherModel>(R"({"transactionLines":{}})") << u"error transactionLines"_s;
        QTest::newRow("voucher bill line without its amounts")
            << rewritten<VoucherModel>(
                   R"({"transactionLines":[{"bbbmLines":[{"voucher_Id":"s1",)"
                   R"("voucher_No":"INV-1","voucherType":"Sales","amountDue":1}]}]})")
            << u"error transactionLines[0].bbbmLines[0].amountPaid"_s;

        QTest::newRow("charge line type as text")
            << rewritten<stock_transfer_model::SundryLine>(R"({"type":"1"})") << u"error type"_s;
        QTest::newRow("transfer location as an id")
            << rewritten<StockTransferModel>(R"({"location":"L1"})") << u"error location"_s;
        QTest::newRow("transfer line variation as an id")
            << rewritten<StockTransferModel>(R"({"itemLines":[{"variation_id":"V1"}]})")
            << u"error itemLines[0].variation_id"_s;
        QTest::newRow("transfer charge line not an object")
            << rewritten<StockTransferModel>(R"({"sundryLines":[1]})") << u"error sundryLines[0]"_s;

        QTest::newRow("physical stock voucher user object")
            << rewritten<PhysicalStockVoucher>(R"({"addedBy":{"_id":"U1"}})") << u"error addedBy"_s;
        QTest::newRow("adjustment variation as an id")
            << rewritten<PhysicalStockVoucher>(R"({"adjustmentLines":[{"variation":"V1"}]})")
            << u"error adjustmentLines[0].variation"_s;

        QTest::newRow("landed cost variation a number")
            << rewritten<landed_cost_voucher_model::ItemLine>(R"({"variations":[5]})")
            << u"error variations[0]"_s;
        QTest::newRow("landed cost purchase as an id")
            << rewritten<landed_cost_voucher_model::VoucherLine>(R"({"purchaseVoucherId":"P1"})")
            << u"error purchaseVoucherId"_s;
        QTest::newRow("landed cost purchase without its flags")
            << rewritten<LandedCostVoucherModel>(
                   R"({"voucherLines":[{"purchaseVoucherId":{"isPaid":true}}]})")
            << u"error voucherLines[0].purchaseVoucherId.isPurchaseReturn"_s;

        QTest::newRow("stock journal variation as an id")
            << rewritten<stock_journal_voucher_model::ItemLine>(R"({"variation":"V1"})")
            << u"error variation"_s;

        QTest::newRow("empty bill") << rewritten<BillOfMaterialModel>("{}") << u"error outUnit"_s;
        QTest::newRow("bill unit null")
            << rewritten<BillOfMaterialModel>(R"({"outUnit":null})") << u"error outUnit"_s;
        QTest::newRow("bill output product as an id")
            << rewritten<BillOfMaterialModel>(R"({"outUnit":{},"outProduct":"P1"})")
            << u"error outProduct"_s;
        for (const char *key :
             {"sourceLocation", "targetLocation", "startDate", "endDate", "bom"}) {
            QTest::addRow("production voucher without %s", key)
                << rewritten<ProductionVoucherModel>(productionWith(key, std::nullopt))
                << u"error "_s + QString::fromLatin1(key);
        }
        QTest::newRow("production bill without its unit")
            << rewritten<ProductionVoucherModel>(productionWith("bom", boost::json::object{}))
            << u"error bom.outUnit"_s;
        QTest::newRow("production staff as an id")
            << rewritten<ProductionVoucherModel>(productionWith("staff", boost::json::value("U1")))
            << u"error staff"_s;
    }
    void readFails()
    {
        QFETCH(QString, outcome);
        QFETCH(QString, expected);
        QCOMPARE(outcome, expected);
    }

    void purchaseRules()
    {
        // Variations given by id only are left out; objects are kept in order.
        const auto variation =
            codec::parseObject(record_test::fixture(at(u"product_variation.json")));
        boost::json::object line{{"variations", boost::json::array{"v1", variation}}};
        const auto read = purchase_model::ItemLine::fromJson(line);
        QCOMPARE(read.variations->size(), 1);
        QCOMPARE(read.variations->at(0), ProductVariationModel::fromJson(variation));

        // The purchase date is shown and sent in local time; the server's stamp keeps its zone.
        const PurchaseModel purchase = purchaseModelFromJson(
            R"({"isPurchaseReturn":false,"isPaid":false,)"
            R"("purchaseDate":"2024-03-31T18:30:00.000Z","createdAt":"2024-03-31T18:30:00.000Z"})");
        QVERIFY(!purchase.purchaseDate->isUtc());
        QCOMPARE(purchase.purchaseDate->toUtc().toIsoString(), u"2024-03-31T18:30:00.000Z"_s);
        const QString body = QString::fromStdString(purchaseModelToJson(purchase));
        QVERIFY(!valueOf(body, u"purchaseDate"_s, u"refDate"_s).contains(u'Z'));
        QCOMPARE(valueOf(body, u"createdAt"_s, u"updatedAt"_s), u"\"2024-03-31T18:30:00.000Z\""_s);

        // The amount paid goes out with a new purchase and reads back as empty.
        PurchaseModel paid = purchase;
        paid.amoundPaid = 500;
        const std::string sent = purchaseModelToJson(paid);
        QVERIFY(QString::fromStdString(sent).contains(u"\"amoundPaid\":500.0,"_s));
        QCOMPARE(purchaseModelFromJson(sent), purchase);

        const QList<PurchaseModel> list = purchaseModelsFromJson(
            "[" + fixtureText(u"purchase.json") + R"(,{"isPurchaseReturn":true,"isPaid":true}])");
        QCOMPARE(list.size(), 2);
        QVERIFY(list[1].isPurchaseReturn);
        QVERIFY_THROWS_EXCEPTION(codec::ReadError, purchaseModelsFromJson("{}"));
    }

    void voucherRules()
    {
        const VoucherModel voucher =
            voucherModelsFromJson(
                R"([{"date":"2024-04-01T04:30:00.000Z","createdAt":"2024-04-01T04:30:00.000Z"}])")
                .at(0);
        QVERIFY(!voucher.date->isUtc());
        QCOMPARE(voucher.date->toUtc().toIsoString(), u"2024-04-01T04:30:00.000Z"_s);
        const QString body = QString::fromStdString(voucherModelToJson(voucher));
        QVERIFY(!valueOf(body, u"date"_s, u"finalTotal"_s).contains(u'Z'));
        QCOMPARE(valueOf(body, u"createdAt"_s, u"updatedAt"_s), u"\"2024-04-01T04:30:00.000Z\""_s);

        const QList<VoucherSeriesModel> series =
            voucherSeriesModelFromJson(R"([{"name":"A"},{"name":"B","padding":4},{"name":"C"}])");
        QCOMPARE(series.size(), 3);
        QCOMPARE(series[0].name, std::optional<QString>(u"A"_s));
        QCOMPARE(series[1].padding, std::optional<qint64>(4));
        QCOMPARE(series[2].name, std::optional<QString>(u"C"_s));
        QCOMPARE(series[0].financialYears, std::optional<QList<QString>>(QList<QString>()));
    }

    void stockAndProductionRules()
    {
        const StockTransferModel transfer =
            stockTransferModelFromJson("[" + fixtureText(u"stock_transfer.json") + "]").at(0);
        QVERIFY(transfer.location->id.has_value());
        QVERIFY(transfer.toLocation->id != transfer.location->id);
        QVERIFY(!transfer.date->isUtc());

        const ProductionVoucherModel voucher =
            productionVoucherModelFromJson("[" + fixtureText(u"production_voucher.json") + "]")
                .at(0);
        QVERIFY(!voucher.consumedLines.at(0).variationsPending);
        QVERIFY(!voucher.consumedLines.at(0).variations.at(0).availableStock);
        // Screen-side values never reach the server.
        ProductionVoucherModel marked = voucher;
        marked.consumedLines[0].variationsPending = true;
        marked.consumedLines[0].variations[0].availableStock = 40;
        const QString body = written(marked);
        QVERIFY(!body.contains(u"variationsPending"_s));
        QVERIFY(!body.contains(u"availableStock"_s));
        QCOMPARE(body, written(voucher));

        const ProductionVoucherModel utc = ProductionVoucherModel::fromJson(
            codec::parseObject(productionWith("narration", std::nullopt)));
        QVERIFY(!utc.startDate->isUtc());
        QCOMPARE(utc.startDate->toUtc().toIsoString(), u"2024-04-01T00:00:00.000Z"_s);
        QVERIFY(utc.consumedLines.isEmpty() && utc.generatedLines.isEmpty());

        QCOMPARE(
            billOfMaterialModelFromJson(R"([{"outUnit":{}},{"outUnit":{"name":"kg"}}])").size(), 2);
        QVERIFY_THROWS_EXCEPTION(codec::ReadError, billOfMaterialModelFromJson("[{}]"));
        QCOMPARE(stockAdjustmentVouchersFromJson("[{}]").size(), 1);
        QCOMPARE(landedCostVoucherModelFromJson("[{}]").size(), 1);
        QCOMPARE(stockJournalVoucherModelFromJson("[{},{}]").size(), 2);

        // A parent category is copied with its holder, not shared.
        ExpenseCategoryModel parent;
        parent.title = u"Travel"_s;
        ExpenseCategoryModel child;
        child.parentCategory = parent;
        ExpenseCategoryModel copy = child;
        copy.parentCategory->title = u"Fuel"_s;
        QCOMPARE(child.parentCategory->title, std::optional<QString>(u"Travel"_s));
    }
};

ORVANE_TEST_GUILESS_MAIN(TstPurchaseRecords)
#include "tst_purchase_records.moc"
