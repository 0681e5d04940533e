// Payment transactions and the sale's item and tax lines: every record against its recorded
// fixture (byte for byte), and the reading and writing rules that set these records apart from
// the plain table rules.

#include "app/data/models/booking_model.h"
#include "app/data/models/kot_model.h"
#include "app/data/models/order_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/table_model.h"
#include "app/data/models/transaction_model.h"
#include "record_test_support.h"
#include "support/test_main.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::string_literals;
using record_test::at;
using record_test::codecOf;
using record_test::fixtureWith;
using record_test::RecordCodec;
using record_test::rewritten;
using record_test::valueOf;
using record_test::written;

namespace {

const QList<record_test::RecordCase> saleCases{
    {u"cost centre line"_s, codecOf<transaction_model::CostCentreLine>(),
     at(u"cost_centre_line.json")},
    {u"project line"_s, codecOf<transaction_model::ProjectLine>(), at(u"project_line.json")},
    {u"bill line"_s, codecOf<transaction_model::BbbmLine>(), at(u"bbbm_line.json")},
    {u"transaction"_s, codecOf<TransactionModel>(), at(u"transaction.json")},
    {u"item profit"_s, codecOf<sale_model::ItemProfitData>(), at(u"item_profit_data.json")},
    {u"item line"_s, codecOf<sale_model::ItemLine>(), at(u"item_line.json")},
    {u"tax line"_s, codecOf<sale_model::TaxLine>(), at(u"tax_line.json")},
    {u"tax id summary"_s, codecOf<sale_model::TaxIdSummary>(), at(u"tax_id_summary.json")},
    {u"tax data"_s, codecOf<sale_model::TaxData>(), at(u"tax_data.json")},
    {u"shipping address"_s, codecOf<sale_model::ShippingAddress>(), at(u"shipping_address.json")},
    {u"purchase order"_s, codecOf<sale_model::PurchaseOrder>(), at(u"purchase_order.json")},
    {u"sale return line"_s, codecOf<sale_model::SaleReturnLines>(), at(u"sale_return_line.json")},
    {u"sale profit"_s, codecOf<sale_model::ProfitData>(), at(u"profit_data.json")},
    {u"table group"_s, codecOf<TableGroupModel>(), at(u"table_group.json")},
    {u"table"_s, codecOf<TableModel>(), at(u"table.json")},
    {u"order"_s, codecOf<OrderModel>(), at(u"order.json")},
    {u"sale"_s, codecOf<SaleModel>(), at(u"sale.json")},
    {u"kot item"_s, codecOf<kot_model::OrderItem>(), at(u"order_item.json")},
    {u"kot"_s, codecOf<KotModel>(), at(u"kot.json")},
    {u"booking line"_s, codecOf<booking_model::ItemLine>(), at(u"booking_line.json")},
    {u"booking"_s, codecOf<BookingModel>(), at(u"booking.json")},
};

// The thirteen keys a sale cannot do without.
const char *const minimalSale =
    R"({"isSaleReturn":false,"status":"final","isQuotation":false,"paymentStatus":"due",)"
    R"("isPaid":false,"saleType":"Sales","taxableValue":0,"taxValue":0,"discount":0,)"
    R"("finalTotal":0,"dueAmount":0,"roundOffAmount":0,"saleDate":"2024-06-01T10:00:00"})";

std::string saleWith(const char *key, const std::optional<boost::json::value> &value)
{
    return record_test::withKey(codec::parseObject(minimalSale), QString::fromLatin1(key), value)
        .toStdString();
}

const QString emptyAccount =
    uR"({"locations":[],"balance":null,"uId":null,"openingBalance":null,"_id":"A1",)"
    uR"("userName":null,"pan":null,"userHashKey":null,"level":null,"admin":null,)"
    uR"("isFavourite":null,"name":null,"isBlocked":null,"isLoginAllowed":null,)"
    uR"("phone":null,"mailId":null,"salary":null,"shift":null,"createdAt":null,)"
    uR"("updatedAt":null,"__v":null,"isCustomer":null,"business":null,"gstin":null,)"
    uR"("type":null,"image":null,"address":null,"group":null,)"
    uR"("inventoryPriceGroup":null,"customId":null,"sortIndex":null,)"
    uR"("isCostCentreEnabled":false})"_s;

// A list read by the streamed read alone, as its writer's text; what went wrong instead.
struct ListCodec
{
    QString (*rewrite)(std::string_view text) = nullptr;
};

template<typename R>
ListCodec listCodecOf()
{
    return {[](std::string_view text) {
        const std::optional<QList<R>> read = codec::detail::listFromJsonStreamed<R>(text);
        if (!read)
            return u"(the streamed read gave up)"_s;
        if (!(*read == codec::detail::listFromJsonThroughTree<R>(text)))
            return u"(the streamed read differs from the tree's)"_s;
        return QString::fromStdString(codec::listToJson(*read));
    }};
}

} // namespace

Q_DECLARE_METATYPE(ListCodec)

class TstSaleRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixtureWrittenBack_data() { record_test::addFixtureRows(saleCases); }
    void fixtureWrittenBack() { record_test::checkFixtureWrittenBack(); }
    void wrongTypeFails_data() { record_test::addWrongTypeRows(saleCases); }
    void wrongTypeFails() { record_test::checkWrongTypeFails(); }
    void nullReadsAsAbsent_data() { record_test::addNullKeyRows(saleCases); }
    void nullReadsAsAbsent() { record_test::checkNullReadsAsAbsent(); }

    // Every written fixture is JSON that Node.js parses as it is.
    void writtenBodiesParseInNode() { record_test::checkBodiesParseInNode(saleCases); }

    // Bodies and read results that the server or a screen relies on, byte for byte.
    void exactBodies_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty transaction: 22 keys, two lists always lists")
            << rewritten<TransactionModel>("{}")
            << uR"(ok {"business":null,"_id":null,"narration":null,"name":null,"type":null,)"
               uR"("refType":null,"refId":null,"description":null,"parentVoucher":null,)"
               uR"("transactionNo":null,"amount":null,"isProjectWiseEnabled":null,)"
               uR"("balance":null,"from":null,"to":null,"date":null,"addedBy":null,)"
               uR"("isBbbmEnabled":null,"isChild":null,"bbbmLines":null,"projectLines":[],)"
               uR"("costCentreLines":[]})"_s;
        QTest::newRow("bill line amounts always decimals")
            << rewritten<transaction_model::BbbmLine>(
                   R"({"voucher_Id":"s1","voucher_No":"INV-1","voucherType":"Sales",)"
                   R"("amountDue":100,"amountPaid":40})")
            << uR"(ok {"voucher_Id":"s1","voucher_No":"INV-1","amountDue":100.0,)"
               uR"("amountPaid":40.0,"_id":null,"voucherType":"Sales",)"
               uR"("childTransaction":null})"_s;
        QTest::newRow("transaction from an account holding only its id")
            << rewritten<TransactionModel>(R"({"from":{"_id":"A1"}})")
                   .section(u"\"from\":"_s, 1)
                   .section(u",\"to\":"_s, 0, 0)
            << emptyAccount;
        QTest::newRow("empty tax block read from a null list")
            << rewritten<sale_model::TaxData>(R"({"taxLines":null})")
            << uR"(ok {"totalTaxableAmount":null,"totalTaxAmount":null,"taxIdSummary":[],)"
               uR"("taxLines":[],"placeOfSupply":null,"stateCode":null,)"
               uR"("customerTreatment":null,"taxTreatment":null,"taxMode":null,)"
               uR"("eWayBillNo":null})"_s;
        QTest::newRow("tax block built without values")
            << written(sale_model::TaxData())
            << uR"({"totalTaxableAmount":null,"totalTaxAmount":null,"taxIdSummary":[],)"
               uR"("taxLines":[],"placeOfSupply":null,"stateCode":null,)"
               uR"("customerTreatment":null,"taxTreatment":null,"taxMode":null,)"
               uR"("eWayBillNo":null})"_s;
        QTest::newRow("item line with the required keys only, whole quantity")
            << rewritten<sale_model::ItemLine>(
                   R"({"quantity":2,"unit_price_before_discount":10,"unit_price":9.5,)"
                   R"("unitMrp":12,"line_discount_type":"fixed","line_discount_amount":0.5,)"
                   R"("unit_price_inc_tax":9.5,"unit_price_exc_tax":8,"item_tax":3,)"
                   R"("sell_line_note":""})")
            << uR"(ok {"isHidden":null,"product":null,"variation_id":null,"quantity":2.0,)"
               uR"("unit_price_before_discount":10.0,"unit_price":9.5,)"
               uR"("unit_purchase_price":null,"unitMrp":12.0,"line_discount_type":"fixed",)"
               uR"("line_discount_amount":0.5,"unit_price_inc_tax":9.5,)"
               uR"("unit_price_exc_tax":8.0,"item_tax":3.0,"sell_line_note":"","_id":null,)"
               uR"("staff":null,"profitData":null})"_s;
    }
    void saleBodies_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        const QString minimal = rewritten<SaleModel>(minimalSale);
        QTest::newRow("sale with the required keys: 51 keys, no uId")
            << rewritten<SaleModel>(saleWith("uId", boost::json::value("S-PUBLIC-1")))
            << uR"(ok {"_id":null,"addedBy":null,"business":null,"order":null,"draftId":null,)"
               uR"("location":null,"financialYear":null,"customer":null,"isForOrder":null,)"
               uR"("isSaleReturn":false,"status":"final","isQuotation":false,)"
               uR"("paymentStatus":"due","isPaid":false,"invoiceNo":null,"gstType":null,)"
               uR"("taxType":null,"refNo":null,"saleType":"Sales","taxableValue":0.0,)"
               uR"("taxValue":0.0,"saleReturnTotal":null,"jobSheetNo":null,"discount":0.0,)"
               uR"("finalTotal":0.0,"subTotal":null,"dueAmount":0.0,"roundOffAmount":0.0,)"
               uR"("freightCharges":null,"staffNote":null,"amoundPaid":null,"itemLines":null,)"
               uR"("paymentLines":null,"createdAt":null,"updatedAt":null,)"
               uR"("saleDate":"2024-06-01T10:00:00.000","ogSaleId":null,"dayRegister":null,)"
               uR"("jobSheetId":null,"isForRepair":null,"staff":null,"isForProject":null,)"
               uR"("projectId":null,"taxData":null,"shippingAddress":null,"voucherSeries":null,)"
               uR"("saleReturnLines":null,"purchaseOrder":null,"deliveryNote":null,)"
               uR"("profitData":null,"jobSheetData":null})"_s;
        QTest::newRow("amoundPaid is never read")
            << rewritten<SaleModel>(saleWith("amoundPaid", boost::json::value(5))) << minimal;
        QTest::newRow("empty payment lines stay a list")
            << valueOf(rewritten<SaleModel>(saleWith("paymentLines", boost::json::array())),
                       u"paymentLines"_s, u"createdAt"_s)
            << u"[]"_s;
        QTest::newRow("absent payment lines stay null")
            << valueOf(minimal, u"paymentLines"_s, u"createdAt"_s) << u"null"_s;
        QTest::newRow("return date text kept as it came")
            << valueOf(rewritten<SaleModel>(saleWith(
                           "saleReturnLines",
                           boost::json::array{boost::json::object{{"date", "31-05-2024"}}})),
                       u"saleReturnLines"_s, u"purchaseOrder"_s)
            << uR"([{"id":null,"amount":null,"voucherNo":null,"date":"31-05-2024",)"
               uR"("addedBy":null}])"_s;
        QTest::newRow("order without tables, tickets or lines") << []() -> QString {
            const QString body = rewritten<OrderModel>(R"({"finalTotal":250})");
            return valueOf(body, u"table"_s, u"date"_s) + u" "_s +
                   valueOf(body, u"finalTotal"_s, u"staffNote"_s) + u" "_s +
                   valueOf(body, u"itemLines"_s, u"createdAt"_s) + u" "_s +
                   body.section(u"\"kotNos\":"_s, 1);
        }() << u"null 250.0 [] []}"_s;
        QTest::newRow("order's invoice as an id is kept")
            << valueOf(rewritten<OrderModel>(R"({"invoiceId":"6650a1000000000000003001"})"),
                       u"invoiceId"_s, u"location"_s)
            << u"\"6650a1000000000000003001\""_s;
        QTest::newRow("order's invoice as a sale")
            << rewritten<OrderModel>(R"({"invoiceId":)"s + minimalSale + "}")
                   .section(u"\"invoiceId\":"_s, 1)
                   .left(minimal.size() - 3)
            << minimal.mid(3);
        QTest::newRow("table with a group holding only its id")
            << rewritten<TableModel>(R"({"name":"T1","chairs":0,"parentGroup":{"_id":"G1"}})")
            << uR"(ok {"_id":null,"business":null,"location":null,"name":"T1","shape":null,)"
               uR"("chairs":0,"parentGroup":{"_id":"G1","business":null,"name":null,)"
               uR"("location":null,"createdAt":null,"updatedAt":null}})"_s;
    }
    void ticketAndBookingBodies_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ticket built empty")
            << written(KotModel())
            << uR"({"_id":null,"business":null,"location":null,"order":null,)"
               uR"("isCancelled":null,"isCompleted":null,"kotNo":null,"status":null,)"
               uR"("date":null,"orderItems":[],"notes":[]})"_s;
        QTest::newRow("ticket read with createdAt writes none")
            << rewritten<KotModel>(R"({"createdAt":"2024-06-01T14:15:00.000Z","notes":[1,"a",{}]})")
            << uR"(ok {"_id":null,"business":null,"location":null,"order":null,)"
               uR"("isCancelled":null,"isCompleted":null,"kotNo":null,"status":null,)"
               uR"("date":null,"orderItems":[],"notes":[1,"a",{}]})"_s;
        QTest::newRow("ticket item quantity 2")
            << rewritten<kot_model::OrderItem>(R"({"quantity":2})")
            << uR"(ok {"name":null,"quantity":2.0,"productId":null,"variationId":null,)"
               uR"("printer":null,"itemNote":null,"variationName":null,"isCompleted":null,)"
               uR"("isCancelled":null,"_id":null})"_s;
        QTest::newRow("empty booking: 14 keys")
            << rewritten<BookingModel>("{}")
            << uR"(ok {"business":null,"_id":null,"location":null,"bookingId":null,)"
               uR"("customer":null,"itemLines":[],"addedBy":null,"bookingDate":null,)"
               uR"("bookingCreatedOn":null,"status":null,"finalTotal":null,"discount":null,)"
               uR"("paymentStatus":null,"additionalNotes":null})"_s;
        QTest::newRow("booking line without a product")
            << rewritten<booking_model::ItemLine>(R"({"quantity":1})")
            << uR"(ok {"item":null,"quantity":1.0})"_s;
        QTest::newRow("booking line product as an id")
            << rewritten<booking_model::ItemLine>(R"({"item":"P1"})") << u"error item"_s;
        QTest::newRow("ticket order as an id")
            << rewritten<KotModel>(R"({"order":"O1"})") << u"error order"_s;
        QTest::newRow("ticket item quantity as text")
            << rewritten<KotModel>(R"({"orderItems":[{"quantity":"2"}]})")
            << u"error orderItems[0].quantity"_s;
        QTest::newRow("booking customer as an id")
            << rewritten<BookingModel>(R"({"customer":"A1"})") << u"error customer"_s;
        QTest::newRow("booking on a typed day") << []() -> QString {
            BookingModel booking;
            booking.bookingDate = DateTimeValue::local(QDateTime(QDate(2024, 6, 15), QTime(0, 0)));
            return written(booking).section(u"\"bookingDate\":"_s, 1).section(u',', 0, 0);
        }() << u"\"2024-06-15T00:00:00.000\""_s;
    }
    void ticketAndBookingBodies()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void ticketAndBookingLists()
    {
        QCOMPARE(kotModelFromJson("[]").size(), 0);
        QCOMPARE(bookingModelsFromJson("[]").size(), 0);
        const QList<KotModel> tickets = kotModelFromJson(
            R"([{"date":"2024-06-01T14:15:00.000Z","orderItems":[{"name":"Tea"}]}])");
        QVERIFY(!tickets[0].date->isUtc());
        QCOMPARE(tickets[0].orderItems[0].name, std::optional<QString>(u"Tea"_s));
        QVERIFY_THROWS_EXCEPTION(codec::ReadError, bookingModelsFromJson("{}"));
        QVERIFY_THROWS_EXCEPTION(codec::ReadError, kotModelFromJson("[1]"));
    }

    void saleBodies()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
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

        QTest::newRow("bill line without amountPaid fails the transaction")
            << rewritten<TransactionModel>(
                   R"({"bbbmLines":[{"voucher_Id":"s1","voucher_No":"INV-1",)"
                   R"("voucherType":"Sales","amountDue":100}]})")
            << u"error bbbmLines[0].amountPaid"_s;
        QTest::newRow("bill line without voucher type")
            << rewritten<transaction_model::BbbmLine>(
                   fixtureWith(u"bbbm_line.json", u"voucherType"_s, std::nullopt))
            << u"error voucherType"_s;
        QTest::newRow("bill line amount as text")
            << rewritten<transaction_model::BbbmLine>(
                   fixtureWith(u"bbbm_line.json", u"amountDue"_s, boost::json::value("100")))
            << u"error amountDue"_s;
        QTest::newRow("transaction account as an id")
            << rewritten<TransactionModel>(R"({"to":"A1"})") << u"error to"_s;
        QTest::newRow("transaction user as an id")
            << rewritten<TransactionModel>(R"({"addedBy":"U1"})") << u"error addedBy"_s;
        QTest::newRow("project line project as an id")
            << rewritten<TransactionModel>(R"({"projectLines":[{"project":"P1"}]})")
            << u"error projectLines[0].project"_s;
        QTest::newRow("cost centre line as an id")
            << rewritten<TransactionModel>(R"({"costCentreLines":["C1"]})")
            << u"error costCentreLines[0]"_s;
        QTest::newRow("malformed transaction date")
            << rewritten<TransactionModel>(R"({"date":"31/03/2024"})") << u"error date"_s;
        QTest::newRow("item line without note")
            << rewritten<sale_model::ItemLine>(
                   fixtureWith(u"item_line.json", u"sell_line_note"_s, std::nullopt))
            << u"error sell_line_note"_s;
        QTest::newRow("item line with a null note")
            << rewritten<sale_model::ItemLine>(
                   fixtureWith(u"item_line.json", u"sell_line_note"_s, nullptr))
            << u"error sell_line_note"_s;
        QTest::newRow("item line without discount type")
            << rewritten<sale_model::ItemLine>(
                   fixtureWith(u"item_line.json", u"line_discount_type"_s, std::nullopt))
            << u"error line_discount_type"_s;
        QTest::newRow("item line without tax")
            << rewritten<sale_model::ItemLine>(
                   fixtureWith(u"item_line.json", u"item_tax"_s, std::nullopt))
            << u"error item_tax"_s;
        QTest::newRow("item line product as an id")
            << rewritten<sale_model::ItemLine>(fixtureWith(
                   u"item_line.json", u"product"_s, boost::json::value("6650a1000000000000000001")))
            << u"error product"_s;
        QTest::newRow("item profit without net profit")
            << rewritten<sale_model::ItemProfitData>(
                   fixtureWith(u"item_profit_data.json", u"netProfit"_s, std::nullopt))
            << u"error netProfit"_s;
        QTest::newRow("profit of a line without net profit")
            << rewritten<sale_model::ItemLine>(fixtureWith(u"item_line.json", u"profitData"_s,
                                                           boost::json::object{{"taxInput", 1},
                                                                               {"taxPayable", 1},
                                                                               {"purchaseCost", 1},
                                                                               {"grossProfit", 1}}))
            << u"error profitData.netProfit"_s;
        QTest::newRow("tax lines holding a text")
            << rewritten<sale_model::TaxData>(R"({"taxLines":["CGST"]})") << u"error taxLines[0]"_s;
    }
    void saleReadFails_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sale without dueAmount")
            << rewritten<SaleModel>(saleWith("dueAmount", std::nullopt)) << u"error dueAmount"_s;
        QTest::newRow("sale with a text dueAmount")
            << rewritten<SaleModel>(saleWith("dueAmount", boost::json::value("0")))
            << u"error dueAmount"_s;
        QTest::newRow("sale without saleDate")
            << rewritten<SaleModel>(saleWith("saleDate", nullptr)) << u"error saleDate"_s;
        QTest::newRow("customer as an id")
            << rewritten<SaleModel>(saleWith("customer", boost::json::value("A1")))
            << u"error customer"_s;
        QTest::newRow("return of a sale without saleDate")
            << rewritten<SaleModel>(
                   saleWith("ogSaleId", codec::parseObject(saleWith("saleDate", std::nullopt))))
            << u"error ogSaleId.saleDate"_s;
        QTest::newRow("payment line a text")
            << rewritten<SaleModel>(saleWith("paymentLines", boost::json::array{"T1"}))
            << u"error paymentLines[0]"_s;
        QTest::newRow("order's invoice a number")
            << rewritten<OrderModel>(R"({"invoiceId":5})") << u"error invoiceId"_s;
        QTest::newRow("order's invoice a sale without dueAmount")
            << rewritten<OrderModel>(R"({"invoiceId":{"saleDate":"2024-06-01"}})")
            << u"error invoiceId.isSaleReturn"_s;
        QTest::newRow("order's staff as an id")
            << rewritten<OrderModel>(R"({"staff":"U1"})") << u"error staff"_s;
        QTest::newRow("ticket number a number")
            << rewritten<OrderModel>(R"({"kotNos":["KOT-1",2]})") << u"error kotNos[1]"_s;
        QTest::newRow("table group as an id")
            << rewritten<TableModel>(R"({"parentGroup":"G1"})") << u"error parentGroup"_s;
        QTest::newRow("table chairs 5.0")
            << rewritten<TableModel>(R"({"chairs":5.0})") << u"error chairs"_s;
    }
    void saleReadFails()
    {
        QFETCH(QString, outcome);
        QFETCH(QString, expected);
        QCOMPARE(outcome, expected);
    }

    void saleAndOrderRules()
    {
        // A sale dated in UTC is shown and written back in local time, without a zone.
        const SaleModel sale = SaleModel::fromJson(codec::parseObject(
            saleWith("saleDate", boost::json::value("2024-06-01T04:30:00.000Z"))));
        QVERIFY(!sale.saleDate.isUtc());
        QCOMPARE(sale.saleDate.toUtc().toIsoString(), u"2024-06-01T04:30:00.000Z"_s);
        QVERIFY(
            !valueOf(QString::fromStdString(saleModelToJson(sale)), u"saleDate"_s, u"ogSaleId"_s)
                 .contains(u'Z'));

        // The amount paid goes out with a new sale, and reads back as empty.
        SaleModel paid = sale;
        paid.amoundPaid = 120;
        const std::string body = saleModelToJson(paid);
        QVERIFY(QString::fromStdString(body).contains(u"\"amoundPaid\":120.0,"_s));
        QCOMPARE(SaleModel::fromJson(codec::parseObject(body)), sale);

        QCOMPARE(saleModelsFromJson("[]").size(), 0);
        QVERIFY_THROWS_EXCEPTION(codec::ReadError, saleModelsFromJson(minimalSale));

        // A sale nesting its order, whose invoice is that sale's id, copies deeply.
        SaleModel settled = sale;
        settled.order =
            OrderModel::fromJson(codec::parseObject(R"({"orderNo":"ORD-1","invoiceId":"S1"})"));
        SaleModel copy = settled;
        copy.order->orderNo = u"ORD-2"_s;
        QCOMPARE(settled.order->orderNo, std::optional<QString>(u"ORD-1"_s));
        QCOMPARE(*settled.order->invoiceId->idText(), u"S1"_s);
        QVERIFY(!(copy == settled));

        // Tables come back from the server without attached orders, whatever was sent.
        const QList<TableModel> tables = tableModelFromJson(
            R"([{"name":"T1","orders":[{"orderNo":"X"}]},{"name":"T2","chairs":-1}])");
        QCOMPARE(tables.size(), 2);
        QVERIFY(tables[0].orders.isEmpty());
        QCOMPARE(tables[1].chairs, std::optional<qint64>(-1));
        QCOMPARE(tableGroupModelFromJson("[]").size(), 0);
        const OrderModel served = OrderModel::fromJson(
            codec::parseObject(R"({"table":[{"_id":"T1"}],"date":"2024-06-01T14:15:00.000Z",)"
                               R"("createdAt":"2024-06-01T14:15:00.000Z"})"));
        QVERIFY(served.table->at(0).orders.isEmpty());
        QVERIFY(!served.date->isUtc());
        QVERIFY(served.createdAt->isUtc());
    }

    void readFails()
    {
        QFETCH(QString, outcome);
        QFETCH(QString, expected);
        QCOMPARE(outcome, expected);
    }

    // The nested records that seldom come, held on the heap: absent or null, each is written
    // as null in its place and the rest as the fixture; given, as the fixture. In a list, one
    // given between two without is neither lost nor carried into the next.
    void seldomRecordsWrittenAsBefore_data()
    {
        QTest::addColumn<RecordCodec>("codec");
        QTest::addColumn<ListCodec>("list");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("key");
        const auto row = [](const char *name, RecordCodec c, ListCodec l, const char16_t *file,
                            const QString &key) {
            QTest::newRow(name) << c << l << at(file) << key;
        };
        const RecordCodec line = codecOf<sale_model::ItemLine>();
        const ListCodec lines = listCodecOf<sale_model::ItemLine>();
        const RecordCodec sale = codecOf<SaleModel>();
        const ListCodec sales = listCodecOf<SaleModel>();
        row("line's variation", line, lines, u"item_line.json", u"variation_id"_s);
        row("sale's day register", sale, sales, u"sale.json", u"dayRegister"_s);
        row("sale's staff member", sale, sales, u"sale.json", u"staff"_s);
        row("sale's project", sale, sales, u"sale.json", u"projectId"_s);
        row("sale's shipping address", sale, sales, u"sale.json", u"shippingAddress"_s);
        row("payment's user", codecOf<TransactionModel>(), listCodecOf<TransactionModel>(),
            u"transaction.json", u"addedBy"_s);
    }

    void seldomRecordsWrittenAsBefore()
    {
        QFETCH(RecordCodec, codec);
        QFETCH(ListCodec, list);
        QFETCH(QString, fixture);
        QFETCH(QString, key);
        const boost::json::object given = codec::parseObject(record_test::fixture(fixture));
        const QByteArray givenText = QByteArray::fromStdString(codec::encode(given));
        const QByteArray without = record_test::withKey(given, key, std::nullopt);
        const QByteArray nulled = record_test::withKey(given, key, boost::json::value(nullptr));
        QVERIFY(codec::parseObject(givenText.toStdString()).at(key.toStdString()).is_object());

        QCOMPARE(QString::fromStdString(codec.rewrite(givenText.toStdString())),
                 QString::fromUtf8(givenText));
        QCOMPARE(QString::fromStdString(codec.rewrite(without.toStdString())),
                 QString::fromUtf8(nulled));
        QCOMPARE(QString::fromStdString(codec.rewrite(nulled.toStdString())),
                 QString::fromUtf8(nulled));
        QVERIFY(codec.roundTrips(without.toStdString()));

        const QByteArray inTurn =
            '[' + without + ',' + givenText + ',' + nulled + ',' + givenText + ',' + without + ']';
        QCOMPARE(list.rewrite(inTurn.toStdString()),
                 QString::fromUtf8('[' + nulled + ',' + givenText + ',' + nulled + ',' + givenText +
                                   ',' + nulled + ']'));
    }

    void transactionRules()
    {
        // A date the server sends in UTC is shown and written back in local time, no zone.
        const TransactionModel read = TransactionModel::fromJson(
            codec::parseObject(R"({"date":"2024-03-31T18:30:00.000Z"})"));
        QVERIFY(!read.date->isUtc());
        QCOMPARE(read.date->toUtc().toIsoString(), u"2024-03-31T18:30:00.000Z"_s);
        QVERIFY(!written(read).section(u"\"date\":"_s, 1).section(u',', 0, 0).contains(u'Z'));

        QCOMPARE(transactionModelsFromJson("[]").size(), 0);
        const QList<TransactionModel> ledger =
            transactionModelsFromJson(R"([{"amount":5},{"name":"Cash Sale"}])");
        QCOMPARE(ledger.size(), 2);
        QCOMPARE(ledger[0].amount, std::optional<double>(5.0));
        QCOMPARE(ledger[1].name, std::optional<QString>(u"Cash Sale"_s));
        QVERIFY_THROWS_EXCEPTION(codec::ReadError, transactionModelsFromJson(R"({"amount":5})"));
        QVERIFY_THROWS_EXCEPTION(codec::ReadError, transactionModelsFromJson("[5]"));

        // The quick cash sale's line: accounts and user carry only their ids.
        TransactionModel cash;
        cash.name = u"Cash Sale"_s;
        cash.amount = 250;
        cash.from = AccountModel{};
        cash.from->id = u"A1"_s;
        cash.addedBy = UserModel{};
        cash.addedBy->id = u"U1"_s;
        const QString body = written(cash);
        QVERIFY(body.contains(u"\"amount\":250.0,\"isProjectWiseEnabled\":null,\"balance\":null,"
                              u"\"from\":"_s +
                              emptyAccount + u",\"to\":null"_s));
        QCOMPARE(TransactionModel::fromJson(codec::parseObject(body.toStdString())), cash);
    }

    void itemLineRules()
    {
        // A line read with an empty note keeps it; whole numbers become decimals.
        const sale_model::ItemLine line = sale_model::ItemLine::fromJson(codec::parseObject(
            fixtureWith(u"item_line.json", u"sell_line_note"_s, boost::json::value(""))));
        QCOMPARE(line.sellLineNote, QString());
        QVERIFY(!line.sellLineNote.isNull() || line.sellLineNote.isEmpty());
        QVERIFY(written(line).contains(u"\"sell_line_note\":\"\""_s));

        sale_model::ItemLine built;
        built.quantity = 2;
        built.lineDiscountType = u"fixed"_s;
        QVERIFY(written(built).contains(u"\"quantity\":2.0,"_s));
        QVERIFY(written(built).contains(u"\"sell_line_note\":\"\""_s));
    }
};

ORVANE_TEST_GUILESS_MAIN(TstSaleRecords)
#include "tst_sale_records.moc"
