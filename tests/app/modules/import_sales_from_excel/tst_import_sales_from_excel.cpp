// "/import-sales-from-excel": opened on the file picked from the sales grid's "Import Sales", the
// checks of "Generate", the customer lookups and the lines of the rows that cannot be used, the
// preview, and the saves, of which only the failed stay.
#include "../sales/sales_test_support.h"
#include "app/core/event_hub.h"
#include "app/core/provided.h"
#include "app/helpers/feature_acts.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/sale_events.h"
#include "app/modules/all_sales/all_sales_screens.h"
#include "app/modules/all_sales/views/all_sales_view.h"
#include "app/modules/import_sales_from_excel/controllers/import_sales_from_excel_controller.h"
#include "app/modules/import_sales_from_excel/import_sales_from_excel_screens.h"
#include "app/modules/import_sales_from_excel/views/import_sales_from_excel_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/session/day_register_store.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/switch_to_desktop_mod_view.h"
#include "app/widgets/tile_grid.h"
#include "support/test_main.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString fixture(const QString &name)
{
    return QDir(qEnvironmentVariable("ORVANE_SOURCE_DIR"))
        .filePath(u"tests/data/spreadsheets/"_s + name);
}

class ImportSeriesList : public VoucherSeriesListSource
{
public:
    RxList<VoucherSeriesModel> series;
    const RxList<VoucherSeriesModel> &voucherSeriesList() const override { return series; }
};

class ImportOpening : public DayRegisterOpening
{
public:
    int shown = 0;
    void showOpenDayRegister(QWidget *) override { ++shown; }
};

VoucherSeriesModel importSeries(const QString &id, const QString &type, bool isDefault)
{
    VoucherSeriesModel s;
    s.id = id;
    s.name = u"Series "_s + id;
    s.type = type;
    s.isDefault = isDefault;
    s.location = u"L1"_s;
    return s;
}

// The tumbler set at 18 %, its one line at the main location.
ProductModel tumbler()
{
    ProductModel p;
    p.id = u"p1"_s;
    p.name = u"Steel Tumbler Set"_s;
    p.taxId = u"7323"_s;
    TaxSchemeModel scheme;
    scheme.value = 18;
    p.taxScheme = scheme;
    p.salePriceTaxType = u"Inclusive"_s;
    ProductVariationModel line;
    line.id = u"v1"_s;
    line.location = u"L1"_s;
    line.salePriceInc = 118;
    p.variationLines = QList<ProductVariationModel>{line};
    return p;
}

// What a search by code answers: every code that holds the text, the exact one among them.
QByteArray accountsReply()
{
    QJsonArray docs;
    for (const auto &[id, code, name] : {std::tuple(u"c10"_s, u"C10"_s, u"Lakshmi Stores"_s),
                                         std::tuple(u"c1"_s, u"C1"_s, u"Arjun Menon"_s),
                                         std::tuple(u"c20"_s, u"C20"_s, u"Hold & Sons"_s)})
        docs.append(QJsonObject{{u"_id"_s, id}, {u"customId"_s, code}, {u"name"_s, name}});
    return QJsonDocument(QJsonObject{{u"data"_s, QJsonObject{{u"docs"_s, docs},
                                                             {u"totalDocs"_s, docs.size()},
                                                             {u"totalPages"_s, 1}}}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

class TstImportSalesFromExcel : public QObject
{
    Q_OBJECT

    SalesSession m_session;
    std::unique_ptr<AppNavigator> m_navigator;
    ImportSeriesList m_series;
    ImportOpening m_opening;
    QString m_picked;

    ImportSalesFromExcelController *controller() const
    {
        return Container::find<ImportSalesFromExcelController>();
    }
    ImportSalesFromExcelController *openOn(const QString &file)
    {
        PageStack::push(routes::importSalesFromExcel, {file});
        ImportSalesFromExcelController *c = controller();
        if (c)
            (void)QTest::qWaitFor([c] { return !c->isLoading(); });
        return c;
    }
    // The screen on the fixture with the product chosen and the columns A and D.
    ImportSalesFromExcelController *ready()
    {
        ImportSalesFromExcelController *c = openOn(fixture(u"sales-import.xlsx"_s));
        if (!c)
            return nullptr;
        c->selectVariationCallback(tumbler(), tumbler().variationLines->first());
        c->customerColumn = u"A"_s;
        c->quantityColumn = u"D"_s;
        return c;
    }
    bool generated(ImportSalesFromExcelController *c)
    {
        c->genarateDataHandler();
        return QTest::qWaitFor([c] { return !c->isBusy(); });
    }
    QList<FakeServer::Request> posts() const { return m_session.requestsTo(u"POST"_s, u"sale"_s); }

private Q_SLOTS:
    void initTestCase()
    {
        registerImportSalesFromExcelScreens();
        registerAllSalesScreens();
    }
    void init()
    {
        QVERIFY(m_session.start());
        m_session.server().onJson(u"GET"_s, u"sale"_s, 200, salesPageReply({}, 0));
        m_session.server().onJson(u"GET"_s, u"accounts/search/v2"_s, 200, accountsReply());
        m_session.server().onJson(u"POST"_s, u"sale"_s, 201,
                                  R"({"success":true,"data":{"_id":"new","invoiceNo":"INV-9"}})");
        DayRegisterModel open;
        open.id = u"r1"_s;
        DayRegisterStore::instance()->dayRegister = open;
        m_series.series.assign({importSeries(u"vs0"_s, u"Purchase Voucher"_s, true),
                                importSeries(u"vs1"_s, u"Sale Voucher"_s, false),
                                importSeries(u"vs2"_s, u"Sale Voucher"_s, true)});
        provided::provide<VoucherSeriesListSource>([this] { return &m_series; });
        m_opening.shown = 0;
        provided::provide<DayRegisterOpening>([this] { return &m_opening; });
        ImportSalesFromExcelController::pauseBeforePost = [] {
            return std::chrono::milliseconds(0);
        };
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->resize(1366, 768);
        m_navigator->show();
    }
    void cleanup()
    {
        while (CustomDialogue *open = CustomDialogue::topmost())
            open->reject();
        m_navigator.reset();
        provided::provide<VoucherSeriesListSource>({});
        provided::provide<DayRegisterOpening>({});
        import_sales::setFilePicker({});
        m_session.stop();
    }

    // "Import Sales" on the grid asks for a file and opens the import on it: the first rows'
    // letters, the default sale series, today, the tax type of a tax-first business.
    void opensOnThePickedFile()
    {
        import_sales::setFilePicker([](QWidget *) -> QCoro::Task<std::optional<QString>> {
            co_return fixture(u"sales-import.xlsx"_s);
        });
        m_session.session().businessSettings.update([](BusinessSettings &s) {
            s.taxSettings.isTaxFirstEnabled = true;
            s.taxSettings.isGSTEnabled = true;
        });
        PageStack::push(routes::allSales);
        auto *grid = m_navigator->findChild<AllSalesView *>();
        QVERIFY(grid);
        QVERIFY(grid->actionTitles().contains(u"Import Sales"_s));
        provided::find<SalesImport>()->salesImport(grid);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/import-sales-from-excel"_s);
        ImportSalesFromExcelController *c = controller();
        QTRY_COMPARE(c->excelHeaders(), (QList<QString>{u"A"_s, u"B"_s, u"D"_s, u"E"_s}));
        QCOMPARE(c->customerColumn.choices().size(), 4);
        QCOMPARE(c->voucherSeriesId(), u"vs2"_s);
        QCOMPARE(c->voucherSeriesId.choices().size(), 2);
        QCOMPARE(c->dateController(), QDate::currentDate());
        QCOMPARE(c->gstType(), u"LGST"_s);
        QCOMPARE(c->location.id, std::optional(u"L1"_s));
        QCOMPARE(c->dayRegister.id, std::optional(u"r1"_s));
    }

    // A file no reader takes is named in the message, and offers no columns.
    void anUnreadableFile()
    {
        QTemporaryDir folder;
        const QString broken = folder.filePath(u"broken sales.xlsx"_s);
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("PK\x03\x04 this is no workbook");
        file.close();
        ImportSalesFromExcelController *c = openOn(broken);
        QVERIFY(c);
        QTRY_VERIFY(!m_session.toasts().texts().isEmpty());
        QVERIFY2(m_session.toasts().texts().first().contains(u"broken sales.xlsx"_s),
                 qPrintable(m_session.toasts().texts().first()));
        QVERIFY(c->excelHeaders.isEmpty());
        QVERIFY(!c->excel);
    }

    // Without an open register, or without a default sale series, the screen closes and says so.
    void whatTheImportNeeds_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("series");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("no open register") << false << true << 1 << QStringList();
        QTest::newRow("no default sale series")
            << true << false << 0 << QStringList{u"No default voucher series found"_s};
        QTest::newRow("neither: closed once") << false << false << 1 << QStringList();
    }
    void whatTheImportNeeds()
    {
        QFETCH(bool, open);
        QFETCH(bool, series);
        QFETCH(int, dialogs);
        QFETCH(QStringList, told);
        if (!open)
            DayRegisterStore::instance()->dayRegister = DayRegisterModel{};
        if (!series)
            m_series.series.assign({importSeries(u"vs1"_s, u"Sale Voucher"_s, false)});
        PageStack::push(routes::allSales);
        m_session.toasts().clear();
        PageStack::push(routes::importSalesFromExcel, {fixture(u"sales-import.xlsx"_s)});
        QTRY_COMPARE(m_navigator->currentRoute(), u"/all-sales"_s);
        QTRY_COMPARE(m_opening.shown, dialogs);
        QTRY_COMPARE(m_session.toasts().texts(), told);
        QTest::qWait(300);
        QCOMPARE(m_navigator->currentRoute(), u"/all-sales"_s);
    }

    // "Generate" checks in order and says the first that fails; nothing is asked meanwhile.
    void generateChecks_data()
    {
        QTest::addColumn<bool>("product");
        QTest::addColumn<bool>("date");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("told");
        QTest::newRow("no product")
            << false << false << QString() << QString() << u"Please Select Product"_s;
        QTest::newRow("no date") << true << false << QString() << QString()
                                 << u"Please Select Date"_s;
        QTest::newRow("no customer column")
            << true << true << QString() << u"D"_s << u"Please Select Customer Column"_s;
        QTest::newRow("no quantity column")
            << true << true << u"A"_s << QString() << u"Please Select Quantity Column"_s;
        QTest::newRow("the same column")
            << true << true << u"D"_s << u"D"_s << u"Please Select Different Columns"_s;
    }
    void generateChecks()
    {
        QFETCH(bool, product);
        QFETCH(bool, date);
        QFETCH(QString, customer);
        QFETCH(QString, quantity);
        QFETCH(QString, told);
        ImportSalesFromExcelController *c = openOn(fixture(u"sales-import.xlsx"_s));
        QVERIFY(c);
        if (product)
            c->selectVariationCallback(tumbler(), tumbler().variationLines->first());
        if (!date)
            c->dateController = QDate();
        c->customerColumn = customer;
        c->quantityColumn = quantity;
        m_session.toasts().clear();
        c->genarateDataHandler();
        QCOMPARE(m_session.toasts().texts(), QStringList{told});
        QTest::qWait(100);
        QVERIFY(m_session.requestsTo(u"GET"_s, u"accounts/search/v2"_s).isEmpty());
    }

    // The rows of the first sheet: each case its line, each customer asked by its code once, the
    // exact code taken among those found ("C1" is not "C10"), the sales in row order.
    void rowsBecomeSales()
    {
        ImportSalesFromExcelController *c = ready();
        QVERIFY(c);
        c->gstType = u"LGST"_s;
        QVERIFY(generated(c));
        QCOMPARE(c->errorList(),
                 (QList<QString>{u"2:> Missing Quantity"_s, u"4:> Missing Data"_s,
                                 u"7:> Customer Not Found"_s, u"8:> Error while processing"_s,
                                 u"9:> Customer Not Found"_s}));
        QCOMPARE(c->saleList.size(), 2);
        QCOMPARE(c->saleList.at(0).customer->customId, std::optional(u"C10"_s));
        QCOMPARE(c->saleList.at(0).finalTotal, 236.0);
        QCOMPARE(c->saleList.at(0).taxValue, 36.0);
        QCOMPARE(c->saleList.at(1).customer->customId, std::optional(u"C1"_s));
        QCOMPARE(c->saleList.at(1).itemLines->first().quantity, 4.0);
        const QList<FakeServer::Request> searches =
            m_session.requestsTo(u"GET"_s, u"accounts/search/v2"_s);
        QStringList codes;
        for (const FakeServer::Request &r : searches)
            codes.append(r.rawQuery);
        QCOMPARE(codes, (QStringList{
                            u"location=L1&customId=C10&type=sundry-debtors%2Csundry-creditors"_s,
                            u"location=L1&customId=C1&type=sundry-debtors%2Csundry-creditors"_s,
                            u"location=L1&customId=C99&type=sundry-debtors%2Csundry-creditors"_s}));
        QVERIFY(m_session.toasts().texts().contains(u"Please add customer data first"_s));
        // A second "Generate" starts again from nothing.
        QVERIFY(generated(c));
        QCOMPARE(c->errorList.size(), 5);
        QCOMPARE(c->saleList.size(), 2);
    }

    // A code with "&", "=" or "#" is one value of the lookup.
    void aCodeStaysOneValue()
    {
        QTemporaryDir folder;
        const QString csv = folder.filePath(u"codes.csv"_s);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Customer,Qty\r\nC1&x=#2,1\r\n");
        file.close();
        ImportSalesFromExcelController *c = openOn(csv);
        QVERIFY(c);
        c->selectVariationCallback(tumbler(), tumbler().variationLines->first());
        c->customerColumn = u"A"_s;
        c->quantityColumn = u"B"_s;
        QVERIFY(generated(c));
        QCOMPARE(m_session.requestsTo(u"GET"_s, u"accounts/search/v2"_s).first().rawQuery,
                 u"location=L1&customId=C1%26x%3D%232&type=sundry-debtors%2Csundry-creditors"_s);
        QCOMPARE(c->errorList(), QList<QString>{u"2:> Customer Not Found"_s});
    }

    // The customer identified other than by code stops the generation where it meets a row.
    void otherThanByCode()
    {
        ImportSalesFromExcelController *c = ready();
        QVERIFY(c);
        c->customerValueType = u"Phone"_s;
        m_session.toasts().clear();
        QVERIFY(generated(c));
        QCOMPARE(c->errorList(), QList<QString>{u"2:> Missing Quantity"_s});
        QVERIFY(c->saleList.isEmpty());
        QCOMPARE(m_session.toasts().texts(), QStringList{u"Not Supported"_s});
    }

    // Three sales, the second refused: it alone stays, with its line; a second Save posts it
    // alone. Saved sales go to the sales lists; a second Save or Generate while one runs does
    // nothing.
    void savingKeepsTheFailed()
    {
        ImportSalesFromExcelController *c = openOn(fixture(u"sales-import.xlsx"_s));
        QVERIFY(c);
        c->selectVariationCallback(tumbler(), tumbler().variationLines->first());
        c->customerColumn = u"A"_s;
        c->quantityColumn = u"E"_s;
        QVERIFY(generated(c));
        QCOMPARE(c->saleList.size(), 2);
        // A third: C1 again, from a copy.
        c->saleList.append(c->saleList.at(1));
        bool refuse = true;
        QObject watching;
        connect(
            &m_session.server(), &FakeServer::requestReceived, &watching,
            [this, &refuse](const FakeServer::Request &r) {
                if (r.method != u"POST")
                    return;
                const bool held = r.body.contains(R"("customId":"C20")");
                m_session.server().onJson(
                    u"POST"_s, u"sale"_s, held && refuse ? 400 : 201,
                    held && refuse
                        ? QByteArray(
                              R"({"success":false,"response":"Sales to Hold & Sons are on hold"})")
                        // The server answers with the sale it stored.
                        : QByteArray(R"({"success":true,"data":)" + r.body + '}'));
            });
        // C20 first in the list here: put it second.
        c->saleList.update([](QList<SaleModel> &all) { all.swapItemsAt(0, 1); });
        QList<SaleModel> saved;
        EventHub::subscribe<SaleSavedEvent>(
            &watching, [&saved](const SaleSavedEvent &e) { saved.append(e.sale); });
        QCoro::Task<> saving = c->saveSaleHandler();
        QCoro::connect(c->saveSaleHandler(), this, [] {});
        c->genarateDataHandler();
        QCoro::waitFor(std::move(saving));
        QCOMPARE(posts().size(), 3);
        QCOMPARE(c->saleList.size(), 1);
        QCOMPARE(c->saleList.at(0).customer->customId, std::optional(u"C20"_s));
        QCOMPARE(c->errorList(), QList<QString>{u"2:> Sale has not been saved"_s});
        QCOMPARE(c->successList(), (QList<QString>{u"1:> Sale has been saved successfully"_s,
                                                   u"3:> Sale has been saved successfully"_s}));
        QCOMPARE(saved.size(), 2);
        QCOMPARE(c->savedSaleList.size(), 2);
        QVERIFY(m_session.toasts().texts().contains(u"Sales to Hold & Sons are on hold"_s));

        refuse = false;
        QCoro::waitFor(c->saveSaleHandler());
        QCOMPARE(posts().size(), 4);
        QVERIFY(c->saleList.isEmpty());
        QCOMPARE(c->successList().last(), u"1:> Sale has been saved successfully"_s);
        // The body of a posted sale: the row's customer, its one line, the screen's choices.
        const QJsonObject body = QJsonDocument::fromJson(posts().last().body).object();
        QCOMPARE(body.value(u"voucherSeries"_s).toString(), u"vs2"_s);
        QCOMPARE(body.value(u"status"_s).toString(), u"final"_s);
        QCOMPARE(body.value(u"location"_s).toString(), u"L1"_s);
        QCOMPARE(body.value(u"dayRegister"_s).toObject().value(u"_id"_s).toString(), u"r1"_s);
        QCOMPARE(body.value(u"itemLines"_s).toArray().size(), 1);
        QCOMPARE(body.value(u"customer"_s).toObject().value(u"_id"_s).toString(), u"c20"_s);
        // An empty preview sends nothing.
        QCoro::waitFor(c->saveSaleHandler());
        QCOMPARE(posts().size(), 4);
    }

    // The product: one without lines is refused; a single line here is taken; one of another
    // location is refused by the location's name; several lines go to the chooser.
    void choosingTheProduct()
    {
        ImportSalesFromExcelController *c = openOn(fixture(u"sales-import.xlsx"_s));
        QVERIFY(c);
        int offered = -1;
        c->batchPicker = [&offered](ProductModel, QList<ProductVariationModel> lines)
            -> QCoro::Task<std::optional<ProductVariationModel>> {
            offered = int(lines.size());
            co_return lines.isEmpty() ? std::nullopt : std::optional(lines.last());
        };
        ProductModel none = tumbler();
        none.variationLines = QList<ProductVariationModel>{};
        m_session.toasts().clear();
        QCoro::waitFor(c->selectProductHandler(none));
        QCOMPARE(m_session.toasts().texts(),
                 QStringList{u"This product is not available for sale"_s});
        QVERIFY(!c->selectedProduct.id);

        ProductModel elsewhere = tumbler();
        (*elsewhere.variationLines)[0].location = u"L2"_s;
        m_session.toasts().clear();
        QCoro::waitFor(c->selectProductHandler(elsewhere));
        QCOMPARE(m_session.toasts().texts(),
                 QStringList{u"This product is not available at Kozhikode Main"_s});

        QCoro::waitFor(c->selectProductHandler(tumbler()));
        QCOMPARE(c->selectedVariation.id, std::optional(u"v1"_s));
        QCOMPARE(c->productController()->id, std::optional(u"p1"_s));

        ProductModel batches = tumbler();
        ProductVariationModel other = batches.variationLines->first();
        other.id = u"v2"_s;
        other.location = u"L2"_s;
        ProductVariationModel anywhere = other;
        anywhere.id = u"v3"_s;
        anywhere.location.reset();
        batches.variationLines->append(other);
        batches.variationLines->append(anywhere);
        QCoro::waitFor(c->selectProductHandler(batches));
        QCOMPARE(offered, 2);
        QCOMPARE(c->selectedVariation.id, std::optional(u"v3"_s));
    }

    // The screen: the fields in two rows, the log of lines, the preview with its closing row; a
    // narrow window is asked to use the desktop instead.
    void theScreen()
    {
        ImportSalesFromExcelController *c = ready();
        QVERIFY(c);
        auto *view = m_navigator->findChild<ImportSalesFromExcelView *>();
        QVERIFY(view && view->preview());
        QCOMPARE(view->preview()->footerText(0), u"0"_s);
        QVERIFY(generated(c));
        QTRY_COMPARE(view->preview()->model()->rowCount(), 2);
        RecordTableModel *model = view->preview()->model();
        QCOMPARE(model->text(0, model->columnOf(u"customId"_s)), u"C10"_s);
        QCOMPARE(model->text(0, model->columnOf(u"customer"_s)), u"Lakshmi Stores"_s);
        QCOMPARE(model->text(0, model->columnOf(u"quantity"_s)), u"2.00"_s);
        QCOMPARE(model->text(0, model->columnOf(u"unitPrice"_s)), u"118.00"_s);
        QCOMPARE(model->text(0, model->columnOf(u"subTotal"_s)), u"236.00"_s);
        QCOMPARE(view->preview()->footerText(model->columnOf(u"sn"_s)), u"2"_s);
        QCOMPARE(view->preview()->footerText(model->columnOf(u"quantity"_s)), u"6.00"_s);
        QCOMPARE(view->preview()->footerText(model->columnOf(u"subTotal"_s)), u"708.00"_s);
        QTRY_COMPARE(view->errorLog()->count(), 5);
        QTRY_VERIFY(!view->errorLog()->builtTiles().isEmpty());
        QCOMPARE(view->errorLog()->builtTiles().first()->findChild<CustomText *>()->text(),
                 u"2:> Missing Quantity"_s);

        m_navigator->resize(700, 900);
        QTRY_VERIFY(view->findChild<SwitchToDesktopModView *>());
        QTRY_VERIFY(!view->preview());
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        ImportSalesFromExcelController *c = ready();
        QVERIFY(c);
        QVERIFY(generated(c));
        m_navigator->resize(size);
        QTest::qWait(100);
        look_test::saveScreenshot(m_navigator.get(),
                                  u"import_sales_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstImportSalesFromExcel)
#include "tst_import_sales_from_excel.moc"
