// "Import" of a purchase's lines from a workbook that openpyxl writes: the figures each row
// gives its line under the purchase's tax type, the price-group prices, the rows left out or
// stopping the import with their messages, and the reader's refusal of a damaged file.
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "purchase_test_support.h"
#include "support/outside_readers.h"
#include "support/product_lookup_fake.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace purchase_test;

namespace {

// The products by their codes; an unknown code finds none.
class SkuCatalog : public product_lookup::FakeLookup
{
public:
    QMap<QString, ProductModel> bySku;
    QCoro::Task<std::optional<QList<ProductModel>>>
    searchProductWithSkuHandler(QString sku) override
    {
        skusAsked.append(sku);
        if (!bySku.contains(sku))
            co_return QList<ProductModel>{};
        co_return QList<ProductModel>{bySku.value(sku)};
    }
};

using Rows = QList<QVariantMap>;
using Lines = QList<QStringList>; // quantity, cost before tax, cost with tax, tax, line total

const QStringList headers{
    u"SKU"_s, u"Qty"_s, u"MRP"_s, u"Sale Price Inc"_s, u"Unit Cost Exc"_s, u"Unit Cost Inc"_s,
    u"P1"_s,  u"P2"_s,  u"P3"_s};

// Writes the rows under the headers with openpyxl; a cell missing from a row stays empty.
QString workbook(const QString &folder, const Rows &rows)
{
    QJsonArray table;
    for (const QVariantMap &row : rows) {
        QJsonArray cells;
        for (const QString &header : headers)
            cells.append(QJsonValue::fromVariant(row.value(header)));
        table.append(cells);
    }
    const QString path = QDir(folder).filePath(u"purchase lines.xlsx"_s);
    const QString script = uR"(import json, sys, openpyxl
book = openpyxl.Workbook()
sheet = book.active
sheet.append(json.loads(sys.argv[1]))
for row in json.loads(sys.argv[2]):
    sheet.append(row)
book.save(sys.argv[3])
)"_s;
    const outside_readers::Run run = outside_readers::run(
        outside_readers::openpyxlPython(),
        {u"-c"_s, script,
         QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(headers)).toJson()),
         QString::fromUtf8(QJsonDocument(table).toJson()), path});
    return run.ok ? path : QString();
}

PriceGroupModel group(const QString &id)
{
    PriceGroupModel g;
    g.id = id;
    g.title = id;
    return g;
}

} // namespace

class TstPurchaseImport : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    SkuCatalog m_catalog;
    std::shared_ptr<void> m_provided;
    QTemporaryDir m_folder;

    std::unique_ptr<AddPurchaseController> opened(const QString &file)
    {
        auto c = std::make_unique<AddPurchaseController>();
        c->onInit(std::nullopt);
        c->gstType = u"IGST"_s;
        c->excelReader.pick = [file]() -> QCoro::Task<std::optional<QString>> {
            if (file.isEmpty())
                co_return std::nullopt;
            co_return file;
        };
        return c;
    }
    QStringList toasts() const { return m_fixture->toasts().texts(); }

private Q_SLOTS:
    void initTestCase()
    {
        if (outside_readers::openpyxlPython().isEmpty())
            QSKIP("openpyxl is not installed");
        QVERIFY(m_folder.isValid());
    }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(startPurchasing(*m_fixture));
        m_catalog = {};
        for (const QString &id : {u"A"_s, u"B"_s})
            m_catalog.bySku.insert(u"SKU-"_s + id, product(id, 40, 18));
        m_provided = product_lookup::provideLookup(&m_catalog);
        m_fixture->toasts().clear();
    }
    void cleanup()
    {
        m_provided.reset();
        m_fixture.reset();
    }

    // Each row's line: its quantity, cost before and with tax, tax and total; and what the
    // user is told of the rows left out or the row that stopped the import.
    void rows_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<QStringList>("messages");
        const auto row = [](const QString &sku, QVariantMap figures) {
            figures.insert(u"SKU"_s, sku);
            return figures;
        };
        QTest::newRow("only the cost with tax")
            << Rows{row(u"SKU-A"_s, {{u"Qty"_s, 2}, {u"Unit Cost Inc"_s, 118}})}
            << Lines{{u"2"_s, u"100"_s, u"118"_s, u"36"_s, u"236"_s}} << QStringList{};
        QTest::newRow("the cost before tax wins")
            << Rows{row(u"SKU-A"_s,
                        {{u"Qty"_s, 1}, {u"Unit Cost Exc"_s, 100}, {u"Unit Cost Inc"_s, 200}})}
            << Lines{{u"1"_s, u"100"_s, u"118"_s, u"18"_s, u"118"_s}} << QStringList{};
        QTest::newRow("no quantity buys one")
            << Rows{row(u"SKU-B"_s, {{u"Unit Cost Exc"_s, 50}})}
            << Lines{{u"1"_s, u"50"_s, u"59"_s, u"9"_s, u"59"_s}} << QStringList{};
        QTest::newRow("no cost: the product's")
            << Rows{row(u"SKU-B"_s, {{u"Qty"_s, 3}})}
            << Lines{{u"3"_s, u"40"_s, u"47.2"_s, u"21.6"_s, u"141.60"_s}} << QStringList{};
        QTest::newRow("an unknown code between two")
            << Rows{row(u"SKU-A"_s, {{u"Qty"_s, 1}, {u"Unit Cost Exc"_s, 10}}),
                    row(u"NOPE"_s, {{u"Qty"_s, 1}}),
                    row(u"SKU-B"_s, {{u"Qty"_s, 2}, {u"Unit Cost Exc"_s, 10}})}
            << Lines{{u"1"_s, u"10"_s, u"11.8"_s, u"1.8"_s, u"11.8"_s},
                     {u"2"_s, u"10"_s, u"11.8"_s, u"3.6"_s, u"23.6"_s}}
            << QStringList{u"Product Not Found"_s};
        QTest::newRow("a quantity that is no number stops there")
            << Rows{row(u"SKU-A"_s, {{u"Qty"_s, 1}, {u"Unit Cost Exc"_s, 10}}),
                    row(u"SKU-B"_s, {{u"Qty"_s, u"abc"_s}}), row(u"SKU-A"_s, {{u"Qty"_s, 5}})}
            << Lines{{u"1"_s, u"10"_s, u"11.8"_s, u"1.8"_s, u"11.8"_s}}
            << QStringList{u"Something went wrong"_s};
        QTest::newRow("a row without a code")
            << Rows{row(QString(), {{u"Qty"_s, 4}})} << Lines{} << QStringList{};
        QTest::newRow("the header alone") << Rows{} << Lines{} << QStringList{};
    }
    void rows()
    {
        QFETCH(Rows, rows);
        QFETCH(Lines, lines);
        QFETCH(QStringList, messages);
        const QString file = workbook(m_folder.path(), rows);
        QVERIFY(!file.isEmpty());
        auto c = opened(file);
        QCoro::waitFor(c->importExcelHandler());
        QVERIFY(!c->isLoading());
        Lines shown;
        for (const PurchaseLine &line : c->itemLines.get())
            shown << QStringList{line.quantity.text, line.unitCostBeforeTax.text,
                                 line.unitCostIncTax.text, line.itemTax.text, line.lineTotal.text};
        QCOMPARE(shown, lines);
        QCOMPARE(toasts(), messages);
        QCOMPARE(c->staticProductLine().product.has_value(), false);
    }

    // A product kept in two stock lines here (the older first): a sheet's row buys into the first
    // of them, at its cost when the row gives none, where a pick by hand takes the latest. The
    // two ways are kept apart on purpose.
    void stockLineHereOfARowAndOfAPick()
    {
        ProductModel p = product(u"C"_s, 40, 18);
        ProductVariationModel latest = p.variationLines->first();
        latest.id = u"C-new"_s;
        latest.purchasePriceExc = 50;
        p.variationLines->append(latest);
        const QString first = p.variationLines->first().id.value_or(QString());
        m_catalog.bySku.insert(u"SKU-C"_s, p);
        const QString file = workbook(m_folder.path(), {{{u"SKU"_s, u"SKU-C"_s}, {u"Qty"_s, 2}}});
        auto c = opened(file);
        QCoro::waitFor(c->importExcelHandler());
        QCOMPARE(c->itemLines.size(), 1);
        QCOMPARE(c->itemLines.at(0).variations.first().id, first);
        QCOMPARE(c->itemLines.at(0).unitCostBeforeTax.text, u"40"_s);
        QVERIFY(c->selectProductHandler(p));
        QCOMPARE(c->staticProductLine().variation->id, u"C-new"_s);
    }

    // Four price groups: P1 and P3 as given, a missing P2 and the fourth group at 0.
    void priceGroups()
    {
        m_fixture->session().businessSettings.update(
            [](BusinessSettings &s) { s.inventorySettings.isPriceGroupEnabled = true; });
        const QString file =
            workbook(m_folder.path(),
                     {{{u"SKU"_s, u"SKU-A"_s}, {u"Qty"_s, 1}, {u"P1"_s, 10}, {u"P3"_s, 7.5}}});
        auto c = opened(file);
        c->priceGroups = {group(u"G1"_s), group(u"G2"_s), group(u"G3"_s), group(u"G4"_s)};
        QCoro::waitFor(c->importExcelHandler());
        QCOMPARE(c->itemLines.size(), 1);
        const QList<ProductVariationModel> batches = c->itemLines.at(0).variations;
        QCOMPARE(batches.size(), 1);
        QStringList prices;
        for (const auto &line : batches.at(0).priceGroupLines.value_or(
                 QList<product_variation_model::PriceGroupLines>{}))
            prices << line.group.value_or(QString()) + u'=' + QString::number(*line.price);
        QCOMPARE(prices, (QStringList{u"G1=10"_s, u"G2=0"_s, u"G3=7.5"_s, u"G4=0"_s}));
    }

    // No file chosen, or one that is no workbook: the cart as it was, and why.
    void nothingToRead_data()
    {
        QTest::addColumn<QString>("content"); // "-": no file chosen
        QTest::addColumn<bool>("readersOwn");
        QTest::newRow("no file") << u"-"_s << false;
        QTest::newRow("not a workbook") << u"PK\x03\x04 damaged"_s << true;
    }
    void nothingToRead()
    {
        QFETCH(QString, content);
        QFETCH(bool, readersOwn);
        QString file;
        if (content != u"-"_s) {
            file = QDir(m_folder.path()).filePath(u"damaged.xlsx"_s);
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content.toLatin1());
        }
        auto c = opened(file);
        c->addProductHandlerForEdit(product(u"K"_s), {}, 0, 0, 10, 1, 0);
        QCoro::waitFor(c->importExcelHandler());
        QCOMPARE(c->itemLines.size(), 1);
        QVERIFY(!c->isLoading());
        QCOMPARE(toasts().size(), 1);
        if (readersOwn)
            QVERIFY(toasts().first() != u"There is Nothig To Import"_s);
        else
            QCOMPARE(toasts().first(), u"There is Nothig To Import"_s);
    }
};

ORVANE_TEST_MAIN(TstPurchaseImport)
#include "tst_purchase_import.moc"
