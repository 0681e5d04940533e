// "/purchase-detail": the voucher it loads (and a return's purchase), the lines grid with its
// batch sub-rows, what the layouts show, the "Action" menu, the export and the deletes.
#include "../purchase_detail/purchase_detail_visit.h"
#include "app/core/event_hub.h"
#include "app/modules/purchase_detail/controllers/purchase_detail_controller.h"
#include "app/modules/purchase_detail/purchase_detail_screens.h"
#include "app/modules/purchase_detail/views/purchase_detail_view.h"
#include "app/modules/purchases/purchase_events.h"
#include "app/modules/sales/sales_test_support.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/buttons/popmenu_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/look_test_support.h"
#include "support/detail_page_shown.h"
#include "support/look_visit.h"
#include "support/outside_readers.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using detail_shown::parts;
using namespace purchase_detail_test;
using purchase_model::ItemLine;

namespace {

ProductVariationModel batch(const QString &subSku, const QString &size, std::optional<QDate> expiry)
{
    ProductVariationModel b;
    b.subSku = subSku;
    product_variation_model::Variation v;
    VariationModel type;
    type.name = u"Size"_s;
    v.id = type;
    v.value = size;
    b.variation1 = v;
    b.mrpInc = 360;
    b.salePriceInc = 310;
    if (expiry)
        b.expiresOn = DateTimeValue::local(QDateTime(*expiry, QTime(0, 0)));
    return b;
}

ItemLine line(const QString &id, const QString &name, double qty, double inc, bool batches = false)
{
    ItemLine l;
    l.id = id;
    ProductModel product;
    product.name = name;
    product.sku = u"SKU-"_s + name;
    if (batches)
        product.variationLines = QList<ProductVariationModel>{ProductVariationModel{}};
    l.product = product;
    l.qty = qty;
    l.unitPriceIncTax = inc;
    l.unitPriceExcTax = inc - 1;
    l.unitMrp = inc + 5;
    return l;
}

PurchaseModel purchaseWithBatches(const std::function<void(PurchaseModel &)> &shape = {})
{
    PurchaseModel p;
    p.id = u"p1"_s;
    p.voucherNo = u"PUR-0001"_s;
    p.type = u"Purchase"_s;
    p.gstType = u"LGST"_s;
    p.location = u"L1"_s;
    p.finalTotal = 1250;
    p.dueAmount = 250;
    p.paymentStatus = u"due"_s;
    p.purchaseDate = DateTimeValue::local(QDateTime(QDate(2025, 3, 5), QTime(14, 7)));
    AccountModel supplier;
    supplier.id = u"S1"_s;
    supplier.name = u"Western Ghats Spice"_s;
    p.supplier = supplier;
    ItemLine towels = line(u"l1"_s, u"Towel"_s, 5, 157.5, true);
    towels.variations = QList<ProductVariationModel>{batch(u"TWL-M"_s, u"M"_s, std::nullopt),
                                                     batch(u"TWL-L"_s, u"L"_s, QDate(2025, 3, 5))};
    towels.variationLines = {{u"b1"_s, 2}, {u"b2"_s, 3}};
    ItemLine pepper = line(u"l2"_s, u"Pepper"_s, 2, 10.5);
    // A line that carries batches of a product that keeps none shows no sub-rows.
    pepper.variations = QList<ProductVariationModel>{batch(u"X"_s, u"S"_s, std::nullopt)};
    p.itemLines = QList<ItemLine>{towels, pepper};
    if (shape)
        shape(p);
    return p;
}

QStringList column(const QList<PurchaseDetailRow> &rows, QString PurchaseDetailRow::*member)
{
    QStringList out;
    for (const PurchaseDetailRow &r : rows)
        out.append(r.*member);
    return out;
}

} // namespace

class TstPurchaseDetail : public QObject
{
    Q_OBJECT

    DetailVisit m_visit;

    PurchaseDetailController *controller() const { return m_visit.controller(); }
    PurchaseDetailView *open(const QString &id, QSize size = QSize(1366, 768))
    {
        return m_visit.open(routes::purchaseDetail, id, size);
    }

private Q_SLOTS:
    void initTestCase() { registerPurchaseDetailScreens(); }
    void init()
    {
        QVERIFY(
            m_visit.start<PurchaseDetailController>(u"purchase/single"_s, purchaseWithBatches()));
    }
    void cleanup() { m_visit.stop(); }

    void anIdIsRequired()
    {
        QVERIFY(open(QString()));
        QTRY_COMPARE(m_visit.session.toasts().texts(), QStringList{u"Id is required"_s});
        QVERIFY(m_visit.singles().isEmpty());
    }

    // A load that failed is told once, in the server's words; a return's purchase that failed to
    // load is not told (the return shows without it).
    void aFailedLoadIsToldOnce()
    {
        m_visit.session.server().onJson(u"GET"_s, u"purchase/single"_s, 500,
                                        R"({"response":"Server down"})");
        QVERIFY(open(u"p1"_s));
        QTRY_VERIFY(controller()->purchase.error());
        QTRY_VERIFY(!m_visit.session.toasts().isEmpty());
        QCOMPARE(m_visit.session.toasts().texts(), QStringList{u"Server down"_s});
    }

    // A purchase is asked once; a return asks for its purchase too, unless it names none.
    void whatIsAsked_data()
    {
        QTest::addColumn<bool>("isReturn");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("queries");
        QTest::addColumn<QString>("title");
        QTest::newRow("a purchase")
            << false << QString() << QStringList{u"id=p1"_s} << u"Purchase"_s;
        QTest::newRow("a return") << true << u"p0"_s << QStringList{u"id=p1"_s, u"id=p0"_s}
                                  << u"Purchase Return"_s;
        QTest::newRow("a return of no purchase")
            << true << QString() << QStringList{u"id=p1"_s} << u"Purchase Return"_s;
    }
    void whatIsAsked()
    {
        QFETCH(bool, isReturn);
        QFETCH(QString, source);
        QFETCH(QStringList, queries);
        QFETCH(QString, title);
        m_visit.answer(purchaseWithBatches([&](PurchaseModel &p) {
            p.isPurchaseReturn = isReturn;
            if (!source.isEmpty())
                p.ogPurchaseId = source;
        }));
        PurchaseDetailView *view = open(u"p1"_s);
        QVERIFY(view);
        QCOMPARE(m_visit.singleQueries(queries.size()), queries);
        QCOMPARE(view->title(), title);
        QCOMPARE(view->actionMenuTitles().size(), isReturn ? 4 : 6);
        QCOMPARE(view->actionMenuTitles().last(), u"Print/Share (80MM)"_s);
    }

    // Lines, then their batches as "1.1", "1.2" with the batch's values and expiry; the switch
    // takes the sub-rows away; the grid is 50 a row and its head high.
    void linesAndBatches()
    {
        PurchaseDetailView *view = open(u"p1"_s);
        QVERIFY(view);
        PurchaseDetailController *c = controller();
        QCOMPARE(column(c->rows, &PurchaseDetailRow::sn),
                 (QStringList{u"1"_s, u"1.1"_s, u"1.2"_s, u"2"_s}));
        QCOMPARE(column(c->rows, &PurchaseDetailRow::id),
                 (QStringList{u"l1"_s, QString(), QString(), u"l2"_s}));
        QCOMPARE(c->rows[2].item, u" Size: L   Expires On: 05-03-2025"_s);
        QCOMPARE(c->rows[1].qty, std::optional(2.0));
        QCOMPARE(c->rows[1].lineTotal, std::optional(0.0));
        QCOMPARE(c->rows[3].lineTotal, std::optional(21.0));
        auto *grid = view->findChild<RecordGrid<PurchaseDetailRow> *>(u"purchaseLines"_s);
        QVERIFY(grid);
        QCOMPARE(grid->height(), 270);
        const QVariant shade = grid->model()->data(grid->model()->index(1, 1), Qt::BackgroundRole);
        QCOMPARE(shade.value<QBrush>().color(), ThemeHelper::roles().primaryTint10);
        QVERIFY(!grid->model()->data(grid->model()->index(0, 1), Qt::BackgroundRole).isValid());

        view->variationsSwitch()->setChecked(false);
        QCOMPARE(column(c->rows, &PurchaseDetailRow::sn), (QStringList{u"1"_s, u"2"_s}));
        QTRY_COMPARE(view->findChild<RecordGrid<PurchaseDetailRow> *>(u"purchaseLines"_s)
                         ->model()
                         ->rowCount(),
                     2);
    }

    // The large layout's fields; the small one's GST type is the voucher's.
    void fields_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::newRow("large gst") << QSize(1366, 768) << u"GST Type"_s << u"LGST"_s;
        QTest::newRow("large paid") << QSize(1366, 768) << u"Paid Amount"_s << u"0.00"_s;
        QTest::newRow("large location") << QSize(1366, 768) << u"Location"_s << u"Kozhikode Main"_s;
        QTest::newRow("small gst") << QSize(700, 900) << u"GST Type :"_s << u"LGST"_s;
        QTest::newRow("small grand") << QSize(700, 900) << u"Grand Total"_s << u"1250.00"_s;
    }
    void fields()
    {
        QFETCH(QSize, size);
        QFETCH(QString, label);
        QFETCH(QString, value);
        PurchaseDetailView *view = open(u"p1"_s, size);
        QVERIFY(view);
        QTRY_COMPARE(view->fieldText(label), value);
    }

    // The lines' workbook under the voucher's title, without a "Total:" row.
    void theWorkbook()
    {
        PurchaseDetailView *view = open(u"p1"_s);
        QVERIFY(view);
        QTemporaryDir folder;
        const QString path = DetailVisit::workbook(view, folder);
        QVERIFY2(path.endsWith(u"-Reports-Purchase #PUR-0001.xlsx"_s), qPrintable(path));
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        QStringList values;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            values.append(it.value()[u"value"_s].toVariant().toString());
        QVERIFY(values.contains(u"1.2"_s));
        QVERIFY(!values.contains(u"Total:"_s));
    }

    // A deleted voucher's page closes and the lists are told; a refused one stays.
    void deletes_data()
    {
        QTest::addColumn<bool>("isReturn");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("a purchase") << false << QStringList{u"Delete Purchase"_s} << true
                                    << u"purchase/p1"_s << QByteArray(R"({"id":"p1"})");
        QTest::newRow("a return") << true << QStringList{u"Delete Purchase Return"_s} << true
                                  << u"purchase/return"_s << QByteArray(R"({"_id":"p1"})");
        QTest::newRow("a return without the right")
            << true << QStringList{} << false << QString() << QByteArray();
    }
    void deletes()
    {
        QFETCH(bool, isReturn);
        QFETCH(QStringList, rights);
        QFETCH(bool, asked);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        m_visit.answer(
            purchaseWithBatches([&](PurchaseModel &p) { p.isPurchaseReturn = isReturn; }));
        m_visit.session.server().onJson(u"DELETE"_s, u"purchase/*"_s, 200, R"({"success":true})");
        m_visit.session.signInAs(rights);
        QStringList told;
        QObject context;
        EventHub::subscribe<PurchaseDeletedEvent>(
            &context, [&told](const PurchaseDeletedEvent &e) { told.append(e.id); });
        PageStack::push(routes::purchases);
        QVERIFY(open(u"p1"_s));
        PurchaseDetailController *c = controller();
        QCoro::connect(isReturn ? c->deleteReturnVoucherHandler() : c->deleteHandler(), this,
                       [] {});
        CustomDialogue *question = dialog_test::surface(u"confirmationPopupDialogue"_s);
        QCOMPARE(bool(question), asked);
        if (!asked) {
            QTRY_COMPARE(m_visit.session.toasts().texts().last(),
                         u"You Are Not Authorized For This"_s);
            QCOMPARE(PageStack::current(), routes::purchaseDetail.toString());
            return;
        }
        dialog_test::button(question, u"Yes"_s)->click();
        QTRY_COMPARE(m_visit.session.requestsTo(u"DELETE"_s, path).size(), 1);
        QCOMPARE(m_visit.session.requestsTo(u"DELETE"_s, path).first().body, body);
        QTRY_COMPARE(told, QStringList{u"p1"_s});
        QTRY_VERIFY(PageStack::current() != routes::purchaseDetail.toString());
    }

    // Only the latest load's reply is shown, however the replies arrive.
    void theLatestLoadCounts()
    {
        PurchaseDetailView *view = open(u"p1"_s);
        QVERIFY(view);
        PurchaseDetailController *c = controller();
        m_visit.answer(purchaseWithBatches([](PurchaseModel &p) { p.voucherNo = u"SLOW"_s; }), 400);
        const qsizetype asked = m_visit.singles().size();
        c->purchase.reload();
        QTRY_COMPARE(m_visit.singles().size(), asked + 1);
        m_visit.answer(purchaseWithBatches([](PurchaseModel &p) { p.voucherNo = u"FAST"_s; }));
        c->purchase.reload();
        QTRY_COMPARE(c->purchase().voucherNo, std::optional(u"FAST"_s));
        QVERIFY(!c->purchase.isLoading());
        QTest::qWait(600);
        QCOMPARE(c->purchase().voucherNo, std::optional(u"FAST"_s));
    }

    // Everything the page shows and offers, for a purchase and a return at both widths: the
    // labelled values in their order, the links, the title bar, the "Action" menu, the small
    // window's sheet and the bar along its foot.
    void whatThePageShows_data()
    {
        QTest::addColumn<bool>("isReturn");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QStringList>("bar");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QStringList>("sheet");
        QTest::newRow("purchase 1366x768")
            << false << QSize(1366, 768)
            << parts(
                   u"Voucher No = PUR-0001|Date = 05-03-2025|Reference No = INV-77|Type = Purchase"
                   u"|GST Type = LGST|Supplier = Western Ghats Spice|Phone No = N/A"
                   u"|Location = Kozhikode Main|Added BY = |Staff Note = Check the seals"
                   u"|Total Amount = 1250.00|Total Qty = 7.0|Discount = |Taxable Amount = "
                   u"|Tax Amount = |Grand Total = 1250.00| = |Payable Amount = 1250.00"
                   u"|Paid Amount = 800.50|Due Amount  = 250.00|Returned = 0.00"
                   u"|Payment Status = DUE| = "_s)
            << parts(u"Western Ghats Spice|PAY-1"_s)
            << parts(u"Refresh|Add Payment|PDF|Excel|[Show Variations Info:]|Action menu"_s)
            << parts(u"Edit|Delete|Print Label|Purchase Return|Print/Share|Print/Share (80MM)"_s)
            << parts(u"Export to PDF|Export to Excel|Show Variations Info|Edit|Delete|Print Label"
                     u"|Purchase Return|Print/Share|Print/Share (80MM)"_s);
        QTest::newRow("purchase 700x900")
            << false << QSize(700, 900)
            << parts(u"Voucher No : = PUR-0001|Date : = 05-03-2025|Reference No : = INV-77"
                     u"|Type : = PURCHASE|GST Type : = LGST|Supplier : = Western Ghats Spice"
                     u"|Phone No : = N/A|Added By : = |Location : = Kozhikode Main"
                     u"|Staff Note : = Check the seals|Total Amount = 1250.00|Total Qty = 7.0"
                     u"|Discount = |Total Tax Amount = |Grand Total = 1250.00"
                     u"|Payable Amount = 1250.00|Paid Amount = 800.50|Due Amount = 250.00"
                     u"|Payment Status = DUE"_s)
            << QStringList() << parts(u"Refresh|Add Payment|more"_s) << QStringList()
            << parts(u"Export to PDF|Export to Excel|Show Variations Info|Edit|Delete|Print Label"
                     u"|Purchase Return|Print/Share|Print/Share (80MM)"_s);
        QTest::newRow("return 1366x768")
            << true << QSize(1366, 768)
            << parts(
                   u"Voucher No = PUR-0001|Date = 05-03-2025|Reference No = INV-77|Type = Purchase"
                   u"|GST Type = LGST|Supplier = Western Ghats Spice|Phone No = N/A"
                   u"|Location = Kozhikode Main|Added BY = |Staff Note = Check the seals"
                   u"|Total Amount = 1250.00|Total Qty = 7.0|Discount = |Taxable Amount = "
                   u"|Tax Amount = |Grand Total = 1250.00| = |Payable Amount = 1250.00"
                   u"|Paid Amount = 800.50|Due Amount  = 250.00|Returned = 0.00"
                   u"|Payment Status = DUE| = "_s)
            << parts(u"Western Ghats Spice|PAY-1"_s)
            << parts(u"Refresh|Add Payment|PDF|Excel|[Show Variations Info:]|Action menu"_s)
            << parts(u"Edit|Delete|Print/Share|Print/Share (80MM)"_s)
            << parts(u"Export to PDF|Export to Excel|Show Variations Info|Edit|Delete|Print/Share"
                     u"|Print/Share (80MM)"_s);
        QTest::newRow("return 700x900")
            << true << QSize(700, 900)
            << parts(u"Voucher No : = PUR-0001|Date : = 05-03-2025|Reference No : = INV-77"
                     u"|Type : = PURCHASE|GST Type : = LGST|Supplier : = Western Ghats Spice"
                     u"|Phone No : = N/A|Added By : = |Location : = Kozhikode Main"
                     u"|Staff Note : = Check the seals|Total Amount = 1250.00|Total Qty = 7.0"
                     u"|Discount = |Total Tax Amount = |Grand Total = 1250.00"
                     u"|Payable Amount = 1250.00|Paid Amount = 800.50|Due Amount = 250.00"
                     u"|Payment Status = DUE"_s)
            << QStringList() << parts(u"Refresh|Add Payment|more"_s) << QStringList()
            << parts(u"Export to PDF|Export to Excel|Show Variations Info|Edit|Delete|Print/Share"
                     u"|Print/Share (80MM)"_s);
    }
    void whatThePageShows()
    {
        QFETCH(bool, isReturn);
        QFETCH(QSize, size);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, links);
        QFETCH(QStringList, bar);
        QFETCH(QStringList, menu);
        QFETCH(QStringList, sheet);
        m_visit.answer(purchaseWithBatches([&](PurchaseModel &p) {
            p.isPurchaseReturn = isReturn;
            TransactionModel cash;
            cash.amount = 700;
            cash.date = DateTimeValue::local(QDateTime(QDate(2025, 3, 6), QTime(10, 5)));
            TransactionModel bank;
            bank.amount = 100.5;
            bank.type = u"payment"_s;
            bank.transactionNo = u"PAY-1"_s;
            bank.parentVoucher = u"v1"_s;
            bank.description = u"Part paid"_s;
            p.paymentLines = QList<TransactionModel>{cash, bank};
            p.staffNote = u"Check the seals"_s;
            p.refNo = u"INV-77"_s;
        }));
        PurchaseDetailView *view = open(u"p1"_s, size);
        QVERIFY(view);
        QTRY_COMPARE(view->isSmall(), size.width() < 768);
        QStringList shownLinks;
        for (const LinkText *link : view->content()->findChildren<LinkText *>())
            if (link->isVisibleTo(view))
                shownLinks.append(link->text());
        QCOMPARE(detail_shown::fields(*view), fields);
        QCOMPARE(shownLinks, links);
        QCOMPARE(detail_shown::bar(*view), bar);
        QCOMPARE(detail_shown::menu(*view), menu);
        QCOMPARE(detail_shown::sheet(*view), sheet);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        m_visit.answer(purchaseWithBatches());
        QVERIFY(open(u"p1"_s, size));
        {
            const QString missing = look_test::missingFrom(
                m_visit.navigator.get(), {u"PUR-0001"_s, u"Western Ghats Spice"_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
        look_visit::picture(m_visit.navigator.get(), u"purchase_detail"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstPurchaseDetail)
#include "tst_purchase_detail.moc"
