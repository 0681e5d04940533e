// "/sale-detail": the sale or return it loads, what each layout shows of it, its actions (the
// link, the exports, the deletes) and the tax summary's figures.
#include "app/core/event_hub.h"
#include "app/helpers/sale_events.h"
#include "app/modules/sale_detail/controllers/sale_detail_controller.h"
#include "app/modules/sale_detail/sale_detail_screens.h"
#include "app/modules/sale_detail/views/sale_detail_view.h"
#include "app/modules/sales/sales_test_support.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/buttons/popmenu_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/pdf_export_view.h"
#include "app/widgets/line_data_widget.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/tax_summary_table.h"
#include "support/detail_page_shown.h"
#include "support/outside_readers.h"
#include "support/test_main.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using detail_shown::parts;
using sale_model::ItemLine;

namespace {

ItemLine line(const QString &name, double quantity, double price, double tax = 0)
{
    ItemLine l;
    ProductModel product;
    product.id = u"p-"_s + name;
    product.name = name;
    product.sku = u"SKU-"_s + name;
    l.product = product;
    l.quantity = quantity;
    l.unitPrice = price;
    l.unitPriceIncTax = price;
    l.unitPriceExcTax = price - tax;
    l.unitMrp = price + 10;
    l.itemTax = tax * quantity;
    return l;
}

sale_model::TaxData gstBlock()
{
    sale_model::TaxData tax;
    tax.totalTaxableAmount = 1000;
    tax.totalTaxAmount = 180;
    tax.taxIdSummary = {{u"6205"_s, 18.0, 1000.0, 180.0}};
    tax.taxLines = {{u"SGST"_s, 90.0, 9.0}, {u"CGST"_s, 90.0, 9.0}};
    tax.customerTreatment = u"B2C"_s;
    return tax;
}

SaleModel detailSale()
{
    return sampleSale(12, [](SaleModel &s) {
        s.invoiceNo = u"INV-12"_s;
        s.gstType = u"LGST"_s;
        s.taxData = gstBlock();
        s.itemLines = QList<ItemLine>{line(u"Tea"_s, 2, 59), line(u"Rice"_s, 1, 420),
                                      line(u"Pepper"_s, 3, 210), line(u"Salt"_s, 1, 20)};
        TransactionModel cash;
        cash.amount = 700;
        TransactionModel bank;
        bank.amount = 100.5;
        bank.type = u"receipt"_s;
        bank.transactionNo = u"RCT-1"_s;
        bank.parentVoucher = u"v1"_s;
        s.paymentLines = QList<TransactionModel>{cash, bank};
        s.refNo = u"PO-7"_s;
    });
}

SaleModel detailReturn()
{
    return sampleSale(3, [](SaleModel &s) {
        s.id = u"r3"_s;
        s.invoiceNo = u"SR-3"_s;
        s.isSaleReturn = true;
        s.saleType = u"Return"_s;
        s.ogSaleId = codec::Box<SaleModel>(sampleSale(1));
    });
}

} // namespace

class TstSaleDetail : public QObject
{
    Q_OBJECT

    SalesSession m_session;
    std::unique_ptr<AppNavigator> m_navigator;

    SaleDetailView *open(const QString &id, QSize size = QSize(1366, 768))
    {
        m_navigator->resize(size);
        PageStack::push(routes::saleDetail, {id});
        auto *view = m_navigator->findChild<SaleDetailView *>();
        if (view && !id.isEmpty())
            (void)QTest::qWaitFor([] {
                auto *c = Container::find<SaleDetailController>();
                return c && c->sale.hasLoaded() && !c->sale.isLoading();
            });
        return view;
    }
    SaleDetailController *controller() const { return Container::find<SaleDetailController>(); }

private Q_SLOTS:
    void initTestCase() { registerSaleDetailScreens(); }
    void init()
    {
        QVERIFY(m_session.start());
        m_session.server().onJson(u"GET"_s, u"sale/detail"_s, 200, saleDetailReply(detailSale()));
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->show();
    }
    void cleanup()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            top->reject();
        m_navigator.reset();
        m_session.stop();
    }

    // Without an id nothing is asked and the user is told.
    void anIdIsRequired()
    {
        PageStack::push(routes::sales);
        PageStack::push(routes::saleDetail);
        QTRY_COMPARE(m_session.toasts().texts(), QStringList{u"Id is required"_s});
        PageStack::back();
        m_session.toasts().clear();
        PageStack::push(routes::saleDetail, {u"  "_s});
        QTRY_COMPARE(m_session.toasts().texts(), QStringList{u"Id is required"_s});
        QVERIFY(m_session.requestsTo(u"GET"_s, u"sale/detail"_s).isEmpty());
    }

    // The sale by its id: the header panels, the lines (subtotal = quantity × price with tax,
    // 50 pixels a row under a 70-pixel head), the totals and payments, and the tax summary.
    void largeLayoutShowsTheSale()
    {
        SaleDetailView *view = open(u"s12"_s);
        QVERIFY(view);
        QCOMPARE(m_session.requestsTo(u"GET"_s, u"sale/detail"_s).first().rawQuery, u"id=s12"_s);
        QCOMPARE(view->title(), u"Sale "_s);
        QCOMPARE(view->fieldText(u"Invoice No"_s), u"INV-12"_s);
        QCOMPARE(view->fieldText(u"Reference No"_s), u"PO-7"_s);
        QCOMPARE(view->fieldText(u"Type"_s), u"Sale (B2C)"_s);
        QCOMPARE(view->fieldText(u"Location"_s), u"Kozhikode Main"_s);
        QCOMPARE(view->fieldText(u"Phone No"_s), u"9847012345"_s);
        QCOMPARE(view->fieldText(u"Total Amount"_s), u"1200.00"_s);
        QCOMPARE(view->fieldText(u"Total Quantity"_s), u"7.0"_s);
        QCOMPARE(view->fieldText(u"Paid Amount"_s), u"800.50"_s);
        QCOMPARE(view->fieldText(u"Payment Status"_s), u"PAID"_s);
        auto *lines = view->content()->findChild<DataGrid *>(u"saleLines"_s);
        QVERIFY(lines);
        QCOMPARE(lines->height(), 270);
        const int subTotal = lines->model()->columnOf(u"subTotal"_s);
        QCOMPARE(lines->model()->text(0, subTotal), u"118"_s);
        QCOMPARE(lines->model()->text(0, lines->model()->columnOf(u"sku"_s)), u"SKU-Tea ()"_s);
        QVERIFY(!lines->view()->isColumnHidden(lines->model()->columnOf(u"mrp"_s)));
        auto *tax = view->content()->findChild<TaxSummaryTable *>();
        QVERIFY(tax);
        QCOMPARE(tax->bodyRows().first(),
                 (QStringList{u"6205"_s, u"1000.00"_s, u"9.0%"_s, u"90.00"_s, u"9.00%"_s,
                              u"90.00"_s, u"180.00"_s}));
        QCOMPARE(view->actionMenuTitles().size(), 7);
    }

    // A return: its own title, its sale's number beside its own, the five-entry menu.
    void aReturnIsShownAsOne()
    {
        m_session.server().onJson(u"GET"_s, u"sale/detail"_s, 200, saleDetailReply(detailReturn()));
        SaleDetailView *view = open(u"r3"_s);
        QVERIFY(view);
        QCOMPARE(view->title(), u"Sale Return "_s);
        QCOMPARE(view->fieldText(u"Invoice No"_s), u"SR-3 (INV-1)"_s);
        QCOMPARE(view->fieldText(u"Type"_s), u"Sale Return"_s);
        QCOMPARE(view->actionMenuTitles(),
                 (QStringList{u"Edit"_s, u"Print Invoice"_s, u"Share PDF"_s, u"Delete"_s,
                              u"Preview PDF"_s}));
        QCOMPARE(controller()->exportTitle(), u"Sale Return #SR-3"_s);
        QVERIFY(!view->fieldLabels().contains(u"Tax Summary"_s));
    }

    // "Copy Link" puts the public invoice page of the sale's uId on the clipboard.
    void copyLink()
    {
        SaleDetailView *view = open(u"s12"_s);
        QVERIFY(view);
        AppConfig config = AppConfig::current();
        config.publicInvoiceBaseUrl = u"https://bill.example"_s;
        AppConfig::setCurrent(config);
        LinkText *copy = nullptr;
        for (LinkText *link : view->content()->findChildren<LinkText *>())
            if (link->text() == u"Copy Link"_s && link->isVisible())
                copy = link;
        QVERIFY(copy);
        copy->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"https://bill.example/invoice?id=U-12"_s);
        QCOMPARE(m_session.toasts().texts().last(), u"Invoice URL copied to clipboard"_s);
    }

    void deletes_data()
    {
        QTest::addColumn<SaleModel>("shown");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("sent");
        QTest::newRow("a sale without the right: told after the question")
            << detailSale() << QStringList{u"View All Sales"_s} << 1 << true << u"sale"_s << false;
        QTest::newRow("a sale with it")
            << detailSale() << QStringList{u"Delete Sales"_s} << 1 << true << u"sale"_s << true;
        QTest::newRow("a return without the right: told at once")
            << detailReturn() << QStringList{u"Delete Sales"_s} << 0 << false << u"sale/return"_s
            << false;
        QTest::newRow("a return with it") << detailReturn() << QStringList{u"Delete Sales Return"_s}
                                          << 1 << true << u"sale/return"_s << true;
    }
    // The right, the MPIN and the question in their order for each kind; a delete closes the
    // page and every list drops the document.
    void deletes()
    {
        QFETCH(SaleModel, shown);
        QFETCH(QStringList, rights);
        QFETCH(int, prompts);
        QFETCH(bool, asked);
        QFETCH(QString, path);
        QFETCH(bool, sent);
        m_session.server().onJson(u"GET"_s, u"sale/detail"_s, 200, saleDetailReply(shown));
        m_session.server().onJson(u"DELETE"_s, path, 200, R"({"success":true})");
        PageStack::push(routes::sales);
        SaleDetailView *view = open(*shown.id);
        QVERIFY(view);
        m_session.signInAs(rights, true);
        QStringList dropped;
        QObject listener;
        EventHub::subscribe<SaleDeletedEvent>(
            &listener, [&dropped](const SaleDeletedEvent &e) { dropped.append(e.id); });
        m_session.toasts().clear();
        QCoro::connect(shown.isSaleReturn ? controller()->deleteSaleReturnHandler()
                                          : controller()->deleteSaleHandler(),
                       this, [] {});
        QCOMPARE(m_session.prompts(), prompts);
        CustomDialogue *question = dialog_test::surface(u"confirmationPopupDialogue"_s);
        QCOMPARE(bool(question), asked);
        if (asked)
            dialog_test::button(question, u"Yes"_s)->click();
        if (sent) {
            QTRY_COMPARE(dropped, QStringList{*shown.id});
            QCOMPARE(m_session.requestsTo(u"DELETE"_s, path).first().body,
                     (u"{\"_id\":\""_s + *shown.id + u"\"}"_s).toUtf8());
            QTRY_COMPARE(m_navigator->currentRoute(), u"/sales"_s);
        } else {
            QTRY_COMPARE(m_session.toasts().texts(),
                         QStringList{u"You Are Not Authorized For This"_s});
            QVERIFY(m_session.requestsTo(u"DELETE"_s, path).isEmpty());
            QCOMPARE(m_navigator->currentRoute(), u"/sale-detail"_s);
            QCOMPARE(bool(dialog_test::surface(u"confirmationPopupDialogue"_s)), asked);
        }
    }

    // An edit of the sale shown, or a return of it, saved on another screen loads the sale
    // again; a save of another sale, or a new sale, loads nothing.
    void reloadsWhenItChangesElsewhere_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("this sale edited") << 0 << u"s12"_s << true << true;
        QTest::newRow("another sale edited") << 0 << u"s13"_s << true << false;
        QTest::newRow("a new sale") << 0 << u"s12"_s << false << false;
        QTest::newRow("a return of this sale") << 1 << u"s12"_s << false << true;
        QTest::newRow("a return of another sale") << 1 << u"s13"_s << false << false;
    }
    void reloadsWhenItChangesElsewhere()
    {
        QFETCH(int, event);
        QFETCH(QString, id);
        QFETCH(bool, edited);
        QFETCH(bool, reloads);
        QVERIFY(open(u"s12"_s));
        const qsizetype asked = m_session.requestsTo(u"GET"_s, u"sale/detail"_s).size();
        SaleModel saved = detailSale();
        saved.id = id;
        if (event == 0) {
            EventHub::publish(SaleSavedEvent{saved, edited});
        } else {
            SaleModel saleReturn = detailReturn();
            saleReturn.ogSaleId = codec::Box<SaleModel>(saved);
            EventHub::publish(SaleReturnSavedEvent{saleReturn, edited});
        }
        // A reload is waited for; that none comes can only be seen by waiting a while.
        if (reloads) {
            QTRY_COMPARE(m_session.requestsTo(u"GET"_s, u"sale/detail"_s).size(), asked + 1);
            QCOMPARE(m_session.requestsTo(u"GET"_s, u"sale/detail"_s).last().rawQuery, u"id=s12"_s);
        } else {
            QTest::qWait(200);
            QCOMPARE(m_session.requestsTo(u"GET"_s, u"sale/detail"_s).size(), asked);
        }
    }

    void itemTexts_data()
    {
        QTest::addColumn<ItemLine>("item");
        QTest::addColumn<QString>("text");
        QTest::newRow("no variation") << line(u"Tea"_s, 1, 10) << u"Tea      "_s;
        ItemLine shirt = line(u"Shirt"_s, 1, 100);
        ProductVariationModel batch;
        VariationModel size;
        size.name = u"Size"_s;
        VariationModel colour;
        colour.name = u"Colour"_s;
        batch.variation1 = product_variation_model::Variation{size, u"XL"_s};
        batch.variation2 = product_variation_model::Variation{colour, u"Blue"_s};
        shirt.variationId = batch;
        QTest::newRow("two variations") << shirt << u"Shirt \nSize: XL, Colour: Blue   "_s;
        ItemLine dated = line(u"Milk"_s, 1, 30);
        ProductVariationModel expiring;
        expiring.expiresOn = DateTimeValue::local(QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
        dated.variationId = expiring;
        dated.sellLineNote = u"Cold"_s;
        QTest::newRow("expiry and note") << dated << u"Milk    \nExpires on: 05-03-2026, Cold  "_s;
    }
    void itemTexts()
    {
        QFETCH(ItemLine, item);
        QFETCH(QString, text);
        QCOMPARE(SaleDetailController::itemText(item), text);
    }

    void taxSummary_data()
    {
        QTest::addColumn<bool>("local");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<sale_model::TaxData>("tax");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("total");
        QTest::newRow("within the state")
            << true << 2 << gstBlock()
            << QStringList{u"6205"_s,  u"1000.00"_s, u"9.0%"_s,  u"90.00"_s,
                           u"9.00%"_s, u"90.00"_s,   u"180.00"_s}
            << QStringList{u"Total"_s, u"1000.00"_s, {}, u"90.00"_s, {}, u"90.00"_s, u"180.00"_s};
        sale_model::TaxData igst = gstBlock();
        igst.taxLines = {{u"IGST"_s, 180.0, 18.0}};
        QTest::newRow("between states")
            << false << 2 << igst
            << QStringList{u"6205"_s, u"1000.00"_s, u"18.0%"_s, u"180.00"_s, {}, {}, u"180.00"_s}
            << QStringList{u"Total"_s, u"1000.00"_s, {}, u"180.00"_s, {}, u"0.00"_s, u"180.00"_s};
        sale_model::TaxData rounded;
        rounded.totalTaxableAmount = 12.5;
        rounded.totalTaxAmount = 7.49;
        rounded.taxIdSummary = {{u"1006"_s, 5.0, 12.5, 7.49}};
        rounded.taxLines = {{u"CGST"_s, 3.0, 2.5},
                            {u"SGST"_s, 3.0, 2.5},
                            {u"CGST"_s, 1.0, 6.0},
                            {u"SGST"_s, 1.0, 6.0}};
        QTest::newRow("no decimals, two rates summed")
            << true << 0 << rounded
            << QStringList{u"1006"_s, u"13"_s, u"2.5%"_s, u"4"_s, u"3%"_s, u"4"_s, u"7"_s}
            << QStringList{u"Total"_s, u"13"_s, {}, u"4"_s, {}, u"4"_s, u"7"_s};
    }
    void taxSummary()
    {
        QFETCH(bool, local);
        QFETCH(int, decimals);
        QFETCH(sale_model::TaxData, tax);
        QFETCH(QStringList, first);
        QFETCH(QStringList, total);
        std::unique_ptr<TaxSummaryTable> table(getTaxSummaryTable(tax, local, decimals));
        QVERIFY(table);
        QCOMPARE(table->bodyRows().first(), first);
        QCOMPARE(table->bodyRows().last(), total);
        sale_model::TaxData none = tax;
        none.taxLines.clear();
        QVERIFY(!getTaxSummaryTable(none, local, decimals));
        QVERIFY(!getTaxSummaryTable(std::nullopt, local, decimals));
    }

    // The workbook of the lines, titled by the sale, as openpyxl reads it: the column titles,
    // typed numbers, no totals line.
    void exportsTheLines()
    {
        SaleDetailView *view = open(u"s12"_s);
        QVERIFY(view);
        QTemporaryDir folder;
        const QString xlsx = QCoro::waitFor(
            view->exportLines(grid_export::ExportFormat::xlsx,
                              {.folder = folder.path(), .open = [](const QString &) {}}));
        QVERIFY(xlsx.endsWith(u"-Reports-Sale #INV-12.xlsx"_s));
        const outside_readers::Run book = outside_readers::openpyxl(xlsx);
        if (book.missing)
            QSKIP("openpyxl is not installed");
        QVERIFY2(book.ok, qPrintable(book.error));
        const QJsonObject cells = book.json().value(u"cells"_s).toObject();
        const auto at = [&cells](const QString &cell) {
            return cells.value(cell).toObject().value(u"value"_s).toVariant();
        };
        QCOMPARE(at(u"A1"_s).toString(), u"S/n"_s);
        QCOMPARE(at(u"C2"_s).toString().trimmed(), u"Tea"_s);
        QCOMPARE(cells.value(u"I2"_s).toObject().value(u"type"_s).toString(), u"n"_s);
        QCOMPARE(at(u"I2"_s).toDouble(), 118.0);
        for (int row = 1; row < 10; ++row)
            QVERIFY(at(u"A"_s + QString::number(row)).toString() != u"Total:"_s);
    }

    // The small window: the fields as lines, the UID a link, the sheet's entries, the cards
    // turned into the grid, and the share, print and edit bar.
    void smallLayout()
    {
        SaleDetailView *view = open(u"s12"_s, QSize(700, 900));
        QVERIFY(view);
        QTRY_VERIFY(view->isSmall());
        QCOMPARE(view->title(), u"Sale #INV-12"_s);
        QCOMPARE(view->fieldText(u"UID :"_s), u"U-12"_s);
        QVERIFY(view->footer());
        QVERIFY(view->content()->findChild<DataGrid *>(u"saleLines"_s) == nullptr);
        controller()->selectedView = 1;
        QTRY_VERIFY(view->content()->findChild<DataGrid *>(u"saleLines"_s));
        BottomSheetMobile *sheet = view->openActionSheet(u"more"_s);
        QVERIFY(sheet);
        QStringList entries;
        for (auto *tile : sheet->findChildren<CustomText *>())
            entries.append(tile->text());
        QCOMPARE(entries,
                 (QStringList{u"Export to PDF"_s, u"Export to Excel"_s, u"Edit"_s,
                              u"Print Invoice"_s, u"Sale Return"_s, u"Share PDF"_s, u"Delete"_s}));
        sheet->close();
    }

    // Everything the page shows and offers, for a sale and a return at both widths: the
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
        QTest::addColumn<QStringList>("footer");
        QTest::newRow("sale 1366x768")
            << false << QSize(1366, 768)
            << parts(
                   u"Invoice No = INV-12|Digital Invoice = Copy Link|Date = 13-06-2024"
                   u"|Time = 10:30:00 AM|Reference No = PO-7|Type = Sale (B2C)|GST Type = LGST"
                   u"|Customer = Rahul Nair|Phone No = 9847012345|Location = Kozhikode Main"
                   u"|Added By = |Staff = N/A|Project = N/A|Repair = N/A| = |Total Amount = 1200.00"
                   u"|Total Quantity = 7.0|Discount = 0.00|Taxable Value = 0.00"
                   u"|Total Tax Amount = 0.00|Grand Total = 1200.00|Freight = 0.00"
                   u"|Payable Amount = 1200.00|Paid Amount = 800.50|Due Amount  = 0.00"
                   u"|Returned = 0.00|Payment Status = PAID|Round Off = 0.00"_s)
            << parts(u"Copy Link|Rahul Nair|RCT-1"_s)
            << parts(u"Refresh|Share|Print|Add Payment|Action menu"_s)
            << parts(u"Edit|Edit (POS)|Print Invoice|Sale Return|Share PDF|Delete|Preview PDF"_s)
            << parts(
                   u"Export to PDF|Export to Excel|Edit|Print Invoice|Sale Return|Share PDF|Delete"_s)
            << QStringList();
        QTest::newRow("sale 700x900")
            << false << QSize(700, 900)
            << parts(
                   u"Invoice No : = INV-12|UID : = U-12|Date : = 13-06-2024 10:30 AM"
                   u"|Reference No : = PO-7|Type : = Sale|GST Type : = LGST|Customer : = Rahul Nair"
                   u"|Phone No : = 9847012345|Added By : = |Staff : = |Location : = Kozhikode Main"
                   u"|Staff Note : = N/A|Project : = N/A|Repair : = N/A|Total Amount = 1200.00"
                   u"|Total Qty = 7.0|Discount = 0.00|Total Tax Amount = 0.00|Grand Total = 1200.00"
                   u"|Payable Amount = 1200.00|Paid Amount = 800.50|Due Amount = 0.00"
                   u"|Payment Status = PAID"_s)
            << parts(u"U-12"_s) << parts(u"Refresh|more"_s) << QStringList()
            << parts(
                   u"Export to PDF|Export to Excel|Edit|Print Invoice|Sale Return|Share PDF|Delete"_s)
            << parts(u"Share|Print|Edit"_s);
        QTest::newRow("return 1366x768")
            << true << QSize(1366, 768)
            << parts(
                   u"Invoice No = SR-3 (INV-1)|Digital Invoice = Copy Link|Date = 04-06-2024"
                   u"|Time = 10:30:00 AM|Reference No = N/A|Type = Sale Return|GST Type = N/A"
                   u"|Customer = Rahul Nair|Phone No = 9847012345|Location = Kozhikode Main"
                   u"|Added By = |Staff = N/A|Project = N/A|Repair = N/A| = |Total Amount = 1200.00"
                   u"|Total Quantity = 0.0|Discount = 0.00|Taxable Value = 0.00"
                   u"|Total Tax Amount = 0.00|Grand Total = 1200.00|Freight = 0.00"
                   u"|Payable Amount = 1200.00|Paid Amount = 800.50|Due Amount  = 0.00"
                   u"|Returned = 0.00|Payment Status = PAID|Round Off = 0.00"_s)
            << parts(u"Copy Link|Rahul Nair|RCT-1"_s)
            << parts(u"Refresh|Share|Print|Add Payment|Action menu"_s)
            << parts(u"Edit|Print Invoice|Share PDF|Delete|Preview PDF"_s)
            << parts(u"Export to PDF|Export to Excel|Edit|Print Invoice|Share PDF|Delete"_s)
            << QStringList();
        QTest::newRow("return 700x900")
            << true << QSize(700, 900)
            << parts(
                   u"Invoice No : = SR-3|UID : = U-3|Date : = 04-06-2024 10:30 AM"
                   u"|Reference No : = N/A|Type : = Sale Return|GST Type : = N/A"
                   u"|Customer : = Rahul Nair|Phone No : = 9847012345|Added By : = |Staff : = "
                   u"|Location : = Kozhikode Main|Staff Note : = N/A|Project : = N/A|Repair : = N/A"
                   u"|Total Amount = 1200.00|Total Qty = 0.0|Discount = 0.00"
                   u"|Total Tax Amount = 0.00|Grand Total = 1200.00|Payable Amount = 1200.00"
                   u"|Paid Amount = 800.50|Due Amount = 0.00|Payment Status = PAID"_s)
            << parts(u"U-3"_s) << parts(u"Refresh|more"_s) << QStringList()
            << parts(u"Export to PDF|Export to Excel|Edit|Print Invoice|Share PDF|Delete"_s)
            << parts(u"Share|Print|Edit"_s);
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
        QFETCH(QStringList, footer);
        SaleModel shown = isReturn ? detailReturn() : detailSale();
        if (isReturn)
            shown.paymentLines = detailSale().paymentLines;
        m_session.server().onJson(u"GET"_s, u"sale/detail"_s, 200, saleDetailReply(shown));
        SaleDetailView *view = open(*shown.id, size);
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
        QCOMPARE(detail_shown::footer(*view), footer);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        SaleDetailView *view = open(u"s12"_s, size);
        QVERIFY(view);
        QTest::qWait(50);
        look_test::saveScreenshot(m_navigator.get(),
                                  u"sale_detail_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstSaleDetail)
#include "tst_sale_detail.moc"
