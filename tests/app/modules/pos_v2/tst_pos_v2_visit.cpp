#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "support/test_main.h"

#include <QTest>

namespace {

SaleModel savedSale(const QString &status)
{
    SaleModel sale;
    sale.id = u"S1"_qs;
    sale.status = status;
    sale.invoiceNo = u"INV-7"_qs;
    sale.saleDate = DateTimeValue::local(QDateTime(QDate(2026, 3, 4), QTime(9, 5)));
    sale.finalTotal = 1180;
    sale.dueAmount = 180;
    sale.discount = 12.5;
    sale.voucherSeries = u"OLD"_qs;
    sale.gstType = u"IGST"_qs;
    AccountModel customer;
    customer.id = u"C1"_qs;
    customer.name = u"Asha"_qs;
    sale.customer = customer;
    sale_model::ItemLine line;
    ProductModel product;
    product.id = u"P1"_qs;
    product.name = u"Tea"_qs;
    ProductVariationModel variation;
    variation.id = u"V1"_qs;
    variation.salePriceInc = 20;
    line.product = product;
    line.variationId = variation;
    line.quantity = 3;
    line.unitPriceBeforeDiscount = 20;
    line.unitPriceIncTax = 20;
    line.lineDiscountType = u"fixed"_qs;
    sale.itemLines = QList{line};
    TransactionModel payment;
    payment.amount = 1000;
    sale.paymentLines = QList{payment};
    DayRegisterModel reg;
    reg.id = u"R1"_qs;
    sale.dayRegister = reg;
    return sale;
}

} // namespace

class TstPosV2Visit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillFromSale_data()
    {
        QTest::addColumn<bool>("isEdit");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("draftId");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("invoiceNo");
        QTest::newRow("draft continued")
            << false << u"draft"_qs << u"S1"_qs << QString() << QString();
        QTest::newRow("draft edited") << true << u"draft"_qs << QString() << QString() << QString();
        QTest::newRow("sale edited")
            << true << u"final"_qs << QString() << u"04-03-2026 09:05"_qs << u"INV-7"_qs;
    }
    void fillFromSale()
    {
        QFETCH(bool, isEdit);
        QFETCH(QString, status);
        QFETCH(QString, draftId);
        PosV2Controller c;
        c.decimalPoints = 2;
        c.fillFromArguments(route_args::PosV2{.isEditMode = isEdit, .sale = savedSale(status)});
        QCOMPARE(c.isEditMode(), isEdit);
        QCOMPARE(c.draftId.value_or(QString()), draftId);
        QCOMPARE(c.draftId.has_value(), !draftId.isEmpty());
        QTEST(c.saleDateController.value(), "date");
        QTEST(c.invoiceNoController.value(), "invoiceNo");
        QCOMPARE(c.amountReceivedController.value(), u"1000.00"_qs);
        QCOMPARE(c.billDiscountController.value(), u"12.50"_qs);
        QCOMPARE(c.contact.customerNameController.value(), u"Asha"_qs);
        QCOMPARE(c.selectedCustomer().id, u"C1"_qs);
        QCOMPARE(c.gstType(), u"IGST"_qs);
        QCOMPARE(c.voucherSeriesId(), u"OLD"_qs);
        QCOMPARE(c.paymentLines.size(), 1);
        QCOMPARE(c.cartLines.size(), 1);
        QCOMPARE(c.dependency(u"quantity", 0), u"3.0"_qs);
        QCOMPARE(c.dependency(u"subTotal", 0), u"60.00"_qs);
        QCOMPARE(c.currentSale.taxData->customerTreatment, u"B2C"_qs);
    }

    void withoutArguments()
    {
        PosV2Controller c;
        c.fillFromArguments(std::nullopt);
        QVERIFY(!c.isEditMode());
        QVERIFY(!c.draftId);
        QVERIFY(c.cartLines.isEmpty());
        QVERIFY(c.amountReceivedController.value().isEmpty());
    }

    // The sale's people, project and delivery come back into their inputs.
    void fillsPeopleAndDelivery()
    {
        SaleModel sale = savedSale(u"final"_qs);
        sale.customer->phone = 9800000001;
        sale.customer->mailId = u"asha@example.com"_qs;
        UserModel staff;
        staff.id = u"U3"_qs;
        staff.name = u"Ravi"_qs;
        sale.staff = staff;
        ProjectModel project;
        project.id = u"PR1"_qs;
        project.name = u"Kitchen refit"_qs;
        sale.projectId = project;
        sale.isForProject = true;
        sale_model::ShippingAddress shipping;
        shipping.address1 = u"12 Beach Rd"_qs;
        shipping.city = u"Kochi"_qs;
        shipping.state = u"Kerala"_qs;
        shipping.stateCode = u"32"_qs;
        shipping.pincode = u"682001"_qs;
        sale.shippingAddress = shipping;
        sale_model::TaxData taxData;
        taxData.eWayBillNo = u"EWB1"_qs;
        sale.taxData = taxData;
        PosV2Controller c;
        c.fillFromArguments(route_args::PosV2{.isEditMode = true, .sale = sale});
        QCOMPARE(c.contact.phoneController.value(), u"9800000001"_qs);
        QCOMPARE(c.contact.emailController.value(), u"asha@example.com"_qs);
        QCOMPARE(c.staffNameController.value(), u"Ravi"_qs);
        QCOMPARE(c.selectedStaff().id, u"U3"_qs);
        QCOMPARE(c.selectedProject().id, u"PR1"_qs);
        QCOMPARE(c.projectNameController.value(), u"Kitchen refit"_qs);
        QCOMPARE(c.contact.address1Controller.value(), u"12 Beach Rd"_qs);
        QCOMPARE(c.contact.cityController.value(), u"Kochi"_qs);
        QCOMPARE(c.contact.stateCodeController.value(), u"32"_qs);
        QCOMPARE(c.contact.pincodeController.value(), u"682001"_qs);
        QCOMPARE(c.eWayBillNoController.value(), u"EWB1"_qs);
        // The reset clears the customer's inputs and keeps the delivery's city and code.
        c.resetHandler();
        QVERIFY(c.contact.phoneController.value().isEmpty());
        QVERIFY(c.contact.address1Controller.value().isEmpty());
        QVERIFY(!c.selectedProject().id);
        QVERIFY(c.selectedProject().isActive);
        QCOMPARE(c.contact.cityController.value(), u"Kochi"_qs);
        QCOMPARE(c.eWayBillNoController.value(), u"EWB1"_qs);
    }

    // No sale in its place: the fresh sale fills the inputs (its date, amounts of nothing).
    void freshSaleFill()
    {
        PosV2Controller c;
        c.decimalPoints = 2;
        c.contact.phoneController.setValue(u"91"_qs);
        c.fillFromArguments(route_args::PosV2{});
        QVERIFY(!c.isEditMode());
        QVERIFY(!c.draftId);
        QVERIFY(c.cartLines.isEmpty());
        QCOMPARE(c.amountReceivedController.value(), u"0.00"_qs);
        QCOMPARE(c.billDiscountController.value(), u"0.00"_qs);
        QVERIFY(!c.saleDateController.value().isEmpty());
        QVERIFY(c.contact.phoneController.value().isEmpty());
        QCOMPARE(c.currentSale.paymentStatus, u"due"_qs);
    }

    void permissions_data()
    {
        QTest::addColumn<bool>("isEdit");
        QTest::addColumn<bool>("isOrder");
        QTest::addColumn<bool>("isEditOrder");
        QTest::addColumn<QString>("permission");
        QTest::newRow("new sale") << false << false << false << u"Add Sale"_qs;
        QTest::newRow("edit sale") << true << false << false << u"Edit Sale"_qs;
        QTest::newRow("new order") << false << true << false << u"Add Order"_qs;
        QTest::newRow("edit order") << true << true << true << u"Edit Order"_qs;
    }
    void permissions()
    {
        QFETCH(bool, isEdit);
        QFETCH(bool, isOrder);
        QFETCH(bool, isEditOrder);
        QFETCH(QString, permission);
        QCOMPARE(PosV2Controller::getPermissions(isEdit, isOrder, isEditOrder),
                 QStringList{permission});
    }

    void resetKeepsTheRegister()
    {
        PosV2Controller c;
        c.fillFromArguments(route_args::PosV2{.sale = savedSale(u"draft"_qs)});
        c.staffNoteController.setValue(u"note"_qs);
        c.resetHandler();
        QVERIFY(c.cartLines.isEmpty());
        QVERIFY(c.paymentLines.isEmpty());
        for (const QString &key : PosV2Controller::dependencyKeys())
            QCOMPARE(c.dependencyLength(key), 0);
        QVERIFY(!c.selectedCustomer().id);
        QVERIFY(c.amountReceivedController.value().isEmpty());
        QVERIFY(c.staffNoteController.value().isEmpty());
        QCOMPARE(c.currentSale.paymentStatus, u"due"_qs);
        QCOMPARE(c.currentSale.dayRegister->id, u"R1"_qs);
        QVERIFY(!c.currentSale.id);
        // The visit's own state stays.
        QCOMPARE(c.draftId, u"S1"_qs);
        QCOMPARE(c.voucherSeriesId(), u"OLD"_qs);
    }
};

ORVANE_TEST_MAIN(TstPosV2Visit)
#include "tst_pos_v2_visit.moc"
