// The repair records: statuses, checklists, suggestions, devices, models and accessories, each
// against its recorded fixture (byte for byte), and the rules that set these records apart.

#include "app/data/models/job_sheet_bundle_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/quotation_model.h"
#include "app/data/models/repair_accessories_model.h"
#include "app/data/models/repair_check_list_model.h"
#include "app/data/models/repair_device_model.h"
#include "app/data/models/repair_status_model.h"
#include "app/data/models/repair_suggestion_model.h"
#include "app/data/models/spare_request_model.h"
#include "app/data/models/spares_used_model.h"
#include "record_test_support.h"
#include "support/test_main.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using record_test::at;
using record_test::codecOf;
using record_test::rewritten;
using record_test::written;

namespace {

const QList<record_test::RecordCase> repairCases{
    {u"status attachments"_s, codecOf<repair_status_model::Attachments>(),
     at(u"repair_status_attachments.json")},
    {u"status"_s, codecOf<RepairStatusModel>(), at(u"repair_status.json")},
    {u"checklist"_s, codecOf<RepairCheckListModel>(), at(u"repair_check_list.json")},
    {u"suggestion"_s, codecOf<RepairSuggestionModel>(), at(u"repair_suggestion.json")},
    {u"device"_s, codecOf<RepairDeviceModel>(), at(u"repair_device.json")},
    {u"device model"_s, codecOf<RepairDeviceModelModel>(), at(u"repair_device_model.json")},
    {u"accessory"_s, codecOf<RepairAccessoriesModel>(), at(u"repair_accessory.json")},
    {u"replaced part"_s, codecOf<OriginalSpareModel>(), at(u"original_spare.json")},
    {u"spare log"_s, codecOf<SpareLogModel>(), at(u"spare_log.json")},
    {u"spare line"_s, codecOf<SparesUsedModel>(), at(u"spares_used.json")},
    {u"spare request item"_s, codecOf<spare_request_model::Item>(), at(u"spare_request_item.json")},
    {u"spare request customer"_s, codecOf<spare_request_model::Customer>(),
     at(u"spare_request_customer.json")},
    {u"spare request"_s, codecOf<SpareRequestModel>(), at(u"spare_request.json")},
    {u"job sheet accessory"_s, codecOf<job_sheet_model::Accessories>(),
     at(u"job_sheet_accessory.json")},
    {u"job sheet checklist line"_s, codecOf<job_sheet_model::CheckList>(),
     at(u"job_sheet_check_list.json")},
    {u"job sheet"_s, codecOf<JobSheetModel>(), at(u"job_sheet.json")},
    {u"quotation line"_s, codecOf<quotation_model::ItemLine>(), at(u"quotation_line.json")},
    {u"quotation"_s, codecOf<QuotationModel>(), at(u"quotation.json")},
};

} // namespace

class TstRepairRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixtureWrittenBack_data() { record_test::addFixtureRows(repairCases); }
    void fixtureWrittenBack() { record_test::checkFixtureWrittenBack(); }
    void wrongTypeFails_data() { record_test::addWrongTypeRows(repairCases); }
    void wrongTypeFails() { record_test::checkWrongTypeFails(); }
    void nullReadsAsAbsent_data() { record_test::addNullKeyRows(repairCases); }
    void nullReadsAsAbsent() { record_test::checkNullReadsAsAbsent(); }

    // Every written fixture is JSON that Node.js parses as it is.
    void writtenBodiesParseInNode() { record_test::checkBodiesParseInNode(repairCases); }

    void exactBodies_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        QTest::newRow("status rule without camera flag: false, five keys")
            << rewritten<RepairStatusModel>(
                   R"({"attachments":{"isEnabled":true,"isMandatory":false,"min":0,"max":2}})")
                   .section(u"\"attachments\":"_s, 1)
            << uR"({"isEnabled":true,"isMandatory":false,"min":0,"max":2,"isCameraOnly":false}})"_s;
        // The status screen saves the whole status: an emptied template would erase the
        // server's.
        QTest::newRow("status API template kept as read")
            << rewritten<RepairStatusModel>(R"({"whatsappTemplateApi":{"a":1}})")
                   .section(u"\"whatsappTemplateApi\":"_s, 1)
                   .section(u",\"isInvoicable\""_s, 0, 0)
            << uR"({"a":1})"_s;
        QTest::newRow("status without rule or template: 11 keys")
            << rewritten<RepairStatusModel>(R"({"_id":"s1"})")
            << uR"(ok {"_id":"s1","name":null,"color":null,"sortOrder":null,"type":null,)"
               uR"("isCompleted":null,"whatsappTemplateLocal":null,"whatsappTemplateApi":null,)"
               uR"("isInvoicable":null,"isAutoAssigedOnInvoicing":null,"attachments":null})"_s;
        QTest::newRow("checklist without lines writes two empty lists")
            << rewritten<RepairCheckListModel>(R"({"name":"Laptop"})")
            << uR"(ok {"_id":null,"name":"Laptop","checkLines":[],"qualityCheckLines":[]})"_s;
        QTest::newRow("accessory without devices writes []")
            << rewritten<RepairAccessoriesModel>(R"({"name":"Charger"})")
            << uR"(ok {"_id":null,"name":"Charger","isSnRequired":null,"isActive":null,)"
               uR"("devices":[]})"_s;
        QTest::newRow("device model without nested records")
            << rewritten<RepairDeviceModelModel>(R"({"name":"M14"})")
            << uR"(ok {"_id":null,"name":"M14","description":null,"brand":null,)"
               uR"("business":null,"device":null,"checkList":null,"createdAt":null,)"
               uR"("updatedAt":null})"_s;
        QTest::newRow("device dates keep their zone")
            << rewritten<RepairDeviceModel>(
                   R"({"createdAt":"2024-01-05T10:00:00Z","updatedAt":"2024-01-05T10:00:00"})")
                   .section(u"\"createdAt\":"_s, 1)
            << uR"("2024-01-05T10:00:00.000Z","updatedAt":"2024-01-05T10:00:00.000"})"_s;
        QTest::newRow("replaced part verifier as id is written as null")
            << rewritten<OriginalSpareModel>(R"({"verifiedBy":"u1","quantity":2})")
            << uR"(ok {"note":null,"partNumber":null,"partName":null,"quantity":2.0,)"
               uR"("condition":null,"disposalStatus":null,"isVerified":null,"verifiedBy":null,)"
               uR"("verifiedOn":null,"isRejected":null,"rejectedBy":null})"_s;
        // A whole job-sheet save must not clear a failed check on the server.
        QTest::newRow("replaced part rejection written back")
            << rewritten<OriginalSpareModel>(R"({"isRejected":true,"rejectedBy":{}})")
                   .section(u"\"isRejected\":"_s, 1)
            << u"true,\"rejectedBy\":"_s + written(UserModel()) + u"}"_s;
        QTest::newRow("spare log performer as id is written as null")
            << rewritten<SpareLogModel>(R"({"performedBy":"u1"})")
            << uR"(ok {"action":null,"performedBy":null,"quantity":null,"timestamp":null,)"
               uR"("comments":null})"_s;
        QTest::newRow("spare line without anything: 15 keys, logs []")
            << rewritten<SparesUsedModel>(R"({"qty":2})")
            << uR"(ok {"_id":null,"item":null,"variation":null,"qty":2,"cost":null,)"
               uR"("salePrice":null,"isHidden":null,"lineNote":null,"partNumber":null,)"
               uR"("logs":[],"currentStatus":null,"requestedBy":null,"approvedBy":null,)"
               uR"("allottedBy":null,"originalSpare":null})"_s;
        QTest::newRow("spare request quantity 2 is a decimal, lists empty")
            << rewritten<SpareRequestModel>(R"({"quantity":2,"item":{"name":"LCD"}})")
            << uR"(ok {"date":null,"jobSheetNo":null,"jobSheetId":null,)"
               uR"("item":{"_id":null,"sku":null,"name":"LCD","images":[]},"variation":null,)"
               uR"("quantity":2.0,"customer":null,"servicer":null,"advisor":null,)"
               uR"("originalSpare":null,"jobSheetStatus":null,"status":null,"logs":[],)"
               uR"("_id":null})"_s;
        QTest::newRow("job sheet invoice id kept")
            << rewritten<JobSheetModel>(R"({"invoice":"6650a1000000000000003001"})")
                   .section(u"\"invoice\":"_s, 1)
                   .section(u',', 0, 0)
            << uR"("6650a1000000000000003001")"_s;
        QTest::newRow("job sheet quality check read, never written")
            << QString::number(rewritten<JobSheetModel>(
                                   R"({"qualityCheckList":[{"title":"Charging","value":true}]})")
                                   .count(u"qualityCheckList"_s))
            << u"0"_s;
        QTest::newRow("job sheet without anything: 36 keys")
            << rewritten<JobSheetModel>(R"({"estimatedCost":1500})")
            << uR"(ok {"_id":null,"jobSheetNo":null,"business":null,"location":null,)"
               uR"("customer":null,"servicer":null,"addedBy":null,"advisor":null,"notes":[],)"
               uR"("status":null,"serviceType":null,"deliveryDate":null,"device":null,)"
               uR"("voucherSeries":null,"deviceModel":null,"serialNumber":null,)"
               uR"("password":null,"problemReportedByTheCustomer":null,)"
               uR"("conditionOfTheProduct":null,"commentByTechnician":null,)"
               uR"("estimatedCost":1500.0,"expectedDeliveryDate":null,"isInvoiced":null,)"
               uR"("invoice":null,"sparesUsed":null,"checkList":[],"attachments":[],)"
               uR"("createdAt":null,"updatedAt":null,"followUpLogs":[],"logs":[],)"
               uR"("accessories":[],"remarks":null,"isInvoicable":null,"dataLines":[],)"
               uR"("quotation":null})"_s;
        QTest::newRow("job sheet spares given empty stay empty")
            << rewritten<JobSheetModel>(R"({"sparesUsed":[]})")
                   .section(u"\"sparesUsed\":"_s, 1)
                   .section(u',', 0, 0)
            << u"[]"_s;
        QTest::newRow("job sheet UTC change time kept")
            << rewritten<JobSheetModel>(
                   R"({"createdAt":"2024-03-01T08:45:00.000Z","updatedAt":"2024-03-02T10:20:00.000Z"})")
                   .section(u"\"updatedAt\":"_s, 1)
                   .section(u',', 0, 0)
            << uR"("2024-03-02T10:20:00.000Z")"_s;
        QTest::newRow("quotation with due amount and date: 37 keys")
            << rewritten<QuotationModel>(
                   R"({"dueAmount":0,"date":"2024-01-01T00:00:00.000","uId":"Q-1"})")
            << uR"(ok {"_id":null,"addedBy":null,"business":null,"order":null,"location":null,)"
               uR"("customer":null,"isForOrder":null,"status":null,"voucherNo":null,)"
               uR"("gstType":null,"taxType":null,"refNo":null,"taxableValue":null,)"
               uR"("taxValue":null,"saleReturnTotal":null,"discount":null,"finalTotal":null,)"
               uR"("subTotal":null,"dueAmount":0.0,"roundOffAmount":null,"staffNote":null,)"
               uR"("itemLines":null,"createdAt":null,"updatedAt":null,)"
               uR"("date":"2024-01-01T00:00:00.000","dayRegister":null,"jobSheetId":null,)"
               uR"("isForRepair":null,"staff":null,"isForProject":null,"projectId":null,)"
               uR"("taxData":null,"shippingAddress":null,"voucherSeries":null,)"
               uR"("jobSheetNo":null,"jobSheetData":null,"dataLines":[]})"_s;
        QTest::newRow("quotation line with a typed name only")
            << rewritten<quotation_model::ItemLine>(R"({"product_Name":"Labour","quantity":2})")
            << uR"(ok {"isHidden":null,"product":null,"variation_id":null,"quantity":2.0,)"
               uR"("unit_price_before_discount":null,"unit_price":null,)"
               uR"("unit_purchase_price":null,"unitMrp":null,"line_discount_type":null,)"
               uR"("line_discount_amount":null,"unit_price_inc_tax":null,)"
               uR"("unit_price_exc_tax":null,"item_tax":null,"sell_line_note":null,)"
               uR"("product_Name":"Labour","_id":null,"taxScheme":null})"_s;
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

        QTest::newRow("status rule empty") << rewritten<RepairStatusModel>(R"({"attachments":{}})")
                                           << u"error attachments.isEnabled"_s;
        QTest::newRow("status rule without max")
            << rewritten<RepairStatusModel>(
                   R"({"attachments":{"isEnabled":true,"isMandatory":true,"min":1}})")
            << u"error attachments.max"_s;
        QTest::newRow("status rule min null")
            << rewritten<RepairStatusModel>(
                   R"({"attachments":{"isEnabled":true,"isMandatory":true,"min":null,"max":1}})")
            << u"error attachments.min"_s;
        QTest::newRow("status sort order 3.0")
            << rewritten<RepairStatusModel>(R"({"sortOrder":3.0})") << u"error sortOrder"_s;
        QTest::newRow("status API template as text")
            << rewritten<RepairStatusModel>(R"({"whatsappTemplateApi":"t"})")
            << u"error whatsappTemplateApi"_s;
        QTest::newRow("checklist line as number")
            << rewritten<RepairCheckListModel>(R"({"checkLines":["a",2]})")
            << u"error checkLines[1]"_s;
        QTest::newRow("device model device as id")
            << rewritten<RepairDeviceModelModel>(R"({"device":"6650a1000000000000001531"})")
            << u"error device"_s;
        QTest::newRow("device model brand as id")
            << rewritten<RepairDeviceModelModel>(R"({"brand":"b1"})") << u"error brand"_s;
        QTest::newRow("accessory device as id")
            << rewritten<RepairAccessoriesModel>(R"({"devices":["d1"]})") << u"error devices[0]"_s;
        QTest::newRow("device date not a date")
            << rewritten<RepairDeviceModel>(R"({"createdAt":"yesterday"})") << u"error createdAt"_s;
        QTest::newRow("spare line quantity 2.0")
            << rewritten<SparesUsedModel>(R"({"qty":2.0})") << u"error qty"_s;
        QTest::newRow("spare line product as id")
            << rewritten<SparesUsedModel>(R"({"item":"p1"})") << u"error item"_s;
        QTest::newRow("spare line requester as id")
            << rewritten<SparesUsedModel>(R"({"requestedBy":"u1"})") << u"error requestedBy"_s;
        QTest::newRow("replaced part verifier 5")
            << rewritten<OriginalSpareModel>(R"({"verifiedBy":5})") << u"error verifiedBy"_s;
        QTest::newRow("replaced part rejecter 5")
            << rewritten<OriginalSpareModel>(R"({"rejectedBy":5})") << u"error rejectedBy"_s;
        QTest::newRow("spare log performer true")
            << rewritten<SpareLogModel>(R"({"performedBy":true})") << u"error performedBy"_s;
        QTest::newRow("spare request customer phone 98.0")
            << rewritten<SpareRequestModel>(R"({"customer":{"phone":98.0}})")
            << u"error customer.phone"_s;
        QTest::newRow("spare request images as object")
            << rewritten<SpareRequestModel>(R"({"item":{"images":{}}})") << u"error item.images"_s;
        QTest::newRow("spare request log as id")
            << rewritten<SpareRequestModel>(R"({"logs":["l1"]})") << u"error logs[0]"_s;
        QTest::newRow("job sheet invoice 7")
            << rewritten<JobSheetModel>(R"({"invoice":7})") << u"error invoice"_s;
        QTest::newRow("job sheet customer as id")
            << rewritten<JobSheetModel>(R"({"customer":"a1"})") << u"error customer"_s;
        QTest::newRow("job sheet spares as object")
            << rewritten<JobSheetModel>(R"({"sparesUsed":{}})") << u"error sparesUsed"_s;
        QTest::newRow("job sheet spare quantity 2.0")
            << rewritten<JobSheetModel>(R"({"sparesUsed":[{"qty":2.0}]})")
            << u"error sparesUsed[0].qty"_s;
        QTest::newRow("job sheet photo path as number")
            << rewritten<JobSheetModel>(R"({"attachments":[1]})") << u"error attachments[0]"_s;
        QTest::newRow("job sheet quality check line as text")
            << rewritten<JobSheetModel>(R"({"qualityCheckList":["x"]})")
            << u"error qualityCheckList[0]"_s;
        QTest::newRow("quotation without due amount")
            << rewritten<QuotationModel>(R"({"date":"2024-01-01"})") << u"error dueAmount"_s;
        QTest::newRow("quotation without date")
            << rewritten<QuotationModel>(R"({"dueAmount":0})") << u"error date"_s;
        QTest::newRow("quotation customer as id")
            << rewritten<QuotationModel>(R"({"dueAmount":0,"date":"2024-01-01","customer":"a"})")
            << u"error customer"_s;
    }
    void readFails()
    {
        QFETCH(QString, outcome);
        QFETCH(QString, expected);
        QCOMPARE(outcome, expected);
    }

    // The list codecs the screens read the "data" lists with.
    void listCodecs()
    {
        const std::string status = record_test::fixture(at(u"repair_status.json"));
        QCOMPARE(repairStatusModelsFromJson("[" + status + "]").value(0).name,
                 std::optional(u"Awaiting Parts"_s));
        QCOMPARE(repairCheckListModelsFromJson(
                     "[" + record_test::fixture(at(u"repair_check_list.json")) + "]")
                     .value(0)
                     .checkLines.size(),
                 3);
        QCOMPARE(repairSuggestionModelsFromJson(R"([{"type":"conditions"}])").value(0).type,
                 std::optional(u"conditions"_s));
        QCOMPARE(repairDeviceModelsFromJson(R"([{"type":"Car"}])").value(0).type,
                 std::optional(u"Car"_s));
        QCOMPARE(repairDeviceModelModelsFromJson(
                     "[" + record_test::fixture(at(u"repair_device_model.json")) + "]")
                     .value(0)
                     .device->type,
                 std::optional(u"Mobile"_s));
        QCOMPARE(repairAccessoriesModelsFromJson(R"([{},{}])").size(), 2);
        QVERIFY(sparesUsedModelFromJson("[]").isEmpty());
        QVERIFY(quotationModelsFromJson("[]").isEmpty());
        const std::string quotation = record_test::fixture(at(u"quotation.json"));
        const QuotationModel read = quotationModelsFromJson("[" + quotation + "]").value(0);
        QCOMPARE(quotationModelToJson(read), record_test::compact(quotation));
        QCOMPARE(
            spareRequestModelsFromJson("[" + record_test::fixture(at(u"spare_request.json")) + "]")
                .value(0)
                .jobSheetNo,
            std::optional(u"JS-0042"_s));
        QVERIFY_THROWS_EXCEPTION(codec::ReadError, repairStatusModelsFromJson(R"({"a":1})"));
    }

    // A job sheet made in code has every field empty: its lists are written as null (the
    // notes, which the writer always writes as a list, excepted), while a read one without them
    // holds empty lists. A quotation's custom-field lines go the same way.
    void jobSheetMadeInCodeIsEmpty()
    {
        QVERIFY(codec::write(QuotationModel{}).at("dataLines").is_null());
        QVERIFY(codec::write(codec::read<QuotationModel>(codec::parseObject(
                                 R"({"dueAmount":0,"date":"2024-01-01T00:00:00.000"})")))
                    .at("dataLines")
                    .as_array()
                    .empty());
        const boost::json::object made = codec::write(JobSheetModel{});
        for (const char *key :
             {"checkList", "attachments", "followUpLogs", "logs", "accessories", "dataLines"}) {
            QVERIFY2(made.at(key).is_null(), key);
        }
        QVERIFY(made.at("notes").is_array());
        const boost::json::object read = codec::write(jobSheetModelFromJson("{}"));
        for (const char *key : {"checkList", "attachments", "followUpLogs", "logs", "accessories",
                                "dataLines", "notes"}) {
            QVERIFY2(read.at(key).is_array() && read.at(key).as_array().empty(), key);
        }
    }

    // Created is shown in local time; the server's change time keeps its zone.
    void jobSheetDates()
    {
        const JobSheetModel sheet = jobSheetModelFromJson(
            R"({"createdAt":"2024-03-01T08:45:00.000Z","updatedAt":"2024-03-02T10:20:00.000Z"})");
        const QString text = written(sheet).section(u"\"createdAt\":\""_s, 1).section(u'"', 0, 0);
        QVERIFY(!text.endsWith(u'Z'));
        QCOMPARE(QDateTime::fromString(text, Qt::ISODateWithMs).toUTC(),
                 QDateTime(QDate(2024, 3, 1), QTime(8, 45), Qt::UTC));
        QVERIFY(sheet.invoice == std::nullopt);
        const JobSheetModel linked = jobSheetModelFromJson(R"({"invoice":"i1"})");
        QVERIFY(linked.invoice && linked.invoice->idText() && *linked.invoice->idText() == u"i1"_s);
        QCOMPARE(jobSheetModelsFromJson("[" + record_test::fixture(at(u"job_sheet.json")) + "]")
                     .value(0)
                     .sparesUsed->size(),
                 1);
    }

    // The sale invoiced from a job sheet carries the whole job sheet, and the job sheet its
    // invoice.
    void jobSheetInsideSale()
    {
        const JobSheetModel sheet = jobSheetModelFromJson(
            R"({"jobSheetNo":"JS-9","invoice":{"isSaleReturn":false,"status":"Final",)"
            R"("isQuotation":false,"paymentStatus":"Paid","isPaid":true,"saleType":"Sales",)"
            R"("saleDate":"2024-03-05T10:00:00.000","taxableValue":1.0,"taxValue":0.0,)"
            R"("discount":0.0,"finalTotal":1.0,"dueAmount":0.0,"roundOffAmount":0.0,)"
            R"("jobSheetData":{"jobSheetNo":"JS-9"}}})");
        QVERIFY(sheet.invoice && sheet.invoice->record());
        QCOMPARE(sheet.invoice->record()->jobSheetData->jobSheetNo, std::optional(u"JS-9"_s));
        QCOMPARE(codec::read<JobSheetModel>(codec::write(sheet)), sheet);
    }

    // A bundle as the entry screen starts it, and one holding job sheets and a customer.
    void bundleWritten()
    {
        QCOMPARE(written(JobSheetBundleModel()),
                 uR"({"_id":null,"bundleId":null,"serviceType":"Carry in","bundleNo":null,)"
                 uR"("addedBy":null,"createdAt":null,"customer":null,"itemLines":[]})"_s);

        const JobSheetModel sheet =
            jobSheetModelFromJson(record_test::fixture(at(u"job_sheet.json")));
        JobSheetBundleModel bundle;
        bundle.bundleNo = u"JB-0007"_s;
        bundle.customer = sheet.customer;
        bundle.addedBy = sheet.addedBy;
        bundle.createdAt = codec::read<RepairDeviceModel>(
                               codec::parseObject(R"({"createdAt":"2024-03-01T08:45:00.000"})"))
                               .createdAt;
        bundle.itemLines = {sheet, JobSheetModel()};
        QCOMPARE(QString::fromStdString(codec::encode(codec::write(bundle))),
                 QString::fromStdString(
                     record_test::compact(record_test::fixture(at(u"job_sheet_bundle.json")))));

        const BarcodeJobSheetModel label(5, sheet);
        QCOMPARE(label.labelCount, 5);
        QCOMPARE(label.labelJobSheet.jobSheetNo, std::optional(u"JS-0042"_s));
    }

    // A status made in code as the status screen starts it.
    void newStatus()
    {
        RepairStatusModel status;
        status.sortOrder = 0;
        status.isCompleted = false;
        status.attachments = repair_status_model::Attachments();
        QVERIFY(written(status).endsWith(
            uR"("attachments":{"isEnabled":false,"isMandatory":false,"min":0,"max":0,)"
            uR"("isCameraOnly":false}})"_s));
    }
};

ORVANE_TEST_GUILESS_MAIN(TstRepairRecords)
#include "tst_repair_records.moc"
