// The stock transfer order's draft: the header a new or edited order opens with, the entry
// row a product fills, the refusals, the lines' quantities and batches, the totals, Save's
// checks and the order sent, and the screen's leave guard.
#include "app/modules/add_stock_transfer_order/add_stock_transfer_order_screens.h"
#include "app/modules/add_stock_transfer_order/controllers/add_stock_transfer_order_controller.h"
#include "app/modules/add_stock_transfer_order/views/add_stock_transfer_order_view.h"
#include "app/modules/pending/pending_screens.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/totals_bar.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/golden_body.h"
#include "support/shop_session.h"
#include "support/test_main.h"
#include "support/unanswered_save.h"
#include "support/voucher_series_fake.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

namespace sto = stock_transfer_order;

// A plain product at Main Shop (L1) bought at 100 before an 18 % tax; `tweak` makes it another
// kind.
ProductModel mat(const std::function<void(ProductModel &)> &tweak = {})
{
    ProductModel p;
    p.id = u"P1"_s;
    p.name = u"Coir Door Mat"_s;
    p.sku = u"MAT"_s;
    p.isStockManaged = true;
    TaxSchemeModel gst;
    gst.value = 18;
    p.taxScheme = gst;
    ProductVariationModel elsewhere;
    elsewhere.id = u"V0"_s;
    elsewhere.location = u"L2"_s;
    elsewhere.purchasePriceExc = 90;
    ProductVariationModel here;
    here.id = u"V1"_s;
    here.location = u"L1"_s;
    here.inStock = 40;
    here.purchasePriceExc = 100;
    here.mrpInc = 150;
    here.salePriceInc = 130;
    p.variationLines = QList<ProductVariationModel>{here, elsewhere};
    if (tweak)
        tweak(p);
    return p;
}

LocationModel stoLocation(const QString &id, const QString &name)
{
    LocationModel l;
    l.id = id;
    l.name = name;
    return l;
}

QStringList entryTexts(const StoLine &l)
{
    return {l.unitCostBeforeTax.text, l.itemTax.text, l.unitCostIncTax.text, l.lineTotal.text};
}

} // namespace

class TstStoEntry : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_session;
    voucher_series::FakeSeries m_series;
    std::shared_ptr<void> m_provided;

    std::unique_ptr<AddStockTransferOrderController>
    controller(const std::optional<route_args::AddStockTransferOrder> &arguments = {})
    {
        auto c = std::make_unique<AddStockTransferOrderController>();
        if (arguments)
            c->onInit(arguments);
        return c;
    }
    ToastRecorder &toasts() { return m_session->toasts(); }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerAddStockTransferOrderScreens();
    }
    void init()
    {
        m_session = std::make_unique<SessionFixture>();
        QVERIFY(shop_session::start(*m_session));
        VoucherSeriesModel series;
        series.id = u"S1"_s;
        series.name = u"Stock Transfer Order"_s;
        series.type = u"Stock Transfer Order"_s;
        series.location = u"L1"_s;
        series.isDefault = true;
        m_series.series.assign({series});
        m_provided = voucher_series::provideSeries(&m_series);
        toasts().clear();
    }
    void cleanup()
    {
        m_provided.reset();
        m_session.reset();
    }

    // The cells write a whole figure without a point, a short one as it is, the rest rounded.
    void figuresAsTheCellsWriteThem_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 5.0 << u"5"_s;
        QTest::newRow("one decimal") << 5.5 << u"5.5"_s;
        QTest::newRow("rounded") << 5.5555 << u"5.56"_s;
        QTest::newRow("two decimals") << 0.25 << u"0.25"_s;
        QTest::newRow("zero") << 0.0 << u"0"_s;
    }
    void figuresAsTheCellsWriteThem()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(controller()->format(value), text);
    }

    // A new order from the list takes the default series and the selected location as source;
    // opened without arguments it chooses no series and calls nobody when it closes.
    void aNewOrderOpens()
    {
        int closed = 0;
        {
            auto c = controller(route_args::AddStockTransferOrder{.callback = [&] { ++closed; }});
            QCOMPARE(c->voucherSeries(), u"S1"_s);
            QCOMPARE(c->sourceLocation()->id, u"L1"_s);
            QVERIFY(!c->destinationLocation());
            QCOMPARE(c->dateController(), QDate::currentDate());
            QCOMPARE(c->title(), u"Add Stock Transfer Order"_s);
        }
        QCOMPARE(closed, 1);
        auto bare = controller();
        QCOMPARE(bare->voucherSeries(), QString());
    }

    // An edited order shows its lines, date, narration, series and its own branches; its tax
    // type taxes what is chosen next.
    void anOrderOpenedForEditing()
    {
        StockTransferOrder stored;
        stored.id = u"O1"_s;
        stored.voucherNo = u"STO-7"_s;
        stored.gstType = u"IGST"_s;
        stored.voucherSeries = u"S9"_s;
        stored.narration = u"For the festival"_s;
        stored.date = DateTimeValue::local(QDateTime(QDate(2024, 12, 31), QTime(18, 45)));
        stored.sourceBranch = sto::Branch{stoLocation(u"L2"_s, u"Kochi"_s), {}};
        stored.destinationBranch = sto::Branch{stoLocation(u"L3"_s, u"Calicut"_s), {}};
        sto::ItemLine line;
        line.product = mat();
        line.qty = 2;
        line.unitPriceExcTax = 100;
        line.itemTax = 18;
        line.unitMrp = 150;
        line.unitPrice = 130;
        stored.itemLines = {line};
        auto c = controller(
            route_args::AddStockTransferOrder{.isEditMode = true, .order = stored.toJson()});
        QVERIFY(c->isEditMode());
        QCOMPARE(c->title(), u"Edit Stock Transfer Order #STO-7"_s);
        QCOMPARE(c->dateController(), QDate(2024, 12, 31));
        QCOMPARE(c->narrationController(), u"For the festival"_s);
        QCOMPARE(c->voucherSeries(), u"S9"_s);
        QCOMPARE(c->sourceLocation()->id, u"L2"_s);
        QCOMPARE(c->destinationLocation()->id, u"L3"_s);
        QCOMPARE(c->itemLines.size(), 1);
        const StoLine &l = c->itemLines.at(0);
        QCOMPARE((QStringList{l.quantity.text, l.unitCostBeforeTax.text, l.unitCostIncTax.text,
                              l.itemTax.text, l.lineTotal.text}),
                 (QStringList{u"2"_s, u"100"_s, u"118"_s, u"36"_s, u"236"_s}));
        // The source is Kochi now: the product's variation there is the one chosen.
        c->sourceLocation.load(stoLocation(u"L1"_s, u"Main Shop"_s));
        QVERIFY(c->selectProductHandler(mat()));
        QCOMPARE(entryTexts(c->staticProductLine()),
                 (QStringList{u"100"_s, u"18"_s, u"118.00"_s, u"118"_s}));
    }

    // A new order is untaxed: the cost with tax is the cost, at the business's decimals.
    void aNewOrderIsUntaxed()
    {
        auto c = controller(route_args::AddStockTransferOrder{});
        QVERIFY(c->selectProductHandler(mat()));
        const StoLine &row = c->staticProductLine();
        QCOMPARE(entryTexts(row), (QStringList{u"100"_s, u"0"_s, u"100.00"_s, u"100"_s}));
        QCOMPARE(row.quantity.text, QString());
        QCOMPARE(row.unitMrp.text, u"150"_s);
        QCOMPARE(row.unitPrice.text, u"130"_s);
        QCOMPARE(row.variation->id, u"V1"_s);
        // Nothing at the source: priced as the last variation, with no id and no stock.
        c->sourceLocation.load(stoLocation(u"L9"_s, u"Far"_s));
        QVERIFY(c->selectProductHandler(mat()));
        QCOMPARE(c->staticProductLine().unitCostBeforeTax.text, u"90"_s);
        QVERIFY(!c->staticProductLine().variation->id);
        QCOMPARE(c->staticProductLine().variation->inStock, 0.0);
    }

    // Products the order cannot move are refused with their reason; a variable one only when
    // it is appended, as no batch can be chosen for it.
    void productsTheOrderRefuses_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("told");
        QTest::newRow("combo") << 0 << false
                               << u"Combo products cannot be added in stock transfer order"_s;
        QTest::newRow("stock not managed")
            << 1 << false << u"Stock managed products are only available for purchase"_s;
        QTest::newRow("expense") << 2 << false
                                 << u"Expense products are not available for purchase"_s;
        QTest::newRow("no variations")
            << 3 << false << u"This product is not available for sale/purchase"_s;
        QTest::newRow("variable") << 4 << true << u"Please Add Variations To Continue"_s;
        QTest::newRow("expiry dated") << 5 << true << u"Please Add Variations To Continue"_s;
    }
    void productsTheOrderRefuses()
    {
        QFETCH(int, kind);
        QFETCH(bool, chosen);
        QFETCH(QString, told);
        const ProductModel product = mat([kind](ProductModel &p) {
            switch (kind) {
            case 0: p.isCombo = true; break;
            case 1: p.isStockManaged = false; break;
            case 2: p.isForExpenseOnly = true; break;
            case 3: p.variationLines = QList<ProductVariationModel>{}; break;
            case 4: p.isVariable = true; break;
            case 5: p.isExpiryDateEnabled = true; break;
            }
        });
        auto c = controller(route_args::AddStockTransferOrder{});
        QCOMPARE(c->selectProductHandler(product), chosen);
        if (chosen)
            QVERIFY(!c->confirmAddProductHandler(true));
        QCOMPARE(toasts().texts(), QStringList{told});
        QVERIFY(c->itemLines.isEmpty());
        QVERIFY(!c->isLoading());
    }

    // Appending: the line's quantity cell and its batch record the same quantity, a blank one
    // as one unit; a lone point is refused naming the line; confirming a line moves its
    // quantity, not the batch's whole stock. "2" and an emptied cell total 3.00.
    void linesAndTheirBatches()
    {
        auto c = controller(route_args::AddStockTransferOrder{});
        QVERIFY(!c->confirmAddProductHandler(true));
        QCOMPARE(toasts().texts().last(), u"Please select a product and batch"_s);

        QVERIFY(c->selectProductHandler(mat()));
        QVERIFY(c->confirmAddProductHandler(true));
        QCOMPARE(c->itemLines.at(0).quantity.text, u"1"_s);
        QCOMPARE(c->itemLines.at(0).variationLines.size(), 1);
        QCOMPARE(c->itemLines.at(0).variationLines[0].quantity, 1.0);
        QCOMPARE(c->itemLines.at(0).variationLines[0].id->id, u"V1"_s);
        QCOMPARE(c->staticProductLine().productName, QString());

        QVERIFY(c->selectProductHandler(mat([](ProductModel &p) {
            p.id = u"P2"_s;
            p.stockManagementMethod = u"Batch"_s;
        })));
        c->setLineText(-1, &StoLine::quantity, u"."_s);
        QVERIFY(!c->confirmAddProductHandler(true));
        QCOMPARE(toasts().texts().last(), u"Enter a valid number in Qty of line 2"_s);
        c->setLineText(-1, &StoLine::quantity, u"2"_s);
        QVERIFY(c->confirmAddProductHandler(true));
        // A batch-managed product's batch is made where it arrives.
        QVERIFY(!c->itemLines.at(1).variationLines[0].id->id);
        QCOMPARE(c->itemLines.at(1).variationLines[0].quantity, 2.0);

        c->setLineText(0, &StoLine::quantity, u"5"_s);
        QVERIFY(c->confirmAddProductHandler(false, 0));
        QCOMPARE(c->itemLines.at(0).variationLines[0].quantity, 5.0);

        c->setLineText(0, &StoLine::quantity, QString());
        QCOMPARE(c->qtyTotal(), 3.0);
        TotalsBar *bar = entry_totals::stockTransferOrder(
            {.follows = {&c->itemLines},
             .items = [&c] { return c->itemLines.size(); },
             .quantity = [&c] { return c->qtyTotal(); },
             .decimalPoints = 2},
            [] {}, [] {});
        QCOMPARE((QStringList{bar->captionText(0), bar->valueText(0), bar->captionText(1),
                              bar->valueText(1)}),
                 (QStringList{u"Total Items: "_s, u"2"_s, u"Total Quantity: "_s, u"3.00"_s}));
        delete bar;

        c->removeProduct(0);
        QCOMPARE(c->itemLines.size(), 1);
        QCOMPARE(c->itemLines.at(0).product->id, u"P2"_s);
        QCOMPARE(toasts().texts().last(), u"Item Removed"_s);
    }

    // Save checks the locations first, then the lines and their figures; a new order that
    // passes is created: its branches, date at the minute, series, lines with their one batch
    // moving the line's quantity, and its totals; the entry closes and says so. A refused one
    // sends nothing and keeps its lines.
    void saveChecks_data()
    {
        QTest::addColumn<bool>("destination");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("told");
        QTest::newRow("no destination, no lines")
            << false << false << QString()
            << u"Please select a source & destination location first"_s;
        QTest::newRow("no lines") << true << false << QString()
                                  << u"Can't continue with empty cart"_s;
        QTest::newRow("a lone point")
            << true << true << u"."_s << u"Enter a valid number in Qty of line 1"_s;
        QTest::newRow("complete") << true << true << u"3"_s
                                  << AddStockTransferOrderController::saved.toString();
    }
    void saveChecks()
    {
        QFETCH(bool, destination);
        QFETCH(bool, lines);
        QFETCH(QString, quantity);
        QFETCH(QString, told);
        m_session->server().onJson(u"POST"_s, u"stock-transfer-order/create"_s, 200,
                                   R"({"success":true,"data":{}})");
        int closed = 0;
        auto c = controller(route_args::AddStockTransferOrder{.callback = [&] { ++closed; }});
        if (destination)
            c->destinationLocation.load(stoLocation(u"L2"_s, u"Kochi"_s));
        c->narrationController.setValue(u"Festival stock"_s);
        if (lines) {
            QVERIFY(c->selectProductHandler(mat()));
            QVERIFY(c->confirmAddProductHandler(true));
            c->setLineText(0, &StoLine::quantity, quantity);
            c->subTotalAmountHandler(false, 0);
        }
        toasts().clear();
        m_session->server().clearRequests();
        const bool complete = told == AddStockTransferOrderController::saved;
        QCOMPARE(QCoro::waitFor(c->saveButtonHandler()), complete);
        QCOMPARE(toasts().texts(), QStringList{told});
        QCOMPARE(toasts().first().first, complete ? AlertType::success : AlertType::error);
        const QList<FakeServer::Request> sent =
            m_session->requestsTo(u"POST"_s, u"stock-transfer-order/create"_s);
        QCOMPARE(sent.size(), complete ? 1 : 0);
        if (!complete) {
            QCOMPARE(c->itemLines.size(), lines ? 1 : 0);
            QCOMPARE(m_session->server().requests().size(), 0);
            return;
        }
        // The whole body, byte for byte, as recorded before the entry changed shape.
        const QByteArray raw = golden_body::maskedMinute(sent.first().body, u"date"_s, true);
        QCOMPARE(raw, golden_body::of(u"stock_transfer_order_new"_s, raw));
        const QJsonObject body = QJsonDocument::fromJson(sent.first().body).object();
        QVERIFY(body.value(u"_id"_s).isNull());
        QCOMPARE(body.value(u"sourceBranch"_s)[u"locationId"_s][u"_id"_s].toString(), u"L1"_s);
        QCOMPARE(body.value(u"destinationBranch"_s)[u"locationId"_s][u"_id"_s].toString(), u"L2"_s);
        QCOMPARE(body.value(u"business"_s).toString(), u"b1"_s);
        QCOMPARE(body.value(u"narration"_s).toString(), u"Festival stock"_s);
        QCOMPARE(body.value(u"voucherSeries"_s).toString(), u"S1"_s);
        const QString date = body.value(u"date"_s).toString();
        QVERIFY2(date.startsWith(QDate::currentDate().toString(u"yyyy-MM-dd"_s)) &&
                     date.endsWith(u":00.000"_s),
                 qPrintable(date));
        // Untaxed as a new order is: 3 at 100.
        QCOMPARE(body.value(u"taxableValue"_s).toDouble(), 300.0);
        QCOMPARE(body.value(u"taxValue"_s).toDouble(), 0.0);
        QCOMPARE(body.value(u"finalTotal"_s).toDouble(), 300.0);
        const QJsonArray items = body.value(u"itemLines"_s).toArray();
        QCOMPARE(items.size(), 1);
        const QJsonObject item = items.at(0).toObject();
        QCOMPARE(item.value(u"product"_s)[u"_id"_s].toString(), u"P1"_s);
        QCOMPARE(item.value(u"qty"_s).toDouble(), 3.0);
        QCOMPARE(item.value(u"unit_price_exc_tax"_s).toDouble(), 100.0);
        QCOMPARE(item.value(u"unitMrp"_s).toDouble(), 150.0);
        QCOMPARE(item.value(u"unit_price"_s).toDouble(), 130.0);
        const QJsonArray batches = item.value(u"variationLines"_s).toArray();
        QCOMPARE(batches.size(), 1);
        QCOMPARE(batches.at(0)[u"quantity"_s].toDouble(), 3.0);
        QCOMPARE(batches.at(0)[u"id"_s][u"_id"_s].toString(), u"V1"_s);
        c.reset();
        QCOMPARE(closed, 1);
    }

    // An edited order is changed in place under its own id, keeping its number and status.
    void anEditIsPatched()
    {
        m_session->server().onJson(u"PATCH"_s, u"stock-transfer-order/update/O1"_s, 200,
                                   R"({"success":true,"data":{}})");
        StockTransferOrder stored;
        stored.id = u"O1"_s;
        stored.voucherNo = u"STO-7"_s;
        stored.status = u"Pending Approval"_s;
        stored.sourceBranch = sto::Branch{stoLocation(u"L1"_s, u"Main Shop"_s), u"LED1"_s};
        stored.destinationBranch = sto::Branch{stoLocation(u"L2"_s, u"Kochi"_s), {}};
        sto::ItemLine line;
        line.product = mat();
        line.qty = 2;
        line.unitPriceExcTax = 100;
        stored.itemLines = {line};
        auto c = controller(
            route_args::AddStockTransferOrder{.isEditMode = true, .order = stored.toJson()});
        QVERIFY(QCoro::waitFor(c->saveButtonHandler()));
        const FakeServer::Request *sent =
            m_session->server().lastRequest(u"PATCH"_s, u"stock-transfer-order/update/O1"_s);
        QVERIFY(sent);
        // The whole body, byte for byte, as recorded before the entry changed shape.
        const QByteArray raw = golden_body::maskedMinute(sent->body, u"date"_s, true);
        QCOMPARE(raw, golden_body::of(u"stock_transfer_order_edit"_s, raw));
        const QJsonObject body = QJsonDocument::fromJson(sent->body).object();
        QCOMPARE(body.value(u"_id"_s).toString(), u"O1"_s);
        QCOMPARE(body.value(u"voucherNo"_s).toString(), u"STO-7"_s);
        QCOMPARE(body.value(u"status"_s).toString(), u"Pending Approval"_s);
        QCOMPARE(body.value(u"sourceBranch"_s)[u"ledgerAccId"_s].toString(), u"LED1"_s);
        QCOMPARE(body.value(u"itemLines"_s).toArray().at(0)[u"qty"_s].toDouble(), 2.0);
        QCOMPARE(toasts().texts().last(), AddStockTransferOrderController::updated.toString());
    }

    void refusedOrderIsToldOnce()
    {
        auto c = controller(route_args::AddStockTransferOrder{});
        c->destinationLocation.load(stoLocation(u"L2"_s, u"Kochi"_s));
        QVERIFY(c->selectProductHandler(mat()));
        QVERIFY(c->confirmAddProductHandler(true));
        unanswered_save::refusedOnce(*m_session,
                                     {.post = u"stock-transfer-order/create"_s,
                                      .lookUp = u"stock-transfer-order/get/all"_s,
                                      .save = [&] { return c->saveButtonHandler(); }},
                                     [&] { return c->itemLines.size() == 1; });
    }

    // An order whose answer never came is kept and looked for among the location's latest
    // orders before it is sent again.
    void unansweredOrder_data() { unanswered_save::rows(); }
    void unansweredOrder()
    {
        QFETCH(bool, open);
        auto c = controller(route_args::AddStockTransferOrder{});
        c->destinationLocation.load(stoLocation(u"L2"_s, u"Kochi"_s));
        QVERIFY(c->selectProductHandler(mat()));
        QVERIFY(c->confirmAddProductHandler(true));
        unanswered_save::Answers answers{.open = open};
        c->askOpenSaved = unanswered_save::openHook<StockTransferOrder>(answers);
        c->askCheckAgain = unanswered_save::againHook(answers);
        unanswered_save::check(
            *m_session,
            {.post = u"stock-transfer-order/create"_s,
             .lookUp = u"stock-transfer-order/get/all"_s,
             .timedOut = u"The server did not answer in time: the stock transfer order may have "
                         u"been saved. Check the stock transfer orders list before saving it "
                         u"again."_s,
             .found = u"NO-0107 may be this order. Open it instead?"_s,
             .checkFailed = u"Could not check whether the order was saved. Check again?"_s,
             .save = [&] { return c->saveButtonHandler(); },
             .narrowedBy = {{u"location"_s, u"L1"_s}}},
            answers, [&] { return c->itemLines.size() == 1; });
    }

    // The server refuses: the order stays with its lines, to be sent again.
    void aRefusedSaveKeepsTheOrder()
    {
        m_session->server().onJson(u"POST"_s, u"stock-transfer-order/create"_s, 400,
                                   R"({"success":false,"response":"Stock locked"})");
        auto c = controller(route_args::AddStockTransferOrder{});
        c->destinationLocation.load(stoLocation(u"L2"_s, u"Kochi"_s));
        QVERIFY(c->selectProductHandler(mat()));
        QVERIFY(c->confirmAddProductHandler(true));
        QVERIFY(!QCoro::waitFor(c->saveButtonHandler()));
        QCOMPARE(c->itemLines.size(), 1);
        QVERIFY(!c->isLoading());
        QVERIFY(toasts().texts().contains(u"Stock locked"_s));
    }

    // The screen: a line's quantity retyped and left by Tab, Enter or a click elsewhere shows its
    // line and the bar's quantity at once, and Alt+Enter, with either Enter key, saves from every
    // kind of field (a quantity still being typed going with it), sending what they show.
    void saveKeysFromEveryField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("leave");
        for (const char *field : {"date", "entry code", "entry item", "line item", "line quantity"})
            QTest::newRow(field) << QString::fromLatin1(field) << false << int(Qt::Key_Tab);
        QTest::newRow("line quantity, keypad Enter")
            << u"line quantity"_s << true << int(Qt::Key_Tab);
        QTest::newRow("date, the quantity left by Enter")
            << u"date"_s << false << int(Qt::Key_Return);
        QTest::newRow("date, the quantity left by a click") << u"date"_s << false << 0;
    }
    void saveKeysFromEveryField()
    {
        QFETCH(QString, field);
        QFETCH(bool, keypad);
        QFETCH(int, leave);
        auto visit = std::make_unique<entry_screen::Visit>();
        QVERIFY(visit->start(
            [](SessionFixture &fixture) {
                if (!shop_session::start(fixture))
                    return false;
                fixture.server().onJson(u"POST"_s, u"stock-transfer-order/create"_s, 200,
                                        R"({"success":true,"data":{}})");
                PermissionCheckerView::setDefaultChecker([](const QStringList &) { return true; });
                return true;
            },
            routes::stockTransferOrder));
        QVERIFY(visit->resize());
        PageStack::push(routes::addStockTransferOrder, {});
        AddStockTransferOrderView *page = nullptr;
        QTRY_VERIFY(found(page, PageStack::navigator()->findChild<AddStockTransferOrderView *>()));
        AddSTOLargeScreenView *form = nullptr;
        QTRY_VERIFY(found(form, page->form()));
        auto *c = Container::find<AddStockTransferOrderController>();
        QVERIFY(c);
        c->destinationLocation.load(stoLocation(u"L2"_s, u"Kochi"_s));
        QVERIFY(c->selectProductHandler(mat()));
        QVERIFY(c->confirmAddProductHandler(true));
        using Column = AddSTOLargeScreenView::Column;
        EntryTableBase *table = form->lines();
        table->focusCell(0, int(Column::qty));
        QVERIFY(entry_screen::focusIsOn(table, 0, int(Column::qty)));
        entry_screen::type(u"4"_s, leave);
        if (!leave) {
            QWidget *narration = nullptr;
            for (const FormView *part : form->findChildren<FormView *>())
                if (QWidget *input = part->inputOf(&c->narrationController))
                    narration = input;
            QVERIFY(narration);
            // A several-line field takes its clicks in its viewport, where a user's land.
            auto *area = qobject_cast<QAbstractScrollArea *>(narration);
            QTest::mouseClick(area ? area->viewport() : narration, Qt::LeftButton);
            QTRY_VERIFY(entry_screen::focused() &&
                        (entry_screen::focused() == narration ||
                         narration->isAncestorOf(entry_screen::focused())));
        }
        QTRY_COMPARE(form->totals()->valueText(1), u"4.00"_s);
        QCOMPARE(entry_screen::shownIn(table, 0, int(Column::lineTotal)), u"400"_s);
        if (field == u"date") {
            QWidget *date = form->header()->inputOf(&c->dateController);
            date->setFocus();
            QTRY_VERIFY(entry_screen::focused() && (entry_screen::focused() == date ||
                                                    date->isAncestorOf(entry_screen::focused())));
        } else {
            const qsizetype line = field.startsWith(u"entry") ? EntryTableBase::footLine : 0;
            const Column column = field.endsWith(u"code")   ? Column::sku
                                  : field.endsWith(u"item") ? Column::item
                                                            : Column::qty;
            table->focusCell(line, int(column));
            QVERIFY(entry_screen::focusIsOn(table, line, int(column)));
        }
        if (field == u"line quantity")
            entry_screen::type(u"6"_s, 0);
        visit->session->server().clearRequests();
        entry_screen::pressSaveKeys(keypad);
        QTRY_COMPARE(visit->session->requestsTo(u"POST"_s, u"stock-transfer-order/create"_s).size(),
                     1);
        const QJsonObject body =
            QJsonDocument::fromJson(
                visit->session->requestsTo(u"POST"_s, u"stock-transfer-order/create"_s)
                    .first()
                    .body)
                .object();
        const double quantity = field == u"line quantity" ? 6 : 4;
        QCOMPARE(body.value(u"itemLines"_s).toArray().at(0)[u"qty"_s].toDouble(), quantity);
        QCOMPARE(body.value(u"finalTotal"_s).toDouble(), quantity * 100);
        PermissionCheckerView::setDefaultChecker({});
    }

    // The screen: the right for a new order, then the back arrow with lines asks first, "No"
    // keeps them; "Cancel" leaves at once.
    // A quantity typed as no number (a lone point) is named under its cell at once.
    void aQuantityThatIsNoNumberIsNamedAtItsCell()
    {
        auto visit = std::make_unique<entry_screen::Visit>();
        QVERIFY(visit->start(
            [](SessionFixture &fixture) {
                if (!shop_session::start(fixture))
                    return false;
                PermissionCheckerView::setDefaultChecker([](const QStringList &) { return true; });
                return true;
            },
            routes::stockTransferOrder));
        QVERIFY(visit->resize());
        PageStack::push(routes::addStockTransferOrder, {});
        AddStockTransferOrderView *page = nullptr;
        QTRY_VERIFY(found(page, PageStack::navigator()->findChild<AddStockTransferOrderView *>()));
        AddSTOLargeScreenView *form = nullptr;
        QTRY_VERIFY(found(form, page->form()));
        auto *c = Container::find<AddStockTransferOrderController>();
        QVERIFY(c);
        QVERIFY(c->selectProductHandler(mat()));
        QVERIFY(c->confirmAddProductHandler(true));
        using Column = AddSTOLargeScreenView::Column;
        EntryTableBase *table = form->lines();
        table->focusCell(0, int(Column::qty));
        QVERIFY(entry_screen::focusIsOn(table, 0, int(Column::qty)));
        entry_screen::type(u"."_s, Qt::Key_Tab);
        const auto under = [&] {
            QStringList texts;
            if (QWidget *cell = table->cellInput(0, int(Column::qty)))
                for (const CustomText *text : cell->parentWidget()->findChildren<CustomText *>())
                    texts.append(text->text());
            return texts;
        };
        QTRY_VERIFY2(under().contains(u"Enter a valid number in Qty"_s),
                     qPrintable(under().join(u" | "_s)));
    }

    void leavingTheScreen()
    {
        auto visit = std::make_unique<entry_screen::Visit>();
        QVERIFY(visit->start(
            [](SessionFixture &fixture) {
                if (!shop_session::start(fixture))
                    return false;
                PermissionCheckerView::setDefaultChecker([](const QStringList &names) {
                    const SessionState *session = SessionState::instance();
                    return session && session->handlePermissionCheck(names);
                });
                return true;
            },
            routes::stockTransferOrder));
        visit->navigator->resize(1366, 768);
        PageStack::push(routes::addStockTransferOrder, {});
        AddStockTransferOrderView *page = nullptr;
        QTRY_VERIFY(found(page, PageStack::navigator()->findChild<AddStockTransferOrderView *>()));
        QVERIFY(page->gate()->child());
        AddSTOLargeScreenView *form = nullptr;
        QTRY_VERIFY(found(form, page->form()));
        auto *c = Container::find<AddStockTransferOrderController>();
        QVERIFY(c);
        QVERIFY(c->selectProductHandler(mat()));
        QVERIFY(c->confirmAddProductHandler(true));
        form->requestLeave();
        CustomDialogue *question = nullptr;
        QTRY_VERIFY(found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)));
        QVERIFY(question->findChildren<QWidget *>().size() > 0);
        dialog_test::button(question, u"No"_s)->click();
        QTRY_VERIFY(!dialog_test::surface(u"confirmationPopupDialogue"_s));
        QCOMPARE(PageStack::navigator()->findChild<AddStockTransferOrderView *>(), page);
        QCOMPARE(c->itemLines.size(), 1);
        form->totals()->cancelButton()->click();
        QTRY_VERIFY(!PageStack::navigator()->findChild<AddStockTransferOrderView *>());
        PermissionCheckerView::setDefaultChecker({});
    }
};

ORVANE_TEST_MAIN(TstStoEntry)
#include "tst_sto_entry.moc"
