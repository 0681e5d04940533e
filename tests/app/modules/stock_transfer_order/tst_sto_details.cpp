// The stock transfer order page over the fake server: what it asks for, its header card, the
// rows with and without variations, and the workbook.
#include "app/core/container.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/stock_transfer_order_details/controllers/stock_transfer_order_details_controller.h"
#include "app/modules/stock_transfer_order_details/stock_transfer_order_details_screens.h"
#include "app/modules/stock_transfer_order_details/views/stock_transfer_order_details_view.h"
#include "app/routes/arguments/stock.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "support/detail_page_shown.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/outside_readers.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

#include <ctime>

using namespace Qt::StringLiterals;

namespace {

namespace sto = stock_transfer_order;

ProductVariationModel variation(const QString &subSku, const QString &size, double quantity)
{
    ProductVariationModel v;
    v.id = subSku;
    v.subSku = subSku;
    VariationModel type;
    type.name = u"Size"_s;
    v.variation1 = product_variation_model::Variation{type, size};
    v.mrpInc = 900;
    v.salePriceInc = 799;
    Q_UNUSED(quantity);
    return v;
}

// Two lines whose products carry variations of their own: the first without variation lines
// and without a cost with tax, the second with three.
StockTransferOrder twoLines(bool secondOwnsVariations = true)
{
    StockTransferOrder o;
    o.id = u"O1"_s;
    sto::ItemLine first;
    ProductModel mat;
    mat.id = u"P1"_s;
    mat.sku = u"MAT"_s;
    mat.name = u"Door Mat"_s;
    mat.variationLines = QList<ProductVariationModel>{variation(u"MAT-1"_s, u"S"_s, 1)};
    first.product = mat;
    first.qty = 2;
    sto::ItemLine second;
    ProductModel shirt;
    shirt.id = u"P2"_s;
    shirt.sku = u"SHIRT"_s;
    shirt.name = u"Linen Shirt"_s;
    shirt.variationLines = secondOwnsVariations
                               ? QList<ProductVariationModel>{variation(u"S-S"_s, u"S"_s, 1)}
                               : QList<ProductVariationModel>{};
    second.product = shirt;
    second.qty = 6;
    second.unitPriceIncTax = 590;
    for (const QString &size : {u"S"_s, u"M"_s, u"L"_s})
        second.variationLines.append({variation(u"S-"_s + size, size, 2), 2, {}});
    o.itemLines = {first, second};
    return o;
}

QStringList serials(const QList<StoDetailRow> &rows)
{
    QStringList sn;
    for (const StoDetailRow &r : rows)
        sn.append(r.sn);
    return sn;
}

const QByteArray orderReply =
    R"({"data":{"_id":"O1","voucherNo":"STO-0001","date":"2024-12-31T13:15:00.000Z",)"
    R"("sourceBranch":{"locationId":{"_id":"L1","name":"Main Shop"}},"destinationBranch":)"
    R"({"locationId":{"_id":"L2","name":"Warehouse"}},"finalTotal":3540,"subTotal":3540,)"
    R"("itemLines":[{"product":{"_id":"P2","name":"Linen Shirt","sku":"SHIRT",)"
    R"("isStockManaged":true,"isEnabled":true,"isVariable":false,"isPriceFixed":false,)"
    R"("variationLines":[{"_id":"B1","subSku":"S-S"}]},"qty":6,"unit_price_inc_tax":590,)"
    R"("variationLines":[{"id":{"_id":"B1","subSku":"S-S","salePriceInc":799},"quantity":2},)"
    R"({"id":{"_id":"B2","subSku":"S-M"},"quantity":4}]}]}})";

} // namespace

class TstStoDetails : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(const std::optional<QString> &id, bool mrpDisabled = false, int status = 200)
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        const bool started = m_visit->start(
            [&](SessionFixture &fixture) {
                if (!shop_session::start(fixture))
                    return false;
                fixture.session().businessSettings.update([mrpDisabled](BusinessSettings &s) {
                    s.inventorySettings.isMrpDisabled = mrpDisabled;
                });
                fixture.server().onJson(
                    u"GET"_s, u"stock-transfer-order/get/*"_s, status,
                    status == 200 ? orderReply : QByteArray(R"({"response":"Server down"})"));
                return true;
            },
            routes::stockTransferOrder);
        if (!started)
            return false;
        m_visit->navigator->resize(1366, 768);
        if (id)
            PageStack::push(routes::stockTransferOrderDetails, {.id = *id});
        else
            PageStack::push(routes::stockTransferOrderDetails);
        return QTest::qWaitFor([this] { return page() != nullptr; });
    }
    STODetailsLargeScreenView *page() const
    {
        return PageStack::navigator()->findChild<STODetailsLargeScreenView *>();
    }
    StockTransferOrderDetailsController *controller() const
    {
        return Container::find<StockTransferOrderDetailsController>();
    }
    QList<FakeServer::Request> asked() const
    {
        return m_visit->session->requestsTo(u"GET"_s, u"stock-transfer-order/get/O1"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TZ", "Asia/Kolkata");
        tzset();
        registerPendingScreens();
        registerStockTransferOrderDetailsScreens();
    }
    void cleanup() { m_visit.reset(); }

    // Variation rows follow a line whose product has variations of its own, numbered under it.
    void rowsWithAndWithoutVariations_data()
    {
        QTest::addColumn<bool>("owns");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QStringList>("sn");
        QTest::newRow("on") << true << true
                            << QStringList{u"1"_s, u"2"_s, u"2.1"_s, u"2.2"_s, u"2.3"_s};
        QTest::newRow("off") << true << false << QStringList{u"1"_s, u"2"_s};
        QTest::newRow("product without variations") << false << true << QStringList{u"1"_s, u"2"_s};
    }
    void rowsWithAndWithoutVariations()
    {
        QFETCH(bool, owns);
        QFETCH(bool, shown);
        QFETCH(QStringList, sn);
        const QList<StoDetailRow> rows =
            StockTransferOrderDetailsController::rowsOf(twoLines(owns), shown);
        QCOMPARE(serials(rows), sn);
        QCOMPARE(rows[0].lineTotal, 0.0);
        QCOMPARE(rows[1].lineTotal, 3540.0);
        QVERIFY(!rows[0].totalAmount);
        QCOMPARE(rows[1].totalAmount, 799.0);
        if (rows.size() > 2) {
            QCOMPARE(rows[2].sku, u"S-S"_s);
            QCOMPARE(rows[2].item, u" Size: S   "_s);
            QCOMPARE(rows[2].qty, 2.0);
            QVERIFY(!rows[2].unitCostInc);
            QVERIFY(rows[2].isBatch());
        }
    }

    // Without an id nothing is asked and the page says why.
    void noIdAsksNothing()
    {
        QVERIFY(open(std::nullopt));
        QCOMPARE(m_visit->session->toasts().texts(), QStringList{u"Id is required"_s});
        QVERIFY(m_visit->session->requestsTo(u"GET"_s, u"stock-transfer-order/get/"_s).isEmpty());
        QVERIFY(m_visit->session->server().requests().isEmpty() ||
                std::none_of(m_visit->session->server().requests().cbegin(),
                             m_visit->session->server().requests().cend(),
                             [](const FakeServer::Request &r) {
                                 return r.path.contains(u"stock-transfer-order"_s);
                             }));
    }

    // A failed load is told once: the client's text, then "STO Fetching Failed".
    void aFailedLoadIsToldOnce()
    {
        QVERIFY(open(u"O1"_s, false, 500));
        QTRY_VERIFY(controller() && controller()->order.error() &&
                    !controller()->order.isLoading());
        QCOMPARE(m_visit->session->toasts().texts(),
                 (QStringList{u"Server down"_s, u"STO Fetching Failed"_s}));
    }

    // The order of the id at the location selected now: its header, its rows, the switch and
    // the MRP column the business may hide.
    void theOrderShown_data()
    {
        QTest::addColumn<bool>("mrpDisabled");
        QTest::newRow("MRP shown") << false;
        QTest::newRow("MRP hidden") << true;
    }
    void theOrderShown()
    {
        QFETCH(bool, mrpDisabled);
        QVERIFY(open(u"O1"_s, mrpDisabled));
        QTRY_COMPARE(controller()->order().voucherNo, u"STO-0001"_s);
        QCOMPARE(asked().size(), 1);
        QCOMPARE(asked().first().rawQuery, u"location=L1"_s);
        QTRY_COMPARE(page()->fieldText(u"Date"_s), u"31-12-2024"_s);
        QCOMPARE(page()->fieldText(u"Time"_s), u"06:45 PM"_s);
        QCOMPARE(page()->fieldText(u"Status"_s), u"N/A"_s);
        QCOMPARE(page()->fieldText(u"Source"_s), u"Main Shop"_s);
        QCOMPARE(page()->fieldText(u"Carrier"_s), u"N/A"_s);
        QCOMPARE(page()->fieldText(u"Total Qty"_s), u"6.00"_s);
        QCOMPARE(page()->fieldText(u"No Of Items"_s), u"1"_s);
        QCOMPARE(serials(controller()->rows), (QStringList{u"1"_s, u"1.1"_s, u"1.2"_s}));
        const QList<grid::GridColumn> columns =
            StockTransferOrderDetailsController::tableColumns().columns();
        const auto mrp = std::find_if(columns.cbegin(), columns.cend(),
                                      [](const grid::GridColumn &c) { return c.field == u"mrp"; });
        QVERIFY(mrp != columns.cend());
        QCOMPARE(mrp->hidden, mrpDisabled);

        page()->variationSwitch()->setChecked(false);
        QTRY_COMPARE(serials(controller()->rows), QStringList{u"1"_s});
        QTest::keyClick(page(), Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(asked().size(), 2);
    }

    // Two loads in flight: only the latest one's reply is shown, whichever answers first, and
    // the page stays busy until that reply is in.
    void onlyTheLatestReplyShows_data()
    {
        QTest::addColumn<int>("olderDelay");
        QTest::addColumn<int>("latestDelay");
        QTest::newRow("the older answers last") << 900 << 0;
        QTest::newRow("the older answers first") << 300 << 1500;
    }
    void onlyTheLatestReplyShows()
    {
        QFETCH(int, olderDelay);
        QFETCH(int, latestDelay);
        QVERIFY(open(u"O1"_s));
        QTRY_COMPARE(controller()->order().voucherNo, u"STO-0001"_s);
        QTRY_VERIFY(!controller()->order.isLoading());
        const auto reply = [](const QByteArray &voucherNo) {
            QByteArray body = orderReply;
            return body.replace("STO-0001", voucherNo);
        };
        FakeServer &server = m_visit->session->server();
        const QString path = u"stock-transfer-order/get/*"_s;
        server.onJson(u"GET"_s, path, 200, reply("STO-OLDER"), olderDelay);
        QTest::keyClick(page(), Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(asked().size(), 2);
        server.onJson(u"GET"_s, path, 200, reply("STO-LATEST"), latestDelay);
        QTest::keyClick(page(), Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(asked().size(), 3);
        if (olderDelay < latestDelay) {
            // Past the older reply: nothing of it shows, and the page is still busy.
            QTest::qWait(olderDelay + 300);
            QVERIFY(controller()->order.isLoading());
            QCOMPARE(controller()->order().voucherNo, u"STO-0001"_s);
        }
        QTRY_COMPARE(controller()->order().voucherNo, u"STO-LATEST"_s);
        QVERIFY(!controller()->order.isLoading());
        QTRY_COMPARE(page()->fieldText(u"Voucher No"_s), u"STO-LATEST"_s);
        if (olderDelay > latestDelay) {
            QTest::qWait(olderDelay - latestDelay + 300);
            QCOMPARE(controller()->order().voucherNo, u"STO-LATEST"_s);
            QCOMPARE(page()->fieldText(u"Voucher No"_s), u"STO-LATEST"_s);
        }
    }

    // Everything the page shows and offers: the labelled values in their order and the title
    // bar's controls.
    void whatThePageShows()
    {
        QVERIFY(open(u"O1"_s));
        QTRY_COMPARE(controller()->order().voucherNo, u"STO-0001"_s);
        QCOMPARE(detail_shown::fields(*page()),
                 detail_shown::parts(
                     u"Voucher No = STO-0001|Status = N/A|Date = 31-12-2024|Time = 06:45 PM"
                     u"|Source = Main Shop|Destination = Warehouse|Expected Delivery = N/A"
                     u"|Carrier = N/A|Added By = N/A|Staff Note = N/A|No Of Items = 1"
                     u"|Total Qty = 6.00|Sub Total = 3540.00|Total Amount = 3540.00"_s));
        QCOMPARE(detail_shown::bar(*page()),
                 detail_shown::parts(u"Refresh|PDF|Excel|[Show Variations Info:]"_s));
    }

    // The workbook is titled after the order and holds the rows as shown, variations
    // included, with no totals row.
    void theWorkbook()
    {
        QVERIFY(open(u"O1"_s));
        QTRY_COMPARE(controller()->rows.size(), 3);
        QTemporaryDir folder;
        grid::GridExportOptions options;
        options.folder = folder.path();
        options.open = [](const QString &) {};
        const QString path =
            QCoro::waitFor(page()->exportLines(grid_export::ExportFormat::xlsx, options));
        QVERIFY2(path.endsWith(u"-Reports-STO #STO-0001.xlsx"_s), qPrintable(path));
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        QStringList texts;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            texts.append(it.value()[u"value"_s].toVariant().toString());
        QVERIFY(texts.contains(u"STO #STO-0001"_s) || texts.contains(u"S/n"_s));
        QVERIFY(texts.contains(u"S/n"_s));
        QVERIFY(texts.contains(u"1.2"_s));
        QVERIFY(!texts.contains(u"Total:"_s));
    }
};

ORVANE_TEST_MAIN(TstStoDetails)
#include "tst_sto_details.moc"
