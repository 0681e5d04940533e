// The label grid: its lines and counts, the options kept on the device, and the PDF read back
// by tools no one here wrote (pages, their size, texts, and every barcode scanned).
#include "../../helpers/template_helper/pdf_read_back.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/print_labels_v2/controllers/print_labels_v2_controller.h"
#include "platform/json_preference_store.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

#include <set>

using namespace Qt::StringLiterals;
using namespace pdf_read_back;
using design_studio::invoice_v2::InvoiceDesign;
using print_labels_v2::GridBusiness;
using print_labels_v2::GridOptions;

namespace label_grid_test {

BarcodeItemModel item(const QString &name, const QString &sku, qint64 count,
                      std::optional<QString> subSku = std::nullopt, bool variable = false)
{
    BarcodeItemModel b;
    b.itemName = name;
    b.sku = sku;
    b.subSku = std::move(subSku);
    b.isVariable = variable;
    b.labelCount = count;
    b.mrpPrice = 120.5;
    b.salePrice = 99;
    return b;
}

GridBusiness shop()
{
    return {u"Orvane Mart"_s, {}, u"INR"_s, false};
}

ProductVariationModel batch(const QString &subSku, std::optional<double> bought)
{
    ProductVariationModel b;
    b.subSku = subSku;
    b.purchaseQty = bought;
    b.salePriceInc = 10;
    return b;
}

purchase_model::ItemLine purchased(const QString &name, QList<ProductVariationModel> batches)
{
    ProductModel p;
    p.name = name;
    p.sku = name.toUpper();
    purchase_model::ItemLine line;
    line.product = p;
    if (!batches.isEmpty())
        line.variations = std::move(batches);
    return line;
}

class TstPrintLabelsV2Controller : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    void usePrefs()
    {
        auto store = std::make_unique<JsonPreferenceStore>(m_dir.filePath(u"prefs.json"_s));
        store->load();
        SharedPref::useStore(std::move(store));
    }
    QString written(const InvoiceDesign &design, const QString &name)
    {
        if (!design.ok())
            return {};
        const QString path = m_dir.filePath(name);
        return savedAndChecked(design.bytes, path).isEmpty() ? path : QString();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void init()
    {
        QFile::remove(m_dir.filePath(u"prefs.json"_s));
        usePrefs();
    }
    void cleanup() { SharedPref::close(); }

    // The price code: the sale price rounded, each digit the code word's letter at its place.
    void priceCode_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("code");
        QTest::newRow("rounded") << 1234.6 << u"KANPURCITY"_s << u"ANPR"_s;
        QTest::newRow("zero") << 0.0 << u"KANPURCITY"_s << u"K"_s;
        QTest::newRow("half away from zero") << 2.5 << u"KANPURCITY"_s << u"P"_s;
        QTest::newRow("minus sign adds nothing") << -5.0 << u"KANPURCITY"_s << u"R"_s;
        QTest::newRow("short word") << 19.0 << u"KAN"_s << u"A"_s;
        QTest::newRow("no word") << 12.0 << QString() << QString();
    }
    void priceCode()
    {
        QFETCH(double, price);
        QFETCH(QString, word);
        QTEST(print_labels_v2::priceCode(price, word), "code");
    }

    // 70 labels with the default options: two A4 pages, 13 rows of 5 on the first and 5 on the
    // second; each barcode scans as the sub-SKU of a variable product and the SKU otherwise; the
    // price lines with or without captions.
    void defaultGrid()
    {
        if (toolsMissing())
            QSKIP("pdfinfo, pdftotext and qpdf are needed");
        GridOptions options;
        options.showPriceTitle = false;
        const InvoiceDesign design =
            print_labels_v2::gridPdf({item(u"Tea"_s, u"TEA"_s, 60, u"TEA-L"_s, true),
                                      item(u"Salt"_s, u"SALT"_s, 10, u"S1"_s)},
                                     options, shop());
        QVERIFY2(design.ok(), qPrintable(design.error));
        const QString path = written(design, u"grid.pdf"_s);
        QVERIFY(!path.isEmpty());
        const QList<QSizeF> sizes = pageSizes(path);
        QCOMPARE(sizes.size(), 2);
        for (const QSizeF &size : sizes) {
            QCOMPARE(qRound(size.width() * 100), 59528);
            QCOMPARE(qRound(size.height() * 100), 84189);
        }
        const QList<QList<Word>> pages = pageWords(path);
        QCOMPARE(pages.size(), 2);
        const auto cells = [](const QList<Word> &words, const QString &text) {
            std::set<int> xs, ys;
            int n = 0;
            for (const Word &w : words)
                if (w.text == text) {
                    ++n;
                    xs.insert(qRound(w.box.left()));
                    ys.insert(qRound(w.box.top()));
                }
            return QList<int>{n, int(xs.size()), int(ys.size())};
        };
        QCOMPARE(cells(pages.at(0), u"Orvane"_s), (QList<int>{65, 5, 13}));
        QCOMPARE(cells(pages.at(1), u"Orvane"_s), (QList<int>{5, 5, 1}));
        const QString first = pagesText(path).first();
        QVERIFY(first.contains(u"INR 120.50"_s));
        QVERIFY(!first.contains(u"MRP:"_s));

        if (scannersMissing())
            QSKIP("pdftoppm and zbarimg are needed");
        QString error;
        const QStringList scanned = scannedCodes(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(QSet<QString>(scanned.begin(), scanned.end()),
                 (QSet<QString>{u"TEA-L"_s, u"SALT"_s}));
    }

    // What each label carries, read back from the page: the cost code beside the code, the lines
    // the switches leave, and a label without a code keeps its texts.
    void labelTexts_data()
    {
        QTest::addColumn<bool>("showMrp");
        QTest::addColumn<bool>("showSalePrice");
        QTest::addColumn<QString>("sku");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("all lines")
            << true << true << u"TEA"_s
            << QStringList{u"MRP: INR 120.50"_s, u"Price: INR 99.00"_s, u"TEA"_s, u"YY"_s}
            << QStringList{};
        QTest::newRow("no MRP") << false << true << u"TEA"_s << QStringList{u"Price: INR 99.00"_s}
                                << QStringList{u"MRP"_s};
        QTest::newRow("no sale price")
            << true << false << u"TEA"_s << QStringList{u"MRP: INR 120.50"_s}
            << QStringList{u"Price:"_s};
        QTest::newRow("no code") << true << true << QString() << QStringList{u"Tea"_s}
                                 << QStringList{};
    }
    void labelTexts()
    {
        if (toolsMissing())
            QSKIP("pdfinfo, pdftotext and qpdf are needed");
        QFETCH(bool, showMrp);
        QFETCH(bool, showSalePrice);
        QFETCH(QString, sku);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        GridOptions options;
        options.showMrp = showMrp;
        options.showSalePrice = showSalePrice;
        GridBusiness business = shop();
        business.costCodeWord = u"KANPURCITY"_s;
        const InvoiceDesign design =
            print_labels_v2::gridPdf({item(u"Tea"_s, sku, 1)}, options, business);
        QVERIFY2(design.ok(), qPrintable(design.error));
        const QString path = written(design, u"label.pdf"_s);
        QVERIFY(!path.isEmpty());
        const QString text = pagesText(path).join(u'\n').simplified();
        for (const QString &p : present)
            QVERIFY2(text.contains(p), qPrintable(text));
        for (const QString &a : absent)
            QVERIFY2(!text.contains(a), qPrintable(text));
    }

    // An emptied font size draws the texts at 15 points and the code at 16: read back against a
    // font size of 5, the name stands three times as high and the code 16 / 6 as high (one
    // label a page, so that neither is drawn smaller to fit its cell).
    void emptiedFontSize()
    {
        if (toolsMissing())
            QSKIP("pdfinfo, pdftotext and qpdf are needed");
        const auto heights = [this](const QString &fontSize, const QString &name) {
            GridOptions options;
            options.fontSize = fontSize;
            options.itemsPerPage = options.itemsPerRow = u"1"_s;
            const QString path = written(
                print_labels_v2::gridPdf({item(u"Tea"_s, u"TEA"_s, 1)}, options, shop()), name);
            const QHash<QString, QRectF> boxes = boxesOf(pageWords(path).value(0));
            return std::pair{boxes.value(u"Tea"_s).height(), boxes.value(u"TEA"_s).height()};
        };
        const auto [name15, code16] = heights(QString(), u"f15.pdf"_s);
        const auto [name5, code6] = heights(u"5"_s, u"f5.pdf"_s);
        QVERIFY(name5 > 0 && code6 > 0);
        QVERIFY2(qAbs(name15 / name5 - 3.0) < 0.05, qPrintable(QString::number(name15 / name5)));
        QVERIFY2(qAbs(code16 / code6 - 16.0 / 6) < 0.05,
                 qPrintable(QString::number(code16 / code6)));
    }

    // Options that cannot be laid out are refused by their name; no document, nothing ends.
    void badOptions_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        QTest::newRow("per row x") << u"itemsPerRow"_s << u"x"_s << u"NO.of Item Per Row"_s;
        QTest::newRow("per page 0") << u"itemsPerPage"_s << u"0"_s << u"NO.of Item Per Page"_s;
        QTest::newRow("per row 0") << u"itemsPerRow"_s << u"0"_s << u"NO.of Item Per Row"_s;
        QTest::newRow("font") << u"fontSize"_s << u"big"_s << u"Font Size"_s;
        QTest::newRow("padding") << u"horizontalPadding"_s << u"-3"_s << u"Horizontal Padding"_s;
    }
    void badOptions()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, named);
        GridOptions options;
        const QHash<QString, QString GridOptions::*> fields{
            {u"itemsPerRow"_s, &GridOptions::itemsPerRow},
            {u"itemsPerPage"_s, &GridOptions::itemsPerPage},
            {u"fontSize"_s, &GridOptions::fontSize},
            {u"horizontalPadding"_s, &GridOptions::horizontalPadding}};
        options.*fields.value(field) = text;
        const InvoiceDesign design =
            print_labels_v2::gridPdf({item(u"Tea"_s, u"TEA"_s, 3)}, options, shop());
        QVERIFY(design.bytes.isEmpty());
        QVERIFY2(design.error.contains(named), qPrintable(design.error));
        QVERIFY(!print_labels_v2::gridPdf({item(u"Tea"_s, u"TEA"_s, 0)}, {}, shop()).ok());
    }

    // Whatever the options, every label stays inside its cell: a page drawn at 144 dpi has no
    // ink on any cell's edge, where a label taller or wider than its cell would spill into its
    // neighbour; and every label of the page is there.
    void labelsStayInTheirCells_data()
    {
        QTest::addColumn<QStringList>("changed");
        QTest::addColumn<bool>("arabic");
        QTest::newRow("defaults") << QStringList{} << false;
        QTest::newRow("emptied font size") << QStringList{u"fontSize="_s} << false;
        QTest::newRow("names on three lines") << QStringList{u"maxLines=3"_s} << false;
        QTest::newRow("Arabic prices") << QStringList{} << true;
        QTest::newRow("eight a row")
            << QStringList{u"itemsPerRow=8"_s, u"itemsPerPage=64"_s} << false;
        QTest::newRow("two a row")
            << QStringList{u"itemsPerRow=2"_s, u"itemsPerPage=10"_s, u"fontSize=12"_s} << false;
        QTest::newRow("one a page")
            << QStringList{u"itemsPerRow=1"_s, u"itemsPerPage=1"_s, u"fontSize="_s} << true;
        QTest::newRow("tall barcode") << QStringList{u"barcodeHeight=60"_s} << false;
        QTest::newRow("wide margins")
            << QStringList{u"horizontalPadding=40"_s, u"verticalPadding=60"_s} << false;
    }
    void labelsStayInTheirCells()
    {
        if (toolsMissing() || scannersMissing())
            QSKIP("pdfinfo, pdftotext, qpdf and pdftoppm are needed");
        QFETCH(QStringList, changed);
        QFETCH(bool, arabic);
        const QHash<QString, QString GridOptions::*> fields{
            {u"fontSize"_s, &GridOptions::fontSize},
            {u"maxLines"_s, &GridOptions::maxLines},
            {u"barcodeHeight"_s, &GridOptions::barcodeHeight},
            {u"itemsPerPage"_s, &GridOptions::itemsPerPage},
            {u"itemsPerRow"_s, &GridOptions::itemsPerRow},
            {u"horizontalPadding"_s, &GridOptions::horizontalPadding},
            {u"verticalPadding"_s, &GridOptions::verticalPadding}};
        GridOptions options;
        for (const QString &change : changed) {
            const QStringList field = change.split(u'=');
            options.*fields.value(field.at(0)) = field.at(1);
        }
        const auto number = [](const QString &text, double fallback) {
            return text.isEmpty() ? fallback : text.toDouble();
        };
        const int perPage = int(number(options.itemsPerPage, 65));
        const int columns = int(number(options.itemsPerRow, 5));

        BarcodeItemModel label = item(u"Basmati Rice Premium Long Grain Extra Aged Sella"_s,
                                      u"BASMATI-5KG-0042"_s, perPage);
        label.itemSecondName = u"أرز بسمتي ممتاز طويل الحبة"_s;
        label.variation1Key = u"Pack"_s;
        label.variation1Value = u"5 kg jute bag"_s;
        label.salePrice = 98765.4;
        label.mrpPrice = 123456.78;
        GridBusiness business = shop();
        business.costCodeWord = u"KANPURCITY"_s;
        business.arabic = arabic;
        const InvoiceDesign design = print_labels_v2::gridPdf({label}, options, business);
        QVERIFY2(design.ok(), qPrintable(design.error));
        const QString path = written(design, u"cells.pdf"_s);
        QVERIFY(!path.isEmpty());
        int names = 0;
        for (const Word &w : pageWords(path).value(0))
            names += w.text == u"Orvane"_s;
        QCOMPARE(names, perPage);

        QString error;
        const QList<QImage> pages = drawnPages(path, 144, &error);
        QVERIFY2(error.isEmpty() && pages.size() == 1, qPrintable(error));
        const QImage &page = pages.first();
        // Kept for a look beside the screens' pictures when the run asks for them.
        if (const QString folder = qEnvironmentVariable("ORVANE_TEST_OUTPUT"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            page.save(QDir(folder).filePath(u"label_grid_%1.png"_s.arg(
                QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'))));
        }
        const double scale = 144 / 72.0;
        const double mm = 72 / 25.4;
        const double left = number(options.horizontalPadding, 5) * mm;
        const double top = number(options.verticalPadding, 10) * mm;
        const double width = (595.2756 - 2 * left) / columns;
        const int rows = (perPage + columns - 1) / columns;
        const double height = std::min(width, (841.8898 - 2 * top) / rows);
        const auto inked = [&](double x, double y) {
            return qGray(page.pixel(qRound(x * scale), qRound(y * scale))) < 160;
        };
        for (int c = 0; c <= columns; ++c)
            for (double y = top; y < top + rows * height; y += 0.5)
                QVERIFY2(
                    !inked(left + c * width, y),
                    qPrintable(u"ink across the edge left of column %1 at %2 pt"_s.arg(c).arg(y)));
        for (int r = 0; r <= rows; ++r)
            for (double x = left; x < left + columns * width; x += 0.5)
                QVERIFY2(!inked(x, top + r * height),
                         qPrintable(u"ink across the edge above row %1 at %2 pt"_s.arg(r).arg(x)));
    }

    // A purchase's batches at their purchased counts, silently; a product's first batch once;
    // lines without batches or prices are refused by name.
    void lines()
    {
        ToastRecorder toasts;
        ProductModel tea;
        tea.name = u"Tea"_s;
        tea.sku = u"TEA"_s;
        tea.variationLines = QList{batch(u"T1"_s, 1), batch(u"T2"_s, 1), batch(u"T3"_s, 1)};
        PurchaseModel purchase;
        purchase.itemLines =
            QList{purchased(u"Rice"_s, {batch(u"R1"_s, 3), batch(u"R2"_s, 2.9), batch(u"R3"_s, 1)}),
                  purchased(u"Dal"_s, {batch(u"D1"_s, 4), batch(u"D2"_s, std::nullopt)})};
        PrintLabelsV2Controller c{route_args::PrintLabelsV2{purchase}};
        QTRY_COMPARE(c.labelItems().size(), 5);
        QList<qint64> counts;
        for (const LabelLine &line : c.labelItems())
            counts << line.item.labelCount;
        QCOMPARE(counts, (QList<qint64>{3, 2, 1, 4, 0}));
        QVERIFY(toasts.texts().isEmpty());

        QVERIFY(c.selectProductHandler(tea));
        QCOMPARE(c.labelItems().size(), 6);
        QCOMPARE(c.labelItems().last().item.subSku, std::optional<QString>(u"T1"_s));
        QCOMPARE(c.labelItems().last().item.labelCount, 1);
        ProductModel bare;
        QVERIFY(!c.selectProductHandler(bare));
        c.selectProductHandlerForPurchase(purchased(u"Oil"_s, {}));
        QCOMPARE(toasts.texts(), (QStringList{u"Product price details not found"_s,
                                              u"Product Variations details not found"_s}));

        c.setCountText(0, u""_s);
        c.setCountText(1, u"0"_s);
        QVERIFY(c.prepareLabels());
        QCOMPARE(c.labelItems().at(0).item.labelCount, 1);
        QCOMPARE(c.labelItems().at(1).item.labelCount, 0);
        c.setCountText(2, u"2.5"_s);
        QVERIFY(!c.prepareLabels());
        QCOMPARE(toasts.texts().last(), u"Something went wrong (ST1)"_s);
    }

    // The options typed are the ones the screen opens with next time (the font size is not
    // kept); a preview needs no printer, a print does.
    void keptOptions()
    {
        {
            PrintLabelsV2Controller c{std::nullopt};
            QTRY_VERIFY(c.optionsRead());
            QCOMPARE(c.numberOfItemPerRow(), 5);
            c.setOption(&GridOptions::itemsPerRow, u"4"_s);
            c.setOption(&GridOptions::horizontalPadding, u"7"_s);
            c.setOption(&GridOptions::itemsPerPage, QString());
            c.setOption(&GridOptions::fontSize, u"9"_s);
            c.setSwitch(&GridOptions::showMrp, false);
            QCoro::waitFor(c.choosePrinter(u"Labels_Grid"_s));
            QTest::qWait(50);
        }
        QCOMPARE(QCoro::waitFor(SharedPref::readBool(PrefKeys::labelShowMrpV2)),
                 std::optional<bool>(false));
        SharedPref::close();
        usePrefs();
        ToastRecorder toasts;
        PrintLabelsV2Controller again{std::nullopt};
        QTRY_VERIFY(again.optionsRead());
        QCOMPARE(again.options().itemsPerRow, u"4"_s);
        QCOMPARE(again.options().horizontalPadding, u"7"_s);
        QCOMPARE(again.options().verticalPadding, u"10"_s);
        QCOMPARE(again.options().itemsPerPage, QString());
        QCOMPARE(again.numberOfItemPerPage(), 65);
        QCOMPARE(again.options().fontSize, u"7"_s);
        QVERIFY(!again.options().showMrp);
        QCOMPARE(again.printerUrl(), u"Labels_Grid"_s);
    }
};

} // namespace label_grid_test

using label_grid_test::TstPrintLabelsV2Controller;

ORVANE_TEST_MAIN(TstPrintLabelsV2Controller)
#include "tst_print_labels_v2_controller.moc"
