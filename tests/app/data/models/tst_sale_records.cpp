// Payment transactions and the sale's item and tax lines: every record against its recorded
// fixture (byte for byte), and the reading and writing rules that set these records apart from
// the plain table rules.

#include "app/data/models/sale_model.h"
#include "app/data/models/transaction_model.h"
#include "record_test_support.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using record_test::codecOf;

namespace {

// These fixtures sit beside the session records' folder, under tests/data/records.
QString at(const char16_t *name)
{
    return u"../records/"_s + QString::fromUtf16(name);
}

const QList<record_test::RecordCase> cases{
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
};

template<typename R>
QString rewritten(std::string_view json)
{
    return record_test::outcome(codecOf<R>(), json);
}

template<typename R>
QString written(const R &record)
{
    return QString::fromStdString(codec::encode(codec::write(record)));
}

// A fixture with one key changed or (value absent) removed.
std::string fixtureWith(const char16_t *name, const QString &key,
                        const std::optional<boost::json::value> &value)
{
    return record_test::withKey(codec::parseObject(record_test::fixture(at(name))), key, value)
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

} // namespace

class TstSaleRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixtureWrittenBack_data() { record_test::addFixtureRows(cases); }
    void fixtureWrittenBack() { record_test::checkFixtureWrittenBack(); }
    void wrongTypeFails_data() { record_test::addWrongTypeRows(cases); }
    void wrongTypeFails() { record_test::checkWrongTypeFails(); }
    void nullReadsAsAbsent_data() { record_test::addNullKeyRows(cases); }
    void nullReadsAsAbsent() { record_test::checkNullReadsAsAbsent(); }

    // Every written fixture is JSON that another parser takes as it is: each body goes to
    // Node.js on a line of its own (compact text has no line breaks) and is parsed there.
    void writtenBodiesParseInNode()
    {
        const QString node = QStandardPaths::findExecutable(u"node"_s);
        if (node.isEmpty())
            QSKIP("Node.js is not installed");
        QByteArray bodies;
        for (const record_test::RecordCase &c : cases)
            bodies +=
                QByteArray::fromStdString(c.codec.rewrite(record_test::fixture(c.fixture))) + '\n';
        QProcess process;
        process.start(node, {u"-e"_s, u"const lines = require('fs').readFileSync(0, 'utf8')"
                                      u".split('\\n').filter(l => l !== '');"
                                      u"lines.forEach(l => JSON.parse(l));"
                                      u"process.stdout.write(String(lines.length));"_s});
        QVERIFY(process.waitForStarted());
        process.write(bodies);
        process.closeWriteChannel();
        // A safety net for a stuck process, not a measurement.
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        QCOMPARE(process.readAllStandardOutput(), QByteArray::number(cases.size()));
    }

    // Bodies and read results that the server or a screen relies on, byte for byte.
    void exactBodies_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty transaction: 22 keys, two lists always lists")
            << rewritten<TransactionModel>("{}")
            << uR"(ok {"business":null,"_id":null,"name":null,"description":null,"type":null,)"
               uR"("refType":null,"refId":null,"parentVoucher":null,"transactionNo":null,)"
               uR"("narration":null,"amount":null,"from":null,"to":null,"date":null,)"
               uR"("addedBy":null,"isBbbmEnabled":null,"isChild":null,"bbbmLines":null,)"
               uR"("balance":null,"isProjectWiseEnabled":null,"projectLines":[],)"
               uR"("costCentreLines":[]})"_s;
        QTest::newRow("bill line amounts always decimals")
            << rewritten<transaction_model::BbbmLine>(
                   R"({"voucher_Id":"s1","voucher_No":"INV-1","voucherType":"Sales",)"
                   R"("amountDue":100,"amountPaid":40})")
            << uR"(ok {"amountDue":100.0,"amountPaid":40.0,"voucher_Id":"s1",)"
               uR"("voucher_No":"INV-1","childTransaction":null,"voucherType":"Sales",)"
               uR"("_id":null})"_s;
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
    void readFails()
    {
        QFETCH(QString, outcome);
        QFETCH(QString, expected);
        QCOMPARE(outcome, expected);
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
        QVERIFY(body.contains(u"\"amount\":250.0,\"from\":"_s + emptyAccount + u",\"to\":null"_s));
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

QTEST_GUILESS_MAIN(TstSaleRecords)
#include "tst_sale_records.moc"
