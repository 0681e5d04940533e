// The rows of the reports the server computes (all-in-one ledger, trial balance, bills, profit
// and loss, sales profit, daily sales and expenses, stock movement and stock summary), each
// against its recorded fixture, and the HSN-wise tax rows the client builds from sales.

#include "app/data/models/bill_list_report_model.h"
#include "app/data/models/dsep_report_data_model.h"
#include "app/data/models/hsn_summary_model.h"
#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/profit_loss_model.h"
#include "app/data/models/sales_profit_model.h"
#include "app/data/models/stock_movement_ledger_item_model.h"
#include "app/data/models/stock_summary_model.h"
#include "app/data/models/trial_balance_model.h"
#include "record_test_support.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using record_test::at;
using record_test::codecOf;
using record_test::flatValueOf;
using record_test::rewritten;
using record_test::written;

namespace {

const QList<record_test::RecordCase> reportCases{
    {u"ledger account"_s, codecOf<ledger_aio_item_model::From>(), at(u"ledger_from.json")},
    {u"ledger variation"_s, codecOf<ledger_aio_item_model::VariationDatum>(),
     at(u"ledger_variation_datum.json")},
    {u"ledger item"_s, codecOf<ledger_aio_item_model::ItemLine>(), at(u"ledger_item_line.json")},
    {u"ledger project split"_s, codecOf<ledger_aio_item_model::ProjectLine>(),
     at(u"ledger_project_line.json")},
    {u"ledger line"_s, codecOf<LedgerAioItemModel>(), at(u"ledger_aio_item.json")},
    {u"trial balance account"_s, codecOf<trial_balance_model::SubItem>(),
     at(u"trial_balance_sub_item.json")},
    {u"trial balance group"_s, codecOf<TrialBalanceModel>(), at(u"trial_balance.json")},
    {u"bill row"_s, codecOf<BillListReportModel>(), at(u"bill_list_report.json")},
    {u"stock movement variation"_s, codecOf<StockMovementLedgerItemVariation>(),
     at(u"stock_movement_variation.json")},
    {u"stock movement"_s, codecOf<StockMovementLedgerItemModel>(), at(u"stock_movement.json")},
    {u"stock summary"_s, codecOf<StockSummaryModel>(), at(u"stock_summary.json")},
    {u"income row"_s, codecOf<profit_loss_model::IncomeDatum>(), at(u"pl_income_datum.json")},
    {u"payment row"_s, codecOf<profit_loss_model::PaymentsDatum>(), at(u"pl_payments_datum.json")},
    {u"purchase row"_s, codecOf<profit_loss_model::ExpensePurchasesDatum>(),
     at(u"pl_expense_purchases_datum.json")},
    {u"sales section"_s, codecOf<profit_loss_model::Sales>(), at(u"pl_sales.json")},
    {u"purchases section"_s, codecOf<profit_loss_model::Purchases>(), at(u"pl_purchases.json")},
    {u"expense purchases section"_s, codecOf<profit_loss_model::ExpensePurchases>(),
     at(u"pl_expense_purchases.json")},
    {u"income section"_s, codecOf<profit_loss_model::Income>(), at(u"pl_income.json")},
    {u"payments section"_s, codecOf<profit_loss_model::Payments>(), at(u"pl_payments.json")},
    {u"expenses section"_s, codecOf<profit_loss_model::Expenses>(), at(u"pl_expenses.json")},
    {u"profit and loss"_s, codecOf<ProfitLossModel>(), at(u"profit_loss.json")},
    {u"sales profit item"_s, codecOf<sales_profit_model::ItemWise>(),
     at(u"sales_profit_item.json")},
    {u"sales profit bill"_s, codecOf<sales_profit_model::BillWise>(),
     at(u"sales_profit_bill.json")},
    {u"sales profit"_s, codecOf<SalesProfitModel>(), at(u"sales_profit.json")},
    {u"dsep summary row"_s, codecOf<dsep_report_data_model::PrimaryTable>(),
     at(u"dsep_primary_row.json")},
    {u"dsep payment account"_s, codecOf<dsep_report_data_model::PaymentAccount>(),
     at(u"dsep_payment_account.json")},
    {u"dsep report"_s, codecOf<DsepReportDataModel>(), at(u"dsep_report.json")},
};

// A sale of one line for the HSN rows: `product` is the line's product object text ("null" for
// none).
SaleModel gstSale(const char *gstType, const char *treatment, const char *mode,
                  const std::string &lines)
{
    return SaleModel::fromJson(codec::parseObject(
        std::string(R"({"isSaleReturn":false,"status":"final","isQuotation":false,)"
                    R"("paymentStatus":"paid","isPaid":true,"saleType":"Sales",)"
                    R"("saleDate":"2024-03-04T10:00:00.000","taxableValue":0,"taxValue":0,)"
                    R"("discount":0,"finalTotal":0,"dueAmount":0,"roundOffAmount":0,)"
                    R"("invoiceNo":"INV-0107","gstType":")") +
        gstType + R"(","taxData":{"taxTreatment":")" + treatment + R"(","taxMode":")" + mode +
        R"("},"customer":{"name":"Rahul Nair","gstin":"32ABCDE1234F1Z5",)"
        R"("address":{"state":"Kerala","stateCode":"32"}},)"
        R"("paymentLines":[{"name":"Cash"},{"name":"Bank"}],"itemLines":[)" +
        lines + "]}"));
}

std::string line(double quantity, double excTax, double incTax, const std::string &product)
{
    return R"({"product":)" + product + R"(,"quantity":)" + std::to_string(quantity) +
           R"(,"unit_price_before_discount":0,"unit_price":0,"unitMrp":0,)"
           R"("line_discount_type":"fixed","line_discount_amount":0,"unit_price_inc_tax":)" +
           std::to_string(incTax) + R"(,"unit_price_exc_tax":)" + std::to_string(excTax) +
           R"(,"item_tax":0,"sell_line_note":""})";
}

std::string product(const char *taxId, double rate)
{
    return std::string(R"({"isStockManaged":true,"isEnabled":true,"isVariable":false,)"
                       R"("isPriceFixed":false,"type":"Goods","taxId":")") +
           taxId + R"(","taxScheme":{"value":)" + std::to_string(rate) + "}}";
}

} // namespace

Q_DECLARE_METATYPE(HsnSummaryModel)

class TstReportRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixtureWrittenBack_data() { record_test::addFixtureRows(reportCases); }
    void fixtureWrittenBack() { record_test::checkFixtureWrittenBack(); }
    void wrongTypeFails_data() { record_test::addWrongTypeRows(reportCases); }
    void wrongTypeFails() { record_test::checkWrongTypeFails(); }
    void nullReadsAsAbsent_data() { record_test::addNullKeyRows(reportCases); }
    void nullReadsAsAbsent() { record_test::checkNullReadsAsAbsent(); }

    // Every written fixture is JSON that Node.js parses as it is.
    void writtenBodiesParseInNode() { record_test::checkBodiesParseInNode(reportCases); }

    void exactBodies_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty ledger line: 26 keys")
            << rewritten<LedgerAioItemModel>("{}")
            << uR"(ok {"_id":null,"type":null,"paymentType":null,"description":null,)"
               uR"("date":null,"voucherNo":null,"from":null,"refNo":null,"refId":null,)"
               uR"("trRefType":null,"isCredit":null,"balance":null,"inward":null,)"
               uR"("outward":null,"byAdvanceBalance":null,"byCash":null,"byBank":null,)"
               uR"("byDue":null,"byAdj":null,"voucherValue":null,"to":null,"itemLines":[],)"
               uR"("addedBy":null,"refType":null,"amount":null,"projectLines":[]})"_s;
        QTest::newRow("ledger isCredit never read")
            << flatValueOf(rewritten<LedgerAioItemModel>(R"({"isCredit":true})"), u"isCredit"_s)
            << u"null"_s;
        QTest::newRow("ledger account name then id")
            << rewritten<LedgerAioItemModel>(R"({"from":{"_id":"a1","name":"Cash"}})")
                   .section(u"\"from\":"_s, 1)
                   .section(u",\"refNo\""_s, 0, 0)
            << uR"({"name":"Cash","_id":"a1"})"_s;
        QTest::newRow("ledger narration number kept")
            << rewritten<ledger_aio_item_model::ProjectLine>(R"({"narration":12})")
            << uR"(ok {"projectId":null,"name":null,"amount":null,"narration":12})"_s;
        QTest::newRow("ledger item quantity 2 written 2.0, variations []")
            << rewritten<ledger_aio_item_model::ItemLine>(R"({"quantity":2})")
            << uR"(ok {"sku":null,"subSku":null,"productId":null,"name":null,)"
               uR"("sellLineNote":null,"quantity":2.0,"unit":null,"price":null,"tax":null,)"
               uR"("type":null,"variationData":[]})"_s;

        QTest::newRow("trial balance group without accounts")
            << rewritten<TrialBalanceModel>(
                   R"({"groupName":"Assets","creditBalance":0,"debitBalance":1500})")
            << uR"(ok {"groupName":"Assets","creditBalance":0.0,"debitBalance":1500.0,)"
               uR"("subItems":[]})"_s;
        QTest::newRow("empty bill row: ten nulls")
            << rewritten<BillListReportModel>("{}")
            << uR"(ok {"_id":null,"billNo":null,"date":null,"customerId":null,)"
               uR"("customerName":null,"taxableValue":null,"dueAmount":null,"taxValue":null,)"
               uR"("finalTotal":null,"type":null})"_s;
        QTest::newRow("bill date kept in UTC")
            << flatValueOf(rewritten<BillListReportModel>(R"({"date":"2024-01-15T00:00:00.000Z"})"),
                           u"date"_s)
            << uR"("2024-01-15T00:00:00.000Z")"_s;

        QTest::newRow("stock movement date kept in UTC, variations null")
            << rewritten<StockMovementLedgerItemModel>(R"({"date":"2024-03-01T10:00:00.000Z"})")
                   .section(u"\"voucherNo\""_s, 0, 0)
            << uR"(ok {"date":"2024-03-01T10:00:00.000Z","product":null,"sku":null,)"
               uR"("productId":null,"variations":null,)"_s;
        QTest::newRow("stock movement variations [] kept")
            << flatValueOf(rewritten<StockMovementLedgerItemModel>(R"({"variations":[]})"),
                           u"variations"_s)
            << u"[]"_s;
        QTest::newRow("stock summary of three whole figures")
            << rewritten<StockSummaryModel>(R"({"openingStock":5,"quantityIn":0,"currentStock":5})")
            << uR"(ok {"_id":null,"name":null,"sku":null,"openingStock":5.0,"quantityIn":0.0,)"
               uR"("quantityOut":null,"closingStock":null,"currentStock":5.0,"journalIn":null,)"
               uR"("journalOut":null,"purchaseIn":null,"purchaseOut":null,"saleIn":null,)"
               uR"("saleOut":null,"errors":[]})"_s;

        QTest::newRow("profit figure 1500 written 1500.0")
            << flatValueOf(rewritten<ProfitLossModel>(R"({"cogs":1500})"), u"cogs"_s)
            << u"1500.0"_s;
        QTest::newRow("income section without rows")
            << rewritten<profit_loss_model::Income>(R"({"totalReceived":5})")
            << uR"(ok {"totalReceived":5.0,"data":[]})"_s;
        QTest::newRow("income row at 20:00 UTC writes the UTC day")
            << rewritten<profit_loss_model::IncomeDatum>(R"({"date":"2023-07-10T20:00:00Z"})")
            << uR"(ok {"toAccount":null,"toAccountName":null,"totalReceipts":null,"type":null,)"
               uR"("date":"2023-07-10"})"_s;
        QTest::newRow("income row without zone writes the day as written")
            << flatValueOf(
                   rewritten<profit_loss_model::IncomeDatum>(R"({"date":"2023-07-10T23:30"})"),
                   u"date"_s)
            << u"\"2023-07-10\"}"_s;
        // A row the server sent without a date must not make the whole report unwritable.
        QTest::newRow("income row without date writes null")
            << flatValueOf(rewritten<profit_loss_model::IncomeDatum>(R"({"totalReceipts":5})"),
                           u"date"_s)
            << u"null}"_s;
        QTest::newRow("payment row without date writes null")
            << flatValueOf(rewritten<profit_loss_model::PaymentsDatum>("{}"), u"date"_s)
            << u"null}"_s;
        QTest::newRow("purchase row without date writes null")
            << flatValueOf(rewritten<profit_loss_model::ExpensePurchasesDatum>("{}"), u"date"_s)
            << u"null"_s;
        QTest::newRow("report of a dateless row is written")
            << rewritten<ProfitLossModel>(R"({"income":{"data":[{"type":"receipt"}]}})")
                   .section(u"\"cogs\""_s, 0, 0)
            << uR"(ok {"sales":null,"purchases":null,"expenses":null,"income":{)"
               uR"("totalReceived":null,"data":[{"toAccount":null,"toAccountName":null,)"
               uR"("totalReceipts":null,"type":"receipt","date":null}]},)"_s;
        QTest::newRow("sales rows kept as read")
            << rewritten<profit_loss_model::Sales>(R"({"data":[1,"a",{"b":null}]})")
                   .section(u"\"data\":"_s, 1)
            << uR"([1,"a",{"b":null}]})"_s;

        QTest::newRow("bill discount 0 reads 0.0")
            << flatValueOf(rewritten<sales_profit_model::BillWise>(
                               R"({"date":"2024-03-04T10:15:00","taxableValue":1,"taxValue":0,)"
                               R"("discount":0})"),
                           u"discount"_s)
            << u"0.0"_s;
        QTest::newRow("sales profit without bills writes []")
            << flatValueOf(rewritten<SalesProfitModel>("{}"), u"billWise"_s) << u"[]}"_s;
        QTest::newRow("item row with no figures")
            << rewritten<sales_profit_model::ItemWise>(R"({"name":"Tea"})")
            << uR"(ok {"_id":null,"taxId":null,"taxPercentage":null,"sku":null,)"
               uR"("quantity":null,"name":"Tea","mrp":null,"salePrice":null,"discount":null,)"
               uR"("lineTotal":null,"taxPayable":null,"taxableValue":null,"taxValue":null,)"
               uR"("purchaseCost":null,"grossProfit":null,"grossProfitInPercentage":null,)"
               uR"("taxInput":null,"netProfit":null,"netProfitInPercentage":null})"_s;

        QTest::newRow("dsep both lists empty")
            << rewritten<DsepReportDataModel>(R"({"primaryTable":[],"paymentAccounts":[]})")
            << uR"(ok {"primaryTable":[],"paymentAccounts":[]})"_s;
        QTest::newRow("dsep whole figure 1200 written 1200.0")
            << rewritten<dsep_report_data_model::PaymentAccount>(
                   R"({"id":"a","name":"Cash","openingBalance":1200,"closingBalance":0,)"
                   R"("totalCredit":0,"totalDebit":0})")
            << uR"(ok {"id":"a","name":"Cash","openingBalance":1200.0,"closingBalance":0.0,)"
               uR"("totalCredit":0.0,"totalDebit":0.0})"_s;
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

        QTest::newRow("ledger account as id")
            << rewritten<LedgerAioItemModel>(R"({"from":"a1"})") << u"error from"_s;
        QTest::newRow("ledger date malformed")
            << rewritten<LedgerAioItemModel>(R"({"date":"29/02/2024"})") << u"error date"_s;
        QTest::newRow("trial balance account without debit")
            << rewritten<TrialBalanceModel>(
                   R"({"creditBalance":0,"debitBalance":0,"subItems":[{"creditBalance":0}]})")
            << u"error subItems[0].debitBalance"_s;
        QTest::newRow("trial balance credit null")
            << rewritten<TrialBalanceModel>(R"({"creditBalance":null,"debitBalance":0})")
            << u"error creditBalance"_s;
        QTest::newRow("stock summary opening null")
            << rewritten<StockSummaryModel>(
                   R"({"openingStock":null,"quantityIn":0,"currentStock":5})")
            << u"error openingStock"_s;
        QTest::newRow("stock summary error as number")
            << rewritten<StockSummaryModel>(
                   R"({"openingStock":0,"quantityIn":0,"currentStock":5,"errors":[1]})")
            << u"error errors[0]"_s;
        QTest::newRow("stock movement variation as id")
            << rewritten<StockMovementLedgerItemModel>(R"({"variations":["v1"]})")
            << u"error variations[0]"_s;
        QTest::newRow("profit section as list")
            << rewritten<ProfitLossModel>(R"({"income":[]})") << u"error income"_s;
        QTest::newRow("profit figure as text")
            << rewritten<ProfitLossModel>(R"({"expenses":{"total":"5"}})")
            << u"error expenses.total"_s;
        QTest::newRow("profit row date malformed")
            << rewritten<ProfitLossModel>(R"({"income":{"data":[{"date":"July"}]}})")
            << u"error income.data[0].date"_s;
        QTest::newRow("sales profit bill without discount")
            << rewritten<SalesProfitModel>(
                   R"({"billWise":[{"date":"2024-03-04","taxableValue":1,"taxValue":0}]})")
            << u"error billWise[0].discount"_s;
        QTest::newRow("sales profit bill without date")
            << rewritten<SalesProfitModel>(
                   R"({"billWise":[{"taxableValue":1,"taxValue":0,"discount":0}]})")
            << u"error billWise[0].date"_s;
        QTest::newRow("sales profit item as text")
            << rewritten<SalesProfitModel>(R"({"billWise":[{"date":"2024-03-04",)"
                                           R"("taxableValue":1,"taxValue":0,"discount":0,)"
                                           R"("itemWise":["i"]}]})")
            << u"error billWise[0].itemWise[0]"_s;
        QTest::newRow("dsep row with _id for id")
            << rewritten<DsepReportDataModel>(
                   R"({"primaryTable":[{"_id":"s","name":"Sales","totalAmount":0,)"
                   R"("isCredit":true,"dueAmount":0,"bankCredit":0,"bankDebit":0,)"
                   R"("cashCredit":0,"cashDebit":0,"actualAmount":0,"adjustment":0,)"
                   R"("advanceBalance":0}],"paymentAccounts":[]})")
            << u"error primaryTable[0].id"_s;
        QTest::newRow("dsep adjustment null")
            << rewritten<DsepReportDataModel>(
                   R"({"primaryTable":[{"id":"s","name":"Sales","totalAmount":0,)"
                   R"("isCredit":true,"dueAmount":0,"bankCredit":0,"bankDebit":0,)"
                   R"("cashCredit":0,"cashDebit":0,"actualAmount":0,"adjustment":null,)"
                   R"("advanceBalance":0}],"paymentAccounts":[]})")
            << u"error primaryTable[0].adjustment"_s;
        QTest::newRow("dsep without accounts")
            << rewritten<DsepReportDataModel>(R"({"primaryTable":[]})")
            << u"error paymentAccounts"_s;
    }
    void readFails()
    {
        QFETCH(QString, outcome);
        QFETCH(QString, expected);
        QCOMPARE(outcome, expected);
    }

    // A bill's date is shown in local time and written back without a zone.
    void billDateLocal()
    {
        const QString value = flatValueOf(
            rewritten<sales_profit_model::BillWise>(R"({"date":"2024-03-04T10:15:00.000Z",)"
                                                    R"("taxableValue":1,"taxValue":0,)"
                                                    R"("discount":0})"),
            u"date"_s);
        QVERIFY(!value.endsWith(u"Z\""_s));
        QCOMPARE(QDateTime::fromString(value.mid(1, value.size() - 2), Qt::ISODateWithMs).toUTC(),
                 QDateTime(QDate(2024, 3, 4), QTime(10, 15), Qt::UTC));
    }

    // The list codecs the report screens read the "data" lists with.
    void listCodecs()
    {
        const std::string aio = record_test::fixture(at(u"ledger_aio_item.json"));
        QCOMPARE(ledgerAioItemModelFromJson("[" + aio + "," + aio + "]").size(), 2);
        QCOMPARE(trialBalanceModelFromJson(R"([{"creditBalance":0,"debitBalance":1}])")
                     .value(0)
                     .debitBalance,
                 1.0);
        QVERIFY_THROWS_EXCEPTION(codec::ReadError,
                                 trialBalanceModelFromJson(R"([{"creditBalance":0}])"));
        QCOMPARE(billListReportModelFromJson("[{}]").size(), 1);
        QCOMPARE(stockMovementLedgerItemModelsFromJson(
                     "[" + record_test::fixture(at(u"stock_movement.json")) + "]")
                     .value(0)
                     .variations->size(),
                 1);
        QCOMPARE(
            stockSummaryModelFromJson("[" + record_test::fixture(at(u"stock_summary.json")) + "]")
                .value(0)
                .errors.size(),
            1);
        QVERIFY_THROWS_EXCEPTION(codec::ReadError, ledgerAioItemModelFromJson("{}"));
    }

    // The HSN rows of single lines: the figures of one line and what its sale gives the row.
    void hsnLineRows_data()
    {
        QTest::addColumn<SaleModel>("sale");
        QTest::addColumn<HsnSummaryModel>("expected");

        HsnSummaryModel lgst;
        lgst.hsn = u"09083120"_s;
        lgst.type = u"Goods"_s;
        lgst.totalQuantity = 2;
        lgst.totalTaxableAmount = 200;
        lgst.taxRate = 18;
        lgst.totalCGST = 18;
        lgst.totalSGST = 18;
        lgst.totalTaxAmount = 36;
        lgst.finalAmount = 236;
        QTest::newRow("2 x 100 at 18 % in an LGST sale")
            << gstSale("LGST", "LGST", "GST", line(2, 100, 118, product("09083120", 18))) << lgst;

        HsnSummaryModel igst = lgst;
        igst.totalCGST = 0;
        igst.totalSGST = 0;
        igst.totalIGST = 36;
        QTest::newRow("the same line in an IGST sale")
            << gstSale("IGST", "IGST", "GST", line(2, 100, 118, product("09083120", 18))) << igst;
        // The treatment that made the sale count splits its tax, so the three add up to it.
        QTest::newRow("IGST treatment, no GST type")
            << gstSale("", "IGST", "GST", line(2, 100, 118, product("09083120", 18))) << igst;
        QTest::newRow("IGST treatment, LGST type")
            << gstSale("LGST", "IGST", "GST", line(2, 100, 118, product("09083120", 18))) << igst;
        QTest::newRow("LGST treatment, IGST type")
            << gstSale("IGST", "LGST", "GST", line(2, 100, 118, product("09083120", 18))) << lgst;

        // The invoice's stored tax of the line stands over today's rate of its product.
        HsnSummaryModel stored = lgst;
        stored.totalCGST = 15;
        stored.totalSGST = 15;
        stored.totalTaxAmount = 30;
        std::string storedLine = line(2, 100, 118, product("09083120", 18));
        storedLine.replace(storedLine.find(R"("item_tax":0)"), 12, R"("item_tax":30)");
        QTest::newRow("the line's stored tax")
            << gstSale("LGST", "LGST", "GST", storedLine) << stored;

        HsnSummaryModel missing;
        missing.hsn = u"Missing"_s;
        missing.type = u"Goods"_s;
        missing.totalQuantity = 1;
        missing.totalTaxableAmount = 50;
        missing.finalAmount = 50;
        QTest::newRow("no tax scheme and no code")
            << gstSale("LGST", "LGST", "GST",
                       line(1, 50, 50,
                            R"({"isStockManaged":true,"isEnabled":true,"isVariable":false,)"
                            R"("isPriceFixed":false,"type":"Goods"})"))
            << missing;

        HsnSummaryModel noProduct = missing;
        noProduct.type = u"N/A"_s;
        QTest::newRow("no product")
            << gstSale("LGST", "LGST", "GST", line(1, 50, 50, "null")) << noProduct;
    }
    void hsnLineRows()
    {
        QFETCH(SaleModel, sale);
        QFETCH(HsnSummaryModel, expected);
        const QList<HsnSummaryModel> summary = hsn_summary::hsnSummaryRows({sale});
        QCOMPARE(summary.size(), 1);
        QCOMPARE(summary.first(), expected);

        const QList<HsnSummaryModel> lines = hsn_summary::hsnWiseRows({sale});
        QCOMPARE(lines.size(), 1);
        const HsnSummaryModel &row = lines.first();
        QCOMPARE(row.totalTaxAmount, expected.totalTaxAmount);
        QCOMPARE(row.stateOfSupply, std::optional(u"Kerala (32)"_s));
        QCOMPARE(row.payments, std::optional(u"Cash, Bank"_s));
        QCOMPARE(row.voucherNo, std::optional(u"INV-0107"_s));
        QCOMPARE(row.partyName, std::optional(u"Rahul Nair"_s));
        QCOMPARE(row.partyGstin, std::optional(u"32ABCDE1234F1Z5"_s));
        QCOMPARE(row.date, std::optional(sale.saleDate));
    }

    // The lines of one sale: each row its own line's figures and all of them the sale's fields,
    // after a sale that does not count and before one of another treatment.
    void hsnLineRowsOfASale()
    {
        const QList<HsnSummaryModel> rows = hsn_summary::hsnWiseRows(
            {gstSale("IGST", "IGST", "GST",
                     line(2, 100, 118, product("0902", 18)) + "," +
                         line(3, 10, 10.5, product("1006", 5))),
             gstSale("LGST", "LGST", "Non GST", line(1, 50, 50, product("0401", 0))),
             gstSale("LGST", "LGST", "GST", line(1, 200, 224, product("0902", 12)))});
        QCOMPARE(rows.size(), 3);
        const QStringList figures{u"0902 2 200 36 0 36"_s, u"1006 3 30 1.5 0 1.5"_s,
                                  u"0902 1 200 0 24 24"_s};
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const HsnSummaryModel &row = rows[i];
            QCOMPARE(u"%1 %2 %3 %4 %5 %6"_s.arg(*row.hsn)
                         .arg(row.totalQuantity)
                         .arg(row.totalTaxableAmount)
                         .arg(row.totalIGST)
                         .arg(row.totalCGST + row.totalSGST)
                         .arg(row.totalTaxAmount),
                     figures[i]);
            QCOMPARE(row.voucherNo, std::optional(u"INV-0107"_s));
            QCOMPARE(row.payments, std::optional(u"Cash, Bank"_s));
            QCOMPARE(row.stateOfSupply, std::optional(u"Kerala (32)"_s));
            QCOMPARE(row.partyName, std::optional(u"Rahul Nair"_s));
        }
    }

    // The ten figures' keys, the IGST amount among them, and none of the sale's fields.
    void hsnRowWritten()
    {
        const QList<HsnSummaryModel> rows = hsn_summary::hsnWiseRows(
            {gstSale("IGST", "IGST", "GST", line(2, 100, 118, product("09083120", 18)))});
        QCOMPARE(written(rows.value(0)),
                 uR"({"hsn":"09083120","type":"Goods","totalQuantity":2.0,)"
                 uR"("totalTaxableAmount":200.0,"taxRate":18.0,"totalCGST":0.0,"totalSGST":0.0,)"
                 uR"("totalIGST":36.0,"totalTaxAmount":36.0,"finalAmount":236.0})"_s);
    }

    // Which sales count, and how the summary groups their lines.
    void hsnSummary_data()
    {
        QTest::addColumn<QList<SaleModel>>("sales");
        QTest::addColumn<QStringList>("rows"); // "hsn rate quantity taxable tax"

        const std::string at5 = line(1, 100, 105, product("0902", 5));
        const std::string at12 = line(2, 100, 112, product("0902", 12));
        const std::string other = line(3, 10, 10.5, product("1006", 5));
        // Two rates of one code are two rows: merged, the 12 % line's tax would be shown at 5 %.
        QTest::newRow("one code at 5 % and 12 %")
            << QList<SaleModel>{gstSale("LGST", "LGST", "GST", at5 + "," + at12)}
            << QStringList{u"0902 5 1 100 5"_s, u"0902 12 2 200 24"_s};
        QTest::newRow("one code and rate over two sales, in first-seen order")
            << QList<SaleModel>{gstSale("LGST", "LGST", "GST", other + "," + at5),
                                gstSale("IGST", "IGST", "GST", at5)}
            << QStringList{u"1006 5 3 30 1.5"_s, u"0902 5 2 200 10"_s};
        QTest::newRow("LGST treatment outside the GST mode left out")
            << QList<SaleModel>{gstSale("LGST", "LGST", "VAT", at5)} << QStringList();
        QTest::newRow("sale without tax treatment left out")
            << QList<SaleModel>{gstSale("Domestic", "Domestic", "VAT", at5)} << QStringList();
    }
    void hsnSummary()
    {
        QFETCH(QList<SaleModel>, sales);
        QFETCH(QStringList, rows);
        QStringList actual;
        for (const HsnSummaryModel &row : hsn_summary::hsnSummaryRows(sales)) {
            actual.append(QStringList{
                *row.hsn, QString::number(row.taxRate), QString::number(row.totalQuantity),
                QString::number(row.totalTaxableAmount), QString::number(row.totalTaxAmount)}
                              .join(u' '));
            QCOMPARE(row.totalCGST + row.totalSGST + row.totalIGST, row.totalTaxAmount);
            QVERIFY(!row.voucherNo && !row.date);
        }
        QCOMPARE(actual, rows);
    }
};

ORVANE_TEST_GUILESS_MAIN(TstReportRecords)
#include "tst_report_records.moc"
