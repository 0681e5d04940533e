// The classic POS's dialogs as a cashier works them: "Quick Sale" with its running totals, its
// keys and the rights on the date and the invoice number; "Payments Entry" with its lines; and
// "Bill To" with its phone search.
#include "app/modules/pos/views/customer_dialog.h"
#include "app/modules/pos/views/pos_payment_view.h"
#include "app/modules/pos/views/sale_payment_lines_view.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/picker/search_picker_base.h"
#include "pos_test_support.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace pos_test;

namespace {

template<typename V>
V *shownView()
{
    CustomDialogue *top = CustomDialogue::topmost();
    return top ? top->findChild<V *>() : nullptr;
}

QByteArray accountsReply(const QString &docs)
{
    return (u"{\"success\":true,\"data\":{\"docs\":["_s + docs + u"]}}"_s).toUtf8();
}

} // namespace

class TstPosDialogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenVisit> m_visit;

    PosController *controller() const { return m_visit->controller(); }
    QWidget *focused() const { return QApplication::focusWidget(); }
    QStringList told() const { return m_visit->session->toasts().texts(); }
    FakeServer &server() { return m_visit->session->server(); }

    // The screen open with one line of `price` and customer A1; false when it did not show.
    bool ready(double price = 200, const QStringList &rights = {})
    {
        if (!rights.isEmpty())
            userWith(*m_visit->session, rights);
        if (!m_visit->open())
            return false;
        m_visit->activate();
        AccountModel customer;
        customer.id = u"A1"_s;
        customer.name = u"Anu"_s;
        controller()->handleCustomerSelecion(customer);
        return addLine(*controller(), product(u"P1"_s, price, 0));
    }
    PosPaymentView *openQuickSale()
    {
        controller()->showCustomerDialogue();
        PosPaymentView *view = nullptr;
        (void)QTest::qWaitFor([&] { return (view = shownView<PosPaymentView>()) != nullptr; });
        // The dialog gives the project the first keys a moment after it shows; a case moves
        // them after.
        if (view &&
            !QTest::qWaitFor([&] { return focused() == view->projectPicker()->lineEdit(); }))
            return nullptr;
        return view;
    }
    int saleRequests()
    {
        int n = 0;
        for (const FakeServer::Request &r : server().requests())
            n += r.path == u"/api/v1/sale" ? 1 : 0;
        return n;
    }

private Q_SLOTS:
    void init()
    {
        m_visit = std::make_unique<ScreenVisit>();
        QVERIFY(m_visit->start());
        SaleModel stored;
        stored.id = u"S9"_s;
        stored.saleDate = DateTimeValue::local(QDateTime(QDate(2024, 3, 5), QTime(18, 45)));
        server().onJson(u"POST"_s, u"sale"_s, 201,
                        "{\"success\":true,\"data\":" +
                            QByteArray::fromStdString(saleModelToJson(stored)) + '}');
    }
    void cleanup() { m_visit.reset(); }

    // The discount box follows the kind, the value and the freight as they are typed.
    void quickSaleFigures()
    {
        QVERIFY(ready(200));
        PosPaymentView *view = openQuickSale();
        QVERIFY(view);
        QCOMPARE(view->figureText(0), u"200.00"_s);
        view->percentageChoice()->click();
        QCOMPARE(controller()->discountType(), u"percentage"_s);
        view->discountField()->lineEdit()->setFocus();
        QTest::keyClicks(view->discountField()->lineEdit(), u"10"_s);
        QCOMPARE(view->figureText(1), u"20.00"_s);
        QCOMPARE(view->figureText(2), u"180.00"_s);
        view->freightField()->lineEdit()->selectAll();
        QTest::keyClicks(view->freightField()->lineEdit(), u"50"_s);
        QCOMPARE(view->figureText(2), u"230.00"_s);
        view->amountChoice()->click();
        QCOMPARE(view->figureText(1), u"10.00"_s);
    }

    // The dialog's keys: the quick sales, the due sale, on to the payments, and Esc.
    void quickSaleKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("payment"); // the sale's one payment line; empty: none
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("paymentsOpen");
        QTest::newRow("Alt+C") << (Qt::ALT | Qt::Key_C).toCombined() << u"Cash Sale"_s << true
                               << false;
        QTest::newRow("Alt+B") << (Qt::ALT | Qt::Key_B).toCombined() << u"Bank Sale"_s << true
                               << false;
        QTest::newRow("Alt+D") << (Qt::ALT | Qt::Key_D).toCombined() << QString() << true << false;
        QTest::newRow("Alt+Enter")
            << (Qt::ALT | Qt::Key_Return).toCombined() << QString() << false << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << QString() << false << false;
    }
    void quickSaleKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, payment);
        QFETCH(bool, sent);
        QFETCH(bool, paymentsOpen);
        QVERIFY(ready(200));
        controller()->defaultCashAccountId = u"CASH"_s;
        controller()->defaultBankAccountId = u"BANK"_s;
        PosPaymentView *view = openQuickSale();
        QVERIFY(view);
        QTRY_VERIFY(focused() == view->projectPicker()->lineEdit());
        const QKeyCombination combination = QKeyCombination::fromCombined(key);
        QTest::keyClick(focused(), combination.key(), combination.keyboardModifiers());
        QTRY_VERIFY(!shownView<PosPaymentView>());
        QTRY_COMPARE(saleRequests(), sent ? 1 : 0);
        if (sent) {
            const QByteArray body = server().requests().last().body;
            QVERIFY2(payment.isEmpty() ? body.contains(R"("paymentLines":[])")
                                       : body.contains((u"\"name\":\""_s + payment).toUtf8()),
                     body.constData());
            // The sale's dialog and the POS go; nothing under it.
            QTRY_COMPARE(PageStack::current(), u"/sales"_s);
        }
        if (paymentsOpen)
            QTRY_VERIFY(shownView<SalePaymentLinesView>());
        else
            QVERIFY(!shownView<SalePaymentLinesView>());
        if (!sent)
            QCOMPARE(PageStack::current(), u"/pos"_s);
    }

    // Without "Sales Backward Entry" the invoice number is disabled and the date refused; with
    // it the picked date replaces the text and the invoice number is next.
    void backwardEntry_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("allowed") << true;
        QTest::newRow("refused") << false;
    }
    void backwardEntry()
    {
        QFETCH(bool, allowed);
        QStringList rights{u"Add Sale"_s, u"Sales Discount Alteration"_s};
        if (allowed)
            rights << u"Sales Backward Entry"_s;
        QVERIFY(ready(200, rights));
        controller()->dateTimePicker = []() -> QCoro::Task<std::optional<QString>> {
            co_return u"01-02-2024 10:00"_s;
        };
        const QString before = controller()->dateTimeController();
        PosPaymentView *view = openQuickSale();
        QVERIFY(view);
        QCOMPARE(view->invoiceNoField()->isEnabled(), allowed);
        view->dateField()->lineEdit()->setFocus();
        QTest::keyClick(view->dateField()->lineEdit(), Qt::Key_Return);
        if (allowed) {
            QTRY_COMPARE(controller()->dateTimeController(), u"01-02-2024 10:00"_s);
            QTRY_VERIFY(focused() == view->invoiceNoField()->lineEdit());
        } else {
            QTRY_VERIFY(told().contains(u"You Are Not Authorized For This"_s));
            QCOMPARE(controller()->dateTimeController(), before);
        }
    }

    // Enter in Freight goes to the tax type under GST, else to the discount with its right,
    // else to the P.O. number.
    void freightChain_data()
    {
        QTest::addColumn<bool>("gst");
        QTest::addColumn<bool>("discountRight");
        QTest::addColumn<QString>("next");
        QTest::newRow("GST") << true << true << u"tax"_s;
        QTest::newRow("no GST, discount") << false << true << u"discount"_s;
        QTest::newRow("no GST, no discount") << false << false << u"po"_s;
    }
    void freightChain()
    {
        QFETCH(bool, gst);
        QFETCH(bool, discountRight);
        QFETCH(QString, next);
        m_visit->session->session().businessSettings.update(
            [&](BusinessSettings &s) { s.taxSettings.isGSTEnabled = gst; });
        QStringList rights{u"Add Sale"_s};
        if (discountRight)
            rights << u"Sales Discount Alteration"_s;
        QVERIFY(ready(200, rights));
        PosPaymentView *view = openQuickSale();
        QVERIFY(view);
        QCOMPARE(view->taxTypeList() != nullptr, gst);
        QCOMPARE(view->discountField()->isEnabled(), discountRight);
        QTRY_VERIFY(focused() == view->projectPicker()->lineEdit());
        view->freightField()->lineEdit()->setFocus();
        QTest::keyClick(view->freightField()->lineEdit(), Qt::Key_Return);
        QWidget *expected = next == u"tax" ? view->taxTypeList()->comboBox()
                            : next == u"discount"
                                ? view->discountField()->lineEdit()
                                : view->placeOf(PosController::Focus::purchaseOrderNo);
        QTRY_VERIFY(focused() == expected);
    }

    // An account chosen and 500 typed: Enter adds the row and the picker has the keys again;
    // Shift+Esc closes and the lines stay for the next opening.
    void paymentsEntry()
    {
        QVERIFY(ready(800));
        AccountModel cash;
        cash.id = u"CASH"_s;
        cash.name = u"Cash"_s;
        controller()->showPaymentDialogue();
        SalePaymentLinesView *view = nullptr;
        QTRY_VERIFY(found(view, shownView<SalePaymentLinesView>()));
        QTRY_VERIFY(focused() == view->accountPicker()->lineEdit());
        QCOMPARE(view->accountPicker()->optionCount() > 0, true);
        QCOMPARE(view->accountPicker()->optionTile(0).title, u"Anu"_s);
        controller()->choosePaymentAccount(cash);
        view->amountField()->lineEdit()->setFocus();
        QTest::keyClicks(view->amountField()->lineEdit(), u"500"_s);
        QTest::keyClick(view->amountField()->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(view->rowTexts(), (QList<QStringList>{{u"1"_s, u"Cash"_s, u"500.00"_s}}));
        QCOMPARE(view->amountField()->text(), QString());
        QTRY_VERIFY(focused() == view->accountPicker()->lineEdit());
        QCOMPARE(view->usableText(), u"Amount Usable: 800.00"_s);
        QCOMPARE(view->usedText(), u"Amount Used: 500.00"_s);
        QVERIFY(!told().contains(u"Enter amount first"_s));
        QTest::keyClick(focused(), Qt::Key_Escape, Qt::ShiftModifier);
        QTRY_VERIFY(!shownView<SalePaymentLinesView>());
        QCOMPARE(controller()->salePayments.size(), 1);
        controller()->showPaymentDialogue();
        QTRY_VERIFY(found(view, shownView<SalePaymentLinesView>()));
        QCOMPARE(view->rowTexts().size(), 1);
    }

    // "Bill To": a phone found fills the customer and leads to the tax treatment; an empty phone
    // is refused; a phone nobody has leads to the name.
    void billTo_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("docs");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("focus"); // "treatment", "name" or "" (stays)
        QTest::newRow("found") << u"9895098950"_s
                               << uR"({"_id":"F1","name":"Fathima Traders","phone":9895098950,)"
                                  R"("gstin":"32AAFFT4321K1Z2","address":{"state":"Kerala",)"
                                  R"("stateCode":"32","country":"India"}})"_s
                               << u"Fathima Traders"_s << u"treatment"_s;
        QTest::newRow("nobody") << u"9000000000"_s << QString() << QString() << u"name"_s;
        QTest::newRow("empty") << QString() << QString() << QString() << QString();
    }
    void billTo()
    {
        QFETCH(QString, phone);
        QFETCH(QString, docs);
        QFETCH(QString, name);
        QFETCH(QString, focus);
        server().onJson(u"GET"_s, u"accounts/search/v2"_s, 200, accountsReply(docs));
        QVERIFY(m_visit->open());
        m_visit->activate();
        controller()->showCustomerDialog();
        pos::CustomerDialog *dialog = nullptr;
        QTRY_VERIFY(found(dialog, shownView<pos::CustomerDialog>()));
        CustomInputFormField *phoneField = dialog->field(PosController::Focus::phone);
        QTRY_VERIFY(focused() == phoneField->lineEdit());
        QTest::keyClicks(phoneField->lineEdit(), phone + u"ab"_s);
        QCOMPARE(controller()->contact.phoneController(), phone);
        QTest::keyClick(phoneField->lineEdit(), Qt::Key_Return);
        if (phone.isEmpty()) {
            QTRY_VERIFY(told().contains(u"Please enter customer phone first"_s));
            return;
        }
        if (focus == u"treatment") {
            QTRY_VERIFY(focused() == dialog->treatmentList()->comboBox());
            QCOMPARE(controller()->customerTreatment(), u"B2B"_s);
            QCOMPARE(dialog->treatmentList()->value(), u"B2B"_s);
            QCOMPARE(controller()->contact.stateCodeController(), u"32"_s);
        } else {
            QTRY_VERIFY(focused() == dialog->field(PosController::Focus::customerName)->lineEdit());
        }
        QCOMPARE(dialog->field(PosController::Focus::customerName)->text(), name);
        QVERIFY(!controller()->isLoading());
        QVERIFY(!dialog->showsSpinner());
        QCOMPARE(server().requests().last().query.queryItemValue(u"search"_s), phone);
    }

    // Alt+Enter saves "Bill To" (the quick sale follows); Esc only closes it.
    void billToKeys()
    {
        QVERIFY(ready(200));
        controller()->showCustomerDialog();
        pos::CustomerDialog *dialog = nullptr;
        QTRY_VERIFY(found(dialog, shownView<pos::CustomerDialog>()));
        QTRY_VERIFY(focused());
        QTest::keyClick(focused(), Qt::Key_Escape);
        QTRY_VERIFY(!shownView<pos::CustomerDialog>());
        QVERIFY(!shownView<PosPaymentView>());
        controller()->showCustomerDialog();
        QTRY_VERIFY(found(dialog, shownView<pos::CustomerDialog>()));
        QTRY_VERIFY(focused());
        QTest::keyClick(focused(), Qt::Key_Return, Qt::AltModifier);
        QTRY_VERIFY(shownView<PosPaymentView>());
    }

    void dialogLooks_data() { look_test::addLookRows(); }
    void dialogLooks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        m_visit->navigator->resize(size);
        QVERIFY(ready(472));
        PosPaymentView *quick = openQuickSale();
        QVERIFY(quick);
        QTest::qWait(150);
        const QString suffix =
            u"%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());
        look_test::saveScreenshot(CustomDialogue::topmost(), u"pos_classic_quick_sale_"_s + suffix);
        CustomDialogue::topmost()->reject();
        QTRY_VERIFY(!shownView<PosPaymentView>());
        TransactionModel paid;
        paid.name = u"Cash"_s;
        paid.amount = 300.0;
        controller()->salePayments.append(paid);
        controller()->showPaymentDialogue();
        QTRY_VERIFY(shownView<SalePaymentLinesView>());
        QTest::qWait(150);
        look_test::saveScreenshot(CustomDialogue::topmost(), u"pos_classic_payments_"_s + suffix);
        CustomDialogue::topmost()->reject();
        controller()->showCustomerDialog();
        QTRY_VERIFY(shownView<pos::CustomerDialog>());
        QTest::qWait(150);
        look_test::saveScreenshot(CustomDialogue::topmost(), u"pos_classic_bill_to_"_s + suffix);
    }
};

ORVANE_TEST_MAIN(TstPosDialogs)
#include "tst_pos_dialogs.moc"
