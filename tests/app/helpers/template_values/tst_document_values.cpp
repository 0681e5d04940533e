#include "app/helpers/template_values/document_values.h"
#include "app/helpers/template_values/job_sheet_values.h"
#include "support/test_main.h"
#include "template_value_fixture.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace template_value_fixture;

namespace {

using VoucherChange = std::function<void(VoucherModel &)>;
using PurchaseChange = std::function<void(PurchaseModel &)>;
using KotChange = std::function<void(KotModel &)>;
using SheetChange = std::function<void(JobSheetModel &)>;
using LabelChange = std::function<void(BarcodeItemModel &)>;

AccountModel accountOf(const QString &group)
{
    AccountModel a;
    a.name = group;
    a.type = group;
    return a;
}

VoucherModel voucher(const QString &type, const QString &fromGroup, const QString &toGroup)
{
    VoucherModel v;
    v.voucherNo = u"PAY-7"_s;
    v.type = type;
    v.location = u"l1"_s;
    v.date = eveningOfTenthJuly();
    v.finalTotal = 1500.5;
    v.description = u"Rent"_s;
    v.gstType = u"LGST"_s;
    v.addedBy = user(u"Anil"_s);
    TransactionModel line;
    line.from = accountOf(fromGroup);
    line.to = accountOf(toGroup);
    v.transactionLines = QList<TransactionModel>{line};
    return v;
}

purchase_model::ItemLine purchaseLine(std::optional<double> qty)
{
    purchase_model::ItemLine line;
    line.qty = qty;
    return line;
}

PurchaseModel purchase()
{
    PurchaseModel p;
    p.voucherNo = u"PUR-1"_s;
    p.location = u"l1"_s;
    p.purchaseDate = localTime(10, 0, 2);
    p.refNo = u"SUP/88"_s;
    AccountModel supplier = customer();
    supplier.name = u"Fresh Farms"_s;
    supplier.balance = -250;
    p.supplier = supplier;
    p.paymentStatus = u"paid"_s;
    p.finalTotal = 1250.5;
    p.taxValue = 62.5;
    p.itemLines = QList<purchase_model::ItemLine>{purchaseLine(2), purchaseLine(1.5)};
    return p;
}

kot_model::OrderItem orderItem(std::optional<double> quantity)
{
    kot_model::OrderItem item;
    item.name = u"Tea"_s;
    item.quantity = quantity;
    return item;
}

KotModel kot()
{
    KotModel k;
    k.kotNo = u"KOT-3"_s;
    k.location = u"l1"_s;
    k.createdAt = localTime(10, 0, 2);
    OrderModel order;
    order.orderNo = u"ORD-5"_s;
    order.orderType = u"Dine In"_s;
    order.status = u"Pending With Kitchen"_s;
    order.customer = customer();
    order.addedBy = user(u"Anil"_s);
    order.staff = user(u"Ravi"_s);
    TableModel t1;
    t1.name = u"T1"_s;
    TableModel t2;
    t2.name = u"T2"_s;
    order.table = QList<TableModel>{t1, t2};
    k.order = order;
    k.orderItems = {orderItem(1), orderItem(2), orderItem(0.5)};
    return k;
}

BarcodeItemModel label()
{
    BarcodeItemModel item;
    item.itemName = u"Basmati Rice"_s;
    item.itemSecondName = u"ബസ്മതി"_s;
    item.purchasePrice = 80;
    item.salePrice = 95.125;
    item.mrpPrice = 99.5;
    item.sku = u"RICE-5"_s;
    item.subSku = u"RICE-5-1KG"_s;
    item.variation1Key = u"Size"_s;
    item.variation1Value = u"1 kg"_s;
    item.itemExpiresOn = u"31-12-2024"_s;
    return item;
}

} // namespace

class TstDocumentValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TZ", "Asia/Kolkata");
        tzset();
    }

    void voucherValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<VoucherModel>("document");
        QTest::addColumn<QString>("expected");
        const VoucherModel bank = voucher(u"payment"_s, u"Bank Accounts"_s, u"Rent"_s);

        QTest::newRow("dates") << u"$date|$time|$dateTime|$invoiceNeram|$date, $dateTime"_s << bank
                               << u"10-07-2023|6:05 PM|10-07-2023 6:05 PM|10-07-2023 6:05 PM|"
                                  u"10-07-2023, 10-07-2023 6:05 PM"_s;
        QTest::newRow("payment from a bank")
            << u"$title|$payeeAccount"_s << bank << u"Payment Voucher|Bank"_s;
        QTest::newRow("Payment from cash")
            << u"$title|$payeeAccount"_s
            << voucher(u"Payment"_s, u"Cash-in-hand"_s, u"Bank Accounts"_s)
            << u"Payment Voucher|Cash"_s;
        QTest::newRow("RECEIPT into a bank")
            << u"$title|$payeeAccount"_s
            << voucher(u"RECEIPT"_s, u"Cash-in-hand"_s, u"Bank Accounts"_s)
            << u"Receipt Voucher|Bank"_s;
        QTest::newRow("journal") << u"$title|$payeeAccount"_s
                                 << voucher(u"journal"_s, u"Bank Accounts"_s, u"Bank Accounts"_s)
                                 << u"Journal Voucher|"_s;
        VoucherModel untyped = bank;
        untyped.type = std::nullopt;
        QTest::newRow("no type") << u"$title|$payeeAccount"_s << untyped << u" Voucher|"_s;
        VoucherModel lineless = bank;
        lineless.transactionLines = std::nullopt;
        QTest::newRow("payment without lines") << u"$payeeAccount"_s << lineless << u"Cash"_s;
        QTest::newRow("amounts") << u"$total|$amountInWords"_s << bank
                                 << u"1500.50|ONE THOUSAND FIVE HUNDRED RUPEES AND FIFTY PAISA"_s;
        VoucherModel empty;
        QTest::newRow("nothing set")
            << u"$voucherNumber|$date|$total|$amountInWords|$createdBy|$title|$businessName"_s
            << empty << u"||||| Voucher|Sri & Co"_s;
        VoucherModel described = bank;
        described.description = u"Rent of $total"_s;
        QTest::newRow("description holding a later key")
            << u"$description"_s << described << u"Rent of 1500.50"_s;
        QTest::newRow("selected branch")
            << u"$businessName|$locationName|$voucherNumber|$createdBy|$gstType|$phoneNumber"_s
            << bank << u"Main|Main|PAY-7|Anil|LGST|9847000001"_s;
        VoucherModel kochi = bank;
        kochi.location = u"l2"_s;
        QTest::newRow("another branch")
            << u"$businessName|$locationName|$buildingNo|$address1|$pinCode|$phoneNumber"_s << kochi
            << u"Sri & Co|Sri & Co|7B|Kochi Road|682001|9847000002"_s;
    }
    void voucherValues()
    {
        QFETCH(QString, text);
        QFETCH(VoucherModel, document);
        QFETCH(QString, expected);
        QCOMPARE(getVoucherValue(context(), text, document), expected);
    }

    void purchaseValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<PurchaseChange>("change");
        QTest::addColumn<QString>("expected");
        const PurchaseChange none = [](PurchaseModel &) {};

        QTest::newRow("purchase") << u"$getTitle $invoiceNumber"_s << none
                                  << u"TAX INVOICE PUR-1"_s;
        QTest::newRow("return") << u"$getTitle"_s << PurchaseChange([](PurchaseModel &p) {
            p.isPurchaseReturn = true;
        }) << u"Debit Note"_s;
        QTest::newRow("just after midnight") << u"$invoiceDate|$invoiceNeram|$invoiceTime"_s << none
                                             << u"10-07-2023|10-07-2023 12:02 AM|12:02 AM"_s;
        QTest::newRow("quantities") << u"$totalQty"_s << none << u"3.50"_s;
        QTest::newRow("line without quantity")
            << u"$totalQty"_s << PurchaseChange([](PurchaseModel &p) {
                   p.itemLines->append(purchaseLine(std::nullopt));
               })
            << u"3.50"_s;
        QTest::newRow("supplier")
            << u"$supplierName|$supplierAddress|$supplierGstInUin|$supplierStateName|"
               u"$supplierStateCode|$supplierPhoneNumber|$dueAllTime"_s
            << none << u"Fresh Farms|Line 1|32AAAAA0000A1Z5|Kerala|32|9895012345|-250.00"_s;
        QTest::newRow("no supplier")
            << u"$supplierName|$supplierAddress|$supplierGstInUin|$supplierStateName|"
               u"$supplierStateCode|$supplierPhoneNumber|$dueAllTime"_s
            << PurchaseChange([](PurchaseModel &p) { p.supplier = std::nullopt; }) << u"||||||"_s;
        QTest::newRow("paid from the entry screen")
            << u"Paid: $totalPaidAmount of $totalAmount"_s
            << PurchaseChange([](PurchaseModel &p) { p.amoundPaid = 1000; })
            << u"Paid: 1000.00 of 1250.50"_s;
        QTest::newRow("read from the server")
            << u"Paid: $totalPaidAmount of $totalAmount"_s << none << u"Paid: 0.00 of 1250.50"_s;
        QTest::newRow("missing amounts")
            << u"$subTotal|$totalRoundOff|$totalDiscountAmount|$freightAmount"_s << none
            << u"0.00|0.00|0.00|0.00"_s;
        QTest::newRow("paid by cash and bank")
            << u"$paymentMethod|$paymentStatus"_s << PurchaseChange([](PurchaseModel &p) {
                   p.isPaid = true;
                   p.paymentLines =
                       QList<TransactionModel>{payment(u"Cash"_s, 1), payment(u"Bank"_s, 2)};
               })
            << u"Cash, Bank|PAID"_s;
        QTest::newRow("unpaid with lines")
            << u"$paymentMethod"_s << PurchaseChange([](PurchaseModel &p) {
                   p.paymentLines = QList<TransactionModel>{payment(u"Cash"_s, 1)};
               })
            << QString();
        QTest::newRow("reference") << u"$refNo|$refDate"_s << PurchaseChange([](PurchaseModel &p) {
            p.refDate = localTime(9, 23, 59);
        }) << u"SUP/88|09-07-2023"_s;
        QTest::newRow("no reference date") << u"$refDate"_s << none << QString();
        QTest::newRow("words") << u"$amountInWords|$taxAmountInWords"_s << none
                               << u"ONE THOUSAND TWO HUNDRED FIFTY RUPEES AND FIFTY PAISA|"
                                  u"SIXTY-TWO RUPEES AND FIFTY PAISA"_s;
        QTest::newRow("branch heading")
            << u"$businessName|$locationName|$currencyShortName"_s << none << u"Main|Main|INR"_s;
        QTest::newRow("another branch")
            << u"$businessName|$locationName|$stateName|$landmark|$phoneNumber"_s
            << PurchaseChange([](PurchaseModel &p) { p.location = u"l2"_s; })
            << u"Sri & Co|Sri & Co|Kerala|Near Kochi Temple|9847000002"_s;
    }
    void purchaseValues()
    {
        QFETCH(QString, text);
        QFETCH(PurchaseChange, change);
        QFETCH(QString, expected);
        PurchaseModel p = purchase();
        change(p);
        QCOMPARE(getPurchaseValue(context(), text, p), expected);
    }

    void kotValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<KotChange>("change");
        QTest::addColumn<QString>("expected");
        const KotChange none = [](KotModel &) {};

        QTest::newRow("dates") << u"$kotDateTime|$kotDate|$kotTime"_s << none
                               << u"10-07-2023 12:02 AM|10-07-2023|12:02 AM"_s;
        QTest::newRow("no creation time")
            << u"$kotDateTime|$kotDate|$kotTime"_s
            << KotChange([](KotModel &k) { k.createdAt = std::nullopt; }) << u"||"_s;
        QTest::newRow("quantities") << u"$totalQty"_s << none << u"3.50"_s;
        QTest::newRow("no items") << u"$totalQty"_s
                                  << KotChange([](KotModel &k) { k.orderItems.clear(); })
                                  << u"0.00"_s;
        QTest::newRow("item without quantity") << u"$totalQty"_s << KotChange([](KotModel &k) {
            k.orderItems.append(orderItem(std::nullopt));
        }) << u"3.50"_s;
        QTest::newRow("order") << u"$kotNumber|$table|$orderNO|$orderType|$staffName|$createdBy|"
                                  u"$orderStatus"_s
                               << none
                               << u"KOT-3|T1,T2|ORD-5|Dine In|Ravi|Anil|Pending With Kitchen"_s;
        QTest::newRow("no tables")
            << u"$table"_s << KotChange([](KotModel &k) { k.order->table = std::nullopt; })
            << QString();
        QTest::newRow("customer") << u"$customerName|$customerAddress|$customerStateName|"
                                     u"$customerStateCode|$customerGstInUin|$customerPhoneNumber"_s
                                  << none << u"Asha|Line 1|Kerala|32|32AAAAA0000A1Z5|9895012345"_s;
        QTest::newRow("no customer")
            << u"$customerName|$customerAddress|$customerPhoneNumber"_s
            << KotChange([](KotModel &k) { k.order->customer = std::nullopt; }) << u"||"_s;
        QTest::newRow("no order") << u"$table|$orderNO|$staffName|$customerName|$orderStatus"_s
                                  << KotChange([](KotModel &k) { k.order = std::nullopt; })
                                  << u"||||"_s;
        QTest::newRow("selected branch") << u"$businessName|$locationName|$pinCode|$phoneNumber"_s
                                         << none << u"Main|Main|673001|9847000001"_s;
        QTest::newRow("another branch") << u"$businessName|$locationName|$buildingNo|$pinCode"_s
                                        << KotChange([](KotModel &k) { k.location = u"l2"_s; })
                                        << u"Sri & Co|Sri & Co|7B|682001"_s;
        QTest::newRow("keys of other documents stay")
            << u"$invoiceNumber $kotNumber"_s << none << u"$invoiceNumber KOT-3"_s;
    }
    void kotValues()
    {
        QFETCH(QString, text);
        QFETCH(KotChange, change);
        QFETCH(QString, expected);
        KotModel k = kot();
        change(k);
        QCOMPARE(getKOTValue(context(), text, k), expected);
    }

    void jobSheetValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<SheetChange>("change");
        QTest::addColumn<QString>("expected");
        const SheetChange none = [](JobSheetModel &) {};

        QTest::newRow("not invoiced") << u"$invoiceNumber"_s << none << u"N/A"_s;
        QTest::newRow("invoiced") << u"$invoiceNumber"_s << SheetChange([](JobSheetModel &j) {
            j.isInvoiced = true;
            SaleModel invoice;
            invoice.invoiceNo = u"INV-9"_s;
            j.invoice = codec::Link<SaleModel>(invoice);
        }) << u"INV-9"_s;
        QTest::newRow("invoiced, the invoice by id only")
            << u"$invoiceNumber"_s << SheetChange([](JobSheetModel &j) {
                   j.isInvoiced = true;
                   j.invoice = codec::Link<SaleModel>(u"66a0"_s);
               })
            << QString();
        QTest::newRow("dates with two blanks")
            << u"$date|$expDate"_s
            << SheetChange([](JobSheetModel &j) { j.expectedDeliveryDate = localTime(12, 9, 30); })
            << u"10-07-2023  06:05 PM|12-07-2023  09:30 AM"_s;
        QTest::newRow("no dates") << u"$date|$expDate"_s << SheetChange([](JobSheetModel &j) {
            j.createdAt = std::nullopt;
        }) << u"|N/A"_s;
        QTest::newRow("accessories") << u"$accessoriesAttachedLinesSeparated|$accessoriesAttached"_s
                                     << none << u"Charger (A12)\nCover|Charger, Cover"_s;
        QTest::newRow("no accessories")
            << u"$accessoriesAttached"_s
            << SheetChange([](JobSheetModel &j) { j.accessories.reset(); }) << QString();
        QTest::newRow("parts and checks") << u"$partsUsed|$checkList"_s << none
                                          << u"Battery x1, Screen x2|Display -Yes, Speaker -No, "
                                             u"Camera -N/A"_s;
        QTest::newRow("no spares")
            << u"$partsUsed"_s << SheetChange([](JobSheetModel &j) { j.sparesUsed = std::nullopt; })
            << QString();
        QTest::newRow("problems") << u"$problemReportedByTheCustomerLinesSeparated|"
                                     u"$problemReportedByTheCustomer"_s
                                  << none << u"No power\n Broken screen|No power, Broken screen"_s;
        QTest::newRow("people missing")
            << u"$servicer|$advisor|$remarks|$adviseGiven|$commentByTechnician|$addedBy"_s << none
            << u"N/A|N/A|N/A|N/A||"_s;
        QTest::newRow("people") << u"$servicer|$advisor|$remarks|$adviseGiven|$addedBy"_s
                                << SheetChange([](JobSheetModel &j) {
                                       j.servicer = user(u"Tech"_s);
                                       j.advisor = user(u"Adv"_s);
                                       j.addedBy = user(u"Desk"_s);
                                       j.remarks = u"Urgent"_s;
                                       j.commentByTechnician = u"Replace board"_s;
                                   })
                                << u"Tech|Adv|Urgent|Replace board|Desk"_s;
        QTest::newRow("estimated cost")
            << u"$estCost"_s << SheetChange([](JobSheetModel &j) { j.estimatedCost = 1500; })
            << u"1500.00"_s;
        QTest::newRow("no estimated cost") << u"$estCost"_s << none << QString();
        QTest::newRow("customer address lines")
            << u"$customerAddress2, $customerAddress|$customerPinCode|$customerCustomId"_s << none
            << u"Line 2, Line 1|673002|CUST-9"_s;
        QTest::newRow("no customer")
            << u"$customerName|$customerAddress2|$customerPhoneNumber|$customerUid"_s
            << SheetChange([](JobSheetModel &j) { j.customer = std::nullopt; }) << u"|||"_s;
        QTest::newRow("device") << u"$brand $device $model|$serialNumber|$password|$serviceType|"
                                   u"$status|$jobSheetNo"_s
                                << SheetChange([](JobSheetModel &j) {
                                       RepairDeviceModel d;
                                       d.name = u"Phone"_s;
                                       j.device = d;
                                       RepairDeviceModelModel m;
                                       m.name = u"Note 9"_s;
                                       BrandModel b;
                                       b.name = u"Redmi"_s;
                                       m.brand = b;
                                       j.deviceModel = m;
                                   })
                                << u"Redmi Phone Note 9|SN-1|1234|Carry in|In Progress|JS-42"_s;
        QTest::newRow("heading is the business")
            << u"$businessName|$locationName"_s << none << u"Sri & Co|Main"_s;
        QTest::newRow("another branch")
            << u"$locationName|$address1|$phoneNumber"_s
            << SheetChange([](JobSheetModel &j) { j.location = u"l2"_s; })
            << u"Sri & Co|Kochi Road|9847000002"_s;
        QTest::newRow("keys of the invoice stay")
            << u"$jobSheetStatus"_s << none << u"$jobSheetStatus"_s;
    }
    void jobSheetValues()
    {
        QFETCH(QString, text);
        QFETCH(SheetChange, change);
        QFETCH(QString, expected);
        JobSheetModel j = jobSheet();
        change(j);
        QCOMPARE(getJobSheetValue(context(), text, j), expected);
    }

    void labelValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<LabelChange>("change");
        QTest::addColumn<QString>("expected");
        const LabelChange none = [](BarcodeItemModel &) {};

        QTest::newRow("MRP with a caption") << u"MRP: $mrpPrice"_s << none << u"MRP: 99.50"_s;
        QTest::newRow("prices") << u"$salePrice|$purchasePrice"_s << none << u"95.13|80.00"_s;
        QTest::newRow("item") << u"$itemName|$itemSecondName|$sku|$subSku|$itemExpiresOn"_s << none
                              << u"Basmati Rice|ബസ്മതി|RICE-5|RICE-5-1KG|31-12-2024"_s;
        QTest::newRow("variations")
            << u"$variation1Key: $variation1Value|$variation2Key$variation2Value"_s << none
            << u"Size: 1 kg|"_s;
        QTest::newRow("no variations")
            << u"$variation1Key$variation1Value$variation2Key$variation3Value"_s
            << LabelChange([](BarcodeItemModel &b) {
                   b.variation1Key = std::nullopt;
                   b.variation1Value = std::nullopt;
               })
            << QString();
        QTest::newRow("shop") << u"$businessName|$locationName|$phoneNumber|$pinCode|$gstInUin"_s
                              << none << u"Sri & Co|Main|9847000001|673001|32ABCDE1234F1Z5"_s;
        QTest::newRow("keys of other documents stay")
            << u"$invoiceNumber"_s << none << u"$invoiceNumber"_s;
    }
    void labelValues()
    {
        QFETCH(QString, text);
        QFETCH(LabelChange, change);
        QFETCH(QString, expected);
        BarcodeItemModel item = label();
        change(item);
        QCOMPARE(getBarcodeValue(context(), text, item), expected);
    }

    // The label's shop lines come from the selected location; without a contact number or an
    // address they are empty.
    void labelWithoutContact()
    {
        TemplateValueContext c = context();
        c.location.contactNo = std::nullopt;
        c.location.address->pincode = std::nullopt;
        QCOMPARE(getBarcodeValue(c, u"[$phoneNumber][$pinCode][$address1]"_s, label()),
                 u"[][][Main Road]"_s);
        c.location.address = std::nullopt;
        QCOMPARE(getBarcodeValue(c, u"[$address1][$stateCode]"_s, label()), u"[][]"_s);
    }
};

ORVANE_TEST_MAIN(TstDocumentValues)
#include "tst_document_values.moc"
