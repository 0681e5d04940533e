// A stock journal's delivery challan: the sale each copy kind prints (a table of cases), the
// generated location as its customer, the copies rendered in the order they were ticked with a
// newer choice taking over from an older rendering, the PDF opened under its name, one print
// job per copy, and the copies read back by pdftotext showing their print type.
#include "app/data/models/template_widget_model_v2.h"
#include "app/helpers/design_studio/template_helper/pdf/page_format.h"
#include "app/helpers/template_helper/template_dispatch.h"
#include "app/modules/stock_journal/controllers/delivery_challan.h"
#include "app/modules/stock_journal/widgets/print_challan_view.h"
#include "app/session/pdf_asset_store.h"
#include "app/session/print_template_store.h"
#include "support/outside_readers.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>
#include <QCoroTimer>

using namespace Qt::StringLiterals;
using design_studio::PrintTypeModel;

namespace {

PrintTypeModel challanKind(const QString &label)
{
    for (const PrintTypeModel &k : design_studio::challanTypes())
        if (k.label == label)
            return k;
    return {};
}

stock_journal_voucher_model::ItemLine challanItem(const QString &type, double quantity,
                                                  double price)
{
    stock_journal_voucher_model::ItemLine line;
    line.actionType = type;
    ProductModel p;
    p.id = type;
    p.name = type + u" item"_s;
    line.product = p;
    line.quantity = quantity;
    line.unitPrice = price;
    return line;
}

StockJournalVoucherModel challanJournal(const QString &generatedAt = u"L2"_s)
{
    StockJournalVoucherModel v;
    v.id = u"J1"_s;
    v.voucherNo = u"SJ-1"_s;
    v.consumedLocation = u"L1"_s;
    v.generatedLocation = generatedAt;
    v.totalConsumedValue = 30;
    v.totalGeneratedValue = 50;
    v.itemLines = {challanItem(u"Consumed"_s, 3, 10), challanItem(u"Generated"_s, 5, 10)};
    return v;
}

QList<LocationModel> challanLocations(bool withAddress)
{
    LocationModel main;
    main.id = u"L1"_s;
    main.name = u"Main Shop"_s;
    LocationModel branch;
    branch.id = u"L2"_s;
    branch.name = u"Kochi Branch"_s;
    branch.taxNo = u"32ABCDE1234F1Z5"_s;
    if (withAddress) {
        location_model::Address a;
        a.buildingNo = u"12"_s;
        a.address1 = u"MG Road"_s;
        a.landmark = u"Near Bus Stand"_s;
        a.state = u"Kerala"_s;
        a.stateCode = u"32"_s;
        a.pincode = 682001;
        branch.address = a;
    }
    return {main, branch};
}

QString challanPdfText(const QByteArray &bytes)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(u"copy.pdf"_s));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    file.close();
    return QString::fromUtf8(outside_readers::run(QStandardPaths::findExecutable(u"pdftotext"_s),
                                                  {u"-layout"_s, file.fileName(), u"-"_s})
                                 .out);
}

// A copy whose bytes name its print type, ready after `delayMs`.
QCoro::Task<design_studio::invoice_v2::InvoiceDesign> challanCopy(QString printType, int delayMs)
{
    if (delayMs > 0) {
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(delayMs);
        co_await timer;
    }
    co_return design_studio::invoice_v2::InvoiceDesign{printType.toUtf8(), {}};
}

} // namespace

class TstDeliveryChallan : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    void saveTemplates(QList<TemplateModel> templates, const QString &byDefault)
    {
        PrintTemplateStore *store = PrintTemplateStore::instance();
        store->invoiceTemplateList.assign(std::move(templates));
        store->defaultInvoiceTemplateId = byDefault;
    }
    static TemplateModel plainTemplate(const QString &id)
    {
        TemplateModel t;
        t.id = id;
        t.title = u"Template "_s + id;
        return t;
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(shop_session::start(*m_fixture));
        m_fixture->session().locations.assign(challanLocations(true));
        saveTemplates({plainTemplate(u"T1"_s), plainTemplate(u"T2"_s)}, u"T2"_s);
    }
    void cleanup() { m_fixture.reset(); }

    // What each copy lists and totals.
    void eachCopyPrintsItsSale_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("generatedAt");
        QTest::addColumn<QList<double>>("quantities");
        QTest::addColumn<QList<double>>("prices");
        QTest::addColumn<double>("total");
        QTest::newRow("the report: consumed negative, two locations")
            << u"As Report"_s << u"L2"_s << QList<double>{-3, 5} << QList<double>{-10, 10} << 30.0;
        QTest::newRow("a delivery challan leaves the consumed lines out")
            << u"Delivery Challan"_s << u"L2"_s << QList<double>{5} << QList<double>{10} << 30.0;
        QTest::newRow("one location: generated less consumed")
            << u"Customer"_s << u"L1"_s << QList<double>{5} << QList<double>{10} << 20.0;
    }
    void eachCopyPrintsItsSale()
    {
        QFETCH(QString, kind);
        QFETCH(QString, generatedAt);
        QFETCH(QList<double>, quantities);
        QFETCH(QList<double>, prices);
        QFETCH(double, total);
        const SaleModel sale = DeliveryChallan::getSaleData(
            challanJournal(generatedAt), challanKind(kind), challanLocations(true));
        QList<double> q;
        QList<double> p;
        for (const sale_model::ItemLine &line :
             sale.itemLines.value_or(QList<sale_model::ItemLine>{})) {
            q.append(line.quantity);
            p.append(line.unitPrice);
        }
        QCOMPARE(q, quantities);
        QCOMPARE(p, prices);
        QCOMPARE(sale.finalTotal, total);
        QCOMPARE(sale.taxableValue, total);
        QCOMPARE(sale.invoiceNo, u"SJ-1"_s);
        QCOMPARE(sale.location, u"L1"_s);
        QCOMPARE(sale.status, u"final"_s);
        QCOMPARE(sale.paymentStatus, u"due"_s);
        QCOMPARE(sale.saleType, u"Sales"_s);
    }

    // The generated location is the customer; without an address only the separators stay.
    void theGeneratedLocationIsTheCustomer()
    {
        const SaleModel sale = DeliveryChallan::getSaleData(
            challanJournal(), challanKind(u"Customer"_s), challanLocations(true));
        QCOMPARE(sale.customer->name, u"Kochi Branch"_s);
        QCOMPARE(sale.customer->gstin, u"32ABCDE1234F1Z5"_s);
        QCOMPARE(sale.customer->address->address, u"12 - MG Road, , Near Bus Stand"_s);
        QCOMPARE(sale.customer->address->state, u"Kerala"_s);
        QCOMPARE(sale.customer->address->pinCode, 682001);
        const SaleModel bare = DeliveryChallan::getSaleData(
            challanJournal(), challanKind(u"Customer"_s), challanLocations(false));
        QCOMPARE(bare.customer->address->address, u" - , , "_s);
        QVERIFY(!bare.customer->address->state);
        QVERIFY(!bare.customer->address->pinCode);
    }

    // The first challan renders "As Report" with the default template; "Transport" then
    // "Customer" render in that order after it and the last is what is previewed; a choice made
    // while an older rendering runs is the only one that fills the copies.
    void copiesRenderInOrderAndTheLatestChoiceWins()
    {
        DeliveryChallan challan;
        QStringList renderedWith;
        int delay = 0;
        challan.render = [&](TemplateModel t, SaleModel, QString printType) {
            renderedWith.append(t.id.value_or(QString()));
            return challanCopy(printType, delay);
        };
        QCOMPARE(challan.selectedPrintTypes.size(), 1);
        QCOMPARE(challan.selectedPrintTypes.at(0).value, u"Stock Journal"_s);
        QCOMPARE(challan.selectedDesign(), u"T2"_s);
        QCoro::waitFor(challan.changeDesignHandler(challanJournal()));
        QCOMPARE(challan.challanPdfs.get(), QList<QByteArray>{"Stock Journal"});
        QCOMPARE(renderedWith, QStringList{u"T2"_s});

        delay = 30;
        challan.toggle(challanJournal(), challanKind(u"Transport"_s), true);
        challan.toggle(challanJournal(), challanKind(u"Customer"_s), true);
        QTRY_COMPARE(challan.challanPdfs.size(), 3);
        QTest::qWait(100);
        QCOMPARE(challan.challanPdfs.get(),
                 (QList<QByteArray>{"Stock Journal", "Transport Copy", "Original for recipient"}));

        // No kind: nothing to show, and Print says so.
        PrintChallanView view(challan, challanJournal());
        for (int i = 0; i < int(design_studio::challanTypes().size()); ++i)
            view.kind(i).setValue(false);
        QTRY_COMPARE(view.message(), u"Please select any challan type"_s);
        m_fixture->toasts().clear();
        QCoro::waitFor(challan.challanPrintHandler(challanJournal()));
        QCOMPARE(m_fixture->toasts().texts(),
                 QStringList{u"Please select atleast one print type"_s});
    }

    // "Open PDF" shares the last copy under the journal's number; "Print" makes one job per
    // copy, in order, with the chosen template.
    void theChallanIsOpenedAndPrinted()
    {
        DeliveryChallan challan;
        challan.render = [](TemplateModel, SaleModel, QString printType) {
            return challanCopy(printType, 0);
        };
        QList<std::pair<QString, QByteArray>> shared;
        challan.share = [&](const QByteArray &pdf, const QString &name) {
            shared.append({name, pdf});
        };
        QStringList jobs;
        challan.print = [&](SaleModel sale, QString design,
                            QString printType) -> QCoro::Task<bool> {
            jobs.append(design + u":"_s + printType + u":"_s +
                        QString::number(sale.itemLines->size()));
            co_return true;
        };
        challan.openPdfHandler(u"SJ-1"_s);
        QVERIFY(shared.isEmpty());
        challan.chooseDesign(challanJournal(), u"T1"_s);
        challan.toggle(challanJournal(), challanKind(u"Delivery Challan"_s), true);
        QTRY_COMPARE(challan.challanPdfs.size(), 2);
        challan.openPdfHandler(u"SJ-1"_s);
        QCOMPARE(shared.size(), 1);
        QCOMPARE(shared.first().first, u"Delivery Challan-SJ-1.pdf"_s);
        QCOMPARE(shared.first().second, QByteArray("Delivery Challan"));
        QCoro::waitFor(challan.challanPrintHandler(challanJournal()));
        QCOMPARE(jobs, (QStringList{u"T1:Stock Journal:2"_s, u"T1:Delivery Challan:1"_s}));
    }

    // Each copy from a real template, read back: it shows its own print type.
    void eachCopyReadsBackWithItsPrintType()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("poppler-utils are needed");
        QStandardPaths::setTestModeEnabled(true);
        PdfAssetStore::instance()->getInvoiceFonts();
        PdfAssetStore::instance()->getInvoiceIcons();
        TemplateModel t = plainTemplate(u"T3"_s);
        t.type = u"Invoice"_s;
        t.version = 2;
        t.pageFormat = u"A4"_s;
        t.widgetLinesV2 = templateWidgetModelsV2FromJson(
            R"([{"id":"p","type":"text","title":"Copy:","value":"$printType"}])");
        saveTemplates({t}, u"T3"_s);
        DeliveryChallan challan;
        challan.toggle(challanJournal(), challanKind(u"Transport"_s), true);
        QTRY_COMPARE_WITH_TIMEOUT(challan.challanPdfs.size(), 2, 20000);
        QVERIFY(challanPdfText(challan.challanPdfs.at(0)).contains(u"Stock Journal"_s));
        QVERIFY(challanPdfText(challan.challanPdfs.at(1)).contains(u"Transport Copy"_s));
    }
};

ORVANE_TEST_MAIN(TstDeliveryChallan)
#include "tst_delivery_challan.moc"
