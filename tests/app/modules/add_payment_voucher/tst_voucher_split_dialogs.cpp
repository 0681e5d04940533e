// The splits' dialogs as a clerk meets them on the voucher screens: a payment's or receipt's
// line added opens its project split, then (bill by bill on) its bills; an edited voucher's lines
// open none as they are restored; a line's Enter in its narration opens both again on what it
// holds; a row's amount completed on a large window opens its cost-centre split for an expense
// head. A dialog edits a copy: only Save changes the line. Pictures of the three dialogs, light
// and dark, at both sizes.
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/data/models/business_settings.h"
#include "app/modules/add_journal/add_journal_screens.h"
#include "app/modules/add_journal/controllers/add_journal_controller.h"
#include "app/modules/add_payment_voucher/add_payment_voucher_screens.h"
#include "app/modules/add_payment_voucher/controllers/add_payment_voucher_controller.h"
#include "app/modules/add_payment_voucher/shared/bill_wise_entry_view.h"
#include "app/modules/add_payment_voucher/shared/cost_centre_wise_entry_view.h"
#include "app/modules/add_payment_voucher/shared/voucher_entry_large_view.h"
#include "app/modules/add_payment_voucher/shared/voucher_entry_view.h"
#include "app/modules/add_receipt_voucher/add_receipt_voucher_screens.h"
#include "app/modules/add_receipt_voucher/controllers/add_receipt_voucher_controller.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/project_wise_entry/controllers/project_wise_entry_controller.h"
#include "app/modules/project_wise_entry/project_wise_entry_screens.h"
#include "app/modules/project_wise_entry/views/project_wise_entry_view.h"
#include "app/routes/arguments/accounts.h"
#include "app/utils/start_task.h"
#include "app/widgets/cost_category_dropdown_search.h"
#include "app/widgets/cost_centre_dropdown_search.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/picker/search_picker_base.h"
#include "support/entry_screen_visit.h"
#include "support/look_visit.h"
#include "support/page_reply.h"
#include "support/test_main.h"
#include "voucher_entry_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace voucher_entry_test;
using entry_screen::focusIsOn;
using Column = VoucherEntryLargeView::Column;

namespace {

QByteArray billsPurchaseDoc(const QString &id, const QString &number, double due)
{
    return "{\"_id\":\"" + id.toUtf8() + "\",\"voucherNo\":\"" + number.toUtf8() +
           "\",\"isPurchaseReturn\":false,\"isPaid\":false,"
           "\"purchaseDate\":\"2024-03-01T10:00:00.000\",\"dueAmount\":" +
           QByteArray::number(due) + "}";
}

QByteArray billsSaleDoc(const QString &id, const QString &number, double due)
{
    return "{\"_id\":\"" + id.toUtf8() + "\",\"invoiceNo\":\"" + number.toUtf8() +
           "\",\"isSaleReturn\":false,\"isQuotation\":false,\"isPaid\":false,\"status\":\"final\","
           "\"paymentStatus\":\"due\",\"saleType\":\"Sales\","
           "\"taxableValue\":0,\"taxValue\":0,\"discount\":0,\"finalTotal\":0,"
           "\"roundOffAmount\":0,\"saleDate\":\"2024-03-02T11:00:00.000\",\"dueAmount\":" +
           QByteArray::number(due) + "}";
}

AccountModel rent()
{
    return account(u"R1"_s, u"Shop Rent"_s, u"Indirect Expenses"_s);
}

// The view of the dialog on top, once one of that kind stands there, its window the active one
// as the user's is (a dialog's keys work in an active window only).
template<typename V>
V *dialogOf()
{
    V *view = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        CustomDialogue *top = CustomDialogue::topmost();
        view = top ? qobject_cast<V *>(top->view()) : nullptr;
        return view != nullptr && view->isVisible();
    });
    if (!shown)
        return nullptr;
    QApplication::setActiveWindow(view->window());
    (void)QTest::qWaitForWindowActive(view->window());
    return view;
}

bool noDialog()
{
    return QTest::qWaitFor([] { return CustomDialogue::topmost() == nullptr; });
}

} // namespace

class TstVoucherSplitDialogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;
    voucher_series::FakeSeries m_series;
    std::shared_ptr<void> m_provided;

    FakeServer &server() { return m_visit->session->server(); }
    void setSwitches(bool billByBill, bool costCentres)
    {
        m_visit->session->session().businessSettings.update([&](BusinessSettings &s) {
            s.accountingSettings.isZOZEnabled = billByBill;
            s.accountingSettings.isCostCenterEnabled = costCentres;
        });
    }
    void answer()
    {
        server().onJson(u"GET"_s, u"purchase"_s, 200,
                        page_reply::of({billsPurchaseDoc(u"B1"_s, u"PUR-1"_s, 600),
                                        billsPurchaseDoc(u"B2"_s, u"PUR-2"_s, 700)},
                                       2));
        server().onJson(u"GET"_s, u"sale"_s, 200,
                        page_reply::of({billsSaleDoc(u"S1"_s, u"INV-1"_s, 400)}, 1));
    }
    template<typename Route, typename Args = typename Route::Arguments>
    VoucherEntryController *open(const Route &route, QSize size, std::optional<Args> args = {})
    {
        VoucherEntryView *view = m_visit->openEntry<VoucherEntryView>(route, args, size);
        if (!view)
            return nullptr;
        if (Container::find<AddReceiptVoucherController>())
            return Container::find<AddReceiptVoucherController>();
        if (Container::find<AddJournalController>())
            return Container::find<AddJournalController>();
        return Container::find<AddPaymentVoucherController>();
    }
    // The entry row's line added as its check button adds it; the steps run meanwhile.
    static void addLine(VoucherEntryController *c, const AccountModel &to, const QString &amount)
    {
        c->setEntryAccount(to);
        c->entryLine.update([&](VoucherLine &row) { row.amount = row.amount.typed(amount); });
        startTask(c->addNewLinetHandler());
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerAddPaymentVoucherScreens();
        registerAddReceiptVoucherScreens();
        registerAddJournalScreens();
        registerProjectWiseEntryScreens();
    }
    void init()
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        QVERIFY(m_visit->start([](SessionFixture &f) { return shop_session::start(f); },
                               routes::dashboard));
        m_series.series.assign(bothKinds());
        m_provided = voucher_series::provideSeries(&m_series);
        setSwitches(true, false);
        answer();
    }
    void cleanup()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            delete top;
        m_visit.reset();
        m_provided.reset();
    }

    // Which dialogs a line added opens, each cancelled: the project split always, then the
    // bills of a payment's party or of any receipt's account while bill by bill is on. The line
    // stays as typed.
    void stepsOfANewLine_data()
    {
        QTest::addColumn<bool>("receipt");
        QTest::addColumn<AccountModel>("to");
        QTest::addColumn<bool>("billByBill");
        QTest::addColumn<QString>("asked");
        QTest::newRow("payment to a supplier") << false << supplier() << true << u"purchase"_s;
        QTest::newRow("payment of rent") << false << rent() << true << QString();
        QTest::newRow("receipt from any account") << true << rent() << true << u"sale"_s;
        QTest::newRow("bill by bill off") << false << supplier() << false << QString();
    }
    void stepsOfANewLine()
    {
        QFETCH(bool, receipt);
        QFETCH(AccountModel, to);
        QFETCH(bool, billByBill);
        QFETCH(QString, asked);
        setSwitches(billByBill, false);
        VoucherEntryController *c = receipt ? open(routes::addReceiptVoucher, {1366, 768})
                                            : open(routes::addPaymentVoucher, {1366, 768});
        QVERIFY(c);
        addLine(c, to, u"1000"_s);
        auto *projects = dialogOf<ProjectWiseEntryLargeView>();
        QVERIFY(projects);
        QCOMPARE(projects->remaining()->text(), u"Remaining 1000.00 of 1000.00"_s);
        // A row added and then cancelled stays out of the line.
        ProjectModel wedding;
        wedding.id = u"J1"_s;
        wedding.name = u"Wedding"_s;
        projects->controller()->chooseProject(wedding);
        projects->controller()->setAmountText(u"300"_s);
        QVERIFY(projects->controller()->addProjectWiseLineHandler());
        projects->cancelButton()->click();
        if (!asked.isEmpty()) {
            auto *bills = dialogOf<BillWiseEntryView>();
            QVERIFY(bills);
            QCOMPARE(bills->title(), u"Bill Wise Entry (ZOZ)"_s);
            QTRY_COMPARE(m_visit->session->requestsTo(u"GET"_s, asked).size(), 1);
            QTRY_VERIFY(!bills->controller()->pendingBills.isEmpty());
            QTest::keyClick(bills->bills()->cellInput(0, int(BillWiseEntryView::Column::paying)),
                            Qt::Key_Escape);
        }
        QVERIFY(noDialog());
        QCOMPARE(c->lines.size(), 1);
        const VoucherLine &line = c->lines.at(0);
        QVERIFY(line.projectLines.isEmpty());
        QVERIFY(!line.isProjectWiseEnabled.has_value());
        QVERIFY(!line.isBbbmEnabled.has_value());
    }

    // Saved splits land on the line: the projects 60 and 40 of 100, then 60 put on the first
    // bill and 40 on the second by the keyboard, Enter from the last amount leading to Save.
    void splitsSaved()
    {
        VoucherEntryController *c = open(routes::addPaymentVoucher, {1366, 768});
        QVERIFY(c);
        addLine(c, supplier(), u"100"_s);
        auto *projects = dialogOf<ProjectWiseEntryLargeView>();
        QVERIFY(projects);
        for (const auto &[id, amount] : {std::pair{u"J1"_s, u"60"_s}, {u"J2"_s, u"40"_s}}) {
            ProjectModel p;
            p.id = id;
            p.name = id;
            projects->controller()->chooseProject(p);
            projects->controller()->setAmountText(amount);
            QVERIFY(projects->controller()->addProjectWiseLineHandler());
        }
        projects->saveButton()->click();
        auto *bills = dialogOf<BillWiseEntryView>();
        QVERIFY(bills);
        QTRY_COMPARE(bills->controller()->pendingBills.size(), 2);
        QCOMPARE(c->lines.at(0).projectLines.size(), 2);
        QCOMPARE(c->lines.at(0).isProjectWiseEnabled, std::optional(true));

        // The first bill's amount has the keys.
        auto *first = qobject_cast<QLineEdit *>(
            bills->bills()->cellInput(0, int(BillWiseEntryView::Column::paying)));
        QVERIFY(first);
        QTRY_VERIFY(first->hasFocus());
        first->selectAll();
        QTest::keyClicks(first, u"60"_s);
        QTRY_COMPARE(bills->remaining()->text(), u"Remaining 40.0 of 100.00"_s);
        QTest::keyClick(first, Qt::Key_Return);
        auto *second = qobject_cast<QLineEdit *>(
            bills->bills()->cellInput(1, int(BillWiseEntryView::Column::paying)));
        QVERIFY(second);
        QTRY_VERIFY(second->hasFocus());
        second->selectAll();
        QTest::keyClicks(second, u"40"_s);
        QTest::keyClick(second, Qt::Key_Return);
        QTRY_VERIFY(bills->saveButton()->hasFocus());
        // Alt+Enter saves from an amount as Save does.
        second->setFocus();
        QTRY_VERIFY(second->hasFocus());
        QTest::keyClick(second, Qt::Key_Return, Qt::AltModifier);
        QVERIFY(noDialog());
        // The step takes the dialog's answer once the dialog has gone.
        QTRY_VERIFY(c->lines.at(0).isBbbmEnabled.value_or(false));
        const VoucherLine line = c->lines.at(0);
        QVERIFY(line.bbbmLines && line.bbbmLines->size() == 2);
        QCOMPARE(line.bbbmLines->at(1).amountPaid, 40.0);

        // Editing the line opens both again on what it holds, without asking for the bills.
        m_visit->session->server().clearRequests();
        startTask(c->editLinetHandler(0));
        projects = dialogOf<ProjectWiseEntryLargeView>();
        QVERIFY(projects);
        QCOMPARE(projects->controller()->projectLineList().size(), 2);
        projects->cancelButton()->click();
        bills = dialogOf<BillWiseEntryView>();
        QVERIFY(bills);
        QCOMPARE(bills->controller()->pendingBills.size(), 2);
        QCOMPARE(bills->controller()->pendingBills.at(0).paying.text, u"60.0"_s);
        QVERIFY(m_visit->session->requestsTo(u"GET"_s, u"purchase"_s).isEmpty());
        // Alt+R asks for them.
        QWidget *paying = bills->bills()->cellInput(0, int(BillWiseEntryView::Column::paying));
        QVERIFY(paying);
        paying->setFocus();
        QTRY_VERIFY(paying->hasFocus());
        QTest::keyClick(paying, Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(m_visit->session->requestsTo(u"GET"_s, u"purchase"_s).size(), 1);
        bills->cancelButton()->click();
        QVERIFY(noDialog());
        QCOMPARE(c->lines.at(0).bbbmLines->size(), 2);
    }

    // Restoring an edited voucher's lines opens no dialog.
    void editRestoresQuietly()
    {
        VoucherModel stored;
        stored.id = u"V1"_s;
        TransactionModel t;
        t.from = cash();
        t.to = supplier();
        t.amount = 500;
        stored.transactionLines = QList{t, t};
        VoucherEntryController *c = open(routes::addPaymentVoucher, {1366, 768},
                                         std::optional(route_args::AddPaymentVoucher{
                                             .isEdit = true, .voucher = stored, .onClose = {}}));
        QVERIFY(c);
        QCOMPARE(c->lines.size(), 2);
        QTest::qWait(50);
        QVERIFY(!CustomDialogue::topmost());
    }

    // A row's amount completed with Enter: an expense head's opens the cost-centre split while
    // the business keeps cost centres, the keys then go on to the narration; a row without an
    // account is refused and keeps the keys; a party's goes straight on.
    void costCentreStep_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<std::optional<AccountModel>>("to");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("an expense head") << true << std::optional(rent()) << true << QString();
        QTest::newRow("a party") << true << std::optional(supplier()) << false << QString();
        QTest::newRow("no account")
            << true << std::optional<AccountModel>() << false << u"Please select a account first"_s;
        QTest::newRow("cost centres off") << false << std::optional(rent()) << false << QString();
    }
    void costCentreStep()
    {
        QFETCH(bool, on);
        QFETCH(std::optional<AccountModel>, to);
        QFETCH(bool, opens);
        QFETCH(QString, refusal);
        setSwitches(false, on);
        VoucherEntryController *c = open(routes::addPaymentVoucher, {1366, 768});
        QVERIFY(c);
        auto *screen = qobject_cast<VoucherEntryLargeView *>(
            qobject_cast<VoucherEntryView *>(m_visit->navigator->currentWidget())->layoutView());
        QVERIFY(screen);
        if (to)
            c->setEntryAccount(*to);
        EntryTableBase *table = screen->lines();
        table->focusCell(EntryTableBase::footLine, Column::amount);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, Column::amount));
        QTest::keyClicks(entry_screen::focused(), u"100"_s);
        QTest::keyClick(entry_screen::focused(), Qt::Key_Return);
        if (opens) {
            auto *split = dialogOf<CostCentreWiseEntryView>();
            QVERIFY(split);
            QCOMPARE(split->remaining()->text(), u"Remaining 100.0 of 100.00"_s);
            CostCentreModel van;
            van.id = u"K1"_s;
            van.name = u"Delivery Van"_s;
            split->state()->chooseCentre(van);
            split->amountField()->setText(u"100"_s);
            split->addButton()->click();
            QTRY_COMPARE(split->remaining()->text(), u"Remaining 0.0 of 100.00"_s);
            QCOMPARE(split->amountField()->text(), QString());
            split->saveButton()->click();
            QVERIFY(noDialog());
            QTRY_COMPARE(c->entryLine().costCentreLines.size(), 1);
            // Back on the screen's window, as the user is once the dialog has gone.
            m_visit->activate();
        } else {
            QTest::qWait(50);
            QVERIFY(!CustomDialogue::topmost());
        }
        QCOMPARE(m_visit->session->toasts().texts(),
                 refusal.isEmpty() ? QStringList() : QStringList{refusal});
        const Column expected = refusal.isEmpty() ? Column::narration : Column::amount;
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, screen->columnOf(expected)));
    }

    // Cancel keeps the row's split as it was and what was chosen in the dialog, which shows it
    // again at the next opening; a journal's line opens the same split.
    void costCentreCancelKeeps()
    {
        setSwitches(false, true);
        VoucherEntryController *c = open(routes::addJournal, {1366, 768});
        QVERIFY(c);
        VoucherLine line;
        line.account = rent();
        line.amount = EntryFigure(50);
        transaction_model::CostCentreLine earlier;
        CostCentreModel upkeep;
        upkeep.id = u"K3"_s;
        upkeep.name = u"Upkeep"_s;
        earlier.costCentre = upkeep;
        earlier.amount = 50;
        line.costCentreLines = {earlier};
        c->lines.assign({line});
        startTask(c->costCentreStep(0));
        auto *split = dialogOf<CostCentreWiseEntryView>();
        QVERIFY(split);
        QCOMPARE(split->state()->dialogCostCentreLines.size(), 1);
        split->state()->removeCostCentreLineHandler(0);
        CostCategoryModel marketing;
        marketing.id = u"G1"_s;
        marketing.name = u"Marketing"_s;
        split->state()->chooseCategory(marketing);
        split->amountField()->setText(u"20"_s);
        QTest::keyClick(split->amountField()->input(), Qt::Key_Escape);
        QVERIFY(noDialog());
        QCOMPARE(c->lines.at(0).costCentreLines.size(), 1);
        startTask(c->costCentreStep(0));
        split = dialogOf<CostCentreWiseEntryView>();
        QVERIFY(split);
        QCOMPARE(split->state()->dialogCostCentreLines.size(), 1);
        QCOMPARE(split->categoryPicker()->text(), u"Marketing"_s);
        QCOMPARE(split->amountField()->text(), u"20"_s);
        split->cancelButton()->click();
        QVERIFY(noDialog());
    }

    // A small window's bills are a sheet of cards; a receipt's shows what may be used and what
    // is used.
    void smallBills()
    {
        VoucherEntryController *c = open(routes::addReceiptVoucher, {700, 900});
        QVERIFY(c);
        addLine(c, customer(), u"400"_s);
        auto *projects = dialogOf<ProjectWiseEntryMobileView>();
        QVERIFY(projects);
        projects->cancelButton()->click();
        auto *bills = dialogOf<BillWiseEntryMobileView>();
        QVERIFY(bills);
        QTRY_COMPARE(bills->controller()->pendingBills.size(), 1);
        auto *field = bills->bills()->findChild<CustomInputFormField *>(u"billPaying"_s);
        QTRY_VERIFY((field = bills->bills()->findChild<CustomInputFormField *>(u"billPaying"_s)));
        field->setText(u"400"_s);
        QTRY_COMPARE(bills->figures(),
                     (QStringList{u"Amount Usable: 400.00"_s, u"Amount Used: 400.0"_s}));
        bills->saveButton()->click();
        QVERIFY(noDialog());
        QTRY_VERIFY(c->lines.at(0).bbbmLines.has_value());
        QCOMPARE(c->lines.at(0).bbbmLines->at(0).voucherType, u"Sales"_s);
    }

    // The three dialogs' pictures, light and dark, at both sizes (the cost-centre split only
    // on the large window, which alone offers it).
    void looks_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("dialog");
        for (const bool dark : {false, true})
            for (const QSize size : {QSize(1366, 768), QSize(700, 900)})
                for (const char *dialog : {"bills", "cost_centres"}) {
                    if (size.width() < 768 && QByteArray(dialog) == "cost_centres")
                        continue;
                    QTest::addRow("%s %dx%d %s", dark ? "dark" : "light", size.width(),
                                  size.height(), dialog)
                        << dark << size << QString::fromLatin1(dialog);
                }
    }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QFETCH(QString, dialog);
        SessionFixture::useTheme(1, dark);
        const bool bills = dialog == u"bills";
        setSwitches(bills, !bills);
        VoucherEntryController *c = open(routes::addPaymentVoucher, size);
        QVERIFY(c);
        if (bills) {
            addLine(c, supplier(), u"1000"_s);
            auto *projects = dialogOf<ProjectWiseEntryViewBase>();
            QVERIFY(projects);
            projects->cancel();
            auto *view = dialogOf<BillWiseEntryViewBase>();
            QVERIFY(view);
            QTRY_COMPARE(view->controller()->pendingBills.size(), 2);
            view->controller()->setPaying(0, u"600"_s);
            look_visit::picture(CustomDialogue::topmost(), u"bill_wise_entry"_s, dark, size);
        } else {
            c->setEntryAccount(rent());
            c->entryLine.update([](VoucherLine &row) { row.amount = row.amount.typed(u"1000"_s); });
            startTask(c->costCentreStep(VoucherEntryController::footLine));
            auto *view = dialogOf<CostCentreWiseEntryView>();
            QVERIFY(view);
            CostCategoryModel marketing;
            marketing.id = u"G1"_s;
            marketing.name = u"Marketing"_s;
            view->state()->chooseCategory(marketing);
            view->categoryPicker()->setText(u"Marketing"_s);
            for (const auto &[id, name, amount] :
                 {std::tuple{u"K1"_s, u"Onam Campaign"_s, u"400"_s},
                  {u"K2"_s, u"Delivery Van"_s, u"250"_s}}) {
                CostCentreModel centre;
                centre.id = id;
                centre.name = name;
                view->state()->chooseCentre(centre);
                view->state()->costCentreAmountText = amount;
                QVERIFY(view->state()->addCostCentreButtonHandler());
            }
            QTRY_COMPARE(view->remaining()->text(), u"Remaining 350.0 of 1000.00"_s);
            look_visit::picture(CustomDialogue::topmost(), u"cost_centre_wise_entry"_s, dark, size);
        }
        SessionFixture::useTheme(1, false);
    }
};

ORVANE_TEST_MAIN(TstVoucherSplitDialogs)
#include "tst_voucher_split_dialogs.moc"
