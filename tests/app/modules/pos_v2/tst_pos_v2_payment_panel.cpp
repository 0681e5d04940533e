#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/payment_sections.h"
#include "app/modules/pending/accounts_controller.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/payment_view/extra/extra_payment_view.h"
#include "app/modules/pos_v2/views/payment_view/multi_pay/multi_pay_view.h"
#include "app/modules/pos_v2/views/payment_view/quick_pay/quick_pay_view.h"
#include "app/modules/pos_v2/views/payment_viewV2/payment_view_v2.h"
#include "app/modules/pos_v2/widgets/payments/amount_input_section.h"
#include "app/modules/pos_v2/widgets/payments/total_section.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/date_time_pickers.h"
#include "app/widgets/look_test_support.h"
#include "pos_v2_test_support.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTimeEdit>

#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// A bill of `total` under `decimals` business decimals.
std::unique_ptr<PosV2Controller> panelBillOf(double total, int decimals = 2)
{
    auto c = std::make_unique<PosV2Controller>();
    c->decimalPoints = decimals;
    ProductModel product;
    product.id = u"P1"_s;
    product.name = u"Malabar Tea Dust 500 g"_s;
    ProductVariationModel variation;
    variation.id = u"V1"_s;
    variation.salePriceInc = total;
    c->addProductHandler(product, variation);
    AccountModel customer;
    customer.id = u"D1"_s;
    c->defaultCustomer.set(customer);
    return c;
}

// A bill of 1000 with `received` typed so far, and its keypad section shown.
struct PanelKeypad
{
    PanelKeypad(const QString &received, bool small)
        : bill(billReceiving(received))
        , section(*bill, small)
    {
        section.resize(400, 500);
        section.show();
    }

    static std::unique_ptr<PosV2Controller> billReceiving(const QString &received)
    {
        auto c = panelBillOf(1000);
        c->amountReceivedController.setValue(received);
        return c;
    }

    std::unique_ptr<PosV2Controller> bill;
    AmountInputSection section;
};

void panelPaid(PosV2Controller &c, double amount)
{
    TransactionModel line;
    line.name = u"Petty Cash"_s;
    line.amount = amount;
    c.paymentLines.append(line);
}

template<typename Dialog>
Dialog *panelChooser()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<Dialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Picks the entry as the user does: the list's choice, then its activation.
void choosePanelEntry(QComboBox *list, const QString &text)
{
    QVERIFY(list);
    const int index = text.isEmpty() ? 0 : list->findText(text);
    QVERIFY(index >= 0);
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
}

QByteArray panelAccountsPage(const QByteArray &docs)
{
    return R"({"success":true,"data":{"docs":[)" + docs +
           R"(],"totalDocs":2,"totalPages":1,"page":0,"limit":10}})";
}

// Stands in for the checkout's save: notes whether the invoice was to be printed.
QCoro::Task<bool> panelRecordSave(QList<bool> *printed, bool print)
{
    printed->append(print);
    co_return true;
}

} // namespace

// The payment panel as the cashier works it: keypad, payment lines and accounts, totals, the
// multi-pay key, the extra details and the tabs.
class TstPosV2PaymentPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<QWidget> m_window;

    void showWindow(QSize size = {1366, 768})
    {
        m_window = pos_v2_test::activeWindow(size);
        QVERIFY(m_window);
    }

    // The location's cash and bank accounts, as the accounts controller loads them.
    void offerAccounts()
    {
        m_fixture->server().onJson(
            u"GET"_s, u"accounts/search/v2"_s, 200,
            panelAccountsPage(
                R"({"_id":"BANK","name":"State Bank"},{"_id":"CASH","name":"Petty Cash"})"));
        auto *accounts = Container::put(new AccountsController);
        provided::provideBy<PaymentAccountListSource, AccountsController>();
        QTRY_COMPARE(accounts->paymentAccounts.size(), 2);
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(pos_v2_test::startSelling(*m_fixture));
        showWindow();
    }
    void cleanup()
    {
        while (CustomDialogue *open = CustomDialogue::topmost())
            delete open;
        m_window.reset();
        m_fixture.reset();
    }

    void digitKeys_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("after");
        QTest::newRow("zero is replaced") << u"0"_s << QList<int>{1, 2, 0} << u"120"_s;
        QTest::newRow("empty") << QString() << QList<int>{5} << u"5"_s;
        QTest::newRow("zero stays zero") << u"0"_s << QList<int>{0} << u"0"_s;
        QTest::newRow("appended to decimals") << u"600.00"_s << QList<int>{5} << u"600.005"_s;
    }
    void digitKeys()
    {
        QFETCH(QString, before);
        QFETCH(QList<int>, keys);
        QFETCH(QString, after);
        PanelKeypad keypad(before, false);
        PosV2Controller *c = keypad.bill.get();
        AmountInputSection &section = keypad.section;
        QSignalSpy refreshed(&c->viewRefresh, &RxBase::changed);
        for (int key : keys)
            QTest::mouseClick(section.digitKey(key), Qt::LeftButton);
        QCOMPARE(c->amountReceivedController.value(), after);
        QCOMPARE(section.amountInput()->text(), after);
        QCOMPARE(refreshed.size(), keys.size());
    }

    void backSpace_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("hold");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("recomputed");
        QTest::newRow("tap") << u"120"_s << false << u"12"_s << true;
        QTest::newRow("tap on one digit") << u"5"_s << false << u"0"_s << true;
        QTest::newRow("tap on nothing") << QString() << false << u"0"_s << true;
        QTest::newRow("hold") << u"120"_s << true << u"0"_s << false;
    }
    void backSpace()
    {
        QFETCH(QString, before);
        QFETCH(bool, hold);
        QFETCH(QString, after);
        QFETCH(bool, recomputed);
        PanelKeypad keypad(before, true);
        PosV2Controller *c = keypad.bill.get();
        AmountInputSection &section = keypad.section;
        QSignalSpy refreshed(&c->viewRefresh, &RxBase::changed);
        if (hold) {
            QTest::mousePress(section.backSpaceKey(), Qt::LeftButton);
            QTest::qWait(700);
            QTest::mouseRelease(section.backSpaceKey(), Qt::LeftButton);
        } else {
            QTest::mouseClick(section.backSpaceKey(), Qt::LeftButton);
        }
        QCOMPARE(c->amountReceivedController.value(), after);
        QCOMPARE(!refreshed.isEmpty(), recomputed);
    }

    void fullAmountKeys_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("linesPaid");
        QTest::addColumn<bool>("multiPay");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("error");
        QTest::newRow("keypad, part paid")
            << 1000.0 << 2 << 400.0 << false << u"600.00"_s << QString();
        QTest::newRow("keypad, all paid")
            << 1000.0 << 2 << 1000.0 << false << u"0.00"_s << QString();
        QTest::newRow("keypad, overpaid")
            << 1000.0 << 2 << 1100.0 << false << u"0"_s << u"Payments are full"_s;
        QTest::newRow("keypad, three decimals")
            << 1000.5 << 3 << 500.0 << false << u"500.50"_s << QString();
        QTest::newRow("multi pay, three decimals")
            << 1000.5 << 3 << 500.0 << true << u"500.500"_s << QString();
        QTest::newRow("multi pay, overpaid")
            << 1000.0 << 2 << 1100.0 << true << u"0"_s << u"Payments are full"_s;
    }
    void fullAmountKeys()
    {
        QFETCH(double, total);
        QFETCH(int, decimals);
        QFETCH(double, linesPaid);
        QFETCH(bool, multiPay);
        QFETCH(QString, error);
        auto c = panelBillOf(total, decimals);
        panelPaid(*c, linesPaid);
        c->amountReceivedController.setValue(u"7"_s);
        std::unique_ptr<QWidget> view;
        IconButtonV2 *key = nullptr;
        if (multiPay) {
            auto *multi = new MultiPayView(*c);
            key = multi->fullAmountKey();
            view.reset(multi);
        } else {
            auto *section = new AmountInputSection(*c, false);
            key = section->fullAmountKey();
            view.reset(section);
        }
        view->resize(400, 700);
        view->show();
        QTest::mouseClick(key, Qt::LeftButton);
        QTEST(c->amountReceivedController.value(), "received");
        if (error.isEmpty())
            QVERIFY(m_fixture->toasts().isEmpty());
        else
            QVERIFY(m_fixture->toasts().contains(AlertType::error, error));
    }

    void typedAmountKeepsANumber_data()
    {
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("pasted") << true << QString() << u"12.5.6"_s << u"12.5"_s;
        QTest::newRow("second point") << false << u"12.5"_s << u"."_s << u"12.5"_s;
        QTest::newRow("letter") << false << u"12"_s << u"a"_s << u"12"_s;
    }
    void typedAmountKeepsANumber()
    {
        QFETCH(bool, paste);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        PanelKeypad keypad(before, false);
        PosV2Controller *c = keypad.bill.get();
        AmountInputSection &section = keypad.section;
        QLineEdit *edit = section.amountInput();
        edit->setFocus();
        edit->end(false);
        if (paste) {
            QApplication::clipboard()->setText(typed);
            edit->paste();
        } else {
            QTest::keyClicks(edit, typed);
        }
        QCOMPARE(edit->text(), after);
        QCOMPARE(c->amountReceivedController.value(), after);
        // The small screen's field takes only the keypad.
        AmountInputSection small(*c, true);
        QVERIFY(small.amountInput()->isReadOnly());
        QVERIFY(!edit->isReadOnly());
    }

    void totals_data()
    {
        QTest::addColumn<double>("linesPaid");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing paid") << 0.0 << u"0"_s << u"1000.00"_s << u"0"_s;
        QTest::newRow("all paid") << 1000.0 << u"0"_s << u"0"_s << u"0"_s;
        QTest::newRow("received more") << 0.0 << u"1200"_s << u"1000.00"_s << u"200.00"_s;
        QTest::newRow("received exactly") << 0.0 << u"1000"_s << u"1000.00"_s << u"0"_s;
    }
    void totals()
    {
        QFETCH(double, linesPaid);
        QFETCH(QString, received);
        auto c = panelBillOf(1000);
        TotalSection totals(*c, false);
        panelPaid(*c, linesPaid);
        c->amountReceivedController.setValue(received);
        c->balanceAmountHandler();
        QTEST(totals.paymentDueValue()->text(), "due");
        QTEST(totals.changeReturnValue()->text(), "change");
        QCOMPARE(totals.totalValue()->text(), u"1000.00"_s);
        QCOMPARE(totals.discountValue()->text(), u"0.00"_s);
        QCOMPARE(totals.taxValue()->text(), u"0.00"_s);
    }

    void paymentLinesAndAccounts()
    {
        offerAccounts();
        auto c = panelBillOf(1000);
        c->cashAccountId.set(u"CASH"_s);
        PaymentAccountsSections accounts(*c);
        PaymentLines lines(*c, {.clearAll = true});
        accounts.resize(300, 400);
        lines.resize(300, 400);
        accounts.show();
        lines.show();
        QCOMPARE(accounts.options().size(), 3);
        QCOMPARE(accounts.optionIcons(),
                 (QList<PaymentAccountsSections::Icon>{PaymentAccountsSections::Icon::advance,
                                                       PaymentAccountsSections::Icon::bank,
                                                       PaymentAccountsSections::Icon::cash}));
        QCOMPARE(accounts.options().at(1)->options().title, u"State Bank"_s);

        c->amountReceivedController.setValue(u"300"_s);
        QTest::mouseClick(accounts.options().at(1), Qt::LeftButton);
        QTRY_COMPARE(c->paymentLines.size(), 1);
        QCOMPARE(c->paymentLines.at(0).to->id, u"BANK"_s);
        c->amountReceivedController.setValue(u"250.5"_s);
        QTest::mouseClick(accounts.options().at(2), Qt::LeftButton);
        QTRY_COMPARE(lines.rows().size(), 2);
        QCOMPARE(lines.rows().at(0).name->text(), u"State Bank"_s);
        QCOMPARE(lines.rows().at(0).amount->text(), u"300.00"_s);
        QCOMPARE(lines.rows().at(1).amount->text(), u"250.50"_s);
        QVERIFY(lines.clearAllButton());

        QTest::mouseClick(lines.rows().at(0).remove, Qt::LeftButton);
        QTRY_COMPARE(lines.rows().size(), 1);
        QCOMPARE(c->paymentLines.at(0).name, u"Petty Cash"_s);
        QVERIFY(!PaymentLines(*c, {.compact = true}).clearAllButton());
    }

    void accountIcons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<PaymentAccountsSections::Icon>("icon");
        QTest::newRow("bank") << u"State Bank"_s << PaymentAccountsSections::Icon::bank;
        QTest::newRow("bank in capitals") << u"HDFC BANK"_s << PaymentAccountsSections::Icon::bank;
        QTest::newRow("cash") << u"Petty Cash"_s << PaymentAccountsSections::Icon::cash;
        QTest::newRow("no name") << QString() << PaymentAccountsSections::Icon::cash;
    }
    void accountIcons()
    {
        QFETCH(QString, name);
        AccountModel account;
        if (!name.isEmpty())
            account.name = name;
        QTEST(PaymentAccountsSections::accountIcon(account), "icon");
    }

    void dateNeedsBackwardEntry()
    {
        SessionSeed cashier;
        cashier.admin = false;
        m_fixture->seed(cashier);
        m_fixture->session().user.update([](UserModel &user) {
            UserRoleModel role;
            role.permissions = {u"Add Sale"_s};
            user.role = role;
        });
        auto c = panelBillOf(1000);
        ExtraPaymentView view(*c, false);
        view.show();
        QTest::mouseClick(view.dateInput()->lineEdit(), Qt::LeftButton);
        QVERIFY(
            m_fixture->toasts().contains(AlertType::error, u"You Are Not Authorized For This"_s));
        QVERIFY(!panelChooser<DatePickerDialog>());
        QCOMPARE(c->saleDateController.value(), QString());
    }

    void pickedDateFillsTheField_data()
    {
        QTest::addColumn<bool>("acceptDay");
        QTest::addColumn<bool>("acceptTime");
        QTest::addColumn<QString>("shown");
        QTest::newRow("chosen") << true << true << u"05-03-2024 09:07"_s;
        QTest::newRow("day cancelled") << false << false << QString();
        QTest::newRow("time cancelled") << true << false << QString();
    }
    void pickedDateFillsTheField()
    {
        QFETCH(bool, acceptDay);
        QFETCH(bool, acceptTime);
        QFETCH(QString, shown);
        auto c = panelBillOf(1000);
        ExtraPaymentView view(*c, false);
        view.show();
        QTest::mouseClick(view.dateInput()->lineEdit(), Qt::LeftButton);
        QTRY_VERIFY(panelChooser<DatePickerDialog>());
        auto *day = panelChooser<DatePickerDialog>();
        QCOMPARE(day->calendar()->minimumDate(), QDate(1900, 1, 1));
        day->calendar()->setSelectedDate(QDate(2024, 3, 5));
        if (!acceptDay) {
            day->reject();
        } else {
            day->accept();
            QTRY_VERIFY(panelChooser<TimePickerDialog>());
            auto *time = panelChooser<TimePickerDialog>();
            time->timeEdit()->setTime(QTime(9, 7));
            if (acceptTime)
                time->accept();
            else
                time->reject();
        }
        QTRY_VERIFY(!panelChooser<DatePickerDialog>() && !panelChooser<TimePickerDialog>());
        QTRY_COMPARE(c->saleDateController.value(), shown);
        QCOMPARE(view.dateInput()->text(), shown);
    }

    void taxListsWriteTheTreatment()
    {
        m_fixture->session().businessSettings.update([](BusinessSettings &s) {
            s.taxSettings.isGSTEnabled = true;
            s.taxSettings.isVATEnabled = true;
        });
        auto c = panelBillOf(1000);
        ExtraPaymentView view(*c, false);
        view.show();
        auto *gst = qobject_cast<QComboBox *>(view.gstInput());
        auto *vat = qobject_cast<QComboBox *>(view.vatInput());
        QVERIFY(gst && vat);
        QStringList offered;
        for (int i = 0; i < gst->count(); ++i)
            offered.append(gst->itemText(i));
        QCOMPARE(offered, (QStringList{QString(), u"LGST"_s, u"IGST"_s}));
        choosePanelEntry(gst, u"IGST"_s);
        QCOMPARE(c->gstType(), u"IGST"_s);
        // Both lists write the one treatment; the last choice wins.
        choosePanelEntry(vat, u"Outside GCC"_s);
        QCOMPARE(c->gstType(), u"Outside GCC"_s);
        choosePanelEntry(gst, QString());
        QCOMPARE(c->gstType(), QString());
        QVERIFY(view.eWayBillInput());
        QVERIFY(!ExtraPaymentView(*c, true).eWayBillInput());
    }

    void extraDiscountEnterClosesThePanel()
    {
        auto c = panelBillOf(1000);
        QPointer<CustomDialogue> panel = showPaymentViewV2(*c, m_window.get());
        c->paymentTabIndex.set(2);
        auto *extra = panel->findChild<ExtraPaymentView *>();
        QVERIFY(extra);
        QLineEdit *discount = extra->discountInput();
        discount->setFocus();
        // A second point ends the number: the 3 after it is not a further decimal.
        QTest::keyClicks(discount, u"1.2.3"_s);
        QCOMPARE(c->billDiscountController.value(), u"1.2"_s);
        QCOMPARE(c->grandTotal(), 1000 - 1.2);
        QTest::keyClick(discount, Qt::Key_Return);
        QTRY_VERIFY(!panel);
        QCOMPARE(c->paymentLines.size(), 0);
    }

    void tabsBySize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("orderMode");
        QTest::addColumn<QList<int>>("tabs");
        QTest::newRow("large") << QSize(1366, 768) << false << QList<int>{0, 2};
        QTest::newRow("large in order mode") << QSize(1366, 768) << true << QList<int>{0, 2};
        QTest::newRow("small") << QSize(700, 900) << false << QList<int>{0, 1, 2};
        QTest::newRow("small in order mode") << QSize(700, 900) << true << QList<int>{3, 0, 1, 2};
    }
    void tabsBySize()
    {
        QFETCH(QSize, size);
        QFETCH(bool, orderMode);
        QFETCH(QList<int>, tabs);
        showWindow(size);
        auto c = panelBillOf(1000);
        c->isOrderMode.set(orderMode);
        c->paymentTabIndex.set(0);
        QPointer<CustomDialogue> panel = showPaymentViewV2(*c, m_window.get());
        auto *view = panel->findChild<PaymentViewV2 *>();
        QList<int> shown;
        for (const PaymentViewV2::Tab &tab : view->tabs())
            shown.append(tab.index);
        QCOMPARE(shown, tabs);
        QVERIFY(qobject_cast<QuickPayView *>(view->currentView()));
        QTest::mouseClick(view->tabs().last().button, Qt::LeftButton);
        QCOMPARE(c->paymentTabIndex(), 2);
        QVERIFY(qobject_cast<ExtraPaymentView *>(view->currentView()));
        // The open tab stays open for the next time the panel opens.
        delete panel;
        panel = showPaymentViewV2(*c, m_window.get());
        QVERIFY(
            qobject_cast<ExtraPaymentView *>(panel->findChild<PaymentViewV2 *>()->currentView()));
    }

    void cancelKeepsTheBill()
    {
        auto c = panelBillOf(1000);
        c->amountReceivedController.setValue(u"300"_s);
        panelPaid(*c, 100);
        QPointer<CustomDialogue> panel = showPaymentViewV2(*c, m_window.get());
        auto *quick = panel->findChild<QuickPayView *>();
        QVERIFY(quick->cancelButton());
        QTest::mouseClick(quick->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!panel);
        QCOMPARE(c->cartLines.size(), 1);
        QCOMPARE(c->paymentLines.size(), 1);
        QCOMPARE(c->amountReceivedController.value(), u"300"_s);
    }

    // Esc closes the panel as Cancel does, on either size, and keeps the bill.
    void escapeClosesThePanel_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("large") << QSize(1366, 768);
        QTest::newRow("small") << QSize(700, 900);
    }
    void escapeClosesThePanel()
    {
        QFETCH(QSize, size);
        showWindow(size);
        auto c = panelBillOf(1000);
        panelPaid(*c, 100);
        QPointer<CustomDialogue> panel = showPaymentViewV2(*c, m_window.get());
        QApplication::setActiveWindow(panel->window());
        QTRY_COMPARE(QApplication::activeWindow(), panel->window());
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : panel.data(), Qt::Key_Escape);
        QTRY_VERIFY(!panel);
        QCOMPARE(c->cartLines.size(), 1);
        QCOMPARE(c->paymentLines.size(), 1);
    }

    // Each stop of the Tab walk through the panel looks different while it has the focus, so
    // the cashier can see where a key will land.
    void tabWalkShowsTheFocus_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("large") << QSize(1366, 768);
        QTest::newRow("small") << QSize(700, 900);
    }
    void tabWalkShowsTheFocus()
    {
        QFETCH(QSize, size);
        showWindow(size);
        auto c = panelBillOf(1000);
        QPointer<CustomDialogue> panel = showPaymentViewV2(*c, m_window.get());
        QApplication::setActiveWindow(panel->window());
        QTRY_COMPARE(QApplication::activeWindow(), panel->window());
        auto *view = panel->findChild<PaymentViewV2 *>();
        // The panel gives its first field the focus once it is up: the walk starts after that.
        QTest::qWait(300);
        QWidget *start = QApplication::focusWidget();
        if (!start || !view->isAncestorOf(start))
            view->nextInFocusChain()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(QApplication::focusWidget() && view->isAncestorOf(QApplication::focusWidget()));
        // The look of the stop and what is around it: a field's frame is drawn by the box around
        // its editor, a padding away.
        const auto look = [view](QWidget *w) {
            const QRect around =
                QRect(w->mapTo(view, QPoint(0, 0)), w->size()).adjusted(-20, -20, 20, 20);
            return view->grab(around).toImage();
        };
        QSet<QWidget *> seen;
        QStringList unmarked;
        for (int stop = 0; stop < 60; ++stop) {
            QWidget *w = QApplication::focusWidget();
            if (!w || seen.contains(w) || !view->isAncestorOf(w))
                break;
            seen.insert(w);
            // A focus animation is let run before each picture.
            QTest::qWait(250);
            const QImage focused = look(w);
            w->clearFocus();
            QTest::qWait(250);
            const QImage resting = look(w);
            if (focused == resting)
                unmarked.append(QString::fromLatin1(w->metaObject()->className()) + u' ' +
                                w->objectName() + u' ' + w->accessibleName());
            w->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w, Qt::Key_Tab);
        }
        QVERIFY(seen.size() > 3);
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(u" | "_s)));
    }

    // The small panel's title bar: "Payment", centred, in white on the primary colour.
    void smallTitleBar()
    {
        showWindow({700, 900});
        auto c = panelBillOf(1000);
        QPointer<CustomDialogue> panel = showPaymentViewV2(*c, m_window.get());
        auto *view = panel->findChild<PaymentViewV2 *>();
        QVERIFY(view->titleBar());
        QTRY_VERIFY(view->titleBar()->width() > 0);
        CustomText *title = nullptr;
        for (CustomText *text : view->titleBar()->findChildren<CustomText *>())
            if (text->text() == u"Payment"_s)
                title = text;
        QVERIFY(title);
        const QPoint centre = title->mapTo(view->titleBar(), title->rect().center());
        QVERIFY2(qAbs(centre.x() - view->titleBar()->width() / 2) <= 2,
                 qPrintable(QString::number(centre.x())));
        const QImage bar = view->titleBar()->grab().toImage();
        QCOMPARE(bar.pixelColor(2, bar.height() / 2), ThemeHelper::roles().primary);
        QCOMPARE(title->style().color, ThemeHelper::roles().onPrimary);
    }

    void buttonsSaveWithOrWithoutPrinting_data()
    {
        QTest::addColumn<bool>("small");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("hold");
        QTest::addColumn<QString>("line"); // the payment line taken, empty: none
        QTest::newRow("cash sale") << false << u"cashSale"_s << false << u"Cash Sale"_s;
        QTest::newRow("cash sale held") << false << u"cashSale"_s << true << u"Cash Sale"_s;
        QTest::newRow("bank sale, small") << true << u"bankSale"_s << false << u"Bank Sale"_s;
        QTest::newRow("bank sale held, small") << true << u"bankSale"_s << true << u"Bank Sale"_s;
        QTest::newRow("save arrow") << false << u"saveArrow"_s << false << QString();
        QTest::newRow("save arrow held, small") << true << u"saveArrow"_s << true << QString();
    }
    void buttonsSaveWithOrWithoutPrinting()
    {
        QFETCH(bool, small);
        QFETCH(QString, button);
        QFETCH(bool, hold);
        QFETCH(QString, line);
        auto c = panelBillOf(1000);
        c->cashAccountId.set(u"CASH"_s);
        c->bankAccountId.set(u"BANK"_s);
        QList<bool> printed;
        c->saveSaleHandler = [&printed](bool print) { return panelRecordSave(&printed, print); };
        QuickPayView view(*c, small);
        view.resize(small ? QSize(700, 900) : QSize(1266, 668));
        view.show();
        IconButtonV2 *pressed = button == u"cashSale"_s   ? view.cashSaleButton()
                                : button == u"bankSale"_s ? view.bankSaleButton()
                                                          : view.saveButton();
        if (hold) {
            QTest::mousePress(pressed, Qt::LeftButton);
            QTest::qWait(700);
            QTest::mouseRelease(pressed, Qt::LeftButton);
        } else {
            QTest::mouseClick(pressed, Qt::LeftButton);
        }
        QTRY_COMPARE(printed, QList<bool>{!hold});
        if (line.isEmpty()) {
            QVERIFY(c->paymentLines.isEmpty());
        } else {
            QCOMPARE(c->paymentLines.size(), 1);
            QCOMPARE(c->paymentLines.at(0).name, line);
            QCOMPARE(c->paymentLines.at(0).amount, 1000.0);
        }
    }

    void draftButtonsKeepTheBill_data()
    {
        QTest::addColumn<bool>("small");
        QTest::newRow("large") << false;
        QTest::newRow("small") << true;
    }
    void draftButtonsKeepTheBill()
    {
        QFETCH(bool, small);
        auto c = panelBillOf(1000);
        QuickPayView view(*c, small);
        view.show();
        // The checkout's own refusal shows that the button reached it.
        QTest::mouseClick(view.draftButton(), Qt::LeftButton);
        QTRY_VERIFY(m_fixture->toasts().contains(AlertType::error, u"Please select a Customer"_s));
    }

    void salePersonFollowsTheSetting_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("small");
        QTest::newRow("off, large") << false << false;
        QTest::newRow("off, small") << false << true;
        QTest::newRow("on, large") << true << false;
        QTest::newRow("on, small") << true << true;
    }
    void salePersonFollowsTheSetting()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, small);
        m_fixture->session().businessSettings.update(
            [enabled](BusinessSettings &s) { s.posSettings.isSalePersonEnabled = enabled; });
        auto c = panelBillOf(1000);
        QuickPayView view(*c, small);
        QCOMPARE(view.salePersonPicker() != nullptr, enabled);
        // The small extra tab offers staff whatever the setting; the large one follows it.
        QCOMPARE(ExtraPaymentView(*c, small).staffPicker() != nullptr, small || enabled);
    }

    void screenshots_data() { look_test::addLookRows(); }
    void screenshots()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        offerAccounts();
        showWindow(size);
        auto c = panelBillOf(1000);
        panelPaid(*c, 400);
        c->amountReceivedController.setValue(u"120"_s);
        const QString tag = (dark ? u"dark-"_s : u"light-"_s) + QString::number(size.width());
        const QList<int> tabs = size.width() < 768 ? QList<int>{0, 1, 2} : QList<int>{0, 2};
        for (int tab : tabs) {
            c->paymentTabIndex.set(tab);
            CustomDialogue *panel = showPaymentViewV2(*c, m_window.get());
            QTest::qWait(50);
            QVERIFY(panel->isVisible());
            // What each tab shows of its own: the quick buttons (the keypad's figures on a small
            // window), the keyed payment, the extras.
            const bool small = size.width() < 768;
            const QString own = tab == 0   ? (small ? u"Payment Due:"_s : u"Cash Sale"_s)
                                : tab == 1 ? u"Payment Due:"_s
                                           : u"Customer:"_s;
            const QString missing = look_test::missingFrom(panel, {own});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
            look_test::saveScreenshot(panel,
                                      u"pos-payment-tab"_s + QString::number(tab) + u"-"_s + tag);
            delete panel;
        }
    }
};

ORVANE_TEST_MAIN(TstPosV2PaymentPanel)
#include "tst_pos_v2_payment_panel.moc"
