// The mobile cart in the whole program against the demo server, driven as a user does: the
// dashboard's Scan with a code typed (no camera needed), two batches from the product page, a
// code shown to the camera, a discount, a new customer typed
// into "Bill To", the payment page's QR read back by zbarimg, and Esc back to the cart.
//
// The steps depend on each other's order; each checks what the user sees and what the server
// received, bodies in the order of their keys.
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/main_window.h"
#include "app/modules/cart/controllers/cart_controller.h"
#include "app/modules/cart/views/cart_view.h"
#include "app/modules/cart/views/customer_dialog.h"
#include "app/modules/cart/views/discount_dialogue.h"
#include "app/modules/cart/views/qr_code_page_view.h"
#include "app/modules/product_info/views/product_info_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/code_pictures.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/qr_code_box.h"
#include "app/widgets/scanner/code_frame_source.h"
#include "app/widgets/scanner/scan_qr_code_view.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

#include <zint.h>

using namespace Qt::StringLiterals;

// Named, not anonymous: the end-to-end files are compiled as one unit.
namespace cart_e2e {

// The camera of the scan screen: the test shows it pictures.
class ShownCamera : public CodeFrameSource
{
public:
    using CodeFrameSource::CodeFrameSource;
    bool started = false;
    void start() override { started = true; }
    void setTorch(bool) override {}
    void switchCamera() override {}
    void show(const QImage &frame) { Q_EMIT frameArrived(frame, true); }
};

QAbstractButton *buttonWithText(QWidget *root, const QString &text)
{
    for (QAbstractButton *button :
         root ? root->findChildren<QAbstractButton *>() : QList<QAbstractButton *>()) {
        if (!button->isVisible())
            continue;
        if (button->text() == text)
            return button;
        for (const CustomText *caption : button->findChildren<CustomText *>())
            if (caption->text() == text)
                return button;
    }
    return nullptr;
}

} // namespace cart_e2e

using cart_e2e::ShownCamera;

class TestE2eCart : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void aCodeTypedOnTheScanPage();
    void twoBatchesFromTheProductPage();
    void aCodeShownToTheCamera();
    void aDiscountOfTenPercent();
    void aNewCustomerAndThePaymentPage();

private:
    void starting() override;
    void started() override;
    void ending() override;
    CartController *cart() const { return Container::find<CartController>(); }
    CartView *cartView() const
    {
        return navigator() ? qobject_cast<CartView *>(navigator()->currentWidget()) : nullptr;
    }
    QString screenshot(const QString &name) const
    {
        return e2e::screenshot(m_window.get(), name, m_files.path());
    }

    QPointer<ShownCamera> m_camera;
    QTemporaryDir m_files;
};

void TestE2eCart::starting()
{
    scanner::setFrameSourceFactory([this](QObject *parent) {
        m_camera = new ShownCamera(parent);
        return m_camera.data();
    });
}

void TestE2eCart::started()
{
    QVERIFY(cart());
}

void TestE2eCart::ending()
{
    scanner::setFrameSourceFactory({});
}

// The dashboard's "Scan" at 1366 × 768 and no camera picture: a code is typed as a USB scanner
// types it, with Enter. One of no product says so and the page stays for the next; "TILL-04"
// read twice in a row (a scanner's double read) opens its product page once.
void TestE2eCart::aCodeTypedOnTheScanPage()
{
    QVERIFY(e2e::clickMenu(m_window.get(), u"Dashboard"_s));
    TapArea *scan = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] { return (scan = e2e::visibleIn<TapArea>(m_window.get(), u"quick:Scan"_s)); },
                 e2e::stepWaitMs),
             qPrintable(trail()));
    e2e::heldClick(scan);
    ScanQrCodeView *page = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     page = qobject_cast<ScanQrCodeView *>(navigator()->currentWidget());
                     // The field holds the window's focus: the keys go there once it is active.
                     return page && page->codeField() &&
                            m_window->focusWidget() == page->codeField()->lineEdit();
                 },
                 e2e::stepWaitMs),
             qPrintable(trail()));
    e2e::activate(m_window.get());
    QLineEdit *code = page->codeField()->lineEdit();
    const auto asked = [this](const QString &sku) {
        qsizetype n = 0;
        for (const DemoServerProcess::Request &r : m_server.requests())
            n += r.path == u"product/search"_s && r.query.contains(u"sku="_s + sku) ? 1 : 0;
        return n;
    };

    QTest::keyClicks(code, u"NO-SUCH-CODE"_s);
    QTest::keyClick(code, Qt::Key_Return);
    QTRY_VERIFY2_WITH_TIMEOUT(m_toasts->texts().contains(u"No product found"_s),
                              qPrintable(trail()), e2e::stepWaitMs);
    QCOMPARE(asked(u"NO-SUCH-CODE"_s), 1);
    QCOMPARE(navigator()->currentWidget(), page);
    QCOMPARE(m_window->focusWidget(), code);
    screenshot(u"e2e_scan_no_product"_s);

    // The code left selected is typed over.
    for (int read = 0; read < 2; ++read) {
        QTest::keyClicks(code, u"TILL-04"_s);
        QTest::keyClick(code, Qt::Key_Return);
    }
    QVERIFY2(QTest::qWaitFor(
                 [&] { return qobject_cast<ProductInfoView *>(navigator()->currentWidget()); },
                 e2e::stepWaitMs),
             qPrintable(trail()));
    QTest::qWait(500);
    QCOMPARE(navigator()->routes().count(u"/product-info"_s), 1);
    QVERIFY(!navigator()->routes().contains(u"/scan-product"_s));
    // The scan page asked once, the product page once for itself.
    QTRY_COMPARE(asked(u"TILL-04"_s), 2);
}

// "TILL-04" has two batches at Kozhikode: each "Add to cart" is a line, the badge counts them
// and the cart button opens the cart.
void TestE2eCart::twoBatchesFromTheProductPage()
{
    // The page is made again as the product and then its details come: its buttons count once
    // they show.
    ProductInfoView *page = nullptr;
    QList<QAbstractButton *> adds;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     page = qobject_cast<ProductInfoView *>(navigator()->currentWidget());
                     adds = page ? page->findChildren<QAbstractButton *>(u"addToCart"_s)
                                 : QList<QAbstractButton *>();
                     return adds.size() == 2 && adds[0]->isVisible() && adds[1]->isVisible() &&
                            page->findChildren<QWidget *>(u"locationsButton"_s).size() == 1;
                 },
                 e2e::stepWaitMs),
             qPrintable(trail()));
    QTest::qWait(500);
    adds = page->findChildren<QAbstractButton *>(u"addToCart"_s);
    QCOMPARE(adds.size(), 2);
    // As a user scrolls to each batch's button before pressing it.
    for (QAbstractButton *add : adds) {
        for (QWidget *up = add->parentWidget(); up; up = up->parentWidget()) {
            if (auto *area = qobject_cast<QScrollArea *>(up)) {
                area->ensureWidgetVisible(add, 20, 60);
                break;
            }
        }
        QApplication::processEvents();
        QTest::mouseClick(add, Qt::LeftButton);
    }
    QTRY_VERIFY2(cart()->getCartCount() == 2, qPrintable(trail()));
    QTRY_COMPARE(page->cartBadge()->text(), u"2"_s);
    QTest::mouseClick(page->findChild<QWidget *>(u"cartButton"_s), Qt::LeftButton);
    QTRY_VERIFY2(cartView(), qPrintable(trail()));
    QTRY_VERIFY(cartView()->lines()->tileAt(1));
    QCOMPARE(cartView()->subTotalShown()->text(), u"85.00"_s);
    QCOMPARE(cartView()->discountBadge()->text(), u"Apply"_s);
    screenshot(u"e2e_cart_lines"_s);
}

// "TILL-07", drawn as a Code 128 label, is read by the camera: its one batch here is added and
// the scan screen closes onto the cart.
void TestE2eCart::aCodeShownToTheCamera()
{
    QVERIFY(cartView());
    QTest::mouseClick(cartView()->scanButton(), Qt::LeftButton);
    QTRY_VERIFY(m_camera && m_camera->started);
    m_camera->show(code_pictures::frameWith({code_pictures::symbol(BARCODE_CODE128, "TILL-07")}));
    QTRY_VERIFY_WITH_TIMEOUT(cartView() && cart()->getCartCount() == 3, e2e::stepWaitMs);
    QCOMPARE(navigator()->routes().last(), u"/cart"_s);
    QCOMPARE(cartView()->subTotalShown()->text(), u"140.00"_s);
}

void TestE2eCart::aDiscountOfTenPercent()
{
    QVERIFY(cartView());
    // A user's click makes the window active (the camera's page left none active here); a
    // dialog is a layer of it, whose field has the keys only in an active window.
    e2e::activate(m_window.get());
    QTest::mouseClick(cartView()->discountRow(), Qt::LeftButton);
    cart::DiscountDialogue *dialog = nullptr;
    QTRY_VERIFY(found(dialog, CustomDialogue::topmost()
                                  ? CustomDialogue::topmost()->findChild<cart::DiscountDialogue *>()
                                  : nullptr));
    dialog->discountType().setValue(u"2"_s);
    QLineEdit *input = dialog->discountInput();
    QTRY_VERIFY(input->hasFocus());
    input->selectAll();
    QTest::keyClicks(input, u"10"_s);
    QCOMPARE(dialog->totalShown()->text(), u"126.00"_s);
    screenshot(u"e2e_cart_discount"_s);
    QTest::keyClick(input, Qt::Key_Return);
    QTRY_VERIFY(!CustomDialogue::topmost());
    QCOMPARE(cartView()->discountBadge()->text(), u"14.00"_s);
    QCOMPARE(cartView()->totalShown()->text(), u"₹126.00"_s);
}

// A phone nobody has and a name: the cart asks, makes the customer and ends on the payment
// page, whose QR zbarimg reads as the UPI payment of the total; Esc goes back to the cart.
void TestE2eCart::aNewCustomerAndThePaymentPage()
{
    QVERIFY(cartView());
    e2e::activate(m_window.get());
    QTest::mouseClick(cartView()->continueButton(), Qt::LeftButton);
    cart::CustomerDialog *dialog = nullptr;
    QTRY_VERIFY(found(dialog, CustomDialogue::topmost()
                                  ? CustomDialogue::topmost()->findChild<cart::CustomerDialog *>()
                                  : nullptr));
    QLineEdit *phone = dialog->field(CartController::Focus::phone)->lineEdit();
    QTRY_VERIFY(phone->hasFocus());
    QTest::keyClicks(phone, u"9846023456"_s);
    QTest::keyClick(phone, Qt::Key_Return);
    QLineEdit *name = dialog->field(CartController::Focus::name)->lineEdit();
    QTRY_VERIFY2(name->hasFocus(), qPrintable(trail()));
    QTest::keyClicks(name, u"Sara Mathew"_s);
    screenshot(u"e2e_cart_bill_to"_s);
    QTest::keyClick(name, Qt::Key_Return, Qt::AltModifier);

    CustomDialogue *question = nullptr;
    QTRY_VERIFY(found(question, CustomDialogue::topmost()) &&
                cart_e2e::buttonWithText(question, u"Yes"_s));
    QTest::mouseClick(cart_e2e::buttonWithText(question, u"Yes"_s), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QrCodePageView *>(navigator()->currentWidget()),
                             e2e::stepWaitMs);
    QVERIFY(m_toasts->contains(AlertType::success, u"Customer added successfully"_s));
    const QByteArray log = m_server.requestLog();
    // The whole record in its key order, what was not typed null.
    QVERIFY2(log.contains(
                 R"("body":{"locations":["6650a1000000000000000101"],"balance":null,"uId":null,)"
                 R"("openingBalance":null,"_id":null,"userName":null,"pan":null,)"
                 R"("userHashKey":null,"level":null,"admin":null,"isFavourite":null,)"
                 R"("name":"Sara Mathew","isBlocked":null,"isLoginAllowed":null,)"
                 R"("phone":9846023456,"mailId":null,"salary":null,"shift":null,"createdAt":null,)"
                 R"("updatedAt":null,"__v":null,"isCustomer":null,"business":null,"gstin":null,)"
                 R"("type":"sundry-debtors","image":null,"address":{"address":"","address2":null,)"
                 R"("country":"","state":"","stateCode":"","pinCode":null},"group":null,)"
                 R"("inventoryPriceGroup":null,"customId":null,"sortIndex":null,)"
                 R"("isCostCentreEnabled":false})"),
             log.right(2500).constData());

    auto *page = qobject_cast<QrCodePageView *>(navigator()->currentWidget());
    QCOMPARE(page->nameShown()->text(), u"Sara Mathew"_s);
    QCOMPARE(page->phoneShown()->text(), u"9846023456"_s);
    QCOMPARE(page->amountShown()->text(), u"126.00"_s);
    QVERIFY(page->code()->hasCode());
    QTest::qWait(100);
    const QString shot = screenshot(u"e2e_cart_payment"_s);
    if (!QStandardPaths::findExecutable(u"zbarimg"_s).isEmpty()) {
        QProcess zbar;
        zbar.start(u"zbarimg"_s, {u"--raw"_s, u"-q"_s, shot});
        QVERIFY(zbar.waitForFinished(20'000));
        const QString read = QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
        QVERIFY2(read.startsWith(u"upi://pay?pa=malabarfreshmart@upi&pn="_s), qPrintable(read));
        QVERIFY2(read.contains(u"&am=126.0&"_s) && read.endsWith(u"&cu=INR"_s), qPrintable(read));
    }

    QTest::keyClick(page, Qt::Key_Escape);
    QTRY_VERIFY(cartView());
    QCOMPARE(cart()->getCartCount(), 3);
}

ORVANE_TEST_MAIN(TestE2eCart)
#include "tst_e2e_cart.moc"
