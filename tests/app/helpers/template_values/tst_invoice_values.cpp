#include "app/helpers/template_values/invoice_values.h"
#include "app/utils/formatting.h"
#include "support/test_main.h"
#include "template_value_fixture.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace template_value_fixture;

namespace {

struct InvoiceCase
{
    TemplateValueContext context = template_value_fixture::context();
    SaleModel sale = template_value_fixture::sale();
    QString printType;
};
using InvoiceChange = std::function<void(InvoiceCase &)>;

OrderModel orderAt(const QStringList &tables, const QStringList &kots,
                   const std::optional<QString> &type)
{
    OrderModel order;
    QList<TableModel> list;
    for (const QString &name : tables) {
        TableModel t;
        t.name = name;
        list.append(t);
    }
    order.table = list;
    order.kotNos = kots;
    order.orderType = type;
    return order;
}

sale_model::TaxData taxData(const QString &treatment)
{
    sale_model::TaxData t;
    t.customerTreatment = treatment;
    t.taxTreatment = u"LGST"_s;
    t.eWayBillNo = u"EWB-1"_s;
    return t;
}

const QString linkV2 = u"upi://pay?pa=srico@okaxis&pn=Sri%20%26%20Co&am=6800.0&tr=INV_24_7"
                       u"&tn=Payment%20against%20Invoice%20No%20INV_24_7&cu=INR"_s;
const QString linkDue = u"upi://pay?pa=srico@okaxis&pn=Main&am=1200.5&tr=INV_24_7"
                        u"&tn=Payment%20against%20Invoice%20No%20INV_24_7&cu=INR"_s;

} // namespace

class TstInvoiceValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TZ", "Asia/Kolkata");
        tzset();
    }

    void values_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<InvoiceChange>("change");
        QTest::addColumn<QString>("expected");
        const InvoiceChange none = [](InvoiceCase &) {};

        QTest::newRow("words around a key")
            << u"Bill No $invoiceNumber"_s << none << u"Bill No INV/24/7"_s;
        QTest::newRow("every occurrence")
            << u"$invoiceNumber/$invoiceNumber"_s << none << u"INV/24/7/INV/24/7"_s;
        QTest::newRow("unknown key stays")
            << u"$foo and $jobSheetNumber"_s << none << u"$foo and $jobSheetNumber"_s;
        QTest::newRow("no key") << u"Thank you!"_s << none << u"Thank you!"_s;
        QTest::newRow("both links")
            << u"$paymentLinkV2 / $paymentLink"_s << none << linkV2 + u" / "_s + linkDue;
        QTest::newRow("link of another branch names the business")
            << u"$paymentLink"_s << InvoiceChange([](InvoiceCase &c) { c.sale.location = u"l2"_s; })
            << QString(linkDue).replace(u"pn=Main"_s, u"pn=Sri%20%26%20Co"_s);
        QTest::newRow("link values cannot add parameters")
            << u"$paymentLinkV2"_s << InvoiceChange([](InvoiceCase &c) {
                   c.context.business.name = u"Evil&am=1"_s;
                   c.sale.invoiceNo = std::nullopt;
               })
            << u"upi://pay?pa=srico@okaxis&pn=Evil%26am%3D1&am=6800.0&tr=NA"
               u"&tn=Payment%20against%20Invoice%20No%20NA&cu=INR"_s;
        QTest::newRow("job sheet numbers")
            << u"$jobSheetNo2 $jobSheetNo"_s << InvoiceChange([](InvoiceCase &c) {
                   c.sale.jobSheetData = jobSheet();
                   c.sale.jobSheetNo = u"JS-7"_s;
               })
            << u"JS-42 JS-7"_s;
        QTest::newRow("customer address lines")
            << u"$customerAddress2, $customerAddress"_s
            << InvoiceChange([](InvoiceCase &c) { c.sale.customer = customer(); })
            << u"Line 2, Line 1"_s;
        QTest::newRow("customer keys")
            << u"$customerName|$customerPhoneNumber|$customerPincode|$customerUid|"
               u"$customerCustomUid|$customerGstInUin|$customerStateCode|$dueAllTime"_s
            << InvoiceChange([](InvoiceCase &c) { c.sale.customer = customer(); })
            << u"Asha|9895012345|673002|C-1|CUST-9|32AAAAA0000A1Z5|32|1250.50"_s;
        QTest::newRow("no customer")
            << u"$customerName|$customerAddress|$customerPhoneNumber|$dueAllTime"_s << none
            << u"|||0.00"_s;
        QTest::newRow("no order") << u"$orderTable|$kotNumber|$orderMode"_s << none
                                  << u"N/A|N/A|N/A"_s;
        QTest::newRow("order at two tables")
            << u"$orderTable|$kotNumber|$orderMode"_s << InvoiceChange([](InvoiceCase &c) {
                   c.sale.order = orderAt({u"T1"_s, u"T2"_s}, {u"K1"_s, u"K2"_s}, u"Dine In"_s);
               })
            << u"T1,T2|K1,K2|Dine In"_s;
        QTest::newRow("order without tables or type")
            << u"$orderTable|$kotNumber|$orderMode"_s
            << InvoiceChange([](InvoiceCase &c) { c.sale.order = orderAt({}, {}, std::nullopt); })
            << u"||N/A"_s;
        QTest::newRow("no staff") << u"$staffName"_s << none << u"N/A"_s;
        QTest::newRow("staff") << u"$staffName"_s << InvoiceChange([](InvoiceCase &c) {
            c.sale.staff = user(u"Ravi"_s);
        }) << u"Ravi"_s;
        QTest::newRow("paid by cash and UPI")
            << u"$paymentMethod|$receivedAmount"_s << InvoiceChange([](InvoiceCase &c) {
                   c.sale.isPaid = true;
                   c.sale.paymentLines =
                       QList<TransactionModel>{payment(u"Cash"_s, 1000.5), payment(u"UPI"_s, 0.25)};
               })
            << u"Cash, UPI|1000.75"_s;
        QTest::newRow("unpaid") << u"$paymentMethod|$paymentStatus"_s
                                << InvoiceChange([](InvoiceCase &c) {
                                       c.sale.paymentStatus = u"due"_s;
                                       c.sale.paymentLines =
                                           QList<TransactionModel>{payment(u"Cash"_s, 10)};
                                   })
                                << u"|DUE"_s;
        QTest::newRow("no payment lines") << u"$receivedAmount"_s << none << u"0.00"_s;
        QTest::newRow("payment line without amount")
            << u"$receivedAmount"_s << InvoiceChange([](InvoiceCase &c) {
                   c.sale.paymentLines = QList<TransactionModel>{payment(u"Cash"_s, 5),
                                                                 payment(u"UPI"_s, std::nullopt)};
               })
            << u"5.00"_s;
        QTest::newRow("discounts saved")
            << u"$savedAmount|$totalDiscountAmount|$billDiscountAmount"_s
            << InvoiceChange([](InvoiceCase &c) {
                   c.sale.itemLines = QList<sale_model::ItemLine>{itemLine(u"Tea"_s, 2, 2.5),
                                                                  itemLine(u"Cake"_s, 1)};
                   c.sale.discount = 5;
               })
            << u"10.00|10.00|5.00"_s;
        QTest::newRow("discounts below zero")
            << u"$savedAmount|$totalDiscountAmount"_s << InvoiceChange([](InvoiceCase &c) {
                   c.sale.itemLines = QList<sale_model::ItemLine>{itemLine(u"Tea"_s, 2, 5)};
                   c.sale.discount = -30;
               })
            << u"0.00|-20.00"_s;
        QTest::newRow("total quantity") << u"$totalQty"_s << none << u"3.50"_s;
        QTest::newRow("no item lines")
            << u"$totalQty|$hiddenItems|$savedAmount"_s
            << InvoiceChange([](InvoiceCase &c) { c.sale.itemLines = std::nullopt; })
            << u"0.00||0.00"_s;
        QTest::newRow("hidden items") << u"$hiddenItems"_s << InvoiceChange([](InvoiceCase &c) {
            auto lines = *c.sale.itemLines;
            lines[0].isHidden = true;
            lines[1].isHidden = true;
            lines.append(itemLine(u"Water"_s, 1));
            c.sale.itemLines = lines;
        }) << u"Tea, Cake"_s;
        QTest::newRow("amounts") << u"$totalAmount|$billDueAmount|$subTotal|$freightCharge|"
                                    u"$totalRoundOff|$totalTaxAmount"_s
                                 << InvoiceChange([](InvoiceCase &c) {
                                        c.sale.roundOffAmount = 0.125;
                                        c.sale.taxValue = -3;
                                    })
                                 << u"6800.00|1200.50|0.00|0.00|0.13|-3.00"_s;
        QTest::newRow("dates") << u"$invoiceDate|$invoiceNeram|$invoiceTime"_s << none
                               << u"10-07-2023|10-07-2023 6:05 PM|6:05 PM"_s;
        QTest::newRow("no tax data")
            << u"$invoiceTitle|$invoiceTaxTreatment|$invoiceCustomerTaxTreatment|"
               u"$eWayBillNumber"_s
            << none << u"Invoice|||"_s;
        QTest::newRow("return without tax data")
            << u"$invoiceTitle"_s
            << InvoiceChange([](InvoiceCase &c) { c.sale.isSaleReturn = true; })
            << u"Revised Invoice"_s;
        QTest::newRow("tax data")
            << u"$invoiceTitle|$invoiceTaxTreatment|$invoiceCustomerTaxTreatment|"
               u"$eWayBillNumber"_s
            << InvoiceChange([](InvoiceCase &c) { c.sale.taxData = taxData(u"B2B"_s); })
            << u"Tax Invoice (B2B)|LGST|B2B|EWB-1"_s;
        QTest::newRow("amount in words")
            << u"$amountInWords|$taxAmountInWords"_s << InvoiceChange([](InvoiceCase &c) {
                   c.sale.finalTotal = 1250.5;
                   c.sale.taxValue = 0;
               })
            << u"ONE THOUSAND TWO HUNDRED FIFTY RUPEES AND FIFTY PAISA|"_s;
        QTest::newRow("negative amount in words")
            << u"$amountInWords"_s << InvoiceChange([](InvoiceCase &c) { c.sale.finalTotal = -5; })
            << u"MINUS FIVE RUPEES"_s;
        QTest::newRow("address of the selected branch")
            << u"$locationName|$buildingNo|$address1|$address2|$landmark|$pinCode|$stateName|"
               u"$stateCode|$phoneNumber|$locationPhoneNumber|$mail|$website"_s
            << none
            << u"Main|12/A|Main Road|Ward 4|Near Main Temple|673001|Kerala|32|9847000001|"
               u"9847000001|main@shop.in|shop.in/main"_s;
        QTest::newRow("address of the document's branch")
            << u"$locationName|$buildingNo|$address1|$pinCode|$phoneNumber|$mail|$website"_s
            << InvoiceChange([](InvoiceCase &c) { c.sale.location = u"l2"_s; })
            << u"Sri & Co|7B|Kochi Road|682001|9847000002|kochi@shop.in|shop.in/kochi"_s;
        QTest::newRow("branch unknown to the business")
            << u"$locationName|$buildingNo"_s
            << InvoiceChange([](InvoiceCase &c) { c.sale.location = u"l9"_s; })
            << u"Sri & Co|12/A"_s;
        QTest::newRow("location without currency or address")
            << u"$currencySymbol|$currencyShortName|$businessName|$gstInUin|$pinCode"_s
            << InvoiceChange([](InvoiceCase &c) { c.context.location.address = std::nullopt; })
            << u"|INR|Sri & Co|32ABCDE1234F1Z5|"_s;
        QTest::newRow("print type") << u"Copy: $printType"_s << InvoiceChange([](InvoiceCase &c) {
            c.printType = u"Transport Copy"_s;
        }) << u"Copy: Transport Copy"_s;
        QTest::newRow("a value is open to later keys only")
            << u"$staffSellNote"_s << InvoiceChange([](InvoiceCase &c) {
                   c.sale.staffNote = u"Pay $totalAmount, ref $refNo"_s;
               })
            << u"Pay 6800.00, ref $refNo"_s;
        QTest::newRow("job sheet of the sale")
            << u"$jobSheetCheckLines|$jobSheetQualityCheckLines|$jobSheetAccessoriesAttached|"
               u"$jobSheetServiceType|$jobSheetStatus|$jobSheetServicer|$jobSheetEDD"_s
            << InvoiceChange([](InvoiceCase &c) { c.sale.jobSheetData = jobSheet(); })
            << u"Display -Yes, Speaker -No, Camera -N/A|Charging -Yes|Charger, Cover|Carry in|"
               u"In Progress||"_s;
        QTest::newRow("job sheet lines")
            << u"$jobSheetAccessoriesAttachedLinesSeparated;"
               u"$jobSheetProblemReportedByTheCustomerLinesSeparated"_s
            << InvoiceChange([](InvoiceCase &c) { c.sale.jobSheetData = jobSheet(); })
            << u"Charger (A12)\nCover;No power\n Broken screen"_s;
        QTest::newRow("no job sheet")
            << u"$jobSheetNo2|$jobSheetCheckLines|$jobSheetServiceType|$jobSheetBrand"_s << none
            << u"|||"_s;
        QTest::newRow("shipping and references")
            << u"$shippingStateCode $shippingState|$purchaseOrderNumber $purchaseOrderDate|"
               u"$deliveryNoteDate"_s
            << InvoiceChange([](InvoiceCase &c) {
                   sale_model::ShippingAddress s;
                   s.state = u"Kerala"_s;
                   s.stateCode = u"32"_s;
                   c.sale.shippingAddress = s;
                   sale_model::PurchaseOrder po;
                   po.voucherNo = u"PO-1"_s;
                   po.date = localTime(10, 0, 2);
                   c.sale.purchaseOrder = po;
               })
            << u"32 Kerala|PO-1 10-07-2023|"_s;
    }
    void values()
    {
        QFETCH(QString, text);
        QFETCH(InvoiceChange, change);
        QFETCH(QString, expected);
        InvoiceCase c;
        change(c);
        QCOMPARE(getInvoiceValue(c.context, text, c.sale, c.printType), expected);
    }

    void savedValue_data()
    {
        QTest::addColumn<double>("lineDiscount");
        QTest::addColumn<double>("billDiscount");
        QTest::addColumn<QString>("saved");
        QTest::newRow("lines and bill") << 2.5 << 5.0 << u"17.50"_s;
        QTest::newRow("negative total floors at zero") << 5.0 << -30.0 << u"0.00"_s;
        // 0.285 × 5 as written is 1.425; the product of the doubles is 1.4249999999999998.
        QTest::newRow("exact products") << 0.285 << 0.0 << u"1.43"_s;
    }
    void savedValue()
    {
        QFETCH(double, lineDiscount);
        QFETCH(double, billDiscount);
        QFETCH(QString, saved);
        SaleModel s = sale();
        // A line of nothing sold saves nothing, whatever its discount.
        s.itemLines = QList<sale_model::ItemLine>{itemLine(u"Tea"_s, 5, lineDiscount),
                                                  itemLine(u"Free"_s, 0, 100)};
        s.discount = billDiscount;
        QCOMPARE(formatting::twoDecimals(getTotalSavedValueForInvoice(s)), saved);
    }
};

ORVANE_TEST_MAIN(TstInvoiceValues)
#include "tst_invoice_values.moc"
