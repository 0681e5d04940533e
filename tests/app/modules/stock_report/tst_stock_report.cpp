// The stock report as a user meets it over the fake server: the product list asked for once,
// narrowed to the session's location, the tabs and the lines under their products made again
// without a request, the footers and the workbook over product rows only, a failed reload that
// keeps every line of the last good list, the Item cell that opens the product, the rights that
// open the page and the pictures in light and dark at both sizes.
#include "app/core/container.h"
#include "app/modules/stock_report/controllers/stock_report_controller.h"
#include "app/modules/stock_report/controllers/stock_report_rows.h"
#include "app/modules/stock_report/stock_report_screens.h"
#include "app/modules/stock_report/views/stock_report_view.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/grid/pdf_export_view.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/selection_chips.h"
#include "support/entry_screen_visit.h"
#include "support/look_visit.h"
#include "support/outside_readers.h"
#include "support/shop_session.h"
#include "support/test_main.h"
#include "support/workbook_rows.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QCoroTask>

#include <boost/json.hpp>

using namespace Qt::StringLiterals;

namespace stock_report_test {

struct Line
{
    QString location = u"L1"_s;
    double stock = 0;
    double price = 0;
    QString expires = {};
    QString size = {};
};

QJsonObject product(const QString &id, const QString &name, const QList<Line> &lines,
                    const QString &brand = {}, const QString &category = {})
{
    QJsonArray out;
    int n = 0;
    for (const Line &l : lines) {
        QJsonObject line{{u"_id"_s, u"%1-%2"_s.arg(id).arg(n)},
                         {u"location"_s, l.location},
                         {u"inStock"_s, l.stock},
                         {u"openingStock"_s, l.stock},
                         {u"purchasePriceExc"_s, l.price},
                         {u"landedCost"_s, l.price + 1},
                         {u"salePriceInc"_s, l.price * 2},
                         {u"subSku"_s, u"%1-%2"_s.arg(name).arg(n++)}};
        if (!l.expires.isEmpty())
            line[u"expiresOn"_s] = l.expires;
        if (!l.size.isEmpty())
            line[u"variation1"_s] =
                QJsonObject{{u"id"_s, QJsonObject{{u"_id"_s, u"V1"_s}, {u"name"_s, u"Size"_s}}},
                            {u"value"_s, l.size}};
        out.append(line);
    }
    QJsonObject p{{u"_id"_s, id},
                  {u"name"_s, name},
                  {u"sku"_s, QString(u"SKU-"_s + id)},
                  {u"variationLines"_s, out},
                  {u"isStockManaged"_s, true},
                  {u"isEnabled"_s, true},
                  {u"isVariable"_s, lines.size() > 1},
                  {u"isPriceFixed"_s, true}};
    if (!brand.isEmpty())
        p[u"brand"_s] = QJsonObject{{u"_id"_s, brand}, {u"name"_s, brand}};
    if (!category.isEmpty())
        p[u"category"_s] =
            QJsonObject{{u"_id"_s, category}, {u"name"_s, QString(u"Cat "_s + category)}};
    return p;
}

QByteArray productsReply(const QList<QJsonObject> &products)
{
    QJsonArray data;
    for (const QJsonObject &p : products)
        data.append(p);
    return QJsonDocument(QJsonObject{{u"success"_s, true}, {u"data"_s, data}}).toJson();
}

// Stock 5 at 10 and 3 at 12 here, 7 at Kochi; a product of no lines, brand or category.
QList<QJsonObject> shop()
{
    return {product(u"P1"_s, u"Rice"_s,
                    {{.stock = 5, .price = 10, .size = u"1 kg"_s},
                     {.stock = 3, .price = 12, .expires = u"2025-03-05T00:00:00.000"_s},
                     {.location = u"L2"_s, .stock = 7, .price = 11}},
                    u"B1"_s, u"C1"_s),
            product(u"P2"_s, u"Bare"_s, {})};
}

ProductModel parsed(const QJsonObject &json)
{
    return ProductModel::fromJson(
        boost::json::parse(QJsonDocument(json).toJson().toStdString()).as_object());
}

QStringList rowTexts(const QList<stock_report::StockRow> &rows)
{
    QStringList out;
    for (const stock_report::StockRow &r : rows)
        out.append(u"%1 %2 %3"_s.arg(r.sn, r.location).arg(r.qty));
    return out;
}

} // namespace stock_report_test

using stock_report_test::Line;
using stock_report_test::parsed;
using stock_report_test::product;
using stock_report_test::productsReply;
using stock_report_test::rowTexts;
using stock_report_test::shop;

class TstStockReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(const QByteArray &products, QSize size = {1366, 768}, bool dark = false,
              const QList<QString> &rights = {})
    {
        const bool started = look_visit::open(m_visit, u"/dsr", dark, size, [&](SessionFixture &f) {
            f.server().onJson(u"GET"_s, u"product"_s, 200, products);
            f.server().onJson(u"GET"_s, u"brand"_s, 200,
                              R"({"success":true,"data":[{"_id":"B1","name":"Daily"}]})");
            LocationModel here;
            here.id = u"L1"_s;
            here.name = u"Main Shop"_s;
            LocationModel kochi;
            kochi.id = u"L2"_s;
            kochi.name = u"Kochi"_s;
            f.session().locations.assign({here, kochi});
            if (!rights.isEmpty())
                f.signInAs(rights);
        });
        if (!started)
            return false;
        PageStack::push(routes::stockReport);
        return rights.isEmpty() ? QTest::qWaitFor([this] { return loads().size() == 1 && idle(); })
                                : true;
    }
    bool idle() const
    {
        const auto *c = controller();
        return c && c->stockRows.hasLoaded() && !c->stockRows.isLoading();
    }
    SessionFixture &session() { return *m_visit->session; }
    StockReportController *controller() const { return Container::find<StockReportController>(); }
    StockReportView *view() const { return PageStack::navigator()->findChild<StockReportView *>(); }
    QList<FakeServer::Request> loads() { return session().requestsTo(u"GET"_s, u"product"_s); }
    static QString cell(const DataGrid *grid, int row, const QString &field)
    {
        return grid->model()->text(row, grid->model()->columnOf(field));
    }
    static QString footer(const DataGrid *grid, const QString &field)
    {
        return grid->footerText(grid->model()->columnOf(field));
    }
    QStringList shownColumn(const QString &field) const
    {
        QStringList out;
        const DataGrid *grid = view()->grid();
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            out.append(cell(grid, row, field));
        return out;
    }
    bool settled()
    {
        return QTest::qWaitFor([this] { return idle(); });
    }

private Q_SLOTS:
    void initTestCase() { registerStockReportScreens(); }
    void cleanup()
    {
        PermissionCheckerView::setDefaultChecker({});
        m_visit.reset();
    }

    // The rows the tabs and the switch make of narrowed products, numbered among the tab's
    // products, a line among all of its product's lines.
    void rowsOfTheTabs_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("variations");
        QTest::addColumn<QStringList>("rows");
        // "sn location stock": P1 holds 5, 0 and -2 (3 in all), P2 holds 0 and 4 at an
        // unknown location and 1 (5), P3 nothing.
        QTest::newRow("all, products only")
            << int(stock_report::allTab) << false << QStringList{u"1  3"_s, u"2  5"_s, u"3  0"_s};
        QTest::newRow("all, with lines")
            << int(stock_report::allTab) << true
            << QStringList{
                   u"1  3"_s, u"1.0 Main Shop 5"_s, u"1.1 Main Shop 0"_s, u"1.2 Main Shop -2"_s,
                   u"2  5"_s, u"2.0 Main Shop 0"_s, u"2.1 N/A 4"_s,       u"2.2 Main Shop 1"_s,
                   u"3  0"_s};
        QTest::newRow("in stock: a line of nothing is out")
            << int(stock_report::inStockTab) << true
            << QStringList{u"1  3"_s, u"1.0 Main Shop 5"_s, u"2  5"_s, u"2.1 N/A 4"_s,
                           u"2.2 Main Shop 1"_s};
        QTest::newRow("out of stock: only the product of nothing")
            << int(stock_report::outStockTab) << true << QStringList{u"1  0"_s};
    }
    void rowsOfTheTabs()
    {
        QFETCH(int, tab);
        QFETCH(bool, variations);
        QFETCH(QStringList, rows);
        // A line named at a location the session does not know: it stays in the narrowing by
        // the ids chosen, and its row says it has no name.
        const QList<ProductModel> narrowed = stock_report::narrow(
            {parsed(product(u"P1"_s, u"A"_s, {{.stock = 5}, {.stock = 0}, {.stock = -2}})),
             parsed(product(u"P2"_s, u"B"_s,
                            {{.stock = 0}, {.location = u"GONE"_s, .stock = 4}, {.stock = 1}})),
             parsed(product(u"P3"_s, u"C"_s, {}))},
            {.locations = {u"L1"_s, u"GONE"_s}});
        QCOMPARE(
            rowTexts(stock_report::rows(narrowed, {.tab = tab,
                                                   .variations = variations,
                                                   .locationNames = {{u"L1"_s, u"Main Shop"_s}}})),
            rows);
    }

    // A product's values are the two-place figures the report shows, read back: a sum that
    // lies exactly halfway rounds away from zero, one just below a half (2.675 is held as
    // 2.67499...) does not.
    void valuesAreTheTwoPlacesShown_data()
    {
        QTest::addColumn<double>("stock");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("value");
        QTest::newRow("a half up") << 1.0 << 0.125 << 0.13;
        QTest::newRow("another half up") << 1.0 << 0.625 << 0.63;
        QTest::newRow("a half below nothing") << -1.0 << 0.125 << -0.13;
        QTest::newRow("just below a half") << 1.0 << 2.675 << 2.67;
        QTest::newRow("many places") << 3.0 << 4.115226 << 12.35;
    }
    void valuesAreTheTwoPlacesShown()
    {
        QFETCH(double, stock);
        QFETCH(double, price);
        QFETCH(double, value);
        const QList<stock_report::StockRow> made = stock_report::rows(
            {parsed(product(u"P1"_s, u"A"_s, {{.stock = stock, .price = price}}))},
            {.tab = stock_report::allTab, .variations = false, .locationNames = {}});
        QCOMPARE(made.size(), 1);
        QCOMPARE(made[0].intValueP, value);
    }

    // The narrowing keeps the lines of the chosen locations, the brand and the categories, and
    // never touches the list it starts from; a product without brand or category fails those
    // filters but not the others.
    void narrowing_data()
    {
        QTest::addColumn<QStringList>("locations");
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("here") << QStringList{u"L1"_s} << QString() << QStringList()
                              << QStringList{u"1  8"_s, u"2  0"_s};
        QTest::newRow("both places") << QStringList{u"L1"_s, u"L2"_s} << QString() << QStringList()
                                     << QStringList{u"1  15"_s, u"2  0"_s};
        QTest::newRow("no location: nothing in stock")
            << QStringList() << QString() << QStringList() << QStringList{u"1  0"_s, u"2  0"_s};
        QTest::newRow("brand") << QStringList{u"L1"_s} << u"B1"_s << QStringList()
                               << QStringList{u"1  8"_s};
        QTest::newRow("another brand")
            << QStringList{u"L1"_s} << u"B9"_s << QStringList() << QStringList();
        QTest::newRow("category") << QStringList{u"L2"_s} << QString()
                                  << QStringList{u"C9"_s, u"C1"_s} << QStringList{u"1  7"_s};
    }
    void narrowing()
    {
        QFETCH(QStringList, locations);
        QFETCH(QString, brand);
        QFETCH(QStringList, categories);
        QFETCH(QStringList, rows);
        QList<ProductModel> all;
        for (const QJsonObject &p : shop())
            all.append(parsed(p));
        const QList<ProductModel> before = all;
        const QList<ProductModel> narrowed = stock_report::narrow(
            all, {.locations = locations, .brandId = brand, .categoryIds = categories});
        QCOMPARE(rowTexts(stock_report::rows(narrowed, {})), rows);
        QCOMPARE(all.first().variationLines->size(), 3);
        QVERIFY(all.first() == before.first());
    }

    // A line's Item text: its variations, then its expiry day as the user reads dates.
    void lineText()
    {
        const ProductModel p = parsed(product(
            u"P1"_s, u"A"_s, {{.size = u"1 kg"_s}, {.expires = u"2025-03-05T00:00:00.000"_s}, {}}));
        QCOMPARE(stock_report::lineText(p.variationLines->at(0)), u" Size: 1 kg   "_s);
        QVERIFY(
            stock_report::lineText(p.variationLines->at(1)).endsWith(u"Expires On: 05-03-2025"_s));
        QCOMPARE(stock_report::lineText(p.variationLines->at(2)).trimmed(), QString());
    }

    // Opening asks for the products once, narrows them to the session's location and sums the
    // product rows; the lines' rows show under their product, tinted, out of the sums. A tab
    // or the switch asks nothing.
    void rowsAndFooters()
    {
        QVERIFY(open(productsReply(shop())));
        DataGrid *grid = view()->grid();
        QTRY_COMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(cell(grid, 0, u"item"_s), u"Rice"_s);
        QCOMPARE(cell(grid, 0, u"qty"_s), u"8"_s);
        QCOMPARE(cell(grid, 0, u"costPerItem"_s), u"12"_s);
        QCOMPARE(cell(grid, 0, u"intValueP"_s), u"86"_s);
        QCOMPARE(cell(grid, 0, u"category"_s), u"Cat C1"_s);
        QCOMPARE(shownColumn(u"intValueS"_s), (QStringList{u"172"_s, u"0"_s}));
        QCOMPARE(cell(grid, 1, u"category"_s), QString());
        QCOMPARE(footer(grid, u"qty"_s), u"8.00"_s);
        QCOMPARE(footer(grid, u"intValueP"_s), u"86.00"_s);
        QCOMPARE(footer(grid, u"item"_s), u"Total"_s);

        controller()->setShowVariations(true);
        QVERIFY(settled());
        QVERIFY(view()->variationsSwitch()->value());
        QTRY_COMPARE(shownColumn(u"sn"_s), (QStringList{u"1"_s, u"1.0"_s, u"1.1"_s, u"2"_s}));
        QCOMPARE(cell(grid, 1, u"location"_s), u"Main Shop"_s);
        QVERIFY(cell(grid, 2, u"item"_s).endsWith(u"Expires On: 05-03-2025"_s));
        QCOMPARE(footer(grid, u"qty"_s), u"8.00"_s);
        QCOMPARE(footer(grid, u"intValueP"_s), u"86.00"_s);

        // The lines' rows wear their own tint, in light and dark alike.
        grid->view()->viewport()->repaint();
        const QImage shot = grid->view()->viewport()->grab().toImage();
        const QRect line = grid->view()->visualRect(
            grid->model()->index(1, grid->model()->columnOf(u"category"_s)));
        QCOMPARE(QColor(shot.pixel(line.center())), QColor(0xE7, 0xF3, 0xFB));

        controller()->selectTab(stock_report::outStockTab);
        QVERIFY(settled());
        QTRY_COMPARE(shownColumn(u"sn"_s), (QStringList{u"1"_s}));
        QCOMPARE(cell(grid, 0, u"item"_s), u"Bare"_s);
        QCOMPARE(view()->tabs()->selectedIndex(), int(stock_report::outStockTab));
        QCOMPARE(loads().size(), 1);
    }

    // 2.5 kg and 1.25 kg are 3.75 kg: the stock total keeps its decimals.
    void stockInKilograms()
    {
        QVERIFY(open(productsReply({product(u"P1"_s, u"Dal"_s, {{.stock = 2.5, .price = 80}}),
                                    product(u"P2"_s, u"Gram"_s, {{.stock = 1.25, .price = 90}})})));
        DataGrid *grid = view()->grid();
        QTRY_COMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(footer(grid, u"qty"_s), u"3.75"_s);
    }

    // A failed reload (or a reply that is no list of products) keeps every line of the last
    // good list: another location shows its stock from it, and the first one again its own.
    void failedReloadsKeepTheList_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("failed");
        QTest::newRow("server error")
            << 500 << QByteArray(R"({"success":false,"message":"Could not read"})");
        QTest::newRow("wrong shape") << 200 << QByteArray(R"({"success":true,"data":{"a":1}})");
    }
    void failedReloadsKeepTheList()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, failed);
        QVERIFY(open(productsReply(shop())));
        DataGrid *grid = view()->grid();
        QTRY_COMPARE(cell(grid, 0, u"qty"_s), u"8"_s);
        session().server().onJson(u"GET"_s, u"product"_s, status, failed);
        controller()->selectedLocations.assign({{u"Kochi"_s, boost::json::value("L2")}});
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 2);
        QVERIFY(settled());
        QTRY_COMPARE(cell(grid, 0, u"qty"_s), u"7"_s);
        controller()->setDefaultLocation();
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 3);
        QVERIFY(settled());
        QTRY_COMPARE(cell(grid, 0, u"qty"_s), u"8"_s);
        QCOMPARE(controller()->allProducts().first().variationLines->size(), 3);
    }

    // Reset: every brand, no category, the session's location alone, and the list again.
    void resetLoadsAgain()
    {
        QVERIFY(open(productsReply(shop())));
        controller()->brand = u"B9"_s;
        controller()->selectedCategories.assign({{u"Cat"_s, boost::json::value("C9")}});
        controller()->selectedLocations.clear();
        controller()->resetHandler();
        QTRY_COMPARE(loads().size(), 2);
        QVERIFY(settled());
        QCOMPARE(controller()->brand(), QString());
        QVERIFY(controller()->selectedCategories().isEmpty());
        QCOMPARE(controller()->narrowing().locations, QStringList{u"L1"_s});
        QTRY_COMPARE(view()->grid()->model()->rowCount(), 2);
    }

    // The panel offers "Brand", "Categories" and "Locations" with the chosen ones as chips; a
    // brand chosen in it changes nothing until "Filter", which asks again and narrows.
    void filterPanel()
    {
        QVERIFY(open(productsReply(shop())));
        QTRY_VERIFY(!controller()->brand.choices().isEmpty());
        CustomDialogue *panel = view()->openFilterMenuHandler();
        QVERIFY(panel);
        const auto missing = [panel] {
            return look_test::missingFrom(panel, {u"Brand"_s, u"Categories"_s, u"Locations"_s}, {});
        };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        QStringList chips;
        for (const SelectionChips *list : panel->findChildren<SelectionChips *>())
            chips += list->chipTexts();
        QCOMPARE(chips, QStringList{u"Main Shop"_s});
        controller()->brand = u"B9"_s;
        QTest::qWait(50);
        QCOMPARE(loads().size(), 1);
        QCOMPARE(view()->grid()->model()->rowCount(), 2);
        auto *wrapper = panel->findChild<FilterSideDialogueWrapper *>();
        QVERIFY(wrapper);
        QTest::mouseClick(wrapper->filterButton(), Qt::LeftButton);
        QTRY_COMPARE(loads().size(), 2);
        QVERIFY(settled());
        QTRY_COMPARE(view()->grid()->model()->rowCount(), 0);
    }

    // "All" over an empty report shows no page and divides by nothing.
    void emptyReport()
    {
        QVERIFY(open(productsReply({})));
        DataGrid *grid = view()->grid();
        QComboBox *show = grid->pager()->perPage();
        const int all = show->findText(u"All"_s);
        QVERIFY(all >= 0);
        show->setCurrentIndex(all);
        Q_EMIT show->activated(all);
        QTest::qWait(50);
        QCOMPARE(grid->model()->rowCount(), 0);
        QCOMPARE(footer(grid, u"qty"_s), u"0.00"_s);
    }

    // A tap on an Item cell opens its product, a line's too; a tap on its SKU opens nothing.
    void itemOpensTheProduct()
    {
        QVERIFY(open(productsReply(shop())));
        controller()->setShowVariations(true);
        QVERIFY(settled());
        DataGrid *grid = view()->grid();
        QTRY_COMPARE(grid->model()->rowCount(), 4);
        const auto tap = [grid](int row, const QString &field) {
            const QModelIndex index = grid->model()->index(row, grid->model()->columnOf(field));
            grid->view()->scrollTo(index);
            QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {},
                              grid->view()->visualRect(index).center());
        };
        tap(1, u"sku"_s);
        QTest::qWait(50);
        QCOMPARE(PageStack::current(), routes::stockReport.name.toString());
        tap(1, u"item"_s);
        QTRY_COMPARE(PageStack::current(), routes::productDetail.name.toString());
        const std::optional<route_args::ProductDetail> arguments =
            PageStack::arguments(routes::productDetail);
        QVERIFY(arguments);
        QCOMPARE(arguments->id, u"P1"_s);
    }

    // The workbook writes the rows the grid's filters keep, its "Total:" line over the product
    // rows alone and over no unit price.
    void workbookTotalsProductRows()
    {
        QVERIFY(open(productsReply(shop())));
        controller()->setShowVariations(true);
        QVERIFY(settled());
        QTRY_COMPARE(view()->grid()->model()->rowCount(), 4);
        QTemporaryDir folder;
        view()->exportTarget.folder = folder.path();
        view()->exportTarget.open = [](const QString &) {};
        const QString path = QCoro::waitFor(view()->exportTo(report_frame::Export::excel));
        QVERIFY2(path.endsWith(u"-Reports-Stock Report.xlsx"_s), qPrintable(path));
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        QVERIFY2(read.ok, qPrintable(read.error));
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        // Stock 8, purchase value 86, landed 94, sale value 172.
        QStringList totals{u"8"_s, u"86"_s, u"94"_s, u"172"_s};
        totals.sort();
        QCOMPARE(outside_readers::rowNumbers(cells, u"Total:"_s), totals);
    }

    // The PDF, once its options are confirmed, writes the title, the products and their lines.
    void pdfOfTheRows()
    {
        QVERIFY(open(productsReply(shop())));
        controller()->setShowVariations(true);
        QVERIFY(settled());
        QTRY_COMPARE(view()->grid()->model()->rowCount(), 4);
        QTemporaryDir folder;
        view()->exportTarget.folder = folder.path();
        view()->exportTarget.open = [](const QString &) {};
        view()->exportTarget.onPanelShown = [](PdfExportView *panel) {
            QTimer::singleShot(0, panel, [panel] { panel->confirm(); });
        };
        const QString path = QCoro::waitFor(view()->exportTo(report_frame::Export::pdf));
        QVERIFY2(path.endsWith(u"-Reports-Stock Report.pdf"_s), qPrintable(path));
        const outside_readers::Run text = outside_readers::run(u"pdftotext"_s, {path, u"-"_s});
        if (text.missing)
            QSKIP("pdftotext is not installed");
        // Read as one run of words: where a cell's text wraps follows the columns' widths.
        const QString shown = QString::fromUtf8(text.out).simplified();
        for (const QString &wanted :
             {u"Stock Report"_s, u"Rice"_s, u"Bare"_s, u"Expires On: 05-03-2025"_s, u"1.1"_s})
            QVERIFY2(shown.contains(wanted), qPrintable(wanted + u" in: "_s + shown));
    }

    void theRightOpensThePage_data()
    {
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("opens");
        QTest::newRow("all reports") << u"View All Reports"_s << true;
        QTest::newRow("its own") << u"View Stock Report"_s << true;
        QTest::newRow("the summary's") << u"View Stock Summary"_s << false;
    }
    void theRightOpensThePage()
    {
        QFETCH(QString, right);
        QFETCH(bool, opens);
        PermissionCheckerView::setDefaultChecker([](const QStringList &names) {
            const SessionState *session = SessionState::instance();
            return session && session->handlePermissionCheck(names);
        });
        (void)open(productsReply(shop()), {1366, 768}, false, {right});
        QTRY_VERIFY(PageStack::navigator()->findChild<PermissionCheckerView *>());
        if (opens) {
            QTRY_VERIFY(view());
            QTRY_COMPARE(loads().size(), 1);
            return;
        }
        QVERIFY(!view());
        const QString missing = look_test::missingFrom(PageStack::navigator()->currentWidget(),
                                                       {u"Access Denied"_s}, {});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QCOMPARE(loads().size(), 0);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(open(productsReply(shop()), size, dark));
        controller()->setShowVariations(true);
        QVERIFY(settled());
        QTRY_COMPARE(view()->grid()->model()->rowCount(), 4);
        const QStringList shown{u"Stock Report"_s, u"Rice"_s, u"Main Shop"_s};
        const auto missing = [this, shown] {
            return look_test::missingFrom(view(), shown, {u"stockTabs"_s, u"showVariations"_s});
        };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        look_visit::picture(*m_visit, u"stock_report"_s, dark, size);
        // A batch row's own tint in either mode.
        DataGrid *grid = view()->grid();
        grid->view()->viewport()->repaint();
        const QImage shot = grid->view()->viewport()->grab().toImage();
        const QRect line = grid->view()->visualRect(
            grid->model()->index(1, grid->model()->columnOf(u"category"_s)));
        QCOMPARE(QColor(shot.pixel(line.center())),
                 dark ? QColor(0x3B, 0x3D, 0x4D) : QColor(0xE7, 0xF3, 0xFB));
    }
};

ORVANE_TEST_MAIN(TstStockReport)
#include "tst_stock_report.moc"
