#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/widgets/discount_dialogue.h"
#include "app/modules/pos_v2/widgets/price_edit_dialogue.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/user_dropdown_search.h"
#include "pos_v2_test_support.h"
#include "support/session_fixture.h"
#include "support/test_main.h"
#include "support/user_list_fake.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One cart line sold at 100 that cost 80 (60 before a tax of 20).
void priceLineOf100(PosV2Controller &c)
{
    ProductModel product;
    product.id = u"P1"_s;
    product.name = u"Malabar Tea Dust 500 g"_s;
    ProductVariationModel variation;
    variation.id = u"V1"_s;
    variation.salePriceInc = 100;
    variation.mrpInc = 120;
    variation.purchasePriceExc = 60;
    variation.purchasePriceTax = 20;
    c.addProductHandler(product, variation);
}

void priceRetype(QLineEdit *edit, const QString &text)
{
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Picks the entry as the user does: the list's choice, then its activation.
void choosePriceEntry(QComboBox *list, const QString &text)
{
    QVERIFY(list);
    const int index = text.isEmpty() ? 0 : list->findText(text);
    QVERIFY(index >= 0);
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
}

PriceEditDialogue *priceView(QWidget *surface)
{
    return surface ? surface->findChild<PriceEditDialogue *>() : nullptr;
}

} // namespace

// The cart line's price form and the bill discount, driven by clicks and keys.
class TstPosV2PriceDialogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<QWidget> m_window;

    // A cashier holding only the given permissions (none: an administrator).
    void signIn(const std::optional<QStringList> &permissions)
    {
        SessionSeed seed;
        seed.admin = !permissions.has_value();
        m_fixture->seed(seed);
        if (permissions) {
            m_fixture->session().user.update([&](UserModel &user) {
                UserRoleModel role;
                role.permissions = *permissions;
                user.role = role;
            });
        }
    }

    void showWindow(QSize size = {1366, 768})
    {
        m_window = pos_v2_test::activeWindow(size);
        QVERIFY(m_window);
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        signIn(std::nullopt);
        showWindow();
    }
    void cleanup()
    {
        while (CustomDialogue *open = CustomDialogue::topmost())
            delete open;
        m_window.reset();
        m_fixture.reset();
    }

    void summaryFollowsTheTyping()
    {
        PosV2Controller c;
        priceLineOf100(c);
        QPointer<CustomDialogue> dialog = showPriceEditDialogue(c, 0, m_window.get());
        PriceEditDialogue *view = priceView(dialog);
        QVERIFY(view);
        priceRetype(view->input(u"unitPrice"), u"100"_s);
        auto *type = qobject_cast<QComboBox *>(view->discountTypeInput());
        QVERIFY(type);
        type->setFocus();
        choosePriceEntry(type, u"Percentage"_s);
        priceRetype(view->input(u"lineDiscountInputController"), u"10"_s);
        QCOMPARE(view->priceBefore()->text(), u"100"_s);
        QCOMPARE(view->discountShown()->text(), u"10.00"_s);
        QCOMPARE(view->priceAfter()->text(), u"90.00"_s);
        QVERIFY(view->percentIcon()->isVisible());
        // Typed into the cart at once; the line's subtotal waits for "Done".
        QCOMPARE(c.dependency(u"lineDiscountAmount", 0), u"10.00"_s);
        QCOMPARE(c.dependency(u"subTotal", 0), u"100.00"_s);
        QTest::mouseClick(view->doneButton(), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        QCOMPARE(c.dependency(u"subTotal", 0), u"90.00"_s);
        QCOMPARE(c.dependency(u"lineDiscountType", 0), u"percentage"_s);
    }

    void percentageNeverExceedsThePrice()
    {
        PosV2Controller c;
        priceLineOf100(c);
        QPointer<CustomDialogue> dialog = showPriceEditDialogue(c, 0, m_window.get());
        PriceEditDialogue *view = priceView(dialog);
        auto *type = qobject_cast<QComboBox *>(view->discountTypeInput());
        choosePriceEntry(type, u"Percentage"_s);
        priceRetype(view->input(u"lineDiscountInputController"), u"150"_s);
        QCOMPARE(view->discountShown()->text(), u"100.00"_s);
        QCOMPARE(view->priceAfter()->text(), u"0.00"_s);
    }

    void costWarningFollowsThePrice_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("warned");
        QTest::newRow("below the cost") << u"70"_s << true;
        QTest::newRow("at the cost") << u"80"_s << false;
        QTest::newRow("above the cost") << u"95"_s << false;
    }
    void costWarningFollowsThePrice()
    {
        QFETCH(QString, price);
        QFETCH(bool, warned);
        PosV2Controller c;
        priceLineOf100(c);
        PriceEditDialogue *view = priceView(showPriceEditDialogue(c, 0, m_window.get()));
        QVERIFY(!view->costWarning()->isVisible());
        priceRetype(view->input(u"unitPrice"), price);
        QCOMPARE(view->costWarning()->isVisible(), warned);
        QCOMPARE(view->costWarning()->text(),
                 u"Warning: Sale Price Is Lower Than Purchase Cost "_s);
    }

    void permissionsDecideTheFields_data()
    {
        QTest::addColumn<std::optional<QStringList>>("permissions");
        QTest::addColumn<bool>("price");
        QTest::addColumn<bool>("discount");
        QTest::newRow("administrator") << std::optional<QStringList>() << true << true;
        QTest::newRow("neither") << std::optional(QStringList{u"Add Sale"_s}) << false << false;
        QTest::newRow("price only")
            << std::optional(QStringList{u"Sales Item Price Alteration"_s}) << true << false;
        QTest::newRow("discount only")
            << std::optional(QStringList{u"Sales Discount Alteration"_s}) << false << true;
    }
    void permissionsDecideTheFields()
    {
        QFETCH(std::optional<QStringList>, permissions);
        QFETCH(bool, price);
        QFETCH(bool, discount);
        signIn(permissions);
        PosV2Controller c;
        priceLineOf100(c);
        PriceEditDialogue *dialog = priceView(showPriceEditDialogue(c, 0, m_window.get()));
        BottomSheetMobile *sheet = priceEditingBottomSheet(c, 0, m_window.get());
        PriceEditDialogue *sheetView = priceView(sheet);
        for (PriceEditDialogue *view : {dialog, sheetView}) {
            QVERIFY(view);
            QCOMPARE(view->input(u"unitMrp")->isEnabled(), price);
            QCOMPARE(view->input(u"unitPrice")->isEnabled(), price);
            QCOMPARE(view->input(u"lineDiscountInputController")->isEnabled(), discount);
            QCOMPARE(view->discountTypeInput()->isEnabled(), discount);
            QVERIFY(view->input(u"quantity")->isEnabled());
            QVERIFY(view->input(u"sellLineNote")->isEnabled());
        }
        // The sheet hands the keyboard to its first number field that may be changed.
        QTRY_COMPARE(QApplication::focusWidget(),
                     static_cast<QWidget *>(sheetView->input(price ? u"unitMrp" : u"quantity")));
        delete sheet;
    }

    void mrpSettingDropsOnlyTheDialogsMrp()
    {
        m_fixture->session().businessSettings.update(
            [](BusinessSettings &s) { s.inventorySettings.isMrpDisabled = true; });
        PosV2Controller c;
        priceLineOf100(c);
        PriceEditDialogue *dialog = priceView(showPriceEditDialogue(c, 0, m_window.get()));
        QVERIFY(!dialog->showsMrp());
        QVERIFY(!dialog->input(u"unitMrp"));
        QVERIFY(dialog->input(u"unitPrice"));
        BottomSheetMobile *sheet = priceEditingBottomSheet(c, 0, m_window.get());
        PriceEditDialogue *sheetView = priceView(sheet);
        QVERIFY(sheetView->showsMrp());
        QCOMPARE(sheetView->input(u"unitMrp")->text(), u"120.00"_s);
        QVERIFY(!sheetView->costWarning()->isVisible());
        delete sheet;
    }

    void numberFieldsDropWhatIsNoNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("second point") << u"12.5.6"_s << u"12.5"_s;
        QTest::newRow("letter after digits") << u"12a"_s << u"12"_s;
        QTest::newRow("minus") << u"-5"_s << u"5"_s;
    }
    void numberFieldsDropWhatIsNoNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        PosV2Controller c;
        priceLineOf100(c);
        PriceEditDialogue *view = priceView(showPriceEditDialogue(c, 0, m_window.get()));
        for (const QStringView key : {u"unitMrp", u"unitPrice", u"quantity"}) {
            priceRetype(view->input(key), typed);
            QCOMPARE(view->input(key)->text(), kept);
            QCOMPARE(c.dependency(key, 0), kept);
        }
        DiscountDialogue *discount =
            showDiscountDialogue(c, m_window.get())->findChild<DiscountDialogue *>();
        priceRetype(discount->discountInput(), typed);
        QCOMPARE(c.billDiscountController.value(), kept);
    }

    void arrowsWalkTheFields()
    {
        PosV2Controller c;
        priceLineOf100(c);
        PriceEditDialogue *view = priceView(showPriceEditDialogue(c, 0, m_window.get()));
        QLineEdit *mrp = view->input(u"unitMrp");
        mrp->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(mrp));
        QTest::keyClick(mrp, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(view->input(u"unitPrice")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(view->input(u"quantity")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(view->input(u"unitPrice")));
        // Enter walks on as well.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(view->input(u"quantity")));

        DiscountDialogue *discount =
            showDiscountDialogue(c, m_window.get())->findChild<DiscountDialogue *>();
        QTRY_COMPARE(QApplication::focusWidget(),
                     static_cast<QWidget *>(discount->discountInput()));
        QTest::keyClick(discount->discountInput(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), discount->typeInput());
    }

    void lineStaffIsKeptByItsId()
    {
        m_fixture->session().businessSettings.update(
            [](BusinessSettings &s) { s.posSettings.isLineWiseStaffEnabled = true; });
        LocationModel here;
        here.id = u"L1"_s;
        m_fixture->session().selectedLocation = here;
        user_list::FakeUsers users;
        const auto installed = user_list::provideUsers(&users);
        UserModel anu;
        anu.id = u"U7"_s;
        anu.name = u"Anu"_s;
        anu.isBlocked = false;
        anu.locations = QList<LocationModel>{here};
        UserModel blocked = anu;
        blocked.id = u"U8"_s;
        blocked.name = u"Bala"_s;
        blocked.isBlocked = true;
        users.assign({anu, blocked});

        PosV2Controller c;
        priceLineOf100(c);
        QPointer<CustomDialogue> dialog = showPriceEditDialogue(c, 0, m_window.get());
        PriceEditDialogue *view = priceView(dialog);
        QVERIFY(view->staffPicker());
        QCOMPARE(view->staffPicker()->text(), QString());
        QCOMPARE(view->staffPicker()->records().size(), 1);
        view->staffPicker()->lineEdit()->setFocus();
        QTest::keyClicks(view->staffPicker()->lineEdit(), u"an"_s);
        QTRY_COMPARE(view->staffPicker()->optionCount(), 1);
        view->staffPicker()->chooseOption(0);
        QCOMPARE(c.cartLines.at(0).staff, u"U7"_s);
        QTest::mouseClick(view->doneButton(), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        PriceEditDialogue *again = priceView(showPriceEditDialogue(c, 0, m_window.get()));
        QCOMPARE(again->staffPicker()->text(), u"Anu"_s);
    }

    void billDiscountTakesEffectAtOnce()
    {
        PosV2Controller c;
        priceLineOf100(c);
        QPointer<CustomDialogue> dialog = showDiscountDialogue(c, m_window.get());
        auto *view = dialog->findChild<DiscountDialogue *>();
        priceRetype(view->discountInput(), u"10"_s);
        QCOMPARE(view->subTotalShown()->text(), u"100.00"_s);
        QCOMPARE(view->discountShown()->text(), u"10.00"_s);
        QCOMPARE(view->totalShown()->text(), u"90.00"_s);
        auto *type = qobject_cast<QComboBox *>(view->typeInput());
        choosePriceEntry(type, u"Percentage"_s);
        QCOMPARE(c.billDiscountType(), 2);
        priceRetype(view->discountInput(), u"12.5"_s);
        QCOMPARE(view->discountShown()->text(), u"12.50"_s);
        QCOMPARE(view->totalShown()->text(), u"87.50"_s);
        // Enter in the discount only closes: the discount is in the bill already.
        QTest::keyClick(view->discountInput(), Qt::Key_Return);
        QTRY_VERIFY(!dialog);
        QCOMPARE(c.totalDiscount(), 12.5);
    }

    void billDiscountNeedsItsPermission()
    {
        signIn(QStringList{u"Add Sale"_s});
        PosV2Controller c;
        priceLineOf100(c);
        auto *view = showDiscountDialogue(c, m_window.get())->findChild<DiscountDialogue *>();
        QVERIFY(!view->discountInput()->isEnabled());
        QVERIFY(!view->typeInput()->isEnabled());
    }

    void screenshots_data() { look_test::addLookRows(); }
    void screenshots()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        showWindow(size);
        PosV2Controller c;
        priceLineOf100(c);
        c.setDependency(u"unitPrice", 0, u"70"_s);
        const bool small = size.width() < 768;
        const QString tag = (dark ? u"dark-"_s : u"light-"_s) + QString::number(size.width());
        QWidget *price = small
                             ? static_cast<QWidget *>(priceEditingBottomSheet(c, 0, m_window.get()))
                             : showPriceEditDialogue(c, 0, m_window.get());
        QTest::qWait(50);
        {
            const QString missing = look_test::missingFrom(price, {u"70"_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
        look_test::saveScreenshot(price, u"pos-price-"_s + tag);
        delete price;
        CustomDialogue *discount = showDiscountDialogue(c, m_window.get());
        QTest::qWait(50);
        QVERIFY(discount->isVisible());
        {
            const QString missing = look_test::missingFrom(discount, {u"Discount"_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
        look_test::saveScreenshot(discount, u"pos-discount-"_s + tag);
    }
};

ORVANE_TEST_MAIN(TstPosV2PriceDialogs)
#include "tst_pos_v2_price_dialogs.moc"
