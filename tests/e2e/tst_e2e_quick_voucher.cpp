// The quick payment in the whole program against the demo server, driven as a clerk does:
// Purchases → All Purchases, the Western Ghats purchase clicked, its "Add Payment" opens the side
// dialog with "Payment" alone; the cash account picked by the keys, the amount typed, the bills
// panel opened and auto-filled by clicks, Save clicked: the server keeps a payment settling that
// purchase, the purchase's page shows it paid down; Esc leaves a second dialog with nothing sent.
// "ZOZ Settlement" on the All Accounts page: a party picked by the keys, its sales ticked all at
// once and saved. More → Expenses → "Add Expense Category": typed, its account picked, saved.
#include "app/core/container.h"
#include "app/main_window.h"
#include "app/modules/add_expense_category/controllers/add_expense_category_controller.h"
#include "app/modules/add_voucher/controllers/add_voucher_controller.h"
#include "app/modules/add_voucher/views/add_voucher_view.h"
#include "app/modules/add_zoz_settlement/controllers/add_zoz_settlement_controller.h"
#include "app/modules/add_zoz_settlement/views/add_zoz_settlement_view.h"
#include "app/modules/expenses/views/expenses_view.h"
#include "app/modules/purchase_detail/views/purchase_detail_view.h"
#include "app/modules/purchases/views/purchase_list_views.h"
#include "app/routes/app_navigator.h"
#include "app/routes/navigation_controller.h"
#include "app/routes/page_stack.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/buttons/main_tab_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/picker/picker_dialog.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

class TestE2eQuickVoucher : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void aPurchaseIsPaidFromItsPage();
    void aPartysVouchersAreSettled();
    void anExpenseCategoryIsAdded();

private:
    void started() override { e2e::activate(m_window.get()); }
    template<typename W>
    W *shown() const
    {
        return e2e::visibleIn<W>(m_window.get());
    }
    // Back to the main layout from the pages pushed over it, as Esc takes the user.
    bool backToTheLayout()
    {
        for (int i = 0; i < 5 && PageStack::current() != u"/layout"_s; ++i) {
            const QString was = PageStack::current();
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : m_window.get(), Qt::Key_Escape);
            if (!QTest::qWaitFor([&] { return PageStack::current() != was; }, e2e::stepWaitMs))
                return false;
        }
        return PageStack::current() == u"/layout"_s;
    }
    AddVoucherView *dialogShown() const
    {
        AddVoucherView *view = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                CustomDialogue *top = CustomDialogue::topmost();
                view = top ? qobject_cast<AddVoucherView *>(top->view()) : nullptr;
                return view && view->isVisible() && !view->controller()->isLoading();
            },
            e2e::stepWaitMs);
        return view;
    }
};

void TestE2eQuickVoucher::aPurchaseIsPaidFromItsPage()
{
    const QString supplier = u"Western Ghats Spice Wholesale"_s;
    if (!e2e::clickMenu(m_window.get(), u"Purchases"_s, u"All Purchases"_s))
        NavigationController::registerPermanent()->navigateTo(u"/purchases"_s);
    PurchaseListLargeView *list = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     list = shown<PurchaseListLargeView>();
                     return list && list->table()->model()->rowCount() > 0;
                 },
                 e2e::stepWaitMs),
             qPrintable(trail()));
    GridTableView *table = list->table()->view();
    const int supplierColumn = list->table()->model()->columnOf(u"supplier"_s);
    int row = -1;
    for (int r = 0; r < list->table()->model()->rowCount() && row < 0; ++r)
        if (list->table()->model()->index(r, supplierColumn).data().toString() == supplier)
            row = r;
    QVERIFY2(row >= 0, "the Western Ghats purchase is listed");
    e2e::heldClick(table->viewport(),
                   table->visualRect(list->table()->model()->index(row, supplierColumn)).center());
    PurchaseDetailView *detail = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(detail, shown<PurchaseDetailView>()), qPrintable(trail()),
                              e2e::stepWaitMs);

    // Once the purchase is there (its supplier's link shown), "Add Payment": the side dialog,
    // "Payment" alone, the supplier in "Account".
    QTRY_VERIFY2_WITH_TIMEOUT(
        [&] {
            for (const LinkText *l : detail->findChildren<LinkText *>())
                if (l->text() == supplier && l->isVisible())
                    return true;
            return false;
        }(),
        qPrintable(trail()), e2e::stepWaitMs);
    QVERIFY2(e2e::clickAction(detail, u"Add Payment"_s), qPrintable(trail()));
    AddVoucherView *view = dialogShown();
    QVERIFY2(view, qPrintable(trail()));
    AddVoucherController *c = view->controller();
    QCOMPARE(view->tabs().size(), 1);
    QCOMPARE(view->tabs().at(0)->shownTitle(), u"Payment"_s);
    QCOMPARE(c->partyAccount.displayText(), supplier);
    QVERIFY2(!c->pendingBills.isEmpty(), "the supplier's open purchases are listed");

    // The cash account by the keys, the amount typed after a click into its field.
    SearchPickerBase *account = e2e::pickerOf(view->form()->inputOf(&c->paymentAccount));
    QVERIFY(account);
    QVERIFY2(e2e::pickByKeys(account, u"Cas"_s, u"Cash"_s), qPrintable(trail()));
    auto *amount = qobject_cast<QLineEdit *>(view->form()->inputOf(&c->amountController));
    QVERIFY(amount);
    e2e::heldClick(amount);
    QTest::keyClicks(amount, u"500"_s);
    QCOMPARE(c->amountController(), u"500"_s);

    // The bills' panel opened and auto-filled: the oldest purchase takes the 500.
    e2e::heldClick(view->billPanel()->header());
    QTRY_VERIFY_WITH_TIMEOUT(view->billPanel()->isExpanded(), e2e::stepWaitMs);
    auto *autoFill = view->findChild<QWidget *>(u"addVoucherAutoFill"_s);
    QVERIFY(autoFill);
    e2e::heldClick(autoFill);
    QTRY_COMPARE_WITH_TIMEOUT(view->billRemaining()->text(), u"Remaining 0.0 of 500.0"_s,
                              e2e::stepWaitMs);
    screenshot(u"e2e_quick_payment_1366x768"_s);

    const qsizetype before = e2e::requestsTo(m_server.requests(), u"POST"_s, u"payment"_s).size();
    const auto purchaseReads = [this] {
        qsizetype reads = 0;
        for (const DemoServerProcess::Request &r : m_server.requests())
            reads += r.method == u"GET"_s && r.path.startsWith(u"purchase/"_s) ? 1 : 0;
        return reads;
    };
    const qsizetype readsBefore = purchaseReads();
    e2e::heldClick(view->saveButton());
    QTRY_VERIFY2_WITH_TIMEOUT(!CustomDialogue::topmost(), qPrintable(trail()), e2e::stepWaitMs);
    const QList<DemoServerProcess::Request> posted =
        e2e::requestsTo(m_server.requests(), u"POST"_s, u"payment"_s);
    QCOMPARE(posted.size(), before + 1);
    QCOMPARE(posted.last().status, 201);
    const QJsonObject line =
        posted.last().body.toObject()[u"transactionLines"_s].toArray().at(0).toObject();
    QCOMPARE(line[u"to"_s].toObject()[u"name"_s].toString(), supplier);
    QCOMPARE(line[u"from"_s].toObject()[u"name"_s].toString(), u"Cash"_s);
    const QJsonArray bills = line[u"bbbmLines"_s].toArray();
    QCOMPARE(bills.size(), 1);
    QCOMPARE(bills.at(0).toObject()[u"amountPaid"_s].toDouble(), 500.0);
    // The purchase's page is read again once the dialog has gone.
    QTRY_VERIFY2_WITH_TIMEOUT(purchaseReads() > readsBefore, qPrintable(trail()), e2e::stepWaitMs);

    // A second dialog left with Esc sends nothing.
    QVERIFY2(e2e::clickAction(detail, u"Add Payment"_s), qPrintable(trail()));
    view = dialogShown();
    QVERIFY2(view, qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(!view->controller()->pendingBills.isEmpty(), e2e::stepWaitMs);
    QTest::keyClick(view->form()->inputOf(&view->controller()->amountController), Qt::Key_Escape);
    QTRY_VERIFY2_WITH_TIMEOUT(!CustomDialogue::topmost(), qPrintable(trail()), e2e::stepWaitMs);
    QCOMPARE(e2e::requestsTo(m_server.requests(), u"POST"_s, u"payment"_s).size(), before + 1);
}

void TestE2eQuickVoucher::aPartysVouchersAreSettled()
{
    const QString party = u"Beypore Timber Co"_s;
    QVERIFY2(backToTheLayout(), qPrintable(trail()));
    if (!e2e::clickMenu(m_window.get(), u"Accounts"_s, u"All Accounts"_s))
        NavigationController::registerPermanent()->navigateTo(u"/accounts"_s);
    QAbstractButton *offer = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        [&] {
            for (QAbstractButton *b :
                 m_window->findChildren<QAbstractButton *>(u"placeholderOffer"_s))
                if (b->isVisible() && b->text() == u"ZOZ Settlement"_s)
                    offer = b;
            return offer != nullptr;
        }(),
        qPrintable(trail()), e2e::stepWaitMs);
    e2e::heldClick(offer);
    PickerDialog *dialog = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(dialog, e2e::visibleAnywhere<PickerDialog>()),
                              qPrintable(trail()), e2e::stepWaitMs);
    QVERIFY2(e2e::pickByKeys(dialog->picker(), u"Beypore"_s, party), qPrintable(trail()));
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/add-zoz-settlement"_s), qPrintable(trail()));
    AddZozSettlementLargescreenView *view = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(view, shown<AddZozSettlementLargescreenView>()),
                              qPrintable(trail()), e2e::stepWaitMs);
    auto *c = Container::find<AddZozSettlementController>();
    QVERIFY(c);
    QTRY_VERIFY2_WITH_TIMEOUT(
        !c->isLoading() && c->shownVouchers.size() == 2,
        qPrintable(trail() + u" | "_s + QString::number(c->vouchers.size()) + u" | "_s +
                   e2e::describe(m_server.requests().mid(m_server.requests().size() - 4))),
        e2e::stepWaitMs);
    QCOMPARE(view->title(), u"Add ZOZ Settlement ("_s + party + u")"_s);
    e2e::heldClick(view->selectAll(), QPoint(8, view->selectAll()->height() / 2));
    QTRY_COMPARE_WITH_TIMEOUT(c->voucherLines.size(), 2, e2e::stepWaitMs);
    screenshot(u"e2e_zoz_settlement_1366x768"_s);
    auto *save = view->findChild<QWidget *>(u"zozSave"_s);
    QVERIFY(save);
    e2e::heldClick(save);
    QTRY_VERIFY2_WITH_TIMEOUT(!shown<AddZozSettlementLargescreenView>(), qPrintable(trail()),
                              e2e::stepWaitMs);
    const QList<DemoServerProcess::Request> posted =
        e2e::requestsTo(m_server.requests(), u"POST"_s, u"accounts/zoz/create-voucher"_s);
    QCOMPARE(posted.size(), 1);
    QCOMPARE(posted.last().status, 201);
    QCOMPARE(posted.last().body.toObject()[u"voucherLines"_s].toArray().size(), 2);
}

void TestE2eQuickVoucher::anExpenseCategoryIsAdded()
{
    // The More page's "Expenses", under "Vouchers".
    QVERIFY2(backToTheLayout(), qPrintable(trail()));
    NavigationController::registerPermanent()->navigateTo(u"/more"_s);
    QAbstractButton *entry = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        [&] {
            for (QAbstractButton *b : m_window->findChildren<QAbstractButton *>())
                if (b->isVisible() && b->text() == u"Expenses"_s)
                    entry = b;
            return entry != nullptr;
        }(),
        qPrintable(trail()), e2e::stepWaitMs);
    e2e::heldClick(entry);
    ExpensesView *list = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(list, shown<ExpensesView>()), qPrintable(trail()),
                              e2e::stepWaitMs);
    QVERIFY2(e2e::clickAction(list, u"Add Expense Category"_s), qPrintable(trail()));
    DialogFrame *frame = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        [&] {
            CustomDialogue *top = CustomDialogue::topmost();
            frame = top ? qobject_cast<DialogFrame *>(top->view()) : nullptr;
            return frame && frame->isVisible();
        }(),
        qPrintable(trail()), e2e::stepWaitMs);
    auto *form = frame->findChild<FormView *>();
    QVERIFY(form);
    auto *c = frame->findChild<AddExpenseCategoryController *>();
    QVERIFY(c);
    // A click into each field, then its text.
    for (const auto &[field, text] :
         {std::pair<FieldBase *, QString>{&c->nameController, u"Rent"_s},
          {&c->descriptionController, u"Shop rent"_s}}) {
        auto *input = qobject_cast<QLineEdit *>(form->inputOf(field));
        QVERIFY(input);
        e2e::heldClick(input);
        QTest::keyClicks(input, text);
    }
    SearchPickerBase *account = e2e::pickerOf(form->inputOf(&c->parentAccount));
    QVERIFY(account);
    QVERIFY2(e2e::pickByKeys(account, u"Shop"_s, u"Shop Rent"_s), qPrintable(trail()));
    e2e::heldClick(frame->saveButton());
    QTRY_VERIFY2_WITH_TIMEOUT(!CustomDialogue::topmost(), qPrintable(trail()), e2e::stepWaitMs);
    const QList<DemoServerProcess::Request> posted =
        e2e::requestsTo(m_server.requests(), u"POST"_s, u"expenseCategory"_s);
    QCOMPARE(posted.size(), 1);
    QCOMPARE(posted.last().status, 201);
    const QJsonObject body = posted.last().body.toObject();
    QCOMPARE(body[u"title"_s].toString(), u"Rent"_s);
    QCOMPARE(body[u"description"_s].toString(), u"Shop rent"_s);
    QCOMPARE(body[u"isChild"_s].toBool(true), false);
    QCOMPARE(body[u"parentAccount"_s].toObject()[u"name"_s].toString(), u"Shop Rent"_s);
}

ORVANE_TEST_MAIN(TestE2eQuickVoucher)
#include "tst_e2e_quick_voucher.moc"
