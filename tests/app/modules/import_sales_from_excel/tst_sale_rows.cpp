// What the sales import makes of a workbook without the screen: the column letters, what each
// row holds (read from workbooks exceljs wrote), and the sale a row becomes with its tax.
#include "app/helpers/import_excel/import_excel_helper.h"
#include "app/modules/import_sales_from_excel/controllers/sale_rows.h"
#include "support/test_main.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString rowsFixture(const QString &name)
{
    return QDir(qEnvironmentVariable("ORVANE_SOURCE_DIR"))
        .filePath(u"tests/data/spreadsheets/"_s + name);
}

QList<ImportedSheet> read(const QString &name)
{
    try {
        return readRecords(rowsFixture(name));
    } catch (const ImportError &error) {
        qWarning() << error.message();
        return {};
    }
}

// "kind customer quantity" of each row the import reports or uses, by its line.
QStringList described(const QList<sale_rows::Row> &rows)
{
    QStringList out;
    for (const sale_rows::Row &row : rows) {
        const char *kinds[] = {"skipped", "missingQuantity", "missingData", "usable"};
        out.append(QString::number(row.line) + u' ' + QLatin1StringView(kinds[int(row.kind)]) +
                   (row.kind == sale_rows::Row::Kind::usable
                        ? u" ["_s + row.customer + u"] "_s + QString::number(row.quantity)
                        : QString()));
    }
    return out;
}

ProductModel product(double rate, const QString &taxId, const QString &priceType)
{
    ProductModel p;
    p.id = u"p1"_s;
    p.name = u"Steel Tumbler Set"_s;
    p.taxId = taxId;
    TaxSchemeModel scheme;
    scheme.value = rate;
    p.taxScheme = scheme;
    p.salePriceTaxType = priceType;
    return p;
}

ProductVariationModel variation(double price)
{
    ProductVariationModel v;
    v.id = u"v1"_s;
    v.salePriceInc = price;
    v.mrpInc = price + 10;
    v.purchasePriceExc = 70;
    return v;
}

sale_rows::Settings settings(const QString &gstType, const QString &mode)
{
    sale_rows::Settings s;
    s.business = u"b1"_s;
    s.location = u"L1"_s;
    s.financialYear = u"fy1"_s;
    DayRegisterModel day;
    day.id = u"r1"_s;
    s.dayRegister = day;
    s.voucherSeries = u"vs1"_s;
    s.gstType = gstType;
    s.taxTreatmentMode = mode;
    s.regime = {.gst = true, .vat = false};
    s.day = QDate(2024, 4, 5);
    s.time = QTime(16, 42, 37);
    return s;
}

SaleModel rowSale(QList<sale_model::ItemLine> lines)
{
    SaleModel sale;
    AccountModel customer;
    customer.id = u"c1"_s;
    customer.customId = u"C1"_s;
    account_model::Address address;
    address.state = u"Kerala"_s;
    address.stateCode = u"32"_s;
    customer.address = address;
    sale.customer = customer;
    sale.itemLines = lines;
    return sale;
}

QString taxLines(const SaleModel &sale)
{
    QStringList out;
    for (const sale_model::TaxLine &line : sale.taxData->taxLines)
        out.append(line.title.value_or(QString()) + u' ' +
                   QString::number(line.amount.value_or(-1)) + u'@' +
                   QString::number(line.percentage.value_or(-1)));
    return out.join(u", "_s);
}

} // namespace

class TstSaleRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first row of each sheet, left to right, each letter once; letters read as base 26.
    void letters()
    {
        const QList<ImportedSheet> book = read(u"sales-import.xlsx"_s);
        QCOMPARE(book.size(), 2);
        QCOMPARE(sale_rows::headerLetters(book), (QStringList{u"A"_s, u"B"_s, u"D"_s, u"E"_s}));
        QCOMPARE(sale_rows::columnOf(u"A"_s), std::optional(0));
        QCOMPARE(sale_rows::columnOf(u"Z"_s), std::optional(25));
        QCOMPARE(sale_rows::columnOf(u"AA"_s), std::optional(26));
        QCOMPARE(sale_rows::columnOf(u"ZZ"_s), std::optional(701));
        QCOMPARE(sale_rows::columnOf(u"A1"_s), std::nullopt);
    }

    // Each case of the first sheet: a text "5" is no quantity, a number without a customer
    // lacks data, a formula counts by its last value, a row without quantity is passed over.
    // The second sheet has no quantity in D, so every row of it is passed over; read with E its
    // rows count from 2 again.
    void rowsOfAWorkbook()
    {
        const QList<ImportedSheet> book = read(u"sales-import.xlsx"_s);
        QCOMPARE(described(sale_rows::readRows(book, 0, 3, false)),
                 (QStringList{u"2 missingQuantity"_s, u"3 usable [C10] 2"_s, u"4 missingData"_s,
                              u"5 usable [C1] 4"_s, u"7 usable [C99] 1"_s, u"8 usable [C1] -3"_s,
                              u"9 usable [  ] 1"_s}));
        const QStringList second = described(sale_rows::readRows(book, 0, 4, false));
        QCOMPARE(second.mid(second.size() - 2),
                 (QStringList{u"2 usable [C20] 1"_s, u"3 usable [C1] 2.5"_s}));
    }

    // A csv carries texts only: those that read as finite numbers are quantities.
    void rowsOfACsv()
    {
        const QList<ImportedSheet> book = read(u"sales-import.csv"_s);
        QCOMPARE(described(sale_rows::readRows(book, 0, 1, true)),
                 (QStringList{u"2 usable [C1] 2"_s, u"3 usable [C10] 1.5"_s, u"4 missingQuantity"_s,
                              u"5 missingQuantity"_s}));
        // Read as a workbook would be, the same texts are no numbers.
        QCOMPARE(described(sale_rows::readRows(book, 0, 1, false)).first(), u"2 missingQuantity"_s);
    }

    // The line a row gets: the price stated the way the screen's tax treatment says.
    void itemLine_data()
    {
        QTest::addColumn<QString>("priceType");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<double>("unitPrice");
        QTest::addColumn<double>("itemTax");
        QTest::newRow("inclusive product, inclusive")
            << u"Inclusive"_s << u"Inclusive"_s << u"LGST"_s << 118.0 << 36.0;
        QTest::newRow("inclusive product, exclusive")
            << u"Inclusive"_s << u"Exclusive"_s << u"LGST"_s << 100.0 << 36.0;
        QTest::newRow("exclusive product, inclusive")
            << u"Exclusive"_s << u"Inclusive"_s << u"IGST"_s << 139.24 << 42.48;
        QTest::newRow("no tax type")
            << u"Exclusive"_s << u"Inclusive"_s << QString() << 118.0 << 0.0;
    }
    void itemLine()
    {
        QFETCH(QString, priceType);
        QFETCH(QString, mode);
        QFETCH(QString, gstType);
        QFETCH(double, unitPrice);
        QFETCH(double, itemTax);
        const sale_model::ItemLine line = sale_rows::getItemLine(
            product(18, u"7323"_s, priceType), variation(118), 2, settings(gstType, mode));
        QCOMPARE(line.quantity, 2.0);
        QCOMPARE(qRound(line.unitPrice * 100) / 100.0, unitPrice);
        QCOMPARE(line.unitPriceBeforeDiscount, line.unitPrice);
        QCOMPARE(line.unitPriceIncTax, line.unitPrice);
        QCOMPARE(line.unitPriceExcTax, line.unitPrice);
        QCOMPARE(qRound(line.itemTax * 100) / 100.0, itemTax);
        QCOMPARE(line.unitMrp, 128.0);
        QCOMPARE(line.unitPurchasePrice, std::optional(70.0));
        QCOMPARE(line.lineDiscountType, u"fixed"_s);
        QCOMPARE(line.isHidden, std::optional(false));
    }

    // The sale of a row: its totals and tax lines for the tax type and treatment.
    void saleOfARow_data()
    {
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("taxable");
        QTest::addColumn<double>("tax");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("unitPrice");
        QTest::addColumn<double>("unitPriceExc");
        QTest::addColumn<QString>("lines");
        QTest::newRow("LGST inclusive")
            << u"LGST"_s << u"Inclusive"_s << 18.0 << 118.0 << 2.0 << 200.0 << 36.0 << 236.0
            << 118.0 << 100.0 << u"SGST 18@9, CGST 18@9"_s;
        QTest::newRow("LGST exclusive")
            << u"LGST"_s << u"Exclusive"_s << 18.0 << 100.0 << 2.0 << 200.0 << 36.0 << 236.0
            << 118.0 << 100.0 << u"SGST 18@9, CGST 18@9"_s;
        QTest::newRow("IGST exclusive")
            << u"IGST"_s << u"Exclusive"_s << 12.0 << 50.0 << 4.0 << 200.0 << 24.0 << 224.0 << 56.0
            << 50.0 << u"IGST 24@12"_s;
        QTest::newRow("no tax type") << QString() << u"Inclusive"_s << 18.0 << 118.0 << 2.0 << 236.0
                                     << 0.0 << 236.0 << 118.0 << 118.0 << QString();
    }
    void saleOfARow()
    {
        QFETCH(QString, gstType);
        QFETCH(QString, mode);
        QFETCH(double, rate);
        QFETCH(double, price);
        QFETCH(double, quantity);
        QFETCH(double, taxable);
        QFETCH(double, tax);
        QFETCH(double, total);
        QFETCH(double, unitPrice);
        QFETCH(double, unitPriceExc);
        QFETCH(QString, lines);
        sale_model::ItemLine line;
        line.product = product(rate, u"7323"_s, u"Inclusive"_s);
        line.quantity = quantity;
        line.unitPriceBeforeDiscount = price;
        line.lineDiscountType = u"fixed"_s;
        const sale_rows::Built built =
            sale_rows::getSaleModel(rowSale({line}), settings(gstType, mode));
        QVERIFY(built.sale);
        const SaleModel &sale = *built.sale;
        QCOMPARE(sale.taxableValue, taxable);
        QCOMPARE(sale.taxValue, tax);
        QCOMPARE(sale.finalTotal, total);
        QCOMPARE(sale.itemLines->first().unitPrice, unitPrice);
        QCOMPARE(sale.itemLines->first().unitPriceExcTax, unitPriceExc);
        QCOMPARE(sale.itemLines->first().itemTax, tax);
        QCOMPARE(taxLines(sale), lines);
        QCOMPARE(sale.taxData->totalTaxAmount, std::optional(tax));
        QCOMPARE(sale.taxData->totalTaxableAmount, std::optional(taxable));
        const bool gst = !gstType.isEmpty();
        QCOMPARE(sale.taxData->placeOfSupply, gst ? std::optional(u"Kerala"_s) : std::nullopt);
        QCOMPARE(sale.taxData->taxTreatment, gst ? std::optional(gstType) : std::nullopt);
        QCOMPARE(sale.taxData->customerTreatment, gst ? std::optional(u"B2C"_s) : std::nullopt);
        // What every sale of the import shares.
        QCOMPARE(sale.status, u"final"_s);
        QCOMPARE(sale.paymentStatus, u"due"_s);
        QCOMPARE(sale.saleType, u"Sales"_s);
        QCOMPARE(sale.voucherSeries, std::optional(u"vs1"_s));
        QCOMPARE(sale.dayRegister->id, std::optional(u"r1"_s));
        QCOMPARE(sale.financialYear, std::optional(u"fy1"_s));
        QCOMPARE(sale.dueAmount, 0.0);
        QCOMPARE(sale.saleDate.dateTime(), QDateTime(QDate(2024, 4, 5), QTime(16, 42, 0)));
        QCOMPARE(sale.saleDate.dateTime().timeSpec(), Qt::LocalTime);
    }

    // Two rates under one tax code stay two summaries, each with its own tax lines.
    void twoRatesOfOneCode()
    {
        sale_model::ItemLine first;
        first.product = product(18, u"7323"_s, u"Inclusive"_s);
        first.quantity = 1;
        first.unitPriceBeforeDiscount = 118;
        sale_model::ItemLine second = first;
        second.product = product(12, u"7323"_s, u"Inclusive"_s);
        second.unitPriceBeforeDiscount = 112;
        const sale_rows::Built built =
            sale_rows::getSaleModel(rowSale({first, second}), settings(u"IGST"_s, u"Inclusive"_s));
        QVERIFY(built.sale);
        const QList<sale_model::TaxIdSummary> &summary = built.sale->taxData->taxIdSummary;
        QCOMPARE(summary.size(), 2);
        QCOMPARE(summary[0].taxPercentage, std::optional(18.0));
        QCOMPARE(summary[0].taxAmount, std::optional(18.0));
        QCOMPARE(summary[1].taxPercentage, std::optional(12.0));
        QCOMPARE(summary[1].taxAmount, std::optional(12.0));
        QCOMPARE(taxLines(*built.sale), u"IGST 18@18, IGST 12@12"_s);
    }

    // A row that cannot be made says why: no lines, no customer, no line above 0.
    void refusals_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("customer");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<int>("refusal");
        QTest::newRow("no lines") << 0 << true << 1.0 << int(sale_rows::Refusal::noLines);
        QTest::newRow("no customer") << 1 << false << 1.0 << int(sale_rows::Refusal::noCustomer);
        QTest::newRow("quantity 0") << 1 << true << 0.0 << int(sale_rows::Refusal::nothingKept);
        QTest::newRow("negative") << 1 << true << -3.0 << int(sale_rows::Refusal::nothingKept);
    }
    void refusals()
    {
        QFETCH(int, lines);
        QFETCH(bool, customer);
        QFETCH(double, quantity);
        QFETCH(int, refusal);
        sale_model::ItemLine line;
        line.product = product(18, u"7323"_s, u"Inclusive"_s);
        line.quantity = quantity;
        line.unitPriceBeforeDiscount = 118;
        SaleModel sale =
            rowSale(lines ? QList<sale_model::ItemLine>{line} : QList<sale_model::ItemLine>{});
        if (!customer)
            sale.customer->id = QString();
        const sale_rows::Built built =
            sale_rows::getSaleModel(sale, settings(u"LGST"_s, u"Inclusive"_s));
        QVERIFY(!built.sale);
        QCOMPARE(int(built.refusal), refusal);
    }
};

ORVANE_TEST_MAIN(TstSaleRows)
#include "tst_sale_rows.moc"
