// The payment and receipt vouchers in the whole program against the demo server, driven as a
// clerk does: "Payments" in the side menu lists them and offers a new payment, whose date, cash
// account and lines are typed by mouse and keyboard and saved with Alt+Enter; each line added opens
// its project split, and a party's its open bills, split or left by the clerk; the server numbers
// the voucher and keeps it; "Receipts" takes money into the bank from a customer; the saved payment
// opened again is patched, not posted anew, once the project split of a line whose amount changed
// is made again; Esc leaves a half-typed voucher without a question.
#include "app/core/container.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/session_location.h"
#include "app/main_window.h"
#include "app/modules/add_journal/controllers/add_journal_controller.h"
#include "app/modules/add_payment_voucher/controllers/add_payment_voucher_controller.h"
#include "app/modules/add_payment_voucher/shared/bill_wise_entry_view.h"
#include "app/modules/add_payment_voucher/shared/cost_centre_wise_entry_view.h"
#include "app/modules/add_payment_voucher/shared/voucher_entry_large_view.h"
#include "app/modules/add_receipt_voucher/controllers/add_receipt_voucher_controller.h"
#include "app/modules/project_wise_entry/controllers/project_wise_entry_controller.h"
#include "app/modules/project_wise_entry/views/project_wise_entry_view.h"
#include "app/modules/vouchers/views/voucher_list_views.h"
#include "app/routes/app_navigator.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/cost_category_dropdown_search.h"
#include "app/widgets/cost_centre_dropdown_search.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/picker/search_picker_base.h"
#include "app/widgets/tile_grid.h"
#include "app/widgets/totals_bar.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>

#include <QCoroTask>

// The runner compiles its files in unity batches: this file's helpers stand in a namespace of
// its own, where another file's of the same names cannot meet them.
namespace tst_e2e_vouchers {

using namespace Qt::StringLiterals;
using e2e::heldClick;
using e2e::pickByClick;
using e2e::pickByKeys;
using e2e::pickerOf;
using e2e::stepWaitMs;
using Column = VoucherEntryLargeView::Column;

class TestE2eVouchers : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void aPaymentIsTypedAndSaved();
    void aReceiptComesIntoTheBank();
    void theSavedPaymentIsPatched();
    void escLeavesWithoutAQuestion();
    void aJournalBalancesAndIsSaved();

private:
    void started() override;
    template<typename W>
    W *shown(const QString &name = {}) const
    {
        return e2e::visibleIn<W>(m_window.get(), name);
    }
    // The side menu's entry of that title, whose list is not built yet, and its offer of a new
    // voucher clicked: the entry it opens.
    VoucherEntryLargeView *openFromMenu(const QString &menu, const QString &offer,
                                        const QString &route);
    // One line typed into the entry row: the account picked by the keys, the amount, Enter, the
    // narration, Enter.
    // `afterAmount` handles what the amount's Enter opens (a cost-centre split) before the
    // narration is typed.
    bool typeLine(VoucherEntryLargeView *entry, const QString &typed, const QString &account,
                  const QString &amount, const QString &narration, const QString &side = {},
                  const std::function<bool()> &afterAmount = {});
    QList<DemoServerProcess::Request> sent(const QString &method, const QString &path)
    {
        return e2e::requestsTo(m_server.requests(), method, path);
    }
    // The view of the dialog on top once it is one of that kind.
    template<typename V>
    V *dialogShown() const
    {
        V *view = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                CustomDialogue *top = CustomDialogue::topmost();
                view = top ? qobject_cast<V *>(top->view()) : nullptr;
                return view && view->isVisible();
            },
            stepWaitMs);
        return view;
    }
    // The line's project split: each project picked by the keys with its amount typed and
    // Enter, then Save; none, Cancel.
    bool splitOverProjects(const QList<std::pair<QString, QString>> &rows);
    // The line's open bills: an amount typed over each bill's in turn, then Save; none, Esc.
    bool settleBills(const QStringList &amounts);
    // The row's cost-centre split: the shares there taken out by their delete buttons, then a
    // category and one of its cost centres picked by the keys with the amount typed and "Add",
    // then Save.
    bool splitOverCostCentres(const QString &category, const QString &centre,
                              const QString &amount);
    QString m_step;
};

void TestE2eVouchers::started()
{
    // The pickers' options show in a window that is active, as a user's is.
    e2e::activate(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

VoucherEntryLargeView *TestE2eVouchers::openFromMenu(const QString &menu, const QString &offer,
                                                     const QString &route)
{
    if (!e2e::clickMenu(m_window.get(), menu))
        return nullptr;
    // The list's title bar offers the new voucher.
    if (!QTest::qWaitFor([&] { return e2e::clickAction(m_window.get(), offer); }, stepWaitMs))
        return nullptr;
    if (!e2e::reachesRoute(m_window.get(), route))
        return nullptr;
    VoucherEntryLargeView *entry = nullptr;
    (void)QTest::qWaitFor([&] { return found(entry, shown<VoucherEntryLargeView>()); }, stepWaitMs);
    e2e::activate(m_window.get());
    return entry;
}

bool TestE2eVouchers::typeLine(VoucherEntryLargeView *entry, const QString &typed,
                               const QString &account, const QString &amount,
                               const QString &narration, const QString &side,
                               const std::function<bool()> &afterAmount)
{
    EntryTableBase *table = entry->lines();
    const auto cell = [table, entry](Column column) {
        return table->cellInput(EntryTableBase::footLine, entry->columnOf(column));
    };
    if (!side.isEmpty()) {
        // A journal's side first, in the cell before the account.
        m_step = u"side "_s + side;
        QWidget *sideCell = table->cellInput(EntryTableBase::footLine, 1);
        heldClick(sideCell);
        if (!pickByKeys(pickerOf(sideCell), side.left(1), side))
            return false;
    } else {
        heldClick(cell(Column::account));
    }
    m_step = u"account "_s + account;
    if (!pickByKeys(pickerOf(cell(Column::account)), typed, account))
        return false;
    m_step = u"amount "_s + amount;
    QWidget *amountCell = cell(Column::amount);
    if (!QTest::qWaitFor([amountCell] { return amountCell && amountCell->hasFocus(); }, stepWaitMs))
        return false;
    QTest::keyClicks(amountCell, amount);
    QTest::keyClick(amountCell, Qt::Key_Return);
    if (afterAmount) {
        if (!afterAmount())
            return false;
        e2e::activate(m_window.get());
    }
    m_step = u"narration "_s + narration;
    QWidget *narrationCell = cell(Column::narration);
    if (!QTest::qWaitFor([narrationCell] { return narrationCell && narrationCell->hasFocus(); },
                         stepWaitMs))
        return false;
    QTest::keyClicks(narrationCell, narration);
    VoucherEntryController *c = nullptr;
    if (auto *payment = Container::find<AddPaymentVoucherController>())
        c = payment;
    else if (auto *receipt = Container::find<AddReceiptVoucherController>())
        c = receipt;
    else
        c = Container::find<AddJournalController>();
    const qsizetype before = c ? c->lines.size() : -1;
    QTest::keyClick(narrationCell, Qt::Key_Return);
    m_step = u"added "_s + account;
    return c && QTest::qWaitFor([&] { return c->lines.size() == before + 1; }, stepWaitMs);
}

bool TestE2eVouchers::splitOverProjects(const QList<std::pair<QString, QString>> &rows)
{
    m_step = u"projects"_s;
    auto *view = dialogShown<ProjectWiseEntryLargeView>();
    if (!view)
        return false;
    e2e::activate(view->window());
    using ProjectColumn = ProjectWiseEntryLargeView::Column;
    for (const auto &[project, amount] : rows) {
        m_step = u"project "_s + project;
        const qsizetype before = view->controller()->projectLineList().size();
        // The dialog's rows are built after it shows: its entry row may not be there yet.
        QWidget *cell = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    return (cell = view->lines()->cellInput(EntryTableBase::footLine,
                                                            int(ProjectColumn::project)));
                },
                stepWaitMs))
            return false;
        heldClick(cell);
        if (!pickByKeys(pickerOf(cell), project.left(4), project))
            return false;
        m_step = u"project amount "_s + amount;
        QWidget *amountCell = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    amountCell = view->lines()->cellInput(EntryTableBase::footLine,
                                                          int(ProjectColumn::amount));
                    return amountCell && amountCell->hasFocus();
                },
                stepWaitMs))
            return false;
        QTest::keyClicks(amountCell, amount);
        QTest::keyClick(amountCell, Qt::Key_Return);
        m_step = u"project added "_s + project;
        if (!QTest::qWaitFor(
                [&] { return view->controller()->projectLineList().size() == before + 1; },
                stepWaitMs))
            return false;
    }
    m_step = u"projects closed"_s;
    const QPointer<CustomDialogue> dialog = CustomDialogue::topmost();
    heldClick(rows.isEmpty() ? view->cancelButton() : view->saveButton());
    return QTest::qWaitFor([&] { return !dialog; }, stepWaitMs);
}

bool TestE2eVouchers::splitOverCostCentres(const QString &category, const QString &centre,
                                           const QString &amount)
{
    m_step = u"cost centres"_s;
    auto *view = dialogShown<CostCentreWiseEntryView>();
    if (!view)
        return false;
    e2e::activate(view->window());
    CostCentreWiseEntryController *state = view->state();
    while (!state->dialogCostCentreLines.isEmpty()) {
        m_step = u"a share taken out"_s;
        const qsizetype before = state->dialogCostCentreLines.size();
        QWidget *row = nullptr;
        if (!QTest::qWaitFor([&] { return (row = view->shares()->lineList()->tileAt(0)); },
                             stepWaitMs))
            return false;
        const QList<QAbstractButton *> buttons = row->findChildren<QAbstractButton *>();
        if (buttons.isEmpty())
            return false;
        heldClick(buttons.last());
        if (!QTest::qWaitFor([&] { return state->dialogCostCentreLines.size() == before - 1; },
                             stepWaitMs))
            return false;
    }
    m_step = u"category "_s + category;
    heldClick(view->categoryPicker()->lineEdit());
    if (!pickByKeys(view->categoryPicker(), category.left(4), category))
        return false;
    m_step = u"cost centre "_s + centre;
    if (!QTest::qWaitFor([view] { return view->centrePicker()->lineEdit()->hasFocus(); },
                         stepWaitMs))
        return false;
    if (!pickByKeys(view->centrePicker(), centre.left(4), centre))
        return false;
    m_step = u"share "_s + amount;
    QWidget *amountField = view->amountField()->input();
    if (!QTest::qWaitFor([amountField] { return amountField->hasFocus(); }, stepWaitMs))
        return false;
    QTest::keyClicks(amountField, amount);
    heldClick(view->addButton());
    if (!QTest::qWaitFor([&] { return state->dialogCostCentreLines.size() == 1; }, stepWaitMs))
        return false;
    const QPointer<CustomDialogue> dialog = CustomDialogue::topmost();
    heldClick(view->saveButton());
    return QTest::qWaitFor([&] { return !dialog; }, stepWaitMs);
}

bool TestE2eVouchers::settleBills(const QStringList &amounts)
{
    m_step = u"bills"_s;
    auto *view = dialogShown<BillWiseEntryView>();
    if (!view)
        return false;
    e2e::activate(view->window());
    BillWiseEntryController *c = view->controller();
    if (!QTest::qWaitFor([c] { return !c->isLoading() && !c->pendingBills.isEmpty(); }, stepWaitMs))
        return false;
    const QPointer<CustomDialogue> dialog = CustomDialogue::topmost();
    if (amounts.isEmpty()) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : view,
                        Qt::Key_Escape);
        return QTest::qWaitFor([&] { return !dialog; }, stepWaitMs);
    }
    for (qsizetype i = 0; i < amounts.size(); ++i) {
        m_step = u"bill "_s + QString::number(i + 1);
        QWidget *cell = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    cell = view->bills()->cellInput(i, int(BillWiseEntryView::Column::paying));
                    return cell && cell->isVisible();
                },
                stepWaitMs))
            return false;
        e2e::activate(view->window());
        heldClick(cell);
        if (!QTest::qWaitFor([cell] { return cell->hasFocus(); }, stepWaitMs)) {
            qWarning() << "bill cell" << cell << "focus" << QApplication::focusWidget() << "active"
                       << QApplication::activeWindow() << "dialog" << view->window();
            return false;
        }
        e2e::typeOverFocused(amounts.at(i), false);
    }
    heldClick(view->saveButton());
    return QTest::qWaitFor([&] { return !dialog; }, stepWaitMs);
}

// A payment of two lines out of the cash, dated as typed, posted
// once with the lines' amounts and their total, numbered by the server.
void TestE2eVouchers::aPaymentIsTypedAndSaved()
{
    m_server.clearRequests();
    VoucherEntryLargeView *entry =
        openFromMenu(u"Payments"_s, u"Add Payment"_s, u"/add-payment-voucher"_s);
    QVERIFY2(entry, qPrintable(trail()));
    QCOMPARE(entry->title(), u"Add New Payment"_s);
    auto *c = Container::find<AddPaymentVoucherController>();
    QVERIFY(c);

    auto *date = qobject_cast<QLineEdit *>(entry->header()->inputOf(&c->dateController));
    QVERIFY(date);
    e2e::typeOverField(date, QString());
    QTest::keyClicks(date, u"010320240930"_s);
    QCOMPARE(date->text(), u"01-03-2024 09:30"_s);
    QWidget *narration = entry->accountRow()->inputOf(&c->descriptionController);
    QVERIFY(narration);
    heldClick(narration);
    QTest::keyClicks(narration, u"March dues"_s);
    SearchPickerBase *account = pickerOf(entry->accountRow()->inputOf(&c->paymentAccount));
    QVERIFY(account);
    QVERIFY2(pickByClick(account, u"Cash"_s, u"Cash"_s), qPrintable(trail()));
    QTRY_VERIFY(c->paymentAccount().has_value());

    // The supplier's line: no projects, two of its open bills settled.
    QVERIFY2(typeLine(entry, u"Kerala"_s, u"Kerala Rice Mills"_s, u"1500.5"_s, u"Rice"_s),
             qPrintable(m_step + u" "_s + trail()));
    QVERIFY2(splitOverProjects({}), qPrintable(m_step + u" "_s + trail()));
    QVERIFY2(settleBills({u"800.5"_s, u"700"_s}), qPrintable(m_step + u" "_s + trail()));
    e2e::activate(m_window.get());
    // The rent: its amount's Enter asks for its cost centre, then all of it goes to one project,
    // and there are no bills to settle.
    QVERIFY2(typeLine(entry, u"Shop"_s, u"Shop Rent"_s, u"12000"_s, u"March rent"_s, {},
                      [this] {
                          return splitOverCostCentres(u"Counters"_s, u"Kozhikode Counter"_s,
                                                      u"12000"_s);
                      }),
             qPrintable(m_step + u" "_s + trail()));
    QVERIFY2(splitOverProjects({{u"Nair wedding supplies"_s, u"12000"_s}}),
             qPrintable(m_step + u" "_s + trail()));
    // Rent is no party: no bills are asked for.
    QTest::qWait(300);
    QVERIFY(!CustomDialogue::topmost());
    e2e::activate(m_window.get());
    QTRY_COMPARE(entry->totals()->valueText(0), u"13500.50"_s);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(sent(u"POST"_s, u"payment"_s).size(), 1, stepWaitMs);
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/layout"_s), qPrintable(trail()));
    QTRY_VERIFY(m_toasts->texts().contains(u"Payment Voucher has been saved"_s));
    QTRY_VERIFY(!Container::find<AddPaymentVoucherController>());

    const QJsonObject body = sent(u"POST"_s, u"payment"_s).first().body.toObject();
    QCOMPARE(body.value(u"date"_s).toString(), u"2024-03-01T09:30:00.000"_s);
    QCOMPARE(body.value(u"description"_s).toString(), u"March dues"_s);
    QCOMPARE(body.value(u"finalTotal"_s).toDouble(), 13500.5);
    QCOMPARE(body.value(u"location"_s).toString(), api::selectedLocationId());
    const QJsonArray lines = body.value(u"transactionLines"_s).toArray();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0)[u"from"_s][u"name"_s].toString(), u"Cash"_s);
    QCOMPARE(lines.at(0)[u"to"_s][u"name"_s].toString(), u"Kerala Rice Mills"_s);
    QCOMPARE(lines.at(1)[u"to"_s][u"name"_s].toString(), u"Shop Rent"_s);
    QCOMPARE(lines.at(1)[u"narration"_s].toString(), u"March rent"_s);
    const QJsonArray bills = lines.at(0)[u"bbbmLines"_s].toArray();
    QCOMPARE(bills.size(), 2);
    QCOMPARE(bills.at(0)[u"voucher_No"_s].toString(), u"PVB-0003"_s);
    QCOMPARE(bills.at(0)[u"amountPaid"_s].toDouble(), 800.5);
    QCOMPARE(bills.at(1)[u"amountPaid"_s].toDouble(), 700.0);
    QVERIFY(lines.at(0)[u"isBbbmEnabled"_s].toBool());
    QVERIFY(!lines.at(0)[u"isProjectWiseEnabled"_s].toBool());
    QVERIFY(lines.at(1)[u"isProjectWiseEnabled"_s].toBool());
    const QJsonArray projects = lines.at(1)[u"projectLines"_s].toArray();
    QCOMPARE(projects.size(), 1);
    QCOMPARE(projects.at(0)[u"project"_s][u"name"_s].toString(), u"Nair wedding supplies"_s);
    QCOMPARE(projects.at(0)[u"amount"_s].toDouble(), 12000.0);
    const QJsonArray shares = lines.at(1)[u"costCentreLines"_s].toArray();
    QCOMPARE(shares.size(), 1);
    QCOMPARE(shares.at(0)[u"costCentre"_s][u"name"_s].toString(), u"Kozhikode Counter"_s);
    QCOMPARE(shares.at(0)[u"costCentre"_s][u"parentCategory"_s][u"name"_s].toString(),
             u"Counters"_s);
    QCOMPARE(shares.at(0)[u"amount"_s].toDouble(), 12000.0);
    QVERIFY(lines.at(0)[u"costCentreLines"_s].toArray().isEmpty());
    QCOMPARE(sent(u"POST"_s, u"payment"_s).first().status, 201);
}

// A receipt: the customer pays into the bank; the customer is each line's `from`.
void TestE2eVouchers::aReceiptComesIntoTheBank()
{
    m_server.clearRequests();
    VoucherEntryLargeView *entry =
        openFromMenu(u"Receipts"_s, u"Add  Receipt"_s, u"/add-receipt-voucher"_s);
    QVERIFY2(entry, qPrintable(trail()));
    QCOMPARE(entry->title(), u"Add New Receipt"_s);
    auto *c = Container::find<AddReceiptVoucherController>();
    QVERIFY(c);
    SearchPickerBase *account = pickerOf(entry->accountRow()->inputOf(&c->paymentAccount));
    QVERIFY2(pickByClick(account, u"Federal"_s, u"Federal Bank Current A/c"_s),
             qPrintable(trail()));
    QVERIFY2(typeLine(entry, u"Anjali"_s, u"Anjali Stores"_s, u"250.125"_s, u"Part payment"_s),
             qPrintable(m_step + u" "_s + trail()));
    // Neither split: the customer's unpaid sales are shown and left with Esc.
    QVERIFY2(splitOverProjects({}), qPrintable(m_step + u" "_s + trail()));
    QVERIFY2(settleBills({}), qPrintable(m_step + u" "_s + trail()));
    e2e::activate(m_window.get());
    // Save twice in a row: one receipt.
    heldClick(entry->totals()->saveButton());
    heldClick(entry->totals()->saveButton());
    QTRY_VERIFY(m_toasts->texts().contains(u"Receipt Voucher has been saved"_s));
    QCOMPARE(sent(u"POST"_s, u"receipt"_s).size(), 1);
    const QJsonObject line =
        sent(u"POST"_s, u"receipt"_s).first().body[u"transactionLines"_s][0].toObject();
    QCOMPARE(line[u"from"_s][u"name"_s].toString(), u"Anjali Stores"_s);
    QCOMPARE(line[u"to"_s][u"name"_s].toString(), u"Federal Bank Current A/c"_s);
    QCOMPARE(line[u"amount"_s].toDouble(), 250.125);
    QVERIFY(!line[u"isBbbmEnabled"_s].toBool());
    QVERIFY(line[u"bbbmLines"_s].toArray().isEmpty());
}

// The payment saved first, opened again as its list and page open it: restored as stored and
// patched under its own id, keeping its number.
void TestE2eVouchers::theSavedPaymentIsPatched()
{
    m_server.clearRequests();
    const api::Result<api::Page<VoucherModel>> page =
        QCoro::waitFor(MasterServices::getPaymentVouchersV2(
            {{u"voucherType"_s, u"payment"_s}, {u"pageNo"_s, u"0"_s}, {u"limit"_s, u"100"_s}}));
    QVERIFY(page);
    const auto saved =
        std::find_if(page->records.cbegin(), page->records.cend(), [](const VoucherModel &v) {
            return v.description.value_or(QString()) == u"March dues";
        });
    QVERIFY(saved != page->records.cend());
    const QString number = saved->voucherNo.value_or(QString());
    QVERIFY(!number.isEmpty());
    int closed = 0;
    PageStack::push(routes::addPaymentVoucher, {true, *saved, [&closed] { ++closed; }});
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/add-payment-voucher"_s), qPrintable(trail()));
    VoucherEntryLargeView *entry = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(entry, shown<VoucherEntryLargeView>()), stepWaitMs);
    QCOMPARE(entry->title(), u"Edit Payment"_s);
    auto *c = Container::find<AddPaymentVoucherController>();
    QVERIFY(c);
    QCOMPARE(c->lines.size(), 2);
    QCOMPARE(c->lines.at(0).amount.text, u"1500.5"_s);
    e2e::activate(m_window.get());
    QWidget *second = entry->lines()->cellInput(1, entry->columnOf(Column::amount));
    QVERIFY(second);
    heldClick(second);
    QTRY_VERIFY(second->hasFocus());
    e2e::typeOverFocused(u"11000"_s, false);
    QTRY_COMPARE(entry->totals()->valueText(0), u"12500.50"_s);
    // The rent's splits were made for 12000: the save names them and sends nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::AltModifier);
    QTRY_VERIFY(
        m_toasts->texts().contains(u"The cost centres of line 2 come to 12000.00, not 11000.00"_s));
    QVERIFY(sent(u"PATCH"_s, u"payment"_s).isEmpty());
    // The amount's Enter opens its cost-centre split again: the old share out, the new one in.
    heldClick(second);
    QTRY_VERIFY(second->hasFocus());
    QTest::keyClick(second, Qt::Key_Return);
    QVERIFY2(splitOverCostCentres(u"Counters"_s, u"Kozhikode Counter"_s, u"11000"_s),
             qPrintable(m_step + u" "_s + trail()));
    e2e::activate(m_window.get());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::AltModifier);
    QTRY_VERIFY(
        m_toasts->texts().contains(u"The projects of line 2 come to 12000.00, not 11000.00"_s));
    QVERIFY(sent(u"PATCH"_s, u"payment"_s).isEmpty());
    // The line's narration Enter opens its project split again: the old row out, the new in.
    QWidget *narration = entry->lines()->cellInput(1, entry->columnOf(Column::narration));
    heldClick(narration);
    QTRY_VERIFY(narration->hasFocus());
    QTest::keyClick(narration, Qt::Key_Return);
    auto *projects = dialogShown<ProjectWiseEntryLargeView>();
    QVERIFY2(projects, qPrintable(trail()));
    QTRY_COMPARE(projects->controller()->projectLineList().size(), 1);
    const auto firstRow = [projects] { return projects->lines()->lineList()->tileAt(0); };
    QTRY_VERIFY(firstRow());
    QWidget *row = firstRow();
    QList<QAbstractButton *> rowButtons = row->findChildren<QAbstractButton *>();
    QVERIFY(!rowButtons.isEmpty());
    heldClick(rowButtons.last());
    QTRY_COMPARE(projects->controller()->projectLineList().size(), 0);
    QVERIFY2(splitOverProjects({{u"Nair wedding supplies"_s, u"11000"_s}}),
             qPrintable(m_step + u" "_s + trail()));
    e2e::activate(m_window.get());
    // The keys go where the focus is once the split's dialog has given it back, as a user's do.
    QTRY_VERIFY2(QApplication::focusWidget() && entry->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(e2e::focusTrail(m_toasts.get())));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(sent(u"PATCH"_s, u"payment"_s).size(), 1, stepWaitMs);
    QTRY_VERIFY(m_toasts->texts().contains(u"Payment Voucher has been updated"_s));
    QTRY_COMPARE(closed, 1);
    const DemoServerProcess::Request patch = sent(u"PATCH"_s, u"payment"_s).first();
    QCOMPARE(patch.status, 200);
    QCOMPARE(patch.body[u"_id"_s].toString(), saved->id.value_or(QString()));
    QVERIFY(patch.body[u"voucherNo"_s].isNull());
    QCOMPARE(patch.body[u"finalTotal"_s].toDouble(), 12500.5);
    QCOMPARE(patch.body[u"transactionLines"_s][1][u"projectLines"_s][0][u"amount"_s].toDouble(),
             11000.0);
    QCOMPARE(patch.body[u"transactionLines"_s][1][u"costCentreLines"_s][0][u"amount"_s].toDouble(),
             11000.0);
    // The bills settled when it was first saved go out again as they were.
    QCOMPARE(patch.body[u"transactionLines"_s][0][u"bbbmLines"_s].toArray().size(), 2);
    QVERIFY(sent(u"POST"_s, u"payment"_s).isEmpty());
}

// "Payments" in the side menu offers a new payment; Esc leaves it half typed, without a
// question and without sending anything, back on the list.
void TestE2eVouchers::escLeavesWithoutAQuestion()
{
    m_server.clearRequests();
    QVERIFY2(e2e::clickMenu(m_window.get(), u"Payments"_s), qPrintable(trail()));
    QVERIFY2(QTest::qWaitFor([&] { return e2e::clickAction(m_window.get(), u"Add Payment"_s); },
                             stepWaitMs),
             qPrintable(trail()));
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/add-payment-voucher"_s), qPrintable(trail()));
    VoucherEntryLargeView *entry = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(entry, shown<VoucherEntryLargeView>()), stepWaitMs);
    e2e::activate(m_window.get());
    auto *c = Container::find<AddPaymentVoucherController>();
    QWidget *amount = entry->lines()->cellInput(EntryTableBase::footLine, int(Column::amount));
    heldClick(amount);
    QTest::keyClicks(amount, u"75"_s);
    QTRY_COMPARE(c->entryLine().amount.text, u"75"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY2_WITH_TIMEOUT(e2e::visibleIn<VoucherListLargeView>(m_window.get()),
                              qPrintable(trail()), stepWaitMs);
    QVERIFY(!CustomDialogue::topmost());
    QTRY_VERIFY(!Container::find<AddPaymentVoucherController>());
    QVERIFY(sent(u"POST"_s, u"payment"_s).isEmpty());
}

// "Journal" in the side menu offers a new journal: a debit and two credits typed by the keys,
// refused while they differ, saved once they balance.
void TestE2eVouchers::aJournalBalancesAndIsSaved()
{
    m_server.clearRequests();
    QVERIFY2(e2e::clickMenu(m_window.get(), u"Journal"_s), qPrintable(trail()));
    QVERIFY2(QTest::qWaitFor([&] { return e2e::clickAction(m_window.get(), u"Add Journal"_s); },
                             stepWaitMs),
             qPrintable(trail()));
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/add-journal"_s), qPrintable(trail()));
    VoucherEntryLargeView *entry = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(entry, shown<VoucherEntryLargeView>()), stepWaitMs);
    QCOMPARE(entry->title(), u"Add New Journal"_s);
    e2e::activate(m_window.get());
    auto *c = Container::find<AddJournalController>();
    QVERIFY(c);
    QVERIFY2(
        typeLine(entry, u"Kerala"_s, u"Kerala Rice Mills"_s, u"500"_s, u"Set off"_s, u"Debit"_s),
        qPrintable(m_step + u" "_s + trail()));
    QVERIFY2(typeLine(entry, u"Anjali"_s, u"Anjali Stores"_s, u"300"_s, u"Set off"_s, u"Credit"_s),
             qPrintable(m_step + u" "_s + trail()));
    QTRY_COMPARE(entry->totals()->valueText(0), u"300.00"_s);
    QCOMPARE(entry->totals()->valueText(1), u"500.00"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::AltModifier);
    QTRY_VERIFY(m_toasts->texts().contains(u"Total Credit and Debit amounts should be equal"_s));
    QVERIFY(sent(u"POST"_s, u"journal"_s).isEmpty());

    // The entry row keeps the credit side and the account: only the amount is typed again.
    QWidget *amount =
        entry->lines()->cellInput(EntryTableBase::footLine, entry->columnOf(Column::amount));
    heldClick(amount);
    QTest::keyClicks(amount, u"200"_s);
    QTest::keyClick(amount, Qt::Key_Return);
    QWidget *narration =
        entry->lines()->cellInput(EntryTableBase::footLine, entry->columnOf(Column::narration));
    QTRY_VERIFY(narration->hasFocus());
    QTest::keyClick(narration, Qt::Key_Return);
    QTRY_COMPARE(c->lines.size(), 3);
    QTRY_COMPARE(entry->totals()->valueText(0), u"500.00"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(sent(u"POST"_s, u"journal"_s).size(), 1, stepWaitMs);
    QTRY_VERIFY(m_toasts->texts().contains(u"Journal Voucher has been saved"_s));
    const DemoServerProcess::Request posted = sent(u"POST"_s, u"journal"_s).first();
    QCOMPARE(posted.status, 201);
    QCOMPARE(posted.body[u"finalTotal"_s].toDouble(), 500.0);
    const QJsonArray lines = posted.body[u"transactionLines"_s].toArray();
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(2)[u"type"_s].toString(), u"journalCredit"_s);
    QCOMPARE(lines.at(2)[u"to"_s][u"name"_s].toString(), u"Anjali Stores"_s);
    QCOMPARE(lines.at(2)[u"from"_s][u"name"_s].toString(), u"Anjali Stores"_s);
}

} // namespace tst_e2e_vouchers

using tst_e2e_vouchers::TestE2eVouchers;

ORVANE_TEST_MAIN(TestE2eVouchers)
#include "tst_e2e_vouchers.moc"
