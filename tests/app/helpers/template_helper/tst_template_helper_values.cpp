#include "app/helpers/template_helper/template_helper.h"
#include "support/test_main.h"
#include "template_test_support.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

using ValueFill = std::function<QString()>;
Q_DECLARE_METATYPE(ValueFill)

namespace template_values_test {

using namespace template_test;

TransactionModel payment(const QString &name, double amount)
{
    TransactionModel t;
    t.name = name;
    t.amount = amount;
    return t;
}

AccountModel customerWithAddress()
{
    AccountModel c;
    c.name = u"Anu"_s;
    c.phone = 9447000000;
    account_model::Address a;
    a.address = u"Line 1"_s;
    a.address2 = u"Line 2"_s;
    a.state = u"Kerala"_s;
    c.address = a;
    return c;
}

OrderModel orderAtTables()
{
    OrderModel order;
    TableModel t1;
    t1.name = u"T1"_s;
    TableModel t2;
    t2.name = u"T2"_s;
    order.table = QList<TableModel>{t1, t2};
    order.kotNos = {u"K1"_s, u"K2"_s};
    order.orderType = u"Dine In"_s;
    return order;
}

SaleModel discounted(double billDiscount)
{
    sale_model::ItemLine a = saleLine(u"Tea"_s, 2, 50);
    a.lineDiscountAmount = 10;
    sale_model::ItemLine b = saleLine(u"Bun"_s, 1, 20);
    SaleModel s = sale({a, b});
    s.discount = billDiscount;
    return s;
}

QString invoice(const QString &text, const SaleModel &s)
{
    return TemplateHelper::getValue(text, u"InvoicePos"_s, s);
}

VoucherModel voucher(const QString &type, const QString &fromType, double total)
{
    VoucherModel v;
    v.type = type;
    v.finalTotal = total;
    AccountModel from;
    from.type = fromType;
    TransactionModel line;
    line.from = from;
    v.transactionLines = QList<TransactionModel>{line};
    return v;
}

JobSheetModel jobSheet()
{
    JobSheetModel j;
    j.createdAt = localTime(2024, 3, 5, 9, 5);
    job_sheet_model::CheckList screen;
    screen.title = u"Screen"_s;
    screen.value = true;
    job_sheet_model::CheckList battery;
    battery.title = u"Battery"_s;
    battery.value = false;
    job_sheet_model::CheckList camera;
    camera.title = u"Camera"_s;
    j.checkList = {screen, battery, camera};
    SparesUsedModel part1;
    ProductModel p1;
    p1.name = u"Battery"_s;
    part1.item = p1;
    part1.qty = 1;
    SparesUsedModel part2;
    ProductModel p2;
    p2.name = u"Screen"_s;
    part2.item = p2;
    part2.qty = 2;
    j.sparesUsed = QList<SparesUsedModel>{part1, part2};
    return j;
}

// Each row fills one text from one document under a signed-in shop (business "Orvane Traders",
// location "MG Road" at loc1, UPI id shop@upi, price code ABCDEFGHIJ).
class TestTemplateHelperValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillsTexts_data()
    {
        QTest::addColumn<ValueFill>("fill");
        QTest::addColumn<QString>("expected");

        // Invoices and receipts.
        QTest::newRow("both links, the longer placeholder first")
            << ValueFill([] { return invoice(u"$paymentLinkV2 / $paymentLink"_s, sale()); })
            << u"upi://pay?pa=shop@upi&pn=Orvane%20Traders&am=6800.0&tr=INV_24_07"
               "&tn=Payment%20against%20Invoice%20No%20INV_24_07&cu=INR / "
               "upi://pay?pa=shop@upi&pn=MG%20Road&am=1234.5&tr=INV_24_07"
               "&tn=Payment%20against%20Invoice%20No%20INV_24_07&cu=INR"_s;
        QTest::newRow("the number as it is")
            << ValueFill([] { return invoice(u"$invoiceNumber paid"_s, sale()); })
            << u"INV/24:07 paid"_s;
        QTest::newRow("sale of another location: the business pays")
            << ValueFill([] {
                   SaleModel s = sale();
                   s.location = u"loc2"_s;
                   return invoice(u"$locationName|$paymentLink"_s, s);
               })
            << u"Orvane Traders|upi://pay?pa=shop@upi&pn=Orvane%20Traders&am=1234.5&tr=INV_24_07"
               "&tn=Payment%20against%20Invoice%20No%20INV_24_07&cu=INR"_s;
        QTest::newRow("second address line before the first") << ValueFill([] {
            SaleModel s = sale();
            s.customer = customerWithAddress();
            return invoice(u"$customerAddress2, $customerAddress"_s, s);
        }) << u"Line 2, Line 1"_s;
        QTest::newRow("no customer") << ValueFill([] {
            return invoice(u"[$customerName][$dueAllTime][$customerPhoneNumber]"_s, sale());
        }) << u"[][0.00][]"_s;
        QTest::newRow("no staff, no order") << ValueFill([] {
            return invoice(u"$staffName $orderMode $kotNumber $orderTable"_s, sale());
        }) << u"N/A N/A N/A N/A"_s;
        QTest::newRow("order at two tables") << ValueFill([] {
            SaleModel s = sale();
            s.order = orderAtTables();
            return invoice(u"$orderTable $kotNumber $orderMode"_s, s);
        }) << u"T1,T2 K1,K2 Dine In"_s;
        QTest::newRow("item taxes 9 and 18") << ValueFill([] {
            return invoice(u"$totalTaxAmount"_s,
                           sale({saleLine(u"A"_s, 1, 50, 9), saleLine(u"B"_s, 1, 100, 18)}));
        }) << u"27.00"_s;
        QTest::newRow("quantities summed as written") << ValueFill([] {
            return invoice(u"$totalQty"_s,
                           sale({saleLine(u"A"_s, 0.3, 50), saleLine(u"B"_s, 0.145, 50)}));
        }) << u"0.45"_s;
        QTest::newRow("title and words") << ValueFill([] {
            SaleModel s = sale();
            s.isSaleReturn = true;
            return invoice(u"$invoiceTitle|$amountInWords|$currencyShortName"_s, s);
        }) << u"Revised Invoice|SIX THOUSAND EIGHT HUNDRED RUPEES|INR"_s;
        QTest::newRow("discounts and bill discount 5") << ValueFill([] {
            return invoice(u"$totalDiscountAmount $savedAmount"_s, discounted(5));
        }) << u"25.00 25.00"_s;
        QTest::newRow("a bill discount of -30 saves nothing") << ValueFill([] {
            return invoice(u"$totalDiscountAmount $savedAmount"_s, discounted(-30));
        }) << u"-10.00 0.00"_s;
        QTest::newRow("unpaid: no methods, the lines still count") << ValueFill([] {
            SaleModel s = sale();
            s.paymentLines =
                QList<TransactionModel>{payment(u"Cash"_s, 100), payment(u"UPI"_s, 50)};
            return invoice(u"[$paymentMethod][$receivedAmount]"_s, s);
        }) << u"[][150.00]"_s;
        QTest::newRow("paid by cash and UPI") << ValueFill([] {
            SaleModel s = sale();
            s.isPaid = true;
            s.paymentLines =
                QList<TransactionModel>{payment(u"Cash"_s, 1000), payment(u"UPI"_s, 250.5)};
            return invoice(u"$paymentMethod $receivedAmount $paymentStatus"_s, s);
        }) << u"Cash, UPI 1,250.50 PAID"_s;
        QTest::newRow("dates and times") << ValueFill([] {
            return invoice(u"$invoiceDate|$invoiceNeram|$invoiceTime"_s, sale());
        }) << u"05-03-2024|05-03-2024 9:05 PM|9:05 PM"_s;
        QTest::newRow("location block") << ValueFill([] {
            return invoice(u"$buildingNo,$address1,$address2,$landmark,$pinCode,$gstInUin,"
                           "$stateName,$stateCode,$phoneNumber,$currencySymbol"_s,
                           sale());
        }) << u"12/3,MG Road,Ernakulam,Near Metro,682016,32ABCDE1234F1Z5,Kerala,32,9876543210,₹"_s;
        QTest::newRow("freight and sub total absent")
            << ValueFill([] { return invoice(u"$freightCharge $subTotal $totalAmount"_s, sale()); })
            << u"0.00 0.00 6,800.00"_s;
        QTest::newRow("text without placeholders, a lone $ and an unknown one")
            << ValueFill([] { return invoice(u"Thank you $ $foo"_s, sale()); })
            << u"Thank you $ $foo"_s;

        // Routing.
        QTest::newRow("a type outside the table") << ValueFill([] {
            const SaleModel s = sale();
            return TemplateHelper::getValue(u"$invoiceNumber"_s, u"Quotation"_s, s);
        }) << QString();

        // Kitchen tickets.
        QTest::newRow("ticket without date or customer") << ValueFill([] {
            KotModel kot;
            kot.kotNo = u"7"_s;
            return TemplateHelper::getValue(
                u"$kotNumber[$kotTime][$kotDateTime][$kotDate][$customerName][$customerAddress]"
                "[$customerGstInUin][$customerStateName][$customerStateCode][$customerPhoneNumber]"_s,
                u"KotPos"_s, kot);
        }) << u"7[][][][][][][][][]"_s;
        QTest::newRow("ticket of a table order") << ValueFill([] {
            KotModel kot;
            kot.location = u"loc1"_s;
            kot.order = orderAtTables();
            kot.orderItems = {orderItem(u"Tea"_s, 1), orderItem(u"Coffee"_s, 2.5)};
            kot.createdAt = localTime(2024, 3, 5, 0, 2);
            return TemplateHelper::getValue(
                u"$table $totalQty $businessName [$staffName] $kotDateTime"_s, u"KOT"_s, kot);
        }) << u"T1,T2 3.50 MG Road [] 05-03-2024 12:02 AM"_s;

        // Vouchers.
        QTest::newRow("PAYMENT from a bank") << ValueFill([] {
            const VoucherModel v = voucher(u"PAYMENT"_s, u"Bank Accounts"_s, 100.5);
            return TemplateHelper::getValue(u"$title|$payeeAccount|$total|$amountInWords"_s,
                                            u"Voucher"_s, v);
        }) << u"Payment Voucher|Bank|100.50|INR ONE HUNDRED RUPEES AND FIFTY PAISA"_s;
        QTest::newRow("receipt into cash") << ValueFill([] {
            const VoucherModel v = voucher(u"receipt"_s, u"Bank Accounts"_s, 10);
            return TemplateHelper::getValue(u"$title|$payeeAccount"_s, u"Voucher"_s, v);
        }) << u"Receipt Voucher|Cash"_s;
        QTest::newRow("contra") << ValueFill([] {
            const VoucherModel v = voucher(u"contra"_s, u"Bank Accounts"_s, 10);
            return TemplateHelper::getValue(u"[$title][$payeeAccount]"_s, u"Voucher"_s, v);
        }) << u"[ Voucher][]"_s;

        // Purchases.
        QTest::newRow("purchase sub total is always zero") << ValueFill([] {
            PurchaseModel p;
            p.voucherNo = u"P-1"_s;
            return TemplateHelper::getValue(u"$invoiceNumber $subTotal [$dueAllTime]"_s,
                                            u"PurchaseVoucher"_s, p);
        }) << u"P-1 0.00 []"_s;

        // Labels.
        QTest::newRow("label without variations") << ValueFill([] {
            BarcodeItemModel item;
            item.itemName = u"Soap"_s;
            item.mrpPrice = 99.5;
            return TemplateHelper::getValue(
                u"$itemName $mrpPrice [$variation1Key$variation1Value$variation2Key"
                "$variation2Value$variation3Key$variation3Value] $businessName"_s,
                u"Barcode"_s, item);
        }) << u"Soap 99.50 [] Orvane Traders"_s;

        // Job sheets.
        QTest::newRow("job sheet not invoiced") << ValueFill([] {
            const JobSheetModel j = jobSheet();
            return TemplateHelper::getValue(u"$invoiceNumber|$date|$expDate|$servicer"_s,
                                            u"JobSheet"_s, j);
        }) << u"N/A|05-03-2024  09:05 AM|N/A|N/A"_s;
        QTest::newRow("invoiced, the invoice not expanded") << ValueFill([] {
            JobSheetModel j = jobSheet();
            j.isInvoiced = true;
            j.invoice = codec::Link<SaleModel>(u"s1"_s);
            return TemplateHelper::getValue(u"[$invoiceNumber]"_s, u"JobSheet"_s, j);
        }) << u"[]"_s;
        QTest::newRow("check list and parts") << ValueFill([] {
            const JobSheetModel j = jobSheet();
            return TemplateHelper::getValue(u"$checkList|$partsUsed"_s, u"JobSheet"_s, j);
        }) << u"Screen -Yes, Battery -No, Camera -N/A|Battery x1,Screen x2"_s;
    }

    void fillsTexts()
    {
        QFETCH(ValueFill, fill);
        QFETCH(QString, expected);
        TemplateSession session;
        QCOMPARE(fill(), expected);
    }

    void refusesADocumentOfAnotherKind_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("invoice") << u"Invoice"_s;
        QTest::newRow("receipt") << u"InvoicePos"_s;
        QTest::newRow("voucher") << u"Voucher"_s;
        QTest::newRow("job sheet") << u"JobSheet"_s;
    }

    void refusesADocumentOfAnotherKind()
    {
        QFETCH(QString, type);
        TemplateSession session;
        const KotModel kot;
        QVERIFY_THROWS_EXCEPTION(WrongDocumentError, TemplateHelper::getValue(u"$x"_s, type, kot));
    }

    void writesPriceCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ten letters") << u"ABCDEFGHIJ"_s << u"1250"_s << u"BCFA"_s;
        QTest::newRow("two letters: digits without a letter add nothing")
            << u"XY"_s << u"1250"_s << u"YX"_s;
        QTest::newRow("the point adds nothing") << u"ABCDEFGHIJ"_s << u"1250.00"_s << u"BCFAAA"_s;
        QTest::newRow("no code word") << QString() << u"1250"_s << QString();
    }

    void writesPriceCodes()
    {
        QFETCH(QString, code);
        QFETCH(QString, price);
        QFETCH(QString, expected);
        TemplateSession session;
        session.setPriceCode(code);
        QCOMPARE(TemplateHelper::getPurchaseCode(price), expected);
    }

    // A document written on a worker reads the snapshot: its amounts in words take the
    // snapshot's currency, whatever the session's is by then.
    void wordsInTheSnapshotsCurrency_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("invoice total")
            << u"Invoice"_s << u"$amountInWords"_s << u"TWENTY DIRHAMS AND FIFTY FILSS"_s;
        QTest::newRow("invoice tax")
            << u"Invoice"_s << u"$taxAmountInWords"_s << u"ONE DIRHAM AND TWENTY-FIVE FILSS"_s;
        QTest::newRow("voucher") << u"Voucher"_s << u"$amountInWords"_s
                                 << u"AED TWENTY DIRHAMS AND FIFTY FILSS"_s;
        QTest::newRow("purchase") << u"PurchaseVoucher"_s << u"$amountInWords"_s
                                  << u"AED TWENTY DIRHAMS AND FIFTY FILSS"_s;
    }

    void wordsInTheSnapshotsCurrency()
    {
        QFETCH(QString, type);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        TemplateSession session; // in rupees
        TemplateValueContext snapshot = TemplateValueContext::fromSession();
        snapshot.currency.name = u"Dirham"_s;
        snapshot.currency.shortName = u"AED"_s;
        snapshot.currency.smallestUnitName = u"Fils"_s;
        SaleModel s = sale();
        s.finalTotal = 20.5;
        s.taxValue = 1.25;
        VoucherModel v = voucher(u"payment"_s, u"Cash"_s, 20.5);
        PurchaseModel p;
        purchase_model::ItemLine line;
        line.qty = 1;
        line.unitPriceIncTax = 20.5;
        p.itemLines = QList<purchase_model::ItemLine>{line};
        const QString filled =
            type == u"Invoice"   ? TemplateHelper::getValue(snapshot, text, type, s)
            : type == u"Voucher" ? TemplateHelper::getValue(snapshot, text, type, v)
                                 : TemplateHelper::getValue(snapshot, text, type, p);
        QCOMPARE(filled, expected);
    }

    void fillsWithoutASession()
    {
        const SaleModel s = sale();
        QCOMPARE(invoice(u"$businessName|$buildingNo|$invoiceNumber"_s, s), u"||INV/24:07"_s);
    }
};

} // namespace template_values_test

using template_values_test::TestTemplateHelperValues;

ORVANE_TEST_MAIN(TestTemplateHelperValues)
#include "tst_template_helper_values.moc"
