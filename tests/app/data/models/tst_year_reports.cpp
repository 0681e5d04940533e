// The year's books reports that the benches measure, over a small December of two locations
// checked against totals worked by hand: sales on either side of the month's first and last
// midnights in India, a return, a registered and an unregistered customer, local and
// inter-state supplies, a cash payment.
#include "support/test_main.h"
#include "year_books/reports.h"

#include <QTest>

#include <time.h>

using namespace Qt::StringLiterals;

namespace {

AccountModel account(const char *id, const char *name, const char *type = "",
                     const char *group = "", const char *gstin = "")
{
    AccountModel a;
    a.id = QString::fromLatin1(id);
    a.name = QString::fromLatin1(name);
    if (*type)
        a.type = QString::fromLatin1(type);
    if (*gstin)
        a.gstin = QString::fromLatin1(gstin);
    if (*group) {
        AccountGroupModel g;
        g.name = QString::fromLatin1(group);
        a.group = g;
    }
    return a;
}

const AccountModel registered =
    account("a", "Anand Traders", "", "Sundry Debtors", "32AAAAA1111A1Z5");
const AccountModel walkIn = account("b", "Walk-in", "", "Sundry Debtors");
const AccountModel cash = account("c", "Cash", "", "Cash-in-Hand");

// One line of `quantity` at `price` before tax, of the HSN code at the rate.
SaleModel sale(const char *no, QDateTime at, const AccountModel &customer, const char *treatment,
               const char *location, const char *hsn, double rate, double quantity, double price)
{
    SaleModel s;
    s.invoiceNo = QString::fromLatin1(no);
    s.saleDate = DateTimeValue::local(at);
    s.customer = customer;
    s.location = QString::fromLatin1(location);
    s.gstType = QString::fromLatin1(treatment);
    s.saleType = u"Sales"_s;
    s.status = u"final"_s;
    const double taxable = quantity * price;
    const double tax = taxable * rate / 100;
    sale_model::TaxData data;
    data.taxTreatment = QString::fromLatin1(treatment);
    data.taxMode = u"GST"_s;
    data.placeOfSupply = QString::fromLatin1(*treatment == 'I' ? "Tamil Nadu" : "Kerala");
    sale_model::TaxIdSummary summary;
    summary.taxId = QString::fromLatin1(hsn);
    summary.taxPercentage = rate;
    summary.taxableAmount = taxable;
    summary.taxAmount = tax;
    data.taxIdSummary = {summary};
    s.taxData = data;
    ProductModel product;
    product.taxId = QString::fromLatin1(hsn);
    product.type = u"Goods"_s;
    TaxSchemeModel scheme;
    scheme.value = rate;
    product.taxScheme = scheme;
    sale_model::ItemLine line;
    line.product = product;
    line.quantity = quantity;
    line.unitPriceExcTax = price;
    line.unitPriceIncTax = price * (100 + rate) / 100;
    line.itemTax = tax;
    s.itemLines = QList<sale_model::ItemLine>{line};
    s.taxableValue = taxable;
    s.taxValue = tax;
    s.finalTotal = taxable + tax;
    return s;
}

QDateTime at(int month, int day, int hour, int minute)
{
    return QDateTime(QDate(month < 4 ? 2027 : 2026, month, day), QTime(hour, minute));
}

year_books::Books december()
{
    year_books::Books books;
    books.accounts = {registered,
                      walkIn,
                      cash,
                      account("s", "Sales", "Sales Accounts", "Sales Accounts"),
                      account("cg", "Output CGST", "", "Duties & Taxes"),
                      account("sg", "Output SGST", "", "Duties & Taxes"),
                      account("ig", "Output IGST", "", "Duties & Taxes")};
    // Before the month's first midnight and after its last: November's and January's.
    books.sales.append(sale("S-1", at(11, 30, 23, 30), walkIn, "LGST", "L1", "0902", 5, 1, 1000));
    books.sales.append(sale("S-2", at(12, 1, 0, 10), registered, "LGST", "L1", "0902", 5, 2, 100));
    books.sales.append(sale("S-3", at(12, 15, 11, 0), walkIn, "IGST", "L2", "0902", 5, 1, 100));
    SaleModel back = sale("R-1", at(12, 20, 16, 0), registered, "LGST", "L1", "0902", 5, 1, 100);
    back.isSaleReturn = true;
    back.saleType = u"Return"_s;
    books.sales.append(back);
    SaleModel paid = sale("S-4", at(12, 31, 23, 59), walkIn, "LGST", "L2", "1006", 12, 1, 50);
    TransactionModel payment;
    payment.from = walkIn;
    payment.to = cash;
    payment.amount = 56;
    paid.paymentLines = QList<TransactionModel>{payment};
    books.sales.append(paid);
    books.sales.append(sale("S-5", at(1, 1, 0, 0), registered, "LGST", "L1", "1006", 12, 9, 50));
    return books;
}

const year_reports::Period decemberPeriod{QDate(2026, 12, 1), QDate(2027, 1, 1)};

} // namespace

class TestYearReports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TZ", "Asia/Kolkata");
        tzset();
    }
    void cleanupTestCase()
    {
        qunsetenv("TZ");
        tzset();
    }

    void gstr1OfAMonth()
    {
        const year_books::Books books = december();
        const year_reports::Gstr1 g = year_reports::gstr1(books.sales, decemberPeriod);
        QCOMPARE(g.b2b.size(), 1);
        QCOMPARE(g.b2b[0].invoiceNo, u"S-2"_s);
        QCOMPARE(g.b2b[0].date, QDate(2026, 12, 1));
        QCOMPARE(g.b2b[0].taxable, 200.0);
        QCOMPARE(g.b2b[0].tax, 10.0);
        QVERIFY(g.b2cl.isEmpty());
        QStringList small;
        for (const year_reports::Gstr1::Summary &s : g.b2cs)
            small.append(
                u"%1 %2 %3 %4"_s.arg(s.placeOfSupply).arg(s.rate).arg(s.taxable).arg(s.tax));
        QCOMPARE(small, (QStringList{u"Tamil Nadu 5 100 5"_s, u"Kerala 12 50 6"_s}));
        QCOMPARE(g.creditNotes.size(), 1);
        QCOMPARE(g.creditNotes[0].invoiceNo, u"R-1"_s);
        QCOMPARE(g.creditNotes[0].taxable, 100.0);
        // The return is a credit note, never part of the HSN summary of what was supplied.
        QStringList hsn;
        for (const HsnSummaryModel &row : g.hsn)
            hsn.append(u"%1 %2 %3 %4 %5/%6/%7"_s.arg(*row.hsn)
                           .arg(row.taxRate)
                           .arg(row.totalQuantity)
                           .arg(row.totalTaxableAmount)
                           .arg(row.totalCGST)
                           .arg(row.totalSGST)
                           .arg(row.totalIGST));
        QCOMPARE(hsn, (QStringList{u"0902 5 3 300 5/5/5"_s, u"1006 12 1 50 3/3/0"_s}));
    }

    void trialBalanceOfAMonth()
    {
        QStringList lines;
        double debit = 0;
        double credit = 0;
        for (const TrialBalanceModel &group :
             year_reports::trialBalance(december(), decemberPeriod)) {
            for (const trial_balance_model::SubItem &item : group.subItems)
                lines.append(u"%1: %2 %3 Dr %4 Cr"_s.arg(*group.groupName, *item.name)
                                 .arg(item.debitBalance)
                                 .arg(item.creditBalance));
            debit += group.debitBalance;
            credit += group.creditBalance;
        }
        QCOMPARE(lines, (QStringList{u"Sundry Debtors: Anand Traders 105 Dr 0 Cr"_s,
                                     u"Sundry Debtors: Walk-in 105 Dr 0 Cr"_s,
                                     u"Cash-in-Hand: Cash 56 Dr 0 Cr"_s,
                                     u"Sales Accounts: Sales 0 Dr 250 Cr"_s,
                                     u"Duties & Taxes: Output CGST 0 Dr 5.5 Cr"_s,
                                     u"Duties & Taxes: Output SGST 0 Dr 5.5 Cr"_s,
                                     u"Duties & Taxes: Output IGST 0 Dr 5 Cr"_s}));
        QCOMPARE(debit, credit);
    }
};

ORVANE_TEST_MAIN(TestYearReports)
#include "tst_year_reports.moc"
