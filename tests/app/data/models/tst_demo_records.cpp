// Everything the demo server serves for accounts, the catalogue, cost centres, the day register
// and projects, read with the client's own readers and list codecs the way the services read a
// reply's "data": one record the client cannot read would make a whole list unusable in the
// demo.

#include "app/data/models/account_model.h"
#include "app/data/models/bill_list_report_model.h"
#include "app/data/models/bill_of_material_model.h"
#include "app/data/models/booking_model.h"
#include "app/data/models/cost_centre_model.h"
#include "app/data/models/crm_dashboard_model.h"
#include "app/data/models/day_register_model.h"
#include "app/data/models/dsep_report_data_model.h"
#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/hrm_attendance_punch_model.h"
#include "app/data/models/hrm_department_model.h"
#include "app/data/models/hrm_shift_model.h"
#include "app/data/models/hrm_user_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/kot_model.h"
#include "app/data/models/landed_cost_voucher_model.h"
#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/my_portal_dashboard_data_model.h"
#include "app/data/models/order_model.h"
#include "app/data/models/physical_stock_voucher.h"
#include "app/data/models/product_model.h"
#include "app/data/models/production_voucher_model.h"
#include "app/data/models/profit_loss_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/quotation_model.h"
#include "app/data/models/reminder_model.h"
#include "app/data/models/repair_accessories_model.h"
#include "app/data/models/repair_status_model.h"
#include "app/data/models/repair_suggestion_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/sales_profit_model.h"
#include "app/data/models/stock_journal_voucher_model.h"
#include "app/data/models/stock_movement_ledger_item_model.h"
#include "app/data/models/stock_summary_model.h"
#include "app/data/models/stock_transfer_model.h"
#include "app/data/models/task_model.h"
#include "app/data/models/task_stage_model.h"
#include "app/data/models/trial_balance_model.h"
#include "app/data/models/user_model.h"
#include "app/data/models/voucher_model.h"
#include "app/data/models/voucher_series_model.h"
#include "support/test_main.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// Reads one reply's "data" (encoded back to text, as the services do) and gives how many
// records it held.
using Read = std::function<qsizetype(const boost::json::value &)>;

template<typename R>
Read list(QList<R> (*codec)(std::string_view))
{
    return [codec](const boost::json::value &data) { return codec(codec::encode(data)).size(); };
}

// A paged reply: the records are its "docs".
template<typename R>
Read page(QList<R> (*codec)(std::string_view))
{
    return [codec](const boost::json::value &data) {
        return codec(codec::encode(data.as_object().at("docs"))).size();
    };
}

template<typename R>
Read one()
{
    return [](const boost::json::value &data) {
        R::fromJson(data.as_object());
        return qsizetype(1);
    };
}

} // namespace

Q_DECLARE_METATYPE(Read)

class TstDemoRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const QString node = QStandardPaths::findExecutable(u"node"_s);
        if (node.isEmpty())
            QSKIP("Node.js is not installed");
        QProcess process;
        process.start(node, {qEnvironmentVariable("ORVANE_SOURCE_DIR") +
                             u"/tools/demo-server/test-support/served-lists.js"_s});
        // A safety net for a server that never answers, not a measurement.
        QVERIFY(process.waitForFinished(120000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        m_served = codec::parseObject(process.readAllStandardOutput().toStdString());
    }

    void servedListsRead_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Read>("read");

        QTest::newRow("accounts") << u"accounts"_s << list(&accountModelsFromJson);
        QTest::newRow("account groups") << u"accounts/group"_s << list(&accountGroupModelFromJson);
        QTest::newRow("suppliers owed")
            << u"accounts?payable=1&location="_s << list(&accountModelsFromJson);
        QTest::newRow("customers owing")
            << u"accounts?payable=-1&location="_s << list(&accountModelsFromJson);
        QTest::newRow("price groups")
            << u"inventory/price-groups/get/all"_s << list(&priceGroupModelsFromJson);
        QTest::newRow("cost centres")
            << u"cost-centre/get/all?limit=100"_s << page(&costCentreModelFromJson);
        QTest::newRow("cost categories")
            << u"cost-centre/category/get/all?limit=100"_s << page(&costCategoryModelFromJson);
        QTest::newRow("day registers") << u"dayRegister"_s << list(&dayRegisterModelsFromJson);
        QTest::newRow("open day register") << u"dayRegister/get"_s << one<DayRegisterModel>();
        QTest::newRow("products") << u"product"_s << list(&productModelsFromJson);
        QTest::newRow("product search")
            << u"product/search?search=&location=6650a1000000000000000102"_s
            << list(&productModelsFromJson);
        QTest::newRow("users") << u"user"_s << list(&userModelsFromJson);
        QTest::newRow("units") << u"unit?search="_s << list(&unitModelsFromJson);
        QTest::newRow("brands") << u"brand"_s << list(&brandModelsFromJson);
        QTest::newRow("categories") << u"category"_s << list(&categoryModelsFromJson);
        QTest::newRow("variation types") << u"variation"_s << list(&variationModelFromJson);
        QTest::newRow("projects") << u"project?limit=100"_s << page(&projectModelFromJson);
        QTest::newRow("project") << u"project/detail/6650a1000000000000001801"_s
                                 << one<ProjectModel>();
        QTest::newRow("project groups") << u"project/group"_s << list(&projectGroupModelFromJson);
        QTest::newRow("project stages")
            << u"project/stage/get/all"_s << list(&projectStageModelFromJson);
        QTest::newRow("stage groups")
            << u"project/stage-group/get/all"_s << list(&projectStageGroupModelFromJson);
        QTest::newRow("pipelines") << u"crm/pipeline/get"_s << list(&pipeLineModelsFromJson);
        QTest::newRow("crm stages") << u"crm/pipeline/stages/get?parent=6650a1000000000000001901"_s
                                    << list(&stageModelsFromJson);
        QTest::newRow("leads") << u"crm/lead/search?limit=100"_s << page(&stageItemModelsFromJson);
        QTest::newRow("lead") << u"crm/lead/details/6650a1000000000000001941"_s
                              << one<StageItemModel>();
        QTest::newRow("contacts") << u"crm/contact/search?limit=100"_s
                                  << page(&crmContactModelFromJson);
        QTest::newRow("contact") << u"crm/contact/get/6650a1000000000000001921"_s
                                 << one<CrmContactModel>();
        QTest::newRow("reminders")
            << u"crm/reminder/get/all?limit=100"_s << page(&reminderModelsFromJson);
        QTest::newRow("lead sources")
            << u"crm/settings/lead-sources"_s << list(&leadSourceModelsFromJson);
        QTest::newRow("crm dashboard") << u"crm/dashboard/get"_s << one<CrmDashboardModel>();
        QTest::newRow("sales") << u"sale?type=Sales&pageNo=0&location=6650a1000000000000000101"_s
                               << page(&saleModelsFromJson);
        QTest::newRow("sales at Kochi")
            << u"sale?type=Sales&pageNo=0&location=6650a1000000000000000102"_s
            << page(&saleModelsFromJson);
        QTest::newRow("returns") << u"sale?type=Return&pageNo=0&location=6650a1000000000000000101"_s
                                 << page(&saleModelsFromJson);
        QTest::newRow("returns of both locations with profit")
            << u"sale?pageNo=0&limit=25&type=Return&profitReport=true&location="
               u"6650a1000000000000000101%2C6650a1000000000000000102"_s
            << page(&saleModelsFromJson);
        QTest::newRow("all sales of both locations with profit")
            << u"sale?pageNo=0&limit=100&profitReport=true&location="
               u"6650a1000000000000000101%2C6650a1000000000000000102"_s
            << page(&saleModelsFromJson);
        QTest::newRow("drafts") << u"draft/sale?pageNo=0"_s << page(&saleModelsFromJson);
        QTest::newRow("return") << u"sale/detail?id=6650a1000000000000003003"_s << one<SaleModel>();
        QTest::newRow("open orders")
            << u"order?type=All&isPaid=false&isCompleted=false"_s << page(&orderModelsFromJson);
        QTest::newRow("orders") << u"order?type=All&limit=100"_s << page(&orderModelsFromJson);
        QTest::newRow("tables") << u"table"_s << list(&tableModelFromJson);
        QTest::newRow("table groups") << u"table/group"_s << list(&tableGroupModelFromJson);
        QTest::newRow("kots") << u"order/kot?pageNo=0"_s << page(&kotModelFromJson);
        QTest::newRow("bookings") << u"booking/get/all?pageNo=0"_s << page(&bookingModelsFromJson);
        // Purchases, vouchers, stock movements and manufacturing.
        QTest::newRow("purchases")
            << u"purchase/search?pageNo=0&limit=100"_s << page(&purchaseModelsFromJson);
        QTest::newRow("purchase") << u"purchase/single?id=6650a1000000000000005001"_s
                                  << one<PurchaseModel>();
        QTest::newRow("vouchers")
            << u"payment/search?pageNo=0&limit=100&location=6650a1000000000000000101"_s
            << page(&voucherModelsFromJson);
        QTest::newRow("voucher series")
            << u"settings/voucherSeries/get/all?location=6650a1000000000000000101"_s
            << list(&voucherSeriesModelFromJson);
        QTest::newRow("stock transfers") << u"stockTransfer"_s << list(&stockTransferModelFromJson);
        QTest::newRow("physical stock vouchers")
            << u"inventory/physical-stock-voucher/get/all?pageNo=0&limit=100"_s
            << page(&stockAdjustmentVouchersFromJson);
        QTest::newRow("landed cost vouchers")
            << u"landed-cost/get?pageNo=0&limit=100"_s << page(&landedCostVoucherModelFromJson);
        QTest::newRow("stock journals") << u"inventory/stock-journal/get/all?pageNo=0&limit=100"_s
                                        << page(&stockJournalVoucherModelFromJson);
        QTest::newRow("bills of material") << u"manufacturing/bom/get/all?pageNo=0&limit=100"_s
                                           << page(&billOfMaterialModelFromJson);
        QTest::newRow("production vouchers")
            << u"manufacturing/voucher/get/all?pageNo=0&limit=100"_s
            << page(&productionVoucherModelFromJson);
        addRepairRows();
        addTaskHrRows();
        addReportRows();
    }

    void servedListsRead()
    {
        QFETCH(QString, path);
        QFETCH(Read, read);
        const boost::json::value *data = m_served.if_contains(path.toStdString());
        QVERIFY2(data, qPrintable(path));
        try {
            QVERIFY2(read(*data) > 0, "the demo serves rows of every list");
        } catch (const codec::ReadError &e) {
            QFAIL(qPrintable(e.key() + u": "_s + e.reason()));
        }
    }

    // The variable product's lines hold their variation types whole, and a price group reaches
    // the account that names it.
    void nestedRecordsArrive()
    {
        const QList<ProductModel> products =
            productModelsFromJson(codec::encode(m_served.at("product")));
        const auto cardamom = std::find_if(products.begin(), products.end(), [](const auto &p) {
            return p.name == u"Green Cardamom"_s;
        });
        QVERIFY(cardamom != products.end());
        QCOMPARE(cardamom->variationLines->first().variation1->id->name,
                 std::optional<QString>(u"Size"_s));

        const QList<AccountModel> accounts =
            accountModelsFromJson(codec::encode(m_served.at("accounts")));
        QVERIFY(std::any_of(accounts.begin(), accounts.end(), [](const AccountModel &a) {
            return a.inventoryPriceGroup && a.inventoryPriceGroup->record() && a.group &&
                   a.group->parant && a.group->parant->parant;
        }));
    }

    // An order invoiced by id keeps its sale's id and sends it back, one whose sale came whole
    // reads it as a record; a return reaches the sale it returns, and that sale the order it
    // settled.
    void linksSurvive()
    {
        const QList<OrderModel> orders = orderModelsFromJson(
            codec::encode(m_served.at("order?type=All&limit=100").as_object().at("docs")));
        const auto invoiced = std::find_if(orders.begin(), orders.end(), [](const OrderModel &o) {
            return o.invoiceId && o.invoiceId->idText();
        });
        QVERIFY(invoiced != orders.end());
        const auto whole = std::find_if(orders.begin(), orders.end(), [](const OrderModel &o) {
            return o.invoiceId && o.invoiceId->record();
        });
        QVERIFY(whole != orders.end());
        QVERIFY(whole->invoiceId->record()->id);
        QCOMPARE(*invoiced->invoiceId->idText(), u"6650a1000000000000003001"_s);
        QVERIFY(QString::fromStdString(orderModelToJson(*invoiced))
                    .contains(u"\"invoiceId\":\"6650a1000000000000003001\""_s));
        QVERIFY(!invoiced->table->isEmpty() && invoiced->table->first().parentGroup);

        const SaleModel ret =
            SaleModel::fromJson(m_served.at("sale/detail?id=6650a1000000000000003003").as_object());
        QVERIFY(ret.isSaleReturn && ret.ogSaleId);
        QCOMPARE(ret.ogSaleId->order->orderNo, std::optional<QString>(u"ORD-A002"_s));
    }

private:
    static void addRepairRows()
    {
        QTest::newRow("repair statuses")
            << u"repair/status/get/all"_s << list(&repairStatusModelsFromJson);
        QTest::newRow("repair checklists")
            << u"repair/checklist/get/all"_s << list(&repairCheckListModelsFromJson);
        QTest::newRow("complaints") << u"repair/suggestion/get/all?type=complaints"_s
                                    << list(&repairSuggestionModelsFromJson);
        QTest::newRow("devices") << u"repair/device"_s << list(&repairDeviceModelsFromJson);
        QTest::newRow("device models")
            << u"repair/model?pageNo=0"_s << list(&repairDeviceModelModelsFromJson);
        QTest::newRow("accessories")
            << u"repair/accessories/get/all"_s << list(&repairAccessoriesModelsFromJson);
        QTest::newRow("job sheets")
            << u"repair/jobsheet?location=6650a1000000000000000101&pageNo=0&limit=10"_s
            << page(&jobSheetModelsFromJson);
        QTest::newRow("job sheet") << u"repair/jobsheet/detail?_id=6650a1000000000000001701"
                                      u"&location=6650a1000000000000000101"_s
                                   << one<JobSheetModel>();
        QTest::newRow("quotations") << u"quotation/get/all?location=6650a1000000000000000101"
                                       u"&pageNo=0"_s
                                    << page(&quotationModelsFromJson);
    }

    static void addTaskHrRows()
    {
        QTest::newRow("tasks") << u"task/get/all?pageNo=0&limit=100"_s << page(&taskModelsFromJson);
        QTest::newRow("task") << u"task/get/6650a1000000000000002c02"_s << one<TaskModel>();
        QTest::newRow("task board")
            << u"task/stage/get/all"_s << list(&task_stage_model::stageModelsFromJson);
        QTest::newRow("staff") << u"hrm/user/get/all?limit=100&pageNo=0"_s
                               << page(&hrmUserModelsFromJson);
        QTest::newRow("staff member")
            << u"hrm/user/get/single/6650a1000000000000002f01"_s << one<HrmUserModel>();
        QTest::newRow("departments")
            << u"hrm/department/get/all"_s << list(&hrmDepartmentModelFromJson);
        QTest::newRow("shifts") << u"hrm/shift/get/all"_s << list(&hrmShiftModelFromJson);
        QTest::newRow("attendance")
            << u"hrm/attendance/get/all?pageNo=0&limit=100"_s << page(&hrmAttendanceModelFromJson);
        QTest::newRow("punches")
            << u"hrm/punchings/get/all?location=6650a1000000000000000101&pageNo=0&limit=100"_s
            << page(&hrmAttendancePunchModelFromJson);
        QTest::newRow("portal dashboard")
            << u"hrm/app/dashboard/report"_s << one<MyPortalDashboardDataModel>();
        QTest::newRow("portal attendance") << u"hrm/app/attendance/get/all?pageNo=0&limit=100"_s
                                           << page(&hrmAttendanceModelFromJson);
    }

    static void addReportRows()
    {
        QTest::newRow("ledger") << u"ledger/aio/6650a1000000000000000f05?from=2026-04-01"
                                   u"&to=2026-04-30"_s
                                << list(&ledgerAioItemModelFromJson);
        QTest::newRow("day book") << u"reports/v2/day-book?from=2026-04-01"_s
                                  << list(&ledgerAioItemModelFromJson);
        QTest::newRow("trial balance")
            << u"reports/v2/trial-balance/v3?from=2026-04-01"_s << list(&trialBalanceModelFromJson);
        QTest::newRow("balance sheet")
            << u"reports/v2/balance-sheet/v3?from=2026-04-01"_s << list(&trialBalanceModelFromJson);
        QTest::newRow("receivables")
            << u"reports/receivable?from=2026-04-01"_s << list(&billListReportModelFromJson);
        QTest::newRow("payables") << u"reports/payable?from=2026-04-01"_s
                                  << list(&billListReportModelFromJson);
        QTest::newRow("profit and loss")
            << u"reports/pl?from=2026-04-01&to=2026-04-30&location="_s << one<ProfitLossModel>();
        QTest::newRow("sales profit")
            << u"reports/v2/sales-profit-loss?from=2026-04-01"_s << one<SalesProfitModel>();
        QTest::newRow("daily sales and expenses")
            << u"reports/v2/dsep?location="_s << one<DsepReportDataModel>();
        QTest::newRow("stock movement") << u"reports/v2/product/stock-movement?from=2026-04-01"
                                           u"&product=6650a1000000000000000d02"_s
                                        << list(&stockMovementLedgerItemModelsFromJson);
        QTest::newRow("stock summary")
            << u"reports/stock-summary?location=6650a1000000000000000101"_s
            << list(&stockSummaryModelFromJson);
    }

    boost::json::object m_served;
};

ORVANE_TEST_GUILESS_MAIN(TstDemoRecords)
#include "tst_demo_records.moc"
