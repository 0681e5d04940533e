// The cart's screens as the user works them: the line cards and the totals, the discount dialog,
// "Bill To", the camera scan and the payment page, and how each looks.

#include "cart_test_support.h"

#include "app/helpers/country_dropdown_search.h"
#include "app/modules/cart/views/cart_view.h"
#include "app/modules/cart/views/customer_dialog.h"
#include "app/modules/cart/views/discount_dialogue.h"
#include "app/modules/cart/views/qr_code_page_view.h"
#include "app/modules/cart/views/scan_product_cart_view.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/code_pictures.h"
#include "app/widgets/custom_app_bar.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/media_test_doubles.h"
#include "app/widgets/network_image.h"
#include "app/widgets/qr_code_box.h"
#include "app/widgets/scanner/code_frame_source.h"
#include "app/widgets/scanner/scan_qr_code_view.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <zint.h>

using namespace Qt::StringLiterals;
using namespace cart_test;

namespace {

template<typename W>
W *topmost(const QString &name = {})
{
    CustomDialogue *dialog = CustomDialogue::topmost();
    if (!dialog)
        return nullptr;
    return name.isEmpty() ? dialog->findChild<W *>() : dialog->findChild<W *>(name);
}

void closeDialogs()
{
    while (CustomDialogue *dialog = CustomDialogue::topmost()) {
        dialog->reject();
        QApplication::processEvents();
    }
}

} // namespace

class TstCartView : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<AppNavigator> m_stack;
    QPointer<InjectedFrameSource> m_camera;

    CartView *openCart()
    {
        PageStack::push(routes::cart);
        auto *view = qobject_cast<CartView *>(m_stack->currentWidget());
        // Only waited for: the checks after it tell what a window that never showed lacks.
        if (view)
            (void)QTest::qWaitForWindowExposed(view);
        return view;
    }
    CartLineCard *card(CartView *view, qsizetype index)
    {
        QTest::qWait(0);
        QApplication::processEvents();
        return qobject_cast<CartLineCard *>(view->lines()->tileAt(index));
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(signIn(*m_fixture));
        scanner::setFrameSourceFactory([this](QObject *parent) {
            m_camera = new InjectedFrameSource(parent);
            return m_camera.data();
        });
        m_stack = shownStack();
        QVERIFY(QTest::qWaitForWindowExposed(m_stack.get()));
        m_fixture->toasts().clear();
    }
    void cleanup()
    {
        closeDialogs();
        m_stack.reset();
        scanner::setFrameSourceFactory({});
        SessionControllers::end();
        m_fixture.reset();
    }

    void emptyCart()
    {
        CartView *view = openCart();
        QVERIFY(view);
        QCOMPARE(view->title(), u"Cart"_s);
        QCOMPARE(view->state(), ScreenBase::State::empty);
        QCOMPARE(view->subTotalShown()->text(), u"0.00"_s);
        QCOMPARE(view->discountBadge()->text(), u"Apply"_s);
        QCOMPARE(view->totalShown()->text(), u"₹0.00"_s);
    }

    // A card shows the batch's own sale price, its variation values in grey and the item icon
    // when the product has no picture or its picture fails.
    void cards_data()
    {
        QTest::addColumn<QString>("first"); // the variation's first value
        QTest::addColumn<QString>("image");
        QTest::addColumn<QStringList>("variations");
        QTest::addColumn<bool>("iconShown");
        QTest::newRow("first value only, no picture")
            << u"Red"_s << QString() << QStringList{u"Red"_s} << true;
        QTest::newRow("no values, failing picture")
            << QString() << u"http://127.0.0.1:9/missing.png"_s << QStringList() << true;
        QTest::newRow("picture") << QString()
                                 << look_test::pictureAddress(
                                        QImage(QSize(8, 8), QImage::Format_RGB32))
                                 << QStringList() << false;
    }
    void cards()
    {
        QFETCH(QString, first);
        QFETCH(QString, image);
        QFETCH(bool, iconShown);
        ProductModel p = product(u"p1"_s, {{.id = u"b1"_s, .price = 120, .first = first}});
        if (!image.isEmpty())
            p.images = {image};
        sessionCart().addProductHandler(p, p.variationLines->first());
        CartView *view = openCart();
        QVERIFY(view);
        QCOMPARE(view->state(), ScreenBase::State::content);
        CartLineCard *line = card(view, 0);
        QVERIFY(line);
        QCOMPARE(line->nameText(), u"Product p1"_s);
        QCOMPARE(line->priceText(), u"₹ 120.0"_s);
        QCOMPARE(line->quantityText(), u"1.0"_s);
        QTEST(line->variationTexts(), "variations");
        QTRY_VERIFY(line->picture()->state() != NetworkImage::State::loading);
        QCOMPARE(line->picture()->state() == NetworkImage::State::failed, iconShown);
    }

    // Plus and minus change the shown quantity in place; minus at one and × take the line out.
    void cardButtons()
    {
        const ProductModel p = product(u"p1"_s, {{u"b1"_s, 100}, {u"b2"_s, 50}});
        sessionCart().addProductHandler(p, p.variationLines->at(0));
        sessionCart().addProductHandler(p, p.variationLines->at(1));
        CartView *view = openCart();
        QVERIFY(view);
        CartLineCard *line = card(view, 0);
        QVERIFY(line);
        QPointer<CartLineCard> kept(line);
        QTest::mouseClick(line->plusButton(), Qt::LeftButton);
        QCOMPARE(line->quantityText(), u"2.0"_s);
        QCOMPARE(view->subTotalShown()->text(), u"250.00"_s);
        QApplication::processEvents();
        QVERIFY(kept);
        QTest::mouseClick(line->minusButton(), Qt::LeftButton);
        QTest::mouseClick(line->minusButton(), Qt::LeftButton);
        QTRY_COMPARE(sessionCart().getCartCount(), 1);
        QTRY_VERIFY(card(view, 0) && card(view, 0)->priceText() == u"₹ 50.0"_s);
        QTest::mouseClick(card(view, 0)->removeButton(), Qt::LeftButton);
        QCOMPARE(sessionCart().getCartCount(), 0);
        QCOMPARE(view->state(), ScreenBase::State::empty);
        QCOMPARE(view->totalShown()->text(), u"₹0.00"_s);
    }

    // "Apply Discount" from the totals' discount row: typed as a percentage of 250, kept to
    // digits and one point, never empty, and shown on the cart once confirmed.
    void discountDialog()
    {
        const ProductModel p = product(u"p1"_s, {{u"b1"_s, 250}});
        sessionCart().addProductHandler(p, p.variationLines->first());
        CartView *view = openCart();
        QVERIFY(view);
        QTest::mouseClick(view->discountRow(), Qt::LeftButton);
        auto *dialog = topmost<cart::DiscountDialogue>();
        QVERIFY(dialog);
        QCOMPARE(dialog->width(), 500);
        dialog->discountType().setValue(u"2"_s);
        QLineEdit *input = dialog->discountInput();
        QTRY_VERIFY(input->hasFocus());
        input->selectAll();
        QTest::keyClicks(input, u"10"_s);
        QCOMPARE(dialog->discountShown()->text(), u"25.00"_s);
        QCOMPARE(dialog->totalShown()->text(), u"225.00"_s);
        QCOMPARE(view->totalShown()->text(), u"₹225.00"_s);

        input->selectAll();
        QTest::keyClick(input, Qt::Key_Backspace);
        QCOMPARE(input->text(), u"0.0"_s);
        QCOMPARE(dialog->discountShown()->text(), u"0.00"_s);
        input->selectAll();
        // The second point ends the number: neither the 5 nor the letter after it is taken.
        QTest::keyClicks(input, u"1.2.5a"_s);
        QCOMPARE(input->text(), u"1.2"_s);
        dialog->discountType().setValue(u"1"_s);
        QCOMPARE(input->text(), u"1.2"_s);
        QCOMPARE(dialog->discountShown()->text(), u"1.20"_s);

        // A press beside the box leaves it open.
        QTest::mouseClick(CustomDialogue::topmost(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(topmost<cart::DiscountDialogue>());
        input->selectAll();
        QTest::keyClicks(input, u"15.5"_s);
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        QTRY_VERIFY(!topmost<cart::DiscountDialogue>());
        QCOMPARE(view->discountBadge()->text(), u"15.50"_s);
        QCOMPARE(view->totalShown()->text(), u"₹234.50"_s);
    }

    // "Bill To" from "Continue": the phone search fills the form; Alt+Enter closes and checks
    // out; Esc closes alone; the texts are there when it opens again.
    void billTo()
    {
        AccountModel fathima;
        fathima.id = u"A3"_s;
        fathima.name = u"Fathima Traders"_s;
        fathima.gstin = u"32AAFFT4321K1Z2"_s;
        m_fixture->server().onJson(u"GET"_s, u"accounts/search/v2"_s, 200,
                                   "{\"success\":true,\"data\":{\"docs\":[" +
                                       QByteArray::fromStdString(accountModelToJson(fathima)) +
                                       "],\"totalDocs\":1}}");
        CartView *view = openCart();
        QVERIFY(view);
        QTest::mouseClick(view->continueButton(), Qt::LeftButton);
        auto *dialog = topmost<cart::CustomerDialog>();
        QVERIFY(dialog);
        QVERIFY(!dialog->isSmall());
        QLineEdit *phone = dialog->field(CartController::Focus::phone)->lineEdit();
        QTRY_VERIFY(phone->hasFocus());
        QTest::keyClicks(phone, u"98a95x098950"_s);
        QCOMPARE(phone->text(), u"9895098950"_s);
        QTest::keyClick(phone, Qt::Key_Return);
        QTRY_COMPARE(dialog->field(CartController::Focus::name)->lineEdit()->text(),
                     u"Fathima Traders"_s);
        QCOMPARE(dialog->treatmentList()->value(), u"B2B"_s);
        QTRY_VERIFY(dialog->treatmentList()->comboBox()->hasFocus());

        QTest::keyClick(dialog->treatmentList()->comboBox(), Qt::Key_Escape);
        QTRY_VERIFY(!topmost<cart::CustomerDialog>());
        QCOMPARE(m_stack->routes().last(), u"/cart"_s);

        QTest::mouseClick(view->continueButton(), Qt::LeftButton);
        dialog = topmost<cart::CustomerDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->field(CartController::Focus::phone)->lineEdit()->text(), u"9895098950"_s);
        QCOMPARE(dialog->field(CartController::Focus::name)->lineEdit()->text(),
                 u"Fathima Traders"_s);
        QTRY_VERIFY(dialog->field(CartController::Focus::phone)->lineEdit()->hasFocus());
        QTest::keyClick(dialog->field(CartController::Focus::phone)->lineEdit(), Qt::Key_Return,
                        Qt::AltModifier);
        QTRY_VERIFY(!topmost<cart::CustomerDialog>());
        QTRY_COMPARE(m_stack->routes().last(), cart_pages::payment.toString());
    }

    void billToWithoutPhone()
    {
        CartView *view = openCart();
        QVERIFY(view);
        QTest::mouseClick(view->continueButton(), Qt::LeftButton);
        auto *dialog = topmost<cart::CustomerDialog>();
        QVERIFY(dialog);
        QTest::mouseClick(dialog->searchButton(), Qt::LeftButton);
        QVERIFY(
            m_fixture->toasts().contains(AlertType::error, u"Please enter customer phone first"_s));
        QTest::keyClicks(dialog->field(CartController::Focus::pincode)->lineEdit(), u"67a65"_s);
        QCOMPARE(sessionCart().contact.pincodeController(), u"6765"_s);
    }

    // The camera on the scan screen: each code is looked up, one at a time, and a code of one
    // batch for sale closes the screen onto the cart; the torch and the camera switch act.
    void scanScreen()
    {
        const ProductModel one = product(u"p1"_s, {{u"b1"_s, 100}});
        m_fixture->server().onJson(u"GET"_s, u"product/search"_s, 200, searchReply({one}));
        CartView *view = openCart();
        QVERIFY(view);
        QTest::mouseClick(view->scanButton(), Qt::LeftButton);
        QTRY_VERIFY(m_camera && m_camera->startedOnce);
        auto *scan = qobject_cast<ScanProductCartView *>(m_stack->currentWidget());
        QVERIFY(scan);
        QCOMPARE(scan->scanner()->appBar()->findChild<CustomText *>()->text(), u"Scan Barcode"_s);

        QTest::mouseClick(scan->scanner()->torchButton(), Qt::LeftButton);
        QCOMPARE(m_camera->torchCalls, QList<bool>{true});
        QTRY_VERIFY(m_camera->startedOnce);
        QVERIFY(sessionCart().isTorchOn());
        QTest::mouseClick(scan->scanner()->switchButton(), Qt::LeftButton);
        QCOMPARE(m_camera->switches, 1);

        // An empty first code, and a code while a customer is made, search nothing.
        scan->handleDetection({std::optional<QString>(QString()), u"SKU-p1"_s});
        scan->handleDetection({});
        sessionCart().isLoading = true;
        scan->handleDetection({u"SKU-p1"_s});
        sessionCart().isLoading = false;
        // A code read while the last is looked up is passed over.
        scan->handleDetection({u"SKU-p1"_s});
        scan->handleDetection({u"SKU-p1"_s});
        QTRY_COMPARE(m_stack->routes().last(), u"/cart"_s);
        QCOMPARE(m_fixture->requestsTo(u"GET"_s, u"product/search"_s).size(), 1);
        QCOMPARE(m_fixture->requestsTo(u"GET"_s, u"product/search"_s).first().rawQuery,
                 u"search=&sku=SKU-p1&location=L1"_s);
        QCOMPARE(sessionCart().getCartCount(), 1);

        // Through the camera: the code drawn by zint is read and its batch goes up by one.
        QTest::mouseClick(view->scanButton(), Qt::LeftButton);
        QTRY_VERIFY(m_camera && m_camera->startedOnce);
        m_camera->inject(
            code_pictures::frameWith({code_pictures::symbol(BARCODE_CODE128, "SKU-p1")}));
        QTRY_COMPARE(m_stack->routes().last(), u"/cart"_s);
        QCOMPARE(sessionCart().lineText(0, Field::quantity), u"2.0"_s);
        QCOMPARE(m_stack->routes(), (QStringList{u"/sales"_s, u"/cart"_s}));
    }

    // The checkout's page: the cart's total and its customer, and the QR of a UPI payment of
    // that total to the business, or where to set the UPI id.
    void paymentPage_data()
    {
        QTest::addColumn<QString>("upiId");
        QTest::addColumn<QString>("link");
        QTest::newRow("UPI id") << u"shop@upi"_s
                                << u"upi://pay?pa=shop@upi&pn=Shop%20b1&am=225.0&tr=NA&tn=Payment"
                                   u"%20against%20Invoice%20No%20NA&cu=INR"_s;
        QTest::newRow("none") << QString() << QString();
    }
    void paymentPage()
    {
        QFETCH(QString, upiId);
        QFETCH(QString, link);
        m_fixture->session().businessSettings.update(
            [&](BusinessSettings &settings) { settings.generalSettings.upiId = upiId; });
        const ProductModel p = product(u"p1"_s, {{u"b1"_s, 250}});
        sessionCart().addProductHandler(p, p.variationLines->first());
        sessionCart().discountType = 2;
        sessionCart().discountController.setValue(u"10"_s);
        AccountModel customer;
        customer.id = u"A1"_s;
        customer.name = u"Sara"_s;
        customer.phone = 9846023456;
        sessionCart().selectedCustomer = customer;
        QVERIFY(openCart());
        QCoro::waitFor(sessionCart().saveCartHandler());
        auto *page = qobject_cast<QrCodePageView *>(m_stack->currentWidget());
        QVERIFY(page);
        QCOMPARE(page->paymentLink(), link);
        QCOMPARE(page->code()->hasCode(), !link.isEmpty());
        QCOMPARE(page->code()->isVisibleTo(page), !link.isEmpty());
        QCOMPARE(page->note()->text(), link.isEmpty() ? u"Please add upi id in settings"_s
                                                      : u"Scan with any UPI app to pay"_s);
        QCOMPARE(page->nameShown()->text(), u"Sara"_s);
        QCOMPARE(page->phoneShown()->text(), u"9846023456"_s);
        QCOMPARE(page->amountShown()->text(), u"225.00"_s);
        if (!link.isEmpty()) {
            (void)QTest::qWaitForWindowExposed(page);
            const QList<std::optional<QString>> read =
                scanner::decodeCodes(page->code()->grab().toImage());
            QCOMPARE(read, (QList<std::optional<QString>>{link}));
        }
        QTest::keyClick(page, Qt::Key_Escape);
        QTRY_COMPARE(m_stack->routes().last(), u"/cart"_s);
    }

    void look_data() { look_test::addLookRows(); }
    void look()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        m_fixture->useTheme(1, dark);
        m_stack->resize(size);
        const QString suffix = (dark ? u"dark_"_s : u"light_"_s) + QString::number(size.width());
        CartView *view = openCart();
        QVERIFY(view);
        QTest::qWait(50);
        look_test::saveScreenshot(m_stack.get(), u"cart_empty_"_s + suffix);
        const ProductModel p =
            product(u"p1"_s, {{.id = u"b1"_s, .price = 120, .first = u"Large"_s}, {u"b2"_s, 80}});
        sessionCart().addProductHandler(p, p.variationLines->at(0));
        sessionCart().addProductHandler(p, p.variationLines->at(0));
        sessionCart().addProductHandler(p, p.variationLines->at(1));
        QTRY_VERIFY(card(view, 1));
        QTest::qWait(50);
        look_test::saveScreenshot(m_stack.get(), u"cart_"_s + suffix);
        QTest::mouseClick(view->discountRow(), Qt::LeftButton);
        QVERIFY(topmost<cart::DiscountDialogue>());
        QTest::qWait(50);
        look_test::saveScreenshot(CustomDialogue::topmost(), u"cart_discount_"_s + suffix);
        closeDialogs();
        QTest::mouseClick(view->continueButton(), Qt::LeftButton);
        QVERIFY(topmost<cart::CustomerDialog>());
        QTest::qWait(50);
        look_test::saveScreenshot(CustomDialogue::topmost(), u"cart_bill_to_"_s + suffix);
        closeDialogs();
        m_fixture->session().businessSettings.update(
            [](BusinessSettings &settings) { settings.generalSettings.upiId = u"shop@upi"_s; });
        AccountModel customer;
        customer.id = u"A1"_s;
        customer.name = u"Fathima Traders"_s;
        customer.phone = 9895098950;
        sessionCart().selectedCustomer = customer;
        PageStack::push(cart_pages::payment);
        QTest::qWait(50);
        look_test::saveScreenshot(m_stack.get(), u"cart_payment_"_s + suffix);
        PageStack::back();
        PageStack::push(cart_pages::scan);
        QTRY_VERIFY(m_camera && m_camera->startedOnce);
        m_camera->inject(code_pictures::frameWith({code_pictures::qr("not a product")}));
        QTest::qWait(50);
        look_test::saveScreenshot(m_stack.get(), u"cart_scan_"_s + suffix);
    }
};

ORVANE_TEST_MAIN(TstCartView)
#include "tst_cart_view.moc"
